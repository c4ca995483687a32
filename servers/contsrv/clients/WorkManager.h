#pragma once

#include "orv_contsrv_export.h"

#include "servers/evtsrv/EventPortManager.h"

namespace ContSrv_vst_kelta_keltb {

class Work;

// The process's Work per event port manager, made on first use. Several
// editors and the bulk engine ask from their own threads, so the registry
// is guarded. A Work whose manager has gone (the manager finishes its
// ports when it is destroyed) is stale: it is never handed out again, also
// not to a new manager at the same address, and is deleted without
// disconnecting. At process exit the registry deletes its Works.
class ORV_CONTSRV_EXPORT WorkManager {
public:
    static Work* getWork(EvtSrv_vst_kelta_keltb::EventPortManager* manager);
};

} // namespace ContSrv_vst_kelta_keltb
