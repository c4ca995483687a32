/*
 * Checks the effect tables from two sides. The first test calls the text procedures directly with
 * chosen values, in the C locale and again in a German one. The second loads each default program
 * into a parameter storage and compares everything it displays, which also exercises the parameter
 * rows and conversions. The last checks the equalizer's Q items.
 */
#include "addons/effects/tables/Eq501Tables.h"
#include "addons/effects/tables/FlangerTables.h"
#include "addons/effects/tables/PhaserTables.h"
#include "addons/effects/tables/ReverbTables.h"
#include "addons/effects/wlib/storage/ParameterStorage.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

using namespace WLib_vst_kelta_keltb;
using namespace EffectTables_vst_kelta_keltb;

namespace {

// The buffer has the size the text procedures write to. Returning a std::string copies the text
// out before the buffer goes, and makes later comparisons go by characters, not pointers.
std::string textOf(TextConvProc proc, float v)
{
    char text[kKVP_TextBufferSize] = {};
    proc(v, text);
    return text;
}

struct TextCase {
    TextConvProc proc;
    float value;
    const char* text;
};

// Covers both ends of the tables and values beyond them, which must show the nearest end: phaser
// speed 300 reads as entry 252. The gain cases follow tenths of a dB around 180, so 120 is (120 -
// 180) / 10 = -6.0.
const TextCase tableTexts[] = {
    {HvmReverb_vst_kelta_keltb::ReverbTime2Str, 26, " 2.9s"},
    {HvmReverb_vst_kelta_keltb::ReverbTime2Str, 58, "10.5s"}, // as the display has it, not 11 s
    {HvmReverb_vst_kelta_keltb::ReverbTime2Str, -4, " 0.3s"},
    {HvmReverb_vst_kelta_keltb::ReverbTime2Str, 70000, "18.0s"}, // 70000 as 16 bits is 4464: above 69
    {HvmReverb_vst_kelta_keltb::InitialDelay2Str, 127, "200.0ms"},
    {HvmReverb_vst_kelta_keltb::Filter2Str, 60, "20.0kHz"},
    {HvmReverb_vst_kelta_keltb::Filter2Str, 0, "   20Hz"},
    {HvmReverb_vst_kelta_keltb::Ratio2Str, 8, "0.8"},
    {HvmReverb_vst_kelta_keltb::Ratio2Str, 14, "1.4"},
    {HvmReverb_vst_kelta_keltb::Value2Str, 5, " 5"},
    {HvmPhaser_vst_kelta_keltb::Speed2Str, 0, "0.100Hz"},
    {HvmPhaser_vst_kelta_keltb::Speed2Str, 252, "10.00Hz"},
    {HvmPhaser_vst_kelta_keltb::Speed2Str, 300, "10.00Hz"},
    {HvmPhaser_vst_kelta_keltb::Value2Str, 5, "  5"},
    {HvmFlanger_vst_kelta_keltb::Speed2Str, 0, "0.040Hz"},
    {HvmFlanger_vst_kelta_keltb::Speed2Str, 100, "0.562Hz"}, // entries 100, 101 as the table gives them
    {HvmFlanger_vst_kelta_keltb::Speed2Str, 101, "0.547Hz"},
    {HvmFlanger_vst_kelta_keltb::Speed2Str, 235, "10.00Hz"},
    {HvmEq501_vst_kelta_keltb::Gain2Str, 180, "   0.0dB"},
    {HvmEq501_vst_kelta_keltb::Gain2Str, 300, "+12.0dB"},
    {HvmEq501_vst_kelta_keltb::Gain2Str, 120, " -6.0dB"},
    {HvmEq501_vst_kelta_keltb::Gain2Str, 0, "-18.0dB"},
    {HvmEq501_vst_kelta_keltb::Freq2Str, 72, "1.00kHz"},
    {HvmEq501_vst_kelta_keltb::Freq2Str, 12, " 31.5Hz"},
    {HvmEq501_vst_kelta_keltb::Freq2Str, 48, "  250Hz"},
    {HvmEq501_vst_kelta_keltb::Freq2Str, 200, "40.0kHz"},
};

void expectTableTexts(const char* where)
{
    for (const TextCase& c : tableTexts)
        EXPECT_EQ(textOf(c.proc, c.value), c.text) << c.value << " " << where;
}

TEST(EffectTablesTest, TextProceduresReadTheirTablesInEveryLocale)
{
    expectTableTexts("in the C locale");
    // Copied at once, because a later setlocale call may overwrite the string it returned.
    std::string const saved = std::setlocale(LC_ALL, nullptr);
    // German writes a decimal comma, so a procedure that formats by locale would fail here. A
    // failed call leaves the locale as it was, so skipping needs no restore.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine";
    expectTableTexts("under de_DE.UTF-8");
    // The locale belongs to the whole process and would carry over into later tests. The EXPECT
    // checks above do not return early, so this line is reached even after a mismatch.
    std::setlocale(LC_ALL, saved.c_str());
}

// A program loaded into a storage as an effect editor does it, read back as
// display texts.
template <std::size_t N>
std::vector<std::string> programTexts(const VST_ParamDefine (&params)[N], const VST_ProgramDefine<N>& program)
{
    // N is deduced from both arguments, so a program whose value count differs from its parameter
    // table does not compile.
    std::vector<KVP_ParameterDefine> defines;
    for (const VST_ParamDefine& p : params)
        defines.push_back(ParameterDefineOf(p));
    KVP_BankDefine const bank = BankDefineOf(program);
    WParameterStorageBase storage;
    storage.Create(defines.data(), &bank, 1, static_cast<long>(N));
    std::vector<std::string> texts;
    for (long i = 0; i < static_cast<long>(N); ++i) {
        // Zero-filled, with a length one short of the buffer passed below, so that the last byte
        // stays a terminator.
        char text[256] = {};
        storage.GetParameterDisplay(i, text, 255);
        texts.push_back(text);
    }
    char name[32] = {};
    storage.GetProgramName(name, 31);
    // The name goes last, so the result has N + 1 texts: 11 for a reverb with its 10 parameters.
    texts.push_back(name);
    return texts;
}

// Each expected list follows its parameter table's order. A row moved without its program value
// shows up as a wrong text or unit.
TEST(EffectTablesTest, TheSixInit1ProgramsShowTheirValues)
{
    using V = std::vector<std::string>;
    namespace R = HvmReverb_vst_kelta_keltb;
    namespace P = HvmPhaser_vst_kelta_keltb;
    namespace F = HvmFlanger_vst_kelta_keltb;
    namespace E = HvmEq501_vst_kelta_keltb;
    EXPECT_EQ(programTexts(R::VST_Param, R::HallProgramDefault),
              (V{" 2.9s", "10", "  0.1ms", "   20Hz", " 2.8kHz", "30", "0.8", "1.2", "51", "REV ENV", "Init1"}));
    // The room's HPF is 8 and its LPF 50, which the shared filter list shows as 50 Hz and 6.3 kHz.
    EXPECT_EQ(programTexts(R::VST_Param, R::RoomProgramDefault),
              (V{" 0.5s", " 9", "  0.1ms", "   50Hz", " 6.3kHz", "19", "0.7", "1.0", "26", "REV ENV", "Init1"}));
    EXPECT_EQ(programTexts(P::StereoVST_Param, P::StereoProgramDefault),
              (V{"1.030Hz", " 63", " 63", " 63", "4", "1", " 63", " 63", "Init1"}));
    // One text fewer than stereo, as SPREAD is left out.
    EXPECT_EQ(programTexts(P::MonoVST_Param, P::MonoProgramDefault),
              (V{"1.030Hz", " 63", " 63", " 63", "4", "1", " 63", "Init1"}));
    EXPECT_EQ(programTexts(F::VST_Param, F::ProgramDefault),
              (V{"0.778Hz", " 63", " 63", " 63", "1", " 63", " 63", "Init1"}));
    EXPECT_EQ(programTexts(E::VST_Param, E::ProgramDefault),
              (V{"  250Hz", "   0.0dB", " 2.83", "1.00kHz", "   0.0dB", " 2.83", "1.00kHz", "   0.0dB", " 2.83",
                 "1.00kHz", "   0.0dB", "2.80kHz", "   0.0dB", "   0.0dB", "Init1"}));
}

TEST(EffectTablesTest, QItemsDoubleEveryTwelveSteps)
{
    using HvmEq501_vst_kelta_keltb::Eq501QTable;
    // Item i is 0.5 * 2^(i / 12): 12 gives 1.00, and 60 gives 0.5 * 32 = 16.00.
    EXPECT_STREQ(Eq501QTable[0], " 0.50");
    EXPECT_STREQ(Eq501QTable[12], " 1.00");
    EXPECT_STREQ(Eq501QTable[60], "16.00");
    // The null entry follows the 61 items, 0 to 60, and ends the list.
    EXPECT_EQ(Eq501QTable[61], nullptr);
}

} // namespace
