#pragma once

#include "vst/vstserver/UserVoiceEchoWait.h"

#include "console/bulk/AfterDrain.h"

#include "vstserver_export.h"

#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <memory>

class J7RIMemAPI_vst_kelta_keltb;

namespace VstServer_vst_kelta_keltb {

// Puts one user voice the host hands over (a user-voice preset) into the
// editor's voice bank and the current part, in one of two ways:
//  - immediate: the voice is selected on the current part, then the memory
//    API stores the data as that user voice and loads it into the part (the
//    bridge's own synchronisation follows);
//  - deferred: the voice change goes to the instrument, and once it echoed
//    the bank MSB, bank LSB and voice number (or kEchoTimeoutMs passed) the
//    memory API stores and loads the voice and the current mode's data goes
//    to the instrument as a bulk: with the main editor shown, 10 ms later
//    when no synchronisation runs, else when the running bulk ends; without
//    it, as a bulk of the sender's own, ended by bulkEndSlots.
// A voice change that fails stores and sends nothing, in both ways.
//
// Threads: made on any thread, the sender lives on the GUI thread (it
// moves there); its slots and the send run there. loadUserVoiceData runs on
// the caller's thread. The echoes arrive on the receive thread through a
// direct connection to the shared echo wait, which posts the send to the
// GUI thread. The memory API is not owned and outlives the sender; no lock
// of the sender's is held while it calls the memory API.
class VSTSERVER_EXPORT CUserVoiceSendBulk : public QObject {
    Q_OBJECT
public:
    static constexpr int kEchoTimeoutMs = 3000;

    explicit CUserVoiceSendBulk(J7RIMemAPI_vst_kelta_keltb* memapi);
    // GUI thread: no echo reaches the sender any more, a pending voice is dropped.
    ~CUserVoiceSendBulk() override;

    // False, with nothing stored or sent, without a memory API or data, for
    // an unknown bank or when the voice change fails; the immediate way
    // answers false too when the store or load fails. Deferred, true means
    // the voice change went out and the voice waits for its echo.
    bool loadUserVoiceData(int bank, unsigned int number, const void* data, unsigned int size, bool deferred);

public slots:
    // The sender's own bulk ended: the memory API works off what came
    // back and the synchronisation flag is free again.
    void bulkEndSlots(bool complete);
    // The current mode's data goes to the instrument with the bulk display.
    void startWaitBulk();
    // The echo did not come in time: the voice is sent all the same.
    void userVoiceChangeTimeout();

private:
    // GUI thread: stores and loads the voice that waited, then starts the bulk.
    void sendBulkStart();
    void sendOwnBulk();
    bool mainEditorShown() const;

    J7RIMemAPI_vst_kelta_keltb* const m_memapi;
    QTimer m_timer{this};
    const std::shared_ptr<UserVoiceEchoWait> m_echoes;
    QMetaObject::Connection m_echoConnection;
    QMetaObject::Connection m_bulkEndToStart;
    QMetaObject::Connection m_bulkEndToOwnEnd;
    // GUI thread only: set when the sender starts a bulk, cleared when its own ends.
    bool m_bulkStarted = false;
    // The end of its own bulk releases the flag once the receive queue is worked off.
    ConsoleBulk_vst_kelta_keltb::AfterDrain m_afterDrain;
};

} // namespace VstServer_vst_kelta_keltb
