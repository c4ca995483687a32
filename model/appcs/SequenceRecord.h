#pragma once

// Reading an older sequence record by payload positions, and the names and
// conductor chunks its conversions share.

#include "model/appcs/ConversionSupport.h"
#include "model/appcs/SequenceChunks.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/Data.h"

#include <cstdio>
#include <string>

namespace ContSrv_vst_kelta_keltb::Conversion_ {

// A record in the payload of a source data object.
class SequenceRecord {
public:
    explicit SequenceRecord(Data& data) : m_data(data) {}

    bool has(uint64_t position, uint64_t size) const { return position + size <= m_data.payloadSize(); }
    const uint8_t* at(uint64_t position) const { return m_data.payload() + position; }
    unsigned word(uint64_t position) const { return m_data.payload()[position] << 8 | m_data.payload()[position + 1]; }
    uint32_t seek(uint64_t position)
    {
        return has(position, 0) && m_data.seekPayload(static_cast<uint32_t>(position)) ? ContRes_Success
                                                                                       : ContRes_SeekError;
    }
    Data& data() { return m_data; }

private:
    Data& m_data;
};

// A prefix such as "A%02d:" for `number`, then the name.
inline std::string numberedName(const char* format, unsigned number, const std::string& name)
{
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, format, number);
    return prefix + name;
}

// Writes a chunk: its id, size 0, what `body` writes, then the size.
template <typename Body> uint32_t writeChunk(Data& target, const char* id, Body&& body)
{
    uint32_t sizePosition = 0;
    uint32_t result = SequenceChunks::beginChunk(target, id, sizePosition);
    if (result == ContRes_Success)
        result = body();
    return result == ContRes_Success ? SequenceChunks::writeChunkSize(target, sizePosition) : result;
}

inline bool writeSequenceWord(Data& target, uint32_t value)
{
    return target.write(static_cast<unsigned long>(value)) == 1;
}

// A name as a u32 length and its characters, then three zero bytes.
inline bool writeSequenceName(Data& target, const std::string& name)
{
    static constexpr uint8_t Zeros[3] = {};
    return writeSequenceWord(target, static_cast<uint32_t>(name.size())) &&
           (name.empty() ||
            target.write(reinterpret_cast<const unsigned char*>(name.data()), name.size()) == name.size()) &&
           target.write(Zeros, 3) == 3;
}

// One range record: 1, a u32 time, 480.
inline bool writeRange(Data& target, uint32_t time)
{
    const uint8_t one = 1;
    const uint16_t ticks = SequenceChunks::TicksPerQuarter;
    return target.write(&one, 1) == 1 && writeSequenceWord(target, time) && target.write(&ticks, 1) == 1;
}

} // namespace ContSrv_vst_kelta_keltb::Conversion_
