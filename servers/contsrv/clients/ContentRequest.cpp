/*
 * Builds a request in one event buffer, sends it and reads the answer out of the same buffer. The
 * chained writers fill slots in call order, a send passes them on, and the readers then take the
 * reply field by field. The order of writes and reads must match what the server uses for that
 * event type.
 */
#include "servers/contsrv/clients/ContentRequest.h"

#include "servers/contsrv/files/ContResult.h"
#include "servers/evtsrv/Convertor.h"
#include "servers/evtsrv/EvtBehave.h"

namespace ContSrv_vst_kelta_keltb {

using EvtSrv_vst_kelta_keltb::MemoryHolder;

namespace {

template <typename T> T readSlot(MemoryHolder& holder)
{
    // Set to 0 first, because a read past the end of the reply leaves it as it was.
    T value = 0;
    holder.read(value);
    return value;
}

} // namespace

ContentRequest::ContentRequest() : m_holder(MemoryHolder::PayloadSize_Default) {}

ContentRequest& ContentRequest::u32(uint32_t value)
{
    m_holder.write(value);
    return *this;
}

ContentRequest& ContentRequest::u8(uint8_t value)
{
    m_holder.write(value);
    return *this;
}

ContentRequest& ContentRequest::text(const std::string& value)
{
    m_holder.writeString(value, false);
    return *this;
}

uint32_t ContentRequest::sendSync(EvtSrv_vst_kelta_keltb::EventPort& port, uint32_t type)
{
    const uint32_t sent = port.sendServerPort(type, &m_holder, &m_holder, EvtSrv_vst_kelta_keltb::EvtBehave_Void);
    m_holder.rewind();
    return sent;
}

uint32_t ContentRequest::ask(EvtSrv_vst_kelta_keltb::EventPort& port, uint32_t type)
{
    const uint32_t sent = sendSync(port, type);
    // This takes the first slot off the reply, so a following readU32 gives the second. The value
    // alone doesn't tell the caller whether an error came from the send or from the server.
    return sent == ContRes_Success ? readU32() : sent;
}

uint32_t ContentRequest::sendAsync(EvtSrv_vst_kelta_keltb::EventPort& port, uint32_t type)
{
    return port.sendServerPort(type, &m_holder, nullptr, EvtSrv_vst_kelta_keltb::EvtBehave_Void);
}

uint8_t ContentRequest::readU8()
{
    return readSlot<uint8_t>(m_holder);
}

uint16_t ContentRequest::readU16()
{
    return readSlot<uint16_t>(m_holder);
}

uint32_t ContentRequest::readU32()
{
    return readSlot<uint32_t>(m_holder);
}

uint64_t ContentRequest::readU64()
{
    uint64_t value = 0;
    m_holder.readBytes(&value, sizeof value);
    return value;
}

std::string ContentRequest::readText()
{
    std::string value;
    EvtSrv_vst_kelta_keltb::Convertor::decode(m_holder, value);
    return value;
}

} // namespace ContSrv_vst_kelta_keltb
