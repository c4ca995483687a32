#pragma once

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// What the updaters need of the hub's general state tool: the state it keeps
// and requests to change it.
class GeneralStateView {
public:
    virtual ~GeneralStateView() = default;
    virtual bool isStateVoice() = 0;
    virtual bool isStatePerformance() = 0;
    virtual bool isStateMulti() = 0;
    virtual uint32_t changeStateVoiceToManager(bool wait) = 0;
    virtual uint32_t changeStatePerformanceToManager(bool wait) = 0;
    virtual uint32_t changeStateMultiToManager(bool wait) = 0;
};

// What the updaters need of the hub's message-source tool: a stack of
// message-source ids.
class MessageSourceStack {
public:
    virtual ~MessageSourceStack() = default;
    virtual void setup(uint16_t id) = 0;
    virtual void returns() = 0;
};

} // namespace CMA_vst_kelta_keltb
