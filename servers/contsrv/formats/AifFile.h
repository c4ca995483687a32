/*
 * Presents an AIFF file through the generic wave file interface, so callers work with notes, rates
 * and loops and need not know the chunks. Each property lives in a chunk field and is not cached
 * here, so a setter's change shows in the next getter that finds the same chunk. Key range,
 * tuning, gain and loop type sit in the instrument chunk, the format in the common chunk and the
 * loop points in the marker chunk.
 */
#pragma once

#include "orv_contsrv_export.h"

#include "servers/contsrv/formats/AifChunks.h"
#include "servers/contsrv/formats/RiffWaveFile.h"

namespace ContSrv_vst_kelta_keltb {

// An AIFF sample file with the chunks "COMM", "SSND", "INST" and "MARK";
// big-endian. Opened for reading it is scanned at construction.
class ORV_CONTSRV_EXPORT AifFile : public RiffWaveFile {
public:
    // A compressed file does not make the constructor throw; the refusal is kept as the object's
    // result, which callers should check before using the file.
    AifFile(const char* path, uint32_t mode, uint32_t projectId = ProjectId_Void);
    ~AifFile() override;

    // The const overloads may return a default that belongs to no chunk of the file. The compiler
    // chooses by the constness of the object, so a plain read through a non-const AifFile takes
    // the other overload; use a const reference just to look.
    const AifCommonChunk& getCommonChunk() const;
    AifCommonChunk& getCommonChunk();
    const AifInstrumentChunk& getInstrumentChunk() const;
    AifInstrumentChunk& getInstrumentChunk();
    const AifMarkerChunk* getMarkerChunk() const;
    AifMarkerChunk& getMarkerChunk();

    bool isLoadableFormat() const override;
    // An AIFF-C file whose image is anything but uncompressed big- or
    // little-endian ("sowt") PCM.
    bool isCompressed() const;
    Endian::Type getImageEndian() const override;

    // Without an instrument chunk the defaults apply: keys 0 to 127, velocities 1 to 127 and
    // centre note 64.
    uint8_t getNoteLow() const override { return getInstrumentChunk().lowNote; }
    uint8_t getNoteHigh() const override { return getInstrumentChunk().highNote; }
    uint8_t getVelocityLow() const override { return getInstrumentChunk().lowVelocity; }
    uint8_t getVelocityHigh() const override { return getInstrumentChunk().highVelocity; }
    uint8_t getVolume() const override;
    uint8_t getCenterNote() const override { return getInstrumentChunk().baseNote; }
    uint8_t getFineTune() const override;
    // Counts one block for each channel, so a stereo file gives 2.
    uint16_t getSampleBlockCount() const override { return getCommonChunk().numChannels; }
    uint16_t getBitsPerSample() const override { return getCommonChunk().sampleSize; }
    uint32_t getSampleRate() const override;
    LoopType getLoopType() const override;
    uint32_t getLoopStartPoint() const override;
    uint32_t getLoopEndPoint() const override;
    // The frames "COMM" counts, as far as the image holds them.
    uint32_t getSampleLength() const override;

    void setNoteLow(uint8_t note) override { getInstrumentChunk().lowNote = note; }
    void setNoteHigh(uint8_t note) override { getInstrumentChunk().highNote = note; }
    void setVelocityLow(uint8_t velocity) override { getInstrumentChunk().lowVelocity = velocity; }
    void setVelocityHigh(uint8_t velocity) override { getInstrumentChunk().highVelocity = velocity; }
    void setVolume(uint8_t volume) override;
    void setCenterNote(uint8_t note) override { getInstrumentChunk().baseNote = note; }
    void setFineTune(uint8_t fine) override;
    void setSampleBlockCount(uint16_t channels) override { getCommonChunk().numChannels = channels; }
    void setBitsPerSample(uint16_t bits) override { getCommonChunk().sampleSize = bits; }
    void setSampleRate(uint32_t rate) override;
    void setLoopType(LoopType type) override;
    // The getter returns this position only while numMarkers is at least 2, which is the initial
    // value. Loop points do not switch looping on: the type is in another chunk and needs
    // setLoopType.
    void setLoopStartPoint(uint32_t point) override { getMarkerChunk().markers[0].position = point; }
    void setLoopEndPoint(uint32_t point) override { getMarkerChunk().markers[1].position = point; }
    void setSampleLength(uint32_t frames) override;

    Endian::Type getEndian() const override { return Endian::Big; }
    Chunk* createChunk(RiffWaveFile* owner, uint32_t id, uint32_t size) override;
    uint32_t getHeaderID() const override { return fourCC("FORM"); }
    // The AIFF-C type is never given here; it is recognised only in the header of a file.
    uint32_t getFileType() const override { return fourCC("AIFF"); }
    uint32_t getDataChunkID() const override { return AifSoundChunk::ID; }
    // The offset and block size stand inside the sound chunk ahead of the samples, so these 8
    // bytes are not part of the image.
    uint32_t getDataChunkImageHeaderSize() const override { return AifSoundChunk::ImageHeaderSize; }
    uint32_t indexToChunkID(int index) const override;

private:
    // Stand in for chunks that the file lacks and are handed out by const reference only, so
    // setters never alter them.
    AifCommonChunk m_defaultCommon;
    AifInstrumentChunk m_defaultInstrument;
};

} // namespace ContSrv_vst_kelta_keltb
