/*
 * Keeps one Work per event port manager in a map that goes on owning it; callers get a plain
 * pointer and must not delete it.
 */
#include "servers/contsrv/clients/WorkManager.h"

#include "servers/contsrv/clients/Work.h"

#include <map>
#include <memory>
#include <mutex>

namespace ContSrv_vst_kelta_keltb {

namespace {

using EvtSrv_vst_kelta_keltb::EventPortManager;

class Registry {
public:
    Work* getWork(EventPortManager* manager)
    {
        // Held over lookup, erase and insert, so two threads asking for the same manager get one
        // Work.
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_works.find(manager);
        if (found != m_works.end()) {
            // The address alone proves nothing, since a new manager may reuse it; the Work must
            // still name this manager.
            if (found->second->getManager() == manager)
                return found->second.get();
            // Its manager finished it: deleting it disconnects nothing.
            m_works.erase(found);
        }
        return m_works.emplace(manager, std::make_unique<Work>(manager, nullptr)).first->second.get();
    }

private:
    std::mutex m_mutex;
    std::map<EventPortManager*, std::unique_ptr<Work>> m_works;
};

Registry& registry()
{
    // C++ lets one thread initialise a local static while others wait, so first calls may overlap.
    static Registry instance;
    return instance;
}

} // namespace

Work* WorkManager::getWork(EventPortManager* manager)
{
    return registry().getWork(manager);
}

} // namespace ContSrv_vst_kelta_keltb
