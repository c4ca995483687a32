#pragma once

#include "console/jobs/LateSynchronizer.h"

class J7RIMemAPI_vst_kelta_keltb;

// The late synchronisation's view of the instrument's memory API, through
// its public operations. GUI thread.
class MemAPILateSync : public ConsoleJobs_vst_kelta_keltb::LateSyncHost {
public:
    explicit MemAPILateSync(J7RIMemAPI_vst_kelta_keltb& memapi) : m_memapi(memapi) {}

    void setStopSendMidi(bool stop) override;
    bool isEditorReady() const override;
    void emitWaitBulk(bool on) override;
    void parameterChangeSend(const J7REditorMidi_vst_kelta_keltb::Address& address) override;
    void abortBulk() override;
    void prepareBulk(Bulk_vst_kelta_keltb::BulkType type) override;
    void sendNextBulk() override;

private:
    J7RIMemAPI_vst_kelta_keltb& m_memapi;
};
