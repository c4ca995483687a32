#pragma once

#include "servers/modelsrv/ModelConstants.h"
#include "servers/modelsrv/ModelLeafString.h"

#include <cstdint>
#include <cstring>

namespace CMA_vst_kelta_keltb {

// Writes text, cut to N - 1 characters and zero-padded to N bytes, to the
// whole of a string leaf of N bytes.
template <uint32_t N>
uint32_t writeText(ModelSrv_vst_kelta_keltb::ModelLeafString<N>& leaf, const char* text, bool force)
{
    char buffer[N] = {};
    std::memcpy(buffer, text, strnlen(text, N - 1));
    return leaf.setToServer(buffer, ModelSrv_vst_kelta_keltb::ModelPartIndex_All, leaf.getRoot(), force);
}

// A string leaf of N bytes with the update and reflect flags of ModelParams.
template <uint32_t N> class ModelLeafStr : public ModelSrv_vst_kelta_keltb::ModelLeafString<N> {
public:
    using Base = ModelSrv_vst_kelta_keltb::ModelLeafString<N>;
    using ModelPart = ModelSrv_vst_kelta_keltb::ModelPart;
    using ModelRoot = ModelSrv_vst_kelta_keltb::ModelRoot;

    ModelLeafStr(ModelPart* parent, const char* name) : Base(parent, name) {}

    void enableReflect(bool enable) { m_reflect = enable; }
    void enableUpdate(bool enable) { m_update = enable; }

    uint32_t deserialize(const void* src, uint16_t idx, ModelRoot* root, bool force) override
    {
        if (m_update && !m_reflect)
            return Base::deserialize(src, idx, root, force);
        if (m_update)
            if (ModelSrv_vst_kelta_keltb::ModelUpdater<char*>* first = this->firstUpdater())
                first->update(this, static_cast<const char*>(src), 0);
        return N;
    }

private:
    bool m_reflect = false;
    bool m_update = true;
};

} // namespace CMA_vst_kelta_keltb
