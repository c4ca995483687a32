/*
 * Lays out four chunks of a WAV file as objects in memory. The fields start with values that also
 * serve when a file lacks the chunk, and the format, instrument and sampler chunks pass theirs
 * through the owner file. The size a chunk carries has to agree with what its body moves, which
 * for the sampler chunk depends on the loop count.
 */
#pragma once

#include "orv_contsrv_export.h"

#include "servers/contsrv/formats/RiffWaveFile.h"

#include <cstdint>

namespace ContSrv_vst_kelta_keltb {

// "fmt ": the PCM format.
class ORV_CONTSRV_EXPORT WavFormatChunk : public RiffWaveFile::Chunk {
public:
    // The blank is part of the code, which comes out as 0x666D7420.
    static constexpr uint32_t ID = fourCC("fmt ");
    static constexpr uint32_t Size = 16;
    explicit WavFormatChunk(RiffWaveFile* owner);
    uint32_t readBody() override { return body(true); }
    uint32_t writeBody() override { return body(false); }

    uint16_t audioFormat = 1;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t byteRate = 0;
    // Bytes per frame: 2 channels of 16 bits give 4, and byteRate is this times sampleRate.
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;

private:
    uint32_t body(bool reading);
};

// "inst": key and velocity range, centre note, tuning and gain.
class ORV_CONTSRV_EXPORT WavInstrumentChunk : public RiffWaveFile::Chunk {
public:
    static constexpr uint32_t ID = fourCC("inst");
    static constexpr uint32_t Size = 8;
    // Other writers leave out the last byte.
    static constexpr uint32_t ShortSize = 7;
    explicit WavInstrumentChunk(RiffWaveFile* owner);
    uint32_t readBody() override;
    uint32_t writeBody() override;

    uint8_t unshiftedNote = 60;
    int8_t fineTune = 0;
    // Signed dB; WavFile turns it to and from a 0..127 volume.
    int8_t gain = 0;
    uint8_t lowNote = 0;
    uint8_t highNote = 127;
    uint8_t lowVelocity = 0;
    uint8_t highVelocity = 127;
    uint8_t extra = 0;

private:
    uint32_t fields(bool reading);
};

// "smpl": sampler values and the first sample loop.
class ORV_CONTSRV_EXPORT WavSamplerChunk : public RiffWaveFile::Chunk {
public:
    static constexpr uint32_t ID = fourCC("smpl");
    static constexpr uint32_t SizeWithoutLoop = 36;
    // The 36 bytes before the loop plus six loop fields of 4 bytes each.
    static constexpr uint32_t SizeWithLoop = 60;
    explicit WavSamplerChunk(RiffWaveFile* owner);
    uint32_t readBody() override { return body(true); }
    uint32_t writeBody() override { return body(false); }

    bool hasLoop() const { return numSampleLoops != 0; }

    uint32_t manufacturer = 0;
    uint32_t product = 0;
    uint32_t samplePeriod = 0;
    uint32_t midiUnityNote = 0;
    uint32_t midiPitchFraction = 0;
    uint32_t smpteFormat = 0;
    uint32_t smpteOffset = 0;
    uint32_t numSampleLoops = 0;
    uint32_t samplerData = 0;
    struct Loop {
        uint32_t cuePointId = 0;
        uint32_t type = 0;
        uint32_t start = 0;
        uint32_t end = 0;
        uint32_t fraction = 0;
        uint32_t playCount = 0;
    } loop;

private:
    uint32_t body(bool reading);
};

// "data": the sample image.
class ORV_CONTSRV_EXPORT WavDataChunk : public RiffWaveFile::Chunk {
public:
    static constexpr uint32_t ID = fourCC("data");
    // The body methods stay those of Chunk, which move nothing, so the image has to be read and
    // written apart from them.
    WavDataChunk(RiffWaveFile* owner, uint32_t size);
};

} // namespace ContSrv_vst_kelta_keltb
