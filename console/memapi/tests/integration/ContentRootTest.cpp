/*
 * The tests create several memory APIs in one process and compare the content files below their
 * roots. They show that each has a root of its own that vanishes on release, that changes below
 * one root do not reach another, and that the preset files stay readable until the last memory API
 * goes. Creation and release order is the substance of the tests, so the holders are reset
 * explicitly instead of being left to scope.
 */
#include "console/buffers/VoiceBank.h"
#include "console/jobs/BankVoices.h"
#include "console/jobs/JobAssistant.h"
#include "console/memapi/J7RMemAPIEngine.h"
#include "console/memapi/tests/MemAPIFixture.h"

#include "framework/memapi/tests/support/AppServerEnvironment.h"
#include "servers/contsrv/files/File.h"

#include <gtest/gtest.h>

using namespace ConsoleMemAPITest;
using ContSrv_vst_kelta_keltb::File;

namespace {

// The initialiser runs before main, which registers the environment ahead of all tests. GoogleTest
// takes ownership of the object, and nothing reads the variable.
[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new MemAPITest::AppServerEnvironment);

const char* const presetVoices = "/Preset/contents/voice.cfg";
const char* const userTemplateVoices = "/UserTemplate/contents/current/voice.cfg";

std::vector<unsigned char> bytesOf(const std::string& path)
{
    return File(path.c_str(), ContSrv_vst_kelta_keltb::OpenMode_Read, false).contents();
}

QByteArray bankVoice(J7RIMemAPI& memapi, VoiceBank_vst_kelta_keltb::Bank bank, int program)
{
    QByteArray voice;
    std::vector<std::string> related;
    // EXPECT is used because ASSERT would return without a value, which a function returning
    // QByteArray cannot do. Callers get whatever voice holds after a failure.
    EXPECT_TRUE(memapi.jobAssistant()->getBankVoice(bank, program, voice, related));
    return voice;
}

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
    // Releasing the first memory API removes its files, while those of the second must remain.
    first.reset();
    EXPECT_FALSE(File::exists((std::string("/KELTA_KELTB VST1") + presetVoices).c_str()));
    EXPECT_FALSE(File::exists((std::string("/KELTA_KELTB VST1") + userTemplateVoices).c_str()));
    EXPECT_TRUE(File::exists((std::string("/KELTA_KELTB VST2") + presetVoices).c_str()));
}

// The memory APIs of a process read one registration of their content
// set's preset files; what each changes below its root stays its own, and
// the registration stands until the last of them goes.
TEST(SharedPresetFiles, InstancesShareThePresetsOnlyAndOutliveEachOther)
{
    MemAPIHolder first = makeMemAPI();
    MemAPIHolder second = makeMemAPI();
    // The roots are copied into strings because the first memory API is released before the test
    // ends.
    const std::string firstRoot = first->engine().contentRoot().toStdString();
    const std::string secondRoot = second->engine().contentRoot().toStdString();
    const QByteArray presetVoice = bankVoice(*second, VoiceBank_vst_kelta_keltb::PR1, 0);
    // An empty voice would make the later comparisons meaningless, as two failed reads would also
    // be equal.
    ASSERT_FALSE(presetVoice.isEmpty());
    const QByteArray userVoice = bankVoice(*second, VoiceBank_vst_kelta_keltb::US1, 3);

    // A user voice stored in the first and a preset index written below its root.
    QByteArray stored(ConsoleJobs_vst_kelta_keltb::bankVoiceBufferSize(VoiceBank_vst_kelta_keltb::US1), '\x11');
    // The first byte differs from the 0x11 fill of the rest. The buffer has the size that the
    // bank's voices require.
    stored[0] = 'V';
    ASSERT_TRUE(first->jobAssistant()->setBankVoice("Stored", stored, {}, VoiceBank_vst_kelta_keltb::US1, 3));
    const unsigned char written[] = {'w'};
    // Replaces the preset index below the first root by a single byte; the second root must still
    // show other contents.
    File::setFile((firstRoot + presetVoices).c_str(), written, sizeof written);
    EXPECT_EQ(bankVoice(*first, VoiceBank_vst_kelta_keltb::US1, 3), stored);
    EXPECT_EQ(bankVoice(*second, VoiceBank_vst_kelta_keltb::US1, 3), userVoice) << "the other's user voice";
    EXPECT_NE(bytesOf(secondRoot + presetVoices), bytesOf(firstRoot + presetVoices)) << "the other's preset index";

    first.reset();
    // Read through the second memory API, since the first is already gone.
    EXPECT_EQ(bankVoice(*second, VoiceBank_vst_kelta_keltb::PR1, 0), presetVoice) << "presets outlive the first";
    MemAPIHolder third = makeMemAPI();
    EXPECT_EQ(bankVoice(*third, VoiceBank_vst_kelta_keltb::PR1, 0), presetVoice) << "a later one reads them too";
    EXPECT_EQ(bytesOf(third->engine().contentRoot().toStdString() + presetVoices),
              bytesOf(secondRoot + presetVoices));

    // The second is released only now because its root was still read just above. With the third
    // gone as well, no shared preset registration may be left under any suffix.
    second.reset();
    third.reset();
    EXPECT_EQ(File::list("/KELTA_KELTB VST presets*"), std::vector<std::string>{}) << "gone with the last";
}
