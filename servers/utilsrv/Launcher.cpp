#include "servers/utilsrv/Launcher.h"

#include "foundation/wstd/WDebug.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/evtsrv/PortFinder.h"
#include "servers/utilsrv/Thread.h"

#include <algorithm>
#include <mutex>

namespace UtilSrv_vst_kelta_keltb {

using WSTD_vst_kelta_keltb::WDebug;

std::atomic<unsigned int> LauncherApplicationManager::uniqueIdCounter{0};

LauncherAppInvoker::LauncherAppInvoker(char const* name, int argc, char** argv)
    : m_name(name), m_argc(std::clamp(argc, 0, Arguments_Max)), m_argv{}, m_result(nullptr)
{
    for (int i = 0; i < m_argc; ++i)
        m_argv[i] = argv[i];
}

LauncherAppInvoker::~LauncherAppInvoker() = default;

LauncherStaticAppInvoker::LauncherStaticAppInvoker(char const* name, int argc, char** argv, Init init, Fin fin)
    : LauncherAppInvoker(name, argc, argv), m_init(init), m_fin(fin)
{
}

void* LauncherStaticAppInvoker::init(ApplicationManager* manager)
{
    m_result = m_init ? m_init(m_argc, m_argv, manager) : nullptr;
    return m_result;
}

void LauncherStaticAppInvoker::fin()
{
    if (m_fin)
        m_fin(m_result);
}

LauncherDynamicAppInvoker::LauncherDynamicAppInvoker(char const* name, int argc, char** argv)
    : LauncherAppInvoker(name, argc, argv)
{
    constexpr char const* suffix = ".so";
    if (char const* path = addName(suffix)) {
        open(path);
        return;
    }
    WDebug::dumpError("DLLoader failed to open library [%s%s] / error [%s].\n", m_name, suffix,
                      "the path is longer than the system opens");
}

char const* LauncherDynamicAppInvoker::addName(char const* suffix)
{
    m_composed = std::string(m_name ? m_name : "") + (suffix ? suffix : "");
    if (m_composed.size() > Name_Max) {
        m_composed.clear();
        return nullptr;
    }
    return m_composed.c_str();
}

void* LauncherDynamicAppInvoker::init(ApplicationManager* manager)
{
    if (!isOpen())
        return nullptr;
    // Functions are named after the last part of the path.
    const std::string path = m_name;
    const std::string base = path.substr(path.rfind('/') + 1);
    using Init = LauncherStaticAppInvoker::Init;
    auto entry = reinterpret_cast<Init>(function((base + "_init").c_str()));
    if (!entry)
        return nullptr;
    m_result = entry(m_argc, m_argv, manager);
    return m_result;
}

void LauncherDynamicAppInvoker::fin()
{
    if (!isOpen())
        return;
    const std::string path = m_name;
    const std::string base = path.substr(path.rfind('/') + 1);
    using Fin = LauncherStaticAppInvoker::Fin;
    if (auto end = reinterpret_cast<Fin>(function((base + "_fin").c_str())))
        end(m_result);
}

LauncherApplicationManager::LauncherApplicationManager(unsigned int behave) : ApplicationManager(behave)
{
    const unsigned int id = uniqueIdCounter++;
    getPortManager()->setName(getPortManager()->getName() + std::to_string(id) + "-");
}

LauncherApplicationManager::~LauncherApplicationManager()
{
    finish();
    while (!m_invokers.empty())
        m_invokers.pop_back();
}

void LauncherApplicationManager::notifyExitLoop() {}

void LauncherApplicationManager::setPortName(char const* name) const
{
    getPortManager()->setName(name ? name : "");
}

void LauncherApplicationManager::addAppInvoker(LauncherAppInvoker* invoker)
{
    m_invokers.emplace_back(invoker);
}

unsigned int LauncherApplicationManager::getAppInvokerSum() const
{
    return static_cast<unsigned int>(m_invokers.size());
}

void LauncherApplicationManager::invokeInit()
{
    for (const auto& invoker : m_invokers)
        invoker->init(this);
}

void LauncherApplicationManager::invokeFin()
{
    for (auto it = m_invokers.rbegin(); it != m_invokers.rend(); ++it)
        (*it)->fin();
}

void LauncherApplicationManager::initPortFinder(PortFinderLoader* loader)
{
    m_portFinder = loader->createPortFinder();
    if (m_portFinder)
        getPortManager()->setPortFinder(m_portFinder);
}

void LauncherApplicationManager::finPortFinder(PortFinderLoader* loader)
{
    if (!m_portFinder)
        return;
    getPortManager()->clearPortFinder(m_portFinder);
    loader->destroyPortFinder(m_portFinder);
    m_portFinder = nullptr;
}

LauncherStarter::LauncherStarter(std::vector<LauncherApplicationManager*>* managers, PortFinderLoader* loader)
    : m_managers(managers), m_loader(loader)
{
    if (!m_loader)
        return;
    for (LauncherApplicationManager* manager : *m_managers)
        manager->initPortFinder(m_loader);
}

LauncherStarter::~LauncherStarter()
{
    if (!m_loader)
        return;
    for (auto it = m_managers->rbegin(); it != m_managers->rend(); ++it)
        (*it)->finPortFinder(m_loader);
}

void LauncherStarter::loop() const
{
    for (LauncherApplicationManager* manager : *m_managers) {
        {
            std::lock_guard lock(manager->getPortManager()->getMutex());
            manager->invokeInit();
        }
        manager->m_thread = manager->m_ownScheduling
                                ? std::make_unique<Thread>(&LauncherStarter::launcher_loop, manager,
                                                           manager->m_policy, manager->m_priority,
                                                           manager->m_priorityOffset)
                                : std::make_unique<Thread>(&LauncherStarter::launcher_loop, manager);
    }
}

void* LauncherStarter::launcher_loop(void* argument)
{
    auto* manager = static_cast<LauncherApplicationManager*>(argument);
    manager->loop(manager->m_loopPeriod, true);
    {
        std::lock_guard lock(manager->getPortManager()->getMutex());
        manager->invokeFin();
    }
    manager->notifyExitLoop();
    return nullptr;
}

void LauncherStarter::exitLoop() const
{
    for (auto it = m_managers->rbegin(); it != m_managers->rend(); ++it) {
        LauncherApplicationManager* manager = *it;
        manager->exitLoop();
        if (manager->m_thread) {
            manager->m_thread->join(nullptr);
            manager->m_thread.reset();
        }
    }
}

} // namespace UtilSrv_vst_kelta_keltb
