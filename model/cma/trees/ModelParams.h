#pragma once

#include "orv_cma_export.h"
#include "servers/evtsrv/MemoryHolder.h"
#include "servers/modelsrv/ModelConstants.h"
#include "servers/modelsrv/ModelParameters.h"

#include <cstdint>
#include <istream>

namespace CMA_vst_kelta_keltb {

// A parameter block of one value width whose indices are parameter numbers.
// Two switches govern values that arrive from outside (sets, client writes,
// image loads): with the update flag clear they are consumed and dropped;
// with the reflect flag set they go to the first subscribed updater instead
// of the image.
template <typename T> class ModelParams : public ModelSrv_vst_kelta_keltb::ModelParameters<T> {
public:
    using Base = ModelSrv_vst_kelta_keltb::ModelParameters<T>;
    using Spec = ModelSrv_vst_kelta_keltb::ParameterSpecInterface<T>;
    using ModelPart = ModelSrv_vst_kelta_keltb::ModelPart;
    using ModelRoot = ModelSrv_vst_kelta_keltb::ModelRoot;
    using MemoryHolder = EvtSrv_vst_kelta_keltb::MemoryHolder;

    ModelParams(Spec& spec, ModelPart* parent, const char* name) : Base(spec, parent, name) {}

    void enableReflect(bool enable) { m_reflect = enable; }
    void enableUpdate(bool enable) { m_update = enable; }
    bool isReflectEnabled() const { return m_reflect; }
    bool isUpdateEnabled() const { return m_update; }

    // Sets parameters first..last to the block's initial values, each write
    // passing force on.
    void setInitialValues(uint16_t first, uint16_t last, bool force)
    {
        for (uint32_t p = first; p <= last; ++p)
            setInitialValue(static_cast<uint16_t>(p), force);
    }

    void setInitialValue(uint16_t p, bool force) { this->set(initialValue(p), p, force); }

    // The initial value of parameter p, which becomes the current index.
    T initialValue(uint16_t p)
    {
        this->currentIndex = p;
        return this->initial();
    }

    // Writes every parameter in one set, values[p] to parameter p: each is
    // corrected, compared (unless forced), stored and announced in turn, as
    // one set per parameter would do it.
    uint32_t setAll(const T* values, bool force)
    {
        return this->setToServer(values, ModelSrv_vst_kelta_keltb::ModelPartIndex_All, this->getRoot(), force);
    }

    // The stored value of parameter p (0 when it cannot be read).
    T value(uint16_t p)
    {
        T stored{};
        this->get(stored, p, false);
        return stored;
    }

    uint32_t deserialize(const void* src, uint16_t idx, ModelRoot* root, bool force) override
    {
        if (!m_update)
            return byteCount(idx);
        if (!m_reflect)
            return Base::deserialize(src, idx, root, force);
        reflectValues(static_cast<const T*>(src), idx);
        return byteCount(idx);
    }

    uint32_t deserialize(MemoryHolder& holder, uint16_t idx, ModelRoot* root, bool force) override
    {
        if (m_update)
            return Base::deserialize(holder, idx, root, force);
        return skipValues(idx, [&](T& scratch, uint16_t) { this->decodeChild(holder, &scratch); });
    }

    uint32_t deserialize(std::istream& stream, uint16_t idx, ModelRoot* root, bool force) override
    {
        if (m_update)
            return Base::deserialize(stream, idx, root, force);
        return skipValues(idx, [&](T& scratch, uint16_t p) { this->fromStringChild(stream, &scratch, p); });
    }

    // Hands value as element p to the first subscribed updater, or to every
    // one that watches p (as a change of p would), without storing it; p
    // becomes the current index.
    void pushToUpdaters(T const& value, uint16_t p, bool everyUpdater)
    {
        this->currentIndex = p;
        if (!everyUpdater) {
            if (ModelSrv_vst_kelta_keltb::ModelUpdater<T>* first = this->firstUpdater())
                first->update(this, value, p);
            return;
        }
        this->forEachUpdaterOf(
            p, [&](ModelSrv_vst_kelta_keltb::ModelUpdater<T>* updater) { updater->update(this, value, p); });
    }

private:
    uint32_t byteCount(uint16_t idx)
    {
        return idx == ModelSrv_vst_kelta_keltb::ModelPartIndex_All
                   ? this->getElementSum() * uint32_t{sizeof(T)}
                   : uint32_t{sizeof(T)};
    }

    void reflectValues(const T* values, uint16_t idx)
    {
        ModelSrv_vst_kelta_keltb::ModelUpdater<T>* first = this->firstUpdater();
        if (first == nullptr)
            return;
        if (idx != ModelSrv_vst_kelta_keltb::ModelPartIndex_All) {
            first->update(this, values[0], idx);
            return;
        }
        for (uint16_t p = 0; p < this->getElementSum(); ++p)
            first->update(this, values[p], p);
    }

    template <typename Reader> uint32_t skipValues(uint16_t idx, Reader&& read)
    {
        T scratch{};
        if (idx != ModelSrv_vst_kelta_keltb::ModelPartIndex_All) {
            read(scratch, idx);
            return ModelSrv_vst_kelta_keltb::ModelRes_Success;
        }
        if (this->getElementSum() == 0)
            return ModelSrv_vst_kelta_keltb::ModelRes_DoNothing;
        for (uint16_t p = 0; p < this->getElementSum(); ++p)
            read(scratch, p);
        return ModelSrv_vst_kelta_keltb::ModelRes_Success;
    }

    bool m_reflect = false;
    bool m_update = true;
};

// Instantiated once, in the library, for the value types of the model.
extern template class ORV_CMA_EXPORT ModelParams<unsigned char>;
extern template class ORV_CMA_EXPORT ModelParams<unsigned short>;
extern template class ORV_CMA_EXPORT ModelParams<unsigned int>;

// The 8-bit block behind a part that an updater of such a block is handed.
inline ModelParams<unsigned char>& param8BlockOf(ModelSrv_vst_kelta_keltb::ModelPart* part)
{
    return *static_cast<ModelParams<unsigned char>*>(part);
}

} // namespace CMA_vst_kelta_keltb
