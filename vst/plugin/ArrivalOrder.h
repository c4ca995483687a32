#pragma once

#include <cstdint>

namespace VstPlugin_vst_kelta_keltb {

// The order in which host values, host states and the editor's edits reach
// the plug-in: a number stamped where each arrives (the host's call, the
// audio thread's block, the editor's change), larger for a later arrival.
// The roads they then take to the document differ in speed; the stamps
// tell which is the newest once they meet. One count for the process, so
// that every thread and every instance stamps from the same sequence (an
// atomic: any thread, without waiting). 0 is never given: it stands for
// "before anything".
namespace ArrivalOrder {
std::uint64_t next();
} // namespace ArrivalOrder

} // namespace VstPlugin_vst_kelta_keltb
