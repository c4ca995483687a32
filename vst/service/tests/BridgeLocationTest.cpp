/*
 * Checks the two steps from running code to the bridge library: finding the path of its own shared
 * object, and deriving from such a path the library's place in the neighbouring plug-in bundle.
 */
#include "vst/service/BridgeLocation.h"

#include <gtest/gtest.h>

using namespace VstService_vst_kelta_keltb;

TEST(BridgeLocationTest, TheBridgeIsLookedForInThePlugInBundleBesideTheServiceBundle)
{
    EXPECT_EQ(bridgeLibraryBeside(
                  "/home/u/.vst3/KELTA_KELTB_Service.vst3/Contents/x86_64-linux/KELTA_KELTB_Service.so"),
              "/home/u/.vst3/KELTA_KELTB.vst3/Contents/x86_64-linux/libvst_kelta_keltb_vstserver.so");
    // Each path breaks one condition: relative, outside a bundle, a folder without the .vst3
    // ending, another architecture's folder, and empty.
    const char* notInABundle[] = {
        "KELTA_KELTB_Service.vst3/Contents/x86_64-linux/KELTA_KELTB_Service.so",
        "/usr/lib/KELTA_KELTB_Service.so",
        "/home/u/.vst3/KELTA_KELTB_Service/Contents/x86_64-linux/KELTA_KELTB_Service.so",
        "/home/u/.vst3/KELTA_KELTB_Service.vst3/Contents/i386-linux/KELTA_KELTB_Service.so",
        "",
    };
    for (const char* path : notInABundle) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(bridgeLibraryBeside(path));
    }
}

TEST(BridgeLocationTest, ThisCodeKnowsTheAbsolutePathOfItsSharedObject)
{
    const auto path = ownModulePath();
    ASSERT_TRUE(path);
    EXPECT_EQ(path->front(), '/');
    EXPECT_NE(path->find("vst_service_tests"), std::string::npos) << *path;
}
