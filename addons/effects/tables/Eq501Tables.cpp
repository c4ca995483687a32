/*
 * Describes the equalizer's fourteen parameters to the library and turns their values into display
 * text. Frequencies are indexes into a text table, gains are tenths of a dB offset by 180, and Q
 * values are items of a list. The parameter records point to the conversion tables, which in turn
 * name the text procedures. The default program has no names of its own, so its values must stay
 * in the order of the records.
 */
#include "addons/effects/tables/Eq501Tables.h"

#include "addons/effects/wlib/storage/ConversionProcs.h"
#include "addons/effects/wlib/storage/NumberText.h"

#include <cmath>
#include <cstring>

namespace HvmEq501_vst_kelta_keltb {

using namespace WLib_vst_kelta_keltb;
using EffectTables_vst_kelta_keltb::TableText;

// The R40 preferred numbers from 16 Hz to 40 kHz.
const char* const kFrequencyTexts[137] = {
    " 16.0", " 17.0", " 18.0", " 19.0", " 20.0", " 21.2", " 22.4", " 23.6", " 25.0", " 26.5",
    " 28.0", " 30.0", " 31.5", " 33.5", " 35.5", " 37.5", " 40.0", " 42.5", " 45.0", " 47.5",
    " 50.0", " 53.0", " 56.0", " 60.0", " 63.0", " 67.0", " 71.0", " 75.0", " 80.0", " 85.0",
    " 90.0", " 95.0", "  100", "  106", "  112", "  118", "  125", "  132", "  140", "  150",
    "  160", "  170", "  180", "  190", "  200", "  212", "  224", "  236", "  250", "  265",
    "  280", "  300", "  315", "  335", "  355", "  375", "  400", "  425", "  450", "  475",
    "  500", "  530", "  560", "  600", "  630", "  670", "  710", "  750", "  800", "  850",
    "  900", "  950", "1.00k", "1.06k", "1.12k", "1.18k", "1.25k", "1.32k", "1.40k", "1.50k",
    "1.60k", "1.70k", "1.80k", "1.90k", "2.00k", "2.12k", "2.24k", "2.36k", "2.50k", "2.65k",
    "2.80k", "3.00k", "3.15k", "3.35k", "3.55k", "3.75k", "4.00k", "4.25k", "4.50k", "4.75k",
    "5.00k", "5.30k", "5.60k", "6.00k", "6.30k", "6.70k", "7.10k", "7.50k", "8.00k", "8.50k",
    "9.00k", "9.50k", "10.0k", "10.6k", "11.2k", "11.8k", "12.5k", "13.2k", "14.0k", "15.0k",
    "16.0k", "17.0k", "18.0k", "19.0k", "20.0k", "21.2k", "22.4k", "23.6k", "25.0k", "26.5k",
    "28.0k", "30.0k", "31.5k", "33.5k", "35.5k", "37.5k", "40.0k",
};

// Item k is 0.5 × 2^(k/12).
const char* const Eq501QTable[62] = {
    " 0.50", " 0.53", " 0.56", " 0.59", " 0.63", " 0.67", " 0.71", " 0.75", " 0.79", " 0.84",
    " 0.89", " 0.94", " 1.00", " 1.06", " 1.12", " 1.19", " 1.26", " 1.33", " 1.41", " 1.50",
    " 1.59", " 1.68", " 1.78", " 1.89", " 2.00", " 2.12", " 2.24", " 2.38", " 2.52", " 2.67",
    " 2.83", " 3.00", " 3.17", " 3.36", " 3.56", " 3.78", " 4.00", " 4.24", " 4.49", " 4.76",
    " 5.04", " 5.34", " 5.66", " 5.99", " 6.35", " 6.73", " 7.13", " 7.55", " 8.00", " 8.48",
    " 8.98", " 9.51", "10.08", "10.68", "11.31", "11.99", "12.70", "13.45", "14.25", "15.10",
    "16.00",
    nullptr,
};

// The limit 136 is the table's last index and has to change with its length.
void Freq2Str(float v, char* text) { TableText(kFrequencyTexts, 136, "Hz", v, text); }

void Gain2Str(float v, char* text)
{
    // 180 is 0 dB and one step is 0.1 dB: 60 gives −12.0 and 300 gives +12.0. The fraction is
    // dropped first, so 185.9 shows as 0.5 dB.
    float const gain = static_cast<float>((std::trunc(static_cast<double>(v)) - 180.0) / 10.0);
    // The exact comparison works because gain is 0 just when the truncated value is 180.
    if (gain == 0.0f)
        formatFixed(gain, 6, 1, text, kKVP_TextBufferSize - 2);
    else
        formatFixedSigned(gain, 5, 1, text, kKVP_TextBufferSize - 2);
    // The formatters above get a size smaller by 2, which leaves room for these two characters.
    std::strcat(text, "dB");
}

const KVP_ConvProcTable Eq501FreqConv{Freq2Str, ShortConvVSTtoWLIB, ShortConvWLIBtoVST};
const KVP_ConvProcTable Eq501GainConv{Gain2Str, ShortConvVSTtoWLIB, ShortConvWLIBtoVST};

// Frequency limits are indexes into kFrequencyTexts: 12 … 84 is 31.5 Hz to 2.00 kHz, 20 … 124 is
// 50 Hz to 20.0 kHz and 60 … 120 is 500 Hz to 16.0 kHz. The Q records leave min and max at 0 and
// take their choices from the null-ended item list.
const VST_ParamDefine VST_Param[kNumParams] = {
    {0, 12, 84, 0, "EQ1 F", "Hz", &Eq501FreqConv, nullptr, 0},
    {0, 60, 300, 0, "EQ1 G", "dB", &Eq501GainConv, nullptr, 0},
    {1, 0, 0, 0, "EQ2 Q", "", &NormalConv, Eq501QTable, 0},
    {0, 20, 124, 0, "EQ2 F", "Hz", &Eq501FreqConv, nullptr, 0},
    {0, 0, 360, 0, "EQ2 G", "dB", &Eq501GainConv, nullptr, 0},
    {1, 0, 0, 0, "EQ3 Q", "", &NormalConv, Eq501QTable, 0},
    {0, 20, 124, 0, "EQ3 F", "Hz", &Eq501FreqConv, nullptr, 0},
    {0, 0, 360, 0, "EQ3 G", "dB", &Eq501GainConv, nullptr, 0},
    {1, 0, 0, 0, "EQ4 Q", "", &NormalConv, Eq501QTable, 0},
    {0, 20, 124, 0, "EQ4 F", "Hz", &Eq501FreqConv, nullptr, 0},
    {0, 0, 360, 0, "EQ4 G", "dB", &Eq501GainConv, nullptr, 0},
    {0, 60, 120, 0, "EQ5 F", "Hz", &Eq501FreqConv, nullptr, 0},
    {0, 60, 300, 0, "EQ5 G", "dB", &Eq501GainConv, nullptr, 0},
    {0, 60, 300, 0, "OUTPUT LEVEL", "dB", &Eq501GainConv, nullptr, 0},
};

// All gains are 180, or 0 dB, so the program starts flat. The bands stand at 250 Hz, three times
// 1.00 kHz, and 2.80 kHz (index 90), with Q item 30, which is 2.83.
const VST_ProgramDefine<kNumParams> ProgramDefault{
    "Init1", {48, 180, 30, 72, 180, 30, 72, 180, 30, 72, 180, 90, 180, 180}};

} // namespace HvmEq501_vst_kelta_keltb
