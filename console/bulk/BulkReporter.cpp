/*
 * Routes transfer reports to the host's signals and chains them: progress above 99 leads into an
 * end, and an error leads through the abort into an incomplete end. Reports that must run on the
 * GUI thread are signalled at once there and posted from elsewhere. The atomics carry the last
 * percentage, a waiting error and the reset wish between threads.
 */
#include "console/bulk/BulkReporter.h"

namespace ConsoleBulk_vst_kelta_keltb {

namespace {
constexpr int kLastPercentOfARunningTransfer = 99;
} // namespace

BulkReporter::BulkReporter(BulkReportHost& host) : m_host(host) {}

void BulkReporter::emitBulkTypeChange(Bulk_vst_kelta_keltb::BulkType kind)
{
    if (m_host.isClosingDown())
        return;
    if (m_host.onGuiThread())
        m_host.signalBulkTypeChange(kind);
    else
        m_host.postToGuiThread([this, kind] {
            if (!m_host.isClosingDown())
                m_host.signalBulkTypeChange(kind);
        });
}

void BulkReporter::emitBulkProgress(int percent)
{
    // The exchange stores the value and compares it in one go, so two threads reporting 40
    // together give one signal.
    if (m_host.isClosingDown() || m_lastProgress.exchange(percent) == percent)
        return;
    m_host.signalBulkProgress(percent);
    if (percent > kLastPercentOfARunningTransfer)
        emitBulkEnd(true);
}

void BulkReporter::emitBulkError(Bulk_vst_kelta_keltb::Error error)
{
    if (m_host.isClosingDown())
        return;
    if (m_host.onGuiThread()) {
        errorOnGuiThread(error);
        return;
    }
    m_pendingError = error;
    m_host.postToGuiThread([this] {
        // Empties the slot: if errors 3 and 5 were stored before this ran, 5 is reported and the
        // second posted call finds nothing.
        Bulk_vst_kelta_keltb::Error const pending = m_pendingError.exchange(kNoError);
        if (pending != kNoError && !m_host.isClosingDown())
            errorOnGuiThread(pending);
    });
}

void BulkReporter::errorOnGuiThread(Bulk_vst_kelta_keltb::Error error)
{
    // Cleared before emitBulkEnd, which runs endOnGuiThread directly here and would report a
    // leftover error again.
    m_pendingError = kNoError;
    m_host.abortBulk();
    m_host.signalBulkError(error);
    emitBulkEnd(false);
}

void BulkReporter::emitBulkEnd(bool complete)
{
    if (m_host.isClosingDown())
        return;
    m_host.bulkEndedToSender(complete);
    if (m_host.onGuiThread())
        endOnGuiThread(complete);
    else
        m_host.postToGuiThread([this, complete] { endOnGuiThread(complete); });
}

void BulkReporter::endOnGuiThread(bool complete)
{
    if (m_host.isClosingDown())
        return;
    Bulk_vst_kelta_keltb::Error const pending = m_pendingError.exchange(kNoError);
    if (pending != kNoError) {
        // Ends with the incomplete end.
        errorOnGuiThread(pending);
        return;
    }
    m_host.signalBulkEnd(complete);
    // The exchange makes the reset a one-off, to be asked for again before another end.
    if (m_resetAtBulkEnd.exchange(false))
        m_host.resetSyncReadyFlag();
}

} // namespace ConsoleBulk_vst_kelta_keltb
