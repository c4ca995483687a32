#pragma once

#include "orv_contsrv_export.h"

#include "servers/contsrv/files/File.h"
#include "servers/contsrv/formats/Endian.h"

#include <cstddef>
#include <cstdint>

namespace ContSrv_vst_kelta_keltb {

// A sample file as the rest of the system sees it: key and velocity range,
// level, tuning, format, loop and length, and the streaming of the sample
// image (the raw sample bytes) with byte-order conversion.
class ORV_CONTSRV_EXPORT GenericWaveFile : public DataFile {
public:
    enum LoopType : uint32_t { LoopType_Forward = 0, LoopType_None = 1, LoopType_Alternate = 2 };

    GenericWaveFile(const char* path, uint32_t mode, uint32_t projectId);
    ~GenericWaveFile() override;

    virtual uint32_t getImageDataSize() const = 0;
    virtual bool isAdditionalCopy() const = 0;
    virtual uint32_t getWaveMemorySize() const = 0;
    virtual bool isLoadableFormat() const { return true; }
    virtual uint32_t finalize() { return ContRes_Success; }

    virtual uint8_t getNoteLow() const { return 0; }
    virtual uint8_t getNoteHigh() const { return 127; }
    virtual uint8_t getVelocityLow() const { return 0; }
    virtual uint8_t getVelocityHigh() const { return 127; }
    virtual uint8_t getVolume() const { return 127; }
    virtual uint8_t getPan() const { return 64; }
    virtual uint8_t getCenterNote() const { return 60; }
    virtual uint8_t getCoarseTune() const { return 64; }
    virtual uint8_t getFineTune() const { return 64; }
    virtual uint16_t getSampleBlockCount() const { return 0; }
    virtual uint16_t getBitsPerSample() const { return 0; }
    virtual uint32_t getSampleRate() const { return 0; }
    virtual LoopType getLoopType() const { return LoopType_None; }
    virtual uint32_t getLoopStartPoint() const { return 0; }
    virtual uint32_t getLoopEndPoint() const { return getSampleLength(); }
    virtual uint32_t getSampleLength() const { return 0; }

    virtual void setNoteLow(uint8_t) {}
    virtual void setNoteHigh(uint8_t) {}
    virtual void setVelocityLow(uint8_t) {}
    virtual void setVelocityHigh(uint8_t) {}
    virtual void setVolume(uint8_t) {}
    virtual void setPan(uint8_t) {}
    virtual void setCenterNote(uint8_t) {}
    virtual void setCoarseTune(uint8_t) {}
    virtual void setFineTune(uint8_t) {}
    virtual void setSampleBlockCount(uint16_t) {}
    virtual void setBitsPerSample(uint16_t) {}
    virtual void setSampleRate(uint32_t) {}
    virtual void setLoopType(LoopType) {}
    virtual void setLoopStartPoint(uint32_t) {}
    virtual void setLoopEndPoint(uint32_t) {}
    virtual void setSampleLength(uint32_t frames) = 0;

    // The byte order of the file's fields, and of its image.
    virtual Endian::Type getEndian() const { return Endian::Big; }
    virtual Endian::Type getImageEndian() const { return getEndian(); }
    virtual uint32_t seekImageDataTop() = 0;
    virtual uint32_t writeDataBeforeImage() = 0;
    virtual uint32_t writeDataAfterImage() = 0;

    // Values of 1, 2 or 4 bytes in the file's byte order, at the position.
    uint32_t readValues(void* destination, size_t width, size_t count);
    uint32_t writeValues(const void* source, size_t width, size_t count);

    void initImageReadWrite();
    bool isFirstImage() const;
    uint32_t getImageOneSampleSize() const;
    size_t getImageSampleCount(size_t bytes) const;
    size_t getImageBufferSize(uint32_t frames) const;

    // `length` is the buffer size on entry and the bytes moved on return;
    // whole samples only.
    uint32_t readImageData(void* destination, size_t& length);
    uint32_t writeImageData(const void* source, size_t& length);
    uint32_t readImage(void* destination, size_t& length, Endian::Type order);
    uint32_t readImageForPlay(void* destination, size_t& length, Endian::Type order);
    // Converts `source` in place to the file's byte order before writing.
    uint32_t writeImage(void* source, size_t& length, Endian::Type order);
    uint32_t seekImage(uint32_t frame);

    uint32_t projectId() const { return m_projectId; }

    // Moves the position forward by `offset`, within the file.
    uint32_t skip(uint64_t offset);

private:
    void convertImage(void* samples, size_t length, Endian::Type order) const;

    uint32_t m_projectId;
    uint64_t m_remaining = 0;
};

} // namespace ContSrv_vst_kelta_keltb
