#pragma once

#include <unistd.h>

namespace EvtSrv_vst_kelta_keltb {

// This process's id as the carriers' diagnostics print it (with %d).
inline int processId()
{
    return static_cast<int>(getpid());
}

} // namespace EvtSrv_vst_kelta_keltb
