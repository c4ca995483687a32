// The mono phaser's add-on library: editors for a part's insertion, the
// chorus and the audio-input part's insertion.

#include "addons/effects/addon/EffectAddOn.h"
#include "addons/effects/addon/InsertionEditors.h"
#include "addons/effects/phaser/PhaserWidgets.h"

namespace {

using namespace HvmAddOn_vst_kelta_keltb;

const EffectAddOnSpec kMonoAddOn{"HVM_Phaser_Mono", W_GUID(0x0B6364F7, 0x5001, 0x444B, 0xA9, 0xDD, 0x8C, 0xC0, 0x20, 0xE1, 0x2A, 0x3B), 3,
                                 newInsertionChorusAdEditor<HvmPhaser_vst_kelta_keltb::HvmPhaserMonoEditor>};

} // namespace

HVM_EFFECT_ADDON_FACTORY(kMonoAddOn)
