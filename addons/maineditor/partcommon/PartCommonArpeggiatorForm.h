#pragma once

// The form of the arpeggiator page of a part: arpeggio switch, hold,
// change timing, velocity and key modes, limits, tempo, the six selection
// tabs with the selected selection's type and offsets, quantize, swing,
// octave, accent, random SFX and MIDI output.

#include "addons/maineditor/partcommon/PageForm.h"

namespace PartCommon_vst_kelta_keltb::PartCommonArpeggiatorForm {

extern const PageFormSpec Spec;

} // namespace PartCommon_vst_kelta_keltb::PartCommonArpeggiatorForm
