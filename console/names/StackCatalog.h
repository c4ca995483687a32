#pragma once

#include "console/names/ContentCatalog.h"
#include "console/names/ModelFavoriteMirror.h"
#include "console/names/WorkContentSource.h"

namespace ConsoleNames_vst_kelta_keltb {

// The content catalogue over one server stack: its content work and the
// additional model that mirrors favourite marks to the instrument. `owner`
// tells which stack it was made for.
struct StackCatalog {
    StackCatalog(const void* stack, ContSrv_vst_kelta_keltb::Work& work,
                 CMA_vst_kelta_keltb::AdditionalParameterModel& additional)
        : owner(stack), source(work), mirror(additional), catalog(source, mirror)
    {
    }

    const void* owner;
    WorkContentSource source;
    ModelFavoriteMirror mirror;
    ContentCatalog catalog;
};

} // namespace ConsoleNames_vst_kelta_keltb
