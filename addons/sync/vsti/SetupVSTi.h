#pragma once

// The host audio-input setup: assigns the plug-in's four audio inputs to
// audio ports of the host. Each input's list offers "Not Assigned" and the
// host's ports, the instrument's first and shortened. Two lists may name
// one port; the list touched last owns it, and the others show it marked
// "! " (a list that lost its own port is drawn yellow). "Auto" takes the
// memory API's proposal, "Clear" unassigns all four. OK unassigns the
// lists that lost their port, hands the four choices to the host and keeps
// them in the preferences; Cancel, close and Escape change nothing. The
// host's ports are read once, when the memory API is known. GUI thread only.

#include "addons/sync/wrapper/SyncDialogFrame.h"

#include "console/ports/HostPortInfo.h"

#include <QList>

#include "sync_addon_export.h"

class CExpress;
class COnOffButton_vst_kelta_keltb;
class CVPopup_vst_kelta_keltb;

namespace SyncInit_vst_kelta_keltb {

class SYNC_ADDON_EXPORT SetupVSTi : public SyncDialogFrame {
    Q_OBJECT
public:
    static constexpr int InputCount = 4;

    explicit SetupVSTi(QWidget* parent);

    // Lists the host's ports and shows the saved assignment.
    void initialize();
    // Forgets the lists and the ports: the lists' changes do nothing after.
    void terminate();

    // Makes list the owner of its port and redraws the marks.
    void priorityBack(CVPopup_vst_kelta_keltb* list);
    void updateAudioInputPortList();
    // The index in the port list of the port a saved identifier names
    // (exactly, else by its last "|" section), or 0 ("Not Assigned").
    int getPortIndexFromIdentifier(const QString& identifier) const;

    const QList<VSTiAudioPort_vst_kelta_keltb::AudioPortInfo>& ports() const { return portInfoList; }

    COnOffButton_vst_kelta_keltb* btnClose = nullptr;
    CExpress* frameEnter = nullptr;
    COnOffButton_vst_kelta_keltb* btnAuto = nullptr;
    COnOffButton_vst_kelta_keltb* btnClear = nullptr;
    CVPopup_vst_kelta_keltb* lstAudioInputPort1 = nullptr;
    CVPopup_vst_kelta_keltb* lstAudioInputPort2 = nullptr;
    CVPopup_vst_kelta_keltb* lstAudioInputPort3 = nullptr;
    CVPopup_vst_kelta_keltb* lstAudioInputPort4 = nullptr;
    COnOffButton_vst_kelta_keltb* btnOK = nullptr;
    COnOffButton_vst_kelta_keltb* btnCancel = nullptr;

public slots:
    virtual void accept();
    void autoSetPort();
    void clearPort();

private:
    void setupUi();
    // Port index to the list that owns it: of lists sharing a port, the
    // one later in the priority order. Index 0 has no owner.
    QHash<int, CVPopup_vst_kelta_keltb*> owners() const;

    QList<VSTiAudioPort_vst_kelta_keltb::AudioPortInfo> portInfoList;
    QList<CVPopup_vst_kelta_keltb*> portPopupList;
    // The last list has the highest priority.
    QList<CVPopup_vst_kelta_keltb*> priorityList;
};

} // namespace SyncInit_vst_kelta_keltb
