#pragma once

#include "orv_cma_export.h"

#include <cstdint>
#include <optional>

namespace CMA_vst_kelta_keltb {

class AdditionalParameterModel;
class MultiParameterModel;

// What a multi part parameter records on the tone-generator road: its value
// as the part's common settings move it, while its parameter change carries
// the part's own value.
struct PartTgValue {
    unsigned char value;
    // The tone generator damps the part first (Part Switch off or overridden).
    bool damp = false;
};

struct PartTgContext {
    MultiParameterModel& multi;
    AdditionalParameterModel& additional;
    uint32_t state;
};

// The record value of part p's parameter index with value v; no value when
// the parameter records nothing in the state (Receive Volume/Expression
// outside the multi and demo states).
ORV_CMA_EXPORT std::optional<PartTgValue> partTgValue(const PartTgContext& context, uint16_t part, uint16_t index,
                                                      unsigned char value);

} // namespace CMA_vst_kelta_keltb
