// The import dialog as a user meets it, offscreen: a document opened
// through the file dialog, its voices by bank and by category, drags onto
// the user banks, runs of imports that reach the instrument's memory, and
// runs that fail before or during their writes.
#include "addons/common/librarylist/CLibraryList.h"
#include "addons/importstore/Import.h"
#include "addons/importstore/ImportDragPayload.h"
#include "addons/importstore/ImportList.h"
#include "addons/importstore/ImportUserBankList.h"
#include "addons/importstore/VoiceEntryText.h"

#include "ImportStoreTestShell.h"

#include "framework/utilities/DialogHooks.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/labels/CLabelDisplay.h"

#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

using namespace ImportStore_vst_kelta_keltb;
using namespace ImportStoreTest;
using NS_Utilities_vst_kelta_keltb::DialogHooks;
using NS_Utilities_vst_kelta_keltb::FileDialogAnswer;
using NS_Utilities_vst_kelta_keltb::FileDialogRequest;

constexpr unsigned NormalUser1 = 9;
constexpr unsigned NormalUser2 = 10;

// Builds drag data as the import list would; the caller owns the result. A cut above 0 drops that
// many bytes from the end, to make a payload that is too short.
QMimeData* importPayload(uint64_t window, ImportDragKind kind, const QList<int>& items, int cut = 0)
{
    QByteArray bytes = writeImportDrag(window, {kind, items});
    bytes.chop(cut);
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(ImportMimeSignature), bytes);
    return data;
}

// Each test starts with an open dialog, an instrument memory with three known voices in Normal
// User 1, and a document on disk holding the same voices. No file is loaded yet: a test calls
// openFile() first when it needs the voices.
class ImportDialog : public testing::Test {
protected:
    ImportDialog()
    {
        // The names must be set before the document is written, or the file would not hold them.
        // The number before the colon is the category code: 33 is 2 × 16 + 1, 49 is 3 × 16 + 1.
        renameBankVoice(*memapi, int(NormalUser1), 0, "33:Alpha");
        renameBankVoice(*memapi, int(NormalUser1), 1, "33:Beta");
        renameBankVoice(*memapi, int(NormalUser1), 2, "49:Gamma");
        writeDocument(*memapi, document);
        // Set back to zero so that the tests count the writes of their own imports and not those
        // of this setup.
        memapi->bankVoiceWrites = 0;
        // Stands in for the file dialog: it records the request and answers at once with the path
        // in chosen.
        DialogHooks::setFileDialogRunner([this](const FileDialogRequest& request) {
            requests.append(request);
            return FileDialogAnswer{chosen, {}};
        });
        dialog->show();
    }
    // The runner holds a pointer to this fixture and is installed outside it, so it must be taken
    // out before the fixture is gone.
    ~ImportDialog() override { DialogHooks::setFileDialogRunner({}); }

    void openFile(const QString& path)
    {
        // Apart from the last click, so as not to make a double click.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        // Must be set before the click, since the runner reads it while the click is handled. An
        // empty path plays a cancelled dialog.
        chosen = path;
        QTest::mouseClick(dialog->btnFileOpen, Qt::LeftButton);
    }
    ImportList& importList() { return *dialog->importList(); }
    ImportUserBankList& userBanks() { return *dialog->userBankList(); }
    int row(unsigned bank, int number) { return placeRow(userBanks(), bank, number); }
    // The import list's item of the file's voice at a place of Normal User 1.
    int sourceItem(int number)
    {
        // The index found here serves as the item number in drags, in both views of the import
        // list and in doImport().
        const QList<ImportVoice>& voices = importList().voices();
        for (int item = 0; item < voices.size(); ++item)
            if (voices[item].bank == NormalUser1 && voices[item].number == number)
                return item;
        return -1;
    }
    uint64_t window() { return uint64_t(dialog->winId()); }
    // The user-bank cursor put on a row, as a click there does.
    void pointAt(int row)
    {
        // The signal is emitted by hand so that the dialog judges the new place without depending
        // on moveCursor() to announce it.
        userBanks().list()->moveCursor(row);
        emit userBanks().list()->selectChanged();
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // dialog goes before the memory API it works on, and document can be built from folder, which
    // is declared above it.
    HookedMemAPIHolder memapi = makeHookedMemAPI();
    QTemporaryDir folder;
    const QString document = folder.filePath(QStringLiteral("voices.V4E"));
    QString chosen;
    QList<FileDialogRequest> requests;
    std::unique_ptr<Import_vst_kelta_keltb> dialog =
        openWindow<Import_vst_kelta_keltb>(ImportStoreAction::Import, memapi.get());
};

TEST_F(ImportDialog, ADocumentOpensIntoTheCategoryViewAndShowsItsVoicesByBankAtTheBankButton)
{
    // The category view is current from the start, before a file is opened, and the import button
    // is hidden while there is nothing to import.
    EXPECT_EQ(importList().currentView(), ImportList::CategoryView);
    EXPECT_TRUE(dialog->btnImport->isHidden());
    openFile(document);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().filter, QStringLiteral("KELTA/KELTB Editor Files (*.v4e *.V4E)"));
    EXPECT_EQ(dialog->lblFileName->text(), QStringLiteral("voices.V4E"));
    EXPECT_EQ(importList().voices().size(), 416);

    // QTest clicks the centre of a widget unless given a point; this one is near the left edge of
    // the button.
    QTest::mouseClick(dialog->buttonBank, Qt::LeftButton, {}, QPoint(5, 7));
    EXPECT_EQ(importList().currentView(), ImportList::BankView);
    const CLibraryList_vst_kelta_keltb& banks = *importList().getLibraryList(ImportList::BankView);
    ASSERT_FALSE(banks.folders().isEmpty());
    EXPECT_EQ(banks.folders().first().name, QStringLiteral("Normal User 1"));
    const auto& alpha = banks.items().at(sourceItem(0));
    EXPECT_EQ(alpha.name, QStringLiteral("Alpha"));
    EXPECT_EQ(alpha.texts.first(), QStringLiteral("1  (A-01)"));
    // Place 17 lies in the second group of 16, so its text is 18 with B-02. This checks that the
    // numbering passes from A to B at the right place.
    const auto& second = banks.items().at(sourceItem(17));
    EXPECT_EQ(second.texts.first(), QStringLiteral("18  (B-02)"));
    // The same item index is used in the category list, where the second extra text names the bank
    // the voice came from.
    const CLibraryList_vst_kelta_keltb& categories = *importList().getLibraryList(ImportList::CategoryView);
    EXPECT_EQ(categories.items().at(sourceItem(0)).texts.at(1), QStringLiteral("Normal User 1"));
}

// Cancelling and failing to read differ: a cancelled dialog leaves the voices, while an unreadable
// file empties the list and clears both the shown name and the path.
TEST_F(ImportDialog, ACancelledOrUnreadableFileLeavesTheListAsTheDialogSaysIt)
{
    openFile(document);
    openFile(QString());
    EXPECT_EQ(importList().voices().size(), 416) << "a cancelled dialog keeps the voices importable";
    EXPECT_TRUE(dialog->canImport(sourceItem(0), row(NormalUser2, 0)));

    const QString junk = folder.filePath(QStringLiteral("junk.V4E"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a document");
    // Closed before the dialog opens it, so that the bytes are on disk and not still in the
    // buffer.
    file.close();
    openFile(junk);
    // The document, the cancelled dialog and the junk file each asked once.
    ASSERT_EQ(requests.size(), 3);
    EXPECT_TRUE(importList().voices().isEmpty());
    EXPECT_TRUE(dialog->lblFileName->text().isEmpty());
    EXPECT_TRUE(dialog->filePath().isEmpty());
}

TEST_F(ImportDialog, ADropIsJudgedByItsPayloadItsDialogAndTheKindsOfTheTwoBanks)
{
    openFile(document);
    const int normalRow = row(NormalUser2, 4);
    // A bank folder is named by the row of the bank's first place, which is why a folder drop
    // takes a row too.
    const int normalFolder = row(NormalUser2, 0);
    const int drumRow = row(15, 0);
    ASSERT_GE(normalRow, 0);
    ASSERT_GE(drumRow, 0);
    // Payloads carry item indexes. With 416 voices loaded the last valid index is 415, so the case
    // with 416 lies just past the end.
    const QList<int> three{sourceItem(0), sourceItem(1), sourceItem(2)};
    const struct {
        const char* what;
        std::unique_ptr<QMimeData> data;
        bool folderRow;
        int target;
        bool taken;
    } cases[] = {
        {"three voices in 28 bytes", std::unique_ptr<QMimeData>(importPayload(window(), ImportDragKind::Voices, three)),
         false, normalRow, true},
        {"three voices in 24 bytes", std::unique_ptr<QMimeData>(importPayload(window(), ImportDragKind::Voices, three, 4)),
         false, normalRow, false},
        {"another dialog's voices", std::unique_ptr<QMimeData>(importPayload(window() + 1, ImportDragKind::Voices, three)),
         false, normalRow, false},
        {"a normal voice on a drum place", std::unique_ptr<QMimeData>(importPayload(window(), ImportDragKind::Voices, three)),
         false, drumRow, false},
        {"a voice not in the list", std::unique_ptr<QMimeData>(importPayload(window(), ImportDragKind::Voices, {416})),
         false, normalRow, false},
        {"a bank on a bank folder", std::unique_ptr<QMimeData>(importPayload(window(), ImportDragKind::Folder, {0})),
         true, normalFolder, true},
        {"a bank on a place", std::unique_ptr<QMimeData>(importPayload(window(), ImportDragKind::Folder, {0})),
         false, normalRow, false},
        {"voices on a bank folder", std::unique_ptr<QMimeData>(importPayload(window(), ImportDragKind::Voices, three)),
         true, normalFolder, false},
    };
    for (const auto& c : cases) {
        // Starts as ignored, so that a refusal that wrongly sets an action shows up as well as an
        // acceptance that sets none.
        Qt::DropAction action = Qt::IgnoreAction;
        const bool taken = c.folderRow ? userBanks().canFolderDrop(c.target, c.data.get(), &action)
                                       : userBanks().canItemDrop(c.target, c.data.get(), &action);
        EXPECT_EQ(taken, c.taken) << c.what;
        EXPECT_EQ(action, c.taken ? Qt::CopyAction : Qt::IgnoreAction) << c.what;
    }
}

// A drag over a place of the other kind is refused there, and a tool tip at
// the place says why; over a place that takes it, no such tip stays.
TEST_F(ImportDialog, ADragOverAPlaceOfTheOtherKindSaysWhyThere)
{
    openFile(document);
    constexpr unsigned DrumUser = 15;
    // Looks in whichever bank is asked for, unlike sourceItem(), which knows only Normal User 1;
    // the drum case needs a voice from another bank.
    const auto fileVoice = [&](unsigned bank) {
        const QList<ImportVoice>& voices = importList().voices();
        for (int item = 0; item < voices.size(); ++item)
            if (voices[item].bank == bank && voices[item].number == 0)
                return item;
        return -1;
    };
    const struct {
        const char* what;
        unsigned sourceBank;
        unsigned targetBank;
        QString tip;
    } cases[] = {
        {"a drum voice on a normal place", DrumUser, NormalUser2,
         QStringLiteral("A drum voice goes only into the drum user bank.")},
        {"a normal voice on a drum place", NormalUser1, DrumUser,
         QStringLiteral("A normal voice goes only into a normal user bank.")},
        {"a normal voice on a normal place", NormalUser1, NormalUser2, QString()},
    };
    CLibraryList_vst_kelta_keltb& list = *userBanks().list();
    for (const auto& c : cases) {
        const int source = fileVoice(c.sourceBank);
        const int target = row(c.targetBank, 1);
        ASSERT_GE(source, 0) << c.what;
        ASSERT_GE(target, 0) << c.what;
        // Brings the target place into view, because the drag needs a point on the row; the check
        // for a null rectangle below stops the test if the row cannot be shown.
        list.moveCursor(target);
        list.skipFolder(list.getFolder(list.getItemLine(target)));
        const QRect place = list.getItemNameRect(target);
        ASSERT_FALSE(place.isNull()) << c.what;
        std::unique_ptr<QMimeData> data(importPayload(window(), ImportDragKind::Voices, {source}));
        // The event is sent directly to the list and handled before sendEvent() returns, so its
        // drop action can be read right after. The mime data must outlive the event, which does
        // not own it.
        QDragEnterEvent over(place.center(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&list, &over);
        // In this table an empty tip marks the case that must be accepted. It comes last, so it
        // also proves that the tip of the refused drag before it goes away.
        EXPECT_EQ(over.dropAction() == Qt::CopyAction, c.tip.isEmpty()) << c.what;
        // A tip goes away a moment after it is told to.
        if (c.tip.isEmpty())
            QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000);
        // A hidden tip counts as no text, whatever text it last held. Both sides become
        // std::string so that a failure prints readable text.
        EXPECT_EQ((QToolTip::isVisible() ? QToolTip::text() : QString()).toStdString(), c.tip.toStdString())
            << c.what;
    }
}

TEST_F(ImportDialog, TheDragOfTwentyVoicesCarriesThemAllAndShowsFifteenFadingNames)
{
    openFile(document);
    QTest::mouseClick(dialog->buttonBank, Qt::LeftButton, {}, QPoint(5, 7));
    QList<int> twenty;
    for (int number = 0; number < 20; ++number)
        twenty.append(sourceItem(number));
    // The selection goes to the bank view, which the click above made current, and
    // createMimeData() is then called for that same view.
    importList().currentList()->selectItems(twenty);
    QMimeData* made = nullptr;
    QStringList names;
    // The return value counts the items carried; the new mime data passes to the caller, which
    // takes ownership on the next line.
    ASSERT_EQ(importList().createMimeData(&made, &names), 20);
    std::unique_ptr<QMimeData> data(made);
    // The sizes checked in these tests fit 16 bytes plus 4 for each item: 96 for twenty, 28 for
    // three and 20 for one.
    EXPECT_EQ(data->data(QString::fromLatin1(ImportMimeSignature)).size(), 96);
    // The picture is cut off at 15 names while the payload still carries all 20, so the names must
    // not be used to count the voices.
    EXPECT_EQ(names.size(), 15);
    EXPECT_EQ(importDragRowAlpha(0), 192);
    EXPECT_EQ(importDragRowAlpha(14), 12);
    // Pixel (1, 1) lies in the first row, so it must have that row's alpha of 192.
    EXPECT_EQ(importDragPicture(names).toImage().pixelColor(1, 1).alpha(), 192);

    // The earlier selection has to go first, or the twenty voices would be dragged again instead
    // of the folder.
    importList().currentList()->release();
    importList().currentList()->moveCursor(sourceItem(0));
    // One line up from the bank's first voice is the bank's folder. getCursorFolder() names that
    // folder by its first item, so it equals sourceItem(0).
    QTest::keyClick(importList().currentList(), Qt::Key_Up);
    ASSERT_EQ(importList().getCursorFolder(), sourceItem(0));
    ASSERT_EQ(importList().createMimeData(&made, &names), 1);
    data.reset(made);
    EXPECT_EQ(data->data(QString::fromLatin1(ImportMimeSignature)).size(), 20) << "a bank folder";
}

TEST_F(ImportDialog, ThreeVoicesDroppedOnTheLastPlaceButOneImportTwoAndSendThem)
{
    openFile(document);
    // Numbers run from 0 to 127, so 126 leaves room for two voices. The third has no place; it is
    // left out and does not spill into the next bank.
    const int target = row(NormalUser2, 126);
    std::unique_ptr<QMimeData> data(
        importPayload(window(), ImportDragKind::Voices, {sourceItem(0), sourceItem(1), sourceItem(2)}));
    // The drop action may be null when the caller wants only the answer.
    ASSERT_TRUE(userBanks().canItemDrop(target, data.get(), nullptr));
    userBanks().doItemDrop(target, data.get());
    EXPECT_EQ(bankVoiceEntry(*memapi, NormalUser2, 126), QStringLiteral("33:Alpha"));
    EXPECT_EQ(bankVoiceEntry(*memapi, NormalUser2, 127), QStringLiteral("33:Beta"));
    EXPECT_EQ(memapi->bankVoiceWrites, 2);
    // Two writes but one bulk start: the voices of a run are sent together after being stored.
    EXPECT_EQ(memapi->bulkStarts, 1);
    // The user bank's row must show the new name at once, with its position text unchanged: 126 /
    // 16 is 7, so H, and 126 % 16 + 1 is 15.
    EXPECT_EQ(userBanks().list()->items().at(target).name, QStringLiteral("Alpha"));
    EXPECT_EQ(userBanks().list()->items().at(target).texts, QStringList{QStringLiteral("127  (H-15)")});
    EXPECT_EQ(memapi->MAPI_getIndParam(201, 1, 0, false, nullptr), 1) << "the document is edited";
}

TEST_F(ImportDialog, ABankDroppedOnABankFolderFillsItFromItsFirstPlace)
{
    openFile(document);
    QTest::mouseClick(dialog->buttonBank, Qt::LeftButton, {}, QPoint(5, 7));
    const int folderRow = row(NormalUser2, 0);
    // A folder payload holds a single index, the first item of the dragged bank, and stands for
    // all 128 of its voices.
    std::unique_ptr<QMimeData> data(importPayload(window(), ImportDragKind::Folder, {sourceItem(0)}));
    ASSERT_TRUE(userBanks().canFolderDrop(folderRow, data.get(), nullptr));
    userBanks().doFolderDrop(folderRow, data.get());
    EXPECT_EQ(memapi->bankVoiceWrites, 128);
    // Gamma was third in the source bank and must be third in the target, which shows that the
    // order of the places is kept.
    EXPECT_EQ(bankVoiceEntry(*memapi, NormalUser2, 2), QStringLiteral("49:Gamma"));
    EXPECT_EQ(memapi->bulkStarts, 1);
}

TEST_F(ImportDialog, ARunWithAVoiceThatCannotBeReadWritesNothing)
{
    openFile(document);
    // The hook recognises a voice by its content number, not by its index in the list.
    const unsigned unreadable = importList().voices().at(sourceItem(1)).contentNumber;
    memapi->unreadableVoice = [unreadable](unsigned content) { return content == unreadable; };
    const QString before = bankVoiceEntry(*memapi, NormalUser2, 0);
    // The first voice is readable and only the second is not. That even the first is not written
    // shows that a run reads all its voices before it starts to write.
    EXPECT_FALSE(dialog->doImport(QList<int>{sourceItem(0), sourceItem(1), sourceItem(2)}, row(NormalUser2, 0)));
    EXPECT_EQ(memapi->bankVoiceWrites, 0);
    EXPECT_EQ(memapi->bulkStarts, 0);
    EXPECT_EQ(bankVoiceEntry(*memapi, NormalUser2, 0), before);
}

TEST_F(ImportDialog, AWriteThatFailsEndsTheRunAsFailedAndSendsTheVoicesWritten)
{
    openFile(document);
    memapi->failBankVoiceWrite = [](int write) { return write == 2; };
    // A failed write, unlike a failed read, does not undo the run: the voice already stored at
    // place 10 stays and is still sent with one bulk start, though the result is false.
    EXPECT_FALSE(dialog->doImport(QList<int>{sourceItem(0), sourceItem(1), sourceItem(2)}, row(NormalUser2, 10)));
    EXPECT_EQ(memapi->bankVoiceWrites, 2);
    EXPECT_EQ(bankVoiceEntry(*memapi, NormalUser2, 10), QStringLiteral("33:Alpha"));
    EXPECT_EQ(memapi->bulkStarts, 1);
}

TEST_F(ImportDialog, TheImportButtonFollowsWhetherTheSelectionFitsThePlaceUnderTheCursor)
{
    openFile(document);
    // The selection stays the same while only the place changes, so the button must react to the
    // user-bank cursor alone.
    importList().currentList()->selectItems({sourceItem(0)});
    pointAt(row(15, 0));
    EXPECT_TRUE(dialog->btnImport->isHidden()) << "a normal voice on a drum place";
    pointAt(row(NormalUser2, 3));
    EXPECT_FALSE(dialog->btnImport->isHidden());
    // The click imports to the place under the cursor, with no drag involved.
    QTest::mouseClick(dialog->btnImport, Qt::LeftButton);
    EXPECT_EQ(bankVoiceEntry(*memapi, NormalUser2, 3), QStringLiteral("33:Alpha"));
}

// The context menu's entries (text, enabled) over a list, closed unchosen.
QList<std::pair<QString, bool>> importContextMenu(QWidget* list)
{
    QList<std::pair<QString, bool>> entries;
    // Queued before the event is sent, because the menu runs inside sendEvent() and holds it until
    // closed. The timer fires while the menu is open, so entries is filled before this function
    // returns it.
    QTimer::singleShot(0, [&entries] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Without a menu the result stays empty, and the comparison in the test fails instead of
        // the run hanging.
        if (menu == nullptr)
            return;
        for (QAction* action : menu->actions())
            entries.append({action->isSeparator() ? QStringLiteral("-") : action->text(), action->isEnabled()});
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 40), list->mapToGlobal(QPoint(20, 40)));
    QApplication::sendEvent(list, &event);
    return entries;
}

TEST_F(ImportDialog, TheContextMenusOfferTheOtherViewAndAllFolders)
{
    using Entries = QList<std::pair<QString, bool>>;
    // "C&ategory" is disabled because that view is already shown. The separator appears as "-" and
    // counts as enabled.
    EXPECT_EQ(importContextMenu(importList().currentList()),
              (Entries{{"All &Open", true}, {"All C&lose", true}, {"-", true}, {"C&ategory", false}, {"&Bank", true}}));
    EXPECT_EQ(importContextMenu(userBanks().list()), (Entries{{"All &Open", true}, {"All C&lose", true}}));

    QTimer::singleShot(0, [] {
        // Triggering an action from code does not close its menu, so it is closed as well;
        // otherwise the sendEvent() below would not return.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            menu->actions().last()->trigger(), menu->close();
    });
    QWidget* list = importList().currentList();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 40), list->mapToGlobal(QPoint(20, 40)));
    QApplication::sendEvent(list, &event);
    EXPECT_EQ(importList().currentView(), ImportList::BankView) << "\"&Bank\" clicked the bank button";
    EXPECT_TRUE(dialog->buttonBank->isChecked());
}

TEST_F(ImportDialog, EscapeClosesTheDialog)
{
    // Made the active window first, since Qt matches shortcuts only there and Escape may arrive as
    // one.
    QApplication::setActiveWindow(dialog.get());
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
}

// Does without the fixture, which always supplies a memory API and a file dialog runner. The click
// on the open button must therefore ask for no file, as nobody would answer.
TEST(ImportDialogWithoutInstrument, TheDialogOpensInertWithoutAnInstrumentMemoryApi)
{
    std::unique_ptr<Import_vst_kelta_keltb> dialog = openWindow<Import_vst_kelta_keltb>(ImportStoreAction::Import, nullptr);
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    QTest::mouseClick(dialog->btnFileOpen, Qt::LeftButton);
    EXPECT_TRUE(dialog->importList()->voices().isEmpty());
    EXPECT_TRUE(dialog->userBankList()->list()->items().isEmpty());
    // Both lists are empty, so index 0 names neither a voice nor a place; the call must refuse and
    // not read past them.
    EXPECT_FALSE(dialog->doImport(0, 0));
    dialog->close();
}

} // namespace
