// Patterns of the Sorel Qz line: up to 256 phrases of events and sixteen
// sections that place them on sixteen tracks.
#include "model/appcs/SequenceConversion.h"
#include "model/appcs/SequenceRecord.h"

#include <array>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

using namespace Conversion_;

namespace {

constexpr size_t NamePosition = 32;
constexpr size_t PhraseSizes = 128;
constexpr size_t Phrases = 640;
constexpr unsigned PhraseSum = 256;
constexpr unsigned SectionSum = 16;
constexpr unsigned PatternTrackSum = 16;
constexpr size_t SectionSize = 66;
constexpr size_t PhraseEvents = 26;
constexpr uint8_t PlaysPhrase = 0xF8;

struct Section {
    uint8_t meter = 0;
    uint8_t measures = 0;
    std::array<uint8_t, PatternTrackSum> state{};
    std::array<uint8_t, PatternTrackSum> phrase{};
    uint32_t start = 0;
    uint32_t end = 0;
    std::string name;
};

struct _pattern_info_t {
    std::string name;
    std::array<unsigned, PhraseSum> size{};
    std::array<uint64_t, PhraseSum> position{};
    std::array<std::string, PhraseSum> trackName;
    unsigned phrases = 0;
    unsigned tempo = 0;
    std::array<Section, SectionSum> sections;
};

uint32_t readPattern(SequenceRecord& record, _pattern_info_t& info)
{
    if (!record.has(0, Phrases))
        return ContRes_BadFileFormat;
    info.name = cleanName(record.at(NamePosition), 10);
    uint64_t position = Phrases;
    for (unsigned i = 0; i < PhraseSum; ++i) {
        info.size[i] = record.word(PhraseSizes + 2 * i);
        if (info.size[i] == 0)
            continue;
        ++info.phrases;
        info.position[i] = position;
        if (!record.has(position, 8))
            return ContRes_BadFileFormat;
        info.trackName[i] = numberedName("%03d:", i, cleanName(record.at(position), 8));
        position += uint64_t{info.size[i]} * 128;
    }
    const uint64_t sections = position + 600;
    if (!record.has(sections, SectionSum * SectionSize))
        return ContRes_BadFileFormat;
    info.tempo = record.word(position + 48);
    uint32_t time = 0;
    for (unsigned k = 0; k < SectionSum; ++k) {
        const uint8_t* bytes = record.at(sections + SectionSize * k);
        Section& section = info.sections[k];
        section.meter = bytes[0];
        section.measures = bytes[1];
        std::copy(bytes + 2, bytes + 18, section.state.begin());
        std::copy(bytes + 18, bytes + 34, section.phrase.begin());
        const uint32_t measure = SequenceChunks::getOneMeasure(section.meter);
        if (measure == 0)
            return ContRes_BadFileFormat;
        section.start = time;
        section.end = time + (section.measures + 1u) * measure;
        time = section.end + measure;
        section.name = numberedName("C%02d:", k, info.name);
    }
    return ContRes_Success;
}

uint32_t writePatternCTrkChunk(Data& target, unsigned char k, const _pattern_info_t& info)
{
    const Section& section = info.sections[k];
    return writeChunk(target, "CTrk", [&]() {
        uint32_t last = 0;
        uint32_t result = SequenceChunks::writePhraseName(target, section.name.c_str(), 0, last);
        if (result == ContRes_Success)
            result = SequenceChunks::writeMeterData(target, section.meter, 0, last);
        if (result == ContRes_Success && k == 0)
            result = SequenceChunks::writeTempoData(target, static_cast<uint16_t>(info.tempo), 0, last);
        return result == ContRes_Success ? SequenceChunks::writeEotData(target, 0, last) : result;
    });
}

uint32_t writePTNaChunk(Data& target, const _pattern_info_t& info)
{
    return writeChunk(target, "PTNa", [&]() {
        const uint8_t sections = SectionSum;
        bool ok = writeSequenceName(target, info.name) && target.write(&sections, 1) == 1;
        for (const Section& section : info.sections)
            ok = ok && writeRange(target, section.start) && writeRange(target, section.end);
        return ok ? ContRes_Success : ContRes_WriteError;
    });
}

} // namespace

uint32_t SequenceConversion::convertPatternForSorelQz(Data& source, Data& target)
{
    SequenceRecord record(source);
    _pattern_info_t info;
    if (const uint32_t result = readPattern(record, info); result != ContRes_Success)
        return result;
    uint32_t result = SequenceChunks::writePHhdChunk(target, info.name.c_str(),
                                                     static_cast<uint16_t>(SectionSum + info.phrases));
    for (unsigned k = 0; k < SectionSum && result == ContRes_Success; ++k)
        result = writePatternCTrkChunk(target, static_cast<unsigned char>(k), info);
    for (unsigned i = 0; i < PhraseSum && result == ContRes_Success; ++i) {
        if (info.size[i] == 0)
            continue;
        result = record.seek(info.position[i] + PhraseEvents);
        if (result == ContRes_Success)
            result = SequenceChunks::writeNTrkChunk(source, target, info.trackName[i].c_str(), nullptr);
    }
    if (result == ContRes_Success)
        result = writePTNaChunk(target, info);
    if (result == ContRes_Success)
        result = SequenceChunks::writeTRKaChunk(target, 0, 0);
    for (unsigned k = 0; k < SectionSum && result == ContRes_Success; ++k)
        result = SequenceChunks::writePHRaChunk(target, info.sections[k].name.c_str(), info.sections[k].start);
    for (unsigned t = 0; t < PatternTrackSum && result == ContRes_Success; ++t) {
        result = SequenceChunks::writeTRKaChunk(target, 1, static_cast<uint8_t>(t));
        for (unsigned k = 0; k < SectionSum && result == ContRes_Success; ++k) {
            const Section& section = info.sections[k];
            const uint8_t phrase = section.phrase[t];
            if (section.state[t] == PlaysPhrase && info.size[phrase] != 0)
                result = SequenceChunks::writePHRaChunk(target, info.trackName[phrase].c_str(), section.start);
        }
    }
    return result;
}

} // namespace ContSrv_vst_kelta_keltb
