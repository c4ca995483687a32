#pragma once

#include "model/cma/transmit/SysExIds.h"

#include <array>
#include <cstdint>

// The family and member codes of the instrument's identity reply, one member
// code per model (0 and 1). The build may name them; the defaults are
// neutral.
#ifndef KELTA_IDENTITY_FAMILY_1
#define KELTA_IDENTITY_FAMILY_1 0x00
#endif
#ifndef KELTA_IDENTITY_FAMILY_2
#define KELTA_IDENTITY_FAMILY_2 0x00
#endif
#ifndef KELTA_IDENTITY_MEMBER_MODEL0
#define KELTA_IDENTITY_MEMBER_MODEL0 0x00
#endif
#ifndef KELTA_IDENTITY_MEMBER_MODEL1
#define KELTA_IDENTITY_MEMBER_MODEL1 0x01
#endif

namespace CMA_vst_kelta_keltb {

inline constexpr unsigned identityReplySize = 15;

// The universal identity reply: F0 7E 7F 06 02, manufacturer ID, family
// code, member code of `model` (zero for a model other than 0 or 1), the
// version bytes `version` 00 00 7F, F7.
constexpr std::array<uint8_t, identityReplySize> identityReply(uint8_t model, uint8_t version)
{
    uint8_t member = 0;
    if (model == 0)
        member = KELTA_IDENTITY_MEMBER_MODEL0;
    else if (model == 1)
        member = KELTA_IDENTITY_MEMBER_MODEL1;
    return {0xF0, 0x7E, 0x7F, 0x06, 0x02, sysExManufacturerId, KELTA_IDENTITY_FAMILY_1, KELTA_IDENTITY_FAMILY_2,
            member, 0x00, static_cast<uint8_t>(version & 0x7F), 0x00, 0x00, 0x7F, 0xF7};
}

} // namespace CMA_vst_kelta_keltb
