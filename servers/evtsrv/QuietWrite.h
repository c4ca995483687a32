#pragma once

#include <sys/types.h>

#include <cstddef>

namespace EvtSrv_vst_kelta_keltb {

// write(2) on a pipe or socket whose reader may have gone: the broken pipe
// fails the call with EPIPE, and no SIGPIPE reaches the process, whatever
// the host's signal handling. Only the calling thread's signal mask is
// touched, and only for the duration of the call.
ssize_t writeQuietly(int fd, const void* data, std::size_t length);

} // namespace EvtSrv_vst_kelta_keltb
