#pragma once

#include "orv_syssrv_export.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace EvtSrv_vst_kelta_keltb {

// The event buffer: a growable byte buffer with a 32-byte header (byte 0 the
// payload's byte order) and the payload behind it. Values of 1, 2 or 4 bytes
// take a 4-byte slot each and are written in the host's order; readers convert
// from big-endian when byte 0 says so. Several holders may share one buffer
// through a reference count (see share()); clear() detaches a shared holder.
//
// Writing reserves with getCurrentOffset()/currentOffset(), which grow the
// buffer. Reading goes through the read family, which never moves past the
// used size: a read beyond the data is reported and fails.
class ORV_SYSSRV_EXPORT MemoryHolder {
public:
    static constexpr unsigned int Header_Size = 32;
    static constexpr unsigned char ByteOrder_Big = 1;
    static constexpr unsigned char ByteOrder_Little = 2;
    static constexpr unsigned int Offset_Invalid = 0xFFFFFFFF;
    // The payload size of an event holder made without a size of its own
    // (with the header, 1 KiB).
    static constexpr unsigned int PayloadSize_Default = 992;

    explicit MemoryHolder(unsigned int size);
    MemoryHolder(unsigned char order, unsigned int size);
    virtual ~MemoryHolder();

    MemoryHolder(const MemoryHolder&) = delete;
    MemoryHolder& operator=(const MemoryHolder&) = delete;

    // Allocates a buffer of the current capacity and a new count of 1 (the
    // previous buffer reference, if any, is released), zeroes its header bytes
    // and returns the count.
    uint32_t* allocProperties();

    // A new heap holder with its own copy of the used bytes, rewound to 32.
    MemoryHolder* duplicate() const;

    // Empties the payload; a shared buffer is left to its other holders.
    void clear();

    // Drops this holder's buffer and shares `source`'s, rewound to offset 32.
    void share(const MemoryHolder& source);

    // Reserves n bytes (rounded up to 4 by getCurrentOffset) at the current
    // offset, growing the buffer, and returns where they begin. The slot that
    // getCurrentOffset reserves is zeroed, so padding carries no old bytes.
    unsigned int getCurrentOffset(unsigned int n);
    unsigned int currentOffset(unsigned int n);

    unsigned int setCurrentOffset(unsigned int off);
    unsigned int seek(long off, int whence);
    // Back to the first payload byte, for reading what was written.
    void rewind() { seek(Header_Size, 0); }

    // Checked reservation for reading: n bytes (rounded up to 4 by
    // getReadOffset) that must lie within the used size. Out of range it
    // reports the error, moves nothing and returns Offset_Invalid.
    unsigned int getReadOffset(unsigned int n);
    unsigned int readOffset(unsigned int n);

    unsigned char* getBuffer() const { return m_buffer; }
    unsigned int getPosition() const { return m_currentOffset; }
    unsigned int getUsedSize() const { return m_usedSize; }
    unsigned int getCapacity() const { return m_capacity; }
    unsigned int getGrowthStep() const { return m_growthStep; }
    unsigned int getRemainingSize() const { return m_usedSize - m_currentOffset; }
    uint32_t getReferenceCount() const { return m_count ? *m_count : 0; }
    unsigned char getByteOrder() const { return m_buffer[0]; }
    void setByteOrder(unsigned char order) { m_buffer[0] = order; }

    // Typed values of 1, 2 or 4 bytes in a 4-byte slot.
    template <typename T> void write(T value)
    {
        static_assert(isSlotValue<T>(), "values of 1, 2 or 4 bytes only");
        const unsigned int at = getCurrentOffset(sizeof(T));
        std::memcpy(m_buffer + at, &value, sizeof(T));
    }

    template <typename T> bool read(T& value)
    {
        static_assert(isSlotValue<T>(), "values of 1, 2 or 4 bytes only");
        const unsigned int at = getReadOffset(sizeof(T));
        if (at == Offset_Invalid) {
            value = T{};
            return false;
        }
        value = decode<T>(m_buffer + at, getByteOrder());
        return true;
    }

    // A u32 count, the bytes and padding to 4; the count includes the
    // terminating NUL when `countNul` is set.
    void writeString(std::string_view text, bool countNul = true);

    // Raw bytes without rounding.
    void writeBytes(const void* data, unsigned int n);
    bool readBytes(void* data, unsigned int n);

    // A value of width sizeof(T) stored at `at` in byte order `order`.
    template <typename T> static T decode(const unsigned char* at, unsigned char order)
    {
        T value;
        if constexpr (sizeof(T) == 1) {
            std::memcpy(&value, at, 1);
        } else if constexpr (sizeof(T) == 2) {
            const uint16_t raw =
                order == ByteOrder_Big ? static_cast<uint16_t>(at[0] << 8 | at[1]) : load<uint16_t>(at);
            std::memcpy(&value, &raw, 2);
        } else {
            const uint32_t raw =
                order == ByteOrder_Big
                    ? (uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | uint32_t(at[3]))
                    : load<uint32_t>(at);
            std::memcpy(&value, &raw, 4);
        }
        return value;
    }

protected:
    // A holder without a buffer, for derived classes that set the capacity,
    // offsets and header themselves and then call allocProperties().
    MemoryHolder();

    unsigned char* m_buffer;
    unsigned int m_currentOffset;
    unsigned int m_usedSize;
    unsigned int m_capacity;
    unsigned int m_growthStep;
    uint32_t* m_count;

private:
    template <typename T> static constexpr bool isSlotValue()
    {
        return std::is_trivially_copyable_v<T> && (sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4);
    }

    template <typename T> static T load(const unsigned char* at)
    {
        T value;
        std::memcpy(&value, at, sizeof(T));
        return value;
    }

    void init(unsigned char order, unsigned int size);
    void release();
    void reserveCapacity(unsigned int end);
    unsigned int reserve(unsigned int n);
    unsigned int reserveForRead(unsigned int n, unsigned int requested);
};

} // namespace EvtSrv_vst_kelta_keltb
