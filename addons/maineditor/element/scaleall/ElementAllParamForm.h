#pragma once

// The form of one element row of the all-elements page (479 x 57): the
// element's mode and group popups, the wave field with its library marker,
// velocity and note limits as twin sliders with their texts, and knobs
// with value texts for coarse and fine tune, filter cutoff, pan and level.
// The form names the current element with "FC"; the row renames them.

class QWidget;

namespace ElementScaleAll_vst_kelta_keltb::ElementAllParamForm {

void build(QWidget* row);

} // namespace ElementScaleAll_vst_kelta_keltb::ElementAllParamForm
