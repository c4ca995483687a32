#pragma once

#include "servers/modelsrv/ModelNode.h"

#include <memory>

namespace ModelSrv_vst_kelta_keltb {

// A node with a fixed number of children of class T, built together in one
// block in index order (child i has id i) and owned by the array. T is
// constructed from (parent, name) and joins the parent itself.
template <typename T, uint16_t N> class ModelNodeArray : public ModelNode {
public:
    ModelNodeArray(ModelPart* parent, char const* name, uint16_t count)
        : ModelNode(parent, name), childBlock(std::allocator<T>().allocate(count)), childSum(count)
    {
        for (uint16_t i = 0; i < count; ++i)
            new (childBlock + i) T(this, nullptr);
    }

    ~ModelNodeArray() override
    {
        for (uint16_t i = childSum; i > 0; --i)
            childBlock[i - 1].~T();
        std::allocator<T>().deallocate(childBlock, childSum);
    }

    T& operator[](uint16_t index) { return childBlock[index]; }
    uint16_t size() const { return childSum; }

private:
    T* childBlock;
    uint16_t childSum;
};

} // namespace ModelSrv_vst_kelta_keltb
