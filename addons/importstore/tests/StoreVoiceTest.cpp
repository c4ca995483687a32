// The store-voice dialog as a user meets it, offscreen: the banks it
// offers, a store at the chosen place with Return, a store the memory API
// refuses, the name edit's keys and the blinking frame.
#include "addons/common/librarylist/CLibraryList.h"
#include "addons/importstore/StoreUserBankList.h"
#include "addons/importstore/StoreVoice.h"

#include "ImportStoreTestShell.h"

#include "framework/utilities/DialogHooks.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/nameeditor/CNameEditor.h"

#include <QApplication>
#include <QMessageBox>
#include <QPaintEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using namespace ImportStore_vst_kelta_keltb;
using namespace ImportStoreTest;
using NS_Utilities_vst_kelta_keltb::DialogHooks;

// Members are built before the constructor body runs, memapi first and the dialog on it second, so
// the body can already show the dialog. They are destroyed in reverse, so the memory API holder
// outlives the dialog opened on it.
class StoreVoiceDialog : public testing::Test {
protected:
    StoreVoiceDialog()
    {
        // The runner records the text and answers Ok at once, so no modal box holds up a test.
        DialogHooks::setMessageBoxRunner([this](QMessageBox& box) {
            warnings.append(box.text());
            return int(QMessageBox::Ok);
        });
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        // Taken after the dialog is shown, so flushes caused by opening it do not count as the
        // work of a store.
        undoFlushesAtOpen = memapi->undoFlushes;
    }
    // The runner captures this fixture, so it has to go before the warnings list does.
    ~StoreVoiceDialog() override { DialogHooks::setMessageBoxRunner({}); }

    // The list's cursor on a place, as a click there puts it.
    void pointAt(unsigned bank, int number)
    {
        UserBankList& list = *dialog->bankList();
        const int row = placeRow(list, bank, number);
        // A fatal assertion leaves only this helper. The calling test runs on with no place chosen
        // and fails at its own checks.
        ASSERT_GE(row, 0) << "no place " << bank << "/" << number;
        list.list()->moveCursor(row);
        // The signal is emitted by hand, so the dialog's reaction does not depend on whether
        // moveCursor raises it.
        emit list.list()->selectChanged();
    }
    QStringList folderNames() const
    {
        QStringList names;
        for (const auto& folder : dialog->bankList()->list()->folders())
            names.append(folder.name);
        return names;
    }

    HookedMemAPIHolder memapi = makeHookedMemAPI();
    std::unique_ptr<StoreVoice> dialog = openWindow<StoreVoice>(ImportStoreAction::StoreVoice, memapi.get());
    QStringList warnings;
    int undoFlushesAtOpen = 0;
};

TEST_F(StoreVoiceDialog, ANormalVoiceIsOfferedTheNormalUserBanksAndStoreWaitsForAPlace)
{
    const QStringList normal{"Normal User 1", "Normal User 2", "Normal User 3"};
    // The Mixing folder is expected as a fourth bank only when the memory API is not in voice
    // mode.
    EXPECT_EQ(folderNames(), memapi->MAPI_isVoiceMode() ? normal : normal + QStringList{"Mixing"});
    EXPECT_EQ(dialog->bankList()->list()->items().first().texts.first(), QStringLiteral("1  (A-01)"));
    EXPECT_TRUE(dialog->btnStore->isHidden()) << "the part's voice is a preset: no place is chosen";
    pointAt(10, 3);
    EXPECT_FALSE(dialog->btnStore->isHidden());
}

TEST_F(StoreVoiceDialog, ReturnStoresAtTheChosenPlaceClearsTheEditStateAndCloses)
{
    // Place numbers count from 0, so this is the fourth place of bank 10.
    pointAt(10, 3);
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_EQ(memapi->voiceStores, 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_GT(memapi->undoFlushes, undoFlushesAtOpen);
    EXPECT_EQ(memapi->MAPI_getIndParam(201, 1, 0, false, nullptr), 1);
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(StoreVoiceDialog, AStoreTheMemoryApiRefusesKeepsTheDialogAndTheUndoHistoryAndSaysWhy)
{
    // Set before the key press, so that the store Return triggers is the one that gets the
    // failure.
    memapi->storeAnswer = MemAPI_Failure;
    pointAt(10, 3);
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    // The refused store is counted too: it was tried once and not repeated.
    EXPECT_EQ(memapi->voiceStores, 1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(memapi->undoFlushes, undoFlushesAtOpen);
    QString reason;
    // The reason is asked of the memory API itself, so the expected text follows its wording.
    // Comparing the whole list below also proves that exactly one box came up.
    memapi->MAPI_translateErrorCode(MemAPI_Failure, &reason);
    EXPECT_EQ(warnings, QStringList{QStringLiteral("Store operation not complete due to an error.\n\n") + reason});
    EXPECT_FALSE(dialog->btnStore->isHidden()) << "the place is still chosen";
}

TEST_F(StoreVoiceDialog, ReturnAndEscapeFirstEndARunningNameEdit)
{
    pointAt(10, 3);
    dialog->storeNameEdit->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(dialog->storeNameEdit->isEditing());
    // The key goes to the dialog and not to the name editor, so the dialog itself has to notice
    // the running edit and end it before it thinks of storing.
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_EQ(memapi->voiceStores, 0) << "the first Return commits the name";
    EXPECT_FALSE(dialog->storeNameEdit->isEditing());

    dialog->storeNameEdit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible()) << "the first Escape abandons the edit";
    // With no edit running any more, the same key now closes the dialog.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(StoreVoiceDialog, TheEnterFrameFadesOutAndInOverTwentyTicks)
{
    // The alpha at the picture's centre stands for the whole picture. A null picture counts as
    // fully transparent, since it has no pixel to read.
    const auto alphaOf = [this](int step) {
        const QImage image = dialog->blinkPicture(step).toImage();
        return image.isNull() ? 0 : image.pixelColor(image.width() / 2, image.height() / 2).alpha();
    };
    // Steps n and 20 - n look alike: 11 matches 9 at about 23, and 19 matches 1 at about 209. The
    // tolerance of 1 leaves room for rounding.
    EXPECT_EQ(alphaOf(0), 255);
    EXPECT_NEAR(alphaOf(1), 209, 1);
    EXPECT_NEAR(alphaOf(9), 23, 1);
    EXPECT_TRUE(dialog->blinkPicture(10).isNull());
    EXPECT_NEAR(alphaOf(11), 23, 1);
    EXPECT_NEAR(alphaOf(19), 209, 1);
}

// The rectangles, in the dialog's coordinates, that the dialog's widgets
// are painted over.
class DialogPaintRects : public QObject {
public:
    // Installed on the application, the filter sees the events of every widget for as long as this
    // object lives, so its lifetime is the recording period.
    explicit DialogPaintRects(QWidget& dialog) : m_dialog(dialog) { qApp->installEventFilter(this); }
    ~DialogPaintRects() override { qApp->removeEventFilter(this); }
    std::vector<std::pair<QWidget*, QRect>> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Objects other than widgets pass through here as well; for them the cast gives null and
        // nothing is recorded.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget != nullptr &&
            (widget == &m_dialog || m_dialog.isAncestorOf(widget)))
            painted.emplace_back(widget, static_cast<QPaintEvent*>(event)->region().boundingRect().translated(
                                             widget->mapTo(&m_dialog, QPoint(0, 0))));
        // False lets the event go on to its widget, so watching does not change what is painted.
        return false;
    }

private:
    QWidget& m_dialog;
};

// Over two ticks of the enter frame's pulse the open dialog paints the
// frame's own rectangle only, and nothing while the frame is hidden; an
// opaque marker updated after the ticks is painted in the same pass as
// anything they asked for.
TEST_F(StoreVoiceDialog, ThePulsePaintsTheEnterFrameOnlyAndNothingWhileItIsHidden)
{
    struct Case {
        bool placeChosen;
        const char* reason;
    };
    // The order matters: nothing takes back the place chosen in the second case, so the case
    // without one must run first.
    const Case cases[] = {
        {false, "no place chosen: Store and its frame are hidden, the dialog shows nothing changing"},
        {true, "a place chosen: the frame behind Store pulses"},
    };
    // A window that is not exposed gets no paint events, and the case that expects none would then
    // prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    auto* marker = new QWidget(dialog.get());
    // Being opaque, the marker can be repainted without the dialog behind it, which would
    // otherwise be recorded as a paint outside the frame.
    marker->setAutoFillBackground(true);
    marker->setPalette(QPalette(Qt::black));
    marker->setGeometry(0, 0, 4, 4);
    marker->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        if (c.placeChosen)
            pointAt(10, 3);
        ASSERT_EQ(dialog->enterFrame()->isVisible(), c.placeChosen);
        // One tick and a round of events go by before recording starts, so paints left over from
        // showing the dialog or choosing a place are not counted.
        const int tick = dialog->blinkStep();
        QTRY_VERIFY_WITH_TIMEOUT(dialog->blinkStep() != tick, 20000);
        QCoreApplication::processEvents();
        const DialogPaintRects seen(*dialog);
        const int counted = dialog->blinkStep();
        // The step counter wraps, so the distance is taken modulo its length. With 20 steps, going
        // from 19 to 1 gives (1 - 19 + 20) % 20 = 2.
        QTRY_VERIFY_WITH_TIMEOUT((dialog->blinkStep() - counted + StoreVoice::BlinkSteps) % StoreVoice::BlinkSteps >= 2,
                                 20000);
        marker->update();
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(seen.painted.begin(), seen.painted.end(),
                                             [&](const auto& paint) { return paint.first == marker; }),
                                 20000);
        const QRect geometry = dialog->enterFrame()->geometry();
        // The frame's geometry is relative to its parent, while the recorded rectangles are
        // relative to the dialog, so its corner is mapped before the two are compared.
        const auto* holder = qobject_cast<QWidget*>(dialog->enterFrame()->parent());
        const QRect frame(holder->mapTo(dialog.get(), geometry.topLeft()), geometry.size());
        int framePaints = 0;
        for (const auto& [widget, rect] : seen.painted) {
            if (widget == marker)
                continue;
            ++framePaints;
            // The union equals the frame only if the painted rectangle lies inside it; one pixel
            // beyond any edge makes the union larger.
            EXPECT_EQ(rect | frame, frame) << widget->objectName().toStdString() << " painted beyond the frame";
        }
        // This checks both ways: at least one paint when a place is chosen, and none at all
        // otherwise.
        EXPECT_EQ(framePaints > 0, c.placeChosen);
    }
}

TEST(StoreVoiceWithoutInstrument, TheDialogOpensInertWithoutAnInstrumentMemoryApi)
{
    std::unique_ptr<StoreVoice> dialog = openWindow<StoreVoice>(ImportStoreAction::StoreVoice, nullptr);
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    EXPECT_EQ(dialog->bankList(), nullptr);
    EXPECT_FALSE(dialog->doStore());
    // There is no expectation on the key or on closing; the test passes if both get through
    // without a memory API.
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    dialog->close();
}

} // namespace
