#pragma once

#include "console/midihooks/MidiHooksHost.h"
#include "console/midihooks/NoteCallback.h"
#include "console_export.h"

#include <QByteArray>

#include <atomic>
#include <shared_mutex>
#include <span>

namespace MemAPI_vst_kelta_keltb {
class TMIDIProxyInOut;
}

// All MIDI of one memory API: the one output every sender writes through,
// the one input the editor shell's proxies deliver to, the two proxies
// (port 0 on the host side, port 1 on the instrument side) and the note
// callbacks.
//
// Output: system-exclusive messages go to the instrument-side proxy,
// channel messages to the host (its connection in a host with the
// integration service, else the host-side proxy). While the memory API
// closes down only the store-to-flash bulk dump leaves; while sending is
// stopped every write is a silent success (1). A sent mode change tells
// the receive side to expect its echo.
//
// Input: note messages from the host side go to the receive thread; system
// exclusive from the instrument side to the pre-receive thread (heartbeats,
// bulk counting) and then the receive thread, each with its own copy.
//
// Threads: any. Writes hold the memory API's lock. Reads share the input
// lock (the receive queues are thread-safe): closeInput() takes it alone,
// so that when it returns no read is under way and every later one is
// refused; the protocol objects can go then. Both locks in the process's
// order: docs/threads.md.
class CONSOLE_EXPORT MidiHooks_vst_kelta_keltb {
public:
    using TMIDIProxyInOut = MemAPI_vst_kelta_keltb::TMIDIProxyInOut;

    static constexpr int WriteHeldBack = 1;

    explicit MidiHooks_vst_kelta_keltb(MidiHooksHost_vst_kelta_keltb& host);

    // Port 0 or 1 (0x80000003 for another port, keeping the proxies); a
    // proxy is told whether to pass channel messages: port 0 yes, port 1 no.
    int associate(TMIDIProxyInOut* proxy, int port);
    TMIDIProxyInOut* proxy(int port) const;

    // 0 when written, WriteHeldBack while sending is stopped, 0x80000008 otherwise.
    int writeMIDI(const void* data, int length) const;
    // 0 when queued, 0x80000008 when refused.
    int readMIDIFromPort(int port, const void* data, int length, bool prependF0, bool channelMessage) const;
    // The system-exclusive messages of one packet from port 1, to the
    // receive side together; 0 when queued, 0x80000008 when refused.
    int readMIDIPacketFromPort(int port, std::span<const QByteArray> messages) const;
    // Waits for a read under way; every later read is refused.
    void closeInput();

    NoteCallback_vst_kelta_keltb& noteOnCallback() { return m_noteOn; }
    NoteCallback_vst_kelta_keltb& noteOffCallback() { return m_noteOff; }
    // The callbacks, unless note reception is stopped.
    void receiveNoteOn(int channel, int key, int velocity) const;
    void receiveNoteOff(int channel, int key, int velocity) const;
    // Stopping emits the Qt object's noteAllOff() once.
    void stopReceiveNoteOn(bool stop);

private:
    bool write(const unsigned char* bytes, int length) const;

    MidiHooksHost_vst_kelta_keltb& m_host;
    std::atomic<TMIDIProxyInOut*> m_hostProxy{nullptr};
    std::atomic<TMIDIProxyInOut*> m_instrumentProxy{nullptr};
    std::atomic<bool> m_stopReceiveNoteOn{false};
    // On a cache line of its own: every read takes it, and what other
    // threads read beside it would move the line away between two reads.
    alignas(64) mutable std::shared_mutex m_inputLock;
    bool m_inputClosed = false;
    NoteCallback_vst_kelta_keltb m_noteOn;
    NoteCallback_vst_kelta_keltb m_noteOff;
};
