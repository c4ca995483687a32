#include "model/appcs/SequenceChunks.h"

#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/Data.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

namespace {

uint32_t written(bool ok)
{
    return ok ? ContRes_Success : ContRes_WriteError;
}

bool writeBytes(Data& target, std::initializer_list<uint8_t> bytes)
{
    const std::vector<uint8_t> buffer(bytes);
    return target.write(buffer.data(), buffer.size()) == buffer.size();
}

bool writeText(Data& target, const char* text, size_t length)
{
    return length == 0 || target.write(reinterpret_cast<const unsigned char*>(text), length) == length;
}

bool writeWord(Data& target, uint32_t value)
{
    return target.write(static_cast<unsigned long>(value)) == 1;
}

bool writeHalf(Data& target, uint16_t value)
{
    return target.write(&value, 1) == 1;
}

// The delta from the last event's time; the event's time becomes the last.
bool writeDelta(Data& target, uint32_t time, uint32_t& lastTime)
{
    const bool ok = target.writeVarData(time - lastTime) != 0;
    lastTime = time;
    return ok;
}

bool readByte(Data& source, uint8_t& byte)
{
    return source.read(&byte, 1) == 1;
}

bool readBytes(Data& source, uint8_t* bytes, size_t n)
{
    return source.read(bytes, n) == n;
}

// Denominator exponent of a meter's code.
constexpr uint8_t tbl_MmsConvertTimeSig[8] = {2, 4, 3, 2, 2, 2, 2, 2};

// One event of the older stream after its status byte.
class EventReader {
public:
    EventReader(Data& source, Data& target) : m_source(source), m_target(target) {}

    // ContRes_Success with `done` set at the end of the stream.
    uint32_t handle(uint8_t status, bool& done);
    uint32_t time() const { return m_time; }

private:
    uint32_t event(std::initializer_list<uint8_t> bytes)
    {
        return written(writeDelta(m_target, m_time, m_lastTime) && writeBytes(m_target, bytes));
    }
    uint32_t writeNoteData(uint8_t status);
    uint32_t writeSysExData();
    uint32_t writeMidiData();
    uint32_t operands(uint8_t* bytes, size_t n) { return readBytes(m_source, bytes, n) ? ContRes_Success : ContRes_ReadError; }

    Data& m_source;
    Data& m_target;
    uint32_t m_time = 0;
    uint32_t m_lastTime = 0;
};

uint32_t EventReader::writeNoteData(uint8_t status)
{
    const unsigned gateBytes = status < 0xD0 ? 0 : status < 0xE0 ? 1 : 3;
    uint8_t bytes[5] = {};
    if (operands(bytes, gateBytes + 2) != ContRes_Success)
        return ContRes_ReadError;
    uint32_t gate = status & 0x0F;
    for (unsigned k = 0; k < gateBytes; ++k)
        gate = gate << 7 | (bytes[k] & 0x7F);
    const bool ok = writeDelta(m_target, m_time, m_lastTime) &&
                    writeBytes(m_target, {0x91, bytes[gateBytes], bytes[gateBytes + 1], 0x00}) &&
                    m_target.writeVarData(gate) != 0;
    return written(ok);
}

uint32_t EventReader::writeSysExData()
{
    std::vector<uint8_t> bytes;
    uint8_t byte = 0;
    do {
        if (!readByte(m_source, byte))
            return ContRes_ReadError;
        bytes.push_back(byte);
    } while (byte != 0xF7);
    const bool ok = writeDelta(m_target, m_time, m_lastTime) && writeBytes(m_target, {0xF0}) &&
                    m_target.writeVarData(static_cast<uint32_t>(bytes.size())) != 0 &&
                    m_target.write(bytes.data(), bytes.size()) == bytes.size();
    return written(ok);
}

uint32_t EventReader::writeMidiData()
{
    uint8_t byte = 0;
    if (!readByte(m_source, byte))
        return ContRes_ReadError;
    if (byte != 0xFF)
        return ContRes_DoNothing;
    do {
        if (!readByte(m_source, byte))
            return ContRes_ReadError;
    } while (byte != 0xFF);
    return ContRes_Success;
}

uint32_t EventReader::handle(uint8_t status, bool& done)
{
    uint8_t b[5] = {};
    if (status < 0x80 || status == 0xF7 || status == 0xF8)
        return ContRes_Success;
    if (status < 0xA0) {
        m_time += status & 0x1F;
        return ContRes_Success;
    }
    if (status < 0xC0) {
        if (operands(b, 1) != ContRes_Success)
            return ContRes_ReadError;
        m_time += (status & 0x1Fu) * 128 + (b[0] & 0x7Fu);
        return ContRes_Success;
    }
    if (status < 0xF0)
        return writeNoteData(status);
    // Operand bytes of the statuses from 0xF0.
    static constexpr uint8_t Operands[16] = {1, 0, 0, 5, 1, 2, 0, 0, 0, 2, 2, 2, 4, 1, 2, 0};
    if (status != 0xF6 && status != 0xFF && operands(b, Operands[status & 0x0F]) != ContRes_Success)
        return ContRes_ReadError;
    switch (status) {
    case 0xF1:
    case 0xF2:
        done = true;
        return SequenceChunks::writeEotData(m_target, m_time, m_lastTime);
    case 0xF3:
        return event({b[0], b[1], b[2], b[3], b[4]});
    case 0xF5:
        return SequenceChunks::writeTempoData(m_target, static_cast<uint16_t>(b[1] * 128 + b[0]), m_time,
                                              m_lastTime);
    case 0xF6:
        return writeSysExData();
    case 0xFA:
        return event({0xA0, b[0], b[1]});
    case 0xFB:
        return event({0xB0, b[0], b[1]});
    case 0xFC:
        return b[0] != 0 ? event({0xC1, b[3], b[1], b[2]}) : event({0xC0, b[3]});
    case 0xFD:
        return event({0xD0, b[0]});
    case 0xFE:
        return event({0xE0, b[0], b[1]});
    case 0xFF:
        return writeMidiData();
    default: // 0xF0, 0xF4 and the measure mark 0xF9: dropped
        return ContRes_Success;
    }
}

} // namespace

uint32_t SequenceChunks::getOneMeasure(uint8_t meter)
{
    const uint32_t numerator = ((meter >> 3) & 0x0F) + 1u;
    switch (meter & 7) {
    case 4:
        return numerator * 480;
    case 2:
        return numerator * 240;
    case 1:
        return numerator * 120;
    default:
        return 0;
    }
}

uint32_t SequenceChunks::beginChunk(Data& target, const char* id, uint32_t& sizePosition)
{
    const bool idWritten = writeText(target, id, 4);
    sizePosition = target.payloadPosition();
    return written(idWritten && writeWord(target, 0));
}

uint32_t SequenceChunks::writeChunkSize(Data& target, uint32_t sizePosition)
{
    const uint32_t end = target.payloadSize();
    if (end < sizePosition + 4 || !target.seekPayload(sizePosition))
        return ContRes_SeekError;
    const bool ok = writeWord(target, end - 4 - sizePosition);
    if (!target.seekPayload(end))
        return ContRes_SeekError;
    return written(ok);
}

uint32_t SequenceChunks::writePHhdChunk(Data& target, const char* name, uint16_t trackCount)
{
    const size_t length = std::strlen(name);
    const bool ok = writeText(target, "PHhd", 4) && writeWord(target, static_cast<uint32_t>(length + 6)) &&
                    writeHalf(target, 1) && writeHalf(target, trackCount) && writeHalf(target, TicksPerQuarter) &&
                    writeText(target, name, length);
    return written(ok);
}

uint32_t SequenceChunks::writeTRKaChunk(Data& target, uint8_t kind, uint8_t track)
{
    uint32_t sizePosition = 0;
    if (const uint32_t result = beginChunk(target, "TRKa", sizePosition); result != ContRes_Success)
        return result;
    if (!writeBytes(target, {kind, 1, 1, track, 0, 0, 100, 0, 100, 0, 0, 100, 0, 100, 100, 0}))
        return ContRes_WriteError;
    return writeChunkSize(target, sizePosition);
}

uint32_t SequenceChunks::writePHRaChunk(Data& target, const char* name, uint32_t time)
{
    uint32_t sizePosition = 0;
    if (const uint32_t result = beginChunk(target, "PHRa", sizePosition); result != ContRes_Success)
        return result;
    const size_t length = std::strlen(name);
    const bool ok = writeWord(target, 0) && writeWord(target, static_cast<uint32_t>(length)) &&
                    writeText(target, name, length) && writeBytes(target, {1}) && writeWord(target, time) &&
                    writeHalf(target, TicksPerQuarter);
    return ok ? writeChunkSize(target, sizePosition) : ContRes_WriteError;
}

uint32_t SequenceChunks::writeNTrkChunk(Data& source, Data& target, const char* name, uint32_t* endTime)
{
    uint32_t sizePosition = 0;
    uint32_t lastTime = 0;
    uint32_t result = beginChunk(target, "NTrk", sizePosition);
    if (result == ContRes_Success)
        result = writePhraseName(target, name, 0, lastTime);
    if (result == ContRes_Success)
        result = convertEseq(source, target, endTime);
    return result == ContRes_Success ? writeChunkSize(target, sizePosition) : result;
}

uint32_t SequenceChunks::writePhraseName(Data& target, const char* name, uint32_t time, uint32_t& lastTime)
{
    const size_t length = std::min<size_t>(std::strlen(name), 255);
    const bool ok = writeDelta(target, time, lastTime) &&
                    writeBytes(target, {0xFF, 0x03, static_cast<uint8_t>(length)}) && writeText(target, name, length);
    return written(ok);
}

uint32_t SequenceChunks::writeMeterData(Data& target, uint8_t meter, uint32_t time, uint32_t& lastTime)
{
    const uint8_t exponent = tbl_MmsConvertTimeSig[meter & 7];
    const bool ok = writeDelta(target, time, lastTime) &&
                    writeBytes(target, {0xFF, 0x58, 0x04, static_cast<uint8_t>((meter >> 3) + 1), exponent,
                                        static_cast<uint8_t>(96 >> exponent), 8});
    return written(ok);
}

uint32_t SequenceChunks::writeTempoData(Data& target, uint16_t tempo, uint32_t time, uint32_t& lastTime)
{
    const uint32_t microseconds = std::min<uint32_t>(600000000u / (tempo == 0 ? 120u : tempo), 0xFFFFFF);
    const bool ok = writeDelta(target, time, lastTime) &&
                    writeBytes(target, {0xFF, 0x51, 0x03, static_cast<uint8_t>(microseconds >> 16),
                                        static_cast<uint8_t>(microseconds >> 8), static_cast<uint8_t>(microseconds)});
    return written(ok);
}

uint32_t SequenceChunks::writeEotData(Data& target, uint32_t time, uint32_t& lastTime)
{
    return written(writeDelta(target, time, lastTime) && writeBytes(target, {0xFF, 0x2F, 0x00}));
}

uint32_t SequenceChunks::convertEseq(Data& source, Data& target, uint32_t* endTime)
{
    EventReader reader(source, target);
    bool done = false;
    while (!done) {
        uint8_t status = 0;
        if (!readByte(source, status))
            return ContRes_ReadError;
        if (const uint32_t result = reader.handle(status, done); result != ContRes_Success)
            return result;
    }
    if (endTime != nullptr)
        *endTime = reader.time();
    return ContRes_Success;
}

} // namespace ContSrv_vst_kelta_keltb
