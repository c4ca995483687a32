// The flanger's add-on library: editors for a part's insertion, the chorus
// and the audio-input part's insertion.

#include "addons/effects/addon/EffectAddOn.h"
#include "addons/effects/addon/InsertionEditors.h"
#include "addons/effects/flanger/FlangerWidget.h"

namespace {

using namespace HvmAddOn_vst_kelta_keltb;

const EffectAddOnSpec kFlangerAddOn{
    "HVM_Flanger", W_GUID(0x0642D776, 0xAA2E, 0x4A3A, 0x95, 0xD3, 0x9F, 0x61, 0x9A, 0x81, 0x18, 0x6E), 3,
    newInsertionChorusAdEditor<HvmFlanger_vst_kelta_keltb::HvmFlangerEditor>};

} // namespace

HVM_EFFECT_ADDON_FACTORY(kFlangerAddOn)
