/*
 * Checks the rules by which plug-ins take turns with one bridge, using a loader that counts its
 * calls and can be told to fail. A bridge is loaded at the first granted registration, stays
 * through later ones and goes at terminate. The last test runs the real loader on library files
 * instead.
 */
#include "vst/service/SharedBridge.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <thread>

using namespace VstService_vst_kelta_keltb;

namespace {

// A loaded bridge that stands for itself: a made-up bridge pointer and
// handle, counted while it lives.
class CountedBridge : public LoadedBridge {
public:
    explicit CountedBridge(int& live) : m_live(live) { ++m_live; }
    ~CountedBridge() override { --m_live; }
    VstIEditorConnect_vst_kelta_keltb* bridge() const override
    {
        // An address to compare, never to follow; the same holds for the library handle.
        return reinterpret_cast<VstIEditorConnect_vst_kelta_keltb*>(0xB81D6E);
    }
    void* libraryHandle() const override { return reinterpret_cast<void*>(0x4A7D1E); }

private:
    int& m_live;
};

class SharedBridgeTest : public ::testing::Test {
protected:
    SharedBridge shared{[this]() -> std::unique_ptr<LoadedBridge> {
        ++loads;
        if (failLoads)
            return nullptr;
        return std::make_unique<CountedBridge>(live);
    }};
    int loads = 0;
    int live = 0;
    bool failLoads = false;
    // Only the addresses of these two matter: they tell one plug-in from another.
    const int first = 1;
    const int second = 2;
};

} // namespace

TEST_F(SharedBridgeTest, OnePlugInAtATimeGetsTheBridgeWhichIsLoadedOnceAndKeptBetweenThem)
{
    shared.initialize();
    EXPECT_TRUE(shared.isFree());
    const auto grant = shared.registerPlugin(&first);
    ASSERT_TRUE(grant);
    EXPECT_EQ(grant->bridge, reinterpret_cast<VstIEditorConnect_vst_kelta_keltb*>(0xB81D6E));
    EXPECT_EQ(grant->libraryHandle, reinterpret_cast<void*>(0x4A7D1E));
    EXPECT_FALSE(shared.isFree());

    EXPECT_FALSE(shared.registerPlugin(&second)) << "a second registration while one is active";
    // The second plug-in was never granted the bridge, so its call must not free the first one's
    // place.
    shared.unregisterPlugin(&second);
    EXPECT_FALSE(shared.isFree()) << "unregistering another plug-in changes nothing";

    shared.unregisterPlugin(&first);
    EXPECT_TRUE(shared.isFree());
    EXPECT_EQ(live, 1) << "the bridge outlives its plug-in";
    const auto again = shared.registerPlugin(&second);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->bridge, grant->bridge);
    EXPECT_EQ(loads, 1);
}

TEST_F(SharedBridgeTest, RegistrationsComeOnlyFromTheInitialisingThreadAndNeverForNoPlugIn)
{
    EXPECT_FALSE(shared.registerPlugin(&first)) << "before initialize";
    shared.initialize();
    EXPECT_FALSE(shared.registerPlugin(nullptr));
    std::optional<SharedBridge::Grant> fromElsewhere;
    // Joined before the result is read. The bridge is free and initialised here, so only the
    // calling thread can be the cause of the refusal.
    std::thread([&] { fromElsewhere = shared.registerPlugin(&first); }).join();
    EXPECT_FALSE(fromElsewhere);
    // The refused calls never reached the loader: the checks come before the load.
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(shared.registerPlugin(&first));
}

TEST_F(SharedBridgeTest, ABridgeThatDoesNotLoadIsTriedAgainAtTheNextRegistration)
{
    shared.initialize();
    failLoads = true;
    EXPECT_FALSE(shared.registerPlugin(&first));
    EXPECT_TRUE(shared.isFree());
    failLoads = false;
    EXPECT_TRUE(shared.registerPlugin(&first));
    // One failed and one successful call: the failure is not remembered.
    EXPECT_EQ(loads, 2);
}

TEST_F(SharedBridgeTest, TheBridgeGoesAtTerminateUnlessTheHostStillNeedsIt)
{
    shared.initialize();
    ASSERT_TRUE(shared.registerPlugin(&first));
    shared.unregisterPlugin(&first);
    // The argument says whether the host still needs the bridge. False means it was kept, and
    // terminate can then be called again.
    EXPECT_FALSE(shared.terminate(true));
    EXPECT_EQ(live, 1);
    EXPECT_TRUE(shared.terminate(false));
    EXPECT_EQ(live, 0);
}

TEST(BridgeLoaderTest, TheLoaderAtAPathGivesTheLibrarysBridgeOrLogsWhyNot)
{
    std::vector<std::string> logged;
    const auto log = [&logged](const std::string& line) { logged.push_back(line); };
    auto loaded = bridgeLoaderAt(FAKE_BRIDGE_LIBRARY, log)();
    ASSERT_TRUE(loaded);
    EXPECT_NE(loaded->bridge(), nullptr);
    // Looked up while the bridge lives, then called once more after it is gone, which works
    // because the library stays in the process once closed.
    auto live = reinterpret_cast<int (*)()>(::dlsym(loaded->libraryHandle(), "fakeBridgeLiveObjects"));
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live(), 1);
    loaded.reset();
    EXPECT_EQ(live(), 0) << "the bridge was released before its library closed";

    EXPECT_FALSE(bridgeLoaderAt(NO_BRIDGE_LIBRARY, log)());
    // One line in all, so the successful load before it logged nothing.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("getVSTEditorConnectObject"), std::string::npos);
}
