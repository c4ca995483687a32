#include "servers/utilsrv/Application.h"

#include "servers/evtsrv/EventPortManager.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace UtilSrv_vst_kelta_keltb {

Application::Application(ApplicationManager* manager) : m_manager(manager), m_running(0)
{
    m_manager->addApplication(this);
}

Application::~Application()
{
    m_manager->removeApplication(this);
}

bool Application::loopBack()
{
    return false;
}

void Application::exitLoop()
{
    m_running = 0;
}

void Application::initLoop()
{
    m_running = 1;
}

bool Application::tick()
{
    if (m_running != 1)
        return false;
    if (loopBack())
        return true;
    m_running = 0;
    return false;
}

bool Application::tick(int period)
{
    const bool goOn = tick();
    m_timers.tick(period);
    return goOn;
}

ApplicationManager::ApplicationManager(unsigned int behave)
    : m_portManager(std::make_unique<EvtSrv_vst_kelta_keltb::EventPortManager>(behave)), m_running(0)
{
}

ApplicationManager::~ApplicationManager() = default;

void ApplicationManager::finish()
{
    m_portManager.reset();
}

void ApplicationManager::addApplication(Application* application)
{
    m_applications.push_back(application);
}

void ApplicationManager::removeApplication(Application* application)
{
    auto it = std::find(m_applications.begin(), m_applications.end(), application);
    if (it != m_applications.end())
        m_applications.erase(it);
}

void ApplicationManager::exitLoop()
{
    m_running = 0;
}

void ApplicationManager::loop(int period, bool respectSuspend)
{
    m_running = 1;
    for (Application* application : m_applications)
        application->initLoop();
    std::unique_lock lock(m_portManager->getMutex());
    bool goOn = true;
    while (m_running == 1 && goOn) {
        m_portManager->receiveEvent(period);
        if (!m_applications.empty() && !(respectSuspend && m_portManager->getSuspendCount() != 0)) {
            goOn = false;
            for (Application* application : m_applications)
                goOn = application->tick(period) || goOn;
        }
        m_portManager->finishActiveTerm(period);
    }
}

void ApplicationManager::registerExtensionLibrary(char const* name, char const* library)
{
    m_extensionLibraries.push_back({name, library});
}

char const* ApplicationManager::getExtensionLibrary(char const* name) const
{
    for (const ExtensionLibraryInfo& info : m_extensionLibraries) {
        if (name && info.name && std::strcmp(info.name, name) == 0)
            return info.library;
    }
    return nullptr;
}

unsigned int ApplicationManager::getExtensionLibrarySum() const
{
    return static_cast<unsigned int>(m_extensionLibraries.size());
}

} // namespace UtilSrv_vst_kelta_keltb
