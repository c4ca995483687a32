/*
 * Creates, shares and ends the Qt application and the marshalling dispatcher behind one counted
 * singleton. Instance() creates or counts up, release() counts down and may delete, and post()
 * hands events to the dispatcher. One lock guards the static state, and it has to be recursive:
 * Instance() holds it while the constructor takes it again, and deleting the application runs the
 * post routine, which takes it once more.
 */
#include "framework/appserver/CAppServer.h"

#include "framework/appserver/CApplication.h"
#include "framework/utilities/Atomic.h"
#include "framework/utilities/GuiThread.h"

#include <QAbstractEventDispatcher>
#include <QCursor>
#include <QThread>

#include <string>

namespace QtOptServer_vst_kelta_keltb {

using NS_Utilities_vst_kelta_keltb::InterlockedExchangeAdd;

constinit std::recursive_mutex CAppServer::s_lock;
CAppServer* CAppServer::s_singleton = nullptr;
CApplication* CAppServer::s_application = nullptr;
QtMessageHandler CAppServer::s_hostMessageHandler = nullptr;
std::atomic<CMarshallDispatcher*> CAppServer::s_marshallDispatcher{nullptr};

namespace {

void w_qt_message_do_not_output(QtMsgType, const QMessageLogContext&, const QString&) {}

// Qt stacks override cursors, so each call undoes exactly one setOverrideCursor().
void handle_busyCursorPop(QObject*)
{
    QApplication::restoreOverrideCursor();
}

} // namespace

// Registered as a Qt post routine: the dispatcher ends with the application.
void release_marshalling_object()
{
    std::lock_guard lock(CAppServer::s_lock);
    // The pointer is emptied before the deletion, so a later post() finds no dispatcher, and a
    // repeated call deletes null, which does nothing.
    delete CAppServer::s_marshallDispatcher.exchange(nullptr);
}

CAppServer* CAppServer::Instance(const char* platform)
{
    std::lock_guard lock(s_lock);
    // A new server starts with a count of 1, so only an existing one is counted up.
    if (s_singleton)
        InterlockedExchangeAdd(&s_singleton->m_refCount, 1);
    else
        s_singleton = new CAppServer(platform);
    return s_singleton;
}

CAppServer::CAppServer(const char* platform)
{
    std::lock_guard lock(s_lock);
    // These settings must precede the application's construction to take effect on it. The message
    // handler goes in first as well, so messages from the construction are dropped too.
    if (!QCoreApplication::instance()) {
        QGuiApplication::setDesktopSettingsAware(false);
        QCoreApplication::setAttribute(Qt::AA_PluginApplication, true);
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, true);
        s_hostMessageHandler = qInstallMessageHandler(w_qt_message_do_not_output);
        // The application keeps the arguments for its life: they stay here,
        // written only while no application of ours exists.
        static char name[] = "kelta_keltb";
        static char platformOption[] = "-platform";
        static std::string platformName;
        static char* argv[] = {name, nullptr, nullptr, nullptr};
        static int argc = 1;
        // Qt may change argc and argv while it parses them, so both are rebuilt for each
        // application. With a platform argc ends at 3 and argv[3] is null; without one it ends at
        // 1.
        argc = 1;
        if (platform != nullptr) {
            platformName = platform;
            argv[argc++] = platformOption;
            argv[argc++] = platformName.data();
        }
        argv[argc] = nullptr;
        s_application = new CApplication(argc, argv);
    }
    // In a host's own application the dispatcher outlives the server, so a later server finds it
    // here and neither makes a second one nor registers the routine again.
    if (!s_marshallDispatcher) {
        auto* dispatcher = new CMarshallDispatcher;
        // Made on whatever thread asked first, it works on the GUI thread.
        if (QThread* gui = QCoreApplication::instance()->thread(); dispatcher->thread() != gui)
            dispatcher->moveToThread(gui);
        s_marshallDispatcher = dispatcher;
        qAddPostRoutine(release_marshalling_object);
    }
}

CAppServer::~CAppServer()
{
    std::lock_guard lock(s_lock);
    // s_application is set only for an application made here, so a host's own is neither quit nor
    // deleted. The previous message handler returns last, after the messages of the shutdown.
    if (s_application && QCoreApplication::instance()) {
        if (QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance(s_application->thread()))
            events->wakeUp();
        QCoreApplication::quit();
        delete s_application;
        qInstallMessageHandler(s_hostMessageHandler);
    }
    s_application = nullptr;
}

void CAppServer::release()
{
    std::lock_guard lock(s_lock);
    const int before = InterlockedExchangeAdd(&m_refCount, -1);
    // The exchange returns the count before the decrement, so 1 means the last user. The lock is
    // static and can still be released after the object is gone.
    if (before == 1 && NS_Utilities_vst_kelta_keltb::mainThreadRunning()) {
        s_singleton = nullptr;
        delete this;
    }
}

int CAppServer::usageCount() const
{
    // Adding 0 reads the count atomically; the cast is needed because the function takes a
    // non-const pointer.
    return InterlockedExchangeAdd(const_cast<int*>(&m_refCount), 0);
}

void CAppServer::use()
{
    InterlockedExchangeAdd(&m_refCount, 1);
}

void CAppServer::PrepareForBusyAction()
{
    if (!NS_Utilities_vst_kelta_keltb::mainThreadRunning() || QCoreApplication::closingDown() ||
        !s_marshallDispatcher || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // The event waits in the queue until the event loop runs again, and that is when the cursor is
    // restored. Repeated calls push and pop in pairs.
    post(new TMarshallEvent(nullptr, handle_busyCursorPop));
}

bool CAppServer::post(TMarshallEvent* event)
{
    // Held until the event is posted, so the post routine cannot delete the dispatcher in between.
    // The event belongs to this function on entry: postEvent() passes it to Qt, and the refusal
    // has to delete it.
    std::lock_guard lock(s_lock);
    CMarshallDispatcher* dispatcher = s_marshallDispatcher;
    if (!dispatcher) {
        delete event;
        return false;
    }
    dispatcher->handOver();
    QCoreApplication::postEvent(dispatcher, event);
    if (s_application)
        s_application->pump().wake();
    return true;
}

CPostedEventPump* CAppServer::pump()
{
    std::lock_guard lock(s_lock);
    return s_application ? &s_application->pump() : nullptr;
}

} // namespace QtOptServer_vst_kelta_keltb
