#pragma once

#include "orv_syssrv_export.h"
#include "servers/utilsrv/Application.h"
#include "servers/utilsrv/DLLoader.h"
#include "servers/utilsrv/ThreadTypes.h"

#include <atomic>
#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace UtilSrv_vst_kelta_keltb {

class Thread;

// Starts one application: calls its entry function with an argument
// vector, and its end function with what the entry returned.
class ORV_SYSSRV_EXPORT LauncherAppInvoker {
public:
    static constexpr int Arguments_Max = 16;

    LauncherAppInvoker(char const* name, int argc, char** argv);
    virtual ~LauncherAppInvoker();
    LauncherAppInvoker(const LauncherAppInvoker&) = delete;
    LauncherAppInvoker& operator=(const LauncherAppInvoker&) = delete;

    virtual void* init(ApplicationManager* manager) = 0;
    virtual void fin() = 0;

    char const* getName() const { return m_name; }
    void* getResult() const { return m_result; }

protected:
    char const* m_name;
    int m_argc;
    char* m_argv[Arguments_Max];
    void* m_result;
};

// An application linked into the program: two function pointers.
class ORV_SYSSRV_EXPORT LauncherStaticAppInvoker : public LauncherAppInvoker {
public:
    using Init = void* (*)(int argc, char** argv, ApplicationManager* manager);
    using Fin = void (*)(void* result);

    LauncherStaticAppInvoker(char const* name, int argc, char** argv, Init init, Fin fin);
    void* init(ApplicationManager* manager) override;
    void fin() override;

private:
    Init m_init;
    Fin m_fin;
};

// An application in a library: "<name>.so" with "<name>_init" and
// "<name>_fin" (the name's last path part). The name must be a path; one
// that, with its suffix, is longer than a path the system opens is refused
// with the open error line, never cut to another library's name.
class ORV_SYSSRV_EXPORT LauncherDynamicAppInvoker : public LauncherAppInvoker, private DLLoader {
public:
    // The longest path composed of name and suffix, without its end zero.
    static constexpr std::size_t Name_Max = PATH_MAX - 1;

    LauncherDynamicAppInvoker(char const* name, int argc, char** argv);
    void* init(ApplicationManager* manager) override;
    void fin() override;
    // The name followed by the suffix, whole; null when it is longer than
    // Name_Max.
    char const* addName(char const* suffix);

private:
    std::string m_composed;
};

// An application manager with the invokers of the applications it runs.
class ORV_SYSSRV_EXPORT LauncherApplicationManager : public ApplicationManager {
public:
    explicit LauncherApplicationManager(unsigned int behave);
    ~LauncherApplicationManager() override;

    virtual void notifyExitLoop();
    void setPortName(char const* name) const;
    void addAppInvoker(LauncherAppInvoker* invoker);
    unsigned int getAppInvokerSum() const;
    void invokeInit();
    void invokeFin();
    void initPortFinder(PortFinderLoader* loader);
    void finPortFinder(PortFinderLoader* loader);

    bool m_ownScheduling = false;
    _PolicyType m_policy = Policy_Other;
    _PriorityType m_priority = static_cast<_PriorityType>(0);
    int m_priorityOffset = 0;
    int m_loopPeriod = defaultLoopPeriod;

private:
    friend class LauncherStarter;

    std::vector<std::unique_ptr<LauncherAppInvoker>> m_invokers;
    EvtSrv_vst_kelta_keltb::PortFinder* m_portFinder = nullptr;
    std::unique_ptr<Thread> m_thread;

    static std::atomic<unsigned int> uniqueIdCounter;
};

// Runs every launcher manager's loop on a thread of its own.
class ORV_SYSSRV_EXPORT LauncherStarter {
public:
    LauncherStarter(std::vector<LauncherApplicationManager*>* managers, PortFinderLoader* loader);
    ~LauncherStarter();

    void loop() const;
    void exitLoop() const;
    static void* launcher_loop(void* manager);

private:
    std::vector<LauncherApplicationManager*>* m_managers;
    PortFinderLoader* m_loader;
};

} // namespace UtilSrv_vst_kelta_keltb
