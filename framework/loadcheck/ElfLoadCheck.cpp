/*
 * Judges from its headers whether an ELF object holds all the bytes its loadable segments claim.
 * elfFileLoadFault opens the file, takes its size from fstat and wraps pread in a reader;
 * elfLoadFault makes the checks through that reader, so they do not depend on where the bytes come
 * from. Each offset is compared with the size before it is relied on. A fault is a phrase without
 * a subject, and the file variant puts the path in front of it.
 */
#include "framework/loadcheck/ElfLoadCheck.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace LoadCheck_vst_kelta_keltb {

namespace {

// a + b when it does not pass limit.
bool endsWithin(std::uint64_t a, std::uint64_t b, std::uint64_t limit)
{
    // Subtracts rather than adds, because a + b could wrap. With a = 100, b = 2^64 - 1 and limit =
    // 1000 the sum would be 99 and pass, whereas b <= 900 fails as it must.
    return a <= limit && b <= limit - a;
}

} // namespace

std::optional<std::string> elfLoadFault(const ReadAt& read, std::uint64_t size)
{
    Elf64_Ehdr header{};
    if (size < sizeof header || !read(0, &header, sizeof header))
        return "is shorter than an ELF header";
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_ident[EI_DATA] != ELFDATA2LSB)
        return std::string("is no 64-bit little-endian ELF object");
    // The table is read below as an array of Elf64_Phdr, so the entry size has to match. PN_XNUM
    // is no count but a mark that the real count is stored elsewhere.
    if (header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum == 0 || header.e_phnum == PN_XNUM)
        return std::string("has no program headers the loader reads");
    const std::uint64_t tableSize = std::uint64_t(header.e_phnum) * sizeof(Elf64_Phdr);
    if (!endsWithin(header.e_phoff, tableSize, size))
        return "is cut short: its program headers end past its " + std::to_string(size) + " bytes";
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    if (!read(header.e_phoff, segments.data(), tableSize))
        return std::string("cannot be read to the end of its program headers");
    for (const Elf64_Phdr& segment : segments) {
        if (segment.p_type != PT_LOAD)
            continue;
        // Counts p_filesz, not p_memsz: memory beyond the file's part of a segment is filled with
        // zeros and needs no bytes in the file.
        if (!endsWithin(segment.p_offset, segment.p_filesz, size))
            return "is cut short: a loaded segment ends past its " + std::to_string(size) + " bytes";
    }
    return std::nullopt;
}

std::optional<std::string> elfFileLoadFault(const std::string& path)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return path + ": cannot be opened: " + std::strerror(errno);
    struct stat status {};
    std::optional<std::string> fault;
    // Opening a directory for reading succeeds, so the kind of file has to be checked separately.
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        fault = "is no regular file";
    } else {
        const ReadAt read = [file](std::uint64_t offset, void* to, std::size_t length) {
            auto* at = static_cast<char*>(to);
            // pread may return fewer bytes than asked for, so the loop goes on from where it
            // stopped.
            while (length > 0) {
                const ssize_t got = ::pread(file, at, length, off_t(offset));
                if (got < 0 && errno == EINTR)
                    continue;
                // 0 is the end of the file, reached here if the file has shrunk since fstat.
                if (got <= 0)
                    return false;
                at += got;
                offset += std::uint64_t(got);
                length -= std::size_t(got);
            }
            return true;
        };
        fault = elfLoadFault(read, std::uint64_t(status.st_size));
    }
    ::close(file);
    if (fault)
        return path + ": " + *fault;
    return std::nullopt;
}

} // namespace LoadCheck_vst_kelta_keltb
