#pragma once

#include "orv_cma_export.h"

#include "model/cma/core/HubTools.h"
#include "model/cma/transmit/MessageSourceRule.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace CMA_vst_kelta_keltb {

// The message-source id under which the model is being changed, and the ids
// it replaced. Every setup() is paired with one returns() by its caller;
// returns() on an empty stack does nothing. The mutex guards the stack and
// the write of the current id; current() reads without it.
class ORV_CMA_EXPORT GroupIdManagementTool : public MessageSourceStack {
public:
    GroupIdManagementTool() = default;

    void setup(uint16_t id) override;
    void returns() override;
    uint16_t current() const { return m_current; }
    bool check(uint16_t id) const { return m_current == id; }

private:
    uint16_t m_current = MessageSource_Edit;
    std::vector<uint16_t> m_saved;
    std::mutex m_mutex;
};

} // namespace CMA_vst_kelta_keltb
