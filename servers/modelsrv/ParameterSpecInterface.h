#pragma once

#include <cstdint>
#include <cstring>

namespace ModelSrv_vst_kelta_keltb {

template <typename T> class ModelParameters;

// The bounds of one parameter: minimum(p) and maximum(p) of its spec.
template <typename T> struct ParameterRange {
    T minimum;
    T maximum;
};

// Describes the parameters of a ModelParameters<T> array: count, names,
// limits, initial values, value names and type changes. The option byte and
// the format byte of the name operations are handed through unchanged.
//
// A subclass implements the pure operations (the model's specs answer them
// from constant tables) and may replace increase, decrease and correct, the
// name searches, and limits or counts of single parameters. A spec that finds
// both bounds of a parameter in one record answers range with one look-up
// (every set asks for both through correct); it then answers minimum and
// maximum through range, so that a subclass replacing a bound replaces
// range. The array calls init from its constructor; during a set it calls
// correct, then, once the value is stored, isEnableUpdate,
// isChangeTypeTriggerParameter and changeType, and when changeType answers
// true, changeTypeParameterSum, parameterSum and initial for each parameter
// it re-initialises. Nothing here answers a byte count: sum counts values,
// the *Sum operations count parameters, types or templates, and the index
// operations answer positions.
template <typename T> class ParameterSpecInterface {
public:
    virtual ~ParameterSpecInterface() = default;

    // Called once by the array's constructor after its element count is set.
    virtual void init(ModelParameters<T>* params) = 0;
    // True asks the array to re-initialise the parameters from
    // changeTypeParameterSum() onwards.
    virtual bool changeType(T& value, uint16_t p, ModelParameters<T>* params) = 0;
    virtual uint16_t changeTypeParameterSum() = 0;
    virtual bool isChangeTypeTriggerParameter(uint16_t p) = 0;
    virtual void enableInitAtChangeType(bool enable) = 0;

    virtual uint16_t currentType() = 0;
    virtual uint16_t typeSum() = 0;
    virtual char const* typeName(uint16_t p, uint8_t type) = 0;
    virtual uint16_t currentInitial() = 0;
    virtual uint16_t initialSum() = 0;
    virtual char const* initialName(uint16_t p, uint8_t set) = 0;

    virtual uint16_t parameterSum() = 0;
    virtual char const* parameterName(uint16_t p, uint8_t option) = 0;
    virtual uint32_t sum(uint16_t p) = 0;
    virtual T initial(uint16_t p) = 0;
    virtual T maximum(uint16_t p) = 0;
    virtual T minimum(uint16_t p) = 0;
    virtual T center(uint16_t p) = 0;
    // Both bounds at once; by default minimum(p) and maximum(p).
    virtual ParameterRange<T> range(uint16_t p) { return {minimum(p), maximum(p)}; }

    virtual bool isNeedConvertName(uint16_t p) = 0;
    // Name of the index-th named value; index 0 is the value minimum(p).
    virtual char const* nameFromIndex(uint16_t p, uint8_t option, uint8_t format, uint32_t index) = 0;
    // Name of a value, or null when it has none.
    virtual char const* nameFromValue(uint16_t p, uint8_t option, uint8_t format, T const& value) = 0;
    virtual bool isEnableUpdate(uint16_t p) = 0;

    virtual bool indexFromName(uint16_t p, uint8_t option, uint8_t format, char const* name, uint32_t* index)
    {
        return findName(p, option, format, name, index);
    }

    virtual uint32_t indexFromValue(uint16_t p, T const& value) = 0;

    virtual bool valueFromName(uint16_t p, uint8_t option, uint8_t format, char const* name, T* value)
    {
        uint32_t index = 0;
        if (!findName(p, option, format, name, &index))
            return false;
        *value = valueFromIndex(p, index);
        return true;
    }

    virtual T valueFromIndex(uint16_t p, uint32_t index) = 0;

    // Steps up by one below the maximum; a value at the maximum stays.
    virtual void increase(ModelParameters<T>& params, uint16_t p, T& value)
    {
        (void)params;
        if (value < maximum(p))
            ++value;
    }

    // Steps down by one above the minimum; a value at the minimum stays.
    virtual void decrease(ModelParameters<T>& params, uint16_t p, T& value)
    {
        (void)params;
        if (value > minimum(p))
            --value;
    }

    // Clamps value into range(p); false would drop the value.
    virtual bool correct(ModelParameters<T>& params, uint16_t p, T& value)
    {
        (void)params;
        ParameterRange<T> const bounds = range(p);
        if (value > bounds.maximum)
            value = bounds.maximum;
        else if (value < bounds.minimum)
            value = bounds.minimum;
        return true;
    }

private:
    // Exact, case-sensitive search through the value names of p.
    bool findName(uint16_t p, uint8_t option, uint8_t format, char const* name, uint32_t* index)
    {
        if (name == nullptr || !isNeedConvertName(p))
            return false;
        uint32_t const count = sum(p);
        for (uint32_t i = 0; i < count; ++i) {
            char const* candidate = nameFromIndex(p, option, format, i);
            if (candidate != nullptr && std::strcmp(candidate, name) == 0) {
                *index = i;
                return true;
            }
        }
        return false;
    }
};

} // namespace ModelSrv_vst_kelta_keltb
