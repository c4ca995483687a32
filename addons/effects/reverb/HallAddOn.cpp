// The hall reverb's add-on library: one editor, for the reverb block.

#include "addons/effects/addon/EffectAddOn.h"
#include "addons/effects/reverb/ReverbWidgets.h"

namespace {

using namespace HvmAddOn_vst_kelta_keltb;

QWidget* createHallEditor(int)
{
    return newEditor<HvmReverbEditorIEditorExtensions, HvmReverb_vst_kelta_keltb::HvmReverbHallEditor>();
}

const EffectAddOnSpec kHallAddOn{
    "HVM_Reverb_Hall", W_GUID(0xB0C4803F, 0xA6D3, 0x4503, 0xB7, 0xED, 0x5E, 0xA1, 0x8B, 0x21, 0xEA, 0x4A), 1,
    createHallEditor};

} // namespace

HVM_EFFECT_ADDON_FACTORY(kHallAddOn)
