/*
 * Reads from a `Data` buffer through the calls of a file handle. Both reads start at the buffer's
 * own position and move it, so their order matters, and each leaves its outcome in `m_result`.
 */
#include "servers/contsrv/files/MemFile.h"

#include "servers/contsrv/files/BigEndian.h"
#include "servers/contsrv/files/ContConstants.h"

namespace ContSrv_vst_kelta_keltb {

MemFile::MemFile(Data& data, uint32_t mode) : m_data(data), m_mode(mode) {}

template <> std::unique_ptr<Data> MemFile::makeData<Data>(uint64_t size, int64_t offset, int whence)
{
    // Offset 0 from the current position needs no seek. Offsets from the start are counted from
    // the payload, so the header size is added: offset 9 means payload byte 9.
    if (!(offset == 0 && whence == 1)) {
        const int64_t base = whence == 0 ? Data::HeaderSize : 0;
        if (whence < 0 || whence > 2 || m_data.seek(static_cast<long>(base + offset), whence) != 0) {
            m_result = ContRes_BadFileFormat;
            return nullptr;
        }
    }
    // The size is checked before the cast, which would cut a larger one down to 32 bits.
    if (m_mode == OpenMode_Write)
        return size > UINT32_MAX - 64 ? nullptr : std::make_unique<Data>(m_mode, static_cast<uint32_t>(size));
    const uint64_t left = m_data.getUsedSize() - m_data.getPosition();
    // Compared before the buffer is allocated, so an oversized request costs no memory.
    if (size > left) {
        // Consume what is left, as a short read would.
        m_data.seek(0, 2);
        m_result = ContRes_BadFileFormat;
        return nullptr;
    }
    auto data = std::make_unique<Data>(m_mode, static_cast<uint32_t>(size));
    m_data.read(data->payload(), size);
    return data;
}

template <> size_t MemFile::fread<unsigned long>(unsigned long* values, size_t n)
{
    m_result = ContRes_Success;
    for (size_t i = 0; i < n; ++i) {
        unsigned char bytes[8];
        // With 12 bytes left and two values asked for, the first is stored, the second finds 4
        // bytes, and the answer is 1 with a read error.
        if (m_data.read(bytes, 8) != 8) {
            m_result = ContRes_ReadError;
            return i;
        }
        values[i] = BigEndian::load<unsigned long>(bytes);
    }
    return n;
}

} // namespace ContSrv_vst_kelta_keltb
