/*
 * Model parts that hold a single number, in three layers: access and notification, then conversion
 * and wrapping steps, then bounds. Writes go through set to setToServer and reads through get to
 * getFromServer, both with the part's current root. Stepping is a get followed by a virtual set,
 * so a subclass that overrides set also governs stepped values. A leaf has no elements, so the
 * index parameters are ignored and ModelPartIndex_All is passed on.
 */
#pragma once

#include "servers/modelsrv/ModelElementCoding.h"
#include "servers/modelsrv/ModelUpdateManager.h"

#include "orv_syssrv_export.h"

namespace ModelSrv_vst_kelta_keltb {

// One typed value in the part's slice of the image.
template <typename T> class ModelLeafBase : public ModelUpdateManager<ModelPart, T> {
public:
    using ModelUpdateManager<ModelPart, T>::update;

    ModelLeafBase(ModelPart* parent, char const* name) : ModelUpdateManager<ModelPart, T>(parent, name) {}

    uint32_t getMemorySize(uint16_t) override { return sizeof(T); }

    uint32_t update(void* value, uint16_t) override
    {
        // The value pointer must refer to a properly aligned T, since it is read through a cast
        // and not copied bytewise.
        this->forEachUpdater([&](ModelUpdater<T>* updater) {
            updater->update(this, *static_cast<T const*>(value), ModelPartIndex_All);
        });
        return ModelRes_Success;
    }

    uint32_t update(ModelUpdater<T>* updater, void* value, uint16_t) override
    {
        updater->update(this, *static_cast<T const*>(value), ModelPartIndex_All);
        return ModelRes_Success;
    }

    virtual uint32_t set(T const& value, bool force)
    {
        return this->setToServer(&value, ModelPartIndex_All, this->getRoot(), force);
    }

    virtual uint32_t get(T& value, bool force)
    {
        return this->getFromServer(&value, ModelPartIndex_All, this->getRoot(), force);
    }

    // Answers a result code, not the part itself, and steps without force.
    virtual uint32_t operator++() { return inc(false); }
    virtual uint32_t inc(bool) { return ModelRes_Success; }
    virtual uint32_t operator--() { return dec(false); }
    virtual uint32_t dec(bool) { return ModelRes_Success; }
    // False means there is no upper bound, and the argument is left untouched.
    virtual bool maximum(T&) { return false; }
    virtual bool minimum(T&) { return false; }
};

// A typed value with its event-buffer and text forms; stepping wraps around.
template <typename T> class ModelLeaf : public ModelLeafBase<T> {
    using Coding = ModelElementCoding<T>;

public:
    ModelLeaf(ModelPart* parent, char const* name) : ModelLeafBase<T>(parent, name) {}

    // Works on the value handed in, not on the leaf's own memory, so the same conversion serves
    // scratch buffers as well.
    uint32_t encode(MemoryHolder& holder, void const* value, uint16_t) override
    {
        return Coding::encode(holder, value);
    }
    uint32_t decode(MemoryHolder& holder, void* value, uint16_t) override
    {
        return Coding::decode(holder, value);
    }
    uint32_t toString(std::ostream& stream, void* value, uint16_t) override
    {
        return Coding::toString(stream, value);
    }
    uint32_t fromString(std::istream& stream, void* value, uint16_t) override
    {
        return Coding::fromString(stream, value);
    }

    uint32_t inc(bool force) override { return step(force, +1); }
    uint32_t dec(bool force) override { return step(force, -1); }

protected:
    uint32_t step(bool force, int delta)
    {
        T value{};
        // The read is never forced; the caller's force applies only to the write below.
        uint32_t const result = this->get(value, false);
        if (result != ModelRes_Success)
            return result;
        // The sum is formed in a wider type or wraps as unsigned, and the cast brings it back to
        // T: for an 8-bit leaf 255 + 1 gives 0 and 0 - 1 gives 255.
        return this->set(static_cast<T>(value + delta), force);
    }
};

// A typed value within [MIN, MAX]: set limits or refuses out-of-range values
// by its policy; stepping stops at the bounds.
template <typename T, T MIN, T MAX> class ModelLeafLimit : public ModelLeaf<T> {
public:
    ModelLeafLimit(ModelPart* parent, char const* name) : ModelLeaf<T>(parent, name) {}

    uint32_t set(T const& value, bool force) override
    {
        // The policy may change the value, so it works on a copy. With bounds 1 to 10, a 12 is
        // stored as 10 under Limit and refused under Cut, in which case nothing is sent.
        T bounded = value;
        if (!applyLimitPolicy(limitPolicy, bounded, MIN, MAX))
            return ModelRes_OutOfRange;
        return this->setToServer(&bounded, ModelPartIndex_All, this->getRoot(), force);
    }

    uint32_t inc(bool force) override { return stepWithin(force, MAX, +1); }
    uint32_t dec(bool force) override { return stepWithin(force, MIN, -1); }

    bool maximum(T& value) override
    {
        value = MAX;
        return true;
    }

    bool minimum(T& value) override
    {
        value = MIN;
        return true;
    }

    // Held per object and read at each set, so a change takes effect from the next set on.
    uint8_t limitPolicy = ModelLimitPolicy_Limit;

private:
    uint32_t stepWithin(bool force, T bound, int delta)
    {
        T value{};
        uint32_t const result = this->get(value, false);
        if (result != ModelRes_Success)
            return result;
        // Has to come before the addition: with MIN 0, stepping 0 down would wrap to the largest
        // T, which set would then clamp to MAX. At the bound the call succeeds without a set, even
        // when forced.
        if (value == bound)
            return ModelRes_Success;
        return this->set(static_cast<T>(value + delta), force);
    }
};

// Instantiated once, in the library, for the value types of the model.
extern template class ORV_SYSSRV_EXPORT ModelLeafBase<unsigned char>;
extern template class ORV_SYSSRV_EXPORT ModelLeafBase<unsigned short>;
extern template class ORV_SYSSRV_EXPORT ModelLeafBase<unsigned int>;
// ModelLeafLimit is not listed here, as its bounds are part of its type; it is instantiated where
// it is used.
extern template class ORV_SYSSRV_EXPORT ModelLeaf<unsigned char>;
extern template class ORV_SYSSRV_EXPORT ModelLeaf<unsigned short>;
extern template class ORV_SYSSRV_EXPORT ModelLeaf<unsigned int>;

} // namespace ModelSrv_vst_kelta_keltb
