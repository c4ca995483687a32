// The real main window with the real pages behind its trees: a page chosen
// in a tree shows in the window's page frame at the page position, and a
// part change rebinds the shown page to the new part.
#include "addons/maineditor/areas/ScreenGeometry.h"
#include "addons/maineditor/effect/ADFenlinkEffect.h"
#include "addons/maineditor/effect/MultiCommonEffect.h"
#include "addons/maineditor/effect/MultiCommonMasterFXEQ.h"
#include "addons/maineditor/effect/PartCommonEffect.h"
#include "addons/maineditor/mixer/tests/RecordingMixerHost.h"
#include "addons/maineditor/mixer/tests/WindowWithPanels.h"
#include "addons/maineditor/pages/CPartEditor.h"
#include "addons/maineditor/partcommon/PartCommonArpeggiator.h"
#include "addons/maineditor/partcommon/PartCommonControlSet.h"
#include "addons/maineditor/partcommon/PartCommonGeneral.h"
#include "addons/maineditor/partcommon/PartCommonLFO.h"
#include "addons/maineditor/tree/TreeADFenlink.h"
#include "addons/maineditor/tree/TreeAndInfo.h"
#include "addons/maineditor/tree/TreeMultiCommon.h"
#include "addons/maineditor/tree/TreePart.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"

#include <QAbstractSlider>
#include <QHash>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace MainEditor_vst_kelta_keltb;
using namespace PartCommon_vst_kelta_keltb;
using Window = MainEditorIEditorExtensions_vst_kelta_keltb;

// One window with its panels serves the suite (making it is the slow part),
// its edit screen slid in.
class TreePagesInWindow : public ::testing::Test {
protected:
    // The panels are built from the stack's memory API, so the stack is declared first: members
    // are made in this order and destroyed in reverse, and the window goes before the API it was
    // given.
    struct Shared {
        MainEditorTest::InstrumentStack stack;
        MainEditorTest::WindowWithPanels panels{stack.memapi.get()};
    };

    static void SetUpTestSuite()
    {
        // The fixture's own members dereference this pointer, so it has to be set before the first
        // test object is made. The slide to the edit screen needs the event loop, hence the wait
        // of up to five seconds before the tests begin.
        shared = std::make_unique<Shared>();
        Window& window = *shared->panels.window;
        window.selectMultiPart(0);
        window.editMode();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isSlideRunning(); }, 5000));
    }
    static void TearDownTestSuite() { shared.reset(); }

    TreeAndInfo& panel() const { return *qobject_cast<TreeAndInfo*>(window->treeAndInfo()); }
    // Searches the shown page by object name on each call, so the result belongs to whatever page
    // is current then. It is null when the page has no slider of that name, and a page must be
    // shown.
    QAbstractSlider* dial(const char* name) const
    {
        return window->currentEditPage()->findChild<QAbstractSlider*>(QLatin1String(name));
    }

    static inline std::unique_ptr<Shared> shared;
    // Both refer to the shared objects and are bound anew for each test. Memory values, the
    // selected part and the open page outlive a test, so each test selects its own part and page
    // before it looks at a page.
    MainEditorTest::InstrumentStack& stack = shared->stack;
    Window* window = shared->panels.window.get();
};

struct TreeChoice {
    const char* what;
    std::function<void(Window&)> selectArea;
    std::function<QWidget*(TreeAndInfo&)> button;
    const char* className;
};

TEST_F(TreePagesInWindow, APageChosenInATreeShowsInThePageFrameAtThePagePosition)
{
    ASSERT_TRUE(window->isEditScreenShown());
    const auto part = [](Window& w) { w.selectMultiPart(3); };
    const auto common = [](Window& w) { w.selectMultiCommon(); };
    const auto audioInput = [](Window& w) { w.selectADFenlink(0); };
    const TreeChoice choices[] = {
        {"arpeggiator", part, [](TreeAndInfo& p) { return p.treePart()->selectPartCommonArpeggiator; },
         PartCommonArpeggiator::staticMetaObject.className()},
        {"control set", part, [](TreeAndInfo& p) { return p.treePart()->selectPartCommonControlSet; },
         PartCommonControlSet::staticMetaObject.className()},
        {"LFO", part, [](TreeAndInfo& p) { return p.treePart()->selectPartCommonLFO; },
         PartCommonLFO::staticMetaObject.className()},
        {"part effect", part, [](TreeAndInfo& p) { return p.treePart()->selectPartCommonEffect; },
         PartCommonEffect::staticMetaObject.className()},
        {"general", part, [](TreeAndInfo& p) { return p.treePart()->selectPartCommonGeneral; },
         PartCommonGeneral::staticMetaObject.className()},
        {"master FX/EQ", common,
         [](TreeAndInfo& p) { return p.treeMultiCommon()->selectMultiCommonMasterFXEQ; },
         MultiCommonMasterFXEQ::staticMetaObject.className()},
        {"multi effect", common, [](TreeAndInfo& p) { return p.treeMultiCommon()->selectMultiCommonEffect; },
         MultiCommonEffect::staticMetaObject.className()},
        {"audio-input effect", audioInput,
         [](TreeAndInfo& p) { return p.treeADFenlink()->selectADFenlinkEffect; },
         ADFenlinkEffect::staticMetaObject.className()},
    };
    for (const TreeChoice& choice : choices) {
        SCOPED_TRACE(choice.what);
        choice.selectArea(*window);
        QWidget* button = choice.button(panel());
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        CEditor* page = window->currentEditPage();
        ASSERT_NE(page, nullptr);
        // The class names must be equal, so a page of a derived class fails where a qobject_cast
        // would accept it.
        EXPECT_STREQ(page->metaObject()->className(), choice.className);
        EXPECT_EQ(page->parentWidget(), window->pageFrame());
        EXPECT_EQ(page->pos(), ScreenGeometry::EditPageAt);
        EXPECT_TRUE(page->isVisible());
    }
}

TEST_F(TreePagesInWindow, APartChangeRebindsTheShownPageToTheNewPart)
{
    // The first two digits of the address are the part, here 3 and 5. The two values differ so
    // that a dial still bound to part 3 would read 60 after the switch, where 70 is expected.
    MixerTest::setNamed(stack, "03kMultiPartParam8/kNoteShift", 60);
    MixerTest::setNamed(stack, "05kMultiPartParam8/kNoteShift", 70);
    window->selectMultiPart(3);
    QTest::mouseClick(panel().treePart()->selectPartCommonGeneral, Qt::LeftButton);
    CEditor* general = window->currentEditPage();
    ASSERT_NE(dial("noteShift"), nullptr);
    EXPECT_EQ(dial("noteShift")->value(), 60);

    window->selectMultiPart(5);
    QCoreApplication::processEvents();
    // The same object must still be shown, since the test is about rebinding: a newly made page
    // for part 5 could also show 70.
    ASSERT_EQ(window->currentEditPage(), general) << "the tree keeps the page it chose";
    EXPECT_EQ(dynamic_cast<CPartEditor_vst_kelta_keltb&>(*general).part(), 5);
    EXPECT_EQ(dial("noteShift")->value(), 70);
    // 52 is neither part's earlier value, so a dial that still listened to part 3 would leave 70.
    // The write of 75 below then shows that the dial is live on part 5 and has not merely stopped
    // following memory.
    MixerTest::setNamed(stack, "03kMultiPartParam8/kNoteShift", 52);
    QCoreApplication::processEvents();
    EXPECT_EQ(dial("noteShift")->value(), 70) << "nothing on the page follows the old part";
    MixerTest::setNamed(stack, "05kMultiPartParam8/kNoteShift", 75);
    QCoreApplication::processEvents();
    EXPECT_EQ(dial("noteShift")->value(), 75);
}

// Counts the paints of every widget of the application.
class PaintCounter : public QObject {
public:
    // A filter on the application object sees the events of the main thread's objects before they
    // do, which covers every widget without naming one. The filter lives as long as the counter,
    // so the counter's scope sets what is counted.
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType())
            ++paints;
        // False passes the event on; true would swallow it and the widgets would never be drawn.
        return false;
    }
};

// A part switch with the part's Effect page shown draws nothing while it
// runs: the mixer's strips, the tree and the page are painted together at
// the next pass of the event loop, once each, with the new part's values.
TEST_F(TreePagesInWindow, APartSwitchPaintsNothingWhileItRunsAndThenThePagesOfTheNewPart)
{
    window->selectMultiPart(2);
    QTest::mouseClick(panel().treePart()->selectPartCommonEffect, Qt::LeftButton);
    ASSERT_NE(qobject_cast<PartCommonEffect*>(window->currentEditPage()), nullptr);
    QCoreApplication::processEvents();
    for (int part : {6, 7, 2}) {
        SCOPED_TRACE(part);
        PaintCounter counter;
        window->selectMultiPart(part);
        // A widget's update() only queues a paint, while repaint() paints at once; zero here means
        // that nothing painted synchronously during the call.
        EXPECT_EQ(counter.paints, 0) << "painted while switching";
        QCoreApplication::processEvents();
        EXPECT_GT(counter.paints, 0) << "the switch was never drawn";
        EXPECT_EQ(dynamic_cast<CPartEditor_vst_kelta_keltb&>(*window->currentEditPage()).part(), part);
    }
}

// Counts the paints of each widget of the application.
class PaintsPerWidget : public QObject {
public:
    PaintsPerWidget() { qApp->installEventFilter(this); }
    ~PaintsPerWidget() override { qApp->removeEventFilter(this); }
    QHash<const QObject*, int> paints;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[object];
        return false;
    }
};

// What the window shows of a widget: its pixels in the window's backing store.
QImage shownPixels(const QWidget& widget)
{
    // grabWindow counts from the window's corner, so the widget's corner is mapped to its window
    // first. Unlike QWidget::grab(), this copies what is already drawn and does not ask the widget
    // to paint, so leftovers of an earlier state stay in the picture.
    const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
    return widget.screen()
        ->grabWindow(widget.window()->winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A part switch draws again what shows another value on the new part: a
// control whose value differs is painted with its new value, one whose
// value both parts share is left as it is drawn, and the page on the
// screen is the page drawn afresh, nothing of the old part left on it.
TEST_F(TreePagesInWindow, APartSwitchRepaintsTheControlsWhoseValueDiffersAndOnlyThose)
{
    // One case of the part switch. Equal fromValue and toValue mean that the control must not be
    // painted, different ones that it must be painted and look different.
    struct Row {
        const char* reason;
        // A plain function pointer, which a lambda converts to only if it captures nothing and
        // returns exactly QWidget*; hence the written return types of the two lambdas below.
        QWidget* (*page)(TreeAndInfo&);
        const char* control;
        int index; // among the page's shown controls of that name: the element row
        const char* address; // with "PP" for the part
        int fromValue;
        int toValue;
    };
    const auto effect = [](TreeAndInfo& p) -> QWidget* { return p.treePart()->selectPartCommonEffect; };
    const auto all = [](TreeAndInfo& p) -> QWidget* { return p.treePart()->selectNormalElementAll; };
    // An address without PP names the same memory for both parts, so its second write replaces the
    // first and the two values must be equal, as 2 and 2 for the chorus type. Rows that share an
    // address, such as the chorus send's dial and number, must also carry the same values.
    const Row rows[] = {
        {"the part's chorus send differs: its dial turns", effect, "dialChorusSend", 0,
         "PPkMultiPartParam8/kChorusSend", 20, 110},
        {"the chorus send's number follows its dial", effect, "textChorusSend", 0, "PPkMultiPartParam8/kChorusSend",
         20, 110},
        {"the insertion connection is the same on both parts: its list is left as drawn", effect,
         "insertionEffectConnectType", 0, "PPkVoiceInsertionParam8/kConnectType", 1, 1},
        {"element 1 is on on both parts: the row of element switches is left as drawn", effect, "btnsElementSw", 0,
         "PP00kVoiceElementParam8/kElementAssign", 1, 1},
        {"element 2 goes to insertion B on both parts: its B button is left as drawn", effect, "btnElementOut2B", 0,
         "PP01kVoiceElementParam8/kInsertionEffectSwitch", 2, 2},
        {"element 3 goes through on one part and to insertion A on the other: its A button lights", effect,
         "btnElementOut3A", 0, "PP02kVoiceElementParam8/kInsertionEffectSwitch", 0, 1},
        {"the chorus type is the mixing's, the same for every part: its list is left as drawn", effect, "chorusType",
         0, "00kMultiChorusParam16/kTypeIndex", 2, 2},
        {"the reverb return is the mixing's too: its dial is left as drawn", effect, "dialReverbReturn", 0,
         "00kMultiReverbParam8/kReturn", 64, 64},
        {"element 1's level differs", all, "dialLevel", 0, "PP00kVoiceElementParam8/kElementLevel", 30, 100},
        {"element 2's level is the same on both parts", all, "dialLevel", 1, "PP01kVoiceElementParam8/kElementLevel",
         77, 77},
        {"element 2's level number is the same too", all, "textLevel", 1, "PP01kVoiceElementParam8/kElementLevel", 77,
         77},
    };
    constexpr int From = 2;
    constexpr int To = 3;
    // Puts the part in as two upper-case hex digits: for part 2, PPkMultiPartParam8/kChorusSend
    // becomes 02kMultiPartParam8/kChorusSend, and part 10 would give 0A. Only the number is put in
    // upper case, so the names keep their spelling.
    const auto partAddress = [](const char* address, int part) {
        return QString::fromLatin1(address)
            .replace(QLatin1String("PP"), QStringLiteral("%1").arg(part, 2, 16, QLatin1Char('0')).toUpper())
            .toLatin1();
    };
    for (const Row& row : rows) {
        MixerTest::setNamed(stack, partAddress(row.address, From).constData(), row.fromValue);
        MixerTest::setNamed(stack, partAddress(row.address, To).constData(), row.toValue);
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reason);
        window->selectMultiPart(From);
        QWidget* button = row.page(panel());
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        QCoreApplication::processEvents();
        CEditor* page = window->currentEditPage();
        ASSERT_NE(page, nullptr);
        // Hidden controls of the same name are dropped, so that index counts only those that can
        // be seen: index 1 of dialLevel is the second visible one, taken as element 2.
        QList<QWidget*> shown;
        for (QWidget* widget : page->findChildren<QWidget*>(QLatin1String(row.control)))
            if (widget->isVisible())
                shown.append(widget);
        ASSERT_GT(shown.size(), row.index);
        QWidget* control = shown[row.index];
        const QImage before = shownPixels(*control);

        // Installed after the first picture is taken, so the paints of opening the page are not
        // counted.
        PaintsPerWidget counter;
        window->selectMultiPart(To);
        QCoreApplication::processEvents();
        const bool differs = row.fromValue != row.toValue;
        // A control that got no paint has no entry, and value() gives 0. For the send going from
        // 20 to 110 both a paint and a change of pixels are required; for 77 on both parts neither
        // may occur.
        EXPECT_EQ(counter.paints.value(control) > 0, differs);
        EXPECT_EQ(shownPixels(*control) != before, differs);
        // Done after the count is read, because grab() has the page and its children paint into a
        // picture, and the filter sees those events as well.
        EXPECT_EQ(shownPixels(*page), page->grab().toImage().convertToFormat(QImage::Format_RGB32))
            << "the page on the screen is not the page drawn afresh";
    }
}

} // namespace
