#pragma once

#include "orv_syssrv_export.h"

#include <memory>

namespace ModelSrv_vst_kelta_keltb {

class ModelRoot;

// Stops a root and gives up one hold on it; the last hold deletes it.
struct ORV_SYSSRV_EXPORT ModelRootRelease {
    void operator()(ModelRoot* root) const;
};

// The handle of the owner that built a root: going away, it stops and
// releases the root.
template <typename Root> using ModelRootHandle = std::unique_ptr<Root, ModelRootRelease>;

} // namespace ModelSrv_vst_kelta_keltb
