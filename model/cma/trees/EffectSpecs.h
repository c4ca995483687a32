#pragma once

#include "model/cma/specs/EffectParameterSpecTableInterface.h"
#include "model/cma/specs/EffectSpecTables.h"

namespace CMA_vst_kelta_keltb {

// The effect block specs of the effect nodes and of the voice's insertion L;
// the last argument is the default type.
using InsertionEffectSpec =
    EffectParameterSpecTableInterface<unsigned short, &insertionParameterSpecTable, insertionTypeSum,
                                      effectParameterSum, &insertionTypeTable, &insertionCategoryTable,
                                      insertionCategorySum, 0>;
using ReverbEffectSpec =
    EffectParameterSpecTableInterface<unsigned short, &reverbParameterSpecTable, reverbTypeSum,
                                      effectParameterSum, &reverbTypeTable, &reverbCategoryTable,
                                      reverbCategorySum, 1>;
using ChorusEffectSpec =
    EffectParameterSpecTableInterface<unsigned short, &chorusParameterSpecTable, chorusTypeSum,
                                      effectParameterSum, &chorusTypeTable, &chorusCategoryTable,
                                      chorusCategorySum, 11>;
using MasterEffectSpec =
    EffectParameterSpecTableInterface<unsigned short, &masterParameterSpecTable, masterTypeSum,
                                      effectParameterSum, &masterTypeTable, &masterCategoryTable,
                                      masterCategorySum, 3>;
using InsertionLEffectSpec =
    EffectParameterSpecTableInterface<unsigned short, &insertionLParameterSpecTable, insertionLTypeSum,
                                      insertionLParameterSum, &insertionLTypeTable, &insertionLCategoryTable,
                                      insertionLCategorySum, 0>;

} // namespace CMA_vst_kelta_keltb
