/*
 * Exercises the application loop, the register of extension libraries, the loading of shared
 * libraries and the starter that runs several managers. A failed load returns just null, so the
 * reason is checked in the text written to stderr. The starter test passes plain functions as init
 * and fin; they report into a vector reached through a pointer at file level, which has to be set
 * before the starter runs.
 */
#include "foundation/wstd/WDebug.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/utilsrv/Application.h"
#include "servers/utilsrv/DLLoader.h"
#include "servers/utilsrv/Launcher.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace UtilSrv_vst_kelta_keltb;
using EvtSrv_vst_kelta_keltb::ConBehave_UseNothing;

namespace {

class CountingApplication : public Application {
public:
    CountingApplication(ApplicationManager* manager, int passes) : Application(manager), m_passes(passes) {}
    // The count goes up before it is compared, so with one pass the first call already answers
    // false and ticks ends equal to the passes asked for.
    bool loopBack() override { return ++ticks < m_passes; }
    int ticks = 0;

private:
    int m_passes;
};

// The path of the library that holds `symbol`.
std::string libraryOf(const void* symbol)
{
    // dladdr returns 0 when the address lies in no loaded object; the result is then empty, which
    // the caller must check for.
    Dl_info info{};
    return dladdr(symbol, &info) && info.dli_fname ? info.dli_fname : "";
}

} // namespace

TEST(ApplicationManager, LoopsWhileAnApplicationGoesOnOrUntilAskedToStop)
{
    ApplicationManager manager(ConBehave_UseNothing);
    {
        CountingApplication once(&manager, 1);
        manager.loop(1, false);
        EXPECT_EQ(once.ticks, 1);
        CountingApplication thrice(&manager, 3);
        // The first application is still registered and goes on answering false, but one that
        // answers true is enough to keep the loop going: the new one says true at 1 and 2 and
        // false at 3.
        manager.loop(1, false);
        EXPECT_EQ(thrice.ticks, 3);
    }
    // Without applications it loops until exitLoop, from any thread.
    std::thread stopper([&manager] {
        // The pause gives the loop below time to start, so that exitLoop meets a loop already
        // running.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        manager.exitLoop();
    });
    manager.loop(1, false);
    stopper.join();
}

TEST(ApplicationManager, ExtensionLibrariesAreFoundByTheirFirstName)
{
    ApplicationManager manager(ConBehave_UseNothing);
    manager.registerExtensionLibrary("effects", "first");
    manager.registerExtensionLibrary("effects", "second");
    manager.registerExtensionLibrary("other", "third");
    // The second "effects" entry does not replace the first: both are counted in the sum of 3, and
    // the lookup stops at the earlier one.
    EXPECT_STREQ(manager.getExtensionLibrary("effects"), "first");
    EXPECT_EQ(manager.getExtensionLibrary("none"), nullptr);
    EXPECT_EQ(manager.getExtensionLibrarySum(), 3u);
}

TEST(DLLoader, OpensPathsOnlyAndReportsWhatIsMissing)
{
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"synth", "failed to open library [synth.so]"},          // a bare name is never searched for
        {"/nonexistent/synth", "failed to open library [/nonexistent/synth.so]"},
    };
    for (const Case& c : cases) {
        // Captured anew for each case, so a message from one case cannot satisfy the next.
        testing::internal::CaptureStderr();
        LauncherDynamicAppInvoker invoker(c.name, 0, nullptr);
        EXPECT_EQ(invoker.init(nullptr), nullptr);
        // Called although init failed, so fin has to cope with having no library open.
        invoker.fin();
        EXPECT_NE(testing::internal::GetCapturedStderr().find(c.expected), std::string::npos) << c.name;
    }

    // A library this process has already loaded is sure to exist, whatever the machine. It opens,
    // but lacks the function asked for, which separates that failure from a failed open.
    const std::string library = libraryOf(reinterpret_cast<const void*>(&WSTD_vst_kelta_keltb::WDebug::dumpError));
    ASSERT_FALSE(library.empty());
    PortFinderLoader loader(library.c_str());
    EXPECT_TRUE(loader.isOpen());
    testing::internal::CaptureStderr();
    EXPECT_EQ(loader.createPortFinder(), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("failed to get function [launcher_createPortFinder]"),
              std::string::npos);
}

TEST(LauncherDynamicAppInvoker, OpensTheWholeNameOrRefusesItNeverACutOne)
{
    // A path of the given length, ending in "lib"; the composed path is
    // that and ".so".
    const auto pathOfLength = [](std::size_t length) {
        const std::string folder = "/nonexistent/";
        // For a length of 65 this gives 13 characters of folder, 49 times 'd' and 3 for "lib". The
        // length must be at least 16, or the unsigned subtraction wraps.
        return folder + std::string(length - folder.size() - 3, 'd') + "lib";
    };
    struct Case {
        std::size_t length;
        bool refused;
    };
    const Case cases[] = {
        {65, false},
        {200, false},
        {LauncherDynamicAppInvoker::Name_Max - 3, false}, // with ".so" exactly the longest path
        {LauncherDynamicAppInvoker::Name_Max - 2, true},
        {LauncherDynamicAppInvoker::Name_Max + 100, true},
    };
    for (const Case& c : cases) {
        const std::string name = pathOfLength(c.length);
        ASSERT_EQ(name.size(), c.length);
        SCOPED_TRACE(c.length);
        testing::internal::CaptureStderr();
        LauncherDynamicAppInvoker invoker(name.c_str(), 0, nullptr);
        EXPECT_EQ(invoker.init(nullptr), nullptr);
        const std::string said = testing::internal::GetCapturedStderr();
        // The whole name must appear in both outcomes, so a path shortened on the way fails here.
        EXPECT_NE(said.find("failed to open library [" + name + ".so]"), std::string::npos) << said;
        // Compares two bools: the extra text must be there for a refused name and absent for one
        // that was tried.
        EXPECT_EQ(said.find("longer than the system opens") != std::string::npos, c.refused) << said;
        EXPECT_EQ(invoker.addName(".so") == nullptr, c.refused);
    }
}

namespace {

// Points to the running test's vector. initApp and finApp are plain functions and have no other
// way to reach it.
std::vector<std::string>* calls = nullptr;

void* initApp(int argc, char** argv, ApplicationManager*)
{
    calls->push_back(std::string("init ") + (argc > 0 ? argv[0] : ""));
    // The address serves as a result that finApp can recognise, which proves that what init
    // returned is handed to fin.
    return calls;
}

void finApp(void* result)
{
    calls->push_back(result == calls ? "fin" : "fin without its result");
}

} // namespace

TEST(LauncherStarter, RunsEachManagerOnItsThreadBetweenInitAndFin)
{
    std::vector<std::string> log;
    calls = &log;
    char first[] = "first";
    char second[] = "second";
    char* argvFirst[] = {first};
    char* argvSecond[] = {second};
    LauncherApplicationManager one(ConBehave_UseNothing);
    LauncherApplicationManager two(ConBehave_UseNothing);
    const std::string nameOne = one.getPortManager()->getName();
    const std::string nameTwo = two.getPortManager()->getName();
    EXPECT_NE(nameOne, nameTwo);
    // The names may differ only in their last part. Searching from the last character but one
    // skips a dash at the very end, so "x-4-" and "x-4" would both be cut to "x".
    EXPECT_EQ(nameTwo.substr(0, nameTwo.rfind('-', nameTwo.size() - 2)),
              nameOne.substr(0, nameOne.rfind('-', nameOne.size() - 2)));
    one.addAppInvoker(new LauncherStaticAppInvoker("one", 1, argvFirst, initApp, finApp));
    two.addAppInvoker(new LauncherStaticAppInvoker("two", 1, argvSecond, initApp, finApp));
    std::vector<LauncherApplicationManager*> managers{&one, &two};
    {
        LauncherStarter starter(&managers, nullptr);
        // This has to return while the managers are still running, because exitLoop is called from
        // the same thread.
        starter.loop();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        starter.exitLoop();
    }
    // Compared after the starter is destroyed. Both inits come in list order before either fin;
    // the two "fin" entries are alike, so their order is not checked.
    EXPECT_EQ(log, (std::vector<std::string>{"init first", "init second", "fin", "fin"}));
    calls = nullptr;
}
