#pragma once

#include "orv_syssrv_export.h"
#include "servers/utilsrv/Timer.h"

#include <atomic>
#include <memory>
#include <vector>

namespace EvtSrv_vst_kelta_keltb {
class EventPortManager;
} // namespace EvtSrv_vst_kelta_keltb

namespace UtilSrv_vst_kelta_keltb {

class ApplicationManager;

// A piece of code that lives on an application manager's port manager and
// is ticked once per pass of its loop, with timers of its own.
class ORV_SYSSRV_EXPORT Application {
public:
    explicit Application(ApplicationManager* manager);
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application's work for one pass; true to go on.
    virtual bool loopBack();
    virtual void exitLoop();
    virtual void initLoop();
    virtual bool tick();
    bool tick(int period);

    TimerManager& getTimerManager() { return m_timers; }
    ApplicationManager* getManager() const { return m_manager; }

private:
    ApplicationManager* m_manager;
    TimerManager m_timers;
    int m_running;
};

// One port manager, its applications and a table of named extension
// libraries, driven by one loop that waits for events, ticks the
// applications and their timers, and stops when none wants to go on.
class ORV_SYSSRV_EXPORT ApplicationManager {
public:
    static constexpr int defaultLoopPeriod = 10;

    explicit ApplicationManager(unsigned int behave);
    virtual ~ApplicationManager();
    ApplicationManager(const ApplicationManager&) = delete;
    ApplicationManager& operator=(const ApplicationManager&) = delete;

    void finish();
    void addApplication(Application* application);
    void removeApplication(Application* application);
    void loop(int period, bool respectSuspend);
    // May be called from any thread; the loop ends after its current pass.
    void exitLoop();
    void registerExtensionLibrary(char const* name, char const* library);
    char const* getExtensionLibrary(char const* name) const;
    unsigned int getExtensionLibrarySum() const;

    EvtSrv_vst_kelta_keltb::EventPortManager* getPortManager() const { return m_portManager.get(); }

private:
    struct ExtensionLibraryInfo {
        char const* name;
        char const* library;
    };

    std::vector<Application*> m_applications;
    std::unique_ptr<EvtSrv_vst_kelta_keltb::EventPortManager> m_portManager;
    std::atomic<int> m_running;
    std::vector<ExtensionLibraryInfo> m_extensionLibraries;
};

} // namespace UtilSrv_vst_kelta_keltb
