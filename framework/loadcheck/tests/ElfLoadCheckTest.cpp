// Shared objects cut short or spoilt in the ways a failed copy or update
// leaves them, checked before anything maps them: this program's own file
// stands in for a library.
#include "framework/loadcheck/ElfLoadCheck.h"
#include "framework/loadcheck/tests/support/ElfCut.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace {

using LoadCheck_vst_kelta_keltb::elfFileLoadFault;

// Gives each test a temporary folder of its own and the bytes of the running program, which is a
// real, loadable ELF object to cut and spoil.
class AFileToLoad : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(mkdtemp(folder), nullptr);
        original = ElfCut::bytesOf("/proc/self/exe");
        // The helpers below read an ELF header straight from these bytes, so there must be at
        // least that many.
        ASSERT_GT(original.size(), sizeof(Elf64_Ehdr));
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string path(const char* name) const { return std::string(folder) + "/" + name; }

    // mkdtemp writes the folder's real name over the six X's, so this has to be a writable array;
    // path() is of use only after SetUp.
    char folder[32] = "/tmp/elf-load-check-XXXXXX";
    std::vector<char> original;
};

// Each case writes a copy of the program, cut to a length or with a header field changed, and
// names the phrase the fault must contain.
TEST_F(AFileToLoad, IsRefusedWhenTheLoaderWouldMeetBytesItDoesNotHold)
{
    struct Case {
        const char* why;
        std::function<std::uint64_t(const std::vector<char>&)> length;
        std::function<void(std::vector<char>&)> spoil;
        const char* fault; // nullptr: none
    };
    const auto whole = [](const std::vector<char>& bytes) { return std::uint64_t(bytes.size()); };
    // Returns a reference into the bytes themselves, so that a case changes the copy which is then
    // written.
    const auto header = [](std::vector<char>& bytes) -> Elf64_Ehdr& {
        return *reinterpret_cast<Elf64_Ehdr*>(bytes.data());
    };
    // The loop has no end condition: it relies on the program having a PT_LOAD segment, as a
    // running executable does.
    const auto firstLoaded = [](std::vector<char>& bytes) -> Elf64_Phdr& {
        const Elf64_Ehdr& elf = *reinterpret_cast<const Elf64_Ehdr*>(bytes.data());
        for (int i = 0;; ++i) {
            auto& segment = *reinterpret_cast<Elf64_Phdr*>(bytes.data() + elf.e_phoff +
                                                           std::size_t(i) * sizeof(Elf64_Phdr));
            if (segment.p_type == PT_LOAD)
                return segment;
        }
    };
    const auto asIs = [](std::vector<char>&) {};
    // The second and third cases fix the boundary: a file ending exactly at the loaded end passes,
    // one byte less is refused. In the wrap-around case for the program headers, e_phoff is 2^64 -
    // 9; adding a single 56-byte entry would give 47, which looks like a place inside the file.
    const Case cases[] = {
        {"the whole file", whole, asIs, nullptr},
        {"what lies past the loaded part is never mapped", ElfCut::loadedEnd, asIs, nullptr},
        {"one byte short of the loaded part",
         [](const std::vector<char>& bytes) { return ElfCut::loadedEnd(bytes) - 1; }, asIs,
         "is cut short: a loaded segment ends past its"},
        {"cut on a page boundary inside the loaded part", ElfCut::insideLoadedPart, asIs,
         "is cut short: a loaded segment"},
        {"cut inside the program headers",
         [](const std::vector<char>& bytes) {
             // Half of a 56-byte entry, so the file ends 28 bytes into the table: the ELF header
             // is whole but the first program header is not.
             return reinterpret_cast<const Elf64_Ehdr*>(bytes.data())->e_phoff + sizeof(Elf64_Phdr) / 2;
         },
         asIs, "is cut short: its program headers end past its"},
        {"cut inside the ELF header", [](const std::vector<char>&) { return std::uint64_t(20); }, asIs,
         "is shorter than an ELF header"},
        {"empty", [](const std::vector<char>&) { return std::uint64_t(0); }, asIs,
         "is shorter than an ELF header"},
        {"text, not an object", whole,
         [](std::vector<char>& bytes) { std::memcpy(bytes.data(), "#!/bin/sh\n", 10); },
         "is no 64-bit little-endian ELF object"},
        {"a 32-bit object", whole,
         [&](std::vector<char>& bytes) { header(bytes).e_ident[EI_CLASS] = ELFCLASS32; },
         "is no 64-bit little-endian ELF object"},
        {"no program headers", whole, [&](std::vector<char>& bytes) { header(bytes).e_phnum = 0; },
         "has no program headers the loader reads"},
        {"program headers of another size", whole,
         [&](std::vector<char>& bytes) { header(bytes).e_phentsize = 32; },
         "has no program headers the loader reads"},
        {"program headers placed where an end would wrap around", whole,
         [&](std::vector<char>& bytes) { header(bytes).e_phoff = ~std::uint64_t(0) - 8; },
         "is cut short: its program headers end past its"},
        {"a segment whose end wraps around", whole,
         [&](std::vector<char>& bytes) { firstLoaded(bytes).p_filesz = ~std::uint64_t(0); },
         "is cut short: a loaded segment ends past its"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<char> bytes = original;
        // The length is worked out from the intact bytes, before spoil changes header fields that
        // it may depend on.
        const std::uint64_t length = c.length(bytes);
        c.spoil(bytes);
        const std::string file = path("library.so");
        // Every case reuses the same path; writeFile truncates, so nothing of a longer earlier
        // file remains behind a shorter one.
        ElfCut::writeFile(file, bytes, length);
        const auto fault = elfFileLoadFault(file);
        if (c.fault == nullptr) {
            // The message is evaluated only when the check fails, which is when fault holds a
            // value to dereference.
            EXPECT_FALSE(fault) << *fault;
        } else {
            ASSERT_TRUE(fault);
            // rfind with position 0 can match only at the very start, so this tests for the
            // prefix.
            EXPECT_EQ(fault->rfind(file + ": ", 0), 0u) << *fault;
            EXPECT_NE(fault->find(c.fault), std::string::npos) << *fault;
        }
    }
}

TEST_F(AFileToLoad, IsRefusedWhenItIsNoFileToRead)
{
    const auto missing = elfFileLoadFault(path("missing.so"));
    ASSERT_TRUE(missing);
    EXPECT_EQ(*missing, path("missing.so") + ": cannot be opened: No such file or directory");
    // The folder exists and can be opened for reading, so this reaches the check of the file type,
    // unlike the missing file above.
    const auto folderFault = elfFileLoadFault(folder);
    ASSERT_TRUE(folderFault);
    EXPECT_EQ(*folderFault, std::string(folder) + ": is no regular file");
}

} // namespace
