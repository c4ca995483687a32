#pragma once

// The bulk dialog: moves chosen blocks (current voice or mixing, global,
// the three normal user voice banks, the drum user voice bank, the preset
// favourites) between editor and instrument in one direction through the
// memory API's data synchronisation manager, and follows its signals on a
// progress bar. Start is offered only while the editor is online (an
// online state not yet read counts as offline) and something startable is
// ticked; the current and global blocks count only while the editor and
// the instrument are in the same mode. Escape stops a running transfer and
// otherwise only closes, so a finished transfer is never aborted. GUI
// thread only.

#include "addons/sync/wrapper/SyncDialogFrame.h"

#include "console/bulk/AfterDrain.h"
#include "console/midi/BulkType.h"
#include "console/midi/SyncDirection.h"
#include "console/syncmanagers/SyncFeatures.h"

#include <QPixmap>

#include <array>
#include <cstdint>

#include "sync_addon_export.h"

class CBgFrame_vst_kelta_keltb;
class CExpress;
class COnOffButton_vst_kelta_keltb;
class CPluralButtons_vst_kelta_keltb;
class CRadioButton_vst_kelta_keltb;

namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
}

namespace J7REditorMidi_vst_kelta_keltb {
class CDataSyncManager;
}

namespace SyncInit_vst_kelta_keltb {

class SyncBar;

class SYNC_ADDON_EXPORT BulkDialog : public SyncDialogFrame {
    Q_OBJECT
public:
    enum State { StateNone = 0, StateReady, StateRunning, StateCancelled, StateFailed, StateDone };

    // The selection the add-on keeps from one opening to the next.
    struct KeepState {
        int32_t direction = 0; // 0 transmit, 1 receive
        bool currentMix = false;
        bool master = false;
        std::array<bool, 3> normalUser{};
        bool drumUser = false;
        bool presetFavorites = false;
    };

    explicit BulkDialog(QWidget* parent);

    // The memory API is known: the manager, the online and instrument-mode notifiers.
    void initialize();
    // The window is hidden: a running transfer stops.
    void terminate();

    void saveState(KeepState& state) const;
    // Selects the kept direction (another value than 0 or 1 leaves it) and
    // ticks the kept blocks.
    void loadState(const KeepState& state);

    // Ticks or clears all seven blocks.
    void allOnOff(bool on);
    // True when the editor is online and a ticked block may be sent.
    bool startable() const;
    void updateGUI();

    // An online value that means connected: not 0, and read (not the notifier's NoValue).
    static bool countsAsOnline(int value);

    int state() const { return m_state; }
    SyncBar* bar() const { return m_bar; }

    static constexpr int CloseDelayMs = 500;

    CBgFrame_vst_kelta_keltb* bulkBackground = nullptr;
    CExpress* lblMessage1 = nullptr;
    CExpress* lblMessage2 = nullptr;
    COnOffButton_vst_kelta_keltb* btnClose = nullptr;
    CExpress* frameEnter = nullptr;
    COnOffButton_vst_kelta_keltb* btnStart = nullptr;
    COnOffButton_vst_kelta_keltb* btnStop = nullptr;
    CBgFrame_vst_kelta_keltb* guiGurad = nullptr;
    CExpress* labelTransmit = nullptr;
    CExpress* labelReceive = nullptr;
    CRadioButton_vst_kelta_keltb* btnReceive = nullptr;
    CRadioButton_vst_kelta_keltb* btnTransmit = nullptr;
    COnOffButton_vst_kelta_keltb* btnAll = nullptr;
    COnOffButton_vst_kelta_keltb* btnClear = nullptr;
    COnOffButton_vst_kelta_keltb* btnCurrentMix = nullptr;
    COnOffButton_vst_kelta_keltb* btnMaster = nullptr;
    COnOffButton_vst_kelta_keltb* btnDrumUserBank = nullptr;
    COnOffButton_vst_kelta_keltb* btnPresetFavorites = nullptr;
    CPluralButtons_vst_kelta_keltb* btnsNormalUserBank = nullptr;

public slots:
    void setDirection(bool isTransmit);
    void setBulkType(J7REditorMidi_vst_kelta_keltb::SyncFeature feature,
                     J7REditorMidi_vst_kelta_keltb::SyncDirection direction);
    void setProgress(int percent);
    void setError(Bulk_vst_kelta_keltb::Error error);
    void startTransmit();
    void cancelTransmit();
    void buttonChanged();
    void updateState();
    void endSync(int percent);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void escape();

private:
    void setupUi();
    bool online() const { return countsAsOnline(m_online); }
    int editorMode() const;

    int m_state = StateNone;
    QPixmap m_transmitArrow;
    QPixmap m_receiveArrow;
    SyncBar* m_bar = nullptr;
    J7REditorMidi_vst_kelta_keltb::CDataSyncManager* m_manager = nullptr;
    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* m_onlineNotifier = nullptr;
    MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb* m_hardwareModeNotifier = nullptr;
    int m_online = 0;
    int m_hardwareMode = 0;
    // A complete run closes the dialog once the receive queue is worked off.
    ConsoleBulk_vst_kelta_keltb::AfterDrain m_afterDrain;
};

} // namespace SyncInit_vst_kelta_keltb
