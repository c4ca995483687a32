#pragma once

#include "vst/abi/CApi.h"

// Whole function tables of interfaces whose C header gives only the part
// after the three query and count entries.
namespace VstAbi_vst_kelta_keltb {

struct StreamTable : v3_funknown {
    v3_bstream stream;
};

struct ComponentHandlerTable : v3_funknown {
    v3_component_handler handler;
};

struct ComponentHandler2Table : v3_funknown {
    v3_component_handler2 handler2;
};

} // namespace VstAbi_vst_kelta_keltb
