/*
 * Describes the phaser's parameters twice, for a stereo and a mono version, and turns their values
 * into text. Both versions share the speed table, the text procedures and the conversion tables,
 * and differ in their stage and mode lists and in the spread parameter. A value goes through the
 * conversion table named in its record, which for the speed ends in a table lookup and for the
 * plain values in an integer format.
 */
#include "addons/effects/tables/PhaserTables.h"

#include "addons/effects/wlib/storage/ConversionProcs.h"

#include <cmath>
#include <cstdio>

namespace HvmPhaser_vst_kelta_keltb {

using namespace WLib_vst_kelta_keltb;
using EffectTables_vst_kelta_keltb::TableText;

// The steps are uneven, so the texts are looked up and not computed from the index; index 0 is
// 0.100 Hz and 252 is 10.00 Hz.
const char* const kSpeedTexts[253] = {
    "0.100", "0.103", "0.105", "0.108", "0.110", "0.113", "0.116", "0.118", "0.121", "0.124",
    "0.126", "0.129", "0.131", "0.134", "0.137", "0.139", "0.142", "0.145", "0.147", "0.150",
    "0.152", "0.155", "0.158", "0.160", "0.163", "0.166", "0.168", "0.171", "0.173", "0.179",
    "0.181", "0.184", "0.187", "0.192", "0.195", "0.200", "0.202", "0.205", "0.210", "0.213",
    "0.218", "0.221", "0.226", "0.229", "0.234", "0.237", "0.242", "0.247", "0.250", "0.255",
    "0.260", "0.265", "0.271", "0.276", "0.281", "0.287", "0.289", "0.294", "0.300", "0.308",
    "0.310", "0.318", "0.323", "0.329", "0.334", "0.342", "0.347", "0.357", "0.363", "0.368",
    "0.373", "0.379", "0.389", "0.394", "0.400", "0.410", "0.415", "0.426", "0.431", "0.442",
    "0.447", "0.457", "0.463", "0.473", "0.478", "0.489", "0.499", "0.510", "0.515", "0.526",
    "0.536", "0.547", "0.557", "0.568", "0.578", "0.589", "0.599", "0.610", "0.620", "0.631",
    "0.641", "0.652", "0.668", "0.683", "0.694", "0.704", "0.715", "0.725", "0.747", "0.758",
    "0.768", "0.789", "0.799", "0.810", "0.831", "0.841", "0.862", "0.873", "0.894", "0.904",
    "0.925", "0.936", "0.957", "0.967", "0.988", "1.000", "1.030", "1.051", "1.062", "1.083",
    "1.104", "1.125", "1.146", "1.167", "1.188", "1.209", "1.230", "1.251", "1.272", "1.304",
    "1.325", "1.346", "1.367", "1.410", "1.430", "1.451", "1.472", "1.493", "1.535", "1.556",
    "1.577", "1.619", "1.640", "1.682", "1.703", "1.724", "1.767", "1.808", "1.829", "1.872",
    "1.893", "1.935", "1.977", "2.000", "2.040", "2.082", "2.124", "2.145", "2.187", "2.229",
    "2.271", "2.313", "2.355", "2.397", "2.439", "2.503", "2.544", "2.587", "2.629", "2.671",
    "2.734", "2.776", "2.860", "2.902", "2.944", "2.986", "3.028", "3.070", "3.154", "3.196",
    "3.280", "3.323", "3.365", "3.449", "3.491", "3.575", "3.659", "3.701", "3.785", "3.827",
    "3.911", "3.995", "4.080", "4.122", "4.206", "4.290", "4.374", "4.458", "4.500", "4.584",
    "4.668", "4.752", "4.837", "4.921", "5.047", "5.131", "5.215", "5.299", "5.383", "5.551",
    "5.636", "5.720", "5.804", "5.888", "6.056", "6.140", "6.224", "6.393", "6.477", "6.561",
    "6.729", "6.813", "6.981", "7.066", "7.234", "7.318", "7.486", "7.654", "7.774", "7.907",
    "8.075", "8.159", "8.327", "8.496", "8.664", "8.832", "9.000", "9.168", "9.337", "9.505",
    "9.673", "9.841", "10.00",
};

const char* const StereoStageSw[5] = {"4", "6", "8", "10", nullptr};
// The first four items match the stereo list, so indexes 0 … 3 mean the same number of stages in
// both versions; 12 and 16 exist in mono only.
const char* const MonoStageSw[7] = {"4", "6", "8", "10", "12", "16", nullptr};
const char* const StereoModeSw[3] = {"1", "2", nullptr};
const char* const MonoModeSw[4] = {"1", "2", "3", nullptr};

// 252 is the last index of the table and also the maximum in both SPEED records; the three have to
// change together.
void Speed2Str(float v, char* text) { TableText(kSpeedTexts, 252, "Hz", v, text); }

void Value2Str(float v, char* text)
{
    // The fraction is cut off, not rounded, and the number is padded to three places: 63.9 gives
    // 63 after one space.
    std::snprintf(text, kKVP_TextBufferSize, "%3d", static_cast<int>(std::trunc(v)));
}

const KVP_ConvProcTable SpeedConv{Speed2Str, ShortConvVSTtoWLIB, ShortConvWLIBtoVST};
const KVP_ConvProcTable ValueConv{Value2Str, ShortConvVSTtoWLIB, ShortConvWLIBtoVST};

// The itemized STAGE and MODE leave min and max at 0, because their choices come from the
// null-ended lists; adding a choice means changing the list, not the record.
const VST_ParamDefine StereoVST_Param[kNumStereoParams] = {
    {0, 0, 252, 0, "SPEED", "Hz", &SpeedConv, nullptr, 0},
    {0, 0, 127, 0, "MANUAL", "", &ValueConv, nullptr, 0},
    {0, 0, 127, 0, "DEPTH", "", &ValueConv, nullptr, 0},
    {0, 0, 127, 0, "FEEDBACK", "", &ValueConv, nullptr, 0},
    {1, 0, 0, 0, "STAGE", "", &NormalConv, StereoStageSw, 0},
    {1, 0, 0, 0, "MODE", "", &NormalConv, StereoModeSw, 0},
    {0, 0, 127, 0, "COLOR", "", &ValueConv, nullptr, 0},
    {0, 0, 127, 0, "SPREAD", "", &ValueConv, nullptr, 0},
};

// The same order as the stereo records without the final SPREAD, so an index below 7 names the
// same parameter in both versions.
const VST_ParamDefine MonoVST_Param[kNumMonoParams] = {
    {0, 0, 252, 0, "SPEED", "Hz", &SpeedConv, nullptr, 0},
    {0, 0, 127, 0, "MANUAL", "", &ValueConv, nullptr, 0},
    {0, 0, 127, 0, "DEPTH", "", &ValueConv, nullptr, 0},
    {0, 0, 127, 0, "FEEDBACK", "", &ValueConv, nullptr, 0},
    {1, 0, 0, 0, "STAGE", "", &NormalConv, MonoStageSw, 0},
    {1, 0, 0, 0, "MODE", "", &NormalConv, MonoModeSw, 0},
    {0, 0, 127, 0, "COLOR", "", &ValueConv, nullptr, 0},
};

// Speed 126 is 1.030 Hz, and the 63s are the middle of 0 … 127, rounded down. The zeros are item
// indexes, not values: they select 4 stages and mode 1.
const VST_ProgramDefine<kNumStereoParams> StereoProgramDefault{"Init1", {126, 63, 63, 63, 0, 0, 63, 63}};
// The stereo values without the last one, for SPREAD.
const VST_ProgramDefine<kNumMonoParams> MonoProgramDefault{"Init1", {126, 63, 63, 63, 0, 0, 63}};

} // namespace HvmPhaser_vst_kelta_keltb
