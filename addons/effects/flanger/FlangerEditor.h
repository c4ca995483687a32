#pragma once

#include "addons/effects/wlib/gui/GuiEditor.h"

namespace HvmFlanger_vst_kelta_keltb {

using namespace WLib_vst_kelta_keltb;

// The flanger page: six film-strip knobs with a value display under each
// and the rotary TYPE switch. Serving the chorus block, it hides its MIX
// knob and display behind the MIX area's disabled look. 312 × 166 pixels.
class WHVM_FlangerEditor : public WOldGuiEditor {
public:
    explicit WHVM_FlangerEditor(WEditorWrapper* wrapper);

    void Open() override;
    void Close() override;

    // Does nothing before Open or after Close.
    virtual void SetMixEnabled(bool enabled);
    virtual void CreateMixBackground();
    virtual void CreateDial();
    virtual void CreateTextDisp();

private:
    WControl* m_mixKnob = nullptr;
    WControl* m_mixDisplay = nullptr;
    WControl* m_mixBackground = nullptr;
};

} // namespace HvmFlanger_vst_kelta_keltb
