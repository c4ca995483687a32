#pragma once

#include "model/cma/trees/EffectNodes.h"
#include "model/cma/trees/ModelParams.h"
#include "model/cma/trees/VoiceParameterModel.h"

namespace CMA_vst_kelta_keltb {

// The rules a node whose type selector drives its other parameters keeps
// while stored data goes into it: the type's initialisation is off while
// the data is set, and the node's parameters are announced as initialised
// afterwards.
template <typename EffectNode> void switchEffectTypeInit(EffectNode& node, bool on)
{
    node.spec16.enableInitAtChangeType(on);
    if (on)
        node.param16.sendInitialize(node.getRoot());
}

inline void switchInsertionTypeInit(ADInsertionNode& insertion, bool on)
{
    for (uint16_t b = 0; b < insertion.blocks.size(); ++b)
        switchEffectTypeInit(insertion.blocks[b], on);
}

inline void switchVoiceInsertionTypeInit(VoiceParameterModel::InsertionNode& insertion, bool on)
{
    switchEffectTypeInit(insertion, on);
    for (uint16_t b = 0; b < insertion.blocks.size(); ++b)
        switchEffectTypeInit(insertion.blocks[b], on);
}

// Tells every updater of the leaf each value again, as a load would; with
// `specTest` only the indexes whose spec announces updates.
template <typename T> void announceAgain(ModelParams<T>& leaf, bool specTest)
{
    for (uint16_t p = 0; p < leaf.getElementSum(); ++p) {
        if (specTest && !leaf.spec.isEnableUpdate(p))
            continue;
        T value = leaf.value(p);
        leaf.update(&value, p);
    }
}

} // namespace CMA_vst_kelta_keltb
