/*
 * Holds the reverb's display texts, the procedures that turn a value into text, and the parameter
 * rows and default programs built on them. A row points to a conversion table, which points to a
 * text procedure, which reads a text table by position. The stored values are thus positions or
 * plain numbers, and units are added only for display. The header must stay included here: its
 * extern declarations give these const objects external linkage, which a namespace-scope const
 * lacks by default.
 */
#include "addons/effects/tables/ReverbTables.h"

#include "addons/effects/wlib/storage/ConversionProcs.h"
#include "addons/effects/wlib/storage/NumberText.h"

#include <cmath>
#include <cstdio>

namespace HvmReverb_vst_kelta_keltb {

using namespace WLib_vst_kelta_keltb;
using EffectTables_vst_kelta_keltb::TableText;

// Entries 58 on read as the display always has, not as the model's times.
const char* const kReverbTimeTexts[70] = {
    " 0.3", " 0.4", " 0.5", " 0.6", " 0.7", " 0.8", " 0.9", " 1.0", " 1.1", " 1.2",
    " 1.3", " 1.4", " 1.5", " 1.6", " 1.7", " 1.8", " 1.9", " 2.0", " 2.1", " 2.2",
    " 2.3", " 2.4", " 2.5", " 2.6", " 2.7", " 2.8", " 2.9", " 3.0", " 3.1", " 3.2",
    " 3.3", " 3.4", " 3.5", " 3.6", " 3.7", " 3.8", " 3.9", " 4.0", " 4.1", " 4.2",
    " 4.3", " 4.4", " 4.5", " 4.6", " 4.7", " 4.8", " 4.9", " 5.0", " 5.5", " 6.0",
    " 6.5", " 7.0", " 7.5", " 8.0", " 8.5", " 9.0", " 9.5", "10.0", "10.5", "11.0",
    "11.5", "12.0", "12.5", "13.0", "13.5", "14.0", "15.0", "16.0", "17.0", "18.0",
};

// One entry for each value from 0 to 127, about 1.57 ms apart, from 0.1 to 200 ms.
const char* const kInitialDelayTexts[128] = {
    "  0.1", "  1.7", "  3.2", "  4.8", "  6.4", "  8.0", "  9.5", " 11.1", " 12.7", " 14.3",
    " 15.8", " 17.4", " 19.0", " 20.6", " 22.1", " 23.7", " 25.3", " 26.9", " 28.4", " 30.0",
    " 31.6", " 33.2", " 34.7", " 36.3", " 37.9", " 39.5", " 41.0", " 42.6", " 44.2", " 45.7",
    " 47.3", " 48.9", " 50.5", " 52.0", " 53.6", " 55.2", " 56.8", " 58.3", " 59.9", " 61.5",
    " 63.1", " 64.6", " 66.2", " 67.8", " 69.4", " 70.9", " 72.5", " 74.1", " 75.7", " 77.2",
    " 78.8", " 80.4", " 81.9", " 83.5", " 85.1", " 86.7", " 88.2", " 89.8", " 91.4", " 93.0",
    " 94.5", " 96.1", " 97.7", " 99.3", "100.8", "102.4", "104.0", "105.6", "107.1", "108.7",
    "110.3", "111.9", "113.4", "115.0", "116.6", "118.2", "119.7", "121.3", "122.9", "124.4",
    "126.0", "127.6", "129.2", "130.7", "132.3", "133.9", "135.5", "137.0", "138.6", "140.2",
    "141.8", "143.3", "144.9", "146.5", "148.1", "149.6", "151.2", "152.8", "154.4", "155.9",
    "157.5", "159.1", "160.6", "162.2", "163.8", "165.4", "166.9", "168.5", "170.1", "171.7",
    "173.2", "174.8", "176.4", "178.0", "179.5", "181.1", "182.7", "184.3", "185.8", "187.4",
    "189.0", "190.6", "192.1", "193.7", "195.3", "196.9", "198.4", "200.0",
};

// HPF and LPF share this list, each using its own span of it. A trailing k joins the unit added
// later, so "20.0k" shows as "20.0kHz".
const char* const kFilterTexts[61] = {
    "   20", "   22", "   25", "   28", "   32", "   36", "   40", "   45", "   50", "   56",
    "   63", "   70", "   80", "   90", "  100", "  110", "  125", "  140", "  160", "  180",
    "  200", "  225", "  250", "  280", "  315", "  355", "  400", "  450", "  500", "  560",
    "  630", "  700", "  800", "  900", " 1.0k", " 1.1k", " 1.2k", " 1.4k", " 1.6k", " 1.8k",
    " 2.0k", " 2.2k", " 2.5k", " 2.8k", " 3.2k", " 3.6k", " 4.0k", " 4.5k", " 5.0k", " 5.6k",
    " 6.3k", " 7.0k", " 8.0k", " 9.0k", "10.0k", "11.0k", "12.0k", "14.0k", "16.0k", "18.0k",
    "20.0k",
};

// Three items and a closing null entry, which is why the size is 4.
const char* const SelSw[4] = {"REV ENV", "REV TIME", "REV FREQ", nullptr};

// The number passed is the last valid position, not the count. A longer table needs its array
// size, this limit and the maximum in VST_Param changed together.
void ReverbTime2Str(float v, char* text) { TableText(kReverbTimeTexts, 69, "s", v, text); }
void InitialDelay2Str(float v, char* text) { TableText(kInitialDelayTexts, 127, "ms", v, text); }
void Filter2Str(float v, char* text) { TableText(kFilterTexts, 60, "Hz", v, text); }

// Drops any fraction and pads to two places, so 5 gives " 5". The caller's buffer must hold
// kKVP_TextBufferSize characters.
void Value2Str(float v, char* text)
{
    std::snprintf(text, kKVP_TextBufferSize, "%2d", static_cast<int>(std::trunc(v)));
}

// The value counts tenths: 8 gives "0.8" and 14 gives "1.4". Truncating before the division keeps
// 8.7 at 0.8, where rounding 0.87 would show 0.9.
void Ratio2Str(float v, char* text)
{
    formatFixed(std::trunc(static_cast<double>(v)) / 10.0, 2, 1, text, kKVP_TextBufferSize);
}

// These five differ only in their text procedure; the value conversions both ways are the same
// pair.
const KVP_ConvProcTable ReverbTimeConv{ReverbTime2Str, ShortConvVSTtoWLIB, ShortConvWLIBtoVST};
const KVP_ConvProcTable ValueConv{Value2Str, ShortConvVSTtoWLIB, ShortConvWLIBtoVST};
const KVP_ConvProcTable InitialDelayConv{InitialDelay2Str, ShortConvVSTtoWLIB, ShortConvWLIBtoVST};
const KVP_ConvProcTable FilterConv{Filter2Str, ShortConvVSTtoWLIB, ShortConvWLIBtoVST};
const KVP_ConvProcTable RatioConv{Ratio2Str, ShortConvVSTtoWLIB, ShortConvWLIBtoVST};

// Rows must follow the order of the parameter enum, because the programs list their values in that
// order too. The filter limits are positions in kFilterTexts: HPF stops at 52, "8.0k", and LPF
// starts at 34, "1.0k".
const VST_ParamDefine VST_Param[kNumParams] = {
    {0, 0, 69, 0, "Reverb Time", "s", &ReverbTimeConv, nullptr, 0},
    {0, 0, 10, 0, "Diffusion", "", &ValueConv, nullptr, 0},
    {0, 0, 127, 0, "Initial Delay", "ms", &InitialDelayConv, nullptr, 0},
    {0, 0, 52, 0, "HPF", "Hz", &FilterConv, nullptr, 0},
    {0, 34, 60, 0, "LPF", "Hz", &FilterConv, nullptr, 0},
    {0, 0, 31, 0, "Room Size", "", &ValueConv, nullptr, 0},
    {0, 1, 10, 0, "High Ratio", "", &RatioConv, nullptr, 0},
    {0, 1, 14, 0, "Low Ratio", "", &RatioConv, nullptr, 0},
    {0, 0, 63, 0, "Decay", "", &ValueConv, nullptr, 0},
    {1, 0, 0, 0, "Graph Select", "", &NormalConv, SelSw, 0},
};

// Values are positions, not units: reverb time 26 reads " 2.9s" and LPF 43 reads " 2.8kHz". Each
// must lie within its row's limits in VST_Param.
const VST_ProgramDefine<kNumParams> HallProgramDefault{"Init1", {26, 10, 0, 0, 43, 30, 8, 12, 51, 0}};
const VST_ProgramDefine<kNumParams> RoomProgramDefault{"Init1", {2, 9, 0, 8, 50, 19, 7, 10, 26, 0}};

} // namespace HvmReverb_vst_kelta_keltb
