#pragma once

#include "console/midi/CMidiReceiveThreadSuper.h"

namespace J7REditorMidi_vst_kelta_keltb {

// The pre-receive thread: every message from the instrument port, in
// arrival order, to the dispatcher's preMidiReceive (connection watch,
// early counting of bulk replies). Each time it falls idle it ends any
// drain, so allProcess() on it returns once its queue is empty.
//
// Given the next thread, it then hands every run of messages it took on
// to that thread's queue, in one enqueueRun(): the next thread takes each
// message after this one has, and the transport's thread, which only
// enqueues here, pushes each message into one queue instead of two. The
// next thread must outlive this one; this one hands on what it has taken
// before its destructor returns, and allProcess() on it returns once the
// next thread's queue holds all it took. A push that wakes this thread
// from sleep rouses the next one, which would otherwise wake only once
// this one hands it the first run.
class CONSOLE_EXPORT CPreMidiReceiveThread : public CMidiReceiveThreadSuper {
public:
    explicit CPreMidiReceiveThread(CMidiReceive& dispatcher, CMidiReceiveThreadSuper* next = nullptr);
    ~CPreMidiReceiveThread() override;

protected:
    bool isNeededEnqueueData(const unsigned char*, int) override { return true; }
    void workOff() override;
    // Rouses the next thread, so that it wakes while this one does.
    void wokenByArrival() override;

private:
    CMidiReceiveThreadSuper* const m_next;
};

} // namespace J7REditorMidi_vst_kelta_keltb
