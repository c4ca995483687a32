/*
 * Builds a working ScreenHost for the screen tests and lets them change its answers through plain
 * fields such as services, withMainWidget and hue. The constructor connects the recording proxies,
 * lays out the widgets and creates the screens last. Calls made by the screens then come back to
 * the host's overrides, and the tests read the effects from the widgets, the label slots, the
 * counters and the proxies' recorded messages.
 */
#pragma once

// The main window as the blocking screens see it: a shell window with a
// main widget holding two editor windows (the main window and one more),
// each with an enabled action, over the instrument's real memory API with
// recording MIDI proxies on both sides.

#include "addons/maineditor/screens/ScreenHost.h"
#include "addons/maineditor/screens/WindowScreens.h"
#include "addons/maineditor/screens/tests/InstrumentOptions.h"

#include "addons/maineditor/clipboard/tests/ClipboardTestWindow.h"

#include "console/addresses/InsideAddresses.h"
#include "console/memapi/tests/MemAPIFixture.h"
#include "console/midihooks/tests/RecordingMidiProxy.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace ScreensTest {

// An editor window of the shell that counts the keys that reach it.
class CountingEditorWindow : public QWidget {
public:
    explicit CountingEditorWindow(QWidget* parent) : QWidget(parent)
    {
        // Gives the window an action that a screen can disable and must enable again.
        action = new QAction(this);
        addAction(action);
        setFocusPolicy(Qt::StrongFocus);
    }
    // Whether a key press sent to the window reaches it.
    bool keyReaches()
    {
        // Compares the count before and after the send, so earlier keys do not matter and the test
        // need not reset anything.
        const int before = keys;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(this, &press);
        return keys > before;
    }

    QAction* action = nullptr;
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

// Swallows key input, as the main window's filter does.
class KeyFilter : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning true stops the event here, so the watched widget's own handler does not run
        // and its key count stays as it was.
        return event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
               event->type() == QEvent::ContextMenu;
    }
};

class ScreenTestHost : public MainEditor_vst_kelta_keltb::ScreenHost {
public:
    explicit ScreenTestHost(int bulkMs = 20000) : memapiHolder(ConsoleMemAPITest::makeMemAPI(instrumentOptions(bulkMs)))
    {
        memapiHolder->MAPI_associate(&hostSide, &preferences, 0, nullptr);
        memapiHolder->MAPI_associate(&instrumentSide, &preferences, 1, nullptr);
        shell.resize(1014, 679);
        mainWidget = new QWidget(&shell);
        shell.setCentralWidget(mainWidget);
        mainWidget->resize(1014, 679);
        // The window is 655 high and the main widget 679, so a test can tell by size which of the
        // two a screen covers.
        window = new CountingEditorWindow(mainWidget);
        window->setGeometry(0, 0, 1014, 655);
        other = new CountingEditorWindow(mainWidget);
        // Comes last because the screens take this host, the filter and both label slots by
        // reference.
        screens = std::make_unique<MainEditor_vst_kelta_keltb::WindowScreens>(*this, filter, syncLabel,
                                                                              initialErrorLabel);
    }
    ~ScreenTestHost() override
    {
        // The screens go first, while the memory API, the widgets and the label slots they use
        // still exist.
        screens.reset();
        memapiHolder->MAPI_associate(nullptr, nullptr, 0, nullptr);
    }

    void goOnline()
    {
        memapiHolder->MAPI_setIndParam(ConsoleAddresses_vst_kelta_keltb::EditorState::element,
                                       ConsoleAddresses_vst_kelta_keltb::EditorState::kOnline, 0,
                                       ConsoleAddresses_vst_kelta_keltb::Online::Ready, 0xFFFFFFFF,
                                       MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    }

    ConsoleJobs_vst_kelta_keltb::LateSyncHost& lateSync() { return lateSyncPort; }

    QWidget& screenWindow() override { return *window; }
    bool hasClientServices() const override { return services; }
    // Null once a test clears withMainWidget, which leaves the cover screens nothing to lie on.
    QWidget* shellMainWidget() const override { return withMainWidget ? mainWidget : nullptr; }
    QList<QWidget*> editorWindows() const override { return {window, other}; }
    J7RIMemAPI_vst_kelta_keltb* memapi() const override { return memapiHolder.get(); }
    int colorHue() const override { return hue; }
    void forcePanelUpdates() override { ++panelUpdates; }

    // Must stay ahead of lateSyncPort, whose initialiser dereferences it; members are initialised
    // in the order they are declared.
    ConsoleMemAPITest::MemAPIHolder memapiHolder;
    MemAPILateSync lateSyncPort{*memapiHolder};
    ConsoleMemAPITest::ItemPreferences preferences;
    MidiHooksTest::RecordingMidiProxy hostSide;
    MidiHooksTest::RecordingMidiProxy instrumentSide;
    QMainWindow shell;
    QWidget* mainWidget = nullptr;
    CountingEditorWindow* window = nullptr;
    CountingEditorWindow* other = nullptr;
    KeyFilter filter;
    QPointer<QLabel> syncLabel;
    QPointer<QLabel> initialErrorLabel;
    bool services = true;
    bool withMainWidget = true;
    int hue = 0;
    int panelUpdates = 0;
    // Declared last, so that the members it refers to are built before it.
    std::unique_ptr<MainEditor_vst_kelta_keltb::WindowScreens> screens;
};

} // namespace ScreensTest
