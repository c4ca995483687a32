/*
 * Builds the instrument's system-exclusive messages byte by byte, and recognises and splits the
 * ones it gets. The builders of addressed messages share a five-byte head, and parse() undoes the
 * same layout by fixed offsets, so a change of layout has to be made on both sides. parse() checks
 * a dump's length but not its checksum: the caller has to hand the whole message to
 * dumpChecksumFits() as well.
 */
#include "console/tests/instrument/InstrumentMessages.h"

#include "model/cma/hub/IdentityReply.h"
#include "model/cma/transmit/SysExIds.h"

namespace InstrumentSim {

namespace {

using CMA_vst_kelta_keltb::sysExManufacturerId;
using CMA_vst_kelta_keltb::sysExModelId1;
using CMA_vst_kelta_keltb::sysExModelId2;

constexpr char kStart = char(0xF0);
constexpr char kEnd = char(0xF7);
constexpr int kDumpHead = 11;    // F0 MM 0n ID1 ID2 count count 00 ah am al
constexpr int kAddressedHead = 9; // F0 MM sn ID1 ID2 00 ah am al

QByteArray header(unsigned char status, int device)
{
    QByteArray bytes;
    bytes.append(kStart).append(char(sysExManufacturerId)).append(char(status | (device & 0x0F)));
    bytes.append(char(sysExModelId1)).append(char(sysExModelId2));
    return bytes;
}

void appendAddress(QByteArray& bytes, const InstrumentAddress& address)
{
    for (unsigned char byte : address)
        bytes.append(char(byte));
}

// Gives the seven-bit value that brings the sum of the bytes in [from, to) to a multiple of 128.
// For 00 0A 00 01 01 the sum is 12, so the result is 128 - 12 = 116 (0x74).
unsigned char checksumOf(const QByteArray& bytes, int from, int to)
{
    unsigned sum = 0;
    for (int i = from; i < to; ++i)
        sum += static_cast<unsigned char>(bytes[i]);
    return static_cast<unsigned char>((0u - sum) & 0x7F);
}

} // namespace

QByteArray parameterChange(int device, const InstrumentAddress& address, const QByteArray& data)
{
    QByteArray bytes = header(0x10, device);
    bytes.append(char(0));
    appendAddress(bytes, address);
    return bytes.append(data).append(kEnd);
}

QByteArray bulkDump(int device, const InstrumentAddress& address, const QByteArray& data, bool spoilChecksum)
{
    // Counts the 00, the three address bytes and the data, and goes out in two seven-bit halves,
    // high first: 200 data bytes give 204, sent as 01 4C. The checksum covers the same bytes,
    // which start at index 7.
    const int count = 4 + int(data.size());
    QByteArray bytes = header(0x00, device);
    bytes.append(char((count >> 7) & 0x7F)).append(char(count & 0x7F)).append(char(0));
    appendAddress(bytes, address);
    bytes.append(data);
    const unsigned char checksum = checksumOf(bytes, 7, int(bytes.size()));
    // The mask turns a spoiled 7F into 00, so that the byte stays a valid data byte.
    return bytes.append(char(spoilChecksum ? (checksum + 1) & 0x7F : checksum)).append(kEnd);
}

QByteArray acknowledge(int device)
{
    QByteArray bytes;
    return bytes.append(kStart).append(char(sysExManufacturerId)).append(char(0x60 | (device & 0x0F)))
        .append(char(0x02)).append(kEnd);
}

QByteArray identityReply(int device, const std::array<unsigned char, 2>& member, unsigned char version)
{
    QByteArray bytes;
    bytes.append(kStart).append(char(0x7E)).append(char(device & 0x7F)).append(char(0x06)).append(char(0x02));
    bytes.append(char(sysExManufacturerId)).append(char(KELTA_IDENTITY_FAMILY_1)).append(char(KELTA_IDENTITY_FAMILY_2));
    bytes.append(char(member[0])).append(char(member[1]));
    return bytes.append(char(version & 0x7F)).append(char(0)).append(char(0)).append(char(0x7F)).append(kEnd);
}

bool isIdentityRequest(const QByteArray& message)
{
    // Byte 2, the device number, is not compared, so a request for any device matches.
    return message.size() == 6 && message[0] == kStart && message[1] == char(0x7E) && message[3] == char(0x06) &&
           message[4] == char(0x01) && message[5] == kEnd;
}

std::optional<AddressedMessage> parse(const QByteArray& message)
{
    const auto at = [&message](int i) { return static_cast<unsigned char>(message[i]); };
    // The length is tested first, because the fixed offsets up to 4 rely on it.
    if (message.size() < kAddressedHead + 1 || at(0) != 0xF0 || at(1) != sysExManufacturerId ||
        at(int(message.size()) - 1) != 0xF7 || at(3) != sysExModelId1 || at(4) != sysExModelId2)
        return std::nullopt;
    AddressedMessage parsed;
    parsed.status = at(2) & 0xF0;
    parsed.device = at(2) & 0x0F;
    const bool dump = parsed.status == 0x00;
    const int head = dump ? kDumpHead : kAddressedHead;
    const int tail = dump ? 2 : 1; // checksum and F7, or F7
    const unsigned char marker = message.size() >= head ? at(head - 4) : 0xFF; // 00, or 01 for the editor's
    if (message.size() < head + tail || !(marker == 0 || (marker == 0x01 && !dump)))
        return std::nullopt;
    // A dump with one data byte is 14 bytes long; without the seven before the counted part and
    // the two after it, 5 remain, which is 4 + 1.
    if (dump && (at(5) << 7 | at(6)) != int(message.size()) - 2 - 7)
        return std::nullopt;
    parsed.address = {at(head - 3), at(head - 2), at(head - 1)};
    parsed.data = message.mid(head, message.size() - head - tail);
    return parsed;
}

bool dumpChecksumFits(const QByteArray& message)
{
    return message.size() >= kDumpHead + 2 &&
           checksumOf(message, 7, int(message.size()) - 2) == static_cast<unsigned char>(message[message.size() - 2]);
}

} // namespace InstrumentSim
