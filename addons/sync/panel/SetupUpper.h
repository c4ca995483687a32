#pragma once

// The port and sync-direction panel of the setup and synchronisation
// dialogs: the instrument's ports (one merged popup, or the four separate
// ports of the detail view), the device number, the master, current and
// voice sync items with their directions, and auto start. Its state lives
// only in its widgets, loaded from and saved to the editor's preference
// items; saving lets the memory API re-open the ports. portReady tells
// whether the chosen ports are complete (updatePortEnable() on a change).
// While the MIDI service does not run, the alert line says why, what to do
// instead (Console_vst_kelta_keltb::offlineAdvice) and which service is in
// use and where another is chosen (serviceChoiceNote: the panel's own MIDI
// Service list, stored on save, for the editor's next start), followed as
// the service changes. GUI thread only.

#include "addons/sync/panel/SetupUpperForm.h"

#include <QFrame>
#include <QPixmap>
#include <QStringList>

#include "sync_addon_export.h"

class J7RIMemAPI_vst_kelta_keltb;

namespace Console_vst_kelta_keltb {
class IMidiPortNameManager;
}
namespace MemAPI_vst_kelta_keltb {
class IPrefsQuery;
}

namespace SyncInit_vst_kelta_keltb {

class SYNC_ADDON_EXPORT SetupUpper : public QFrame, public SetupUpperForm {
    Q_OBJECT
public:
    // memapi may be null: the panel then offers only its widgets.
    SetupUpper(QWidget* parent, J7RIMemAPI_vst_kelta_keltb* memapi);

    void loadPrefsFromMemAPI();
    // Writes every item, lets the memory API re-open the ports; true when
    // that succeeded.
    bool savePrefsToMemAPI();
    void loadPortPrefsFromMemAPI();
    void savePortPrefsToMemAPI();

    bool portReady = true;

signals:
    void updatePortEnable();

public slots:
    void updatePortType();
    void setMasterOnOff(bool on);
    void setCurrentOnOff(bool on);
    void setVoiceOnOff(bool on);
    void setMasterDirection(bool toComputer);
    void setCurrentDirection(bool toComputer);
    void setVoiceDirection(bool toComputer);
    void toggleMasterDirection();
    void toggleCurrentDirection();
    void toggleVoiceDirection();
    void portChanged(CVPopup_vst_kelta_keltb* pVPopup);
    void dataPortChanged();
    void updateServiceAdvice();

private:
    struct SyncItem;
    SyncItem item(int which);
    void setOnOff(const SyncItem& item, bool on);
    void setDirection(const SyncItem& item, bool toComputer);
    void toggleDirection(const SyncItem& item);

    bool standalone() const;
    void loadUSBMergedPrefs(MemAPI_vst_kelta_keltb::IPrefsQuery* prefs);
    void loadUSBDetailPrefs(MemAPI_vst_kelta_keltb::IPrefsQuery* prefs);
    void saveUSBMergedPrefs(MemAPI_vst_kelta_keltb::IPrefsQuery* prefs);
    void saveUSBDetailPrefs(MemAPI_vst_kelta_keltb::IPrefsQuery* prefs);

    J7RIMemAPI_vst_kelta_keltb* const m_memapi;
    Console_vst_kelta_keltb::IMidiPortNameManager* const m_names;
    const QPixmap m_rightArrow;
    const QPixmap m_leftArrow;
    const QPixmap* m_arrows[3];
};

} // namespace SyncInit_vst_kelta_keltb
