/*
 * Opens real shared libraries from disk and checks what they hand out, how long they stay and with
 * what reason a bad path or file is refused. The fake bridge library exports a count of its live
 * objects, so the release of bridges is seen from the library's side.
 */
#include "vst/service/BridgeLibrary.h"

#include "framework/loadcheck/tests/support/ElfCut.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <stdlib.h>

#include <filesystem>

using namespace VstService_vst_kelta_keltb;

namespace {

int liveBridges(void* handle)
{
    auto count = reinterpret_cast<int (*)()>(::dlsym(handle, "fakeBridgeLiveObjects"));
    return count != nullptr ? count() : -1;
}

} // namespace

TEST(BridgeLibraryTest, TheBridgeLibraryLoadsByAbsolutePathAndMakesBridgesThatGoOnRelease)
{
    std::string error;
    auto library = BridgeLibrary::open(FAKE_BRIDGE_LIBRARY, error);
    ASSERT_TRUE(library) << error;
    ASSERT_NE(library->handle(), nullptr);
    {
        BridgeObject first = library->makeBridge();
        BridgeObject second = library->makeBridge();
        EXPECT_NE(first.get(), second.get());
        EXPECT_EQ(liveBridges(library->handle()), 2);
    }
    EXPECT_EQ(liveBridges(library->handle()), 0);
}

TEST(BridgeLibraryTest, TheBridgeLibraryStaysInTheProcessOnceClosed)
{
    std::string error;
    ASSERT_TRUE(BridgeLibrary::open(FAKE_BRIDGE_LIBRARY, error)) << error;
    // The library object of the line above is already destroyed. RTLD_NOLOAD loads nothing and
    // gives a handle only for a library still in the process; that handle counts as a reference,
    // which dlclose gives back.
    void* stillThere = ::dlopen(FAKE_BRIDGE_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(stillThere, nullptr);
    if (stillThere != nullptr)
        ::dlclose(stillThere);
}

TEST(BridgeLibraryTest, ARelativePathAMissingLibraryOrOneWithoutTheEntryPointIsRefusedWithItsReason)
{
    // Each path is paired with a text its error must contain. An empty path counts as relative.
    const std::pair<std::string, std::string> cases[] = {
        {"libvst_kelta_keltb_vstserver.so", "not absolute"},
        {"", "not absolute"},
        {"/nonexistent/libvst_kelta_keltb_vstserver.so", "/nonexistent/libvst_kelta_keltb_vstserver.so"},
        {NO_BRIDGE_LIBRARY, "getVSTEditorConnectObject"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        std::string error;
        EXPECT_FALSE(BridgeLibrary::open(path, error));
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

// An interrupted copy leaves the library short of pages the loader maps and
// writes: it is refused before it is mapped, not a bus error in the host.
TEST(BridgeLibraryTest, ALibraryCutShortIsRefusedBeforeItIsMapped)
{
    char folder[] = "/tmp/bridge-cut-short-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string cut = std::string(folder) + "/libvst_kelta_keltb_vstserver.so";
    const std::vector<char> bytes = ElfCut::bytesOf(FAKE_BRIDGE_LIBRARY);
    ElfCut::writeFile(cut, bytes, ElfCut::insideLoadedPart(bytes));
    std::string error;
    EXPECT_FALSE(BridgeLibrary::open(cut, error));
    // Searching backwards from position 0 makes this a test of how the message starts.
    EXPECT_EQ(error.rfind(cut + ": is cut short", 0), 0u) << error;
    std::filesystem::remove_all(folder);
}
