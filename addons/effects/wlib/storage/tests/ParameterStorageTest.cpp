#include "addons/effects/wlib/storage/ConversionProcs.h"
#include "addons/effects/wlib/storage/ParameterStorage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace WLib_vst_kelta_keltb;

namespace {

const char* const modeItems[] = {"Off", "Slow", "Mid", "Fast", nullptr};
const char* const switchItems[] = {"OFF", "ON", nullptr};

enum : long { kTime, kMode, kSwitch, kLevel, kNumParameters };

const KVP_ParameterDefine parameters[kNumParameters] = {
    {kKVP_KindContinuous, 0.3f, 30.0f, 0.0f, "Time", "s", &NormalConv5_2, nullptr, 7},
    // The item list overrides this definition's range and resolution.
    {kKVP_KindItemized, 5.0f, 9.0f, 0.5f, "Mode", "", &IntConv, modeItems, 0},
    {kKVP_KindOnOff, 0.0f, 1.0f, 1.0f, "Switch", "", &IntConv, switchItems, 0},
    {kKVP_KindContinuous, -54.0f, 6.0f, 0.0f, "Level", "dB", &VolumeConv, nullptr, 0},
};
const float initValues[kNumParameters] = {3.0f, 2.0f, 1.0f, -54.0f};
const float otherValues[kNumParameters] = {0.3f, 3.0f, 0.0f, 0.0f};
const KVP_BankDefine banks[] = {{"Init1", initValues}, {"Other", otherValues}};

std::string display(const WParameterStorageBase& storage, long index)
{
    char text[256] = {};
    storage.GetParameterDisplay(index, text, 255);
    return text;
}

class ParameterStorageTest : public ::testing::Test {
protected:
    void SetUp() override { storage.Create(parameters, banks, 2, kNumParameters); }
    WParameterStorageBase storage;
};

TEST_F(ParameterStorageTest, CreateDefinesParametersThenEveryProgramAsValueAndDefault)
{
    EXPECT_EQ(storage.GetNumPrograms(), 2);
    EXPECT_EQ(storage.GetNumParameters(), kNumParameters);
    EXPECT_EQ(storage.GetProgram(), 0);
    EXPECT_NEAR(storage.GetWLibValue(kTime), 3.0f, 1e-5);
    EXPECT_EQ(storage.GetNormalizedValueList(), storage.GetNormalizedDefaultValueList());
    EXPECT_EQ(display(storage, kTime), " 3.00");
    EXPECT_EQ(display(storage, kMode), "Mid");
    EXPECT_EQ(display(storage, kSwitch), "ON");
    EXPECT_EQ(display(storage, kLevel), "[]");
    EXPECT_EQ(storage.GetFlags(kTime), 7);
    storage.SetProgram(1);
    EXPECT_EQ(display(storage, kMode), "Fast");
    EXPECT_EQ(display(storage, kSwitch), "OFF");
    storage.SetProgram(5);
    EXPECT_EQ(storage.GetProgram(), 1);
}

TEST_F(ParameterStorageTest, ItemListSetsRangeAndStoresItemKAtItsMiddle)
{
    EXPECT_EQ(storage.GetWLibMinValue(kMode), 0.0f);
    EXPECT_EQ(storage.GetWLibMaxValue(kMode), 3.0f);
    EXPECT_FLOAT_EQ(storage.GetResolution(kMode), 0.25f);
    for (long k = 0; k < 4; ++k) {
        storage.SetItemizedValue(kMode, k);
        EXPECT_FLOAT_EQ(storage.GetNormalizedValue(kMode), (k + 0.5f) / 4.0f);
        EXPECT_EQ(storage.GetItemizedValue(kMode), k);
    }
    storage.SetNormalizedValue(kMode, 1.0f);
    EXPECT_EQ(storage.GetItemizedValue(kMode), 3);
    storage.SetNormalizedValue(kMode, 0.0f);
    EXPECT_EQ(storage.GetItemizedValue(kMode), 0);
    EXPECT_FLOAT_EQ(storage.IncrementNormalizedValue(kMode, 0.375f, 1), 0.625f);
    EXPECT_FLOAT_EQ(storage.IncrementNormalizedValue(kMode, 0.875f, 3), 1.0f);
}

TEST_F(ParameterStorageTest, OnOffAndContinuousStepping)
{
    storage.SetNormalizedValue(kSwitch, 0.5f);
    EXPECT_TRUE(storage.GetBoolValue(kSwitch));
    for (float v : {0.0f, 1.0f}) {
        EXPECT_EQ(storage.IncrementNormalizedValue(kSwitch, v, 1), 1.0f);
        EXPECT_EQ(storage.IncrementNormalizedValue(kSwitch, v, 0), 0.0f);
        EXPECT_EQ(storage.IncrementNormalizedValue(kSwitch, v, -1), 0.0f);
    }
    // A stored resolution of 0 reads as 0.01.
    EXPECT_FLOAT_EQ(storage.GetResolution(kTime), 0.01f);
    EXPECT_FLOAT_EQ(storage.IncrementNormalizedValue(kTime, 0.5f, 3), 0.53f);
    EXPECT_EQ(storage.IncrementNormalizedValue(kTime, 0.99f, 5), 1.0f);
    EXPECT_EQ(storage.IncrementNormalizedValue(99, 1.5f, 0), 1.0f);
}

TEST_F(ParameterStorageTest, InvalidIndexesChangeNothingAndReadAsTheBlankRecord)
{
    storage.SetNormalizedValue(-1, 0.7f);
    storage.SetKind(kNumParameters, 2);
    EXPECT_EQ(storage.GetKind(kNumParameters), -1);
    EXPECT_EQ(storage.GetNormalizedValue(-1), 0.0f);
    EXPECT_EQ(storage.GetWLibMinValue(99), 0.0f);
    EXPECT_EQ(storage.GetWLibMaxValue(99), 1.0f);
    EXPECT_EQ(storage.GetResolution(99), 0.0f);
    EXPECT_EQ(storage.GetNumItems(99), 0);
    EXPECT_EQ(storage.NormalizedToWLib(99, 0.42f), 0.42f);
    char text[8] = "keep";
    storage.GetParameterName(99, text, 7);
    storage.GetItemName(kMode, 4, text, 7);
    storage.WLibToDisplay(kMode, -1.0f, text, 7);
    EXPECT_STREQ(text, "keep");
}

TEST_F(ParameterStorageTest, TextOutputsAreCutAtLenAndTerminatedThere)
{
    storage.SetProgramName("A rather long program name");
    char text[16];
    std::fill(std::begin(text), std::end(text), 'x');
    storage.GetProgramName(text, 8);
    EXPECT_STREQ(text, "A rather");
    EXPECT_EQ(text[9], 'x');
    std::string const longName(300, 'n');
    storage.SetParameterName(kTime, longName.c_str());
    char name[300] = {};
    storage.GetParameterName(kTime, name, 299);
    EXPECT_EQ(std::string(name).size(), 255u);
}

// Composites reach a subclass's overrides.
class OffsetStorage : public WParameterStorageBase {
public:
    float WLibToNormalized(long, float w) const override { return w / 100.0f; }
};

TEST(ParameterStorageOverrideTest, BankValuesAreConvertedThroughTheSubclass)
{
    OffsetStorage storage;
    storage.Create(parameters, banks, 2, kNumParameters);
    EXPECT_FLOAT_EQ(storage.GetNormalizedValue(kTime), 0.03f);
    EXPECT_FLOAT_EQ(storage.GetNormalizedDefaultValue(kMode), 0.02f);
}

} // namespace
