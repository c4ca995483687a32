#include "model/cma/trees/MasterParamSpecs.h"

#include "model/cma/specs/MasterValueTables.h"

namespace CMA_vst_kelta_keltb {

namespace {

constexpr ValueTable modeChangeValues = makeValueTable(masterCommonModeChangeValueTable);

} // namespace

const ValueTable* MasterCommonParam8SpecInterface::valueTable(uint16_t p)
{
    return p == MasterCommonParam8::ModeChange ? &modeChangeValues : nullptr;
}

} // namespace CMA_vst_kelta_keltb
