#include "model/appcs/StationLibraryEntry.h"

#include "servers/contsrv/clients/Storage.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/File.h"
#include "servers/contsrv/server/tests/ServerFixture.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/modelsrv/ModelRoot.h"
#include "servers/utilsrv/Application.h"
#include "servers/utilsrv/Launcher.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace StationTest {
namespace {

using namespace ContSrv_vst_kelta_keltb;
namespace Entry = StationLibraryEntry;
using ModelSrv_vst_kelta_keltb::ModelRoot;
using UtilSrv_vst_kelta_keltb::ApplicationManager;

// Sets an environment variable for the test's time, or unsets it.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : m_name(name)
    {
        if (const char* before = std::getenv(name))
            m_before = before;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~ScopedVariable() { m_before ? setenv(m_name, m_before->c_str(), 1) : unsetenv(m_name); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_before;
};

// An application manager, scratch user and preset directories named by the
// environment, and the argument vectors the entry is given.
class StationLibraryEntryTest : public testing::Test {
protected:
    void SetUp() override
    {
        base = ServerTest::makeScratchBase("appcs-entry");
        ASSERT_FALSE(base.empty());
        user.emplace(Entry::Environment_UserDirectory, base + "/user");
        preset.emplace(Entry::Environment_PresetDirectory, base + "/preset");
    }
    void TearDown() override
    {
        File::remove((base + "*").c_str());
        std::filesystem::remove_all(base);
    }

    StationServer* start(std::vector<std::string> arguments, int count = -2)
    {
        vector.clear();
        for (std::string& argument : arguments)
            vector.push_back(argument.data());
        held = std::move(arguments);
        return static_cast<StationServer*>(liborvappcs_init(count == -2 ? static_cast<int>(vector.size()) : count,
                                                            vector.data(), &application));
    }
    static uint8_t keyboardType(StationServer& station)
    {
        uint8_t type = 0xFF;
        station.getClavierType(type);
        return type;
    }
    static bool isLocal(StationServer& station)
    {
        return (station.model()->getModeFlags() & ModelRoot::ModeFlag_Local) != 0;
    }

    std::string base;
    ApplicationManager application{EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly};
    std::optional<ScopedVariable> user;
    std::optional<ScopedVariable> preset;
    std::vector<std::string> held;
    std::vector<char*> vector;
};

TEST_F(StationLibraryEntryTest, OptionsAnywhereInTheVectorSetTheFlagAndTheLaterKeyboardType)
{
    struct Case {
        std::vector<std::string> arguments;
        int count;
        bool local;
        uint8_t keyboard;
    };
    const Case cases[] = {
        {{}, -2, false, 0},
        {{"program"}, -2, false, 0},
        {{Entry::Option_StartLocal}, -2, true, 0},
        {{"program", Entry::Option_KeyboardType1}, -2, false, 1},
        {{"program", Entry::Option_KeyboardType1, Entry::Option_KeyboardType0}, -2, false, 0},
        {{"program", Entry::Option_KeyboardType0, "--other", Entry::Option_KeyboardType1, Entry::Option_StartLocal},
         -2, true, 1},
        {{Entry::Option_StartLocal, Entry::Option_KeyboardType1}, 0, false, 0},
        {{Entry::Option_StartLocal, Entry::Option_KeyboardType1}, -1, false, 0},
        {{Entry::Option_StartLocal, Entry::Option_KeyboardType1}, 1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments) + " count " + std::to_string(c.count));
        StationServer* station = start(c.arguments, c.count);
        ASSERT_NE(station, nullptr);
        EXPECT_EQ(isLocal(*station), c.local);
        EXPECT_EQ(keyboardType(*station), c.keyboard);
        liborvappcs_fin(station);
    }
}

TEST_F(StationLibraryEntryTest, DirectoriesComeFromTheEnvironmentOrTheDefaults)
{
    StationServer* station = start({"program"});
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->workDirectoryPath(), base + "/user/contents/current/");
    std::string presets;
    ASSERT_EQ(station->getPresetDirectory(presets), ContRes_Success);
    EXPECT_EQ(presets, base + "/preset/contents/");
    liborvappcs_fin(station);

    user.reset();
    preset.reset();
    ScopedVariable noUser(Entry::Environment_UserDirectory, std::nullopt);
    ScopedVariable emptyPreset(Entry::Environment_PresetDirectory, "");
    ScopedVariable dataHome("XDG_DATA_HOME", base + "/data");
    station = start({});
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->workDirectoryPath(), base + "/data/kelta-keltb/contents/current/");
    ASSERT_EQ(station->getPresetDirectory(presets), ContRes_Success);
    EXPECT_EQ(presets, "/usr/share/orvane/contents/");
    EXPECT_FALSE(isLocal(*station));
    EXPECT_EQ(keyboardType(*station), 0);
    liborvappcs_fin(station);
}

TEST_F(StationLibraryEntryTest, TheStationHasTheLibrarysCapacities)
{
    StationServer* station = start({});
    ASSERT_NE(station, nullptr);
    const _ContentsSizeTable& sizes = station->sizeTable();
    const uint16_t expected[] = {128, 128, 512, 512, 32, 256, 0, 1, 256, 0, 0, 50};
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(sizes.field(i), expected[i]) << i;
    EXPECT_EQ(station->model()->userVoices.size(), 512u + 32u + 256u);
    liborvappcs_fin(station);
}

TEST_F(StationLibraryEntryTest, NoManagerStartsNothingAndTheEndIgnoresNull)
{
    std::vector<char*> none;
    EXPECT_EQ(liborvappcs_init(0, none.data(), nullptr), nullptr);
    liborvappcs_fin(nullptr);
}

// The path of the library that holds `symbol`.
std::string libraryOf(const void* symbol)
{
    Dl_info info{};
    return dladdr(symbol, &info) && info.dli_fname ? info.dli_fname : "";
}

TEST_F(StationLibraryEntryTest, TheLauncherStartsAndEndsTheStationByTheLibrarysName)
{
    // The launcher opens "<name>.so" and calls "<name>_init" and "_fin",
    // whatever the length of the folder it lies in.
    const std::string library = libraryOf(reinterpret_cast<const void*>(&liborvappcs_init));
    ASSERT_FALSE(library.empty());
    const std::string folder = base + "/" + std::string(200, 'f');
    std::filesystem::create_directories(folder);
    std::filesystem::create_symlink(library, folder + "/liborvappcs.so");
    std::string name = folder + "/liborvappcs";
    char program[] = "program";
    char local[] = "--start-local";
    char* arguments[] = {program, local};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        UtilSrv_vst_kelta_keltb::LauncherDynamicAppInvoker invoker(name.c_str(), 2, arguments);
        auto* station = static_cast<StationServer*>(invoker.init(&application));
        ASSERT_NE(station, nullptr);
        EXPECT_TRUE(isLocal(*station));
        // The station serves on the application manager's port manager.
        {
            Storage client(application.getPortManager(), true);
            std::vector<std::string> devices;
            EXPECT_EQ(client.requestStorageDeviceList(devices), ContRes_Success);
            EXPECT_EQ(devices, std::vector<std::string>{"internal"});
        }
        // The end frees the port, so the next round starts a station again.
        invoker.fin();
    }
}

} // namespace
} // namespace StationTest
