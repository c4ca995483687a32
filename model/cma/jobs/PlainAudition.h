#pragma once

#include "orv_cma_export.h"

#include "servers/modelsrv/ModelLeaf.h"

#include <cstdint>
#include <functional>

namespace CMA_vst_kelta_keltb {

class MultiRecallBase;

// The steps the plain auditions of stored multis and performances share:
// they begin once, select stored contents through the editor's numbers any
// number of times, and end only what was begun. While begun, the multi side
// is locked (its updates off) and the compare state is set.
class ORV_CMA_EXPORT PlainAudition {
public:
    using TryComparisonLeaf = ModelSrv_vst_kelta_keltb::ModelLeafLimit<unsigned char, 0, 1>;

    explicit PlainAudition(MultiRecallBase& job) : m_job(job) {}

    bool begun() const { return m_begun; }
    // `keep` saves the edit; answers its result, or success when begun.
    uint32_t begin(const std::function<uint32_t()>& keep);
    // `write` sets the editor's numbers, with the current-number
    // correction off and, once begun, the lock lifted meanwhile; `begin`
    // runs first when the editor's "Try Comparison" asks for it.
    void select(TryComparisonLeaf& tryComparison, const std::function<void()>& begin,
                const std::function<void()>& write);
    // `restore` brings back the edit with the lock lifted; answers its
    // result, or success when nothing was begun.
    uint32_t end(const std::function<uint32_t()>& restore);

private:
    MultiRecallBase& m_job;
    bool m_begun = false;
};

} // namespace CMA_vst_kelta_keltb
