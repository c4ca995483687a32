/*
 * Supplies the default answers of a parameter spec, so that a derived class need do little more
 * than provide the record of an index. Names, counts, initial values and centres are read from
 * that record, while both bounds go through range. Conversions between value, index and name are
 * offsets from the minimum. The questions about types and initial sets get empty answers here, for
 * specs that have neither.
 */
#include "model/cma/specs/RecordSpecInterface.h"

namespace CMA_vst_kelta_keltb {

namespace {

// ValueNames::nameOf answers an empty text for a value without a name, so an empty text cannot
// identify a value.
bool isValueName(const char* name)
{
    return name != nullptr && *name != '\0';
}

} // namespace

template <typename T> void RecordSpecInterface<T>::init(Block*) {}

template <typename T> bool RecordSpecInterface<T>::changeType(T&, uint16_t, Block*)
{
    return false;
}

template <typename T> uint16_t RecordSpecInterface<T>::changeTypeParameterSum()
{
    return 0;
}

template <typename T> bool RecordSpecInterface<T>::isChangeTypeTriggerParameter(uint16_t)
{
    return false;
}

template <typename T> void RecordSpecInterface<T>::enableInitAtChangeType(bool) {}

template <typename T> uint16_t RecordSpecInterface<T>::currentType()
{
    return 0;
}

template <typename T> uint16_t RecordSpecInterface<T>::typeSum()
{
    return 0;
}

template <typename T> const char* RecordSpecInterface<T>::typeName(uint16_t, uint8_t)
{
    return "";
}

template <typename T> uint16_t RecordSpecInterface<T>::currentInitial()
{
    return 0;
}

template <typename T> uint16_t RecordSpecInterface<T>::initialSum()
{
    return 0;
}

template <typename T> const char* RecordSpecInterface<T>::initialName(uint16_t, uint8_t)
{
    return "";
}

template <typename T> const char* RecordSpecInterface<T>::parameterName(uint16_t p, uint8_t)
{
    return record(p).name;
}

template <typename T> uint32_t RecordSpecInterface<T>::sum(uint16_t p)
{
    return record(p).count;
}

template <typename T> T RecordSpecInterface<T>::initial(uint16_t p)
{
    return record(p).initial;
}

template <typename T> T RecordSpecInterface<T>::maximum(uint16_t p)
{
    // Going through range lets an override of it, such as the one in RecordRunSpecInterface,
    // decide both bounds.
    return range(p).maximum;
}

template <typename T> T RecordSpecInterface<T>::minimum(uint16_t p)
{
    return range(p).minimum;
}

template <typename T> ModelSrv_vst_kelta_keltb::ParameterRange<T> RecordSpecInterface<T>::range(uint16_t p)
{
    const ParamSpecRecord<T>& bounds = record(p);
    return {bounds.minimum, bounds.maximum};
}

template <typename T> T RecordSpecInterface<T>::center(uint16_t p)
{
    return record(p).center;
}

template <typename T> bool RecordSpecInterface<T>::isNeedConvertName(uint16_t p)
{
    return record(p).valueNames != nullptr;
}

template <typename T>
const char* RecordSpecInterface<T>::nameFromIndex(uint16_t p, uint8_t, uint8_t, uint32_t index)
{
    const ValueNames* names = record(p).valueNames;
    if (names == nullptr)
        return "";
    // Lists are indexed by raw value, so the minimum is added back: with a minimum of 61, index 3
    // reads entry 64. Beyond the end of the list nameOf gives an empty text.
    return names->nameOf(static_cast<uint32_t>(this->minimum(p)) + index);
}

template <typename T>
const char* RecordSpecInterface<T>::nameFromValue(uint16_t p, uint8_t option, uint8_t format, const T& value)
{
    return this->nameFromIndex(p, option, format, this->indexFromValue(p, value));
}

template <typename T> bool RecordSpecInterface<T>::isEnableUpdate(uint16_t)
{
    return true;
}

template <typename T>
bool RecordSpecInterface<T>::indexFromName(uint16_t p, uint8_t option, uint8_t format, const char* name,
                                           uint32_t* index)
{
    // The test comes first, so a null or empty name returns false without reaching the base search
    // and leaves *index as it was.
    return isValueName(name) && Base::indexFromName(p, option, format, name, index);
}

template <typename T>
bool RecordSpecInterface<T>::valueFromName(uint16_t p, uint8_t option, uint8_t format, const char* name, T* value)
{
    return isValueName(name) && Base::valueFromName(p, option, format, name, value);
}

template <typename T> uint32_t RecordSpecInterface<T>::indexFromValue(uint16_t p, const T& value)
{
    // A value below the minimum wraps round: 60 with a minimum of 61 gives 4294967295.
    // nameFromIndex adds the minimum again and wraps back to 60, so nameFromValue still looks up
    // the raw value.
    return static_cast<uint32_t>(value) - static_cast<uint32_t>(this->minimum(p));
}

template <typename T> T RecordSpecInterface<T>::valueFromIndex(uint16_t p, uint32_t index)
{
    // The result is not held to the maximum, and the cast keeps only the bits that fit T: minimum
    // 1 and index 255 give 0 for an unsigned char.
    return static_cast<T>(static_cast<uint32_t>(this->minimum(p)) + index);
}

template <typename T> const ParamSpecRecord<T>& RecordSpecInterface<T>::absentRecord()
{
    // Static storage keeps the returned reference valid after the call, and the name is empty, not
    // null.
    static constexpr ParamSpecRecord<T> absent{"", 0, 0, 0, 0, 0, nullptr};
    return absent;
}

template class RecordSpecInterface<unsigned char>;
template class RecordSpecInterface<unsigned short>;
template class RecordSpecInterface<unsigned int>;

} // namespace CMA_vst_kelta_keltb
