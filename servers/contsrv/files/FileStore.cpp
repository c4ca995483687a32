/*
 * Keeps an owned and a fixed table of files by path, plus links that let one directory show
 * another's fixed files. Lookups try the path's own entries first and fall back on a link, so a
 * link can add files to a directory but cannot replace any. Changes to the tables also pass
 * through `account`, which keeps block totals per directory, and through `holdFixed` and
 * `releaseFixed`, which count the paths on each stretch of fixed bytes. The sorted maps put paths
 * with a common prefix side by side, and the prefix operations rely on that order.
 */
#include "servers/contsrv/files/FileStore.h"

#include <algorithm>
#include <string_view>

namespace ContSrv_vst_kelta_keltb {

namespace {

// Erases every entry whose path starts with `prefix`, telling `gone` of
// each; answers how many went.
template <typename Table, typename Gone> size_t erasePrefix(Table& table, const std::string& prefix, Gone gone)
{
    size_t erased = 0;
    for (auto it = table.lower_bound(prefix);
         it != table.end() && it->first.compare(0, prefix.size(), prefix) == 0;) {
        // The callback runs before the erase, since the entry it reads is destroyed by it. `erase`
        // hands back the next entry, so the walk goes on from a valid iterator.
        gone(*it);
        it = table.erase(it);
        ++erased;
    }
    return erased;
}

// Rounds up to whole 512-byte blocks: 0 stays 0, 1 gives 512, 600 gives 1024.
uint64_t inBlocks(uint64_t bytes)
{
    return (bytes + 511) / 512 * 512;
}

// Keeps the closing slash: "a/b/c" gives "a/b/", and a path without a slash gives an empty view.
// The view points into `path`, so it must not outlive that string.
std::string_view directoryOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string_view() : std::string_view(path).substr(0, slash + 1);
}

} // namespace

FileStore& FileStore::instance()
{
    // Built on the first call; the language makes that initialization happen once even when
    // several threads arrive together.
    static FileStore store;
    return store;
}

std::shared_ptr<OwnedFile> FileStore::owned(const std::string& path) const
{
    const auto it = m_owned.find(path);
    return it == m_owned.end() ? nullptr : it->second;
}

const FixedFile* FileStore::fixed(const std::string& path) const
{
    if (const FixedFile* file = ownFixed(path))
        return file;
    // A path the store holds no fixed file of is carried over to the link's target: with "root/"
    // linked to "shared/", "root/a" is looked up as "shared/a". The second lookup is `ownFixed`
    // again, so links are not followed in a chain.
    const auto* link = linkOf(path);
    return link == nullptr ? nullptr : ownFixed(link->second + path.substr(link->first.size()));
}

const FixedFile* FileStore::ownFixed(const std::string& path) const
{
    const auto it = m_fixed.find(path);
    return it == m_fixed.end() ? nullptr : &it->second;
}

const std::pair<const std::string, std::string>* FileStore::linkOf(std::string_view path) const
{
    // Finds the last link that sorts at or before the path. Any string sorting between a directory
    // and a path below it starts with that directory too, so a link in between would be a nested
    // one.
    auto it = m_links.upper_bound(path);
    if (it == m_links.begin())
        return nullptr;
    --it;
    // Links do not nest, so only the last directory up to the path can hold it.
    return path.starts_with(it->first) ? &*it : nullptr;
}

bool FileStore::link(const std::string& directory, const std::string& target)
{
    // `linkOf` catches a directory that is linked already or lies below a link; `below` catches
    // one that holds a link, since the first key not less than the directory would then start with
    // it. `linkOf` depends on this check.
    const auto below = m_links.lower_bound(directory);
    if (linkOf(directory) != nullptr || (below != m_links.end() && below->first.starts_with(directory)))
        return false;
    m_links.emplace(directory, target);
    return true;
}

template <typename Visit> void FileStore::forLinkedBelow(const std::string& prefix, Visit visit) const
{
    const auto visitLink = [&](const std::string& directory, const std::string& target, const std::string& from) {
        for (auto it = m_fixed.lower_bound(from); it != m_fixed.end() && it->first.starts_with(from); ++it) {
            // Turns the target's path back into the one seen through the link, "shared/sub/b" into
            // "root/sub/b". Paths held in either table are skipped, or callers would list and
            // count them twice.
            const std::string path = directory + it->first.substr(target.size());
            if (!m_owned.count(path) && !m_fixed.count(path))
                visit(path, it->second);
        }
    };
    // The prefix lies within a linked directory, or linked directories lie below it.
    if (const auto* link = linkOf(prefix); link != nullptr) {
        // Narrows the walk to the matching part of the target: prefix "root/sub/" starts at
        // "shared/sub/". No further link can start with the prefix here, as it would lie below
        // this one, hence the return.
        visitLink(link->first, link->second, link->second + prefix.substr(link->first.size()));
        return;
    }
    for (auto it = m_links.lower_bound(prefix); it != m_links.end() && it->first.starts_with(prefix); ++it)
        visitLink(it->first, it->second, it->second);
}

std::shared_ptr<OwnedFile> FileStore::createOwned(const std::string& path)
{
    auto file = std::make_shared<OwnedFile>();
    // Puts a new object in place of whatever the owned table had at the path. The fixed table is
    // left as it is, so a fixed file there is hidden by the owned one.
    m_owned[path] = file;
    return file;
}

bool FileStore::setFile(const std::string& path, const unsigned char* bytes, size_t size)
{
    // An owned file already at the path keeps its bytes, and the new ones are ignored; success is
    // answered either way.
    if (const auto [entry, added] = m_owned.try_emplace(path); added) {
        entry->second = std::make_shared<OwnedFile>();
        entry->second->bytes.assign(bytes, bytes + size);
        account(path, size, true);
    }
    // A path moves from one table to the other here, so the fixed file gives back its blocks and
    // its hold on the bytes. Both steps read the entry and must come before the erase.
    if (const auto file = m_fixed.find(path); file != m_fixed.end()) {
        account(path, file->second.size, false);
        releaseFixed(file->second);
        m_fixed.erase(file);
    }
    return true;
}

bool FileStore::setFixedFile(const std::string& path, const unsigned char* bytes, size_t size)
{
    // The first registration wins here as well. `holdFixed` runs just for a new entry, so
    // registering a path twice does not count it twice among the holders.
    if (const auto [entry, added] = m_fixed.try_emplace(path); added) {
        entry->second = holdFixed(bytes, size);
        account(path, size, true);
    }
    if (const auto file = m_owned.find(path); file != m_owned.end()) {
        account(path, file->second->bytes.size(), false);
        m_owned.erase(file);
    }
    return true;
}

bool FileStore::exists(const std::string& path) const
{
    return m_owned.count(path) || fixed(path) != nullptr;
}

uint64_t FileStore::filesize(const std::string& path) const
{
    if (const auto file = owned(path))
        return file->bytes.size();
    if (const FixedFile* file = fixed(path))
        return file->size;
    return 0;
}

bool FileStore::remove(const std::string& path)
{
    if (path.empty())
        return false;
    // A trailing '*' means every path starting with the text before it, not just a directory's:
    // "abc*" takes "abc", "abcd" and "abc/x". Links whose directory starts with that text go too
    // and count as erased, so removing a directory with nothing but a link answers true.
    if (path.back() == '*') {
        const std::string prefix = path.substr(0, path.size() - 1);
        const size_t erased =
            erasePrefix(m_owned, prefix, [&](const auto& entry) { account(entry.first, entry.second->bytes.size(), false); }) +
            erasePrefix(m_fixed, prefix, [&](const auto& entry) {
                account(entry.first, entry.second.size, false);
                releaseFixed(entry.second);
            }) +
            erasePrefix(m_links, prefix, [](const auto&) {});
        return erased > 0;
    }
    if (const auto file = owned(path))
        account(path, file->bytes.size(), false);
    // `ownFixed` rather than `fixed`, so that a file seen through a link is not taken from its
    // target. A plain path may sit in both tables, and each entry's blocks are given back. The
    // answer is true even when neither table had it.
    if (const FixedFile* file = ownFixed(path)) {
        account(path, file->size, false);
        releaseFixed(*file);
    }
    m_owned.erase(path);
    m_fixed.erase(path);
    return true;
}

bool FileStore::rename(const std::string& from, const std::string& to)
{
    if (const auto file = owned(from)) {
        if (exists(to))
            return false;
        // The new path gets a copy in an object of its own, so whoever still holds the old pointer
        // does not reach the renamed file. `file` keeps the old bytes alive for the accounting
        // after the erase.
        m_owned[to] = std::make_shared<OwnedFile>(*file);
        m_owned.erase(from);
        account(from, file->bytes.size(), false);
        account(to, file->bytes.size(), true);
        return true;
    }
    if (const FixedFile* file = ownFixed(from)) {
        if (exists(to))
            return false;
        // Copied first, because `file` points into the map entry erased next. The number of paths
        // holding the bytes stays the same, so the registration moves along without a hold or
        // release.
        const FixedFile moved = *file;
        m_fixed.erase(from);
        m_fixed[to] = moved;
        account(from, moved.size, false);
        account(to, moved.size, true);
        return true;
    }
    return false;
}

std::vector<std::string> FileStore::list(const std::string& prefix) const
{
    std::vector<std::string> paths;
    const auto collect = [&](const auto& table) {
        for (auto it = table.lower_bound(prefix); it != table.end() && it->first.starts_with(prefix); ++it)
            paths.push_back(it->first);
    };
    collect(m_owned);
    collect(m_fixed);
    forLinkedBelow(prefix, [&](const std::string& path, const FixedFile&) { paths.push_back(path); });
    // The three sources are each walked on their own, so path order has to be restored across
    // them.
    std::sort(paths.begin(), paths.end());
    return paths;
}

uint64_t FileStore::blockBytesBelow(const std::string& prefix) const
{
    uint64_t bytes = 0;
    // Totals are kept for each directory by itself, so "a/" adds those of "a/", "a/sub/" and so
    // on. Linked files are in no total and are added one by one.
    for (auto it = m_directoryBlocks.lower_bound(prefix);
         it != m_directoryBlocks.end() && it->first.starts_with(prefix); ++it)
        bytes += it->second;
    forLinkedBelow(prefix, [&](const std::string&, const FixedFile& file) { bytes += inBlocks(file.size); });
    return bytes;
}

void FileStore::resized(const std::string& path, uint64_t before, uint64_t after)
{
    // Taken away and added again because only whole blocks count: growing from 4 to 600 bytes
    // moves the total from 512 to 1024.
    account(path, before, false);
    account(path, after, true);
}

void FileStore::account(const std::string& path, uint64_t bytes, bool add)
{
    const uint64_t blocks = inBlocks(bytes);
    // Empty files take no block, so they create no entry.
    if (blocks == 0)
        return;
    const std::string_view directory = directoryOf(path);
    auto entry = m_directoryBlocks.find(directory);
    if (entry == m_directoryBlocks.end())
        entry = m_directoryBlocks.emplace(std::string(directory), 0).first;
    uint64_t& total = entry->second;
    // Taking away stops at zero, as an unsigned total would otherwise wrap to a huge number. A
    // directory that reaches zero loses its entry.
    total = add ? total + blocks : total - std::min(total, blocks);
    if (total == 0)
        m_directoryBlocks.erase(entry);
}

FixedFile FileStore::holdFixed(const unsigned char* bytes, size_t size)
{
    // `operator[]` creates an entry with no paths for bytes nobody holds, and the first holder
    // draws a fresh number. Counting starts at 1, which leaves 0 for a `FixedFile` that was never
    // registered.
    FixedHolders& holders = m_fixedHolders[{bytes, size}];
    if (holders.paths++ == 0)
        holders.registration = ++m_lastRegistration;
    return FixedFile{bytes, size, holders.registration};
}

void FileStore::releaseFixed(const FixedFile& file)
{
    const auto it = m_fixedHolders.find({file.bytes, file.size});
    // The last path to let go drops the entry, so the next `holdFixed` of the same address and
    // size draws a new number.
    if (it != m_fixedHolders.end() && --it->second.paths == 0)
        m_fixedHolders.erase(it);
}

} // namespace ContSrv_vst_kelta_keltb
