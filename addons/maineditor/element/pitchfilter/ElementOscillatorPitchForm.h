#pragma once

// The form of an element's oscillator and pitch page: the wave strip, SA
// mode and element group, key-on delay as a time or a note value, velocity
// and note limits, velocity cross-fade, a drum key's assign mode, note-off
// receive, alternate group, insertion-effect output and sends, the pitch
// tunes, the pitch key follow and, in a frame of its own, the pitch
// envelope drawn over the amplitude and filter envelopes with its times,
// levels, velocity sensitivities, depth, curve and time key follow.

#include "addons/maineditor/partcommon/PageForm.h"

namespace PitchFilter_vst_kelta_keltb::ElementOscillatorPitchForm {

// The page's background for a normal voice (the form's own) and for a
// drum voice.
inline constexpr char NormalBackground[] = ":/img/editor/srdn_bak_pitch_osc.png";
inline constexpr char DrumBackground[] = ":img/editor/srdn_bak_pitch_osc_drum.png";

const PartCommon_vst_kelta_keltb::PageFormSpec& spec();

// The form on page: the rows, then the three envelope graphs in the pitch
// envelope frame and the pictures no preset gives.
void setupUi(QWidget* page);

} // namespace PitchFilter_vst_kelta_keltb::ElementOscillatorPitchForm
