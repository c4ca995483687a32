#pragma once

#include "console/midi/CMidiReceiveThreadSuper.h"

namespace J7REditorMidi_vst_kelta_keltb {

// The pre-receive thread: every message from the instrument port, in
// arrival order, to the dispatcher's preMidiReceive (connection watch,
// early counting of bulk replies). Each time it falls idle it ends any
// drain, so allProcess() on it returns once its queue is empty.
class CONSOLE_EXPORT CPreMidiReceiveThread : public CMidiReceiveThreadSuper {
public:
    explicit CPreMidiReceiveThread(CMidiReceive& dispatcher);
    ~CPreMidiReceiveThread() override;

protected:
    bool isNeededEnqueueData(const unsigned char*, int) override { return true; }
    void workOff() override;
};

} // namespace J7REditorMidi_vst_kelta_keltb
