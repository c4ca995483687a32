#pragma once

#include "model/cma/specs/EffectSpecRecords.h"

#include <array>
#include <cstddef>

// Assembling the tables of one effect kind from its type list and row sets:
// every template of a type starts the type's parameters at the middle of
// their ranges unless the kind gives the template's values.
namespace CMA_vst_kelta_keltb::EffectKinds {

constexpr std::size_t maxTemplates = 20;

struct TypeInfo {
    const char* name;
    EffectBank bank;
    uint16_t templateSum;
    std::array<const char*, maxTemplates> templateNames;
};

// The values of one template given outright.
struct TemplateValues {
    uint16_t type;
    uint16_t templateIndex;
    const uint16_t* values;
};

template <std::size_t S, std::size_t Types>
constexpr std::array<std::array<uint16_t, S>, Types>
middleValues(const std::array<std::array<EffectParameterSpec, S>, Types>& rowSets)
{
    std::array<std::array<uint16_t, S>, Types> values{};
    for (std::size_t type = 0; type < Types; ++type)
        for (std::size_t slot = 0; slot < S; ++slot) {
            const EffectParameterSpec& row = rowSets[type][slot];
            values[type][slot] =
                row.count == 0 ? 0 : static_cast<uint16_t>((row.minimum + row.maximum + 1) / 2);
        }
    return values;
}

template <std::size_t Types> constexpr std::size_t templateTotal(const std::array<TypeInfo, Types>& infos)
{
    std::size_t total = 0;
    for (const TypeInfo& info : infos)
        total += info.templateSum;
    return total;
}

template <std::size_t Types>
constexpr std::array<EffectBank, Types> banks(const std::array<TypeInfo, Types>& infos)
{
    std::array<EffectBank, Types> table{};
    for (std::size_t type = 0; type < Types; ++type)
        table[type] = infos[type].bank;
    return table;
}

// All templates of a kind, type after type.
template <const auto& Infos, const auto& Values, const auto& Given> constexpr auto templates()
{
    std::array<EffectTemplate, templateTotal(Infos)> list{};
    std::size_t at = 0;
    for (std::size_t type = 0; type < Infos.size(); ++type)
        for (uint16_t k = 0; k < Infos[type].templateSum; ++k) {
            list[at] = EffectTemplate{Infos[type].templateNames[k], Values[type].data()};
            for (const TemplateValues& given : Given)
                if (given.type == type && given.templateIndex == k)
                    list[at].values = given.values;
            ++at;
        }
    return list;
}

// The type table of a kind; Templates holds the templates of TemplateInfos,
// whose types line up with this kind's through templateType[type].
template <const auto& Infos, const auto& RowSets, const auto& Templates, const auto& TemplateInfos,
          const auto& TemplateTypes>
constexpr auto typeSpecs()
{
    std::array<EffectTypeSpec, Infos.size()> specs{};
    for (std::size_t type = 0; type < Infos.size(); ++type) {
        std::size_t offset = 0;
        for (std::size_t earlier = 0; earlier < TemplateTypes[type]; ++earlier)
            offset += TemplateInfos[earlier].templateSum;
        specs[type] = EffectTypeSpec{Infos[type].name, RowSets[type].data(), &Templates[offset],
                                     TemplateInfos[TemplateTypes[type]].templateSum};
    }
    return specs;
}

// Every type of a kind keeps its own templates.
template <std::size_t Types> constexpr std::array<std::size_t, Types> ownTemplates()
{
    std::array<std::size_t, Types> types{};
    for (std::size_t type = 0; type < Types; ++type)
        types[type] = type;
    return types;
}

} // namespace CMA_vst_kelta_keltb::EffectKinds
