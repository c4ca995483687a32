/*
 * Reads and writes files made of a 12-byte header followed by chunks, each with an id, a size, a
 * body and a pad byte after an odd size. Scanning turns the chunks that createChunk accepts into
 * objects in m_chunks, where the first chunk of each id counts. For writing, the chunks are
 * registered first; the header and the listed chunks up to the data chunk then go out before the
 * image, and the rest after it. Derived classes decide the ids, their order and the chunk types.
 */
#include "servers/contsrv/formats/RiffWaveFile.h"

#include "servers/contsrv/files/BigEndian.h"

#include <limits>

namespace ContSrv_vst_kelta_keltb {

namespace {

// Id, size and type, 4 bytes each; the first chunk starts here.
constexpr uint32_t FileHeaderSize = 12;

} // namespace

RiffWaveFile::Header::~Header() = default;

RiffWaveFile::Chunk::Chunk(RiffWaveFile* owner, uint32_t id, uint32_t size) : owner(owner), id(id), size(size)
{
}

RiffWaveFile::Chunk::~Chunk() = default;

RiffWaveFile::RiffWaveFile(const char* path, uint32_t mode, uint32_t projectId)
    : GenericWaveFile(path, mode, projectId)
{
}

RiffWaveFile::~RiffWaveFile()
{
    removeHeader();
    removeRegistedChunks();
}

uint32_t RiffWaveFile::getImageDataSize() const
{
    const Chunk* data = getRegistedChunk(getDataChunkID());
    // A size below the chunk's own leading bytes would wrap around in the subtraction.
    if (!data || data->size < getDataChunkImageHeaderSize())
        return 0;
    return data->size - getDataChunkImageHeaderSize();
}

bool RiffWaveFile::isAdditionalCopy() const
{
    if (getLoopType() != LoopType_Forward)
        return false;
    // True when fewer than 3 frames follow the loop end: with 1000 frames, a loop end of 998 needs
    // the copy and 997 does not. The sum is 64-bit so that a large loop end cannot wrap.
    return uint64_t(getSampleLength()) < uint64_t(getLoopEndPoint()) + 3;
}

uint32_t RiffWaveFile::getWaveMemorySize() const
{
    // With two samples per frame the copy adds 12 bytes to the image size.
    return getImageDataSize() + (isAdditionalCopy() ? getSampleBlockCount() * 6u : 0u);
}

void RiffWaveFile::setSampleLength(uint32_t frames)
{
    // The data chunk is sized once and later calls change nothing, so sample width and block count
    // must be set before this.
    if (getRegistedChunk(getDataChunkID()))
        return;
    const uint64_t size =
        uint64_t(getImageOneSampleSize()) * frames * getSampleBlockCount() + getDataChunkImageHeaderSize();
    // The size field and the header's total must stay within 32 bits.
    if (size > std::numeric_limits<uint32_t>::max() - 1024)
        return;
    Chunk* chunk = createChunk(this, getDataChunkID(), static_cast<uint32_t>(size));
    if (chunk)
        registChunk(*chunk);
}

RiffWaveFile::Chunk* RiffWaveFile::createChunk(RiffWaveFile*, uint32_t, uint32_t)
{
    // A null chunk makes readChunk skip the body; derived classes override this for the ids they
    // keep.
    return nullptr;
}

// For chunks that were never registered; m_chunks owns and deletes the others.
void RiffWaveFile::removeChunk(Chunk* chunk)
{
    delete chunk;
}

uint32_t RiffWaveFile::scan()
{
    if (openMode() != OpenMode_Read)
        return ContRes_Success;
    const uint32_t code = readHeader();
    if (code != ContRes_Success)
        return code;
    while (readChunk() == ContRes_Success) {
    }
    // The scan stops at the end of the file or at a chunk it cannot take.
    // Stopped short of the end without an image, the file is cut short or
    // corrupt where its image should be; damage behind the image is ignored.
    const bool atEnd = static_cast<uint64_t>(ftell()) >= length();
    const uint32_t scanned =
        atEnd || getRegistedChunk(getDataChunkID()) ? ContRes_Success : ContRes_BadFileFormat;
    // Even a whole file ends the loop with a failed read, so the error that it left in the handle
    // is replaced here.
    setResult(scanned);
    return scanned;
}

uint32_t RiffWaveFile::getImageFrameCount() const
{
    const uint32_t frameSize = getImageOneSampleSize() * getSampleBlockCount();
    return frameSize == 0 ? 0 : getImageDataSize() / frameSize;
}

uint32_t RiffWaveFile::readHeader()
{
    if (!isOpen()) {
        setResult(ContRes_InvalidParameter);
        return ContRes_InvalidParameter;
    }
    // Checked up front because the codes of the three reads below are not looked at.
    if (length() < FileHeaderSize) {
        setResult(ContRes_ReadError);
        return ContRes_ReadError;
    }
    fseek(0);
    auto header = std::make_unique<Header>();
    readBlockID(header->id);
    readFileSize(header->size);
    readBlockID(header->type);
    if (!m_header)
        m_header = std::move(header);
    return ContRes_Success;
}

// Takes one chunk from the current position and leaves the position at the next. A size of 5 moves
// it 14 bytes: 8 for id and size, 5 for the body and 1 for the pad.
uint32_t RiffWaveFile::readChunk()
{
    uint32_t id = 0;
    uint32_t size = 0;
    uint32_t code = readBlockID(id);
    if (code == ContRes_Success)
        code = readChunkSize(size);
    if (code != ContRes_Success)
        return code;
    // A repeated id is stepped over, so the registered chunk stays.
    if (getRegistedChunk(id)) {
        code = skip(size);
    } else if (Chunk* chunk = createChunk(this, id, size)) {
        code = readChunkBody(*chunk, size);
        if (code != ContRes_Success) {
            // The chunk is not registered yet, so nothing else would delete it.
            removeChunk(chunk);
            return code;
        }
        registChunk(*chunk);
    } else {
        code = skip(size);
    }
    return code == ContRes_Success ? skipPad(size) : code;
}

uint32_t RiffWaveFile::readChunkBody(Chunk& chunk, uint32_t size)
{
    const uint64_t start = static_cast<uint64_t>(ftell());
    const uint32_t code = chunk.readBody();
    if (code != ContRes_Success)
        return code;
    const uint64_t consumed = static_cast<uint64_t>(ftell()) - start;
    // The body read into the next chunk, so its contents cannot be relied on.
    if (consumed > size)
        return ContRes_ReadError;
    // Steps over what the body left unread, such as the image. This fails when the stated size
    // runs past the end of the file, and readChunk then drops the chunk.
    return consumed < size ? skip(size - consumed) : ContRes_Success;
}

uint32_t RiffWaveFile::skipPad(uint32_t size)
{
    // A file may end without the last pad byte.
    if (size % 2 == 0 || static_cast<uint64_t>(ftell()) >= length())
        return ContRes_Success;
    return skip(1);
}

uint32_t RiffWaveFile::readBlockID(uint32_t& id)
{
    unsigned char bytes[4];
    if (fread(bytes, 4) < 4) {
        setResult(ContRes_ReadError);
        return ContRes_ReadError;
    }
    // Ids are big-endian whatever getEndian answers, so they compare as text: "fmt " is
    // 0x666D7420.
    id = BigEndian::load<uint32_t>(bytes);
    return ContRes_Success;
}

uint32_t RiffWaveFile::readFileSize(uint32_t& size)
{
    return readValues(&size, 4, 1);
}

uint32_t RiffWaveFile::writeHeader()
{
    if (!m_header)
        return ContRes_InvalidParameter;
    fseek(0);
    uint32_t code = writeBlockID(m_header->id);
    if (code == ContRes_Success)
        code = writeFileSize(m_header->size);
    if (code == ContRes_Success)
        code = writeBlockID(m_header->type);
    return code;
}

uint32_t RiffWaveFile::writeBlockID(uint32_t id)
{
    unsigned char bytes[4];
    BigEndian::store(bytes, id);
    if (!isOpen() || isFixed())
        return ContRes_InvalidParameter;
    return fwrite(bytes, 4) == 4 ? ContRes_Success : result();
}

uint32_t RiffWaveFile::writeFileSize(uint32_t size)
{
    return writeValues(&size, 4, 1);
}

void RiffWaveFile::createHeader()
{
    // An existing header is kept with its size, so every chunk must be registered before the first
    // write.
    if (m_header)
        return;
    m_header = std::make_unique<Header>();
    m_header->id = getHeaderID();
    // The 4 counts the type field; the id and the size field itself are not part of the size.
    m_header->size = 4 + getTotalChunkSize();
    m_header->type = getFileType();
}

uint32_t RiffWaveFile::getTotalChunkSize() const
{
    uint64_t total = 0;
    // Adds up only listed chunks that are registered. Sizes 16 and 5 give 24 + 14 = 38, and a
    // header size of 42.
    for (int i = 0; indexToChunkID(i) != ChunkID_Null; ++i)
        if (const Chunk* chunk = getRegistedChunk(indexToChunkID(i)))
            total += uint64_t(chunk->size) + 8 + chunk->size % 2;
    // The limit leaves room for the 4 that createHeader adds.
    return static_cast<uint32_t>(std::min<uint64_t>(total, std::numeric_limits<uint32_t>::max() - 4));
}

uint32_t RiffWaveFile::writeChunkHeader(const Chunk& chunk)
{
    const uint32_t code = writeBlockID(chunk.id);
    return code == ContRes_Success ? writeChunkSize(chunk.size) : code;
}

uint32_t RiffWaveFile::writeChunkBody(Chunk& chunk)
{
    const uint64_t start = static_cast<uint64_t>(ftell());
    const uint32_t code = chunk.writeBody();
    if (code != ContRes_Success)
        return code;
    const uint64_t written = static_cast<uint64_t>(ftell()) - start;
    // More bytes than the size field promised would shift every chunk behind this one.
    if (written > chunk.size)
        return ContRes_WriteError;
    // A body shorter than its size is the data chunk, whose image follows.
    return written == chunk.size ? writePad(chunk.size) : ContRes_Success;
}

uint32_t RiffWaveFile::writePad(uint32_t size)
{
    if (size % 2 == 0)
        return ContRes_Success;
    const unsigned char pad = 0;
    return fwrite(&pad, 1) == 1 ? ContRes_Success : result();
}

uint32_t RiffWaveFile::writeChunk(uint32_t id)
{
    Chunk* chunk = getRegistedChunk(id);
    if (!chunk)
        return ContRes_DoNothing;
    const uint32_t code = writeChunkHeader(*chunk);
    return code == ContRes_Success ? writeChunkBody(*chunk) : code;
}

// Writes just the id and size; the body is left to the caller.
uint32_t RiffWaveFile::writeDataChunk()
{
    const Chunk* chunk = getRegistedChunk(getDataChunkID());
    return chunk ? writeChunkHeader(*chunk) : ContRes_DoNothing;
}

int RiffWaveFile::dataChunkIndex() const
{
    for (int i = 0; indexToChunkID(i) != ChunkID_Null; ++i)
        if (isDataChunkID(indexToChunkID(i)))
            return i;
    return -1;
}

// Writes from index first up to and including the id last; ChunkID_Null as last runs to the end of
// the list.
uint32_t RiffWaveFile::writeListedChunks(int first, uint32_t last)
{
    for (int i = first; indexToChunkID(i) != ChunkID_Null; ++i) {
        const uint32_t code = writeChunk(indexToChunkID(i));
        if (code != ContRes_Success)
            return code;
        if (indexToChunkID(i) == last)
            break;
    }
    return ContRes_Success;
}

uint32_t RiffWaveFile::writeDataBeforeImage()
{
    createHeader();
    const uint32_t code = writeHeader();
    // Ends with the data chunk, so the position is where the image bytes go.
    return code == ContRes_Success ? writeListedChunks(0, getDataChunkID()) : code;
}

uint32_t RiffWaveFile::writeDataAfterImage()
{
    const Chunk* data = getRegistedChunk(getDataChunkID());
    if (data) {
        // writeChunkBody left this pad out because the image was still to come.
        const uint32_t code = writePad(data->size);
        if (code != ContRes_Success)
            return code;
    }
    // Goes on behind the data chunk: if that is entry 1 of the list, writing resumes at entry 2.
    return writeListedChunks(dataChunkIndex() + 1, ChunkID_Null);
}

// Walks the file itself from the first chunk, not m_chunks, and stops at the first body byte of
// the wanted id. If the id is not there, the walk ends with the error of the read or skip that
// failed.
uint32_t RiffWaveFile::seekChunkBody(uint32_t id)
{
    if (length() < FileHeaderSize) {
        setResult(ContRes_BadFileFormat);
        return ContRes_BadFileFormat;
    }
    fseek(FileHeaderSize);
    for (;;) {
        uint32_t found = 0;
        uint32_t size = 0;
        uint32_t code = readBlockID(found);
        if (code == ContRes_Success)
            code = readChunkSize(size);
        if (code != ContRes_Success || found == id)
            return code;
        code = skip(size);
        if (code == ContRes_Success)
            code = skipPad(size);
        if (code != ContRes_Success)
            return code;
    }
}

uint32_t RiffWaveFile::seekImageDataTop()
{
    const uint32_t code = seekChunkBody(getDataChunkID());
    if (code != ContRes_Success)
        return code;
    // An image chunk that the scan could not take (it runs past the end of
    // the file, or the scan stopped before it) is no empty image.
    Chunk* data = getRegistedChunk(getDataChunkID());
    if (!data) {
        setResult(ContRes_BadFileFormat);
        return ContRes_BadFileFormat;
    }
    // Reading the body again moves the position past the fields that the chunk keeps ahead of its
    // image.
    return data->readBody();
}

// The pointer stays owned by m_chunks and is valid until the chunks are removed.
RiffWaveFile::Chunk* RiffWaveFile::getRegistedChunk(uint32_t id) const
{
    const auto it = m_chunks.find(id);
    return it == m_chunks.end() ? nullptr : it->second.get();
}

RiffWaveFile::Chunk* RiffWaveFile::getChunk(uint32_t id)
{
    if (Chunk* chunk = getRegistedChunk(id))
        return chunk;
    // Created with size 0 and registered at once; the result is null for an id that createChunk
    // does not take.
    Chunk* chunk = createChunk(this, id, 0);
    if (chunk)
        registChunk(*chunk);
    return chunk;
}

// Takes ownership, so the chunk must come from new. If the id is already registered, nothing is
// taken and the chunk stays with the caller; the callers here look the id up first.
void RiffWaveFile::registChunk(Chunk& chunk)
{
    if (m_chunks.count(chunk.id))
        return;
    m_chunks.emplace(chunk.id, std::unique_ptr<Chunk>(&chunk));
}

void RiffWaveFile::removeHeader()
{
    m_header.reset();
}

void RiffWaveFile::removeRegistedChunks()
{
    m_chunks.clear();
}

} // namespace ContSrv_vst_kelta_keltb
