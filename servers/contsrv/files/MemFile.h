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
    std::unique_ptr<Data> makeData(uint64_t size, int64_t offset, int whence);
    // 64-bit values, each from 8 bytes, most significant first.
    size_t fread(unsigned long* values, size_t n);

    Data& data() { return m_data; }
    uint32_t result() const { return m_result; }
    uint32_t openMode() const { return m_mode; }

private:
    Data& m_data;
    uint32_t m_result = ContRes_Success;
    uint32_t m_mode;
};

} // namespace ContSrv_vst_kelta_keltb
