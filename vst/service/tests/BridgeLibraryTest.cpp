#include "vst/service/BridgeLibrary.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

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
    void* stillThere = ::dlopen(FAKE_BRIDGE_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(stillThere, nullptr);
    if (stillThere != nullptr)
        ::dlclose(stillThere);
}

TEST(BridgeLibraryTest, ARelativePathAMissingLibraryOrOneWithoutTheEntryPointIsRefusedWithItsReason)
{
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
