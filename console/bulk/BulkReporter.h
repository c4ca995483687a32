#pragma once

#include "console/midi/BulkType.h"
#include "console_export.h"

#include <atomic>
#include <functional>

namespace ConsoleBulk_vst_kelta_keltb {

// What the bulk reports need of the memory API and its Qt object.
class BulkReportHost {
public:
    // The memory API is closing down: nothing is reported any more.
    virtual bool isClosingDown() const = 0;
    virtual bool onGuiThread() const = 0;
    // Runs `call` later on the GUI thread (dropped when the Qt object is gone).
    virtual void postToGuiThread(std::function<void()> call) = 0;
    // MAPI_abortBulk.
    virtual void abortBulk() = 0;
    // The synchronous bulk sender, when there is one, hears of the end.
    virtual void bulkEndedToSender(bool complete) = 0;
    // MAPI_resetSyncReadyFlag.
    virtual void resetSyncReadyFlag() = 0;
    // The Qt object's signals.
    virtual void signalBulkTypeChange(Bulk_vst_kelta_keltb::BulkType kind) = 0;
    virtual void signalBulkProgress(int percent) = 0;
    virtual void signalBulkError(Bulk_vst_kelta_keltb::Error error) = 0;
    virtual void signalBulkEnd(bool complete) = 0;

protected:
    ~BulkReportHost() = default;
};

// The bulk reports of the memory API's Qt object to the bulk and
// synchronisation dialogs, safe to call from any thread. Type changes,
// errors and ends reach their signals on the GUI thread (posted from other
// threads); progress is signalled on the calling thread, each value once,
// and a value above 99 ends the transfer. An error aborts the transfer and
// ends it incomplete; an error reported from another thread is kept as the
// pending error, so an end that reaches the GUI thread first reports the
// error instead, and the error is reported once.
class CONSOLE_EXPORT BulkReporter {
public:
    explicit BulkReporter(BulkReportHost& host);

    void emitBulkTypeChange(Bulk_vst_kelta_keltb::BulkType kind);
    void emitBulkProgress(int percent);
    void emitBulkError(Bulk_vst_kelta_keltb::Error error);
    void emitBulkEnd(bool complete);

    // Whether the next bulk end on the GUI thread resets the sync-ready flag.
    void setResetAtBulkEnd(bool on) { m_resetAtBulkEnd = on; }
    bool resetAtBulkEnd() const { return m_resetAtBulkEnd; }

private:
    void errorOnGuiThread(Bulk_vst_kelta_keltb::Error error);
    void endOnGuiThread(bool complete);

    static constexpr Bulk_vst_kelta_keltb::Error kNoError = 0;

    BulkReportHost& m_host;
    std::atomic<int> m_lastProgress{-1};
    std::atomic<Bulk_vst_kelta_keltb::Error> m_pendingError{kNoError};
    std::atomic<bool> m_resetAtBulkEnd{false};
};

} // namespace ConsoleBulk_vst_kelta_keltb
