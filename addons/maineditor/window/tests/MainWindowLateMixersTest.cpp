// A mixer that the window makes only when it is first needed shows what a
// mixer made with the window shows: the same steps run on a window whose
// six mixers are all asked for as soon as it is made (before it is bound)
// and on one left to make them when needed, and the mixer's pixels are
// compared once it is shown (or asked for).
#include "addons/maineditor/mixer/MixerPanelFactory.h"
#include "addons/maineditor/window/EditorStateAddresses.h"
#include "addons/maineditor/window/MainEditorWindow.h"
#include "addons/maineditor/window/MainWindowParts.h"
#include "addons/maineditor/window/tests/fakes/FakeClientServices.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"
#include "addons/maineditor/window/tests/fakes/WindowFixture.h"

#include "console/addresses/AddressCatalogue.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <memory>
#include <vector>

namespace LateMixersTest {

using namespace MainEditor_vst_kelta_keltb;
using MainEditorTest::InstrumentStack;
using Window = MainEditorIEditorExtensions_vst_kelta_keltb;

// When the window's mixers are made.
enum class Made { AllWithTheWindow, WhenNeeded };

// A shown window with the real panels on an instrument of its own.
struct ShownWindow {
    explicit ShownWindow(Made made)
        : window(std::make_unique<Window>(false, nullptr, &services, services.mainWidget, &factory))
    {
        if (made == Made::AllWithTheWindow)
            for (int kind = 0; kind < MixerKindCount; ++kind)
                window->mixer(MixerKind(kind));
        window->EX_postInitialize(stack.memapi.get());
        services.shell->resize(1014, 700);
        services.shell->show();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(services.shell.get()));
        MainEditorTest::runEvents(30);
    }

    InstrumentStack stack;
    MainEditorTest::FakeClientServices services;
    MixerPanelFactory factory;
    std::unique_ptr<Window> window;
};

using Step = std::function<void(ShownWindow&)>;

void setValue(ShownWindow& shown, ParamAddress address, int value)
{
    shown.stack.set(address.element, address.param, 0, value);
    MainEditorTest::runEvents(30);
}

void voiceMode(ShownWindow& shown)
{
    setValue(shown, EditorState::Mode, EditorState::VoiceModeValue);
    ASSERT_TRUE(MainEditorTest::waitUntil([&] { return shown.window->isVoiceMode(); }));
}

void editScreen(ShownWindow& shown)
{
    shown.window->screenShift(true, Window::EditorArea);
}

// Part 3's receive channel, on which a note is held.
void holdNoteOfPart3(ShownWindow& shown)
{
    constexpr short ReceiveChannel =
        Catalogue::parameterNamed(Catalogue::multiPartParam8Rows, "kReceiveChannel");
    const int channel = shown.stack.value(Catalogue::Block::MultiPartParam8::element, ReceiveChannel, 3);
    shown.window->parts().noteMonitor().noteOnReceive(channel, 60, 100);
}

struct LateMixerCase {
    const char* reason;
    MixerKind kind;
    // What happens while the mixer is not yet needed.
    Step before;
    // What shows the mixer, or asks for it.
    Step show;
};

const LateMixerCase lateMixerCases[] = {
    {"the small mixer shows the part selected before it was made", MixerKind::PartS,
     [](ShownWindow& s) { s.window->selectMultiPart(5); }, editScreen},
    {"the small mixer shows the mixing's common strip selected before it was made", MixerKind::PartS,
     [](ShownWindow& s) { s.window->selectMultiCommon(); }, editScreen},
    {"the small mixer takes a colour hue set before it was made", MixerKind::PartS,
     [](ShownWindow& s) { setValue(s, EditorState::ColorHue, 200); }, editScreen},
    {"the small mixer lights the LED of a note held since before it was made", MixerKind::PartS, holdNoteOfPart3,
     editScreen},
    {"the small mixer shows a mixing compare that began before it was made", MixerKind::PartS,
     [](ShownWindow& s) {
         s.stack.memapi->MAPI_initialMultiParam();
         setValue(s, EditFlag::All, 1);
         s.window->selectMultiPart(2);
         s.window->doMultiCompare();
         ASSERT_TRUE(s.window->isMultiCompareOn());
     },
     editScreen},
    {"the audio-input mixer shows the audio-input part selected before it was made", MixerKind::ADFenlinkL,
     [](ShownWindow& s) { s.window->selectADFenlink(1); }, [](ShownWindow& s) { s.window->selectADFenlinkTab(); }},
    {"the audio-input mixer follows a change to voice mode it missed", MixerKind::ADFenlinkL, voiceMode,
     [](ShownWindow& s) { s.window->selectADFenlinkTab(); }},
    {"the small voice mixer shows the voice selected when the mode changed before it was made", MixerKind::VoiceS,
     voiceMode, editScreen},
    {"a hidden mixer asked for shows the part and hue set before", MixerKind::PartS,
     [](ShownWindow& s) {
         s.window->selectMultiPart(9);
         setValue(s, EditorState::ColorHue, 120);
     },
     [](ShownWindow& s) { s.window->mixer(MixerKind::PartS); }},
};

// What the mixer of the kind shows after the steps, with whether it is
// visible; notMadeBefore: whether it was not yet made before the show step.
struct Seen {
    QImage pixels;
    bool visible = false;
    bool notMadeBefore = false;
};

Seen runSteps(Made made, const LateMixerCase& row)
{
    ShownWindow shown(made);
    Seen seen;
    row.before(shown);
    MainEditorTest::runEvents(30);
    seen.notMadeBefore = shown.window->madeMixer(row.kind) == nullptr;
    row.show(shown);
    MainEditorTest::runEvents(30);
    MixerPanel* panel = shown.window->madeMixer(row.kind);
    if (panel == nullptr)
        return seen;
    seen.visible = panel->isVisible();
    seen.pixels = panel->grab().toImage();
    return seen;
}

TEST(MainWindowLateMixers, AMixerMadeWhenFirstNeededShowsWhatOneMadeWithTheWindowShows)
{
    for (const LateMixerCase& row : lateMixerCases) {
        SCOPED_TRACE(row.reason);
        const Seen early = runSteps(Made::AllWithTheWindow, row);
        const Seen late = runSteps(Made::WhenNeeded, row);
        EXPECT_TRUE(late.notMadeBefore) << "the mixer must not be there before it is needed";
        ASSERT_FALSE(early.pixels.isNull());
        ASSERT_FALSE(late.pixels.isNull());
        EXPECT_EQ(late.visible, early.visible);
        EXPECT_TRUE(late.pixels == early.pixels);
    }
}

// Where a widget that takes focus lies: in the mode bar, in a mixer of
// its kind, in the page frame, or elsewhere.
enum class Area { ModeBar, Mixer, PageFrame, Other };
struct Place {
    Area area;
    int kind; // the mixer's kind, for Area::Mixer
};

Place placeOf(Window& window, QWidget* widget)
{
    const auto within = [widget](QWidget* ancestor) {
        return ancestor != nullptr && (widget == ancestor || ancestor->isAncestorOf(widget));
    };
    if (within(window.modeSync()))
        return {Area::ModeBar, -1};
    for (int kind = 0; kind < MixerKindCount; ++kind)
        if (within(window.madeMixer(MixerKind(kind))))
            return {Area::Mixer, kind};
    if (within(window.pageFrame()))
        return {Area::PageFrame, -1};
    return {Area::Other, -1};
}

// Tab and a hidden focus move through the mixers, however late and in
// whatever order they were made, as through mixers made in kind order with
// the window: after the mode bar, each mixer's widgets together, the kinds
// in order, and then the page frame.
TEST(MainWindowLateMixers, AMixerMadeLateTakesItsPlaceInTheFocusChain)
{
    ShownWindow late(Made::WhenNeeded);
    for (MixerKind kind :
         {MixerKind::ADFenlinkS, MixerKind::VoiceL, MixerKind::PartS, MixerKind::ADFenlinkL, MixerKind::VoiceS})
        ASSERT_NE(late.window->mixer(kind), nullptr);
    std::vector<Place> chain;
    QWidget* widget = late.window.get();
    do {
        if (widget->focusPolicy() != Qt::NoFocus)
            chain.push_back(placeOf(*late.window, widget));
        widget = widget->nextInFocusChain();
    } while (widget != late.window.get());

    std::vector<int> kindsMet;
    bool modeBarLeft = false;
    bool pageFrameMet = false;
    for (const Place& place : chain) {
        if (place.area == Area::ModeBar) {
            EXPECT_FALSE(modeBarLeft) << "the mode bar's widgets come before every mixer's";
        } else if (place.area == Area::Mixer) {
            modeBarLeft = true;
            EXPECT_FALSE(pageFrameMet) << "every mixer's widgets come before the page frame's";
            if (kindsMet.empty() || kindsMet.back() != place.kind)
                kindsMet.push_back(place.kind);
        } else if (place.area == Area::PageFrame) {
            pageFrameMet = true;
        }
    }
    EXPECT_EQ(kindsMet, (std::vector<int>{0, 1, 2, 3, 4, 5})) << "each mixer once, the kinds in order";
}

// Only the shown mixer is made with the window; the others come when a
// screen or tab shows them.
TEST(MainWindowLateMixers, OnlyTheShownMixerIsMadeBeforeTheFirstPaint)
{
    ShownWindow shown(Made::WhenNeeded);
    EXPECT_EQ(shown.window->findChildren<MixerPanel*>().size(), 1);
    EXPECT_NE(shown.window->madeMixer(MixerKind::PartL), nullptr);
    editScreen(shown);
    EXPECT_NE(shown.window->madeMixer(MixerKind::PartS), nullptr) << "the edit screen shows the small mixer";
    EXPECT_EQ(shown.window->findChildren<MixerPanel*>().size(), 2);
}

} // namespace LateMixersTest
