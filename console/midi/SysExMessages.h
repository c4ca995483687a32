#pragma once

#include "console/midi/Address.h"
#include "console_export.h"

#include <cstdint>
#include <span>
#include <vector>

namespace J7REditorMidi_vst_kelta_keltb {

// The two model-ID bytes followed by 01: the identifier the instrument uses
// for messages meant for (or sent by) its editor. Accepted in place of the
// model ID and 00 by the kind tests of the ten-byte messages.
CONSOLE_EXPORT std::span<const unsigned char, 3> editorId();

// A system-exclusive message of the instrument, built from the class's
// template: F0, the manufacturer ID, the kind nibble with the device number
// and the model ID, then the class's own layout. A new object holds a
// complete message for address 00 00 00 and device number 0.
//
// The received-message tests take (length, bytes) and read no byte at or
// beyond length: a message too short for the class matches nothing, and its
// address reads as 00 00 00.
class CONSOLE_EXPORT MessageSuperClass {
public:
    virtual ~MessageSuperClass() = default;

    // Resets the message to the class's template with the model ID.
    virtual void initialize();
    virtual void setAddress(const Address& address);
    virtual Address getAddress() const;
    // The address at the class's address position of a received message.
    virtual Address getAddress(int length, const unsigned char* bytes) const;
    // ORs the device number's low nibble into the status byte.
    virtual void setDeviceNumber(int n);
    virtual int size() const { return static_cast<int>(m_buffer.size()); }
    // Whether a received message is of this class's kind (any device number).
    virtual bool compareMessageKind(int length, const unsigned char* bytes) const;
    // Of this class's kind and for this object's address.
    virtual bool compareAddress(int length, const unsigned char* bytes) const;
    virtual int devNumPos() const = 0;
    virtual int addressPos() const = 0;
    virtual int idPos() const = 0;
    // Byte i of the class's template.
    virtual unsigned char msgBase(int i) const = 0;

    const unsigned char* data() const { return m_buffer.data(); }
    // The whole message, as it is sent.
    std::vector<unsigned char> bytes() const { return {data(), data() + size()}; }
    unsigned char at(int i) const { return m_buffer.at(static_cast<std::size_t>(i)); }

protected:
    MessageSuperClass() = default;
    MessageSuperClass(const MessageSuperClass&) = default;
    MessageSuperClass& operator=(const MessageSuperClass&) = default;

    // Copies the first templateSize template bytes and writes the model ID.
    void fillFromTemplate(int templateSize);
    // Whether bytes 0 to devNumPos() match: F0, the maker and the kind nibble.
    bool matchesHeader(int length, const unsigned char* bytes) const;

    std::vector<unsigned char> m_buffer;
};

// A message of the ten-byte family: F0 MM status ID1 ID2 00 ah am al,
// then F7 (a parameter change puts its data before the F7).
class CONSOLE_EXPORT CAddressedMessage : public MessageSuperClass {
public:
    void initialize() override;
    int devNumPos() const override { return 2; }
    int idPos() const override { return 3; }
    int addressPos() const override { return 6; }
    unsigned char msgBase(int i) const override;

protected:
    // status: the kind nibble of device 0 (10, 20, 30 or 40).
    explicit CAddressedMessage(unsigned char status);

private:
    unsigned char m_status;
};

// Parameter change: F0 MM 1n ID1 ID2 00 ah am al, data bytes, F7.
class CONSOLE_EXPORT CParameterChange : public CAddressedMessage {
public:
    CParameterChange();

    virtual int dataPos() const { return 9; }

    // Appends one data byte before the closing F7.
    void insertData(unsigned char b);
    // Overwrites data byte i; nothing when the message has no such byte.
    void setData(unsigned char b, int i);

protected:
    explicit CParameterChange(unsigned char status);
};

// Parameter change request: a parameter change with 4n as status.
class CONSOLE_EXPORT CParameterChangeRequest : public CParameterChange {
public:
    CParameterChangeRequest();
};

// Parameter request: F0 MM 3n ID1 ID2 00 ah am al F7.
class CONSOLE_EXPORT CParameterRequest : public CAddressedMessage {
public:
    CParameterRequest();
};

// Bulk dump request: F0 MM 2n ID1 ID2 00 ah am al F7.
class CONSOLE_EXPORT CBulkDumpRequest : public CAddressedMessage {
public:
    CBulkDumpRequest();
};

// Bulk dump: F0 MM 0n ID1 ID2, the byte count (high 7 bits, low 7 bits),
// 00 ah am al, data, checksum, F7. The byte count counts the 00, the
// address and the data; the checksum makes their 7-bit sum zero.
class CONSOLE_EXPORT CBulkDump : public MessageSuperClass {
public:
    CBulkDump();

    void initialize() override;
    int devNumPos() const override { return 2; }
    int idPos() const override { return 3; }
    int addressPos() const override { return 8; }
    unsigned char msgBase(int i) const override;
    // The model ID must be followed by the byte count and a 00 at byte 7;
    // the editor identifier is not a bulk dump's.
    bool compareMessageKind(int length, const unsigned char* bytes) const override;

    // Appends one data byte, counts it and recomputes the checksum.
    void insertData(unsigned char b);
    void setByteCount(int count);
    int getByteCount() const;
    void updateCheckSum();

    // Tests of a received message; none reads the checksum but testCheckSum.
    static bool isBulkDump(int length, const void* bytes);
    static bool isSystemBulkDump(int length, const void* bytes);
    static bool isFavoriteFlagDump(int length, const void* bytes);
    static bool isFooter(int length, const void* bytes);
    static bool isFileDump(int length, const void* bytes);
    static bool testCheckSum(int length, const void* bytes);
    // The address of a received dump, read in place; 00 00 00 when the
    // message is too short to hold one.
    static Address receivedAddress(int length, const void* bytes);
};

// Acknowledge: F0 MM 6n 02 F7, exactly five bytes.
class CONSOLE_EXPORT CAcknowledge {
public:
    static const unsigned char kMsgBase[5];

    static bool isAcknowledge(int length, const unsigned char* bytes);
};

} // namespace J7REditorMidi_vst_kelta_keltb
