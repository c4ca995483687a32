#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

// Bytes of a file the store owns. Handles share them, so a handle keeps what
// it reads alive even when the path is removed meanwhile.
struct OwnedFile {
    std::vector<unsigned char> bytes;
};

// Bytes that belong to whoever registered them; never written or freed here.
// `registration` is shared by every path that holds the same bytes (address
// and size) for as long as one path holds them; once no path holds them, a
// later registration of that address gets a new one, since the bytes there
// may be others by then.
struct FixedFile {
    const unsigned char* bytes = nullptr;
    size_t size = 0;
    uint64_t registration = 0;
};

// The process-wide in-memory file store behind `File`: the owned and the
// fixed table, and the links by which a directory reads another's fixed
// files. Every editor instance and thread of the process shares it, so
// every access to the tables and to the bytes of owned files happens under
// `mutex()`.
class FileStore {
public:
    static FileStore& instance();

    std::mutex& mutex() { return m_mutex; }

    // The following expect the caller to hold `mutex()`.
    std::shared_ptr<OwnedFile> owned(const std::string& path) const;
    // The fixed file of the path, registered there or read through a link.
    const FixedFile* fixed(const std::string& path) const;
    std::shared_ptr<OwnedFile> createOwned(const std::string& path);

    bool setFile(const std::string& path, const unsigned char* bytes, size_t size);
    bool setFixedFile(const std::string& path, const unsigned char* bytes, size_t size);
    bool exists(const std::string& path) const;
    uint64_t filesize(const std::string& path) const;
    bool remove(const std::string& path);
    bool rename(const std::string& from, const std::string& to);
    // Every path that begins with `prefix`, in path order.
    std::vector<std::string> list(const std::string& prefix) const;
    // The bytes of the files in the directory `prefix` (ending in '/') and
    // below it, each file in whole 512-byte blocks. Running totals per
    // directory, kept in step with every change, answer it without walking
    // the files.
    uint64_t blockBytesBelow(const std::string& prefix) const;
    // Lets the directory `directory` (ending in '/') read the fixed files
    // below `target` (ending in '/') as its own: a path below `directory`
    // that the store holds no file of reads as the fixed file of the same
    // name below `target`, is listed and counted as one of `directory`'s.
    // Such a file stays `target`'s: removing or renaming it through the
    // link reaches none of it. Removing a prefix of `directory` removes the
    // link. False, nothing changed, when `directory` already is, holds or
    // lies below a linked directory.
    bool link(const std::string& directory, const std::string& target);
    // Notes that the owned file at `path` changed from `before` to `after`
    // bytes (writes through handles).
    void resized(const std::string& path, uint64_t before, uint64_t after);

private:
    FileStore() = default;
    // The fixed file registered at the path itself.
    const FixedFile* ownFixed(const std::string& path) const;
    // The link whose directory the path lies below, if any.
    const std::pair<const std::string, std::string>* linkOf(std::string_view path) const;
    // Calls `visit(path, file)` for every file below `prefix` that a link
    // shows and the store holds no file of itself.
    template <typename Visit> void forLinkedBelow(const std::string& prefix, Visit visit) const;
    // Adds (or takes away) a file of `bytes` to its directory's total.
    void account(const std::string& path, uint64_t bytes, bool add);
    // A path takes up (or lets go of) fixed bytes.
    FixedFile holdFixed(const unsigned char* bytes, size_t size);
    void releaseFixed(const FixedFile& file);

    // The paths holding each registered (address, size) and their registration.
    struct FixedHolders {
        size_t paths = 0;
        uint64_t registration = 0;
    };

    std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<OwnedFile>> m_owned;
    std::map<std::string, FixedFile> m_fixed;
    std::map<std::pair<const unsigned char*, size_t>, FixedHolders> m_fixedHolders;
    uint64_t m_lastRegistration = 0;
    // Directory (up to and with its last '/') -> block bytes of its files;
    // looked up by a view of a path, without a copy of the directory.
    std::map<std::string, uint64_t, std::less<>> m_directoryBlocks;
    // Linked directory -> the directory whose fixed files it reads; no
    // linked directory lies below another.
    std::map<std::string, std::string, std::less<>> m_links;
};

} // namespace ContSrv_vst_kelta_keltb
