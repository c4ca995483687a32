#pragma once

#include "orv_contsrv_export.h"

#include "servers/contsrv/files/ContConstants.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/Data.h"
#include "servers/contsrv/files/FileStore.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

// The size of the blocks in which data are copied from one file to another.
inline constexpr size_t FileCopyBlockSize = 4096;

// A handle on a file of the process-wide in-memory file store. Paths are
// plain byte strings; nothing reaches the disk. The store is shared by every
// editor instance and thread of the process and guarded internally; one
// handle is used by one thread at a time.
class ORV_CONTSRV_EXPORT File {
public:
    File(const char* path, uint32_t mode, bool flag);
    virtual ~File();

    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Store operations.
    static bool setFile(const char* path, const unsigned char* bytes, size_t size);
    // The bytes take the place of whatever the path held, in one step: no
    // other handle or thread sees the path missing in between.
    static bool replaceFile(const char* path, const unsigned char* bytes, size_t size);
    static bool setFixedFile(const char* path, const unsigned char* bytes, size_t size);
    static bool exists(const char* path);
    static unsigned long filesize(const char* path);
    static bool remove(const char* path);
    static bool rename(const char* from, const char* to);
    // Moves the owned file `from` over `to`, whatever was there, in one step
    // (no reader sees neither); false, nothing changed, when `from` is no
    // owned file.
    static bool replace(const char* from, const char* to);
    // The stored paths that begin with the part of `pattern` before its
    // trailing '*', in path order.
    static std::vector<std::string> list(const char* pattern);
    // The bytes of the stored files in the directory `prefix` (ending in
    // '/') and below it, each file in whole 512-byte blocks.
    static uint64_t blockBytesBelow(const char* prefix);
    // Lets `directory` read the fixed files below `target` as its own (both
    // ending in '/'; FileStore::link).
    static bool link(const char* directory, const char* target);

    bool open(const char* path, uint32_t mode, bool flag);

    size_t fread(unsigned char* buffer, size_t n);
    // 32-bit values, each taken big-endian from four bytes.
    size_t fread(unsigned int* values, size_t n);
    // Instantiated for unsigned char and unsigned int (written big-endian).
    template <typename T> size_t fwrite(const T* elements, size_t n);

    // The whole file, copied under one hold of the store (empty when
    // closed); the position moves to the end.
    std::vector<unsigned char> contents();
    // Whether the file holds exactly `bytes` (false when closed), compared
    // under one hold of the store without a copy.
    bool holds(const std::vector<unsigned char>& bytes) const;

    uint32_t fseek(int64_t offset);
    int64_t ftell();

    // A new buffer of `size` payload bytes taken from the file at the target
    // of (offset, whence): 0 from the start, 1 from the position, 2 from the
    // end. Write handles answer an empty buffer. None when the file holds
    // fewer bytes than asked.
    template <typename T> std::unique_ptr<T> makeData(uint64_t size, int64_t offset, int whence);
    uint32_t releaseData(std::unique_ptr<Data> data);

    uint32_t setErrorToResult(uint32_t code);

    const std::string& path() const { return m_path; }
    uint32_t openMode() const { return m_mode; }
    bool isOpen() const { return m_open; }
    bool isFixed() const { return m_fixed; }
    // The fixed file the handle has open, as registered (its bytes never
    // change while registered); an empty entry for any other handle.
    FixedFile fixedFile() const { return m_open && m_fixed ? m_fixedEntry : FixedFile{}; }
    bool isCreated() const { return m_created; }
    uint32_t result() const { return m_result; }
    void setResult(uint32_t code) { m_result = code; }

    // Length of the file the handle refers to (0 when closed).
    uint64_t length() const;

protected:
    // Copies up to n bytes from the position and advances it; answers the
    // count copied.
    uint64_t copyFromPosition(unsigned char* destination, uint64_t n);
    // Writes n bytes at the position into the path's owned file, growing it.
    bool writeAtPosition(const unsigned char* bytes, uint64_t n);
    // Replaces the whole owned file of the path by the given bytes.
    bool replaceContent(const unsigned char* bytes, uint64_t n);
    // Moves to the target of (offset, whence) within 0 .. length.
    bool moveTo(int64_t offset, int whence);

private:
    std::string m_path;
    uint32_t m_mode = OpenMode_Read;
    bool m_open = false;
    int64_t m_position = 0;
    bool m_fixed = false;
    std::shared_ptr<OwnedFile> m_ownedEntry;
    FixedFile m_fixedEntry;
    bool m_created = false;
    uint32_t m_result = ContRes_Void;
};

template <> ORV_CONTSRV_EXPORT size_t File::fwrite<unsigned char>(const unsigned char* elements, size_t n);
template <> ORV_CONTSRV_EXPORT size_t File::fwrite<unsigned int>(const unsigned int* elements, size_t n);

// A handle on a content data file, read and written as a whole buffer.
class ORV_CONTSRV_EXPORT DataFile : public File {
public:
    DataFile(const char* path, uint32_t mode, bool flag);
    DataFile(const char* path, uint32_t mode);
    explicit DataFile(const char* path);
    ~DataFile() override;

    std::unique_ptr<Data> openData();
    // Writes the buffer's payload back as the file's whole content.
    uint32_t closeData(std::unique_ptr<Data> data);
    uint32_t closeDataWithoutSync(std::unique_ptr<Data> data);
};

// A text handle that never opens and never yields a character.
class ORV_CONTSRV_EXPORT TextFile : public File {
public:
    TextFile(const char* path, uint32_t mode);
    int fgetc(char* buffer, size_t size);
};

template <typename T> std::unique_ptr<T> File::makeData(uint64_t size, int64_t offset, int whence)
{
    if (!(offset == 0 && whence == 1)) {
        if (!m_open) {
            m_result = ContRes_InvalidParameter;
            return nullptr;
        }
        if (!moveTo(offset, whence))
            return nullptr;
    }
    if (size > UINT32_MAX - 64) {
        m_result = ContRes_InvalidParameter;
        return nullptr;
    }
    if (m_mode != OpenMode_Write) {
        // Refuse before allocating what the file cannot fill.
        if (!m_open) {
            m_result = ContRes_InvalidParameter;
            return size == 0 ? std::make_unique<T>(m_mode, 0u) : nullptr;
        }
        if (size > length() - static_cast<uint64_t>(m_position)) {
            m_position = static_cast<int64_t>(length());
            m_result = ContRes_BadFileFormat;
            return nullptr;
        }
    }
    auto data = std::make_unique<T>(m_mode, static_cast<uint32_t>(size));
    if (m_mode == OpenMode_Write)
        return data;
    if (size > 0 && copyFromPosition(data->payload(), size) < size) {
        m_result = ContRes_BadFileFormat;
        return nullptr;
    }
    m_result = ContRes_Success;
    return data;
}

} // namespace ContSrv_vst_kelta_keltb
