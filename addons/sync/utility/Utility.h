#pragma once

// The hardware utility dialog: the instrument's global system settings
// (note shift, master tune with its frequency, power-on mode, basic
// channels, MIDI sync and clock out, bank select and program change,
// local control, controller reset), each a control bound to its system
// parameter, so every change goes to the instrument at once. Store asks
// the instrument to store them and closes; the dialog closes whenever the
// editor is not online and ready. GUI thread only.

#include "addons/sync/wrapper/SyncDialogFrame.h"

#include "sync_addon_export.h"

class CBgFrame_vst_kelta_keltb;
class CLabelDisplay_vst_kelta_keltb;
class COnOffButton_vst_kelta_keltb;
class CPopupDial_vst_kelta_keltb;
class CTextSlider_vst_kelta_keltb;
class CVPopup_vst_kelta_keltb;

namespace SyncInit_vst_kelta_keltb {

class SYNC_ADDON_EXPORT Utility_vst_kelta_keltb : public SyncDialogFrame {
    Q_OBJECT
public:
    explicit Utility_vst_kelta_keltb(QWidget* parent);

    // Watches the editor's connection state.
    void initialize();
    void terminate() {}

    // The frequency text of a master-tune value (1024: 440.0Hz; a step is 0.1 cent).
    static QString tuneFrequencyText(int value);

    CPopupDial_vst_kelta_keltb* tune = nullptr;
    CLabelDisplay_vst_kelta_keltb* labelTuneFreq = nullptr;

public slots:
    virtual void accept();
    void updateTune();
    void onlineChanged(int state);

private:
    void setupUi();
};

} // namespace SyncInit_vst_kelta_keltb
