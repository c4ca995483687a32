#pragma once

#include "model/cma/specs/ParamSpecRecords.h"
#include "servers/modelsrv/ModelParameters.h"
#include "servers/modelsrv/ParameterSpecInterface.h"

#include <array>
#include <cstddef>
#include <type_traits>

namespace CMA_vst_kelta_keltb {

namespace SpecTableLength {

template <typename Table> struct Of : std::extent<Table> {
};
template <typename Record, std::size_t N>
struct Of<std::array<Record, N>> : std::integral_constant<std::size_t, N> {
};

} // namespace SpecTableLength

// The number of records of the table that a pointer names.
template <auto Table>
constexpr std::size_t specTableLength = SpecTableLength::Of<std::remove_cvref_t<decltype(*Table)>>::value;

// The value-spec operations that answer from one record per parameter. Derived
// supplies record(p), the record that currently describes parameter p, and
// parameterSum(); conversions reach minimum, indexFromValue and nameFromIndex
// through the virtual table so that a subclass replacing them changes them.
template <typename Derived, typename T>
class RecordSpecInterface : public ModelSrv_vst_kelta_keltb::ParameterSpecInterface<T> {
    using Base = ModelSrv_vst_kelta_keltb::ParameterSpecInterface<T>;

public:
    using Block = ModelSrv_vst_kelta_keltb::ModelParameters<T>;

    void init(Block*) override {}
    bool changeType(T&, uint16_t, Block*) override { return false; }
    uint16_t changeTypeParameterSum() override { return 0; }
    bool isChangeTypeTriggerParameter(uint16_t) override { return false; }
    void enableInitAtChangeType(bool) override {}

    uint16_t currentType() override { return 0; }
    uint16_t typeSum() override { return 0; }
    const char* typeName(uint16_t, uint8_t) override { return ""; }
    uint16_t currentInitial() override { return 0; }
    uint16_t initialSum() override { return 0; }
    const char* initialName(uint16_t, uint8_t) override { return ""; }

    const char* parameterName(uint16_t p, uint8_t) override { return self().record(p).name; }
    uint32_t sum(uint16_t p) override { return self().record(p).count; }
    T initial(uint16_t p) override { return self().record(p).initial; }
    T maximum(uint16_t p) override { return self().record(p).maximum; }
    T minimum(uint16_t p) override { return self().record(p).minimum; }
    T center(uint16_t p) override { return self().record(p).center; }

    bool isNeedConvertName(uint16_t p) override { return self().record(p).valueNames != nullptr; }

    // A position past the list, or a value the list leaves unnamed, gives an
    // empty text.
    const char* nameFromIndex(uint16_t p, uint8_t, uint8_t, uint32_t index) override
    {
        const ValueNames* names = self().record(p).valueNames;
        if (names == nullptr)
            return "";
        return names->nameOf(static_cast<uint32_t>(this->minimum(p)) + index);
    }

    const char* nameFromValue(uint16_t p, uint8_t option, uint8_t format, const T& value) override
    {
        return this->nameFromIndex(p, option, format, this->indexFromValue(p, value));
    }

    bool isEnableUpdate(uint16_t) override { return true; }

    // An unnamed value answers the empty text, so the empty text names none.
    bool indexFromName(uint16_t p, uint8_t option, uint8_t format, const char* name, uint32_t* index) override
    {
        return isValueName(name) && Base::indexFromName(p, option, format, name, index);
    }

    bool valueFromName(uint16_t p, uint8_t option, uint8_t format, const char* name, T* value) override
    {
        return isValueName(name) && Base::valueFromName(p, option, format, name, value);
    }

    uint32_t indexFromValue(uint16_t p, const T& value) override
    {
        return static_cast<uint32_t>(value) - static_cast<uint32_t>(this->minimum(p));
    }

    T valueFromIndex(uint16_t p, uint32_t index) override
    {
        return static_cast<T>(static_cast<uint32_t>(this->minimum(p)) + index);
    }

protected:
    // The record of a parameter that the table does not have.
    static const ParamSpecRecord<T>& absentRecord()
    {
        static constexpr ParamSpecRecord<T> absent{"", 0, 0, 0, 0, 0, nullptr};
        return absent;
    }

private:
    static bool isValueName(const char* name) { return name != nullptr && *name != '\0'; }

    Derived& self() { return static_cast<Derived&>(*this); }
};

} // namespace CMA_vst_kelta_keltb
