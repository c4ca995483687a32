#include "genericeditor/components/FrameworkLifetime.h"

#include "framework/appserver/CAppServer.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

namespace GenericEditor_vst_kelta_keltb {

using QtOptServer_vst_kelta_keltb::CAppServer;
using QtOptServer_vst_kelta_keltb::TMarshallEvent;

namespace {

std::atomic<int> g_cComponents{0};
// The application server while any page or document uses it.
std::atomic<CAppServer*> s_app_server{nullptr};

void release_component_usage_handler()
{
    --g_cComponents;
}

void releaseServer()
{
    CAppServer* server = s_app_server.load();
    if (server == nullptr)
        return;
    // The last user's release ends the server: forget it first.
    if (server->usageCount() == 1)
        s_app_server = nullptr;
    server->release();
}

// The last step of a deferred end, on the GUI thread: while an event loop
// runs (a modal dialog's) it comes back, at most twice more.
void doTerminateFramework(QObject* holder, int attempt)
{
    if (holder == nullptr)
        return;
    const bool loopRuns = QThread::currentThread()->loopLevel() >= 1;
    if (!loopRuns || attempt > 2) {
        QCoreApplication::sendPostedEvents(nullptr, 0);
        releaseServer();
    } else {
        CAppServer::post(new TMarshallEvent(new QObject, &doTerminateFramework, attempt + 1));
    }
    holder->deleteLater();
}

} // namespace

FrameworkUse::FrameworkUse()
{
    s_app_server = CAppServer::Instance();
    ++g_cComponents;
}

FrameworkUse::~FrameworkUse()
{
    end();
}

bool FrameworkUse::giveUp()
{
    if (!m_held)
        return false;
    m_held = false;
    qAddPostRoutine(&release_component_usage_handler);
    return true;
}

void FrameworkUse::end()
{
    if (giveUp())
        releaseServer();
}

void FrameworkUse::endOnGuiThreadWhenLoopsAreDone()
{
    if (giveUp())
        CAppServer::post(new TMarshallEvent(new QObject, &doTerminateFramework, 1));
}

int InstanceCount()
{
    CAppServer* server = s_app_server.load();
    return server != nullptr ? server->usageCount() : 0;
}

int liveComponents()
{
    return g_cComponents.load();
}

} // namespace GenericEditor_vst_kelta_keltb
