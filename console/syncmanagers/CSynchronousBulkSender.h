#pragma once

#include "console/midi/BulkType.h"
#include "console_export.h"

#include <QThread>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace J7REditorMidi_vst_kelta_keltb {

class BulkSenderPort;

// Sends the user voices the editor wrote into its user banks to the
// instrument as bulk dumps, one batch at a time on a thread of its own,
// while the caller of bulkStart waits for the batch's end. Every wait is
// bounded: taking the single-transfer flag gives up after the flag bound,
// the batch wait and the thread's wait for the bulk engine's end after the
// batch bound (an end that never came counts as failed).
//
// Threads: prepare and bulkStart on the caller's thread, the batch on the
// sender's thread, bulkEnded on whatever thread ends the bulk. The bulk
// engine may end it under the memory API's lock, on a receive thread or on
// the GUI thread, so bulkEnded only hands the end to the sender's thread,
// which holds nothing the receive side waits for: there the editor goes
// offline after a failed batch, what was received before the end reaches
// the model (the receive queue is drained), and only then the bulk engine
// and the single-transfer flag are released and bulkStart returns. The
// queue, the sending flag and the batch's end are guarded by the sender's
// mutex.
class CONSOLE_EXPORT CSynchronousBulkSender : public QThread {
    Q_OBJECT
public:
    struct CBulkData {
        int bank = 0;
        int number = 0;
        bool operator==(const CBulkData&) const = default;
    };
    struct Timing {
        // Between two attempts to take the sync-ready flag.
        int pollMs = 200;
        // The longest wait for the sync-ready flag.
        int flagBoundMs = 20000;
        // The longest bulkStart waits for the batch.
        int batchBoundMs = 120000;
    };
    // bulkStart: the batch went out, or nothing was queued.
    static constexpr int kSent = 0;
    // bulkStart: the editor was not ready; the batch was dropped.
    static constexpr int kDropped = 1;

    explicit CSynchronousBulkSender(BulkSenderPort& port, Timing timing, QObject* parent = nullptr);
    explicit CSynchronousBulkSender(BulkSenderPort& port, QObject* parent = nullptr)
        : CSynchronousBulkSender(port, Timing{}, parent)
    {
    }
    // Stops waiting for the flag and joins the thread.
    ~CSynchronousBulkSender() override;

    // Queues one bank voice once no transfer runs; 0, or 7 (busy) when the
    // flag stayed taken for the flag bound (nothing queued).
    Bulk_vst_kelta_keltb::Error prepare(int bank, int number);
    // Sends the queued voices and waits for the batch: kSent, kDropped, or
    // 0x80000008 when it failed, found the flag taken or outlasted the bound.
    int bulkStart();
    std::deque<CBulkData> queued() const;

public slots:
    void bulkEnded(bool ok);

protected:
    void run() override;

private:
    void sendBulk();
    // Waits for the sync-ready flag in poll steps; false after the bound or when stopping.
    bool takeSyncReadyFlag();
    // Sender's thread: waits for the bulk engine's end of the batch, at
    // most the batch bound, and ends the batch; nothing when stopping.
    void awaitBulkEnd();
    // Sender's thread, holding nothing: the rest of the bulk engine's end.
    void endBatch(bool ok);
    void finishBatch(int result);

    BulkSenderPort& m_port;
    const Timing m_timing;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_sending = false;
    // The bulk engine's end of the batch being sent, once reported.
    std::optional<bool> m_bulkEnd;
    std::deque<CBulkData> m_queue;
    bool m_batchEnded = true;
    int m_batchResult = kSent;
    bool m_stop = false;
};

} // namespace J7REditorMidi_vst_kelta_keltb
