#pragma once

#include "servers/modelsrv/ModelElementCoding.h"
#include "servers/modelsrv/ModelUpdateManager.h"

#include "orv_syssrv_export.h"

namespace ModelSrv_vst_kelta_keltb {

// A fixed array of typed values, element i at memory + i * sizeof(T). An
// element index at or beyond elementSum (other than ModelPartIndex_All)
// addresses nothing: it has no memory and a size of 0, and the operations
// that take it refuse it with ModelRes_OutOfRange.
//
// Subclasses supply encodeChild and decodeChild, and may replace
// correctMemoryChild, toStringChild and fromStringChild, inc and dec, and
// maximum and minimum; the ModelPart operations are done here, element by
// element. A set (set -> setToServer -> deserialize) takes each element in
// turn, ModelPartIndex_All every one, through ModelPart's order: correctMemory
// (correctMemoryChild for each element) -> compare -> copy -> sendUpdate ->
// update, which hands each updater that watches the element
// update(part, value, element index).
// serialize(void*), deserialize(const void*) and invert answer the byte
// count summed over the elements; the other operations answer result codes.
template <typename T> class ModelLeavesBase : public ModelUpdateManager<ModelPart, T> {
public:
    using ModelUpdateManager<ModelPart, T>::update;

    ModelLeavesBase(ModelPart* parent, char const* name) : ModelUpdateManager<ModelPart, T>(parent, name) {}

    bool isElementIndex(uint16_t idx) const { return idx < elementSum; }
    bool isValidIndex(uint16_t idx) const { return idx == ModelPartIndex_All || idx < elementSum; }

    void* getMemory(uint16_t idx) final
    {
        if (this->memory == nullptr || !isValidIndex(idx))
            return nullptr;
        return idx == ModelPartIndex_All ? this->memory : elementAt(this->memory, idx);
    }

    uint32_t getMemorySize(uint16_t idx) final
    {
        if (idx == ModelPartIndex_All)
            return elementSum * static_cast<uint32_t>(sizeof(T));
        return isElementIndex(idx) ? sizeof(T) : 0;
    }

    uint16_t getElementSum() override { return elementSum; }

    uint32_t getElementNames(std::vector<std::string>& names) override
    {
        if (elementNames == nullptr)
            return ModelRes_DoNothing;
        for (uint16_t i = 0; i < elementSum; ++i)
            names.emplace_back(elementNames[i] == nullptr ? "" : elementNames[i]);
        return ModelRes_Success;
    }

    bool correctMemory(void* value, uint16_t idx) final
    {
        bool accepted = true;
        forElements(idx, value, [&](uint16_t i, void* element) {
            accepted = correctMemoryChild(element, i) && accepted;
            return ModelRes_Success;
        });
        return accepted;
    }

    // ModelPart's, kept for every element array, so that an element is taken
    // in by comparing and copying its bytes (takeElementIn).
    bool isEqualMemory(void const* a, void const* b, uint16_t idx) final
    {
        return ModelPart::isEqualMemory(a, b, idx);
    }
    uint32_t copyMemory(void* dst, void const* src, uint16_t idx) final
    {
        return ModelPart::copyMemory(dst, src, idx);
    }

    uint32_t encode(MemoryHolder& holder, void const* value, uint16_t idx) override
    {
        return forElements(idx, const_cast<void*>(value),
                           [&](uint16_t, void* element) { return encodeChild(holder, element); });
    }

    uint32_t decode(MemoryHolder& holder, void* value, uint16_t idx) override
    {
        return forElements(idx, value, [&](uint16_t, void* element) { return decodeChild(holder, element); });
    }

    uint32_t toString(std::ostream& stream, void* value, uint16_t idx) override
    {
        return forElements(idx, value,
                           [&](uint16_t i, void* element) { return toStringChild(stream, element, i); });
    }

    uint32_t fromString(std::istream& stream, void* value, uint16_t idx) override
    {
        return forElements(idx, value,
                           [&](uint16_t i, void* element) { return fromStringChild(stream, element, i); });
    }

    uint32_t invert(void* image, uint16_t idx) override
    {
        return sumOverElements(idx, image,
                               [&](uint16_t i, void* element) { return ModelPart::invert(element, i); });
    }

    // The whole array is one block of the image and is copied at once: the
    // same bytes and count as copying element by element (every element of
    // an image has its memory; without an image nothing is copied).
    uint32_t serialize(void* dst, uint16_t idx) override
    {
        if (idx == ModelPartIndex_All) {
            if (this->memory == nullptr)
                return 0;
            return ModelPart::copyMemory(dst, this->memory, idx);
        }
        return sumOverElements(idx, dst,
                               [&](uint16_t i, void* element) { return ModelPart::serialize(element, i); });
    }

    uint32_t deserialize(void const* src, uint16_t idx, ModelRoot* root, bool force) override
    {
        return sumOverElements(idx, const_cast<void*>(src), [&](uint16_t i, void* element) {
            return takeElementIn(element, i, root, force);
        });
    }

    uint32_t serialize(MemoryHolder& holder, uint16_t idx) override
    {
        return forIndexes(idx, [&](uint16_t i) {
            ModelPart::serialize(holder, i);
            return ModelRes_Success;
        });
    }

    uint32_t deserialize(MemoryHolder& holder, uint16_t idx, ModelRoot* root, bool force) override
    {
        return forIndexes(idx, [&](uint16_t i) { return ModelPart::deserialize(holder, i, root, force); });
    }

    uint32_t serialize(std::ostream& stream, uint16_t idx) override
    {
        return forIndexes(idx, [&](uint16_t i) { return ModelPart::serialize(stream, i); });
    }

    uint32_t deserialize(std::istream& stream, uint16_t idx, ModelRoot* root, bool force) override
    {
        return forIndexes(idx, [&](uint16_t i) { return ModelPart::deserialize(stream, i, root, force); });
    }

    uint32_t update(void* value, uint16_t idx) override
    {
        if (idx != ModelPartIndex_All) {
            this->forEachUpdaterOf(
                idx, [&](ModelUpdater<T>* updater) { updater->update(this, elementValue(value), idx); });
            return ModelRes_Success;
        }
        uint16_t const count = this->getElementSum();
        if (count == 0)
            return ModelRes_DoNothing;
        for (uint16_t i = 0; i < count; ++i)
            this->forEachUpdaterOf(i, [&](ModelUpdater<T>* updater) {
                updater->update(this, elementValue(elementAt(value, i)), i);
            });
        return ModelRes_Success;
    }

    uint32_t update(ModelUpdater<T>* updater, void* value, uint16_t idx) override
    {
        if (idx != ModelPartIndex_All) {
            updater->update(this, elementValue(value), idx);
            return ModelRes_Success;
        }
        for (uint16_t i = 0; i < this->getElementSum(); ++i)
            updater->update(this, elementValue(elementAt(value, i)), i);
        return ModelRes_Success;
    }

    virtual uint32_t set(T const& value, uint16_t idx, bool force)
    {
        if (!isValidIndex(idx))
            return ModelRes_OutOfRange;
        return this->setToServer(&value, idx, this->getRoot(), force);
    }

    virtual uint32_t get(T& value, uint16_t idx, bool force)
    {
        if (!isValidIndex(idx))
            return ModelRes_OutOfRange;
        ModelRoot* root = this->getRoot();
        // One element is read from the image as getFromServer reads it:
        // always on the serving side, unless forced on a client.
        if (idx != ModelPartIndex_All && root != nullptr && this->memory != nullptr &&
            (!force || root->isServer())) {
            value = elementValue(elementAt(this->memory, idx));
            return ModelRes_Success;
        }
        return this->getFromServer(&value, idx, root, force);
    }

    virtual uint32_t inc(uint16_t, bool) { return ModelRes_Success; }
    virtual uint32_t dec(uint16_t, bool) { return ModelRes_Success; }
    virtual uint32_t encodeChild(MemoryHolder& holder, void const* element) = 0;
    virtual uint32_t decodeChild(MemoryHolder& holder, void* element) = 0;
    virtual uint32_t toStringChild(std::ostream&, void*, uint16_t) { return ModelRes_Success; }
    virtual uint32_t fromStringChild(std::istream&, void*, uint16_t) { return ModelRes_Success; }
    virtual bool correctMemoryChild(void*, uint16_t) { return true; }
    virtual bool maximum(T&) { return false; }
    virtual bool minimum(T&) { return false; }

    char const* const* elementNames = nullptr;
    uint16_t elementSum = 0;
    uint16_t currentIndex = 0;

protected:
    static void* elementAt(void* base, uint16_t i)
    {
        return static_cast<unsigned char*>(base) + i * sizeof(T);
    }

    static T elementValue(void const* element)
    {
        if constexpr (std::is_trivially_copyable_v<T>) {
            T value;
            std::memcpy(static_cast<void*>(&value), element, sizeof(T));
            return value;
        } else {
            return *static_cast<T const*>(element);
        }
    }

    // Reads element idx, steps it with step(value) and writes it back; only
    // a single element index is accepted.
    template <typename Step> uint32_t stepElement(uint16_t idx, bool force, Step&& step)
    {
        if (!isElementIndex(idx))
            return ModelRes_OutOfRange;
        T value{};
        uint32_t const result = get(value, idx, false);
        if (result != ModelRes_Success)
            return result;
        if (!step(value))
            return ModelRes_Success;
        return set(value, idx, force);
    }

private:
    // ModelPart::deserialize(const void*) of element i, as a whole image takes
    // each element in turn: the value is corrected (reading the elements
    // taken in before it), compared, copied and announced in that order, and
    // its size counts unless there is no image. The element's bytes are held
    // and compared in place of the general form's scratch buffer; every step
    // it takes through a virtual call is final in this class.
    uint32_t takeElementIn(void const* src, uint16_t i, ModelRoot* root, bool force)
    {
        if (this->memory == nullptr)
            return 0;
        alignas(T) unsigned char value[sizeof(T)];
        std::memcpy(value, src, sizeof(T));
        void* target = elementAt(this->memory, i);
        if (!correctMemoryChild(value, i))
            return sizeof(T);
        if (!force && std::memcmp(target, value, sizeof(T)) == 0)
            return sizeof(T);
        std::memcpy(target, value, sizeof(T));
        if (root != nullptr)
            root->noteChange();
        // The check pass of a load fills a copy of the image and tells nobody.
        if (root == nullptr || root->getLoadPass() != ModelRoot::LoadPass_Check)
            this->sendUpdate(value, i, root, SubscriberId_Void);
        return sizeof(T);
    }

    // Runs op(i) for element idx or for every element; stops at the first
    // failure. An index that addresses nothing is refused.
    template <typename Op> uint32_t forIndexes(uint16_t idx, Op&& op)
    {
        if (!isValidIndex(idx))
            return ModelRes_OutOfRange;
        if (idx != ModelPartIndex_All)
            return op(idx);
        for (uint16_t i = 0; i < elementSum; ++i) {
            uint32_t const result = op(i);
            if (result != ModelRes_Success)
                return result;
        }
        return ModelRes_Success;
    }

    // forIndexes over the elements of a value buffer (the buffer holds one
    // element for an element index, elementSum of them for ModelPartIndex_All).
    template <typename Op> uint32_t forElements(uint16_t idx, void* value, Op&& op)
    {
        bool const whole = idx == ModelPartIndex_All;
        return forIndexes(idx, [&](uint16_t i) { return op(i, whole ? elementAt(value, i) : value); });
    }

    // Sums op(i, element) over the elements; 0 for an index that addresses nothing.
    template <typename Op> uint32_t sumOverElements(uint16_t idx, void* base, Op&& op)
    {
        uint32_t total = 0;
        forElements(idx, base, [&](uint16_t i, void* element) {
            total += op(i, element);
            return ModelRes_Success;
        });
        return total;
    }
};

// An array of N numbers with their event-buffer and text forms; stepping wraps.
template <typename T, uint16_t N> class ModelLeaves : public ModelLeavesBase<T> {
    using Coding = ModelElementCoding<T>;

public:
    ModelLeaves(ModelPart* parent, char const* name) : ModelLeavesBase<T>(parent, name)
    {
        this->elementSum = N;
    }

    uint32_t inc(uint16_t idx, bool force) override
    {
        return this->stepElement(idx, force, [](T& value) { return ++value, true; });
    }

    uint32_t dec(uint16_t idx, bool force) override
    {
        return this->stepElement(idx, force, [](T& value) { return --value, true; });
    }

    uint32_t encodeChild(MemoryHolder& holder, void const* element) override
    {
        return Coding::encode(holder, element);
    }
    uint32_t decodeChild(MemoryHolder& holder, void* element) override
    {
        return Coding::decode(holder, element);
    }
    uint32_t toStringChild(std::ostream& stream, void* element, uint16_t) override
    {
        return Coding::toString(stream, element);
    }
    uint32_t fromStringChild(std::istream& stream, void* element, uint16_t) override
    {
        return Coding::fromString(stream, element);
    }
};

// One record of a bounds table of ModelLeavesLimit.
struct ModelLeavesLimitRecord {
    unsigned char minimum;
    unsigned char maximum;
    unsigned char reserved;
};

// An array of N numbers bounded per element by a table of N records: set
// limits or refuses out-of-range values by its policy; stepping stops at the
// bounds.
template <typename T, uint16_t N, ModelLeavesLimitRecord const* limits>
class ModelLeavesLimit : public ModelLeaves<T, N> {
public:
    ModelLeavesLimit(ModelPart* parent, char const* name) : ModelLeaves<T, N>(parent, name) {}

    uint32_t set(T const& value, uint16_t idx, bool force) override
    {
        if (!this->isElementIndex(idx))
            return ModelRes_OutOfRange;
        T const low = limits[idx].minimum;
        T const high = limits[idx].maximum;
        T bounded = value;
        if (!applyLimitPolicy(limitPolicy, bounded, low, high))
            return ModelRes_OutOfRange;
        return this->setToServer(&bounded, idx, this->getRoot(), force);
    }

    uint32_t inc(uint16_t idx, bool force) override
    {
        return this->stepElement(idx, force,
                                 [&](T& value) { return value != limits[idx].maximum && (++value, true); });
    }

    uint32_t dec(uint16_t idx, bool force) override
    {
        return this->stepElement(idx, force,
                                 [&](T& value) { return value != limits[idx].minimum && (--value, true); });
    }

    bool maximum(T& value) override { return bound(value, limits[this->currentIndex].maximum); }
    bool minimum(T& value) override { return bound(value, limits[this->currentIndex].minimum); }

    uint8_t limitPolicy = ModelLimitPolicy_Limit;

private:
    bool bound(T& value, unsigned char limit)
    {
        if (!this->isElementIndex(this->currentIndex))
            return false;
        value = limit;
        return true;
    }
};

// Instantiated once, in the library, for the value types of the model.
extern template class ORV_SYSSRV_EXPORT ModelLeavesBase<unsigned char>;
extern template class ORV_SYSSRV_EXPORT ModelLeavesBase<unsigned short>;
extern template class ORV_SYSSRV_EXPORT ModelLeavesBase<unsigned int>;

} // namespace ModelSrv_vst_kelta_keltb
