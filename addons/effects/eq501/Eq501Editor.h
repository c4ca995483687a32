#pragma once

#include "addons/effects/wlib/gui/GuiEditor.h"

namespace HvmEq501_vst_kelta_keltb {

using namespace WLib_vst_kelta_keltb;

// The five-band equalizer page: Q, frequency and gain knobs in three rows,
// the output level knob, and a value display under each. 312 × 166 pixels.
class WHVM_EQ501Editor : public WOldGuiEditor {
public:
    explicit WHVM_EQ501Editor(WEditorWrapper* wrapper);

    void Open() override;

    virtual void CreateDial();
    virtual void CreateTextDisp();
};

} // namespace HvmEq501_vst_kelta_keltb
