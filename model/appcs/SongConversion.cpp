// Songs of the Sorel Qz line: sixteen tracks of events, a tempo track and a
// meter track.
#include "model/appcs/SequenceConversion.h"
#include "model/appcs/SequenceRecord.h"

#include <array>
#include <map>

namespace ContSrv_vst_kelta_keltb {

using namespace Conversion_;

namespace {

constexpr size_t SongNamePosition = 32;
constexpr size_t TempoTrackSize = 86;
constexpr size_t MeterTrackSize = 88;
constexpr size_t TrackSizes = 92;
constexpr size_t Tracks = 128;
constexpr unsigned SongTrackSum = 16;
constexpr uint8_t FourFour = 0x1C;

struct _tempo_meter_t {
    uint16_t tempo = 0;
    uint8_t meter = 0;
};

// The tempo-and-meter list: at most one entry per time, in time order.
using TempoMeterList = std::map<uint32_t, _tempo_meter_t>;

struct _song_info_t {
    std::string name;
    std::array<unsigned, SongTrackSum> size{};
    unsigned tempoTrack = 0;
    unsigned meterTrack = 0;
    unsigned tempo = 0;
    std::array<std::string, SongTrackSum> trackName;
    std::string conductorName;
    uint64_t tempoTrackPosition = 0;
};

bool readSongByte(Data& source, uint8_t& byte)
{
    return source.read(&byte, 1) == 1;
}

// A delta of the event stream (0x80 to 0xBF), read on from its status.
bool readDelta(Data& source, uint8_t status, uint32_t& time)
{
    if (status < 0xA0) {
        time += status & 0x1F;
        return true;
    }
    uint8_t low = 0;
    if (!readSongByte(source, low))
        return false;
    time += (status & 0x1Fu) * 128 + (low & 0x7Fu);
    return true;
}

uint32_t readTempoTrack(Data& source, TempoMeterList& list)
{
    uint32_t time = 0;
    for (;;) {
        uint8_t status = 0;
        uint8_t bytes[2] = {};
        if (!readSongByte(source, status))
            return ContRes_ReadError;
        if (status >= 0x80 && status < 0xC0) {
            if (!readDelta(source, status, time))
                return ContRes_ReadError;
        } else if (status == 0xF5) {
            if (source.read(bytes, 2) != 2)
                return ContRes_ReadError;
            list[time].tempo = static_cast<uint16_t>((bytes[1] & 0x7F) * 128 + (bytes[0] & 0x7F));
        } else if (status == 0xF0) {
            if (!readSongByte(source, bytes[0]))
                return ContRes_ReadError;
        } else {
            return status == 0xF2 ? ContRes_Success : ContRes_BadFileFormat;
        }
    }
}

uint32_t readMeterTrack(Data& source, TempoMeterList& list)
{
    uint32_t time = 0;
    uint32_t measure = SequenceChunks::getOneMeasure(FourFour);
    for (;;) {
        uint8_t status = 0;
        uint8_t operand = 0;
        if (!readSongByte(source, status))
            return ContRes_ReadError;
        if (status == 0xF2)
            return ContRes_Success;
        const bool known = (status >= 0xC0 && status < 0xD0) || status == 0xF7 || status == 0xF0;
        if (!known)
            return ContRes_BadFileFormat;
        if (!readSongByte(source, operand))
            return ContRes_ReadError;
        if (status == 0xF7) {
            list[time].meter = operand;
            measure = SequenceChunks::getOneMeasure(operand);
            if (measure == 0)
                return ContRes_BadFileFormat;
        } else if (status != 0xF0) {
            time += ((status & 0x0Fu) * 128 + (operand & 0x7Fu)) * measure;
        }
    }
}

uint32_t writeCTrkChunk(Data& target, const _song_info_t& info, const TempoMeterList& list)
{
    return writeChunk(target, "CTrk", [&]() {
        uint32_t last = 0;
        uint32_t result = SequenceChunks::writePhraseName(target, info.conductorName.c_str(), 0, last);
        for (auto entry = list.begin(); entry != list.end() && result == ContRes_Success; ++entry) {
            if (entry->second.meter != 0)
                result = SequenceChunks::writeMeterData(target, entry->second.meter, entry->first, last);
            if (result == ContRes_Success && entry->second.tempo != 0)
                result = SequenceChunks::writeTempoData(target, entry->second.tempo, entry->first, last);
        }
        return result == ContRes_Success ? SequenceChunks::writeEotData(target, last, last) : result;
    });
}

uint32_t writeSNGaChunk(Data& target, const _song_info_t& info)
{
    return writeChunk(target, "SNGa",
                      [&]() { return writeSequenceName(target, info.name) ? ContRes_Success : ContRes_WriteError; });
}

uint32_t readSong(SequenceRecord& record, _song_info_t& info)
{
    if (!record.has(0, Tracks))
        return ContRes_BadFileFormat;
    info.name = cleanName(record.at(SongNamePosition), 10);
    info.tempoTrack = record.word(TempoTrackSize);
    info.meterTrack = record.word(MeterTrackSize);
    uint64_t tracks = 0;
    for (unsigned t = 0; t < SongTrackSum; ++t) {
        info.size[t] = record.word(TrackSizes + 2 * t);
        tracks += info.size[t];
        if (info.size[t] != 0)
            info.trackName[t] = numberedName("%03d:", t, "");
    }
    info.tempoTrackPosition = Tracks + tracks * 128;
    const uint64_t songBlock = info.tempoTrackPosition + (uint64_t{info.tempoTrack} + info.meterTrack) * 128;
    if (!record.has(songBlock, 52))
        return ContRes_BadFileFormat;
    info.tempo = record.word(songBlock + 48);
    info.conductorName = "C00:" + info.name;
    return ContRes_Success;
}

uint32_t readTempoAndMeter(SequenceRecord& record, const _song_info_t& info, TempoMeterList& list)
{
    list[0] = {static_cast<uint16_t>(info.tempo), FourFour};
    uint32_t result = ContRes_Success;
    if (info.tempoTrack != 0) {
        result = record.seek(info.tempoTrackPosition);
        if (result == ContRes_Success)
            result = readTempoTrack(record.data(), list);
    }
    if (result == ContRes_Success && info.meterTrack != 0) {
        result = record.seek(info.tempoTrackPosition + uint64_t{info.tempoTrack} * 128);
        if (result == ContRes_Success)
            result = readMeterTrack(record.data(), list);
    }
    return result;
}

} // namespace

uint32_t SequenceConversion::convertSongForSorelQz(Data& source, Data& target)
{
    SequenceRecord record(source);
    _song_info_t info;
    if (const uint32_t result = readSong(record, info); result != ContRes_Success)
        return result;
    unsigned tracks = 0;
    for (unsigned size : info.size)
        tracks += size != 0;
    uint32_t result = SequenceChunks::writePHhdChunk(target, info.name.c_str(), static_cast<uint16_t>(1 + tracks));
    TempoMeterList list;
    if (result == ContRes_Success)
        result = readTempoAndMeter(record, info, list);
    if (result == ContRes_Success)
        result = writeCTrkChunk(target, info, list);
    uint64_t position = Tracks;
    for (unsigned t = 0; t < SongTrackSum && result == ContRes_Success; ++t) {
        if (info.size[t] == 0)
            continue;
        result = record.seek(position);
        if (result == ContRes_Success)
            result = SequenceChunks::writeNTrkChunk(source, target, info.trackName[t].c_str(), nullptr);
        position += uint64_t{info.size[t]} * 128;
    }
    if (result == ContRes_Success)
        result = writeSNGaChunk(target, info);
    if (result == ContRes_Success)
        result = SequenceChunks::writeTRKaChunk(target, 0, 0);
    if (result == ContRes_Success)
        result = SequenceChunks::writePHRaChunk(target, info.conductorName.c_str(), 0);
    for (unsigned t = 0; t < SongTrackSum && result == ContRes_Success; ++t) {
        result = SequenceChunks::writeTRKaChunk(target, 1, static_cast<uint8_t>(t));
        if (result == ContRes_Success && info.size[t] != 0)
            result = SequenceChunks::writePHRaChunk(target, info.trackName[t].c_str(), 0);
    }
    return result;
}

} // namespace ContSrv_vst_kelta_keltb
