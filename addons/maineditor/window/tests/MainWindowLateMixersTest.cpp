// A mixer that the window makes only when it is first needed shows what a
// mixer made with the window shows: the same steps run on a window whose
// six mixers are made at once and on one that makes them when needed, and
// the mixer's pixels are compared once it is shown (or asked for).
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

namespace LateMixersTest {

using namespace MainEditor_vst_kelta_keltb;
using MainEditorTest::InstrumentStack;
using Window = MainEditorIEditorExtensions_vst_kelta_keltb;

// The real panels, every mixer made with the window.
class MixersWithTheWindow final : public PanelFactory {
public:
    MixerPanel* createMixer(MixerKind kind, QWidget* parent, Window* window) override
    {
        return m_real.createMixer(kind, parent, window);
    }
    TreeAndInfoPanel* createTreeAndInfo(QWidget* parent, Window* window) override
    {
        return m_real.createTreeAndInfo(parent, window);
    }
    KeyboardPanel* createKeyboard(QWidget* parent, Window* window) override
    {
        return m_real.createKeyboard(parent, window);
    }

private:
    MixerPanelFactory m_real;
};

// A shown window with the real panels on an instrument of its own.
struct ShownWindow {
    explicit ShownWindow(PanelFactory& factory)
        : window(std::make_unique<Window>(false, nullptr, &services, services.mainWidget, &factory))
    {
        window->EX_postInitialize(stack.memapi.get());
        services.shell->resize(1014, 700);
        services.shell->show();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(services.shell.get()));
        MainEditorTest::runEvents(30);
    }

    InstrumentStack stack;
    MainEditorTest::FakeClientServices services;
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

Seen runSteps(PanelFactory& factory, const LateMixerCase& row)
{
    ShownWindow shown(factory);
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
        MixersWithTheWindow atOnce;
        const Seen early = runSteps(atOnce, row);
        MixerPanelFactory whenNeeded;
        const Seen late = runSteps(whenNeeded, row);
        EXPECT_TRUE(late.notMadeBefore) << "the mixer must not be there before it is needed";
        ASSERT_FALSE(early.pixels.isNull());
        ASSERT_FALSE(late.pixels.isNull());
        EXPECT_EQ(late.visible, early.visible);
        EXPECT_TRUE(late.pixels == early.pixels);
    }
}

// The widgets that take focus in the window's focus chain, once round from
// the window, each named by its class and object name; those of the mixers
// that the other window has not made left out.
std::string focusChain(Window& window, const Window& other)
{
    const auto leftOut = [&](QWidget* widget) {
        for (int kind = 0; kind < MixerKindCount; ++kind) {
            MixerPanel* panel = window.madeMixer(MixerKind(kind));
            if (panel != nullptr && other.madeMixer(MixerKind(kind)) == nullptr &&
                (widget == panel || panel->isAncestorOf(widget)))
                return true;
        }
        return false;
    };
    QStringList chain;
    QWidget* widget = &window;
    do {
        if (widget->focusPolicy() != Qt::NoFocus && !leftOut(widget))
            chain << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != &window);
    return chain.join(QLatin1Char('\n')).toStdString();
}

// Tab and a hidden focus move through a mixer made late where they move
// through one made with the window: between the mode bar and the page frame.
TEST(MainWindowLateMixers, AMixerMadeLateTakesItsPlaceInTheFocusChain)
{
    MixersWithTheWindow atOnce;
    ShownWindow early(atOnce);
    MixerPanelFactory whenNeeded;
    ShownWindow late(whenNeeded);
    for (ShownWindow* shown : {&early, &late}) {
        editScreen(*shown);
        shown->window->selectADFenlinkTab();
    }
    ASSERT_NE(late.window->madeMixer(MixerKind::ADFenlinkS), nullptr);
    ASSERT_EQ(late.window->madeMixer(MixerKind::VoiceS), nullptr);
    EXPECT_EQ(focusChain(*late.window, *early.window), focusChain(*early.window, *late.window));
}

// Only the shown mixer is made with the window; the others come when a
// screen or tab shows them.
TEST(MainWindowLateMixers, OnlyTheShownMixerIsMadeBeforeTheFirstPaint)
{
    MixerPanelFactory whenNeeded;
    ShownWindow shown(whenNeeded);
    EXPECT_EQ(shown.window->findChildren<MixerPanel*>().size(), 1);
    EXPECT_NE(shown.window->madeMixer(MixerKind::PartL), nullptr);
    editScreen(shown);
    EXPECT_NE(shown.window->madeMixer(MixerKind::PartS), nullptr) << "the edit screen shows the small mixer";
    EXPECT_EQ(shown.window->findChildren<MixerPanel*>().size(), 2);
}

} // namespace LateMixersTest
