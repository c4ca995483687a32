#pragma once

#include "orv_cma_export.h"

#include "model/cma/specs/MasterSpecTables.h"
#include "model/cma/specs/ParamSpecInterface.h"
#include "model/cma/trees/ValueTableSpec.h"

namespace CMA_vst_kelta_keltb {

// The master common block: "Mode Change" takes only the values of
// masterCommonModeChangeValueTable.
class ORV_CMA_EXPORT MasterCommonParam8SpecInterface
    : public ValueTableSpec<
          ParamSpecInterface<unsigned char, &masterCommonParam8Spec, MasterCommonParam8::Sum>> {
protected:
    const ValueTable* valueTable(uint16_t p) override;
};

} // namespace CMA_vst_kelta_keltb
