#pragma once

#include "model/cma/transmit/MessageSourceRule.h"
#include "model/cma/transmit/TransmitHub.h"
#include "model/cma/trees/ModelParams.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// Replays: a stored value handed again to the updaters of its leaf, so that
// they recompute what an editor switch or a common value overrides. Run
// under the load source (MessageSourceScope with MessageSource_Load), a
// replay reaches the tone-generator road only: no parameter change, no
// edit flag.

// The elements of a part that the editor's mute and solo switches cover:
// elements beyond the eighth have no switch of their own.
inline constexpr uint16_t EditorElementSum = 8;
// The voice's insertion connection value that makes its insertion long.
inline constexpr uint8_t InsertionConnection_Long = 3;

// Element `index` of the leaf as stored, to its first updater (or every one).
template <typename T> void replay(ModelParams<T>& leaf, uint16_t index, bool everyUpdater = false)
{
    leaf.pushToUpdaters(leaf.value(index), index, everyUpdater);
}

// Every live parameter of an effect leaf (the leaf's value spec marks the
// parameters live for the current type), then the initialise event, with the type
// change's re-initialisation switched off meanwhile.
template <typename T> void replayEffect(ModelParams<T>& leaf, bool everyUpdater = false)
{
    leaf.spec.enableInitAtChangeType(false);
    for (uint16_t index = 0; index < leaf.getElementSum(); ++index)
        if (leaf.spec.isEnableUpdate(index))
            replay(leaf, index, everyUpdater);
    leaf.sendInitialize(leaf.getRoot());
    leaf.spec.enableInitAtChangeType(true);
}

} // namespace CMA_vst_kelta_keltb
