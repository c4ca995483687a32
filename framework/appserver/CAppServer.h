#pragma once

#include "framework/appserver/CMarshallDispatcher.h"
#include "framework/appserver/CPostedEventPump.h"
#include "framework/appserver/TMarshallEvent.h"
#include "qtoptserver_export.h"

#include <QCoreApplication>

#include <atomic>
#include <mutex>

namespace QtOptServer_vst_kelta_keltb {

class CApplication;

// Runs Qt inside a host. The reference-counted singleton makes the process's
// Qt application when none exists (and only then: a host's own application
// is left alone), set up for a plug-in, with Qt's diagnostics dropped and a
// pump that delivers posted events inside the host's loop. It also makes the
// marshalling dispatcher, to which any thread posts TMarshallEvents that run
// on the GUI thread.
//
// The last release() on the GUI thread ends the server and the application
// it made; a last release() on another thread leaves the server in place
// with a count of 0 for the next Instance().
class QTOPTSERVER_EXPORT CAppServer {
public:
    // platform: the Qt platform plug-in the application runs on when the
    // server makes it (its "-platform" argument, which wins over the
    // environment's choice), or null for Qt's own choice. An application
    // made earlier keeps its platform.
    static CAppServer* Instance(const char* platform = nullptr);
    void release();
    int usageCount() const;
    void use();
    QCoreApplication* app() const { return QCoreApplication::instance(); }

    // On the GUI thread: the wait cursor until control is back in the event loop.
    static void PrepareForBusyAction();

    // Posts the event to the dispatcher and wakes the pump; from any thread.
    // Without a dispatcher the event is deleted and the answer is false.
    static bool post(TMarshallEvent* event);
    // The pump of the application the server made; null in a host's own application.
    static CPostedEventPump* pump();

    // The dispatcher, from the first construction until the application ends.
    static std::atomic<CMarshallDispatcher*> s_marshallDispatcher;

private:
    explicit CAppServer(const char* platform);
    ~CAppServer();
    CAppServer(const CAppServer&) = delete;
    CAppServer& operator=(const CAppServer&) = delete;

    friend void release_marshalling_object();

    int m_refCount = 1;

    // Exists before any first call: constant-initialised, never freed. A
    // standard lock rather than Qt's: the thread checker sees it.
    static std::recursive_mutex s_lock;
    static CAppServer* s_singleton;
    static CApplication* s_application;
    static QtMessageHandler s_hostMessageHandler;
};

} // namespace QtOptServer_vst_kelta_keltb
