/*
 * Passes a batch of bank voices from the caller to a worker thread and carries its result back.
 * prepare fills the queue, bulkStart starts the thread and sleeps, sendBulk empties the queue into
 * the port and starts the bulk engine, and bulkEnded wakes the thread to finish up. Both sides
 * share one mutex and one condition variable, so each wait tests its own condition: m_stop,
 * m_batchEnded or m_bulkEnd. finishBatch comes last on a batch's path, since it lets bulkStart
 * return and the caller may then queue the next voice, for which prepare needs the single-transfer
 * flag.
 */
#include "console/syncmanagers/CSynchronousBulkSender.h"

#include "console/addresses/InsideAddresses.h"
#include "console/syncmanagers/BulkSenderPort.h"

#include "framework/memapi/MemAPIResults.h"
#include "framework/utilities/ThreadJoin.h"

#include <QElapsedTimer>

#include <chrono>

namespace J7REditorMidi_vst_kelta_keltb {

namespace {

constexpr Bulk_vst_kelta_keltb::Error kBusy = 7;

} // namespace

CSynchronousBulkSender::CSynchronousBulkSender(BulkSenderPort& port, Timing timing, QObject* parent)
    : QThread(parent), m_port(port), m_timing(timing)
{
    NS_Utilities_vst_kelta_keltb::announceEnds(*this);
}

CSynchronousBulkSender::~CSynchronousBulkSender()
{
    {
        std::lock_guard lock(m_mutex);
        // Set under the mutex, so a thread that has just tested m_stop and is about to sleep
        // cannot miss the wake-up.
        m_stop = true;
    }
    m_wake.notify_all();
    NS_Utilities_vst_kelta_keltb::joinThread(*this);
}

bool CSynchronousBulkSender::takeSyncReadyFlag()
{
    QElapsedTimer clock;
    clock.start();
    while (!m_port.trySetSyncReadyFlag()) {
        std::unique_lock lock(m_mutex);
        if (m_stop || clock.elapsed() >= m_timing.flagBoundMs)
            return false;
        // Waits on the condition variable rather than sleeping, so the destructor can cut the wait
        // short; at the default 200 ms and 20000 ms a taken flag is tried about 100 times.
        m_wake.wait_for(lock, std::chrono::milliseconds(m_timing.pollMs), [this] { return m_stop; });
    }
    return true;
}

Bulk_vst_kelta_keltb::Error CSynchronousBulkSender::prepare(int bank, int number)
{
    if (!takeSyncReadyFlag())
        return kBusy;
    m_port.waitBulk(true);
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(CBulkData{bank, number});
    }
    // Held just long enough to queue the voice; sendBulk takes the flag again for the transfer
    // itself.
    m_port.resetSyncReadyFlag();
    return 0;
}

std::deque<CSynchronousBulkSender::CBulkData> CSynchronousBulkSender::queued() const
{
    std::lock_guard lock(m_mutex);
    return m_queue;
}

int CSynchronousBulkSender::bulkStart()
{
    if (m_port.onlineState() != ConsoleAddresses_vst_kelta_keltb::Online::Ready) {
        {
            std::lock_guard lock(m_mutex);
            m_queue.clear();
        }
        // prepare showed that a bulk is waited for; none will come.
        m_port.waitBulk(false);
        return kDropped;
    }
    {
        std::lock_guard lock(m_mutex);
        if (m_queue.empty())
            return kSent;
    }
    // The thread's previous batch ends within the flag and the batch bound
    // and its drain; then it takes this one.
    NS_Utilities_vst_kelta_keltb::joinThread(*this);
    {
        // Cleared only after the join: the previous batch's finishBatch sets it and would
        // otherwise release this wait with the old result.
        std::lock_guard lock(m_mutex);
        m_batchEnded = false;
    }
    start();
    m_port.processGuiEvents();
    std::unique_lock lock(m_mutex);
    // Giving up here does not stop the thread. With the defaults it may wait 20 s for the flag and
    // then 120 s for the end, so it can outlast this wait, and the next bulkStart joins it.
    if (!m_wake.wait_for(lock, std::chrono::milliseconds(m_timing.batchBoundMs),
                         [this] { return m_batchEnded; }))
        return MemAPI_vst_kelta_keltb::MemAPI_Failure;
    return m_batchResult;
}

void CSynchronousBulkSender::run()
{
    bool queued = false;
    {
        std::lock_guard lock(m_mutex);
        queued = !m_queue.empty();
    }
    if (queued)
        sendBulk();
    else
        finishBatch(kSent);
}

void CSynchronousBulkSender::sendBulk()
{
    if (!takeSyncReadyFlag()) {
        finishBatch(MemAPI_vst_kelta_keltb::MemAPI_Failure);
        return;
    }
    // Asked again, as the editor may have gone offline during the wait for the flag.
    if (m_port.onlineState() != ConsoleAddresses_vst_kelta_keltb::Online::Ready) {
        {
            std::lock_guard lock(m_mutex);
            m_queue.clear();
        }
        m_port.waitBulk(false);
        m_port.resetSyncReadyFlag();
        finishBatch(kDropped);
        return;
    }
    {
        // Opened before anything is handed to the engine, since bulkEnded drops reports while
        // m_sending is false and the end may come during sendNextBulk.
        std::lock_guard lock(m_mutex);
        m_sending = true;
        m_bulkEnd.reset();
    }
    for (;;) {
        CBulkData data;
        {
            std::lock_guard lock(m_mutex);
            if (m_queue.empty())
                break;
            data = m_queue.front();
            m_queue.pop_front();
        }
        m_port.prepareBulk(data.bank, data.number);
    }
    // A start that sent nothing (it failed, or found nothing to send) gets
    // no end from the bulk engine, unless the engine ended the batch at once.
    const bool inFlight = m_port.sendNextBulk() == 0;
    bool sentNothing = false;
    {
        std::lock_guard lock(m_mutex);
        sentNothing = !inFlight && !m_bulkEnd;
        if (sentNothing)
            m_sending = false;
    }
    if (sentNothing) {
        m_port.abortBulk();
        m_port.resetSyncReadyFlag();
        finishBatch(MemAPI_vst_kelta_keltb::MemAPI_Failure);
        return;
    }
    awaitBulkEnd();
}

void CSynchronousBulkSender::awaitBulkEnd()
{
    bool ok = false;
    {
        std::unique_lock lock(m_mutex);
        m_wake.wait_for(lock, std::chrono::milliseconds(m_timing.batchBoundMs),
                        [this] { return m_bulkEnd.has_value() || m_stop; });
        if (!m_bulkEnd && m_stop)
            return;
        // An end that never came: later reports are not this batch's.
        m_sending = false;
        ok = m_bulkEnd.value_or(false);
    }
    endBatch(ok);
}

void CSynchronousBulkSender::bulkEnded(bool ok)
{
    {
        std::lock_guard lock(m_mutex);
        // The first end wins: it clears m_sending, so a second report cannot overwrite the result.
        if (!m_sending)
            return;
        m_sending = false;
        m_bulkEnd = ok;
    }
    m_wake.notify_all();
}

void CSynchronousBulkSender::endBatch(bool ok)
{
    if (!ok)
        m_port.setOffline();
    m_port.allReceivedBulkProcess();
    m_port.abortBulk();
    m_port.resetSyncReadyFlag();
    finishBatch(ok ? kSent : MemAPI_vst_kelta_keltb::MemAPI_Failure);
}

void CSynchronousBulkSender::finishBatch(int result)
{
    {
        std::lock_guard lock(m_mutex);
        m_batchEnded = true;
        m_batchResult = result;
    }
    m_wake.notify_all();
}

} // namespace J7REditorMidi_vst_kelta_keltb
