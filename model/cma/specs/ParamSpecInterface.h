#pragma once

#include "model/cma/specs/ParamSpecRecords.h"
#include "servers/modelsrv/ParameterSpecInterface.h"

#include <type_traits>

namespace CMA_vst_kelta_keltb {

// Answers every question about a block from the first N records of a
// constant table; holds no state of its own.
template <typename T, auto Table, uint16_t N>
class ParamSpecInterface : public ModelSrv_vst_kelta_keltb::ParameterSpecInterface<T> {
    static_assert(std::extent_v<std::remove_pointer_t<decltype(Table)>> >= N, "table shorter than the block");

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

    uint16_t parameterSum() override { return N; }
    const char* parameterName(uint16_t p, uint8_t) override { return record(p).name; }
    uint32_t sum(uint16_t p) override { return record(p).count; }
    T initial(uint16_t p) override { return record(p).initial; }
    T maximum(uint16_t p) override { return record(p).maximum; }
    T minimum(uint16_t p) override { return record(p).minimum; }
    T center(uint16_t p) override { return record(p).center; }

    bool isNeedConvertName(uint16_t p) override { return record(p).valueNames != nullptr; }

    const char* nameFromIndex(uint16_t p, uint8_t, uint8_t, uint32_t index) override
    {
        const ValueNames* names = record(p).valueNames;
        if (names == nullptr)
            return "";
        return names->nameOf(static_cast<uint32_t>(this->minimum(p)) + index);
    }

    const char* nameFromValue(uint16_t p, uint8_t option, uint8_t format, const T& value) override
    {
        return this->nameFromIndex(p, option, format, this->indexFromValue(p, value));
    }

    bool isEnableUpdate(uint16_t) override { return true; }

    uint32_t indexFromValue(uint16_t p, const T& value) override
    {
        return static_cast<uint32_t>(value) - static_cast<uint32_t>(this->minimum(p));
    }

    T valueFromIndex(uint16_t p, uint32_t index) override
    {
        return static_cast<T>(static_cast<uint32_t>(this->minimum(p)) + index);
    }

    // The record of parameter p; an index beyond the block reads as a
    // parameter the table does not have.
    static const ParamSpecRecord<T>& record(uint16_t p)
    {
        static constexpr ParamSpecRecord<T> absent{"", 0, 0, 0, 0, 0, nullptr};
        return p < N ? (*Table)[p] : absent;
    }
};

} // namespace CMA_vst_kelta_keltb
