#pragma once

#include "console/hosthooks/HostHooksHost.h"
#include "console_export.h"

namespace ConsoleHostHooks_vst_kelta_keltb {

// The memory API's side of the plug-in host: the part's MIDI channel, a
// voice stored into the plug-in's user bank and a latency change are
// forwarded to the host bridge when it is registered (and dropped
// otherwise); a voice of the host's user bank is loaded into the selected
// part; and when the instrument connects while no editor window is shown,
// the automatic synchronisation starts without its dialog.
class CONSOLE_EXPORT HostHooks {
public:
    explicit HostHooks(HostHooksHost& host);

    void editorPartSyncMidiCh(unsigned int channel);
    void writeUserBankToVST(int bank, int number);
    void changeLatencyTrigger();
    // On the GUI thread (posted there from any other, answer 0): with an
    // audio-port connection and the preference switched on, starts the
    // automatic synchronisation with the preferences' options. 0, or
    // 0x80000008 without preferences.
    int VSTNoScreenSync();
    // One voice of the bank into the selected part; `number` has no effect.
    // With `wait`, blocks until the instrument answered the voice change or
    // the time-out passed; the answer does not depend on the wait.
    int loadUserBankData(int bank, unsigned int number, const void* data, unsigned int size, bool wait);

private:
    HostHooksHost& m_host;
};

} // namespace ConsoleHostHooks_vst_kelta_keltb
