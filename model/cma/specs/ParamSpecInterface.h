#pragma once

#include "model/cma/specs/RecordSpecInterface.h"

namespace CMA_vst_kelta_keltb {

// Answers every question about a block from the first N records of a
// constant table; holds no state of its own.
template <typename T, auto Table, uint16_t N>
class ParamSpecInterface : public RecordSpecInterface<ParamSpecInterface<T, Table, N>, T> {
    static_assert(specTableLength<Table> >= N, "table shorter than the block");

public:
    uint16_t parameterSum() override { return N; }

    // The record of parameter p; an index beyond the block reads as a
    // parameter the table does not have.
    const ParamSpecRecord<T>& record(uint16_t p) { return p < N ? (*Table)[p] : this->absentRecord(); }
};

} // namespace CMA_vst_kelta_keltb
