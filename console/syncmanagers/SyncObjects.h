#pragma once

#include "console/sync/SyncProtocolPort.h"
#include "console/syncmanagers/CTotalRecall.h"
#include "console_export.h"

#include <memory>

namespace J7REditorMidi_vst_kelta_keltb {

class CAutoSyncManager;
class CDataSyncManager;
class CSynchronousBulkSender;
class SyncObjectsPort;

// The synchronisation objects of one memory API: the synchronous bulk
// sender (made with the receive side) and, on the GUI thread, the automatic
// and data synchronisation managers and the total recall, which drives the
// automatic one. Deleted in the reverse order.
class CONSOLE_EXPORT SyncObjects {
public:
    // `recallTiming`: the total recall's retry step and bounds.
    explicit SyncObjects(SyncObjectsPort& port, CTotalRecall::Timing recallTiming = {});
    ~SyncObjects();

    void createBulkSender();
    // GUI thread.
    void createManagers();
    void deleteManagers();
    void deleteBulkSender();

    CAutoSyncManager* autoSyncManager() const { return m_autoSync.get(); }
    CDataSyncManager* dataSyncManager() const { return m_dataSync.get(); }
    CTotalRecall* totalRecall() const { return m_totalRecall.get(); }
    CSynchronousBulkSender* bulkSender() const { return m_bulkSender.get(); }

    // Sets the automatic manager's three groups and device number and starts it.
    void startAutoSync(const ConsoleSync_vst_kelta_keltb::AutoSyncOptions& options);
    // Ends the automatic manager's run at once and drops its remaining
    // steps; false without the manager.
    bool abortSynchronisation();
    // The bulk sender's batch; 0x80000008 without a sender.
    int startSynchronousBulkSend();
    void bulkEnded(bool complete);

private:
    SyncObjectsPort& m_port;
    const CTotalRecall::Timing m_recallTiming;
    std::unique_ptr<CSynchronousBulkSender> m_bulkSender;
    std::unique_ptr<CAutoSyncManager> m_autoSync;
    std::unique_ptr<CDataSyncManager> m_dataSync;
    std::unique_ptr<CTotalRecall> m_totalRecall;
};

} // namespace J7REditorMidi_vst_kelta_keltb
