#pragma once

// The form of the element amplitude page: level, velocity sensitivity,
// curve and offset; pan, alternate, random and scaling pan; level key
// follow with its fader and curve; three envelope graphs at one place
// (filter, pitch, amplitude); the amplitude envelope's times and levels,
// half-damper switch and sustain time, time velocity sensitivity and
// segment; the time key follow with centre key, sensitivity and release
// adjustment and its two curves. Every widget is a direct child of the
// page.

#include "addons/maineditor/partcommon/PageForm.h"

class QWidget;

namespace ElementPages_vst_kelta_keltb::ElementAmplitudeLevelPanAEGForm {

const PartCommon_vst_kelta_keltb::PageFormSpec& spec();

// The settings of the envelope graphs, curves and value texts that no
// preset gives.
void setUpGraphs(QWidget* page);

} // namespace ElementPages_vst_kelta_keltb::ElementAmplitudeLevelPanAEGForm
