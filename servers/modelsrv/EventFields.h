#pragma once

#include "servers/evtsrv/MemoryHolder.h"

namespace ModelSrv_vst_kelta_keltb {

// Reads the scalar fields of an event in order and remembers whether any of
// them lay beyond the data.
class EventFields {
public:
    explicit EventFields(EvtSrv_vst_kelta_keltb::MemoryHolder& holder) : m_holder(holder) {}

    template <typename T> T take()
    {
        T value{};
        m_complete = m_holder.read(value) && m_complete;
        return value;
    }

    bool complete() const { return m_complete; }

private:
    EvtSrv_vst_kelta_keltb::MemoryHolder& m_holder;
    bool m_complete = true;
};

} // namespace ModelSrv_vst_kelta_keltb
