/*
 * Reads and writes the fixed fields of an event header inside a holder's buffer. The holder's byte
 * order decides how each field is laid out, and nothing here changes that order. The buffer must
 * contain the full 32 bytes, and the read position plays no part.
 */
#include "servers/evtsrv/EventHeader.h"

#include "servers/evtsrv/MemoryHolder.h"

namespace EvtSrv_vst_kelta_keltb {

namespace {

template <typename T> T field(const MemoryHolder& holder, unsigned int offset)
{
    return MemoryHolder::decode<T>(holder.getBuffer() + offset, holder.getByteOrder());
}

// Big-endian bytes are shifted in from the front: six zeros followed by 01 02 give 258. Otherwise
// the eight bytes are copied, which needs no aligned address.
uint64_t idField(const MemoryHolder& holder, unsigned int offset)
{
    const unsigned char* at = holder.getBuffer() + offset;
    if (holder.getByteOrder() != MemoryHolder::ByteOrder_Big) {
        uint64_t value;
        std::memcpy(&value, at, sizeof(value));
        return value;
    }
    uint64_t value = 0;
    for (unsigned int i = 0; i < 8; ++i)
        value = value << 8 | at[i];
    return value;
}

// In big-endian order the highest byte goes first: the 16-bit value 0x1234 is shifted by 8 for
// 0x12, then by 0 for 0x34.
template <typename T> void setField(MemoryHolder& holder, unsigned int offset, T value)
{
    unsigned char* at = holder.getBuffer() + offset;
    if (holder.getByteOrder() != MemoryHolder::ByteOrder_Big) {
        std::memcpy(at, &value, sizeof(T));
        return;
    }
    for (unsigned int i = 0; i < sizeof(T); ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * (sizeof(T) - 1 - i)));
}

} // namespace

uint16_t EventHeader::getCommand(const MemoryHolder& holder)
{
    return field<uint16_t>(holder, Command_Offset);
}

uint32_t EventHeader::getBehave(const MemoryHolder& holder)
{
    return field<uint32_t>(holder, Behave_Offset);
}

uint64_t EventHeader::getReceiver(const MemoryHolder& holder)
{
    return idField(holder, Receiver_Offset);
}

uint64_t EventHeader::getSender(const MemoryHolder& holder)
{
    return idField(holder, Sender_Offset);
}

uint32_t EventHeader::getPayloadLength(const MemoryHolder& holder)
{
    return field<uint32_t>(holder, Length_Offset);
}

uint32_t EventHeader::getType(const MemoryHolder& holder)
{
    return field<uint32_t>(holder, Type_Offset);
}

void EventHeader::setCommand(MemoryHolder& holder, uint16_t command)
{
    setField(holder, Command_Offset, command);
}

void EventHeader::setBehave(MemoryHolder& holder, uint32_t behave)
{
    setField(holder, Behave_Offset, behave);
}

void EventHeader::setReceiver(MemoryHolder& holder, uint64_t id)
{
    setField(holder, Receiver_Offset, id);
}

void EventHeader::setSender(MemoryHolder& holder, uint64_t id)
{
    setField(holder, Sender_Offset, id);
}

// Writes the number only; the payload itself is neither moved nor resized.
void EventHeader::setPayloadLength(MemoryHolder& holder, uint32_t length)
{
    setField(holder, Length_Offset, length);
}

void EventHeader::setType(MemoryHolder& holder, uint32_t type)
{
    setField(holder, Type_Offset, type);
}

} // namespace EvtSrv_vst_kelta_keltb
