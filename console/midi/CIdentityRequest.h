#pragma once

#include "console_export.h"

#include <QObject>

#include <memory>
#include <mutex>

class CTimerThread_vst_kelta_keltb;

// The member code of the instrument's identity reply (bytes 8 and 9); the
// build may name the real bytes. Byte 8 is compared without its lowest bit.
#ifndef KELTA_IDENTITY_MEMBER_CODE_1
#define KELTA_IDENTITY_MEMBER_CODE_1 0x00
#endif
#ifndef KELTA_IDENTITY_MEMBER_CODE_2
#define KELTA_IDENTITY_MEMBER_CODE_2 0x00
#endif

namespace J7REditorMidi_vst_kelta_keltb {

class IdentityPort;

// The handshake before an automatic synchronisation: wait for the
// instrument to answer the active-sense probe (or send its heartbeat), send
// the universal identity request, and check the reply's member code and
// firmware version. Each stage has a watchdog window; a silent window is
// retried once, a second one ends the handshake with emitTimeOutErr(1).
//
// Threads: sendSysEx on the thread that starts a synchronisation,
// recieveActiveSense on the pre-receive thread, isIdentityRequest on the
// main receive thread, the two time-out slots on this object's thread
// (queued from the timer threads). The four flags are guarded by one mutex.
//
// Locks: the mutex is never held while writing: a write takes the memory
// API's lock, under which the total recall starts a handshake. The window
// is armed and the flags set first, then the request goes out, so a reply
// always finds it awaited. docs/threads.md has the process's lock order.
class CONSOLE_EXPORT CIdentityRequest : public QObject {
    Q_OBJECT
public:
    static constexpr unsigned char IdentityReqMsg[6] = {0xF0, 0x7E, 0x00, 0x06, 0x01, 0xF7};
    static constexpr int kIdentityPeriodMs = 5000;
    static constexpr int kActiveSensePeriodMs = 3000;

    explicit CIdentityRequest(IdentityPort& port, int identityPeriodMs = kIdentityPeriodMs,
                              int activeSensePeriodMs = kActiveSensePeriodMs);
    // Stops both timer threads.
    ~CIdentityRequest() override;

    // Begins the handshake: arms the active-sense window.
    void sendSysEx();
    // The instrument answered: sends the identity request.
    void recieveActiveSense();
    // Sends the identity request and arms its window; MAPI_writeMIDI's result.
    int sendIdentityRequest();
    // Whether the message is the awaited identity reply (consumed).
    bool isIdentityRequest(int length, const unsigned char* bytes);

    bool isAwaitingActiveSense() const;
    bool isAwaitingIdentity() const;
    // -1 until a reply was accepted.
    int machineVersion() const;

signals:
    void emitMachineVersion(int version);
    void emitTimeOutErr(int error);
    void emitIncorrectHardware();

public slots:
    void timeOutErr();
    void activeSenseTimeOut();

private:
    // Mutex held: awaits the reply and arms its window.
    void armIdentityWindowLocked();
    // Mutex not held: MAPI_writeMIDI's result.
    int writeIdentityRequest();

    IdentityPort& m_port;
    int m_machineVersion = -1;
    std::unique_ptr<CTimerThread_vst_kelta_keltb> m_identityTimer;
    std::unique_ptr<CTimerThread_vst_kelta_keltb> m_activeSenseTimer;
    mutable std::recursive_mutex m_mutex;
    bool m_awaitingActiveSense = false;
    bool m_awaitingIdentity = false;
    bool m_identityRetried = false;
    bool m_activeSenseRetried = false;
};

} // namespace J7REditorMidi_vst_kelta_keltb
