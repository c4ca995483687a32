#pragma once

#include "transport_export.h"

namespace Transport_vst_kelta_keltb {

// Which libjack the process runs: JACK's own (its clients reach a jackd
// server) or PipeWire's (installed in place of it system-wide, or put first
// on the library path by pw-jack; its clients reach the PipeWire daemon).
// The two find their server in different places, so a look for a server
// asks this first. Decided once, from the loaded libjack.so.0: PipeWire's
// depends on libpipewire, JACK's does not.
enum class JackImplementation { Jackd, PipeWire };

TRANSPORT_EXPORT JackImplementation loadedJackImplementation();

} // namespace Transport_vst_kelta_keltb
