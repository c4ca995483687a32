/*
 * Gives callers file-like handles and path operations over one in-memory store, whose mutex is
 * held around each call into it. An open handle refers either to a shared owned entry, whose bytes
 * other handles may change, or to its own copy of a fixed entry, which it reads without locking.
 * Reads, writes and seeks share the handle's position, and most of them leave their outcome in its
 * result code. Whole-buffer users load a Data through openData and hand it to closeData, which
 * writes it back unless the handle is read-only.
 */
#include "servers/contsrv/files/File.h"

#include "servers/contsrv/files/BigEndian.h"
#include "servers/contsrv/files/Utility.h"

#include <algorithm>
#include <cstring>

namespace ContSrv_vst_kelta_keltb {

namespace {

using Lock = std::lock_guard<std::mutex>;

FileStore& store()
{
    return FileStore::instance();
}

std::string pathOf(const char* path)
{
    // A std::string must not be built from a null pointer, so null becomes the empty path.
    return path ? path : "";
}

} // namespace

File::File(const char* path, uint32_t mode, bool flag) : m_path(pathOf(path)), m_mode(mode)
{
    // A constructor has no return value, so callers learn of a failed open through isOpen() and
    // result().
    open(path, mode, flag);
}

File::~File() = default;

bool File::setFile(const char* path, const unsigned char* bytes, size_t size)
{
    Lock lock(store().mutex());
    return store().setFile(pathOf(path), bytes, size);
}

bool File::replaceFile(const char* path, const unsigned char* bytes, size_t size)
{
    Lock lock(store().mutex());
    // The result is ignored because a path that held nothing is just as acceptable.
    store().remove(pathOf(path));
    return store().setFile(pathOf(path), bytes, size);
}

bool File::setFixedFile(const char* path, const unsigned char* bytes, size_t size)
{
    Lock lock(store().mutex());
    return store().setFixedFile(pathOf(path), bytes, size);
}

bool File::exists(const char* path)
{
    Lock lock(store().mutex());
    return store().exists(pathOf(path));
}

unsigned long File::filesize(const char* path)
{
    Lock lock(store().mutex());
    return store().filesize(pathOf(path));
}

bool File::remove(const char* path)
{
    Lock lock(store().mutex());
    return store().remove(pathOf(path));
}

bool File::rename(const char* from, const char* to)
{
    Lock lock(store().mutex());
    return store().rename(pathOf(from), pathOf(to));
}

bool File::replace(const char* from, const char* to)
{
    Lock lock(store().mutex());
    // Checked before `to` is removed, so a missing `from` does not cost the target its content.
    if (!store().owned(pathOf(from)))
        return false;
    store().remove(pathOf(to));
    return store().rename(pathOf(from), pathOf(to));
}

std::vector<std::string> File::list(const char* pattern)
{
    std::string prefix = pathOf(pattern);
    // One trailing star is dropped, so "a/b*" and "a/b" list the same paths.
    if (!prefix.empty() && prefix.back() == '*')
        prefix.pop_back();
    Lock lock(store().mutex());
    return store().list(prefix);
}

uint64_t File::blockBytesBelow(const char* prefix)
{
    Lock lock(store().mutex());
    return store().blockBytesBelow(pathOf(prefix));
}

bool File::link(const char* directory, const char* target)
{
    Lock lock(store().mutex());
    return store().link(pathOf(directory), pathOf(target));
}

// All state of an earlier open is dropped first, so a failed reopen leaves the handle closed.
// Reading needs an existing file and prefers an owned one over a fixed one. Read-write keeps owned
// bytes or creates an empty file, and write always starts empty; neither looks for a fixed file.
bool File::open(const char* path, uint32_t mode, bool /*flag*/)
{
    m_path = pathOf(path);
    m_mode = mode;
    m_open = false;
    m_fixed = false;
    m_created = false;
    m_position = 0;
    m_ownedEntry.reset();
    m_fixedEntry = FixedFile{};

    Lock lock(store().mutex());
    switch (mode) {
    case OpenMode_Read:
        if ((m_ownedEntry = store().owned(m_path)))
            break;
        if (const FixedFile* fixed = store().fixed(m_path)) {
            // The entry is copied under the lock, so later reads do not depend on the pointer into
            // the store.
            m_fixedEntry = *fixed;
            m_fixed = true;
            break;
        }
        m_result = ContRes_OpenError;
        return false;
    case OpenMode_ReadWrite:
        if (!(m_ownedEntry = store().owned(m_path))) {
            m_ownedEntry = store().createOwned(m_path);
            m_created = true;
        }
        break;
    case OpenMode_Write:
        if ((m_ownedEntry = store().owned(m_path))) {
            // The store is told of the change before the clear, while the old size can still be
            // read. The entry is emptied in place, so other handles sharing it see the loss at
            // once.
            store().resized(m_path, m_ownedEntry->bytes.size(), 0);
            m_ownedEntry->bytes.clear();
        } else
            m_ownedEntry = store().createOwned(m_path);
        // Also set when an existing file was merely emptied.
        m_created = true;
        break;
    default:
        m_result = ContRes_OpenError;
        return false;
    }
    m_open = true;
    m_result = ContRes_Success;
    return true;
}

uint64_t File::length() const
{
    if (!m_open)
        return 0;
    if (m_fixed)
        return m_fixedEntry.size;
    Lock lock(store().mutex());
    return m_ownedEntry->bytes.size();
}

// The handle must be open, since an owned entry is dereferenced unchecked. With 10 bytes, position
// 8 and n = 4, two bytes are copied and the position becomes 10. A position past the end, possible
// after another handle shortened the file, copies nothing.
uint64_t File::copyFromPosition(unsigned char* destination, uint64_t n)
{
    const auto copy = [&](const unsigned char* bytes, uint64_t size) {
        const uint64_t position = static_cast<uint64_t>(m_position);
        const uint64_t count = position < size ? std::min(n, size - position) : 0;
        if (count > 0)
            std::memcpy(destination, bytes + position, count);
        m_position += static_cast<int64_t>(count);
        return count;
    };
    if (m_fixed)
        return copy(m_fixedEntry.bytes, m_fixedEntry.size);
    Lock lock(store().mutex());
    return copy(m_ownedEntry->bytes.data(), m_ownedEntry->bytes.size());
}

bool File::writeAtPosition(const unsigned char* bytes, uint64_t n)
{
    Lock lock(store().mutex());
    // The file is looked up by path again, so writing fails once the path holds no owned file,
    // although reads continue from the entry taken at open.
    const auto file = m_open ? store().owned(m_path) : nullptr;
    if (!file)
        return false;
    const uint64_t end = static_cast<uint64_t>(m_position) + n;
    // Writing 4 bytes at position 8 of a 10-byte file grows it to 12; a write ending inside the
    // file never shortens it. If the file has shrunk below the position, resize fills the gap with
    // zeros.
    if (end > file->bytes.size()) {
        store().resized(m_path, file->bytes.size(), end);
        file->bytes.resize(end);
    }
    if (n > 0)
        std::memcpy(file->bytes.data() + m_position, bytes, n);
    m_position = static_cast<int64_t>(end);
    return true;
}

bool File::replaceContent(const unsigned char* bytes, uint64_t n)
{
    Lock lock(store().mutex());
    const auto file = m_open && !m_fixed ? store().owned(m_path) : nullptr;
    if (!file)
        return false;
    store().resized(m_path, file->bytes.size(), n);
    // `bytes` must not point into this same vector, because assign does not allow its own elements
    // as the source.
    file->bytes.assign(bytes, bytes + n);
    m_position = static_cast<int64_t>(n);
    return true;
}

bool File::moveTo(int64_t offset, int whence)
{
    // length() locks the store itself, so callers must not hold the mutex: a std::mutex cannot be
    // locked twice by one thread.
    const int64_t size = static_cast<int64_t>(length());
    int64_t target = 0;
    switch (whence) {
    case 0:
        target = offset;
        break;
    case 1:
        target = m_position + offset;
        break;
    case 2:
        target = size + offset;
        break;
    default:
        m_result = ContRes_BadFileFormat;
        return false;
    }
    // The end is a valid target. With 100 bytes, whence 2 and offset -16 give 84, while offset 1
    // gives 101 and is refused, leaving the position alone.
    if (target < 0 || target > size) {
        m_result = ContRes_BadFileFormat;
        return false;
    }
    m_position = target;
    return true;
}

size_t File::fread(unsigned char* buffer, size_t n)
{
    if (!m_open) {
        m_result = ContRes_InvalidParameter;
        return 0;
    }
    const uint64_t count = copyFromPosition(buffer, n);
    // A short read still delivers its bytes; the code only signals that fewer came than were asked
    // for.
    m_result = count < n ? ContRes_BadFileFormat : ContRes_Success;
    return count;
}

size_t File::fread(unsigned int* values, size_t n)
{
    if (!m_open) {
        m_result = ContRes_InvalidParameter;
        return 0;
    }
    m_result = ContRes_Success;
    // Each value takes the lock separately, so another thread may change an owned file between two
    // values. Six remaining bytes yield one value, and the last two are consumed without being
    // delivered.
    for (size_t i = 0; i < n; ++i) {
        unsigned char bytes[4];
        // A short copy leaves the position at the end.
        if (copyFromPosition(bytes, 4) < 4) {
            m_result = ContRes_ReadError;
            return i;
        }
        values[i] = BigEndian::load<uint32_t>(bytes);
    }
    return n;
}

template <> size_t File::fwrite<unsigned char>(const unsigned char* elements, size_t n)
{
    if (!writeAtPosition(elements, n)) {
        m_result = ContRes_InvalidParameter;
        return 0;
    }
    m_result = ContRes_Success;
    return n;
}

template <> size_t File::fwrite<unsigned int>(const unsigned int* elements, size_t n)
{
    std::vector<unsigned char> bytes(n * 4);
    for (size_t i = 0; i < n; ++i)
        BigEndian::store<uint32_t>(bytes.data() + i * 4, elements[i]);
    // One call writes all the bytes under a single lock; dividing by 4 turns the byte count back
    // into elements.
    return fwrite(bytes.data(), bytes.size()) / 4;
}

std::vector<unsigned char> File::contents()
{
    // A closed handle and an empty file both answer an empty vector; isOpen() tells them apart.
    if (!m_open)
        return {};
    const auto copy = [&](const unsigned char* bytes, size_t size) {
        m_position = static_cast<int64_t>(size);
        return std::vector<unsigned char>(bytes, bytes + size);
    };
    if (m_fixed)
        return copy(m_fixedEntry.bytes, m_fixedEntry.size);
    Lock lock(store().mutex());
    return copy(m_ownedEntry->bytes.data(), m_ownedEntry->bytes.size());
}

bool File::holds(const std::vector<unsigned char>& bytes) const
{
    if (!m_open)
        return false;
    const auto same = [&](const unsigned char* held, size_t size) {
        // The sizes are compared first, which keeps std::equal from running past the held bytes.
        return size == bytes.size() && std::equal(bytes.begin(), bytes.end(), held);
    };
    if (m_fixed)
        return same(m_fixedEntry.bytes, m_fixedEntry.size);
    Lock lock(store().mutex());
    return same(m_ownedEntry->bytes.data(), m_ownedEntry->bytes.size());
}

uint32_t File::fseek(int64_t offset)
{
    if (!m_open)
        return m_result = ContRes_InvalidParameter;
    if (!moveTo(offset, 0))
        return m_result;
    return ContRes_Success;
}

int64_t File::ftell()
{
    if (!m_open) {
        m_result = ContRes_InvalidParameter;
        return -1;
    }
    return m_position;
}

uint32_t File::releaseData(std::unique_ptr<Data> data)
{
    // The buffer is freed on return and nothing is written to the file, unlike closeData.
    return data ? ContRes_Success : ContRes_InvalidParameter;
}

uint32_t File::setErrorToResult(uint32_t code)
{
    return m_result = Utility_vst_kelta_keltb::getError(code);
}

DataFile::DataFile(const char* path, uint32_t mode, bool flag) : File(path, mode, flag) {}

DataFile::DataFile(const char* path, uint32_t mode) : DataFile(path, mode, false) {}

// Opens for writing, so naming an existing owned file empties it.
DataFile::DataFile(const char* path) : DataFile(path, OpenMode_Write) {}

DataFile::~DataFile() = default;

std::unique_ptr<Data> DataFile::openData()
{
    if (!isOpen()) {
        setResult(ContRes_InvalidParameter);
        return nullptr;
    }
    // The length may change before makeData uses it; makeData checks again and answers null if the
    // file became too short.
    return makeData<Data>(length(), 0, 0);
}

uint32_t DataFile::closeData(std::unique_ptr<Data> data)
{
    if (!data)
        return ContRes_InvalidParameter;
    // Changes made to a buffer from a read handle are discarded, and this still counts as success.
    if (openMode() == OpenMode_Read)
        return ContRes_Success;
    return replaceContent(data->payload(), data->payloadSize()) ? ContRes_Success : ContRes_InvalidParameter;
}

uint32_t DataFile::closeDataWithoutSync(std::unique_ptr<Data> data)
{
    return closeData(std::move(data));
}

// An open mode none of the three, so the handle never opens.
constexpr uint32_t TextFileOpenMode = 0xFFFFFFFF;

// The caller's mode is ignored; open() rejects the substitute before looking up the path and
// leaves ContRes_OpenError as the result.
TextFile::TextFile(const char* path, uint32_t /*mode*/) : File(path, TextFileOpenMode, false) {}

int TextFile::fgetc(char* /*buffer*/, size_t /*size*/)
{
    return 0;
}

} // namespace ContSrv_vst_kelta_keltb
