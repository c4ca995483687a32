#pragma once

#include "console/midi/CIdentityRequest.h"
#include "console/ports/EditorPorts.h"
#include "console/protocol/ProtocolPort.h"
#include "console/startup/ProtocolObjects.h"
#include "console/syncmanagers/CTotalRecall.h"
#include "console/syncmanagers/SyncObjectsPort.h"
#include "console_export.h"

#include <atomic>
#include <memory>
#include <shared_mutex>

namespace J7REditorMidi_vst_kelta_keltb {
class CMidiReceiveThread;
class CPreMidiReceiveThread;
class SyncObjects;
} // namespace J7REditorMidi_vst_kelta_keltb

namespace ConsoleProtocol {

// The watchdog periods of the identity handshake and the total recall's
// bounds (tests shorten them).
struct ProtocolPeriods {
    int identityMs = J7REditorMidi_vst_kelta_keltb::CIdentityRequest::kIdentityPeriodMs;
    int activeSenseMs = J7REditorMidi_vst_kelta_keltb::CIdentityRequest::kActiveSensePeriodMs;
    J7REditorMidi_vst_kelta_keltb::CTotalRecall::Timing recall;
};

// The MIDI protocol objects of one editor's memory API: the receive
// dispatcher with its online notifier and the main and the pre-receive
// thread (createReceiveSide), and the identity request (createSyncObjects,
// GUI thread; the active-sense probe that it waits on is the Qt object's).
// It owns the port through which they all reach the memory API.
//
// Threads: the MIDI transport enqueues on its own threads while the
// receive side is built and torn down; the queues are reached under a
// reader lock that the teardown takes for writing only to take the threads
// out, so a message is either queued on a living thread or dropped.
//
// Locks, one order: the memory API's mutex, then the dispatcher's; the
// receive threads' queue mutexes and this object's reader lock are held
// only around a queue operation, never while either of those is taken.
// processAllReceived() waits for the receive thread, which takes the
// memory API's mutex: it must not be called with that mutex held. The
// process's whole order is in docs/threads.md.
//
// Teardown (deleteReceiveThreads, then deleteSyncObjects under the memory
// API's mutex) stops and joins every thread before the objects they use
// go; the destructor does what the memory API did not.
class CONSOLE_EXPORT EditorProtocolObjects : public ConsoleStartup::ProtocolObjects {
public:
    // Without a synchronisation port there are no synchronisation managers,
    // total recall or synchronous bulk sender.
    explicit EditorProtocolObjects(std::unique_ptr<ProtocolPort> port, ProtocolPeriods periods = {},
                                   std::unique_ptr<J7REditorMidi_vst_kelta_keltb::SyncObjectsPort> syncPort = nullptr);
    ~EditorProtocolObjects() override;

    // --- Making ---
    void createReceiveSide() override;
    void createSyncObjects() override;
    J7REditorMidi_vst_kelta_keltb::CMidiReceive* receiveDispatcher() const override { return m_dispatcher; }
    J7REditorMidi_vst_kelta_keltb::CIdentityRequest* identityRequest() const override { return m_identity; }

    // --- Receive side ---
    bool hasReceiveSide() const override;
    void enqueuePreReceive(const unsigned char* data, int length) override;
    void enqueueReceive(const unsigned char* data, int length) override;
    void expectModeChangeEcho() override;
    void setExpectedReplyCount(int count) override;
    void processAllReceived() override;

    // --- Ports (made with this object when the port offers their host) ---
    Console_vst_kelta_keltb::EditorPorts* ports() const override { return m_ports.get(); }
    void releaseMidiPort() override;
    bool isEditorPortConnection() const override;
    bool isAudioPortConnection() const override;

    // --- Synchronisation managers, total recall and synchronous bulk sender ---
    J7REditorMidi_vst_kelta_keltb::CAutoSyncManager* autoSyncManager() const override;
    J7REditorMidi_vst_kelta_keltb::CDataSyncManager* dataSyncManager() const override;
    J7REditorMidi_vst_kelta_keltb::CTotalRecall* totalRecall() const override;
    J7REditorMidi_vst_kelta_keltb::CSynchronousBulkSender* synchronousBulkSender() const override;
    bool hasAutoSyncManager() const override { return autoSyncManager() != nullptr; }
    void startAutoSync(const ConsoleSync::AutoSyncOptions& options) override;
    bool abortSynchronisation() override;
    int startSynchronousBulkSend() override;
    void bulkEnded(bool complete) override;

    // --- Teardown ---
    void deleteReceiveThreads() override;
    void deleteSyncObjects() override;
    void deletePortNameManager() override { m_ports.reset(); }

private:
    std::unique_ptr<ProtocolPort> m_port;
    ProtocolPeriods m_periods;
    std::unique_ptr<Console_vst_kelta_keltb::EditorPorts> m_ports;
    // The synchronisation objects use the dispatcher and the identity
    // request: made after them, deleted before them.
    std::unique_ptr<J7REditorMidi_vst_kelta_keltb::SyncObjectsPort> m_syncPort;
    std::unique_ptr<J7REditorMidi_vst_kelta_keltb::SyncObjects> m_sync;

    // Read by the receive threads and the transport's threads.
    std::atomic<J7REditorMidi_vst_kelta_keltb::CMidiReceive*> m_dispatcher{nullptr};
    std::atomic<J7REditorMidi_vst_kelta_keltb::CIdentityRequest*> m_identity{nullptr};

    // Guards the two thread pointers: enqueueing reads, the teardown writes.
    mutable std::shared_mutex m_threadsLock;
    std::unique_ptr<J7REditorMidi_vst_kelta_keltb::CMidiReceiveThread> m_receiveThread;
    std::unique_ptr<J7REditorMidi_vst_kelta_keltb::CPreMidiReceiveThread> m_preReceiveThread;
};

} // namespace ConsoleProtocol
