#pragma once

#include "orv_contsrv_export.h"

#include "servers/evtsrv/EventPort.h"
#include "servers/evtsrv/MemoryHolder.h"

#include <cstdint>
#include <string>

namespace ContSrv_vst_kelta_keltb {

// One request of a content client to the server port it is connected to:
// the arguments go into a 992-byte event buffer, each in a 4-byte slot
// (strings as a byte count and the bytes, padded to 4). A synchronous send
// passes the same buffer as reply and, when the send succeeded, leaves it
// rewound for reading the reply; an asynchronous send wants no reply.
class ORV_CONTSRV_EXPORT ContentRequest {
public:
    ContentRequest();

    ContentRequest& u32(uint32_t value);
    ContentRequest& u8(uint8_t value);
    ContentRequest& text(const std::string& value);

    // The send result; the reply is readable when it is ContRes_Success.
    uint32_t sendSync(EvtSrv_vst_kelta_keltb::EventPort& port, uint32_t type);
    // The send result, or the reply's first u32 (the server's result) when
    // the send succeeded.
    uint32_t ask(EvtSrv_vst_kelta_keltb::EventPort& port, uint32_t type);
    uint32_t sendAsync(EvtSrv_vst_kelta_keltb::EventPort& port, uint32_t type);

    // Reply fields in the buffer's byte order; a field beyond the reply
    // reads as 0 (or "").
    uint8_t readU8();
    uint16_t readU16();
    uint32_t readU32();
    uint64_t readU64();
    std::string readText();

    EvtSrv_vst_kelta_keltb::MemoryHolder& holder() { return m_holder; }

private:
    EvtSrv_vst_kelta_keltb::MemoryHolder m_holder;
};

} // namespace ContSrv_vst_kelta_keltb
