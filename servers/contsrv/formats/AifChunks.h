#pragma once

#include "orv_contsrv_export.h"

#include "servers/contsrv/formats/ExtendedRate.h"
#include "servers/contsrv/formats/RiffWaveFile.h"

#include <array>
#include <cstdint>

namespace ContSrv_vst_kelta_keltb {

// "COMM": channels, frames, sample size and the extended sample rate; in an
// AIFF-C file also the compression type (read, never written).
class ORV_CONTSRV_EXPORT AifCommonChunk : public RiffWaveFile::Chunk {
public:
    static constexpr uint32_t ID = fourCC("COMM");
    static constexpr uint32_t Size = 18;
    static constexpr uint32_t CompressedSize = 22;
    explicit AifCommonChunk(RiffWaveFile* owner);
    // A chunk read from a file, of the size the file gives.
    AifCommonChunk(RiffWaveFile* owner, uint32_t size);
    uint32_t readBody() override { return body(true); }
    uint32_t writeBody() override { return body(false); }

    uint16_t numChannels = 0;
    uint32_t numSampleFrames = 0;
    uint16_t sampleSize = 0;
    ExtendedRate::Bytes sampleRate{};
    // 0 when the chunk has no compression type.
    uint32_t compressionType = 0;

private:
    uint32_t body(bool reading);
};

// "SSND": offset and block size, then the image.
class ORV_CONTSRV_EXPORT AifSoundChunk : public RiffWaveFile::Chunk {
public:
    static constexpr uint32_t ID = fourCC("SSND");
    static constexpr uint32_t ImageHeaderSize = 8;
    AifSoundChunk(RiffWaveFile* owner, uint32_t size);
    uint32_t readBody() override { return body(true); }
    uint32_t writeBody() override { return body(false); }

    uint32_t offset = 0;
    uint32_t blockSize = 0;

private:
    uint32_t body(bool reading);
};

// "INST": key and velocity range, tuning, gain and the loops.
class ORV_CONTSRV_EXPORT AifInstrumentChunk : public RiffWaveFile::Chunk {
public:
    static constexpr uint32_t ID = fourCC("INST");
    static constexpr uint32_t Size = 20;
    explicit AifInstrumentChunk(RiffWaveFile* owner);
    uint32_t readBody() override { return body(true); }
    uint32_t writeBody() override { return body(false); }

    uint8_t baseNote = 64;
    int8_t detune = 0;
    uint8_t lowNote = 0;
    uint8_t highNote = 127;
    uint8_t lowVelocity = 1;
    uint8_t highVelocity = 127;
    int16_t gain = 127;
    uint16_t sustainPlayMode = 0;
    uint16_t sustainBegin = 1;
    uint16_t sustainEnd = 2;
    uint16_t releasePlayMode = 0;
    uint16_t releaseBegin = 0;
    uint16_t releaseEnd = 0;

private:
    uint32_t body(bool reading);
};

// "MARK": the loop's begin and end markers.
class ORV_CONTSRV_EXPORT AifMarkerChunk : public RiffWaveFile::Chunk {
public:
    static constexpr uint32_t ID = fourCC("MARK");
    static constexpr uint32_t RecordSize = 16;
    static constexpr int Records = 2;
    static constexpr uint32_t Size = 2 + Records * RecordSize;
    explicit AifMarkerChunk(RiffWaveFile* owner);
    uint32_t readBody() override;
    uint32_t writeBody() override;

    bool hasLoop() const { return numMarkers >= Records; }

    struct Marker {
        uint16_t id = 0;
        uint32_t position = 0;
        // A length byte and the characters, zero-filled.
        std::array<uint8_t, 10> name{};
    };
    uint16_t numMarkers = Records;
    std::array<Marker, Records> markers;

private:
    // Reads one marker whose name is a counted string padded to an even
    // length, keeping at most the first nine characters.
    uint32_t readMarker(Marker& marker);
};

} // namespace ContSrv_vst_kelta_keltb
