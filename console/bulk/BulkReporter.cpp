#include "console/bulk/BulkReporter.h"

namespace ConsoleBulk {

namespace {
constexpr int kLastPercentOfARunningTransfer = 99;
} // namespace

BulkReporter::BulkReporter(BulkReportHost& host) : m_host(host) {}

void BulkReporter::emitBulkTypeChange(Bulk::BulkType kind)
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
    if (m_host.isClosingDown() || m_lastProgress.exchange(percent) == percent)
        return;
    m_host.signalBulkProgress(percent);
    if (percent > kLastPercentOfARunningTransfer)
        emitBulkEnd(true);
}

void BulkReporter::emitBulkError(Bulk::Error error)
{
    if (m_host.isClosingDown())
        return;
    if (m_host.onGuiThread()) {
        errorOnGuiThread(error);
        return;
    }
    m_pendingError = error;
    m_host.postToGuiThread([this] {
        Bulk::Error const pending = m_pendingError.exchange(kNoError);
        if (pending != kNoError && !m_host.isClosingDown())
            errorOnGuiThread(pending);
    });
}

void BulkReporter::errorOnGuiThread(Bulk::Error error)
{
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
    Bulk::Error const pending = m_pendingError.exchange(kNoError);
    if (pending != kNoError) {
        // Ends with the incomplete end.
        errorOnGuiThread(pending);
        return;
    }
    m_host.signalBulkEnd(complete);
    if (m_resetAtBulkEnd.exchange(false))
        m_host.resetSyncReadyFlag();
}

} // namespace ConsoleBulk
