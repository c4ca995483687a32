#pragma once

// The widget tree of the port and sync-direction panel on a frame: the two
// alert texts and the MIDI service's line, the merged and detail port pages, the three sync items with
// their direction groups, the device number and the auto-start switch. No
// behaviour: the panel connects and fills it. GUI thread only.

#include "sync_addon_export.h"

class CBgFrame_vst_kelta_keltb;
class CExpress;
class CLabelDisplay_vst_kelta_keltb;
class COnOffButton_vst_kelta_keltb;
class CRadioButton_vst_kelta_keltb;
class CVPopup_vst_kelta_keltb;
class QFrame;
class QLabel;
class QStackedWidget;

namespace SyncInit_vst_kelta_keltb {

struct SYNC_ADDON_EXPORT SetupUpperForm {
    CExpress* lblMessage1 = nullptr;
    CExpress* lblMessage2 = nullptr;
    // Over the alert texts: why the MIDI service does not run and what to do.
    QLabel* lblServiceProblem = nullptr;
    CBgFrame_vst_kelta_keltb* setupUpperBackground = nullptr;
    QStackedWidget* stackPortTypeBackground = nullptr;
    CBgFrame_vst_kelta_keltb* usbBackground = nullptr;
    CVPopup_vst_kelta_keltb* lstUSBPort = nullptr;
    CBgFrame_vst_kelta_keltb* usbDetailBackground = nullptr;
    CVPopup_vst_kelta_keltb* lstInpPort1 = nullptr;
    CVPopup_vst_kelta_keltb* lstInpPort4 = nullptr;
    CVPopup_vst_kelta_keltb* lstOutPort1 = nullptr;
    CVPopup_vst_kelta_keltb* lstOutPort4 = nullptr;
    COnOffButton_vst_kelta_keltb* btnUsbDetail = nullptr;
    COnOffButton_vst_kelta_keltb* btnMaster = nullptr;
    QFrame* MasterBackground = nullptr;
    CExpress* labelMasterDirection = nullptr;
    CRadioButton_vst_kelta_keltb* btnMasterPC = nullptr;
    COnOffButton_vst_kelta_keltb* btnMasterToggle = nullptr;
    CRadioButton_vst_kelta_keltb* btnMasterVJ = nullptr;
    COnOffButton_vst_kelta_keltb* btnCurrent = nullptr;
    COnOffButton_vst_kelta_keltb* btnVoice = nullptr;
    QFrame* currentBackground = nullptr;
    CExpress* labelCurrentDirection = nullptr;
    CRadioButton_vst_kelta_keltb* btnCurrentPC = nullptr;
    COnOffButton_vst_kelta_keltb* btnCurrentToggle = nullptr;
    CRadioButton_vst_kelta_keltb* btnCurrentVJ = nullptr;
    QFrame* voiceBackground = nullptr;
    CExpress* labelVoiceDirection = nullptr;
    CRadioButton_vst_kelta_keltb* btnVoicePC = nullptr;
    COnOffButton_vst_kelta_keltb* btnVoiceToggle = nullptr;
    CRadioButton_vst_kelta_keltb* btnVoiceVJ = nullptr;
    CVPopup_vst_kelta_keltb* lstDeviceNumber = nullptr;
    CVPopup_vst_kelta_keltb* lstMidiService = nullptr;
    CLabelDisplay_vst_kelta_keltb* textMasterDirection = nullptr;
    CLabelDisplay_vst_kelta_keltb* textCurrentDirection = nullptr;
    CLabelDisplay_vst_kelta_keltb* textVoiceDirection = nullptr;
    COnOffButton_vst_kelta_keltb* btnAutoStart = nullptr;

    void setupUi(QFrame* frame);
    void retranslateUi(QFrame* frame);
};

} // namespace SyncInit_vst_kelta_keltb
