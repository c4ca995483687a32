#pragma once

#include "servers/modelsrv/ModelNode.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace CMA_vst_kelta_keltb {

// A node owning count unnamed children of class T, child i with id i, each
// built from (this, "", args...); they are destroyed last to first.
template <typename T> class OwnedNodeArray : public ModelSrv_vst_kelta_keltb::ModelNode {
public:
    template <typename... Args>
    OwnedNodeArray(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name, uint16_t count,
                   Args&&... args)
        : ModelNode(parent, name)
    {
        m_children.reserve(count);
        for (uint16_t id = 0; id < count; ++id)
            m_children.push_back(std::make_unique<T>(this, "", args...));
    }

    ~OwnedNodeArray() override
    {
        while (!m_children.empty())
            m_children.pop_back();
    }

    T& operator[](uint16_t id) { return *m_children[id]; }
    uint16_t size() const { return static_cast<uint16_t>(m_children.size()); }

private:
    std::vector<std::unique_ptr<T>> m_children;
};

} // namespace CMA_vst_kelta_keltb
