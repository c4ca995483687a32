/*
 * Gives a WAV file the general sample interface by forwarding properties to fields of its format,
 * instrument and sampler chunks. Construction builds the default chunks first and then scans,
 * after which these properties are answered from memory. The overrides near the end tell the base
 * class the ids, the chunk order and the byte order to work with.
 */
#pragma once

#include "orv_contsrv_export.h"

#include "servers/contsrv/formats/RiffWaveFile.h"
#include "servers/contsrv/formats/WavChunks.h"

namespace ContSrv_vst_kelta_keltb {

// A RIFF/WAVE sample file with the chunks "fmt ", "data", "inst" and "smpl";
// little-endian. Opened for reading it is scanned at construction.
class ORV_CONTSRV_EXPORT WavFile : public RiffWaveFile {
public:
    WavFile(const char* path, uint32_t mode, uint32_t projectId = ProjectId_Void);
    ~WavFile() override;

    // Each of these chunks has two getters, picked by constness. On a const file a missing chunk
    // is answered by the default member; on a non-const one the call goes through getChunk(), even
    // if the caller just reads.
    const WavFormatChunk& getFormatChunk() const;
    WavFormatChunk& getFormatChunk();
    const WavInstrumentChunk& getInstrumentChunk() const;
    WavInstrumentChunk& getInstrumentChunk();
    const WavSamplerChunk& getSamplerChunk() const;
    WavSamplerChunk& getSamplerChunk();

    bool isLoadableFormat() const override;

    // Being const, these getters report notes 0 to 127 and centre note 60 for a file without an
    // instrument chunk.
    uint8_t getNoteLow() const override { return getInstrumentChunk().lowNote; }
    uint8_t getNoteHigh() const override { return getInstrumentChunk().highNote; }
    uint8_t getVelocityLow() const override { return getInstrumentChunk().lowVelocity; }
    uint8_t getVelocityHigh() const override { return getInstrumentChunk().highVelocity; }
    uint8_t getVolume() const override;
    uint8_t getCenterNote() const override { return getInstrumentChunk().unshiftedNote; }
    uint8_t getFineTune() const override;
    uint16_t getSampleBlockCount() const override { return getFormatChunk().channels; }
    uint16_t getBitsPerSample() const override { return getFormatChunk().bitsPerSample; }
    uint32_t getSampleRate() const override { return getFormatChunk().sampleRate; }
    LoopType getLoopType() const override;
    // Does not ask hasLoop(), so a start point is given even with a loop count of 0.
    uint32_t getLoopStartPoint() const override { return getSamplerChunk().loop.start; }
    uint32_t getLoopEndPoint() const override;
    uint32_t getSampleLength() const override { return getImageFrameCount(); }

    void setNoteLow(uint8_t note) override { getInstrumentChunk().lowNote = note; }
    void setNoteHigh(uint8_t note) override { getInstrumentChunk().highNote = note; }
    void setVelocityLow(uint8_t velocity) override { getInstrumentChunk().lowVelocity = velocity; }
    void setVelocityHigh(uint8_t velocity) override { getInstrumentChunk().highVelocity = velocity; }
    void setVolume(uint8_t volume) override;
    void setCenterNote(uint8_t note) override { getInstrumentChunk().unshiftedNote = note; }
    void setFineTune(uint8_t fine) override;
    void setSampleBlockCount(uint16_t channels) override;
    void setBitsPerSample(uint16_t bits) override;
    void setSampleRate(uint32_t rate) override;
    void setLoopType(LoopType type) override;
    // Setting loop points does not switch the loop on; setLoopType() does that and sets the chunk
    // size.
    void setLoopStartPoint(uint32_t point) override { getSamplerChunk().loop.start = point; }
    void setLoopEndPoint(uint32_t point) override { getSamplerChunk().loop.end = point; }

    Endian::Type getEndian() const override { return Endian::Little; }
    Chunk* createChunk(RiffWaveFile* owner, uint32_t id, uint32_t size) override;
    uint32_t getHeaderID() const override { return fourCC("RIFF"); }
    uint32_t getFileType() const override { return fourCC("WAVE"); }
    uint32_t getDataChunkID() const override { return WavDataChunk::ID; }
    uint32_t indexToChunkID(int index) const override;

private:
    // Returned by the const getters for a chunk the file lacks, as const references, so the
    // setters do not change them.
    WavFormatChunk m_defaultFormat;
    WavInstrumentChunk m_defaultInstrument;
    WavSamplerChunk m_defaultSampler;
};

} // namespace ContSrv_vst_kelta_keltb
