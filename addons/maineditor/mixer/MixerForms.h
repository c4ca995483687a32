#pragma once

// The forms of the mixing mixer panels and their strips.

#include "addons/maineditor/mixer/MixerForm.h"

namespace MainEditor_vst_kelta_keltb::MixerForms {

// Mixing mixers: the panel frames (the strips and select buttons come from
// the panel) and the part strips.
extern const FormSpec PartS;
extern const FormSpec PartL;
extern const FormSpec PartSBar;
extern const FormSpec PartLBar;
} // namespace MainEditor_vst_kelta_keltb::MixerForms
