#pragma once

#include "orv_cma_export.h"

#include <memory>
#include <vector>

namespace CMA_vst_kelta_keltb {

class JobMixStore;
class JobReceiver;
class JobTools;
class MultiReflect;
template <typename T> class ModelUpdaterCma;
class RemoteReflect;
class SystemReflect;

// One instance of every job, built on one toolbox in a fixed order and kept
// in the lists the hub's dispatch searches: the reflect list (reflect,
// information, all-off and lock jobs) and the store list (store and
// initialise jobs). The hub registers them by list and hands the system
// reflect to its content work's post-load hook.
class ORV_CMA_EXPORT JobSet {
public:
    explicit JobSet(JobTools* tools);
    ~JobSet();

    JobSet(const JobSet&) = delete;
    JobSet& operator=(const JobSet&) = delete;

    const std::vector<JobReceiver*>& reflectJobs() const { return m_reflect; }
    const std::vector<JobReceiver*>& storeJobs() const { return m_store; }
    SystemReflect& systemReflect() { return *m_systemReflect; }
    RemoteReflect& remoteReflect() { return *m_remoteReflect; }
    // The multi store that the content work's copy check completes.
    JobMixStore& mixStore() { return *m_mixStore; }
    // Hands the transmission's part-voice updater to the multi reflects.
    void initConvertUpdater(ModelUpdaterCma<unsigned char>* updater);

private:
    // The performance's reflect, store, initialise, recall, compare and
    // audition jobs.
    void addPerformanceJobs(JobTools* tools);
    template <typename Job, typename... Args> Job* add(std::vector<JobReceiver*>& list, Args&&... args);

    std::vector<std::unique_ptr<JobReceiver>> m_owned;
    std::vector<JobReceiver*> m_reflect;
    std::vector<JobReceiver*> m_store;
    SystemReflect* m_systemReflect = nullptr;
    RemoteReflect* m_remoteReflect = nullptr;
    JobMixStore* m_mixStore = nullptr;
    std::vector<MultiReflect*> m_multiReflects;
};

} // namespace CMA_vst_kelta_keltb
