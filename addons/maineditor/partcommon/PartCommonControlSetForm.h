#pragma once

// The form of the control set page of a part: the 18 receive switches and
// the six controller sets (source, destination, depth, element switches)
// with one depth graph, fader and three-label scale per set.

#include "addons/maineditor/partcommon/PageForm.h"

namespace PartCommon_vst_kelta_keltb::PartCommonControlSetForm {

constexpr int SetCount = 6;

const PageFormSpec& spec();

// The object name of a widget of set 1 to 6: stem + set number.
QByteArray setWidget(const char* stem, int set);

} // namespace PartCommon_vst_kelta_keltb::PartCommonControlSetForm
