// The main window as the add-on makes it, one part per event-loop turn:
// what reaches it before its last part (the memory API and a saved state
// from the shell, the document's name and the instrument's state from the
// memory API) shows in the built window as in one built at once after it.
#include "addons/maineditor/window/DocumentNameHold.h"
#include "addons/maineditor/window/EditorStateAddresses.h"
#include "addons/maineditor/window/tests/fakes/WindowFixture.h"

#include "console/qobject/J7RQObject.h"

#include "framework/appserver/CForeignWindowWrapper.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>

namespace {

using namespace MainEditorTest;
using MainEditor_vst_kelta_keltb::DocumentNameHold;
namespace EditorState = MainEditor_vst_kelta_keltb::EditorState;
using Window = MainEditorIEditorExtensions_vst_kelta_keltb;

// The page's wrapper filling a widget of the standalone host's window, which
// takes the title the main window gives.
std::unique_ptr<QMainWindow> wrapperIn(QWidget& host)
{
    return std::make_unique<QtOptServer_vst_kelta_keltb::CForeignWindowWrapper>(long(host.winId()), nullptr,
                                                                                nullptr);
}

class AMainWindowBuiltInTurns : public testing::Test {
protected:
    AMainWindowBuiltInTurns() : services(wrapperIn(host)) { names.watch(stack.memapi.get()); }

    std::unique_ptr<Window> make(Window::Build build)
    {
        auto made = std::make_unique<Window>(false, nullptr, &services, services.mainWidget, &panels, build);
        made->setDocumentNames(&names);
        return made;
    }
    // Event rounds until the window is built; -1 when it is not after 20.
    static int roundsToBuild(const Window& window)
    {
        for (int round = 0; round < 20; ++round) {
            if (window.EX_built())
                return round;
            QCoreApplication::sendPostedEvents();
        }
        return -1;
    }
    // What the window shows of the document and the instrument, its menu
    // rules applied.
    std::string shown(Window& window)
    {
        window.updateMenuEnable(true);
        return QStringLiteral("title '%1', %2 mode, part %3, hue %4, Store Global %5, Store Mixing %6")
            .arg(host.window()->windowTitle(), QLatin1String(window.isVoiceMode() ? "voice" : "mixing"))
            .arg(window.currentPart())
            .arg(window.colorHue())
            .arg(QLatin1String(services.entry("&Edit", 9)->isEnabled() ? "on" : "off"),
                 QLatin1String(services.entry("&Edit", 10)->isEnabled() ? "on" : "off"))
            .toStdString();
    }
    // Shows of a window built at once, bound and settled; the host's title
    // then taken back.
    std::string shownByAWindowBuiltAtOnce()
    {
        auto window = make(Window::Build::Now);
        window->EX_postInitialize(stack.memapi.get());
        runEvents(40);
        const std::string facts = shown(*window);
        host.setWindowTitle({});
        return facts;
    }

    QTemporaryDir documents;
    InstrumentStack stack{VstIVstConnect_vst_kelta_keltb::kStandaloneHost};
    QWidget host;
    FakeClientServices services;
    RecordingPanelFactory panels;
    DocumentNameHold names;
};

TEST_F(AMainWindowBuiltInTurns, MakesItsPanelsInTheOrderOfOneBuiltAtOnceOnePartPerRound)
{
    make(Window::Build::Now);
    const QStringList atOnce = panels.log;
    panels.log.clear();
    auto window = make(Window::Build::InTurns);
    EXPECT_TRUE(panels.log.isEmpty()) << "nothing made in the constructor's turn";
    EXPECT_EQ(roundsToBuild(*window), 4) << "the mixer, the tree, the keyboard, the binding";
    EXPECT_EQ(panels.log, atOnce);
    EXPECT_NE(window->treeAndInfo(), nullptr);
    EXPECT_NE(window->keyboard(), nullptr);
}

// A state told, as a host or the instrument tells it, before the window is
// built: before it is made, or once made and given the memory API, before
// its first part or between two parts.
struct StateTold {
    const char* name;
    std::function<void(InstrumentStack& stack, const QString& folder)> tell;
};
enum class Told { BeforeTheWindow, BeforeTheFirstPart, BetweenTwoParts };

void PrintTo(const StateTold& state, std::ostream* out)
{
    *out << state.name;
}

void nameTheDocument(InstrumentStack& stack, const QString& path)
{
    auto* object = qobject_cast<J7RQObject_vst_kelta_keltb*>(stack.memapi->MAPI_qself());
    ASSERT_NE(object, nullptr);
    emit object->setWindowTitleWithFileName(path);
}

const StateTold statesTold[] = {
    {"DocumentName",
     [](InstrumentStack& stack, const QString& folder) { nameTheDocument(stack, folder + "/first.V4E"); }},
    {"Offline",
     [](InstrumentStack& stack, const QString&) {
         stack.set(EditorState::Online.element, EditorState::Online.param, 0,
                   ConsoleAddresses_vst_kelta_keltb::Online::Offline);
     }},
    {"VoiceMode",
     [](InstrumentStack& stack, const QString&) {
         stack.set(EditorState::Mode.element, EditorState::Mode.param, 0, EditorState::VoiceModeValue);
     }},
    {"SelectedPart", [](InstrumentStack& stack, const QString&) { stack.set(20, 1, 0, 5); }},
    {"ColourHue",
     [](InstrumentStack& stack, const QString&) {
         stack.set(EditorState::ColorHue.element, EditorState::ColorHue.param, 0, 120);
     }},
};

class AStateToldBeforeTheWindowIsBuilt : public AMainWindowBuiltInTurns,
                                         public testing::WithParamInterface<std::tuple<StateTold, Told>> {};

TEST_P(AStateToldBeforeTheWindowIsBuilt, ShowsInTheBuiltWindowAsInAWindowBuiltAtOnceAfterIt)
{
    const auto& [told, when] = GetParam();
    stack.set(EditorState::Online.element, EditorState::Online.param, 0, EditorState::OnlineValue);
    const std::string untold = shownByAWindowBuiltAtOnce();
    const auto tell = [&] { told.tell(stack, documents.path()); };
    if (when == Told::BeforeTheWindow)
        tell();
    auto window = make(Window::Build::InTurns);
    window->EX_postInitialize(stack.memapi.get());
    if (when == Told::BetweenTwoParts) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
    }
    ASSERT_FALSE(window->EX_built());
    if (when != Told::BeforeTheWindow)
        tell();
    ASSERT_GE(roundsToBuild(*window), 1);
    runEvents(40);
    const std::string afterBuild = shown(*window);
    window.reset();
    host.setWindowTitle({});
    const std::string builtAtOnce = shownByAWindowBuiltAtOnce();
    EXPECT_NE(builtAtOnce, untold) << "the state shows in the window";
    EXPECT_EQ(afterBuild, builtAtOnce);
}

std::string caseName(const testing::TestParamInfo<std::tuple<StateTold, Told>>& info)
{
    static const char* const whenNames[] = {"BeforeTheWindow", "BeforeTheFirstPart", "BetweenTwoParts"};
    return std::string(std::get<0>(info.param).name) + whenNames[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EveryState, AStateToldBeforeTheWindowIsBuilt,
                         testing::Combine(testing::ValuesIn(statesTold),
                                          testing::Values(Told::BeforeTheWindow, Told::BeforeTheFirstPart,
                                                          Told::BetweenTwoParts)),
                         caseName);

TEST_F(AMainWindowBuiltInTurns, TakesASavedStateGivenBeforeItsLastPartAndSavesItUntilThen)
{
    stack.set(20, 1, 0, 3);
    QVariant saved;
    {
        auto window = make(Window::Build::Now);
        window->EX_postInitialize(stack.memapi.get());
        window->selectMultiPart(6);
        window->screenShift(true, Window::EditorArea);
        window->ppd_save(&saved);
    }
    auto window = make(Window::Build::InTurns);
    window->EX_postInitialize(stack.memapi.get());
    window->ppd_load(&saved);
    QVariant savedMeanwhile;
    window->ppd_save(&savedMeanwhile);
    EXPECT_EQ(savedMeanwhile, saved) << "a window closed before it is built keeps the state it was given";
    ASSERT_GE(roundsToBuild(*window), 1);
    EXPECT_EQ(window->currentPart(), 6);
    EXPECT_TRUE(window->isEditScreenShown());
    QVariant savedOnceBuilt;
    window->ppd_save(&savedOnceBuilt);
    EXPECT_EQ(savedOnceBuilt, saved);
}

} // namespace
