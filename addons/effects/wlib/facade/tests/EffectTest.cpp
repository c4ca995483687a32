/*
 * Drives an effect between two recorders and compares what reaches them. RecordingWrapper stands
 * for the host and logs property ids; RecordingCore stands for the DSP core and logs calls as
 * text. The fixture installs a storage of three parameters before its tests, while the last two
 * tests build their own effect to cover the time before a storage and the release of the parts.
 * Many checks compare whole logs, so the order of calls matters as well as their content.
 */
#include "addons/effects/wlib/buffers/MidiEvent.h"
#include "addons/effects/wlib/buffers/VuBuffer.h"
#include "addons/effects/wlib/facade/Effect.h"
#include "addons/effects/wlib/storage/ConversionProcs.h"
#include "addons/effects/wlib/storage/ParameterStorage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace WLib_vst_kelta_keltb;

namespace {

// The host's side: every announcement recorded.
class RecordingWrapper : public WEffectWrapper {
public:
    bool KVP_SetEditorProperty(long id, const void*) override
    {
        announced.push_back(id);
        return true;
    }
    bool KVP_GetEditorProperty(long, void*) override { return false; }
    void KVP_ParameterInfoChanged(long index) override { infoChanged.push_back(index); }
    bool KVP_GetTimeInfo(KVP_TimeInfo& info) override
    {
        // A recognizable value, so that a test can tell the wrapper filled the struct.
        info.words[0] = 42;
        return true;
    }
    std::vector<long> announced;
    std::vector<long> infoChanged;
};

// A DSP core that records what reaches it.
class RecordingCore : public WOldPluginCore {
public:
    // Holds a reference to the caller's log, which must exist whenever the core is called.
    RecordingCore(WEffect* effect, std::vector<std::string>& calls) : WOldPluginCore(effect), m_calls(calls) {}
    void setParameter(long index, float value) override
    {
        // to_string writes a float with six decimals, hence "5.000000" in the expected logs.
        m_calls.push_back("parameter " + std::to_string(index) + " " + std::to_string(value));
    }
    void setProgram(long program) override { m_calls.push_back("program " + std::to_string(program)); }
    void resume() override { m_calls.push_back("resume"); }
    void suspend() override { m_calls.push_back("suspend"); }

private:
    std::vector<std::string>& m_calls;
};

class CountingEffect : public WOldEffect_vst_kelta_keltb {
public:
    using WOldEffect_vst_kelta_keltb::WOldEffect_vst_kelta_keltb;
    void ProgramChange() override { ++programChanges; }
    int programChanges = 0;
};

const KVP_ParameterDefine parameters[] = {
    {kKVP_KindContinuous, 0.0f, 10.0f, 0.0f, "Depth", "", &IntConv, nullptr, 0},
    {kKVP_KindContinuous, 0.0f, 100.0f, 0.0f, "Mix", "%", &NormalConv5_1, nullptr, 0},
    {kKVP_KindContinuous, 0.1f, 10.0f, 0.0f, "Speed", "Hz", &ToSpeedConv, nullptr, 0},
};
// Given in WLIB form: the core is expected to get 5, 50 and 1, while the 50 of a 0 to 100 range
// reads back as 0.5 normalized.
const float init[] = {5.0f, 50.0f, 1.0f};
const KVP_BankDefine banks[] = {{"Init1", init}};

class EffectTest : public ::testing::Test {
protected:
    // Declared before the effect, which keeps its address, and so destroyed after it.
    RecordingWrapper wrapper;
    CountingEffect effect{&wrapper};
    std::vector<std::string> calls;

    // The effect takes ownership of the storage. Loading program 0 sets all three parameters in
    // order, so programChanges is already 1 when a test body starts.
    void SetUp() override { effect.DoSetParameterStorage(new WParameterStorageBase, parameters, banks, 1, 3); }
    void TearDown() override { effect.DoDispose(); }
};

TEST_F(EffectTest, StorageLoadsProgramZeroWithOneProgramChange)
{
    EXPECT_EQ(wrapper.announced, std::vector<long>{kKVP_PropParameterStorage});
    EXPECT_EQ(effect.programChanges, 1);
    EXPECT_FLOAT_EQ(effect.DoGetParameter(1), 0.5f);

    WParameterStorageBase* same = effect.ParameterStorage();
    wrapper.announced.clear();
    // Offering the installed storage again returns early, with no refill, announcement or program
    // load.
    effect.DoSetParameterStorage(same, parameters, banks, 1, 3);
    EXPECT_TRUE(wrapper.announced.empty());
    EXPECT_EQ(effect.programChanges, 1);
}

TEST_F(EffectTest, OnlyParametersSetInOrderEndInAProgramChange)
{
    // A complete run raises the count from 1 to 2.
    for (long i : {0L, 1L, 2L})
        effect.DoSetParameter(i, 0.25f);
    EXPECT_EQ(effect.programChanges, 2);
    // The second 0 restarts the run and the jump to 2 breaks it. The closing 1, 2 is consecutive
    // but did not start from 0, so the count stays at 2.
    for (long i : {0L, 1L, 0L, 2L, 1L, 2L})
        effect.DoSetParameter(i, 0.25f);
    EXPECT_EQ(effect.programChanges, 2);
}

TEST_F(EffectTest, ACoreGetsTheSettingsAndEveryValueInWLibForm)
{
    effect.DoCreateVuBuffer(0);
    effect.DoCreateMidiEvent();
    ASSERT_TRUE(effect.DoSetPluginCore(new RecordingCore(&effect, calls)));
    // "resume" comes from SetBypass(false), sent before the program. The sample rate and block
    // size are sent too, but this core does not record them.
    std::vector<std::string> const expected = {"resume", "program 0", "parameter 0 5.000000",
                                               "parameter 1 50.000000", "parameter 2 1.000000"};
    EXPECT_EQ(calls, expected);
    EXPECT_NE(effect.GetMIDIEvent(), nullptr);
    EXPECT_EQ(effect.PluginCore()->MidiEvent(), effect.MidiEvent());

    calls.clear();
    effect.SetParamItemizedValue(0, 3);
    effect.SetBypass(true);
    effect.SetParameter(1, 0.25f);
    // Item 3 arrives as 3.0, and 0.25 of the 0 to 100 range as 25.
    EXPECT_EQ(calls, (std::vector<std::string>{"parameter 0 3.000000", "suspend", "parameter 1 25.000000"}));
}

TEST_F(EffectTest, PropertiesAnswerAndAnnounceByTheirIds)
{
    double rate = 0.0;
    EXPECT_TRUE(effect.GetEffectProperty(kKVP_PropSampleRate, &rate));
    EXPECT_EQ(rate, 44100.0);
    long size = 0;
    EXPECT_TRUE(effect.GetEffectProperty(kKVP_PropBlockSize, &size));
    EXPECT_EQ(size, 1024);
    WEffect* self = nullptr;
    EXPECT_TRUE(effect.GetEffectProperty(kKVP_PropEffect, &self));
    EXPECT_EQ(self, &effect);
    KVP_TimeInfo info{};
    EXPECT_TRUE(effect.GetEffectProperty(kKVP_PropTimeInfo, &info));
    EXPECT_EQ(info.words[0], 42);
    // 7, 8 and 12 are announced to the editor but cannot be read; 13 is no property at all.
    for (long id : {7L, 8L, 12L, 13L})
        EXPECT_FALSE(effect.GetEffectProperty(id, &size)) << id;
    EXPECT_FALSE(effect.GetEffectProperty(kKVP_PropSampleRate, nullptr));
    EXPECT_FALSE(effect.SetEffectProperty(kKVP_PropSampleRate, &rate));

    wrapper.announced.clear();
    effect.SetSampleRate(48000.0);
    effect.StartProcess();
    effect.DoEditorCommand(3, nullptr);
    effect.ParameterInfoChanged(2);
    effect.SetOutputLatencyFrame(64);
    // Editor command 3 goes out as 10000 + 3. The latency change leaves no entry, as it is not
    // announced.
    EXPECT_EQ(wrapper.announced, (std::vector<long>{5, 7, 10003, 12}));
    EXPECT_EQ(wrapper.infoChanged, std::vector<long>{2});
    EXPECT_EQ(effect.getOutputLatency(), 64);
}

TEST(EffectOrderTest, ACoreOrAValueBeforeAStorageIsRefused)
{
    RecordingWrapper wrapper;
    WOldEffect_vst_kelta_keltb effect(&wrapper);
    // Without a storage these calls return before reaching a core or the wrapper, so the
    // announcement log must stay empty.
    effect.SetParamNormalizedValue(0, 0.5f);
    effect.SetParamWLibValue(0, 0.5f);
    effect.SetParamBoolValue(0, true);
    effect.SetParamItemizedValue(0, 1);
    effect.DoSetParameter(0, 0.5f);
    EXPECT_EQ(effect.DoGetParameter(0), 0.0f);

    std::vector<std::string> calls;
    // Can live on the stack because a refused core stays the caller's; an accepted one would be
    // deleted by the effect.
    RecordingCore core(&effect, calls);
    EXPECT_FALSE(effect.DoSetPluginCore(&core));
    EXPECT_EQ(effect.PluginCore(), nullptr);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(wrapper.announced.empty());
    effect.resetVuValue(0, 1.0f); // no VU buffer: nothing
    effect.DoDispose();
}

TEST(EffectDisposeTest, DisposeReleasesEveryPartAndAnnouncesIt)
{
    RecordingWrapper wrapper;
    WOldEffect_vst_kelta_keltb effect(&wrapper);
    effect.DoSetParameterStorage(new WParameterStorageBase, parameters, banks, 1, 3);
    effect.DoCreateVuBuffer(2);
    effect.DoCreateMidiEvent();
    std::vector<std::string> calls;
    effect.DoSetPluginCore(new RecordingCore(&effect, calls));
    wrapper.announced.clear();
    effect.DoDispose();
    // The ids follow the release order: core, storage, VU buffer, MIDI store.
    EXPECT_EQ(wrapper.announced, (std::vector<long>{1, 2, 3, 4}));
    // The older effect's cached pointer must be cleared along with the store, or it would dangle.
    EXPECT_EQ(effect.GetMIDIEvent(), nullptr);
    EXPECT_EQ(effect.DoGetParameter(0), 0.0f);
}

} // namespace
