// User arpeggios of the Sorel Qz line: a 53-byte header and up to four
// tracks of events.
#include "model/appcs/SequenceConversion.h"
#include "model/appcs/SequenceRecord.h"

#include <array>
#include <iterator>

namespace ContSrv_vst_kelta_keltb {

using namespace Conversion_;

namespace {

constexpr uint32_t HeaderSize = 53;
constexpr unsigned ArpeggioTrackSum = 4;

// Offsets into the header, which they fill to its last byte: the name takes 8 bytes, the search
// modes one per track, and each list 16, so 19 + 16 = 35 and 35 + 16 = 51.
enum HeaderByte : size_t {
    Name = 3,
    Meter = 11,
    Measures = 12,
    SearchModes = 13,
    TrackBytes = 17,
    Velocity = 18,
    FirstList = 19,
    SecondList = 35,
    Common = 51,
    VelocityOffset = 52,
};

// Indexed by the older code. Each value from 0 to 26 occurs once, so no two older codes merge: 2
// becomes 6 and 17 becomes 2.
constexpr uint8_t ConvertSearchMode[] = {0, 1, 6, 7, 9, 10, 11, 13, 14, 15, 17, 18, 19, 21,
                                         22, 23, 25, 2, 3, 4, 5, 8, 12, 16, 20, 24, 26};

// What the steps of one conversion share. The header has no initial value and must be read before
// use; a zero in size marks an empty track, and tracks counts the others.
struct _arpeggio_info_t {
    uint8_t header[HeaderSize];
    unsigned tracks = 0;
    uint8_t numerator = 0;
    uint8_t exponent = 0;
    uint32_t length = 0;
    std::string name;
    std::array<uint32_t, ArpeggioTrackSum> size{};
    std::array<std::string, ArpeggioTrackSum> trackName;
    std::array<uint8_t, ArpeggioTrackSum> a{};
    std::array<uint8_t, ArpeggioTrackSum> b{};
};

// Denominator exponent of a meter code; 0 for a code without one.
uint8_t exponentOf(uint8_t code)
{
    // The exponents 4, 3 and 2 stand for sixteenths, eighths and quarters. The caller rejects a 0.
    return code == 1 ? 4 : code == 2 ? 3 : code == 4 ? 2 : 0;
}

// Writes one track: a fixed block patched from the header, the pairs of the two lists, then the
// name and the converted events. It also stores the track's name in info for the later PHRa chunk.
uint32_t writeATrkChunk(Data& source, Data& target, _arpeggio_info_t& info, unsigned char track)
{
    const uint8_t* h = info.header;
    // The first 0xFF ends the lists; the limit of 16 keeps a list without one from running into
    // the next field.
    unsigned pairs = 0;
    while (pairs < 16 && h[FirstList + pairs] != 0xFF)
        ++pairs;
    uint8_t trackHeader[24] = {0x00, 0x00, 0x01, 0x80, 0x00, 0xFF, 0x00, 0xFF, 0x0F, 0xFF, 0x07, 0xFF,
                               0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x03, 0x00, 0x00, 0x06, 0x00, 0x7F, 0x00};
    // A zero velocity stays zero whatever the offset. Otherwise the sum wraps at 256, so an offset
    // byte of 0xF6 turns 100 into 90.
    trackHeader[1] = h[Velocity] == 0 ? 0 : static_cast<uint8_t>(h[Velocity] + h[VelocityOffset]);
    trackHeader[2] = info.a[track];
    trackHeader[3] = info.b[track];
    trackHeader[4] = SequenceConversion::convertSearchMode(h[SearchModes + track]);
    info.trackName[track] = numberedName("A%02d:", track, info.name);
    return writeChunk(target, "ATrk", [&]() {
        std::vector<uint8_t> bytes(trackHeader, trackHeader + 24);
        bytes.push_back(h[Common]);
        bytes.push_back(static_cast<uint8_t>(pairs));
        for (unsigned i = 0; i < pairs; ++i) {
            bytes.push_back(h[FirstList + i]);
            bytes.push_back(h[SecondList + i]);
        }
        bytes.push_back(0);
        // The length covers the 24 fixed bytes, the common byte, the pair count, the pairs and the
        // closing zero: three pairs give 33.
        if (!writeSequenceWord(target, 27 + 2 * pairs) || target.write(bytes.data(), bytes.size()) != bytes.size())
            return ContRes_WriteError;
        uint32_t lastTime = 0;
        const uint32_t named = SequenceChunks::writePhraseName(target, info.trackName[track].c_str(), 0, lastTime);
        return named == ContRes_Success ? SequenceChunks::convertEseq(source, target, nullptr) : named;
    });
}

uint32_t writeARPaChunk(Data& target, const _arpeggio_info_t& info)
{
    return writeChunk(target, "ARPa", [&]() {
        const uint8_t ranges = 1;
        // The first four bytes are laid out as in a MIDI time signature; the third is 24 for
        // quarters, 12 for eighths and 6 for sixteenths.
        const uint8_t signature[] = {info.numerator, info.exponent, static_cast<uint8_t>(96 >> info.exponent), 8,
                                     0xFF,           0xFF,          0xFF,                                      0x03,
                                     0};
        const bool ok = writeSequenceName(target, info.name) && target.write(&ranges, 1) == 1 &&
                        writeRange(target, 0) && writeRange(target, info.length) &&
                        target.write(signature, sizeof signature) == sizeof signature;
        return ok ? ContRes_Success : ContRes_WriteError;
    });
}

// Counts the non-empty tracks and their sizes, then goes back.
uint32_t readTrackSizes(Data& source, _arpeggio_info_t& info)
{
    // The number of tracks is needed before any is written, so this pass only skips over the
    // events and then rewinds for the converting pass.
    const uint32_t start = source.payloadPosition();
    for (unsigned k = 0; k < ArpeggioTrackSum; ++k) {
        if (source.read(&info.size[k], 1) != 1)
            return ContRes_ReadError;
        if (!skipBytes(source, info.size[k]))
            return ContRes_SeekError;
        info.tracks += info.size[k] != 0;
    }
    source.seekPayload(start);
    // An arpeggio without events is refused here, so the caller can rely on tracks being 1 to 4.
    return info.tracks == 0 ? ContRes_BadFileFormat : ContRes_Success;
}

} // namespace

uint8_t SequenceConversion::convertSearchMode(uint8_t older)
{
    // A code past the table, 27 or more, becomes 0.
    return older < std::size(ConvertSearchMode) ? ConvertSearchMode[older] : 0;
}

// Checks the header, measures the tracks, then writes the chunks in the order PHhd, ATrk per
// non-empty track, ARPa, TRKa and PHRa per non-empty track. After the first failure no further
// chunk is begun and that result is returned.
uint32_t SequenceConversion::convertArpeggioForSorelQz(Data& source, Data& target)
{
    uint32_t headerLength = 0;
    if (source.read(&headerLength, 1) != 1)
        return ContRes_ReadError;
    if (headerLength != HeaderSize)
        return ContRes_BadFileFormat;
    _arpeggio_info_t info;
    const uint8_t* h = info.header;
    if (source.read(info.header, HeaderSize) != HeaderSize)
        return ContRes_ReadError;
    if (const uint32_t result = readTrackSizes(source, info); result != ContRes_Success)
        return result;
    info.name = cleanName(h + Name, 8);
    // Bits 3 to 6 hold the numerator less one and the low three bits the denominator code: 0x1C
    // gives 3 + 1 = 4 and code 4, hence 4/4.
    info.numerator = static_cast<uint8_t>(((h[Meter] >> 3) & 0x0F) + 1);
    info.exponent = exponentOf(h[Meter] & 7);
    if (info.exponent == 0)
        return ContRes_BadFileFormat;
    // In ticks, 480 to the quarter. The measures byte is one less than the count, so a 1 in 4/4
    // gives 2 * 4 * 480 = 3840.
    info.length = (h[Measures] + 1u) * info.numerator * (1920u >> info.exponent);
    for (unsigned k = 0; k < ArpeggioTrackSum; ++k) {
        info.a[k] = h[TrackBytes] == 1 ? static_cast<uint8_t>(k + 1) : 1;
        info.b[k] = h[TrackBytes] == 1 ? static_cast<uint8_t>(k + 1) : 128;
    }
    // The index needs at least one track, which readTrackSizes has ensured.
    info.b[info.tracks - 1] = 128;

    uint32_t result = SequenceChunks::writePHhdChunk(target, info.name.c_str(), static_cast<uint16_t>(info.tracks));
    for (unsigned k = 0; k < ArpeggioTrackSum && result == ContRes_Success; ++k) {
        // Steps over the size already held in info.size, so that trackStart is the first event
        // byte.
        skipBytes(source, 4);
        const uint32_t trackStart = source.payloadPosition();
        if (info.size[k] == 0)
            continue;
        result = writeATrkChunk(source, target, info, static_cast<unsigned char>(k));
        // The next track's size follows the declared track, wherever its
        // events ended.
        if (result == ContRes_Success && !source.seekPayload(trackStart + info.size[k]))
            result = ContRes_SeekError;
    }
    if (result == ContRes_Success)
        result = writeARPaChunk(target, info);
    if (result == ContRes_Success)
        result = SequenceChunks::writeTRKaChunk(target, 3, 0);
    // Only non-empty tracks were given a name by writeATrkChunk, hence the same test on size.
    for (unsigned k = 0; k < ArpeggioTrackSum && result == ContRes_Success; ++k)
        if (info.size[k] != 0)
            result = SequenceChunks::writePHRaChunk(target, info.trackName[k].c_str(), 0);
    return result;
}

} // namespace ContSrv_vst_kelta_keltb
