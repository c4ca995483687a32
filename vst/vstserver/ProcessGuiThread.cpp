#include "vst/vstserver/ProcessGuiThread.h"

#include "framework/appserver/CAppServer.h"
#include "vst/vstserver/OwnContextDispatcher.h"
#include "vst/vstserver/QtRuntimeCheck.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QThread>

#include <xcb/xcb.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace VstServer_vst_kelta_keltb {

using QtOptServer_vst_kelta_keltb::CAppServer;

namespace {

constexpr auto kStartTimeout = std::chrono::seconds(30);

// Whether Qt's X11 platform would find a display; it aborts the process
// when it cannot connect.
bool displayReachable()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

// The process's one GUI thread of this library's own, from its start to
// the exit handler. Everything here is written once under the mutex.
class OwnGuiThread {
public:
    static OwnGuiThread& instance()
    {
        static OwnGuiThread* made = new OwnGuiThread; // joined by the exit handler, never freed
        return *made;
    }

    bool start()
    {
        std::unique_lock lock(m_mutex);
        if (!m_thread.joinable()) {
            m_thread = std::thread([this] { run(); });
            std::atexit([] { instance().stop(); });
        }
        m_changed.wait_for(lock, kStartTimeout, [this] { return m_running; });
        return m_running;
    }

    bool running()
    {
        std::lock_guard lock(m_mutex);
        return m_running;
    }

private:
    void run()
    {
        // The loop here never touches GLib's default main context, the
        // host's; threads Qt starts later each get a context of their own.
        QThread::currentThread()->setEventDispatcher(new OwnContextDispatcher);
        const bool offscreen = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !displayReachable();
        CAppServer* server = CAppServer::Instance(offscreen ? "offscreen" : nullptr);
        {
            std::lock_guard lock(m_mutex);
            m_running = true;
        }
        m_changed.notify_all();
        QCoreApplication::exec();
        // The loop ends only at the process's exit, where the application
        // is left alone: Qt's own globals are already going.
        (void)server;
    }

    void stop()
    {
        if (!m_thread.joinable())
            return;
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        if (CAppServer::pump() != nullptr)
            CAppServer::pump()->wake();
        m_thread.join();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_running = false;
    std::thread m_thread;
};

} // namespace

bool ensureGuiThread()
{
    // A host's own application: its thread is the GUI thread. The
    // application server (one reference kept for the process) gives it the
    // marshalling dispatcher.
    static std::once_flag hostApplication;
    if (QCoreApplication::instance() != nullptr && !OwnGuiThread::instance().running()) {
        std::call_once(hostApplication, [] { CAppServer::Instance(); });
        return true;
    }
    if (guiThreadRefusal() != nullptr)
        return false;
    return OwnGuiThread::instance().start();
}

const char* guiThreadRefusal()
{
    static const std::optional<std::string> fault = runningQtFault();
    if (!fault || (QCoreApplication::instance() != nullptr && !OwnGuiThread::instance().running()))
        return nullptr;
    return fault->c_str();
}

bool ownGuiThread()
{
    return OwnGuiThread::instance().running();
}

bool viewsPossible()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace VstServer_vst_kelta_keltb
