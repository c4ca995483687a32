#pragma once

#include "model/cma/specs/ParamSpecRecords.h"
#include "orv_cma_export.h"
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

// The value-spec operations that answer from one record per parameter. A
// subclass supplies record(p), the record that currently describes parameter
// p, and parameterSum(); conversions reach minimum, indexFromValue and
// nameFromIndex through the virtual table so that a subclass replacing them
// changes them. Both bounds come from range(p), which a subclass replaces to
// change a bound or to find the record faster: minimum and maximum answer
// through it, so that correct, stepping and counting all see the same
// bounds. Instantiated once, in the library, for the three value types.
template <typename T>
class ORV_CMA_EXPORT RecordSpecInterface : public ModelSrv_vst_kelta_keltb::ParameterSpecInterface<T> {
    using Base = ModelSrv_vst_kelta_keltb::ParameterSpecInterface<T>;

public:
    using Block = ModelSrv_vst_kelta_keltb::ModelParameters<T>;

    void init(Block*) override;
    bool changeType(T&, uint16_t, Block*) override;
    uint16_t changeTypeParameterSum() override;
    bool isChangeTypeTriggerParameter(uint16_t) override;
    void enableInitAtChangeType(bool) override;

    uint16_t currentType() override;
    uint16_t typeSum() override;
    const char* typeName(uint16_t, uint8_t) override;
    uint16_t currentInitial() override;
    uint16_t initialSum() override;
    const char* initialName(uint16_t, uint8_t) override;

    const char* parameterName(uint16_t p, uint8_t) override;
    uint32_t sum(uint16_t p) override;
    T initial(uint16_t p) override;
    T maximum(uint16_t p) final;
    T minimum(uint16_t p) final;
    ModelSrv_vst_kelta_keltb::ParameterRange<T> range(uint16_t p) override;
    T center(uint16_t p) override;

    bool isNeedConvertName(uint16_t p) override;

    // A position past the list, or a value the list leaves unnamed, gives an
    // empty text.
    const char* nameFromIndex(uint16_t p, uint8_t, uint8_t, uint32_t index) override;
    const char* nameFromValue(uint16_t p, uint8_t option, uint8_t format, const T& value) override;

    bool isEnableUpdate(uint16_t) override;

    // An unnamed value answers the empty text, so the empty text names none.
    bool indexFromName(uint16_t p, uint8_t option, uint8_t format, const char* name, uint32_t* index) override;
    bool valueFromName(uint16_t p, uint8_t option, uint8_t format, const char* name, T* value) override;

    uint32_t indexFromValue(uint16_t p, const T& value) override;
    T valueFromIndex(uint16_t p, uint32_t index) override;

protected:
    // The record that currently describes parameter p.
    virtual const ParamSpecRecord<T>& record(uint16_t p) = 0;

    // The record of a parameter that the table does not have.
    static const ParamSpecRecord<T>& absentRecord();
};

extern template class RecordSpecInterface<unsigned char>;
extern template class RecordSpecInterface<unsigned short>;
extern template class RecordSpecInterface<unsigned int>;

} // namespace CMA_vst_kelta_keltb
