#pragma once

// The synchronisation dialog, opened by the memory API whenever editor and
// instrument must be brought into step, and started at once: the port and
// sync-direction panel, a progress bar and start, stop and close. Starting
// hands the panel's choices to the memory API's automatic synchronisation
// manager and follows its signals; the dialog closes 500 ms after a
// complete run. A restart stops a running synchronisation first; Escape
// stops a running one and otherwise only closes, so a finished transfer is
// never aborted. The manager's signals are connected once per run and
// dropped when it stops or fails. GUI thread only.

#include "addons/sync/wrapper/SyncDialogFrame.h"

#include "console/midi/BulkType.h"
#include "console/midi/SyncDirection.h"
#include "console/syncmanagers/SyncFeatures.h"

#include <QPointer>

#include "sync_addon_export.h"

class CBgFrame_vst_kelta_keltb;
class CExpress;
class COnOffButton_vst_kelta_keltb;
class J7RQObject_vst_kelta_keltb;
class QAction;

namespace J7REditorMidi_vst_kelta_keltb {
class CAutoSyncManager;
}

namespace SyncInit_vst_kelta_keltb {

class EnterPulse;
class SetupUpper;
class SyncBar;

class SYNC_ADDON_EXPORT SyncDialog_vst_kelta_keltb : public SyncDialogFrame {
    Q_OBJECT
public:
    enum State { StateReady = 1, StateRunning, StateStopped, StateFinished, StateRestarting };

    explicit SyncDialog_vst_kelta_keltb(QWidget* parent);
    ~SyncDialog_vst_kelta_keltb() override;

    // The memory API is known: the panel, the manager and the memory API's
    // start and restart signals.
    void initialize();
    // The dialog is hidden: a running synchronisation stops, the settings
    // are saved and written to the settings store, and the memory API does
    // not open the dialog again until 2 s after it is gone.
    void terminate();

    int state() const { return m_state; }
    SyncBar* bar() const { return m_bar; }
    SetupUpper* panel() const { return m_panel; }

    // The delay between a complete run and the close.
    static constexpr int CloseDelayMs = 500;

public slots:
    void startSync();
    void restartSync();
    void abortSync();
    void setNext(J7REditorMidi_vst_kelta_keltb::SyncFeature feature,
                 J7REditorMidi_vst_kelta_keltb::SyncDirection direction);
    void setProgress(int percent);
    void setError(Bulk_vst_kelta_keltb::Error error);
    void endSync(int percent);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void updateGUI();
    void escape();

private:
    void setupUi();
    void connectManager();
    void disconnectManager();

    int m_state = StateReady;
    J7REditorMidi_vst_kelta_keltb::CAutoSyncManager* m_manager = nullptr;
    bool m_managerConnected = false;
    SetupUpper* m_panel = nullptr;
    SyncBar* m_bar = nullptr;
    QPointer<J7RQObject_vst_kelta_keltb> m_memapiObject;
    CBgFrame_vst_kelta_keltb* m_background = nullptr;
    COnOffButton_vst_kelta_keltb* m_close = nullptr;
    CExpress* m_enterFrame = nullptr;
    COnOffButton_vst_kelta_keltb* m_start = nullptr;
    COnOffButton_vst_kelta_keltb* m_stop = nullptr;
    CBgFrame_vst_kelta_keltb* m_guard = nullptr;
    EnterPulse* m_pulse = nullptr;
};

} // namespace SyncInit_vst_kelta_keltb
