#pragma once

#include "orv_contsrv_export.h"

#include "servers/evtsrv/MemoryHolder.h"

#include <cstddef>
#include <cstdint>

namespace ContSrv_vst_kelta_keltb {

// The buffer of one content item: a growable block with a read/write position
// whose typed operations read and write numbers big-endian. Payload position p
// is buffer offset 32 + p. A buffer made for reading refuses every write.
class ORV_CONTSRV_EXPORT Data : private EvtSrv_vst_kelta_keltb::MemoryHolder {
public:
    static constexpr unsigned char Kind = 2;
    static constexpr unsigned int HeaderSize = Header_Size;
    static constexpr size_t TextWithNul = SIZE_MAX;

    // Room for `size` payload bytes. Read and read-write buffers count the
    // whole payload as present (the maker fills it); write buffers start empty.
    Data(uint32_t mode, uint32_t size);
    ~Data() override;

    uint32_t openMode() const { return m_mode; }

    using MemoryHolder::currentOffset;
    using MemoryHolder::getPosition;
    using MemoryHolder::getUsedSize;
    using MemoryHolder::seek;
    using MemoryHolder::setCurrentOffset;

    unsigned char* payload() const { return getBuffer() + Header_Size; }
    uint32_t payloadSize() const { return getUsedSize() - Header_Size; }
    uint32_t payloadPosition() const { return getPosition() - Header_Size; }
    // Moves to payload position p; false when p lies beyond the data.
    bool seekPayload(uint32_t p);
    // Makes room for `payloadBytes` payload bytes in one step; content and
    // position stay. Writes beyond the room grow the buffer geometrically.
    void reserve(uint32_t payloadBytes);

    size_t read(unsigned char* bytes, size_t n);
    size_t read(uint16_t* values, size_t n);
    size_t read(uint32_t* values, size_t n);
    size_t read(unsigned long& value);

    size_t write(const unsigned char* bytes, size_t n);
    size_t write(const uint16_t* values, size_t n);
    size_t write(const uint32_t* values, size_t n);
    // The low 32 bits, most significant first.
    size_t write(unsigned long value);
    // TextWithNul stands for the text's length + 1.
    size_t write(const char* text, size_t n);
    // Groups of 7 bits, most significant first, bit 7 set on all but the last.
    size_t writeVarData(uint32_t value);

private:
    size_t bytesLeft() const { return getUsedSize() - getPosition(); }
    template <typename T> size_t readNumbers(T* values, size_t n);
    template <typename T> size_t writeNumbers(const T* values, size_t n);
    // Reserves n bytes for writing at the position; nullptr in read mode.
    unsigned char* reserveForWrite(size_t n);

    uint32_t m_mode;
};

} // namespace ContSrv_vst_kelta_keltb
