// The stereo phaser's add-on library: editors for a part's insertion, the
// chorus and the audio-input part's insertion.

#include "addons/effects/addon/EffectAddOn.h"
#include "addons/effects/addon/InsertionEditors.h"
#include "addons/effects/phaser/PhaserWidgets.h"

namespace {

using namespace HvmAddOn_vst_kelta_keltb;

const EffectAddOnSpec kStereoAddOn{"HVM_Phaser_Stereo", W_GUID(0xD577377B, 0x3003, 0x49BB, 0xB0, 0xEC, 0x5C, 0x01, 0x69, 0x4F, 0xBD, 0xA7), 3,
                                 newInsertionChorusAdEditor<HvmPhaser_vst_kelta_keltb::HvmPhaserStereoEditor>};

} // namespace

HVM_EFFECT_ADDON_FACTORY(kStereoAddOn)
