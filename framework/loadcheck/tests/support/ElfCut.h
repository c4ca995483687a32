#pragma once

// Where a shared object's loadable segments end, for tests that cut one
// short: the bytes of a file, the end of its loaded part, and a length
// that ends inside it.
#include <elf.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace ElfCut {

inline std::vector<char> bytesOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The program headers of a 64-bit ELF object held whole in bytes.
inline std::vector<Elf64_Phdr> loadedSegments(const std::vector<char>& bytes)
{
    Elf64_Ehdr header;
    std::memcpy(&header, bytes.data(), sizeof header);
    std::vector<Elf64_Phdr> loaded;
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        std::memcpy(&segment, bytes.data() + header.e_phoff + std::size_t(i) * sizeof segment,
                    sizeof segment);
        if (segment.p_type == PT_LOAD)
            loaded.push_back(segment);
    }
    return loaded;
}

// The first byte past every loaded segment.
inline std::uint64_t loadedEnd(const std::vector<char>& bytes)
{
    std::uint64_t end = 0;
    for (const Elf64_Phdr& segment : loadedSegments(bytes))
        end = std::max<std::uint64_t>(end, segment.p_offset + segment.p_filesz);
    return end;
}

// A length that ends on a page boundary inside the loaded part, halfway
// in or after the first page (which holds the headers): the pages past it,
// which the loader maps and writes as it relocates, hold no byte of the
// file (a bus error where they are touched).
inline std::uint64_t insideLoadedPart(const std::vector<char>& bytes)
{
    constexpr std::uint64_t kPage = 4096;
    return std::max(loadedEnd(bytes) / 2 / kPage * kPage, kPage);
}

inline void writeFile(const std::string& path, const std::vector<char>& bytes, std::uint64_t length)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(std::min<std::uint64_t>(length, bytes.size())));
}

} // namespace ElfCut
