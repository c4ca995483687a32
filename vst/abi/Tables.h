#pragma once

#include "vst/abi/CApi.h"

// Whole function tables of interfaces whose C header gives only the part
// after the three query and count entries.
namespace VstAbi_vst_kelta_keltb {

// The whole table of an object given as an interface pointer of the C
// interfaces (T**), read as Table (v3_event_list_cpp and the like).
template <class Table, class T>
const Table& tableOf(T** object)
{
    return **static_cast<const Table* const*>(static_cast<const void*>(object));
}

struct StreamTable : v3_funknown {
    v3_bstream stream;
};

struct ComponentHandlerTable : v3_funknown {
    v3_component_handler handler;
};

} // namespace VstAbi_vst_kelta_keltb
