#pragma once

// The editor's setup dialog: how knobs, sliders and increment/decrement
// buttons follow the mouse, the knob guide, the fixed note velocity and the
// start-up mode, over the embedded port and sync-direction panel. Its
// values are items of the preference store, read once when the memory API
// is known and written only by OK, which also lets the panel re-open the
// ports and writes the whole store to the settings store; Cancel, close
// and Escape leave both unchanged. Return and Escape first finish an edit
// of the velocity field in place. GUI thread only.

#include "addons/sync/wrapper/SyncDialogFrame.h"

#include "sync_addon_export.h"

class COnOffButton_vst_kelta_keltb;
class CRadioButton_vst_kelta_keltb;
class CTextSlider_vst_kelta_keltb;
class CVPopup_vst_kelta_keltb;

namespace SyncInit_vst_kelta_keltb {

class SetupUpper;

class SYNC_ADDON_EXPORT Setup : public SyncDialogFrame {
    Q_OBJECT
public:
    explicit Setup(QWidget* parent);

    // On the GUI thread only: the panel, then the dialog's and the panel's items.
    void initialize();
    void terminate() {}

    void loadPrefsFromMemAPI();
    void savePrefsToMemAPI();

    SetupUpper* panel() const { return m_panel; }

    COnOffButton_vst_kelta_keltb* btnClose = nullptr;
    COnOffButton_vst_kelta_keltb* btnCancel = nullptr;
    COnOffButton_vst_kelta_keltb* btnOK = nullptr;
    CRadioButton_vst_kelta_keltb* btnVelocityFix = nullptr;
    CRadioButton_vst_kelta_keltb* btnVelocityFree = nullptr;
    CTextSlider_vst_kelta_keltb* txtVelocity = nullptr;
    COnOffButton_vst_kelta_keltb* btnKnobGuid = nullptr;
    CVPopup_vst_kelta_keltb* lstKnobMouseControl = nullptr;
    CVPopup_vst_kelta_keltb* lstSliderMouseControl = nullptr;
    CVPopup_vst_kelta_keltb* lstIncDecAction = nullptr;
    CVPopup_vst_kelta_keltb* lstStartupMode = nullptr;

public slots:
    virtual void accept();
    void enter();
    void cancel();

private:
    void setupUi();

    SetupUpper* m_panel = nullptr;
};

} // namespace SyncInit_vst_kelta_keltb
