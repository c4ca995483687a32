#include "console/memapi/J7RMemAPIEngine.h"
#include "console/memapi/tests/MemAPIFixture.h"

#include "framework/memapi/tests/support/AppServerEnvironment.h"
#include "servers/contsrv/files/File.h"

#include <gtest/gtest.h>

using namespace ConsoleMemAPITest;
using ContSrv_vst_kelta_keltb::File;

namespace {

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new MemAPITest::AppServerEnvironment);

const char* const presetVoices = "/Preset/contents/voice.cfg";
const char* const userTemplateVoices = "/UserTemplate/contents/current/voice.cfg";

} // namespace

// The only memory APIs of this program: the first of the process is number 1.
TEST(ContentRoot, EachMemoryApiOfTheProcessHasItsOwnRootForItsLifetime)
{
    MemAPIHolder first = makeMemAPI();
    MemAPIHolder second = makeMemAPI();
    EXPECT_EQ(QStringLiteral("/KELTA_KELTB VST1"), first->engine().contentRoot());
    EXPECT_EQ(QStringLiteral("/KELTA_KELTB VST2"), second->engine().contentRoot());
    for (std::string const root : {"/KELTA_KELTB VST1", "/KELTA_KELTB VST2"}) {
        EXPECT_TRUE(File::exists((root + presetVoices).c_str())) << root;
        EXPECT_TRUE(File::exists((root + userTemplateVoices).c_str())) << root;
    }
    first.reset();
    EXPECT_FALSE(File::exists((std::string("/KELTA_KELTB VST1") + presetVoices).c_str()));
    EXPECT_FALSE(File::exists((std::string("/KELTA_KELTB VST1") + userTemplateVoices).c_str()));
    EXPECT_TRUE(File::exists((std::string("/KELTA_KELTB VST2") + presetVoices).c_str()));
}
