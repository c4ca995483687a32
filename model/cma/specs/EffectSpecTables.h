/*
 * Declares the constant tables that describe each effect type of the insertion, insertion L,
 * reverb, chorus and master kinds. Within a kind, the parameter table and the bank table have the
 * same length, so a type number found in the bank table also indexes the parameter table. The
 * category table has a length constant of its own.
 */
#pragma once

#include "model/cma/specs/EffectSpecRecords.h"
#include "orv_cma_export.h"

#include <array>

// The effect tables of the five kinds: per type its name, parameter rows and
// templates; the bank numbers of each type; the categories.
namespace CMA_vst_kelta_keltb {

constexpr uint16_t effectParameterSum = 16;
constexpr uint16_t insertionLParameterSum = 32;

// These lengths are part of the array types, so a sum and its table definitions must change
// together. A definition with too few entries can still compile and leave value-initialised ones
// at the end.
constexpr uint16_t insertionTypeSum = 55;
constexpr uint16_t insertionCategorySum = 13;
constexpr uint16_t insertionLTypeSum = 2;
constexpr uint16_t insertionLCategorySum = 2;
constexpr uint16_t reverbTypeSum = 10;
constexpr uint16_t reverbCategorySum = 2;
constexpr uint16_t chorusTypeSum = 23;
constexpr uint16_t chorusCategorySum = 7;
constexpr uint16_t masterTypeSum = 9;
constexpr uint16_t masterCategorySum = 5;

ORV_CMA_EXPORT extern const std::array<EffectTypeSpec, insertionTypeSum> insertionParameterSpecTable;
// Row order is the type number, so inserting a row renumbers every later type.
ORV_CMA_EXPORT extern const std::array<EffectBank, insertionTypeSum> insertionTypeTable;
ORV_CMA_EXPORT extern const EffectCategorySpec insertionCategoryTable[insertionCategorySum];

ORV_CMA_EXPORT extern const std::array<EffectTypeSpec, insertionLTypeSum> insertionLParameterSpecTable;
ORV_CMA_EXPORT extern const std::array<EffectBank, insertionLTypeSum> insertionLTypeTable;
ORV_CMA_EXPORT extern const EffectCategorySpec insertionLCategoryTable[insertionLCategorySum];

ORV_CMA_EXPORT extern const std::array<EffectTypeSpec, reverbTypeSum> reverbParameterSpecTable;
ORV_CMA_EXPORT extern const std::array<EffectBank, reverbTypeSum> reverbTypeTable;
ORV_CMA_EXPORT extern const EffectCategorySpec reverbCategoryTable[reverbCategorySum];

ORV_CMA_EXPORT extern const std::array<EffectTypeSpec, chorusTypeSum> chorusParameterSpecTable;
ORV_CMA_EXPORT extern const std::array<EffectBank, chorusTypeSum> chorusTypeTable;
ORV_CMA_EXPORT extern const EffectCategorySpec chorusCategoryTable[chorusCategorySum];

ORV_CMA_EXPORT extern const std::array<EffectTypeSpec, masterTypeSum> masterParameterSpecTable;
ORV_CMA_EXPORT extern const std::array<EffectBank, masterTypeSum> masterTypeTable;
ORV_CMA_EXPORT extern const EffectCategorySpec masterCategoryTable[masterCategorySum];

} // namespace CMA_vst_kelta_keltb
