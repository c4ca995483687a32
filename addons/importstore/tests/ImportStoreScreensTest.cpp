// The import window with a document open in its bank view, and the
// store-voice window with a place chosen, as pictures: each is kept as
// import_store_screens/<name>.png in the working folder.
#include "addons/importstore/Import.h"
#include "addons/importstore/ImportList.h"
#include "addons/importstore/ImportStorePictures.h"
#include "addons/importstore/ImportUserBankList.h"
#include "addons/importstore/StoreUserBankList.h"
#include "addons/importstore/StoreVoice.h"

#include "ImportStoreTestShell.h"

#include "framework/utilities/DialogHooks.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/binding/tests/AccessibleWalk.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/pictures/tests/CaptionPlacement.h"
#include "widgets/pictures/tests/PictureTableChecks.h"

#include <QDir>

#include <span>
#include <string_view>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace ImportStore_vst_kelta_keltb;
using namespace ImportStoreTest;
using NS_Utilities_vst_kelta_keltb::DialogHooks;
using NS_Utilities_vst_kelta_keltb::FileDialogAnswer;

// Finds the labels by the text of the picture's path, not by its address. The result is a view
// into the table's labels and is empty when no row has that path.
std::span<const Pictures_vst_kelta_keltb::PictureLabel> labelsOf(const ImportStorePicture& background)
{
    for (const Pictures_vst_kelta_keltb::PictureRow& row : pictureRows())
        if (std::string_view(row.path) == background.path)
            return row.labels;
    return {};
}

// background: the window's picture, whose title band holds the close box.
void keepImportStoreScreen(QWidget& window, const QString& name, const ImportStorePicture& background,
                           const QWidget& close)
{
    // The folder is made under the working folder; mkpath also succeeds when it is already there,
    // and without it the save below would fail.
    QDir().mkpath(QStringLiteral("import_store_screens"));
    const QImage screen = window.grab().toImage();
    CaptionPlacement::expectTitleBesideClose(window, screen, labelsOf(background), close);
    // Both windows have this size. A grab is measured in device pixels, so the check holds for a
    // device pixel ratio of 1.
    EXPECT_EQ(screen.size(), QSize(1014, 655)) << name.toStdString();
    EXPECT_TRUE(screen.save(QStringLiteral("import_store_screens/%1.png").arg(name)));
    // What a screen reader finds on it.
    const QStringList unnamed = AccessibleWalk::unnamedControls(window);
    EXPECT_TRUE(unnamed.isEmpty()) << name.toStdString() << " unnamed: "
                                   << unnamed.join(QStringLiteral(", ")).toStdString();
    const QStringList wrong = AccessibleWalk::valuesNotFollowing(window);
    EXPECT_TRUE(wrong.isEmpty()) << name.toStdString() << ": " << wrong.join(QStringLiteral("\n")).toStdString();
}

// The windows' own pictures can be read and never name their files.
TEST(ImportStoreScreens, TheWindowsPicturesCanBeRead)
{
    PictureChecks::expectTableReadable(pictureRows());
}

TEST(ImportStoreScreens, TheImportWindowWithADocumentAndTheStoreWindowWithAPlace)
{
    HookedMemAPIHolder memapi = makeHookedMemAPI();
    // The text before the colon is the category code and the rest is the name. The renames must
    // come before writeDocument, which writes the voices as the memory API holds them at that
    // moment.
    renameBankVoice(*memapi, 9, 0, "33:Bright Piano");
    renameBankVoice(*memapi, 9, 1, "49:Warm Strings");
    QTemporaryDir folder;
    const QString document = folder.filePath(QStringLiteral("session.V4E"));
    writeDocument(*memapi, document);
    // Every file dialog is answered with the document, so the click on the open button below needs
    // no user. The lambda holds references to locals of this test.
    DialogHooks::setFileDialogRunner([&](const auto&) { return FileDialogAnswer{document, {}}; });

    std::unique_ptr<Import_vst_kelta_keltb> import =
        openWindow<Import_vst_kelta_keltb>(ImportStoreAction::Import, memapi.get());
    import->show();
    QTest::mouseClick(import->btnFileOpen, Qt::LeftButton);
    QTest::mouseClick(import->buttonBank, Qt::LeftButton, {}, QPoint(5, 7));
    import->importList()->currentList()->selectItems({0, 1});
    import->userBankList()->list()->moveCursor(130);
    // The test emits the signal itself after moving the cursor, so that the slots connected to it
    // run for the new row before the picture is taken.
    emit import->userBankList()->list()->selectChanged();
    keepImportStoreScreen(*import, QStringLiteral("import"), ImportBackgroundPicture, *import->btnClose);
    // The runner refers to the local document path, so it is taken out before the test ends; a
    // later file dialog would otherwise read a destroyed string.
    DialogHooks::setFileDialogRunner({});
    import->close();

    std::unique_ptr<StoreVoice> store = openWindow<StoreVoice>(ImportStoreAction::StoreVoice, memapi.get());
    store->show();
    // Chooses the place for the second picture in the same way, by moving the cursor and then
    // emitting the signal.
    store->bankList()->list()->moveCursor(1);
    emit store->bankList()->list()->selectChanged();
    keepImportStoreScreen(*store, QStringLiteral("store_voice"), StoreBackgroundPicture, *store->btnClose);
    store->close();
}

// The import window's search field has its caption beside it, on the
// window's panel clear of the panel's left border, where the lists begin.
TEST(ImportStoreScreens, TheSearchCaptionStandsBesideItsFieldOnThePanel)
{
    HookedMemAPIHolder memapi = makeHookedMemAPI();
    std::unique_ptr<Import_vst_kelta_keltb> import =
        openWindow<Import_vst_kelta_keltb>(ImportStoreAction::Import, memapi.get());
    import->show();
    const auto labels = labelsOf(ImportBackgroundPicture);
    const QImage grabbed = import->grab().toImage();
    // Brought to the pixel format of the grab so that the two images can be compared pixel by
    // pixel.
    const QImage background = importStorePicture(ImportBackgroundPicture).toImage().convertToFormat(grabbed.format());
    constexpr CaptionPlacement::Named named[] = {{"searchWord", "Search"}};
    CaptionPlacement::expectCaptionsBelong(*import, grabbed, background, labels, named,
                                           CaptionPlacement::Checked::NamedLabels);
    const auto search = CaptionPlacement::labelOf(labels, "Search");
    // Stops the test if the table has no such label. It also ensures that the table row has
    // labels, which the call to front() below relies on.
    ASSERT_TRUE(search.has_value());
    // The first label's place is taken as the panel, so the order of the labels in the picture
    // table matters to this test.
    const QRect panel = labels.front().place;
    EXPECT_GE(search->place.left(), import->importList()->geometry().left()) << "the caption begins where the lists do";
    // The caption must start more than four pixels to the right of the panel's left edge; exactly
    // four is not enough.
    EXPECT_GT(search->place.left(), panel.left() + 4) << "the caption stands clear of the panel's border";
    import->close();
}

} // namespace
