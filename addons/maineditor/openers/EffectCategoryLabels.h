#pragma once

// The labels of an effect-type popup: for every type index of an effect
// block, its category's name, ":" and the type's name.

#include "main_editor_addon_export.h"

#include <QString>

class J7RIMemAPI_vst_kelta_keltb;

namespace MainEditor_vst_kelta_keltb {

// One label per type index of the block, from the type's minimum to its
// maximum, joined by ";"; empty when the range is empty. "Trem&Rotary",
// "Distortion" and "Compressor" show as "T&R", "Dist" and "Comp".
MAIN_EDITOR_ADDON_EXPORT QString effectCategoryTypeLabels(const J7RIMemAPI_vst_kelta_keltb& memapi, short element,
                                                          short channel);

} // namespace MainEditor_vst_kelta_keltb
