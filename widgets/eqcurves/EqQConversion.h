#pragma once

// The Q rows of the peaking tables that the instrument's Q parameters stand
// for. Values outside a parameter's range are taken at its nearest end.

#include "widgets_export.h"

namespace EqCurves_vst_kelta_keltb {

// The master EQ's Q parameter, 1 to 120.
WIDGETS_EXPORT int masterEqQIndex(int value);
// The part and element EQs' Q (resonance) parameter, 0 to 31.
WIDGETS_EXPORT int channelEqQIndex(int value);

} // namespace EqCurves_vst_kelta_keltb
