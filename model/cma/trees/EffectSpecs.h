#pragma once

#include "model/cma/specs/EffectParameterSpecTableInterface.h"
#include "model/cma/specs/EffectSpecTables.h"

namespace CMA_vst_kelta_keltb {

// The effect block specs of the effect nodes and of the voice's insertion L.
using InsertionEffectSpec =
    EffectParameterSpecTableInterface<unsigned short, &insertionParameterSpecTable, 55, 16,
                                      &insertionTypeTable, &insertionCategoryTable, 13, 0>;
using ReverbEffectSpec = EffectParameterSpecTableInterface<unsigned short, &reverbParameterSpecTable, 10, 16,
                                                           &reverbTypeTable, &reverbCategoryTable, 2, 1>;
using ChorusEffectSpec = EffectParameterSpecTableInterface<unsigned short, &chorusParameterSpecTable, 23, 16,
                                                           &chorusTypeTable, &chorusCategoryTable, 7, 11>;
using MasterEffectSpec = EffectParameterSpecTableInterface<unsigned short, &masterParameterSpecTable, 9, 16,
                                                           &masterTypeTable, &masterCategoryTable, 5, 3>;
using InsertionLEffectSpec =
    EffectParameterSpecTableInterface<unsigned short, &insertionLParameterSpecTable, 2, 32,
                                      &insertionLTypeTable, &insertionLCategoryTable, 2, 0>;

} // namespace CMA_vst_kelta_keltb
