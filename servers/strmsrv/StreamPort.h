#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/EventPort.h"
#include "servers/evtsrv/MemoryHolder.h"

namespace StrmSrv_vst_kelta_keltb {

// An event port that carries a stream: a run of records, each a u32 length
// and that many bytes, sent as events to the ports it is connected to.
// Received records are bounded by their event: a length that runs past it
// ends the event's reading.
class ORV_SYSSRV_EXPORT StreamPort : public EvtSrv_vst_kelta_keltb::EventPort {
public:
    explicit StreamPort(EvtSrv_vst_kelta_keltb::EventPortManager* manager);
    ~StreamPort() override;

    unsigned int receiveMain(const char* sender, unsigned int type, EvtSrv_vst_kelta_keltb::MemoryHolder* in,
                             EvtSrv_vst_kelta_keltb::MemoryHolder* out) override;
    virtual void setGroupId(unsigned short const& groupId);
    virtual void receiveEvent(void* data, unsigned int length);

    EvtSrv_vst_kelta_keltb::MemoryHolder& getPendingBuffer() { return m_pending; }

protected:
    EvtSrv_vst_kelta_keltb::MemoryHolder m_pending;
    unsigned char m_sending;
};

} // namespace StrmSrv_vst_kelta_keltb
