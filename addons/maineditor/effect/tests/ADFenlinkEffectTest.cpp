// The audio-input effect page as the tree drives it: the sends that only
// apply in some connection states, the insertion view following the input's
// insertion switch and the part, and the insertion selectors re-addressing
// the insertion panel.
#include "addons/maineditor/effect/ADFenlinkEffect.h"
#include "addons/maineditor/effect/EffectConnection.h"
#include "addons/maineditor/effect/EffectForm.h"
#include "addons/maineditor/effect/EffectInsertionViews.h"
#include "addons/maineditor/effect/EffectOutput.h"
#include "addons/maineditor/effect/EffectParamVariants.h"
#include "addons/maineditor/effect/EffectPictures.h"
#include "addons/maineditor/effect/tests/EffectPageTestSupport.h"
#include "addons/maineditor/mixer/tests/AudioInputSends.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include "console/memapi/J7RIMemAPI.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/pictures/tests/CaptionPlacement.h"
#include "widgets/popups/CVPopup.h"

#include <gtest/gtest.h>

#include <QStackedWidget>
#include <QTest>

#include <memory>
#include <span>
#include <vector>

namespace {

using namespace MainEditor_vst_kelta_keltb;
using MixerTest::AudioInputSends;

// The instrument stack is built once for the suite, while each test gets its own window, frame and
// page. A value written by one test therefore outlives it, so SetUp writes the mode, the online
// state and the insertion switches again before it builds the page.
class ADFenlinkEffectFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sharedStack = std::make_unique<MainEditorTest::InstrumentStack>(); }
    static void TearDownTestSuite() { sharedStack.reset(); }

    void SetUp() override
    {
        // The instrument limits how many insertion switches are on: the
        // input's switch needs the parts' switches off.
        for (int part = 1; part < 16; ++part)
            setNamed((partPrefix(part) + QStringLiteral("kMultiPartParam8/kInsertionSwitch")).toLatin1().constData(), 0);
        setNamed("00kEditorState/kMode", 1);
        setNamed("00kEditorState/kOnline", 0);
        // Written before the page exists, so the page starts with its insertion on. With the
        // switch off, the selection of effect A below would not hold: the page moves to the
        // chorus.
        setNamed("00kMultiAudioInputPartParam8/kInsertionSwitch", 1);
        page = new ADFenlinkEffect(&window);
        // The frame takes ownership, so the raw page pointer needs no delete. Parenting comes
        // before frame.show() because Qt shows existing children with their parent, whereas a
        // child added to a visible parent stays hidden until it is shown itself.
        page->setParent(&frame);
        page->initialize(stack.memapi.get());
        page->setPart(0);
        // Tests rely on this starting selection, for instance to see it move from A to the chorus.
        page->effectSelect(EffectSelectA);
        frame.resize(515, 540);
        frame.show();
    }

    void setNamed(const char* address, int value) { EffectPageTest::setNamedAndDeliver(stack, address, value); }
    void setSends(const AudioInputSends& state)
    {
        // The helper writes the state through the callback, so each of its values takes the same
        // delivering path as a direct setNamed.
        MixerTest::setAudioInputSends(state, [this](const char* address, int value) { setNamed(address, value); });
    }
    // The chorus dial decides the answer, and the dry level and the reverb text are expected to
    // agree with it. A disagreement fails the test but still returns the chorus dial's state.
    // isHidden reads a widget's own flag, so a hidden ancestor does not count.
    bool sendsShown() const
    {
        const bool shown = !page->dialChorusSend->isHidden();
        EXPECT_EQ(!page->outputView()->dialDryLevel->isHidden(), shown);
        EXPECT_EQ(!page->textReverbSend->isHidden(), shown);
        return shown;
    }

    static inline std::unique_ptr<MainEditorTest::InstrumentStack> sharedStack;
    // Bound when the fixture object is constructed, which works because GoogleTest runs
    // SetUpTestSuite before it creates the first fixture.
    MainEditorTest::InstrumentStack& stack = *sharedStack;
    EffectPageTest::EffectPageWindow window{PageWindow::VoiceCompare};
    // Declared after the window so that it is destroyed first, taking the page with it while the
    // window given to the page's constructor still exists.
    QWidget frame;
    ADFenlinkEffect* page = nullptr;
};

struct ADFenlinkSendsCase {
    AudioInputSends state;
    bool shown;
};

TEST_F(ADFenlinkEffectFixture, TheSendsShowOfflineOrWhereTheConnectionStateUsesThem)
{
    // The last three rows differ from one another by a value or two: {2, 2, 3, 1} hides the sends,
    // while changing its last value to 0, or its third to 2, shows them again. The first row has
    // that same 3 and 1 but is offline, and the sends show.
    for (const ADFenlinkSendsCase& c : {
             ADFenlinkSendsCase{{0, 0, 3, 1}, true},
             ADFenlinkSendsCase{{2, 0, 0, 0}, false},
             ADFenlinkSendsCase{{2, 1, 0, 0}, false},
             ADFenlinkSendsCase{{2, 2, 3, 1}, false},
             ADFenlinkSendsCase{{2, 2, 3, 0}, true},
             ADFenlinkSendsCase{{2, 2, 2, 1}, true},
         }) {
        setSends(c.state);
        EXPECT_EQ(sendsShown(), c.shown) << c.state.online << c.state.connectionMode << c.state.connectType
                                         << c.state.partInsertion;
        // The mono/stereo control is not one of the sends and has to stay in every row.
        EXPECT_FALSE(page->outputView()->monoStereo->isHidden());
    }
    setNamed("00kEditorState/kOnline", 0);
}

// Where the sends are hidden, their captions go with them and a note in
// the place of each says why: the connection by its name, or the vocoder.
TEST_F(ADFenlinkEffectFixture, HiddenSendsLeaveANoteOverTheirCaptionsThatSaysWhy)
{
    // Both states passed here are ones for which the table test above expects the sends to show,
    // one offline and one online.
    MixerTest::expectSendsNotes(*page, {.offline = {0, 0, 3, 1}, .applying = {2, 2, 2, 1}},
                                {"dryLevelModeNote", "chorusSendModeNote", "reverbSendModeNote"},
                                {QRect(224, 60, 46, 10), QRect(224, 167, 46, 10)},
                                [this](const AudioInputSends& state) { setSends(state); });
    setNamed("00kEditorState/kOnline", 0);
}

QRect placeOnPage(const QWidget& page, const QWidget& widget)
{
    // mapTo requires the page to be an ancestor of the widget, or the widget itself. Going through
    // it gives page coordinates even for widgets nested in the output view.
    return QRect(widget.mapTo(&page, QPoint(0, 0)), widget.size());
}

// The audio input's own insertion switch above the grid is named beside
// it, apart from the grid's heading and the grid's own switch for it.
TEST_F(ADFenlinkEffectFixture, TheAudioInputsInsertionSwitchHasItsCaption)
{
    using CaptionPlacement::Named;
    constexpr Named captions[] = {
        {"insertionEffectSwCurrent", "AD Insertion"},
        {"insertionEffectSwAD", "AD"},
    };
    // This local hides the fixture's member of the same name: below, frame is the switch
    // background, not the page's parent.
    QWidget& frame = *page->insertionEffectSwBackground;
    ASSERT_TRUE(page->insertionEffectSwCurrent->isVisibleTo(page));
    const char* const path = ":/img/editor/srdn_bak_insoff_efc_ad.png";
    const QImage grabbed = frame.grab().toImage();
    // Converted to the grab's format so that both images give the check pixels of one layout.
    const QImage background = EffectPictures::picture(QLatin1String(path)).toImage().convertToFormat(grabbed.format());
    CaptionPlacement::expectCaptionsBelong(frame, grabbed, background,
                                           CaptionPlacement::labelsOf(EffectPictures::pictureRows(), path), captions,
                                           CaptionPlacement::Checked::NamedLabels);
    setNamed("00kEditorState/kOnline", 0);
}

// A note lies over no control the page still shows, and its words stand
// clear of every caption and control: of the page's, the output's and the
// insertion switches' captions (but those the notes cover) and of every
// control on screen.
TEST_F(ADFenlinkEffectFixture, TheSendsNotesLieOverNoControlAndTheirWordsKeepClearOfTheCaptionsAround)
{
    constexpr int Clearance = 3;
    // One of the states that hide the sends, so the notes are on screen. It must be set before the
    // grab below, from which their words are measured.
    setSends({2, 0, 0, 0});
    const QImage shown = page->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const auto rows = EffectPictures::pictureRows();
    struct Captions {
        std::span<const Pictures_vst_kelta_keltb::PictureLabel> labels;
        QPoint at;
    };
    // Caption rectangles are relative to their own picture. Each entry pairs them with that
    // picture's top left corner on the page, which is (0, 0) for the page's own background.
    const Captions captions[] = {
        {CaptionPlacement::labelsOf(rows, ":/img/editor/srdn_bak_ad.png"), {}},
        {CaptionPlacement::labelsOf(rows, ":/img/editor/srdn_bak_ad_fenlink_output.png"),
         placeOnPage(*page, *page->outputView()).topLeft()},
        {CaptionPlacement::labelsOf(rows, ":/img/editor/srdn_bak_insoff_efc_ad.png"),
         placeOnPage(*page, *page->insertionEffectSwBackground).topLeft()},
    };
    std::vector<const QWidget*> notes;
    for (const char* name : {"dryLevelModeNote", "chorusSendModeNote", "reverbSendModeNote"}) {
        notes.push_back(page->findChild<QWidget*>(QLatin1String(name)));
        // Stops the test here, since the loops below dereference each note.
        ASSERT_NE(notes.back(), nullptr) << name;
    }
    // Tells whether a caption is covered by one of the three notes, not just the one being
    // checked. Such captions are exempt from the clearance.
    auto underANote = [&](const QRect& place) {
        for (const auto* note : notes)
            if (placeOnPage(*page, *note).intersects(place))
                return true;
        return false;
    };
    for (const auto* note : notes) {
        SCOPED_TRACE(note->objectName().toStdString());
        ASSERT_TRUE(note->isVisible());
        // The box of the drawn words, not of the note widget, which may be larger.
        const QRect ink = CaptionPlacement::wordsBox(shown, placeOnPage(*page, *note));
        ASSERT_FALSE(ink.isEmpty()) << "the note says nothing";
        for (const Captions& frame : captions) {
            // An empty list would let the loop below pass without comparing anything.
            ASSERT_FALSE(frame.labels.empty());
            for (const auto& label : frame.labels) {
                const QRect place = label.place.translated(frame.at);
                if (!underANote(place))
                    EXPECT_GE(CaptionPlacement::gapBetween(ink, place), Clearance) << label.text;
            }
        }
        for (const QWidget* control : page->findChildren<QWidget*>()) {
            // Containers are skipped because their rectangles can enclose a note without drawing a
            // control there; their children are visited on their own. Hidden sends drop out
            // through isVisible, while the other two notes are still compared with this one.
            const bool leaf = control->findChildren<QWidget*>().isEmpty();
            if (!leaf || control == note || !control->isVisible())
                continue;
            const QRect place = placeOnPage(*page, *control);
            EXPECT_FALSE(placeOnPage(*page, *note).intersects(place))
                << "the note lies over " << control->objectName().toStdString();
            // Stricter than the check before it: a note's rectangle may border a control, but its
            // words must keep 3 away.
            EXPECT_GE(CaptionPlacement::gapBetween(ink, place), Clearance) << control->objectName().toStdString();
        }
    }
    setNamed("00kEditorState/kOnline", 0);
}

TEST_F(ADFenlinkEffectFixture, SwitchingTheInsertionOffMovesTheSelectionToTheChorusAndKeepsIt)
{
    ASSERT_EQ(page->currentSelection(), EffectSelectA);
    EXPECT_EQ(page->stackEffectParam->currentWidget(), page->insertionParameters());
    setNamed("00kMultiAudioInputPartParam8/kInsertionSwitch", 0);
    EXPECT_TRUE(page->insertion()->isHidden());
    // Checked apart from the view because the selector is a child of the page, so hiding the view
    // would not hide it.
    EXPECT_TRUE(page->insertion()->selectInsertionEffectA->isHidden());
    EXPECT_EQ(page->currentSelection(), EffectSelectChorus);
    EXPECT_EQ(page->stackEffectParam->currentWidget(), page->chorusParameters());
    setNamed("00kMultiAudioInputPartParam8/kInsertionSwitch", 1);
    EXPECT_FALSE(page->insertion()->isHidden());
    EXPECT_FALSE(page->insertion()->selectInsertionEffectB->isHidden());
    // Switching back on restores the view and its selectors but not the earlier selection of A.
    EXPECT_EQ(page->currentSelection(), EffectSelectChorus);
}

TEST_F(ADFenlinkEffectFixture, TheSecondInputHasNoInsertionAndAnotherDiagram)
{
    EXPECT_EQ(page->diagram()->type(), EffectConnection::ADInput);
    page->setPart(1);
    EXPECT_EQ(page->diagram()->type(), EffectConnection::FenlinkInput);
    // The input's insertion switch is still on here, so it is the part change alone that hides the
    // insertion and moves the selection.
    EXPECT_TRUE(page->insertionEffectSwBackground->isHidden());
    EXPECT_TRUE(page->insertion()->isHidden());
    EXPECT_EQ(page->currentSelection(), EffectSelectChorus);
    page->setPart(0);
    EXPECT_FALSE(page->insertion()->isHidden());
    EXPECT_EQ(page->currentSelection(), EffectSelectChorus);
}

TEST_F(ADFenlinkEffectFixture, TheInsertionSelectorsReaddressTheInsertionPanel)
{
    EXPECT_EQ(page->insertionParameters()->block(), 0);
    // The press alone must select B, as the checks run before the release. Block 0 belongs to A
    // and block 1 to B, and image 1 marks the selected one.
    QTest::mousePress(page->insertion()->selectInsertionEffectB, Qt::LeftButton);
    EXPECT_EQ(page->currentSelection(), EffectSelectB);
    EXPECT_EQ(page->insertionParameters()->block(), 1);
    EXPECT_EQ(page->insertion()->selectInsertionEffectB->currentImage(), 1);
    EXPECT_EQ(page->insertion()->selectInsertionEffectA->currentImage(), 0);
    QTest::mouseRelease(page->insertion()->selectInsertionEffectB, Qt::LeftButton);
    page->effectSelect(EffectSelectA);
    EXPECT_EQ(page->insertionParameters()->block(), 0);
    EXPECT_EQ(page->insertion()->selectInsertionEffectA->parentWidget(), page);
    // The position is in page coordinates, because the selector's parent is the page.
    EXPECT_EQ(page->insertion()->selectInsertionEffectA->pos(), QPoint(83, 45));
}

} // namespace
