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
        children_.reserve(count);
        for (uint16_t id = 0; id < count; ++id)
            children_.push_back(std::make_unique<T>(this, "", args...));
    }

    ~OwnedNodeArray() override
    {
        while (!children_.empty())
            children_.pop_back();
    }

    T& operator[](uint16_t id) { return *children_[id]; }
    uint16_t size() const { return static_cast<uint16_t>(children_.size()); }

private:
    std::vector<std::unique_ptr<T>> children_;
};

} // namespace CMA_vst_kelta_keltb
