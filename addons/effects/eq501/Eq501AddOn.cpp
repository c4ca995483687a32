// The EQ 501's add-on library: editors for a part's insertion (id 1) and
// the audio-input part's insertion (id 2); it has no chorus editor.

#include "addons/effects/addon/EffectAddOn.h"
#include "addons/effects/eq501/Eq501Widget.h"

namespace {

using namespace HvmAddOn_vst_kelta_keltb;
using HvmEq501_vst_kelta_keltb::HvmEq501Editor;

QWidget* createEq501Editor(int id)
{
    return id == 1 ? newEditor<HvmInsertionEditorIEditorExtensions, HvmEq501Editor>()
                   : newEditor<HvmAdInsertionEditorIEditorExtensions, HvmEq501Editor>();
}

const EffectAddOnSpec kEq501AddOn{
    "HVM_EQ501", W_GUID(0x6CF6426E, 0x4B07, 0x453C, 0xAF, 0x0D, 0xF3, 0x64, 0x44, 0x04, 0x9E, 0x2F), 2,
    createEq501Editor};

} // namespace

HVM_EFFECT_ADDON_FACTORY(kEq501AddOn)
