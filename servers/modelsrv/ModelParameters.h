#pragma once

#include "servers/modelsrv/ModelLeaves.h"
#include "servers/modelsrv/ParameterSpecInterface.h"

#include "orv_syssrv_export.h"

#include <string>

namespace ModelSrv_vst_kelta_keltb {

// An array of parameters whose count, limits, names, initial values and type
// changes come from a value spec (not owned; it must outlive the array).
// The index-free queries refer to currentIndex.
//
// Where a set meets the value spec, in this order: correctMemoryChild ->
// spec.correct (false drops the value); then, once the value is in the
// image, sendUpdate -> spec.isEnableUpdate (false: the change stays
// unannounced) -> the updaters and clients -> spec.isChangeTypeTriggerParameter
// and spec.changeType, which may re-initialise the parameters from
// spec.changeTypeParameterSum() on (initilalize: one set per parameter, each
// running this same route) and then sends the Initialize event. The model's
// blocks derive from this class to gate values that arrive from outside
// (deserialize), to give exceptional initial values (initial) and to add
// coupling rules (correctMemoryChild).
template <typename T> class ModelParameters : public ModelLeavesBase<T> {
    using Coding = ModelElementCoding<T>;

public:
    ModelParameters(ParameterSpecInterface<T>& parameterSpec, ModelPart* parent, char const* name)
        : ModelLeavesBase<T>(parent, name), spec(parameterSpec)
    {
        this->elementSum = spec.parameterSum();
        spec.init(this);
    }

    uint32_t getElementNames(std::vector<std::string>& names) override
    {
        for (uint16_t p = 0; p < spec.parameterSum(); ++p) {
            char const* parameterName = spec.parameterName(p, 255);
            names.emplace_back(parameterName == nullptr ? "" : parameterName);
        }
        return ModelRes_Success;
    }

    // A change of a parameter whose spec disables updates stays unannounced;
    // a type trigger may re-initialise the parameters behind it.
    uint32_t sendUpdate(void* value, uint16_t idx, ModelRoot* root, uint16_t target) override
    {
        if (!this->isElementIndex(idx))
            return ModelPart::sendUpdate(value, idx, root, target);
        if (!spec.isEnableUpdate(idx))
            return ModelRes_DoNothing;
        uint32_t const result = ModelPart::sendUpdate(value, idx, root, target);
        T changed = Coding::load(value);
        if (spec.isChangeTypeTriggerParameter(idx) && spec.changeType(changed, idx, this)) {
            initilalize(root, spec.changeTypeParameterSum(), static_cast<uint16_t>(spec.parameterSum() - 1));
            sendInitialize(root);
        }
        return result;
    }

    uint32_t inc(uint16_t idx, bool force) override
    {
        return this->stepElement(idx, force,
                                 [&](T& value) { return spec.increase(*this, idx, value), true; });
    }

    uint32_t dec(uint16_t idx, bool force) override
    {
        return this->stepElement(idx, force,
                                 [&](T& value) { return spec.decrease(*this, idx, value), true; });
    }

    uint32_t encodeChild(MemoryHolder& holder, void const* element) override
    {
        return Coding::encode(holder, element);
    }
    uint32_t decodeChild(MemoryHolder& holder, void* element) override
    {
        return Coding::decode(holder, element);
    }

    // The value's name when the parameter has names, else the number; then a
    // line feed. What is written is what reading gives back: a value that
    // its names leave out, or whose name another value shares, is written as
    // its number; when even the number would read as another value, the
    // stream fails and so does the operation.
    uint32_t toStringChild(std::ostream& stream, void* element, uint16_t p) override
    {
        T const value = Coding::load(element);
        if (spec.isNeedConvertName(p)) {
            char const* valueName = spec.nameFromValue(p, 255, StringFormat_Void, value);
            if (valueName != nullptr && *valueName != '\0' && readsBackAs(p, valueName, value)) {
                stream << valueName << delmtr;
                return ModelRes_Success;
            }
            if (!readsBackAs(p, std::to_string(static_cast<unsigned long>(value)), value)) {
                stream.setstate(std::ios::badbit);
                return ModelRes_OutOfRange;
            }
        }
        Coding::writeNumber(stream, value);
        return ModelRes_Success;
    }

    // Reads one line: a value name of the parameter, else a number. Text that
    // is neither fails the stream and the operation.
    uint32_t fromStringChild(std::istream& stream, void* element, uint16_t p) override
    {
        while (stream.peek() == delmtr)
            stream.get();
        std::string line;
        T value{};
        if (!std::getline(stream, line, delmtr) || !readValue(p, line, value)) {
            stream.setstate(std::ios::failbit);
            return ModelRes_OutOfRange;
        }
        Coding::store(element, value);
        return ModelRes_Success;
    }

    bool correctMemoryChild(void* element, uint16_t p) override
    {
        T value = Coding::load(element);
        bool const accepted = spec.correct(*this, p, value);
        Coding::store(element, value);
        return accepted;
    }

    bool maximum(T& value) override
    {
        value = spec.maximum(this->currentIndex);
        return true;
    }

    bool minimum(T& value) override
    {
        value = spec.minimum(this->currentIndex);
        return true;
    }

    // Sets parameters first to last to their initial values, each write
    // corrected, compared and announced on its own.
    virtual void initilalize(ModelRoot* root, uint16_t first, uint16_t last)
    {
        if (this->elementSum == 0)
            return;
        uint32_t const end = std::min<uint32_t>(last, this->elementSum - 1u);
        for (uint32_t p = first; p <= end; ++p) {
            T const value = spec.initial(static_cast<uint16_t>(p));
            this->setToServer(&value, static_cast<uint16_t>(p), root, false);
        }
    }

    virtual uint32_t sendInitialize(ModelRoot* root)
    {
        return this->sendEvent(root, ModelRoot::EvtTyp_Model_Initialize);
    }

    virtual uint16_t currentType() { return spec.currentType(); }
    virtual uint16_t typeSum() { return spec.typeSum(); }
    // The value spec names types and templates by their number; 255 asks for the full name.
    virtual char const* typeName(uint8_t type) { return spec.typeName(type, 255); }
    virtual uint16_t currentInitial() { return spec.currentInitial(); }
    virtual uint16_t initialSum() { return spec.initialSum(); }
    virtual char const* initialName(uint8_t set) { return spec.initialName(set, 255); }
    virtual uint32_t sum() { return spec.sum(this->currentIndex); }
    virtual T initial() { return spec.initial(this->currentIndex); }

    virtual bool indexFromName(uint8_t option, uint8_t format, char const* text, uint32_t* index)
    {
        return spec.indexFromName(this->currentIndex, option, format, text, index);
    }

    virtual uint32_t indexFromValue(T const& value) { return spec.indexFromValue(this->currentIndex, value); }

    virtual bool valueFromName(uint8_t option, uint8_t format, char const* text, T* value)
    {
        return spec.valueFromName(this->currentIndex, option, format, text, value);
    }

    virtual T valueFromIndex(uint32_t index) { return spec.valueFromIndex(this->currentIndex, index); }

    ParameterSpecInterface<T>& spec;

private:
    // The value a line of the text form names: a value name of p, else a number.
    bool readValue(uint16_t p, std::string const& line, T& value)
    {
        return spec.valueFromName(p, 255, StringFormat_Void, line.c_str(), &value) ||
               Coding::parseNumber(line, value);
    }

    bool readsBackAs(uint16_t p, std::string const& text, T value)
    {
        T read{};
        return readValue(p, text, read) && read == value;
    }
};

// Instantiated once, in the library, for the value types of the model.
extern template class ORV_SYSSRV_EXPORT ModelParameters<unsigned char>;
extern template class ORV_SYSSRV_EXPORT ModelParameters<unsigned short>;
extern template class ORV_SYSSRV_EXPORT ModelParameters<unsigned int>;

} // namespace ModelSrv_vst_kelta_keltb
