// The room reverb's add-on library: one editor, for the reverb block.

#include "addons/effects/addon/EffectAddOn.h"
#include "addons/effects/reverb/ReverbWidgets.h"

namespace {

using namespace HvmAddOn_vst_kelta_keltb;

QWidget* createRoomEditor(int)
{
    return newEditor<HvmReverbEditorIEditorExtensions, HvmReverb_vst_kelta_keltb::HvmReverbRoomEditor>();
}

const EffectAddOnSpec kRoomAddOn{
    "HVM_Reverb_Room", W_GUID(0xFE6DE772, 0x986C, 0x4181, 0xAE, 0xC5, 0x97, 0x73, 0xAA, 0x39, 0xEA, 0x08), 1,
    createRoomEditor};

} // namespace

HVM_EFFECT_ADDON_FACTORY(kRoomAddOn)
