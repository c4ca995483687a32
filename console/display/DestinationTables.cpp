#include "console/display/DestinationTables.h"

#include "console/addresses/AddressCatalogue.h"

#include <array>
#include <initializer_list>
#include <span>

namespace ConsoleDisplay_vst_kelta_keltb {

namespace {

struct Named {
    short parameter;
    const char* name;
};

using Names = std::span<const Named>;

// The named parameters of each insertion block effect type; the others are
// unnamed. A trailing blank inside a name belongs to it.
constexpr Named reverbs[] = {{9, "HPF Cutoff"}, {10, "LPF Cutoff"}, {15, "Dry/Wet "}, {18, "ER/Rev"}, {20, "FB Level"}};
constexpr Named delaysLcr[] = {{8, "FB Level"},   {10, "FB Hi Damp"}, {15, "Dry/Wet"},  {18, "EQ LoFreq"},
                               {19, "EQ LoGain"}, {20, "EQ HiFreq"},  {21, "EQ HiGain"}};
constexpr Named delaysLr[] = {{7, "FB Level"},   {8, "FB Hi Damp"}, {15, "Dry/Wet"},  {18, "EQ LoFreq"},
                              {19, "EQ LoGain"}, {20, "EQ HiFreq"}, {21, "EQ HiGain"}};
constexpr Named tempoDelay[] = {{6, "Time"},       {7, "Rate"},       {8, "FB Level"},   {9, "FB Hi Damp"},
                                {11, "EQ LoFreq"}, {12, "EQ LoGain"}, {13, "EQ HiFreq"}, {14, "EQ HiGain"},
                                {15, "Dry/Wet"},   {16, "Ctrl Type"}};
constexpr Named echoes[] = {{10, "FB Level"},  {11, "FB Hi Damp"}, {15, "Dry/Wet"},  {18, "EQ LoFreq"},
                            {19, "EQ LoGain"}, {20, "EQ HiFreq"},  {21, "EQ HiGain"}};
constexpr Named crossDelay[] = {{10, "FB Level"},  {11, "Level C"},   {12, "FB Hi Damp"}, {15, "Dry/Wet"},
                                {18, "EQ LoFreq"}, {19, "EQ LoGain"}, {20, "EQ HiFreq"},  {21, "EQ HiGain"}};
constexpr Named type12[] = {{6, "LFO Speed"},  {8, "PM Depth"},   {9, "FB Level"},    {11, "EQ LoFreq"},
                            {12, "EQ LoGain"}, {13, "EQ HiFreq"}, {14, "EQ HiGain"},  {15, "Dry/Wet"},
                            {16, "EQ MidFreq"}, {17, "EQ MidGain"}, {18, "EQ MidWidth"}};
constexpr Named type13[] = {{6, "LFO Speed"},  {7, "AM Depth"},   {8, "PM Depth"},    {9, "FB Level"},
                            {11, "EQ LoFreq"}, {12, "EQ LoGain"}, {13, "EQ HiFreq"},  {14, "EQ HiGain"},
                            {15, "Dry/Wet"},   {16, "EQ MidFreq"}, {17, "EQ MidGain"}, {18, "EQ MidWidth"}};
constexpr Named flangers[] = {{6, "LFO Speed"},  {7, "LFO Depth"},  {8, "FB Level"},    {11, "EQ LoFreq"},
                              {12, "EQ LoGain"}, {13, "EQ HiFreq"}, {14, "EQ HiGain"},  {15, "Dry/Wet"},
                              {16, "EQ MidFreq"}, {17, "EQ MidGain"}, {18, "EQ MidWidth"}};
constexpr Named type15[] = {{6, "LFO Speed"},  {7, "LFO Depth"},  {11, "EQ LoFreq"},  {12, "EQ LoGain"},
                            {13, "EQ HiFreq"}, {14, "EQ HiGain"}, {15, "Dry/Wet"},    {16, "EQ MidFreq"},
                            {17, "EQ MidGain"}, {18, "EQ MidWidth"}};
constexpr Named type16[] = {{15, "Dry/Wet"}, {16, "EQ LoFreq"}, {17, "EQ LoGain"}, {18, "EQ HiFreq"}, {19, "EQ HiGain"}};
constexpr Named type17[] = {{6, "Speed"}, {7, "Manual"}, {8, "Depth"}, {9, "Feedback"}, {11, "Spread"}, {12, "Mix"}};
constexpr Named type18[] = {{6, "LFO Speed"},   {7, "LFO Depth"},   {10, "FB Level"},    {11, "EQ LoFreq"},
                            {12, "EQ LoGain"},  {13, "EQ HiFreq"},  {14, "EQ HiGain"},   {15, "Dry/Wet"},
                            {16, "EQ MidFreq"}, {17, "EQ MidGain"}, {18, "EQ MidWidth"}, {20, "FB Hi Damp"},
                            {21, "Analog"}};
constexpr Named type20[] = {{6, "Sensitivity"}, {8, "FB Level"},   {9, "Atk Time"},   {10, "Rel Time"},
                            {13, "Dyna Thrsh"}, {14, "Dyna Level"}, {15, "Dry/Wet"},  {18, "EQ LoFreq"},
                            {19, "EQ LoGain"},  {20, "EQ HiFreq"},  {21, "EQ HiGain"}};
constexpr Named type21[] = {{6, "Speed"}, {7, "Manual"}, {8, "Depth"}, {9, "Feedback"}, {12, "Color"}};
constexpr Named type22[] = {{6, "Speed"}, {7, "Manual"}, {8, "Depth"}, {9, "Feedback"}, {12, "Color"}, {13, "Spread"}};
constexpr Named type23[] = {{6, "LFO Speed"},  {7, "LFO Depth"},  {9, "FB Level"},   {11, "EQ LoFreq"}, {12, "EQ LoGain"},
                            {13, "EQ HiFreq"}, {14, "EQ HiGain"}, {15, "Dry/Wet"},   {16, "Stage"}};
constexpr Named type24[] = {{6, "Sensitivity"}, {7, "Dyna Level"}, {8, "FB Level"},  {9, "Atk Time"},
                            {10, "Rel Time"},   {13, "Dyna Thrsh"}, {15, "Dry/Wet"}, {18, "EQ LoFreq"},
                            {19, "EQ LoGain"},  {20, "EQ HiFreq"},  {21, "EQ HiGain"}};
constexpr Named type25[] = {{6, "LFO Speed"},  {7, "L/R Depth"},  {8, "F/R Depth"},   {11, "EQ LoFreq"},
                            {12, "EQ LoGain"}, {13, "EQ HiFreq"}, {14, "EQ HiGain"},  {16, "EQ MidFreq"},
                            {17, "EQ MidGain"}, {18, "EQ MidWidth"}};
constexpr Named type26[] = {{6, "LFO Speed"},  {7, "AM Depth"},   {8, "PM Depth"},    {11, "EQ LoFreq"},
                            {12, "EQ LoGain"}, {13, "EQ HiFreq"}, {14, "EQ HiGain"},  {16, "EQ MidFreq"},
                            {17, "EQ MidGain"}, {18, "EQ MidWidth"}};
constexpr Named type27[] = {{6, "Rotor Slow"}, {7, "Horn Slow"},  {8, "RotorFast"},  {9, "Horn Fast"},
                            {10, "Rotor Time"}, {11, "Horn Time"}, {12, "Drive R"},   {13, "Drive H"},
                            {14, "R/H "},       {16, "EQ LoFreq"}, {17, "EQ LoGain"}, {18, "EQ HiFreq"},
                            {19, "EQ HiGain"},  {21, "Speed"}};
constexpr Named type28[] = {{6, "Overdrive"}, {9, "Presence"}, {10, "Out Level"}, {15, "Dry/Wet"}};
constexpr Named type29[] = {{6, "Overdrive"}, {8, "LPF Cutoff"}, {9, "Out Level"}, {15, "Dry/Wet"}};
constexpr Named type30[] = {{6, "Overdrive"},   {7, "EQ LoFreq"},   {8, "EQ LoGain"},    {9, "LPF Cutoff"},
                            {10, "Out Level"},  {12, "EQ MidFreq"}, {13, "EQ MidGain"},  {14, "EQ MidWidth"},
                            {15, "Dry/Wet"},    {16, "Edge"},       {17, "Attack"},      {18, "Release"},
                            {19, "Threshold"},  {20, "Ratio"}};
constexpr Named type31[] = {{6, "Overdrive"}, {9, "Presence"},   {10, "Out Level"},  {14, "FB Level"},
                            {15, "Dry/Wet"},  {16, "Delay Mix"}, {17, "FB Hi Damp"}, {18, "Compress"}};
constexpr Named type32[] = {{6, "In Level"}, {7, "Out Level"}, {8, "Ratio"}, {9, "Attack"}, {10, "Release"}};
constexpr Named type33[] = {{6, "Attack"}, {7, "Release"}, {8, "Threshold"}, {9, "Ratio"}, {10, "Out Level"}};
constexpr Named type34[] = {{6, "Lo Atk"},     {7, "Lo Thr"},     {8, "Lo Ratio"},   {9, "Lo Gain"},   {10, "Mid Atk"},
                            {11, "Mid Thr"},   {12, "Mid Ratio"}, {13, "Mid Gain"},  {14, "Hi Atk"},   {15, "HiThr"},
                            {16, "Hi Ratio"},  {17, "Hi Gain"},   {18, "Divide Lo"}, {19, "Divide Hi"}, {20, "Release"}};
constexpr Named type35[] = {{6, "Speed"}, {7, "Bottom"}, {8, "Top"}, {9, "Reso"}, {12, "Overdrive"}, {13, "Output"}};
constexpr Named type36[] = {{6, "Sensitivity"}, {7, "Bottom"},  {8, "Top"},       {9, "Reso "},
                            {12, "Overdrive"},  {13, "Output"}, {16, "Attack "}};
constexpr Named type37[] = {{6, "Pedal Ctrl"}, {7, "Bottom"}, {8, "Top"}, {9, "Reso"}, {12, "Overdrive"}, {13, "Output"}};
constexpr Named type38[] = {{6, "Sample Frq"}, {7, "Word Lngth"}, {8, "Gain"},
                            {9, "PreCutoff"},  {11, "PreReso"},   {15, "Dry/Wet"}};
constexpr Named type39[] = {{6, "Mod Depth"},  {7, "Mod Speed"}, {8, "Mod FB"},      {9, "Mod Mix"},   {10, "Drive"},
                            {11, "AM Speed"},  {12, "AM Depth"}, {13, "LPF Cutoff"}, {14, "LPF Reso"}, {15, "Dry/Wet"},
                            {16, "EQ Freq"},   {17, "EQ Gain"},  {18, "EQ Width"}};
constexpr Named type40[] = {{7, "ClickLevel"}, {9, "Noise Spd"},  {10, "Noise Dpth"}, {11, "Dry Send"}, {12, "Noise LPF"},
                            {13, "NoiseLPFQ"}, {14, "Noise Lvl"}, {16, "Dry Level"},  {17, "Dry LPF "}};
constexpr Named type41[] = {{6, "Coarse"},     {7, "Fine"},       {9, "LFO Depth"},  {10, "LFO Speed"},
                            {11, "HPF Cutoff"}, {12, "LPF Cutoff"}, {15, "Dry/Wet"}, {18, "EQ LoFreq"},
                            {19, "EQ LoGain"},  {20, "EQ HiFreq"},  {21, "EQ HiGain"}};
constexpr Named type42[] = {{6, "Sensitivity"}, {7, "HPF Cutoff"},  {8, "LPF Cutoff"}, {9, "Atk Time"},
                            {10, "Rel Time"},   {13, "Dyna Thrsh"}, {14, "Dyna Level"}, {15, "Dry/Wet"},
                            {18, "EQ LoFreq"},  {19, "EQ LoGain"},  {20, "EQ HiFreq"},  {21, "EQ HiGain"}};
constexpr Named type43[] = {{7, "Sensitivity"}, {8, "Dyna Level"}, {9, "Reso"},      {10, "AttckTime"},
                            {11, "Rel Time"},   {14, "Dyna Thrsh"}, {15, "Dry/Wet"}, {18, "EQ LoFreq"},
                            {19, "EQ LoGain"},  {20, "EQ HiFreq"},  {21, "EQ HiGain"}};
constexpr Named type44[] = {{6, "Mod Speed"},   {8, "Mod Depth"},    {9, "Mod Dpth R"}, {10, "HPF Cutoff"},
                            {11, "LPF Cutoff"}, {14, "Delay Lvl"},   {15, "Dry Mix Lvl"}, {16, "FB Level"},
                            {17, "FB Lvl R"},   {18, "AM Speed"},    {20, "AM Depth"}};
constexpr Named type45[] = {{6, "Switch"},    {7, "Low Level"}, {8, "Mid Level"}, {9, "High Level"},
                            {10, "Low Mute"}, {11, "Mid Mute"}, {12, "High Mute"}};
constexpr Named type46[] = {{7, "Gate Time"},  {9, "Pan AEGLvl"}, {10, "Pan Depth"}, {11, "Divide Lvl"},
                            {13, "Drive"},     {15, "Dry/Wet"},   {18, "EQ LoFreq"}, {19, "EQ LoGain"},
                            {20, "EQ HiFreq"}, {21, "EQ HiGain"}};
constexpr Named type47[] = {{6, "Mod Speed"},   {7, "Mod Depth"},  {8, "Mod Gain"},     {9, "Mod Mix"},
                            {10, "HPF Cutoff"}, {11, "LPF Cutoff"}, {12, "LPF Reso"},   {15, "Dry/Wet"},
                            {16, "FB Level"},   {17, "FB Lvl R"},   {18, "FB Hi Damp"}, {19, "FB Hi DampR"}};
constexpr Named type48[] = {{7, "EQ1 Gain"}, {10, "EQ2 Gain"}, {13, "EQ3 Gain"}, {16, "EQ4 Gain"}, {18, "EQ5 Gain"}};
constexpr Named type49[] = {{6, "HPF Cutoff"}, {7, "Drive"}, {8, "Mix Level"}};
constexpr Named type50[] = {{6, "Vowel"}, {7, "Move Spd"}, {8, "Drive"}, {9, "Out Level"}};
constexpr Named type51[] = {{21, "Damper"}};
constexpr Named type52[] = {{9, "FB Level 1"}, {13, "FB Lvl 2"}, {15, "Dry/Wet"}, {16, "Pan 1"},
                            {17, "Out Lvl 1"}, {18, "Pan 2"},    {19, "Out Lvl 2"}};
constexpr Named type53[] = {{10, "FB Level"}, {11, "HPF Cutoff"}, {12, "LPF Cutoff"}, {15, "Dry/Wet"}};
constexpr Named type54[] = {{6, "Comp Atk"},    {7, "Comp Rel"},    {8, "Comp Thrsh"},  {9, "Comp Ratio"},
                            {10, "Comp OutLvl"}, {11, "EQ LoFreq"}, {12, "EQ LoGain"},  {13, "EQ HiFreq"},
                            {14, "EQ HiGain"},   {16, "Gate Atk"},  {17, "Gate Rel"},   {18, "Gate Thrsh"},
                            {19, "EQ MidFreq"},  {20, "EQ MidGain"}, {21, "EQ MidWidth"}};

// By effect type 0 to 54.
constexpr std::array<Names, 55> insertionBlockTypes = {
    Names{},  reverbs, reverbs, reverbs, delaysLcr, delaysLcr, delaysLr, delaysLr, tempoDelay, echoes,
    crossDelay, echoes, type12, type13, flangers, type15, type16, type17, type18, flangers,
    type20, type21, type22, type23, type24, type25, type26, type27, type28, type29,
    type30, type31, type32, type33, type34, type35, type36, type37, type38, type39,
    type40, type41, type42, type43, type44, type45, type46, type47, type48, type49,
    type50, type51, type52, type53, type54,
};

constexpr Named vocoder[] = {{7, "FrmOffs"}, {8, "VocoAtk"}, {9, "VocoRel"}, {13, "HpfLvl"}, {15, "Dry/Wet"}, {18, "NoisLvl"}};
constexpr std::array<Names, 2> voiceInsertionTypes = {Names{}, vocoder};

namespace Effect = ConsoleAddresses_vst_kelta_keltb::Block::Effect;

// The name of a parameter in the range of an effect block's type parameters.
std::string nameIn(Names names, int parameter, ConsoleAddresses_vst_kelta_keltb::NumberRange parameters)
{
    if (!parameters.holds(parameter))
        return {};
    for (const Named& named : names) {
        if (named.parameter == parameter)
            return named.name;
    }
    return "--- (prm " + std::to_string(parameter - Effect::parameter(1) + 1) + ")";
}

template <std::size_t N>
std::string lookUp(const std::array<Names, N>& types, int type, int parameter,
                   ConsoleAddresses_vst_kelta_keltb::NumberRange parameters)
{
    if (type < 0 || type >= static_cast<int>(N))
        return {};
    return nameIn(types[type], parameter, parameters);
}

} // namespace

std::string insertionBlockDestination(int type, int parameter)
{
    return lookUp(insertionBlockTypes, type, parameter, Effect::blockParameters);
}

std::string voiceInsertionDestination(int type, int parameter)
{
    return lookUp(voiceInsertionTypes, type, parameter, Effect::voiceInsertionParameters);
}

std::string drumDestination(int index)
{
    constexpr const char* names[] = {"volume", "reverb send", "chorus send"};
    if (index < 0 || index >= static_cast<int>(std::size(names)))
        return {};
    return names[index];
}

} // namespace ConsoleDisplay_vst_kelta_keltb
