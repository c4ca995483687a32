#pragma once

#include "model/cma/specs/ParamSpecRecords.h"

#include <cstdint>

// The records of the effect tables: per kind a table of types, each with the
// rows of its parameter slots and its templates, a table of bank numbers and
// a table of categories.
namespace CMA_vst_kelta_keltb {

enum EffectDisplayForm : uint16_t {
    EffectDisplay_Names = 0, // the value names, or the plain number
    EffectDisplay_Time = 1,  // tenths of a millisecond, shown as "%d.%dms"
};

struct EffectParameterSpec {
    const char* name; // "---" for an empty slot
    uint32_t count;   // 0 for an empty slot
    uint16_t maximum;
    uint16_t minimum;
    uint16_t center;
    uint16_t initial; // not consulted: the templates give the initial values
    const ValueNames* valueNames;
    uint16_t displayForm;
};

struct EffectTemplate {
    const char* name;
    const uint16_t* values; // one per parameter slot; empty slots hold 0
};

struct EffectTypeSpec {
    const char* name;
    const EffectParameterSpec* parameters;
    const EffectTemplate* templates;
    uint16_t templateSum;
};

struct EffectCategorySpec {
    const char* name;
    const char* shortName;
    uint16_t firstType; // the types of a category are contiguous
};

// Bank MSB and LSB of one effect type.
struct EffectBank {
    unsigned char msb;
    unsigned char lsb;
};

} // namespace CMA_vst_kelta_keltb
