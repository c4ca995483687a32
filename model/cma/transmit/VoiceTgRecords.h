#pragma once

#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/transmit/TGInterfaceBuffer.h"
#include "model/cma/trees/ModelParams.h"

#include <cstdint>
#include <optional>

namespace CMA_vst_kelta_keltb {

// What a voice's tone-generator records carry, shared by the part voices
// and the metronome voice.

// A common parameter's record value: Mono/Poly Mode goes inverted.
inline unsigned char voiceCommonTgValue(uint16_t index, unsigned char value)
{
    if (index == VoiceCommonParam8::MonoPolyMode)
        return value == 0 ? 1 : 0;
    return value;
}

// Bit n set when parameter first + n of the leaf is not zero.
inline unsigned char nonZeroBits(ModelParams<unsigned char>& leaf, uint16_t first, uint16_t last)
{
    unsigned bits = 0;
    for (uint16_t index = first; index <= last; ++index)
        if (leaf.value(index) != 0)
            bits |= 1u << (index - first);
    return static_cast<unsigned char>(bits);
}

// An element parameter's record value while a bulk is collected: the
// controller-set switches go as one record (at the sixth), the LFO-set
// switches as one (at the third); the others as they are. No value: no record.
inline std::optional<unsigned char> elementBulkTgValue(ModelParams<unsigned char>& leaf, uint16_t index,
                                                       unsigned char value)
{
    namespace E = VoiceElementParam8;
    if (index >= E::ControllerSet1ElementSw && index <= E::ControllerSet6ElementSw)
        return index == E::ControllerSet6ElementSw
                   ? std::optional(nonZeroBits(leaf, E::ControllerSet1ElementSw, E::ControllerSet6ElementSw))
                   : std::nullopt;
    if (index >= E::LFOSet1ElementSw && index <= E::LFOSet3ElementSw)
        return index == E::LFOSet3ElementSw ? std::optional(nonZeroBits(leaf, E::LFOSet1ElementSw, E::LFOSet3ElementSw))
                                            : std::nullopt;
    return value;
}

// An element record: the table code with the element (drum key) number in
// its second byte; the data word by the value's width.
template <typename V>
void addElementTgRecord(TGInterfaceBuffer& buffer, const TgCode& tableCode, uint8_t element, V value)
{
    TgCode code = tableCode;
    code[1] = element;
    buffer.addParameInterface(code, value);
}

} // namespace CMA_vst_kelta_keltb
