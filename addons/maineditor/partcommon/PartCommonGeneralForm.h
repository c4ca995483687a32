#pragma once

// The form of the general page of a part: voice name and category, part
// mode, key assign, receive channel, micro tuning, detune, note shift,
// pitch-bend range, velocity sense and limits, portamento, envelope and
// filter offsets, the three-band part EQ with its graph, output select and
// sends.

#include "addons/maineditor/partcommon/PageForm.h"

namespace PartCommon_vst_kelta_keltb::PartCommonGeneralForm {

extern const PageFormSpec Spec;

// The settings of the name editor and the EQ graph that no preset gives;
// the graph then takes its lasting object name, "band3Equalizer".
void setUpNameAndEq(QWidget* page);

} // namespace PartCommon_vst_kelta_keltb::PartCommonGeneralForm
