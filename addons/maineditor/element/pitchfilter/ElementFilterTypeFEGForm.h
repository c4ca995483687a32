#pragma once

// The form of an element's filter type and filter EG page: the filter
// response graph, the filter type, cutoff, resonance or width, distance,
// gain, the high-pass cutoff, their velocity and key-follow sensitivities
// with the two overlapping key-follow graphs and, in a lower frame, the
// filter envelope drawn over the amplitude and pitch envelopes with its
// times, levels, velocity sensitivities, depth, curve, segment and time
// key follow.

#include "addons/maineditor/partcommon/PageForm.h"

namespace PitchFilter_vst_kelta_keltb::ElementFilterTypeFEGForm {

const PartCommon_vst_kelta_keltb::PageFormSpec& spec();

// The form on page: the rows, then the filter graph, the two filter
// key-follow graphs and the three envelope graphs, none of which a preset
// gives.
void setupUi(QWidget* page);

} // namespace PitchFilter_vst_kelta_keltb::ElementFilterTypeFEGForm
