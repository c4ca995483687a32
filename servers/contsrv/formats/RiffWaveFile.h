#pragma once

#include "orv_contsrv_export.h"

#include "servers/contsrv/formats/GenericWaveFile.h"

#include <cstdint>
#include <map>
#include <memory>

namespace ContSrv_vst_kelta_keltb {

// The chunk container shared by WAV and AIFF: a 12-byte header (id, size,
// type), then chunks of a 4-byte id, a 4-byte size and the body. A chunk of
// odd size is followed by one pad byte.
class ORV_CONTSRV_EXPORT RiffWaveFile : public GenericWaveFile {
public:
    static constexpr uint32_t ChunkID_Null = 0xFFFFFFFF;

    struct ORV_CONTSRV_EXPORT Header {
        virtual ~Header();
        uint32_t id = 0;
        uint32_t size = 0;
        uint32_t type = 0;
    };

    class ORV_CONTSRV_EXPORT Chunk {
    public:
        Chunk(RiffWaveFile* owner, uint32_t id, uint32_t size);
        virtual ~Chunk();
        virtual uint32_t readBody() { return ContRes_Success; }
        virtual uint32_t writeBody() { return ContRes_Success; }

        RiffWaveFile* owner;
        uint32_t id;
        uint32_t size;

    protected:
        // Reads or writes one field of 1, 2 or 4 bytes, chaining results.
        template <typename T> void field(uint32_t& code, T& value, bool reading)
        {
            if (code != ContRes_Success)
                return;
            code =
                reading ? owner->readValues(&value, sizeof(T), 1) : owner->writeValues(&value, sizeof(T), 1);
        }
    };

    RiffWaveFile(const char* path, uint32_t mode, uint32_t projectId);
    ~RiffWaveFile() override;

    uint32_t getImageDataSize() const override;
    bool isAdditionalCopy() const override;
    uint32_t getWaveMemorySize() const override;
    // The whole frames the image chunk holds.
    uint32_t getImageFrameCount() const;
    void setSampleLength(uint32_t frames) override;
    uint32_t seekImageDataTop() override;
    uint32_t writeDataBeforeImage() override;
    uint32_t writeDataAfterImage() override;

    virtual Chunk* createChunk(RiffWaveFile* owner, uint32_t id, uint32_t size);
    virtual void removeChunk(Chunk* chunk);
    virtual uint32_t getHeaderID() const { return 0; }
    virtual uint32_t getFileType() const { return 0; }
    virtual uint32_t getDataChunkID() const { return 0; }
    virtual uint32_t getDataChunkImageHeaderSize() const { return 0; }
    virtual uint32_t indexToChunkID(int) const { return ChunkID_Null; }

    // Reads the header and every chunk of a file opened for reading. A chunk
    // that ends the scan short of the end of the file before the image chunk
    // was taken (it runs past the end, or its fields do not fit its size)
    // gives ContRes_BadFileFormat.
    uint32_t scan();
    uint32_t readHeader();
    uint32_t readChunk();
    uint32_t readChunkBody(Chunk& chunk, uint32_t size);
    uint32_t readBlockID(uint32_t& id);
    uint32_t readFileSize(uint32_t& size);
    uint32_t readChunkSize(uint32_t& size) { return readFileSize(size); }

    uint32_t writeHeader();
    uint32_t writeBlockID(uint32_t id);
    uint32_t writeFileSize(uint32_t size);
    uint32_t writeChunkSize(uint32_t size) { return writeFileSize(size); }
    void createHeader();
    uint32_t getTotalChunkSize() const;
    uint32_t writeChunk(uint32_t id);
    uint32_t writeChunkHeader(const Chunk& chunk);
    uint32_t writeChunkBody(Chunk& chunk);
    uint32_t writeDataChunk();
    bool isDataChunkID(uint32_t id) const { return id == getDataChunkID(); }
    uint32_t seekChunkBody(uint32_t id);

    Chunk* getRegistedChunk(uint32_t id) const;
    Chunk* getChunk(uint32_t id);
    void registChunk(Chunk& chunk);
    void removeHeader();
    void removeRegistedChunks();

    const Header* header() const { return m_header.get(); }

protected:
    // The registered chunk of `id` as `T`, or `fallback`.
    template <typename T> const T& registeredOr(uint32_t id, const T& fallback) const
    {
        const Chunk* chunk = getRegistedChunk(id);
        return chunk ? static_cast<const T&>(*chunk) : fallback;
    }
    template <typename T> T& chunkFor(uint32_t id) { return static_cast<T&>(*getChunk(id)); }

private:
    // Steps over one pad byte behind an odd-sized chunk (none at the end).
    uint32_t skipPad(uint32_t size);
    uint32_t writePad(uint32_t size);
    // Writes the listed chunks from `first` on until (and including) `last`,
    // or to the end of the list when `last` is ChunkID_Null.
    uint32_t writeListedChunks(int first, uint32_t last);
    int dataChunkIndex() const;

    std::unique_ptr<Header> m_header;
    std::map<uint32_t, std::unique_ptr<Chunk>> m_chunks;
};

// A four-character code as a 32-bit number, first character most significant.
constexpr uint32_t fourCC(const char (&code)[5])
{
    return uint32_t(uint8_t(code[0])) << 24 | uint32_t(uint8_t(code[1])) << 16 |
           uint32_t(uint8_t(code[2])) << 8 | uint32_t(uint8_t(code[3]));
}

} // namespace ContSrv_vst_kelta_keltb
