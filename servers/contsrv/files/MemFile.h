#pragma once

#include "orv_contsrv_export.h"

#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/Data.h"

#include <cstdint>
#include <memory>

namespace ContSrv_vst_kelta_keltb {

// A file handle over a `Data` buffer instead of a store path; its position is
// the buffer's own. The buffer is not owned.
class ORV_CONTSRV_EXPORT MemFile {
public:
    MemFile(Data& data, uint32_t mode);

    // A new buffer of `size` bytes read from the target of (offset, whence);
    // none when fewer bytes are there. Write mode answers an empty buffer.
    // Instantiated for Data.
    template <typename T> std::unique_ptr<T> makeData(uint64_t size, int64_t offset, int whence);
    // Instantiated for unsigned long: 64-bit values, each from 8 bytes, most
    // significant first.
    template <typename T> size_t fread(T* values, size_t n);

    Data& data() { return m_data; }
    uint32_t result() const { return m_result; }
    uint32_t openMode() const { return m_mode; }

private:
    Data& m_data;
    uint32_t m_result = ContRes_Success;
    uint32_t m_mode;
};

template <>
ORV_CONTSRV_EXPORT std::unique_ptr<Data> MemFile::makeData<Data>(uint64_t size, int64_t offset, int whence);
template <> ORV_CONTSRV_EXPORT size_t MemFile::fread<unsigned long>(unsigned long* values, size_t n);

} // namespace ContSrv_vst_kelta_keltb
