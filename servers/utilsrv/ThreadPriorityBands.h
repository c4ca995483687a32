#pragma once

#include "servers/utilsrv/ThreadTypes.h"

#include "orv_syssrv_export.h"

namespace UtilSrv_vst_kelta_keltb {

// Maps priority bands and offsets onto a policy's priority range [min, max]
// split into quarters, and back.
ORV_SYSSRV_EXPORT int priorityInRange(int min, int max, _PriorityType band, int offset);
ORV_SYSSRV_EXPORT _PriorityType bandInRange(int min, int max, int priority, int& offset);

} // namespace UtilSrv_vst_kelta_keltb
