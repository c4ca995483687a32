#pragma once

#include "orv_cma_export.h"

#include "model/cma/core/HubTools.h"
#include "model/cma/transmit/MessageSourceRule.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace CMA_vst_kelta_keltb {

// The message-source id under which the model is being changed, and the ids
// it replaced. Every setup() is paired with one returns() by its caller;
// returns() on an empty stack does nothing. The model's writers nest
// setups only a few deep (a received message, a job's write under it, an
// updater's quiet write under that): the ids replaced by setups nested more
// than kKeptIds deep are not kept, and their returns() leave the current id
// as it is. The current id, the depth and the kept ids are atomics, so any
// thread may set up, return and read without a lock: a received message
// costs two atomic operations to set up its id and two to return it.
// Several threads share the one stack: a returns() restores the id its
// setup() replaced when no other thread's setup() or returns() came
// between them.
class ORV_CMA_EXPORT GroupIdManagementTool : public MessageSourceStack {
public:
    static constexpr std::size_t kKeptIds = 64;

    GroupIdManagementTool() = default;

    void setup(uint16_t id) override;
    void returns() override;
    uint16_t current() const { return m_current.load(std::memory_order_acquire); }
    bool check(uint16_t id) const { return current() == id; }

private:
    std::atomic<uint16_t> m_current{MessageSource_Edit};
    // The setups not yet returned.
    std::atomic<std::size_t> m_depth{0};
    std::array<std::atomic<uint16_t>, kKeptIds> m_saved{};
};

} // namespace CMA_vst_kelta_keltb
