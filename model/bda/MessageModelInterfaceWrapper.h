#pragma once

#include "model/cma/core/MessageModel.h"

#include <memory>

namespace BDA_vst_kelta_keltb {

// Holds the engine's message-model interface, or none (then ids go unseen).
class MessageModelInterfaceWrapper {
public:
    MessageModelInterfaceWrapper() = default;
    virtual ~MessageModelInterfaceWrapper() = default;

    MessageModelInterfaceWrapper(const MessageModelInterfaceWrapper&) = delete;
    MessageModelInterfaceWrapper& operator=(const MessageModelInterfaceWrapper&) = delete;

    void reset(std::unique_ptr<CMA_vst_kelta_keltb::MessageModelInterface> interface)
    {
        m_interface = std::move(interface);
    }
    CMA_vst_kelta_keltb::MessageModelInterface* get() const { return m_interface.get(); }

    // Writes the id when an interface is held.
    void setId(unsigned short id) const
    {
        if (m_interface)
            m_interface->setId(id);
    }

private:
    std::unique_ptr<CMA_vst_kelta_keltb::MessageModelInterface> m_interface;
};

} // namespace BDA_vst_kelta_keltb
