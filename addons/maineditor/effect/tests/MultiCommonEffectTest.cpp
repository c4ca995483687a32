// The effect page base through the multi's effect page, as the tree drives
// it: the first selection, the chorus and reverb selectors (press, focus,
// compare mask, a detached page), the vocoder picture of the part insertion
// switches, voice mode and the diagram following the model.
#include "addons/maineditor/effect/EffectConnection.h"
#include "addons/maineditor/effect/EffectParamVariants.h"
#include "addons/maineditor/effect/EffectPictures.h"
#include "addons/maineditor/effect/MultiCommonEffect.h"
#include "addons/maineditor/effect/tests/EffectPageTestSupport.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/modelservice/ModelServiceQObject.h"
#include "widgets/pictures/tests/CaptionPlacement.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CFocusFrame.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using namespace MainEditor_vst_kelta_keltb;

// Drives a MultiCommonEffect page inside a plain frame with mouse presses, focus, compare mode and
// model changes, then checks its selection, the parents and visibility of its widgets, and grabbed
// pixels. The InstrumentStack is built once for the suite, so a value that one test writes to the
// model is still there for the next, while window, frame and page are new each time. SetUp puts
// the page into the frame, initialises it from the memory API, selects the chorus and only then
// shows the frame. Model changes go through setNamed.
class MultiCommonEffectFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sharedStack = std::make_unique<MainEditorTest::InstrumentStack>(); }
    static void TearDownTestSuite() { sharedStack.reset(); }

    void SetUp() override
    {
        // The frame owns the page once it is its parent and deletes it in its own destructor. The
        // window handed to the page is declared before the frame, so it is destroyed after both.
        page = new MultiCommonEffect(&window);
        page->setParent(&frame);
        page->initialize(stack.memapi.get());
        page->effectSelect(EffectSelectChorus);
        frame.resize(515, 540);
        frame.show();
    }

    void setNamed(const char* address, int value) { EffectPageTest::setNamedAndDeliver(stack, address, value); }
    static QImage strip(const char* path) { return EffectPictures::picture(QString::fromLatin1(path)).toImage(); }

    static inline std::unique_ptr<MainEditorTest::InstrumentStack> sharedStack;
    // Bound anew for each test's fixture object, which works because SetUpTestSuite has filled
    // sharedStack before the first one is constructed.
    MainEditorTest::InstrumentStack& stack = *sharedStack;
    EffectPageTest::EffectPageWindow window;
    QWidget frame;
    MultiCommonEffect* page = nullptr;
};

TEST_F(MultiCommonEffectFixture, ANewPageShowsTheChorusAndSwitchesToTheReverbOnce)
{
    EXPECT_EQ(page->currentSelection(), EffectSelectChorus);
    EXPECT_EQ(page->stackEffectParam->currentWidget(), page->chorusParameters());
    EXPECT_EQ(page->selectChorus->currentImage(), 1);
    EXPECT_EQ(page->selectReverb->currentImage(), 0);

    // The checks stand between press and release, so the selection has to change on the press
    // itself and not on a completed click.
    QTest::mousePress(page->selectReverb, Qt::LeftButton);
    EXPECT_EQ(page->currentSelection(), EffectSelectReverb);
    EXPECT_EQ(page->stackEffectParam->currentWidget(), page->reverbParameters());
    EXPECT_EQ(page->selectChorus->currentImage(), 0);
    EXPECT_EQ(page->selectReverb->currentImage(), 1);
    EXPECT_FALSE(page->stackEffectParam->isHidden());
    QTest::mouseRelease(page->selectReverb, Qt::LeftButton);

    // An insertion effect becomes the current selection here without the stack changing: it keeps
    // the reverb parameters that were shown last.
    page->effectSelect(EffectSelectA);
    EXPECT_EQ(page->currentSelection(), EffectSelectA);
    EXPECT_EQ(page->stackEffectParam->currentWidget(), page->reverbParameters());
}

TEST_F(MultiCommonEffectFixture, TheSelectorsAreLiftedOntoThePageAndFocusInAFrameSelects)
{
    EXPECT_EQ(page->selectChorus->parentWidget(), page);
    EXPECT_EQ(page->selectChorus->pos(), QPoint(225, 45));
    EXPECT_EQ(page->selectReverb->pos(), QPoint(225, 152));
    // Starting from the reverb means that the later change to the chorus can only come from the
    // focus.
    page->effectSelect(EffectSelectReverb);
    // Qt gives a widget keyboard focus only in the active window, so the test waits for activation
    // before it calls setFocus.
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    page->dialChorusPan->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([&] { return page->currentSelection() == EffectSelectChorus; }, 500));
}

TEST_F(MultiCommonEffectFixture, DuringACompareTheSelectorsStayUsableAboveTheMaskAndReturnAfter)
{
    // Qt hides a widget when its parent changes, so moving the selectors onto the mask has to
    // restore their state. With one hidden and one shown beforehand, the checks below tell
    // restoring each state from simply showing both.
    page->selectReverb->hide();
    page->compareMode(true);
    const QWidget* mask = page->compareMask();
    EXPECT_EQ(page->selectChorus->parentWidget(), mask);
    EXPECT_EQ(page->selectChorus->pos(), QPoint(225, 45));
    EXPECT_FALSE(page->selectChorus->isHidden());
    EXPECT_TRUE(page->selectReverb->isHidden());
    // The page itself is blocked during the compare, but the selectors are not, which is why the
    // press on the reverb below still selects.
    EXPECT_TRUE(window.blocked.contains(page));
    EXPECT_FALSE(window.blocked.contains(page->selectChorus));

    page->selectReverb->show();
    QTest::mousePress(page->selectReverb, Qt::LeftButton);
    EXPECT_EQ(page->currentSelection(), EffectSelectReverb);
    EXPECT_EQ(page->selectReverb->parentWidget(), mask);
    QTest::mouseRelease(page->selectReverb, Qt::LeftButton);

    // The reverb selector was hidden when the compare began and shown while it ran; the state
    // carried back to the page is the one at the end.
    page->compareMode(false);
    EXPECT_EQ(page->selectChorus->parentWidget(), page);
    EXPECT_EQ(page->selectReverb->pos(), QPoint(225, 152));
    EXPECT_FALSE(page->selectReverb->isHidden());
    EXPECT_TRUE(window.blocked.isEmpty());
}

TEST_F(MultiCommonEffectFixture, ADetachedPageKeepsItsSelectorsShownThroughACompare)
{
    // A page without a parent is a hidden window, so its children report isVisible() as false
    // although none was hidden itself. The selectors' state must therefore not be judged by
    // isVisible() when they move.
    page->setParent(nullptr);
    page->compareMode(true);
    page->compareMode(false);
    page->setParent(&frame);
    // Setting a parent leaves the page hidden, and the selectors can be visible only once it is
    // shown again.
    page->show();
    EXPECT_TRUE(page->selectChorus->isVisible());
    EXPECT_TRUE(page->selectReverb->isVisible());
    // Deleting the page here also removes it from the frame's children, so the frame does not
    // delete it a second time.
    delete page;
}

TEST_F(MultiCommonEffectFixture, APartsVocoderConnectionSwapsOnlyItsInsertionSwitchPicture)
{
    auto pictureOfSwitch = [this](int part) { return page->insertionEffectSw[part]->grab().toImage(); };
    // The leading number of the address is the part's index, the same that picks the switch: 03
    // belongs to insertionEffectSw[3]. Switch 4 is never written to here and serves as the
    // reference picture.
    setNamed("03kVoiceInsertionParam8/kConnectType", 0);
    const QImage normal = pictureOfSwitch(4);
    EXPECT_EQ(pictureOfSwitch(3), normal);
    // Of the connection values 0 to 3 only 3 brings the vocoder picture. Going on to 1 and then 2
    // shows that the normal picture comes back and stays.
    setNamed("03kVoiceInsertionParam8/kConnectType", 3);
    EXPECT_TRUE(page->showsVocoder(3));
    EXPECT_NE(pictureOfSwitch(3), normal);
    EXPECT_EQ(pictureOfSwitch(4), normal);
    setNamed("03kVoiceInsertionParam8/kConnectType", 1);
    EXPECT_TRUE(page->showsVocoder(3) == false);
    EXPECT_EQ(pictureOfSwitch(3), normal);
    setNamed("03kVoiceInsertionParam8/kConnectType", 2);
    EXPECT_EQ(pictureOfSwitch(3), normal);
}

TEST_F(MultiCommonEffectFixture, VoiceModeHidesTheSwitchAreaAndThePartSendsNeverShow)
{
    EXPECT_FALSE(page->insertionEffectSwBackground->isHidden());
    setNamed("00kEditorState/kMode", 0);
    EXPECT_TRUE(page->insertionEffectSwBackground->isHidden());
    // The mode ends at 1, the value that shows the switch area, because the shared stack carries
    // it on to the next test's page.
    setNamed("00kEditorState/kMode", 1);
    EXPECT_FALSE(page->insertionEffectSwBackground->isHidden());
    // These sends exist as members but stay hidden, whereas dialInsChorusSend below is not created
    // on this page at all.
    EXPECT_TRUE(page->dialChorusSend->isHidden());
    EXPECT_TRUE(page->textReverbSend->isHidden());
    EXPECT_TRUE(page->insertionEffectSwCurrent->isHidden());
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("dialInsChorusSend")), nullptr);
}

// Each insertion switch of the grid under its part's number, the audio
// input's under "AD", every number readable and none over a switch.
TEST_F(MultiCommonEffectFixture, EveryInsertionSwitchStandsUnderItsPartsNumber)
{
    using CaptionPlacement::Named;
    constexpr Named captions[] = {
        {"insertionEffectSw1", "1"},   {"insertionEffectSw2", "2"},   {"insertionEffectSw3", "3"},
        {"insertionEffectSw4", "4"},   {"insertionEffectSw5", "5"},   {"insertionEffectSw6", "6"},
        {"insertionEffectSw7", "7"},   {"insertionEffectSw8", "8"},   {"insertionEffectSw9", "9"},
        {"insertionEffectSw10", "10"}, {"insertionEffectSw11", "11"}, {"insertionEffectSw12", "12"},
        {"insertionEffectSw13", "13"}, {"insertionEffectSw14", "14"}, {"insertionEffectSw15", "15"},
        {"insertionEffectSw16", "16"}, {"insertionEffectSwAD", "AD"},
    };
    const char* const path = ":/img/editor/srdn_bak_insoff_efc_mul_com.png";
    std::span<const Pictures_vst_kelta_keltb::PictureLabel> labels;
    // Wrapping the path in a string_view compares the characters; two equal literals need not have
    // the same address. If no row matched, the labels would stay empty and the lookup of each
    // caption below would fail.
    for (const Pictures_vst_kelta_keltb::PictureRow& row : EffectPictures::pictureRows())
        if (std::string_view(row.path) == path)
            labels = row.labels;
    QWidget& area = *page->insertionEffectSwBackground;
    const QImage grabbed = area.grab().toImage();
    const QImage background = strip(path).convertToFormat(grabbed.format());
    CaptionPlacement::expectCaptionsBelong(area, grabbed, background, labels, captions);
    for (const Named& entry : captions) {
        SCOPED_TRACE(entry.caption);
        const auto* control = area.findChild<QWidget*>(QString::fromLatin1(entry.control));
        ASSERT_NE(control, nullptr);
        // The label places are measured on the background picture, so the switch's position is
        // mapped to the area that carries this picture before the two are compared.
        const QRect place(control->mapTo(&area, QPoint(0, 0)), control->size());
        const std::optional<Pictures_vst_kelta_keltb::PictureLabel> label =
            CaptionPlacement::labelOf(labels, entry.caption);
        ASSERT_TRUE(label.has_value());
        EXPECT_LE(label->place.bottom(), place.top()) << "the number is not over its switch";
        EXPECT_TRUE(CaptionPlacement::showsWords(grabbed, label->place)) << "the number is not drawn";
    }
}

// The pointer on a knob of the diagram shows the information of the dial
// whose parameter it draws, as the dial itself does.
TEST_F(MultiCommonEffectFixture, TheDiagramsKnobsShowTheInformationOfTheirDials)
{
    struct KnobDial {
        QPoint at; // the knob's corner on the diagram
        CPopupDial_vst_kelta_keltb* dial;
    };
    // The corners are positions on the diagram, and the loop points 5 pixels inside each: (363,
    // 34) is probed at (368, 39). The knob at (346, 54) has to come last, because the check after
    // the loop moves on within it.
    const KnobDial knobs[] = {
        {{363, 34}, page->dialChorusReturn}, {{363, 74}, page->dialReverbReturn},
        {{387, 34}, page->dialChorusPan},    {{387, 74}, page->dialReverbPan},
        {{346, 54}, page->dialChorusSendToReverb},
    };
    auto* memapiObject = qobject_cast<ModelService_vst_kelta_keltb::ModelServiceQObject*>(stack.memapi->MAPI_qself());
    ASSERT_NE(memapiObject, nullptr);
    std::vector<MemAPI_vst_kelta_keltb::TMemProxy*> shown;
    // The lambda holds a reference to the local vector, while the sender belongs to the shared
    // stack and outlives this test. The connection must be cut before the vector goes out of
    // scope.
    auto connection = QObject::connect(
        memapiObject, &ModelService_vst_kelta_keltb::ModelServiceQObject::showInformation,
        [&shown](MemAPI_vst_kelta_keltb::TMemProxy* proxy) { shown.push_back(proxy); });
    EffectConnection& diagram = *page->diagram();
    for (const KnobDial& knob : knobs) {
        const QPointF on = knob.at + QPoint(5, 5);
        QMouseEvent move(QEvent::MouseMove, on, diagram.mapToGlobal(on), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&diagram, &move);
        ASSERT_FALSE(shown.empty());
        // The dial is compared as its TMemProxy base, the pointer type that the signal carries.
        EXPECT_EQ(shown.back(), static_cast<MemAPI_vst_kelta_keltb::TMemProxy*>(knob.dial));
    }
    // Moving on within a knob or between the knobs shows nothing more.
    const std::size_t count = shown.size();
    // (352, 60) is still inside the knob entered last, whose corner is (346, 54), and (300, 10) is
    // on none of the five.
    for (const QPointF at : {QPointF(352, 60), QPointF(300, 10)}) {
        QMouseEvent move(QEvent::MouseMove, at, diagram.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&diagram, &move);
    }
    EXPECT_EQ(shown.size(), count);
    QObject::disconnect(connection);
}

TEST_F(MultiCommonEffectFixture, TheDiagramFollowsTheChorusReturnInTheModel)
{
    // Writing 0 first makes the following 127 a real change, even if the shared model already held
    // 127.
    setNamed("00kMultiChorusParam8/kReturn", 0);
    setNamed("00kMultiChorusParam8/kReturn", 127);
    const QImage knobs = strip(":/img/editor/srdn_efc_knb_left.png");
    // The strip stacks 21 frames from top to bottom. The value 127 selects the last one, number
    // 20, which starts at y 20 * height.
    const int height = knobs.height() / 21;
    const QImage shown = page->diagram()->backgroundPixmap().toImage().copy(363, 34, knobs.width(), height);
    const QImage seen = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage last =
        knobs.copy(0, 20 * height, knobs.width(), height).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The last frame shows wherever the knob covers the diagram.
    int covered = 0;
    // Only fully opaque pixels are compared, since a translucent one is blended with the diagram
    // beneath it and differs from the strip.
    for (int y = 0; y < last.height(); ++y)
        for (int x = 0; x < last.width(); ++x)
            if (qAlpha(last.pixel(x, y)) == 255) {
                EXPECT_EQ(seen.pixel(x, y), last.pixel(x, y)) << x << ", " << y;
                ++covered;
            }
    // Without this check a strip with no opaque pixel would pass with nothing compared.
    EXPECT_GT(covered, 0);
}

} // namespace
