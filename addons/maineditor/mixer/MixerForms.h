#pragma once

// The forms of the mixer panels and their strips.

#include "addons/maineditor/mixer/MixerForm.h"

namespace MainEditor_vst_kelta_keltb::MixerForms {

// Mixing mixers: the panel frames (the strips and select buttons come from
// the panel) and the part strips.
extern const FormSpec PartS;
extern const FormSpec PartL;
extern const FormSpec PartSBar;
extern const FormSpec PartLBar;

// Voice mixers: one form each, the voice row included.
extern const FormSpec VoiceS;
extern const FormSpec VoiceL;

// Audio-input mixers: the panel frames and their strips.
extern const FormSpec ADFenlinkS;
extern const FormSpec ADFenlinkL;
extern const FormSpec ADFenlinkSBar;
extern const FormSpec ADFenlinkLBar;
} // namespace MainEditor_vst_kelta_keltb::MixerForms
