#pragma once

#include "addons/effects/wlib/gui/GuiEditor.h"

#include <cstdint>

namespace HvmPhaser_vst_kelta_keltb {

using namespace WLib_vst_kelta_keltb;

// What the stereo and the mono page differ in.
struct PhaserVariant {
    bool stereo;
    long stages;     // positions of the STAGE switch
    long modes;      // positions of the MODE switch
    long stageMaxDegree;
    const uint8_t* colorEnable; // stage-major, one byte per (stage, mode): 1 COLOR in use
};
extern const PhaserVariant kStereoVariant;
extern const PhaserVariant kMonoVariant;

// The phaser page: film-strip knobs, the rotary STAGE switch, the MODE
// slide switch and a value display under each knob; the COLOR section
// takes its disabled look for the STAGE and MODE pairs that do not use
// it. 312 × 166 pixels.
class WHVM_PhaserEditor : public WOldGuiEditor {
public:
    WHVM_PhaserEditor(WEditorWrapper* wrapper, const PhaserVariant& variant);

    void SetParameter(long index, float value) override;
    void Open() override;
    void Close() override;

    virtual void CreateColorBackground();
    virtual void CreateDial();
    virtual void CreateSliderSw();
    virtual void CreateTextDisp();

    // Whether COLOR is in use for the storage's present STAGE and MODE.
    bool ColorEnabled() const;

private:
    const PhaserVariant& m_variant;
    WControl* m_colorKnob = nullptr;
    WControl* m_colorDisplay = nullptr;
    WControl* m_colorBackground = nullptr;
};

} // namespace HvmPhaser_vst_kelta_keltb
