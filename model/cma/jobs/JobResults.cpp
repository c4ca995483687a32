#include "model/cma/jobs/JobResults.h"

namespace CMA_vst_kelta_keltb::JOB {

ArgumentMemory::ArgumentMemory() : MemoryHolder(PayloadSize_Default) {}

ArgumentMemory::~ArgumentMemory() = default;

} // namespace CMA_vst_kelta_keltb::JOB
