#pragma once

#include "console/midi/BulkType.h"
#include "console/midi/SyncDirection.h"
#include "console/syncmanagers/SyncFeatures.h"
#include "console_export.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace MemAPI_vst_kelta_keltb {
class IMPClientProgressHandler;
}

namespace J7REditorMidi_vst_kelta_keltb {

class CAutoSyncManager;
class CCallAbortThread;
class RecallPort;

// The host's total recall: an automatic synchronisation with the options
// of the preferences (560 to 565, device number 0), its progress and result
// reported to the host's progress handler as texts. start blocks the host's
// thread until the recall completed, failed or was cancelled, and every
// recall ends with exactly one final result: 0 when complete, 0x80000008
// otherwise. The wait is bounded: when neither progress nor an end arrives
// for the silence bound, the recall ends as "Sync Error".
//
// Lives on the GUI thread; the slots run there and call the handler there.
// start runs on the host's thread (on the GUI thread it returns at once and
// the slots finish the recall); cancel may come from any thread. The
// handler is called under the recall's mutex, so no report reaches it after
// its recall ended.
class CONSOLE_EXPORT CTotalRecall : public QObject {
    Q_OBJECT
public:
    using IMPClientProgressHandler = MemAPI_vst_kelta_keltb::IMPClientProgressHandler;

    static const QString kErrorMsg;
    static const QString kFirmUpMsg;
    static const QString kIncorrectMsg;
    static const QString kFailStart;
    static const QString kAlreadySync;
    static const QString kSyncMsg;
    static const QString kCancelMsg;
    static const QString kCompleteMsg;
    static const QString CURRENT_SYSTEM;
    static const QString CURRENT_VOICE;
    static const QString CURRENT_MIX;
    static const QString VOICE;
    static const QString kFromInstrument;
    static const QString kToInstrument;

    struct Timing {
        // Between two attempts to take the memory API's lock.
        int lockRetryMs = 500;
        // The longest the recall waits for the lock, and for news of the run.
        int silenceMs = 120000;
        // The longest the abort thread's previous run is waited for.
        int abortWaitMs = 10000;
    };

    CTotalRecall(RecallPort& port, CAutoSyncManager& manager, Timing timing, QObject* parent = nullptr);
    CTotalRecall(RecallPort& port, CAutoSyncManager& manager, QObject* parent = nullptr)
        : CTotalRecall(port, manager, Timing{}, parent)
    {
    }
    ~CTotalRecall() override;

    void start(IMPClientProgressHandler* handler);
    // Reports the status message and the failure; 0.
    int cancel();
    bool isFinished() const;

public slots:
    void setNext(J7REditorMidi_vst_kelta_keltb::SyncFeature feature,
                 J7REditorMidi_vst_kelta_keltb::SyncDirection direction);
    void setProgress(int percent);
    void errorOccured(Bulk_vst_kelta_keltb::Error error);
    void endSync(int percent);

private:
    // The manager could not start the run (or no preferences): kFailStart.
    void failStart();
    // Reports the status with the value and the failure, then ends the recall.
    void endFailed(const QString& status, int value);
    static QString errorText(Bulk_vst_kelta_keltb::Error error);
    void totalRecallEnd(bool ok);
    // Handler held and mutex held: one progress report.
    void report(const QString& text, int value);
    void reportFinal(int result);
    void connectRun(bool withProgress);
    void disconnectRun();
    // Applies preferences 560 to 565 and 0 to the automatic manager.
    void applyPreferences();
    // Host thread: waits for the end; false when the silence bound passed.
    bool waitForEnd(std::unique_lock<std::recursive_mutex>& lock);

    RecallPort& m_port;
    CAutoSyncManager& m_manager;
    const Timing m_timing;
    IMPClientProgressHandler* m_handler = nullptr;
    bool m_finished = true;
    QString m_stepText;
    QString m_statusMessage;
    int m_lastPercent = 0;
    std::recursive_mutex m_mutex;
    std::condition_variable_any m_wake;
    bool m_started = false;
    // Restarted by every piece of news of the run.
    QElapsedTimer m_news;
    std::mutex m_abortMutex;
    std::unique_ptr<CCallAbortThread> m_abortThread;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace J7REditorMidi_vst_kelta_keltb
