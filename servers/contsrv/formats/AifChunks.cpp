/*
 * Moves the fields of the four AIFF chunks between memory and file. For three of them a single
 * list of fields serves both directions, so the order of the calls is the file layout and a change
 * affects reading and writing alike. The marker chunk has separate paths, because names in a file
 * vary in length while written ones fill a fixed array.
 */
#include "servers/contsrv/formats/AifChunks.h"

#include <algorithm>
#include <cstring>

namespace ContSrv_vst_kelta_keltb {

AifCommonChunk::AifCommonChunk(RiffWaveFile* owner) : Chunk(owner, ID, Size) {}

AifCommonChunk::AifCommonChunk(RiffWaveFile* owner, uint32_t size) : Chunk(owner, ID, size) {}

uint32_t AifCommonChunk::body(bool reading)
{
    uint32_t code = ContRes_Success;
    field(code, numChannels, reading);
    field(code, numSampleFrames, reading);
    field(code, sampleSize, reading);
    for (uint8_t& byte : sampleRate)
        field(code, byte, reading);
    // The fields above take 2 + 4 + 2 + 10 = 18 bytes. A plain chunk ends there, and reading on
    // would take bytes that belong to whatever follows it.
    if (reading && size >= CompressedSize)
        field(code, compressionType, reading);
    return code;
}

AifSoundChunk::AifSoundChunk(RiffWaveFile* owner, uint32_t size) : Chunk(owner, ID, size) {}

// Covers just the 4 + 4 bytes ahead of the samples; the samples themselves are not moved here.
uint32_t AifSoundChunk::body(bool reading)
{
    uint32_t code = ContRes_Success;
    field(code, offset, reading);
    field(code, blockSize, reading);
    return code;
}

AifInstrumentChunk::AifInstrumentChunk(RiffWaveFile* owner) : Chunk(owner, ID, Size) {}

uint32_t AifInstrumentChunk::body(bool reading)
{
    uint32_t code = ContRes_Success;
    field(code, baseNote, reading);
    field(code, detune, reading);
    field(code, lowNote, reading);
    field(code, highNote, reading);
    field(code, lowVelocity, reading);
    field(code, highVelocity, reading);
    field(code, gain, reading);
    // Two loops of play mode, begin and end: 12 bytes, which with six single bytes and the gain
    // make the 20 of Size.
    for (uint16_t* value :
         {&sustainPlayMode, &sustainBegin, &sustainEnd, &releasePlayMode, &releaseBegin, &releaseEnd})
        field(code, *value, reading);
    return code;
}

namespace {

// The name may have at most nine characters, since the count takes the first of the ten bytes.
AifMarkerChunk::Marker namedMarker(uint16_t id, const char* name)
{
    AifMarkerChunk::Marker marker;
    marker.id = id;
    marker.name[0] = static_cast<uint8_t>(std::strlen(name));
    std::memcpy(marker.name.data() + 1, name, marker.name[0]);
    return marker;
}

} // namespace

// The ids 1 and 2 are the ones a default instrument chunk names as sustainBegin and sustainEnd, so
// the two must change together.
AifMarkerChunk::AifMarkerChunk(RiffWaveFile* owner)
    : Chunk(owner, ID, Size), markers{namedMarker(1, "beg loop"), namedMarker(2, "end loop")}
{
}

uint32_t AifMarkerChunk::readMarker(Marker& marker)
{
    uint32_t code = ContRes_Success;
    uint8_t length = 0;
    field(code, marker.id, true);
    field(code, marker.position, true);
    field(code, length, true);
    if (code != ContRes_Success)
        return code;
    // Clearing first keeps the tail of a longer default name from showing behind a shorter one.
    marker.name = {};
    marker.name[0] = std::min<uint8_t>(length, marker.name.size() - 1);
    // The count byte and the characters take an even number of bytes.
    const uint32_t stored = length + (length % 2 == 0 ? 1u : 0u);
    // The count byte is already consumed, so stored covers characters and padding alone. Length 8
    // gives stored 9, kept 8 and one byte skipped; length 12 gives 13, 9 and 4. Stored is never
    // below kept, so the subtraction cannot wrap.
    const uint32_t kept = marker.name[0];
    for (uint32_t i = 0; i < kept; ++i)
        field(code, marker.name[1 + i], true);
    return code == ContRes_Success ? owner->skip(stored - kept) : code;
}

uint32_t AifMarkerChunk::readBody()
{
    uint32_t code = ContRes_Success;
    field(code, numMarkers, true);
    // A count above two stays in numMarkers, but the further records are not read; with a count of
    // one the second marker keeps its earlier values.
    for (int i = 0; i < std::min<int>(numMarkers, Records) && code == ContRes_Success; ++i)
        code = readMarker(markers[i]);
    return code;
}

uint32_t AifMarkerChunk::writeBody()
{
    uint32_t code = ContRes_Success;
    field(code, numMarkers, false);
    for (Marker& marker : markers) {
        field(code, marker.id, false);
        field(code, marker.position, false);
        // The whole array goes out, zeros included, so a record always takes 2 + 4 + 10 = 16
        // bytes. For "beg loop" that is the count, 8 characters and one padding byte, which
        // readMarker expects as well.
        for (uint8_t& byte : marker.name)
            field(code, byte, false);
    }
    return code;
}

} // namespace ContSrv_vst_kelta_keltb
