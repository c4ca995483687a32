#pragma once

#include "console/midi/CIdentityRequest.h"
#include "console/midi/CMidiReceive.h"
#include "console/ports/EditorPorts.h"
#include "console/protocol/ProtocolPort.h"
#include "console/startup/ProtocolObjects.h"
#include "console/syncmanagers/CTotalRecall.h"
#include "console/syncmanagers/SyncObjectsPort.h"
#include "console_export.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <shared_mutex>

namespace J7REditorMidi_vst_kelta_keltb {
class CMidiReceiveThread;
class CPreMidiReceiveThread;
class SyncObjects;
} // namespace J7REditorMidi_vst_kelta_keltb

namespace ConsoleProtocol_vst_kelta_keltb {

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
// out, so a message is either queued on a living thread or dropped. A
// message from the instrument is pushed into the pre-receive thread's
// queue alone; that thread hands each run it takes on to the receive
// thread's queue, under one take of its mutex, so the transport's thread
// copies a message once and the receive thread takes it after the
// pre-receive thread has; a push that wakes the sleeping pre-receive
// thread rouses the receive thread too, so that both wake at once. The
// pre-receive thread goes first.
//
// Locks, one order: the memory API's mutex, then the dispatcher's; the
// receive threads' queue mutexes and this object's reader lock are held
// only around a queue operation, never while either of those is taken.
// processAllReceived() waits for the pre-receive thread and then for the
// receive thread, which take the memory API's mutex: it must not be called
// with that mutex held. The
// process's whole order is in docs/threads.md.
//
// Teardown is the members' order: every thread stops and is joined before
// the objects it uses go, and what threads holding the memory API's mutex
// reach goes under that mutex. The class is final: its threads call its
// virtual functions until its members' teardown stops them, which a
// subclass's destructor would precede.
class CONSOLE_EXPORT EditorProtocolObjects final : public ConsoleStartup_vst_kelta_keltb::ProtocolObjects {
public:
    // Without a synchronisation port there are no synchronisation managers,
    // total recall or synchronous bulk sender.
    explicit EditorProtocolObjects(std::unique_ptr<ProtocolPort> port, ProtocolPeriods periods = {},
                                   std::unique_ptr<J7REditorMidi_vst_kelta_keltb::SyncObjectsPort> syncPort = nullptr);
    ~EditorProtocolObjects() override;

    // --- Making ---
    void createReceiveSide() override;
    void createSyncObjects() override;
    J7REditorMidi_vst_kelta_keltb::CMidiReceive* receiveDispatcher() const override { return m_dispatcher.get(); }
    J7REditorMidi_vst_kelta_keltb::CIdentityRequest* identityRequest() const override { return m_identity.get(); }

    // --- Receive side ---
    bool hasReceiveSide() const override;
    void stopReceiveSide() override;
    void enqueueReceive(const unsigned char* data, int length) override;
    // Into the pre-receive thread, which hands each message on to the
    // receive thread once it has taken it; the dispatcher notes the
    // packet's arrivals before the first is queued.
    bool enqueueFromInstrument(std::span<const QByteArray> messages) override;
    void expectModeChangeEcho() override;
    void setExpectedReplyCount(int count) override;
    void stepGoesOut(bool again) override;
    J7REditorMidi_vst_kelta_keltb::RetryTurn retryTurn(bool mayRepeat) override;
    void awaitAnswerTo(const J7REditorMidi_vst_kelta_keltb::Address& request) override;
    void processAllReceived() override;
    void beginProcessAllReceived() override;
    bool isAllReceivedProcessed() override;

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
    void startAutoSync(const ConsoleSync_vst_kelta_keltb::AutoSyncOptions& options) override;
    bool abortSynchronisation() override;
    int startSynchronousBulkSend() override;
    void bulkEnded(bool complete) override;

private:
    // An object that other threads reach through its pointer, some of them
    // holding the memory API's mutex: it is taken out and deleted under that
    // mutex.
    template <typename T> class MutexGuarded {
    public:
        explicit MutexGuarded(ProtocolPort& port, std::unique_ptr<T> object = nullptr)
            : m_port(port), m_object(object.release())
        {
        }
        ~MutexGuarded();
        MutexGuarded(const MutexGuarded&) = delete;
        MutexGuarded& operator=(const MutexGuarded&) = delete;

        // Once, before any thread looks.
        void set(std::unique_ptr<T> object) { m_object = object.release(); }
        T* get() const { return m_object; }

    private:
        ProtocolPort& m_port;
        std::atomic<T*> m_object{nullptr};
    };

    // The receive and the pre-receive thread. The transport's threads reach
    // them under a reader lock; going, they are taken out under the lock
    // held for writing, then each stops and is joined.
    class ReceiveThreads {
    public:
        ReceiveThreads();
        ~ReceiveThreads();
        ReceiveThreads(const ReceiveThreads&) = delete;
        ReceiveThreads& operator=(const ReceiveThreads&) = delete;

        // Makes both threads, unless stop() has run.
        void create(J7REditorMidi_vst_kelta_keltb::CMidiReceive& dispatcher);
        // Takes both threads out, then stops and joins them; for good.
        void stop();
        bool exist() const;
        void enqueueReceive(const unsigned char* data, int length);
        // Into the pre-receive thread, in order, which hands the messages
        // on to the receive thread; false when either is missing.
        bool enqueueFromInstrument(std::span<const QByteArray> messages);
        // The pre-receive thread's drain, then the receive thread's.
        void processAllReceived();
        // The same drains without waiting: the receive thread's begins once
        // the pre-receive thread's is over, which isAllReceivedProcessed()
        // looks at each time it is asked, until it tells that both are.
        void beginProcessAllReceived();
        bool isAllReceivedProcessed();

    private:
        // On a cache line of its own: every enqueue takes it, and what other
        // threads read beside it would move the line away between two takes.
        alignas(64) mutable std::shared_mutex m_lock;
        std::unique_ptr<J7REditorMidi_vst_kelta_keltb::CMidiReceiveThread> m_receive;
        std::unique_ptr<J7REditorMidi_vst_kelta_keltb::CPreMidiReceiveThread> m_preReceive;
        bool m_stopped = false;
        // Which drain of beginProcessAllReceived() runs (under m_drainMutex).
        enum class Drain { None, PreReceive, Receive };
        std::mutex m_drainMutex;
        Drain m_drain = Drain::None;
    };

    // Stops the synchronous bulk sender's thread (joined). That thread may
    // wait for the memory API's mutex: it goes before the mutex is taken.
    class BulkSenderStop {
    public:
        explicit BulkSenderStop(J7REditorMidi_vst_kelta_keltb::SyncObjects* sync) : m_sync(sync) {}
        ~BulkSenderStop();
        BulkSenderStop(const BulkSenderStop&) = delete;
        BulkSenderStop& operator=(const BulkSenderStop&) = delete;

    private:
        J7REditorMidi_vst_kelta_keltb::SyncObjects* m_sync;
    };

    // Members go in reverse order: the receive threads first, then the bulk
    // sender's thread; under the memory API's mutex the synchronisation
    // managers and the total recall (they use the dispatcher and the identity
    // request), then the dispatcher and the identity request; the port-name
    // manager; the port last.
    std::unique_ptr<ProtocolPort> m_port;
    ProtocolPeriods m_periods;
    std::unique_ptr<Console_vst_kelta_keltb::EditorPorts> m_ports;
    std::unique_ptr<J7REditorMidi_vst_kelta_keltb::SyncObjectsPort> m_syncPort;
    MutexGuarded<J7REditorMidi_vst_kelta_keltb::CIdentityRequest> m_identity{*m_port};
    MutexGuarded<J7REditorMidi_vst_kelta_keltb::CMidiReceive> m_dispatcher{*m_port};
    // Without a synchronisation port there are none.
    MutexGuarded<J7REditorMidi_vst_kelta_keltb::SyncObjects> m_sync;
    BulkSenderStop m_bulkSender{m_sync.get()};
    ReceiveThreads m_threads;
};

} // namespace ConsoleProtocol_vst_kelta_keltb
