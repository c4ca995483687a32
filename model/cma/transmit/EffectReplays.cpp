/*
 * Sends insertion effects again from the values the models already hold, then refreshes the set
 * box control value of the part concerned. A part replays either its long insertion or its blocks,
 * never both. The audio input has no such choice and goes straight to its blocks.
 */
#include "model/cma/transmit/EffectReplays.h"

#include "model/cma/core/CoreModel.h"
#include "model/cma/transmit/Replay.h"
#include "model/cma/trees/EffectNodes.h"
#include "model/cma/trees/VoiceParameterModel.h"

namespace CMA_vst_kelta_keltb {

namespace {

constexpr uint16_t effectTypeIndex = 2;

// An insertion block goes again only when a type is set in it.
template <typename Blocks> void replaySetBlocks(Blocks& blocks)
{
    for (uint16_t b = 0; b < 2 && b < blocks.size(); ++b)
        if (blocks[b].param16.value(effectTypeIndex) != 0)
            replayEffect(blocks[b].param16);
}

} // namespace

void replayPartInsertion(TransmitHub& hub, uint16_t part)
{
    VoiceParameterModel* voice = hub.coreModel().voice(part);
    if (voice != nullptr) {
        if (voice->insertion.param8.value(0) == InsertionConnection_Long)
            replayEffect(voice->insertion.param16);
        else
            replaySetBlocks(voice->insertion.blocks);
    }
    // Stands outside the null check, so the box control value goes out even when the part has no
    // voice.
    hub.sendTools().sendSetBoxControlValue(static_cast<uint8_t>(part));
}

void replayAudioInputInsertion(TransmitHub& hub, ADInsertionNode& adInsertion)
{
    replaySetBlocks(adInsertion.blocks);
    hub.sendTools().sendSetBoxControlValue(InsertionUnit_AudioInputPart);
}

} // namespace CMA_vst_kelta_keltb
