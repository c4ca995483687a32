#pragma once

#include <QByteArray>

#include <array>
#include <optional>

// The messages of the simulated instrument, built and taken apart here on
// their own (not with the editor's message classes), so that a fault on
// either side shows as a difference between them.
namespace InstrumentSim {

using InstrumentAddress = std::array<unsigned char, 3>;

// What a message from the editor asks for; status is the kind nibble
// (00 dump, 10 change, 20 dump request, 30 request, 40 change request).
struct AddressedMessage {
    unsigned char status = 0;
    int device = 0;
    InstrumentAddress address{};
    QByteArray data; // between the address and the checksum or F7
};

// F0, the manufacturer ID, 1n and the model ID, 00, the address, the data, F7.
QByteArray parameterChange(int device, const InstrumentAddress& address, const QByteArray& data);
// F0 MM 0n ID1 ID2, the byte count, 00, the address, the data, the checksum,
// F7; `spoilChecksum` makes the checksum wrong.
QByteArray bulkDump(int device, const InstrumentAddress& address, const QByteArray& data, bool spoilChecksum = false);
// F0 MM 6n 02 F7.
QByteArray acknowledge(int device);
// The universal identity reply: F0 7E device 06 02 MM, the family code,
// the member code, the four version bytes (version first), F7.
QByteArray identityReply(int device, const std::array<unsigned char, 2>& member, unsigned char version);

bool isIdentityRequest(const QByteArray& message);
// A message of this maker and model (or its editor identifier), with its
// length checked for its kind; none for anything else. A bulk dump's
// checksum is checked by dumpChecksumFits.
std::optional<AddressedMessage> parse(const QByteArray& message);
bool dumpChecksumFits(const QByteArray& message);

} // namespace InstrumentSim
