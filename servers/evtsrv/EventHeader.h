#pragma once

#include "orv_syssrv_export.h"

#include <cstdint>

namespace EvtSrv_vst_kelta_keltb {

class MemoryHolder;

// The 32-byte header of an event kept or carried by a transport. Every field
// follows the header's byte order (byte 0: 1 big-endian, anything else the
// host's), the 64-bit carrier identities included, so a header written by a
// peer of the other byte order reads right. Bytes 4 to 7 keep the event's
// behaviour flags.
class ORV_SYSSRV_EXPORT EventHeader {
public:
    static constexpr unsigned int Command_Offset = 2;
    static constexpr unsigned int Behave_Offset = 4;
    static constexpr unsigned int Receiver_Offset = 8;
    static constexpr unsigned int Sender_Offset = 16;
    static constexpr unsigned int Length_Offset = 24;
    static constexpr unsigned int Type_Offset = 28;

    static uint16_t getCommand(const MemoryHolder& holder);
    static uint32_t getBehave(const MemoryHolder& holder);
    static uint64_t getReceiver(const MemoryHolder& holder);
    static uint64_t getSender(const MemoryHolder& holder);
    static uint32_t getPayloadLength(const MemoryHolder& holder);
    static uint32_t getType(const MemoryHolder& holder);

    // Writes the fields in the header's byte order; byte 0 is kept.
    static void setCommand(MemoryHolder& holder, uint16_t command);
    static void setBehave(MemoryHolder& holder, uint32_t behave);
    static void setReceiver(MemoryHolder& holder, uint64_t id);
    static void setSender(MemoryHolder& holder, uint64_t id);
    static void setPayloadLength(MemoryHolder& holder, uint32_t length);
    static void setType(MemoryHolder& holder, uint32_t type);
};

} // namespace EvtSrv_vst_kelta_keltb
