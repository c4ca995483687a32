#pragma once

#include "console/midi/Address.h"
#include "console/midi/BulkType.h"
#include "console_export.h"

namespace ConsoleJobs_vst_kelta_keltb {

// What the late synchronisation needs of the memory API.
class CONSOLE_EXPORT LateSyncHost {
public:
    virtual ~LateSyncHost() = default;

    // While set, MIDI output to the instrument is held back.
    virtual void setStopSendMidi(bool stop) = 0;
    // kEditorState/kOnline is 2.
    virtual bool isEditorReady() const = 0;
    virtual void emitWaitBulk(bool on) = 0;
    // Sends the current value at an instrument address.
    virtual void parameterChangeSend(const J7REditorMidi_vst_kelta_keltb::Address& address) = 0;
    virtual void abortBulk() = 0;
    virtual void prepareBulk(Bulk_vst_kelta_keltb::BulkType type) = 0;
    virtual void sendNextBulk() = 0;
};

// Holds MIDI output back while a job changes the edit buffer and, when it
// ends armed with the editor ready, sends the edit buffer to the instrument
// again: the solo and mute states, then a bulk dump of the edit buffer.
class CONSOLE_EXPORT LateSynchronizer {
public:
    explicit LateSynchronizer(LateSyncHost& host);
    ~LateSynchronizer();

    LateSynchronizer(const LateSynchronizer&) = delete;
    LateSynchronizer& operator=(const LateSynchronizer&) = delete;

    // Ends without sending anything.
    void abort() { m_armed = false; }

    // Resynchronises only when the editor is ready: creates a synchroniser
    // and lets it end at once.
    static void resynchronise(LateSyncHost& host);

private:
    LateSyncHost& m_host;
    bool m_armed = true;
};

} // namespace ConsoleJobs_vst_kelta_keltb
