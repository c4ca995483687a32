#pragma once

#include "console/midi/Address.h"

namespace J7REditorMidi_vst_kelta_keltb {

// Whether a bulk dump at `dump` is the counted reply that ends the answer
// to a bulk dump request of `request`. A set (header high byte 0E) ends
// with its footer (0F, the same middle and low bytes); a mixing voice's set
// (0E 31 nn) whose part has no mixing voice is answered by the removal
// pair, whose footer carries bit 6 in its low byte (0F 31 nn+40). Any
// other block answers with its own address (system blocks, favourite
// flags, name blocks).
constexpr bool answersBulkRequest(const Address& request, const Address& dump)
{
    constexpr unsigned char kSetHigh = 0x0E;
    constexpr unsigned char kFooterHigh = 0x0F;
    constexpr unsigned char kMixingVoiceMid = 0x31;
    constexpr unsigned char kRemoval = 0x40;
    if (request.high != kSetHigh)
        return dump == request;
    if (dump.high != kFooterHigh || dump.mid != request.mid)
        return false;
    return dump.low == request.low || (request.mid == kMixingVoiceMid && dump.low == (request.low | kRemoval));
}

} // namespace J7REditorMidi_vst_kelta_keltb
