/*
 * Builds outgoing system-exclusive messages in m_buffer and recognises received ones by comparing
 * them with such a buffer or with fixed byte positions. A class supplies its template through
 * msgBase(), fillFromTemplate() lays it out and adds the model ID, and the setters then patch
 * address, device number and data in place. The ten-byte messages differ in their status byte;
 * bulk dumps also carry a byte count and a checksum, which must follow a change of the data. The
 * static tests on received bytes check length and null before they read.
 */
#include "console/midi/SysExMessages.h"

#include "model/cma/transmit/SysExIds.h"

#include <algorithm>
#include <array>

namespace J7REditorMidi_vst_kelta_keltb {

namespace {

using CMA_vst_kelta_keltb::sysExManufacturerId;
using CMA_vst_kelta_keltb::sysExModelId1;
using CMA_vst_kelta_keltb::sysExModelId2;

constexpr unsigned char MM = sysExManufacturerId;

// The size without data: F0, manufacturer, status, three ID bytes, three address bytes and F7.
constexpr int kAddressedMessageSize = 10;
// Bytes 5 and 6 hold the byte count, 7 a 00, 8 to 10 the address, 11 the checksum; data goes in
// between 10 and 11.
constexpr std::array<unsigned char, 13> kBulkDumpBase = {0xF0, MM, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF7};

// Differs from the ID that fillFromTemplate() writes only in its last byte, 01 in place of 00.
// compareMessageKind() accepts either form in a received message.
constexpr std::array<unsigned char, 3> kEditorID = {sysExModelId1, sysExModelId2, 0x01};

constexpr int kBulkDumpMinimum = 13;

template <std::size_t N>
unsigned char templateByte(const std::array<unsigned char, N>& base, int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < N ? base[static_cast<std::size_t>(i)] : 0;
}

// Whether a message of length bytes holds count bytes from position first.
bool holds(int length, int first, int count)
{
    // Three bytes from position 8 need a length of at least 11.
    return first >= 0 && length >= first + count;
}

bool sameBytes(const unsigned char* a, const unsigned char* b, int count)
{
    // Checks no bounds: callers make sure with holds() or a length test that the received bytes
    // reach that far.
    return std::equal(a, a + count, b);
}

// F0, the manufacturer ID and a bulk dump's zero kind nibble, at least 13 bytes.
bool bulkDumpHeader(int length, const unsigned char* bytes)
{
    // The minimum of 13 lets callers read up to byte 12 without a length test of their own. The
    // low nibble of byte 2, the device number, is left open.
    return bytes != nullptr && length >= kBulkDumpMinimum && bytes[0] == 0xF0 && bytes[1] == MM &&
           (bytes[2] & 0xF0) == 0;
}

constexpr int kDumpAddressHigh = 8;
constexpr int kDumpAddressMid = 9;
constexpr int kDumpAddressLow = 10;

// The 7-bit two's complement of the sum of bytes first to last inclusive.
unsigned char checkSum(const unsigned char* bytes, int first, int last)
{
    unsigned sum = 0;
    for (int i = first; i <= last; ++i)
        sum += bytes[i];
    // Adding the result to the sum gives zero in the low seven bits: bytes 00 01 02 03 sum to 6,
    // which gives 7A. An empty range gives 0.
    return static_cast<unsigned char>((0u - sum) & 0x7F);
}

} // namespace

std::span<const unsigned char, 3> editorId()
{
    return kEditorID;
}

void MessageSuperClass::initialize()
{
    fillFromTemplate(size());
}

void MessageSuperClass::fillFromTemplate(int templateSize)
{
    // Refilling discards earlier contents: address, data and device number go back to the
    // template's values, and a longer buffer is cut to templateSize.
    m_buffer.resize(static_cast<std::size_t>(templateSize));
    for (int i = 0; i < templateSize; ++i)
        m_buffer[static_cast<std::size_t>(i)] = msgBase(i);
    m_buffer[static_cast<std::size_t>(idPos())] = sysExModelId1;
    m_buffer[static_cast<std::size_t>(idPos() + 1)] = sysExModelId2;
    m_buffer[static_cast<std::size_t>(idPos() + 2)] = 0x00;
}

void MessageSuperClass::setAddress(const Address& address)
{
    const auto at = static_cast<std::size_t>(addressPos());
    m_buffer[at] = address.high;
    m_buffer[at + 1] = address.mid;
    m_buffer[at + 2] = address.low;
}

Address MessageSuperClass::getAddress() const
{
    return getAddress(size(), m_buffer.data());
}

// Takes only the address position from this object; the bytes may be any message of the same
// layout. A null or too short message gives 00 00 00.
Address MessageSuperClass::getAddress(int length, const unsigned char* bytes) const
{
    const int at = addressPos();
    if (bytes == nullptr || !holds(length, at, 3))
        return {};
    return {bytes[at], bytes[at + 1], bytes[at + 2]};
}

void MessageSuperClass::setDeviceNumber(int n)
{
    // ORed in so that the kind in the high nibble survives; it counts on the zero low nibble that
    // the template leaves.
    m_buffer[static_cast<std::size_t>(devNumPos())] |= static_cast<unsigned char>(n & 0x0F);
}

bool MessageSuperClass::matchesHeader(int length, const unsigned char* bytes) const
{
    // The received message may be longer than this one but not shorter, so data inserted here
    // raises the minimum length.
    const int status = devNumPos();
    if (bytes == nullptr || length < size() || !holds(length, status, 1))
        return false;
    // The received device number is masked away but this buffer's status byte is not, so the
    // comparing object must have device number 0. A received 13 then matches a status of 10.
    return sameBytes(bytes, m_buffer.data(), status) && m_buffer[static_cast<std::size_t>(status)] == (bytes[status] & 0xF0);
}

bool MessageSuperClass::compareMessageKind(int length, const unsigned char* bytes) const
{
    const int id = idPos();
    if (!matchesHeader(length, bytes) || !holds(length, id, 3))
        return false;
    return sameBytes(bytes + id, m_buffer.data() + id, 3) || sameBytes(bytes + id, kEditorID.data(), 3);
}

bool MessageSuperClass::compareAddress(int length, const unsigned char* bytes) const
{
    const int at = addressPos();
    return compareMessageKind(length, bytes) && holds(length, at, 3) &&
           sameBytes(bytes + at, m_buffer.data() + at, 3);
}

// m_status must be set before initialize(), because msgBase() reads it for byte 2. Derived classes
// therefore pass their status up instead of patching the buffer later.
CAddressedMessage::CAddressedMessage(unsigned char status) : m_status(status)
{
    CAddressedMessage::initialize();
}

void CAddressedMessage::initialize()
{
    // The fixed size, rather than the current one, drops inserted data and puts F7 back at byte 9.
    fillFromTemplate(kAddressedMessageSize);
}

unsigned char CAddressedMessage::msgBase(int i) const
{
    switch (i) {
    case 0:
        return 0xF0;
    case 1:
        return MM;
    case 2:
        return m_status;
    case kAddressedMessageSize - 1:
        return 0xF7;
    default:
        return 0x00;
    }
}

CParameterChange::CParameterChange() : CParameterChange(0x10) {}

CParameterChange::CParameterChange(unsigned char status) : CAddressedMessage(status) {}

void CParameterChange::insertData(unsigned char b)
{
    // Goes in before the closing F7, so repeated calls append data in order.
    m_buffer.insert(m_buffer.end() - 1, b);
}

void CParameterChange::setData(unsigned char b, int i)
{
    const int at = dataPos() + i;
    // Replaces existing data only: an index past the data is ignored, which keeps F7 from being
    // overwritten. The message grows through insertData() alone.
    if (i >= 0 && at < size() - 1)
        m_buffer[static_cast<std::size_t>(at)] = b;
}

// Derives from the parameter change, not directly from the addressed message, and so has its data
// methods too.
CParameterChangeRequest::CParameterChangeRequest() : CParameterChange(0x40) {}

CParameterRequest::CParameterRequest() : CAddressedMessage(0x30) {}

CBulkDumpRequest::CBulkDumpRequest() : CAddressedMessage(0x20) {}

CBulkDump::CBulkDump()
{
    CBulkDump::initialize();
}

namespace {
// An empty dump counts the 00 at byte 7 and the three address bytes; data adds to these 4.
constexpr int kEmptyDumpByteCount = 4;
constexpr int kCountedFrom = 7;
} // namespace

void CBulkDump::initialize()
{
    fillFromTemplate(static_cast<int>(kBulkDumpBase.size()));
    // The template's byte count and the 00 before the address follow the
    // model ID in place of the ten-byte messages' 00.
    m_buffer[kCountedFrom] = 0x00;
    setByteCount(kEmptyDumpByteCount);
    // Comes last, since the sum covers the bytes from 7 on that were set above.
    updateCheckSum();
}

unsigned char CBulkDump::msgBase(int i) const
{
    return templateByte(kBulkDumpBase, i);
}

bool CBulkDump::compareMessageKind(int length, const unsigned char* bytes) const
{
    const int id = idPos();
    if (!matchesHeader(length, bytes) || !holds(length, kCountedFrom, 1))
        return false;
    // Only two ID bytes are compared, because a byte count that varies with the message follows
    // them; the 00 after that count is tested instead.
    return sameBytes(bytes + id, m_buffer.data() + id, 2) && bytes[kCountedFrom] == 0x00;
}

void CBulkDump::insertData(unsigned char b)
{
    // Two from the end lies before the checksum and F7. The first data byte raises the count from
    // 4 to 5; the mask keeps it within the 14 bits that two 7-bit bytes can hold.
    m_buffer.insert(m_buffer.end() - 2, b);
    setByteCount((getByteCount() + 1) & 0x3FFF);
    updateCheckSum();
}

void CBulkDump::setByteCount(int count)
{
    // Split into 7-bit halves, as data bytes in a system-exclusive message must stay below 80 hex:
    // 300 is stored as 2 and 44, and getByteCount() rebuilds 2 * 128 + 44.
    m_buffer[5] = static_cast<unsigned char>((count >> 7) & 0x7F);
    m_buffer[6] = static_cast<unsigned char>(count & 0x7F);
}

int CBulkDump::getByteCount() const
{
    return m_buffer[5] * 128 + m_buffer[6];
}

void CBulkDump::updateCheckSum()
{
    // The last summed byte is the one before the checksum: byte 10 in an empty dump of 13 bytes.
    const int last = size() - 3;
    m_buffer[static_cast<std::size_t>(size() - 2)] = checkSum(m_buffer.data(), kCountedFrom, last);
}

bool CBulkDump::isBulkDump(int length, const void* bytes)
{
    return bulkDumpHeader(length, static_cast<const unsigned char*>(bytes));
}

bool CBulkDump::isSystemBulkDump(int length, const void* bytes)
{
    static constexpr std::array<unsigned char, 11> systemBlocks = {0x03, 0x04, 0x20, 0x21, 0x40, 0x50,
                                                                   0x51, 0x52, 0x53, 0x54, 0x55};
    const auto* message = static_cast<const unsigned char*>(bytes);
    // The middle address byte selects the block: 00 21 00 passes, while 00 22 00 and 00 21 01 do
    // not.
    return bulkDumpHeader(length, message) && message[kDumpAddressHigh] == 0x00 &&
           message[kDumpAddressLow] == 0x00 &&
           std::find(systemBlocks.begin(), systemBlocks.end(), message[kDumpAddressMid]) != systemBlocks.end();
}

bool CBulkDump::isFavoriteFlagDump(int length, const void* bytes)
{
    const auto* message = static_cast<const unsigned char*>(bytes);
    return bulkDumpHeader(length, message) && message[kDumpAddressHigh] == 0x71;
}

bool CBulkDump::isFooter(int length, const void* bytes)
{
    const auto* message = static_cast<const unsigned char*>(bytes);
    // A count of 4 with F7 at byte 12 means that no data follows the address. Its middle and low
    // bytes may have any value.
    return bulkDumpHeader(length, message) && message[5] == 0x00 && message[6] == kEmptyDumpByteCount &&
           message[12] == 0xF7 && message[kDumpAddressHigh] == 0x0F;
}

bool CBulkDump::isFileDump(int length, const void* bytes)
{
    const auto* message = static_cast<const unsigned char*>(bytes);
    return bulkDumpHeader(length, message) && message[kDumpAddressHigh] == 0x0C;
}

bool CBulkDump::testCheckSum(int length, const void* bytes)
{
    const auto* message = static_cast<const unsigned char*>(bytes);
    if (message == nullptr || length < 2)
        return false;
    // Tests the sum alone, not whether the message is a bulk dump. Below 10 bytes nothing lies
    // between byte 7 and the checksum, so 0 is expected.
    const unsigned char expected = length < 10 ? 0 : checkSum(message, kCountedFrom, length - 3);
    return expected == message[length - 2];
}

Address CBulkDump::receivedAddress(int length, const void* bytes)
{
    const auto* message = static_cast<const unsigned char*>(bytes);
    // Needs 11 bytes, fewer than the dump tests ask for, and does not look at the header.
    if (message == nullptr || !holds(length, kDumpAddressHigh, 3))
        return {};
    return {message[kDumpAddressHigh], message[kDumpAddressMid], message[kDumpAddressLow]};
}

const unsigned char CAcknowledge::kMsgBase[5] = {0xF0, MM, 0x60, 0x02, 0xF7};

bool CAcknowledge::isAcknowledge(int length, const unsigned char* bytes)
{
    // The length must be exactly 5, and any device number in the low nibble of byte 2 is accepted.
    return bytes != nullptr && length == 5 && bytes[0] == kMsgBase[0] && bytes[1] == kMsgBase[1] &&
           (bytes[2] & 0xF0) == kMsgBase[2] && bytes[3] == kMsgBase[3] && bytes[4] == kMsgBase[4];
}

} // namespace J7REditorMidi_vst_kelta_keltb
