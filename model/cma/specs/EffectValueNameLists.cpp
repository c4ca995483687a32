/*
 * Builds the texts shown for effect parameter values and publishes them as constant lists indexed
 * by the raw value. A computed scale goes through three steps: a lambda writes the text of each
 * value, pointers collects the addresses of those texts, and listOf wraps them in a ValueNames.
 * Irregular names are plain string arrays wrapped by valueNames instead. The scales are worked out
 * in integers of a small unit, such as hundredths of a hertz, and the decimal point is placed only
 * when the text is written. All of it is constant data, so no set-up call is needed.
 */
#include "model/cma/specs/EffectValueNameLists.h"

#include "model/cma/specs/ValueNameText.h"

namespace CMA_vst_kelta_keltb {

using namespace ValueNameText;

namespace {

// Scales known at a few points are interpolated between them; each list's
// anchors hold its first and last names.

constexpr Anchor lfoSpeedAnchors[] = {{0, 0}, {2, 8}, {64, 300}, {126, 3700}, {127, 3970}}; // 1/100 Hz
// The first template argument is the number of values, one more than the last anchor position; the
// second is the room for one text and must hold the longest name.
constexpr auto lfoSpeedTexts = generate<128, 8>([](Writer& w, int64_t v) {
    int64_t const x = interpolate(lfoSpeedAnchors, v);
    // Keeps three significant digits from 1 Hz up: below 10 Hz two decimals, above it one. Value
    // 64 is 300 and reads 3.00Hz; value 95 lies halfway between the anchors at 64 and 126, giving
    // 2000, which is divided to 200 and reads 20.0Hz.
    if (x < 1000)
        w.fixed(x, 2).text("Hz");
    else
        w.fixed(roundedDivision(x, 10), 1).text("Hz");
});
// The list refers to the characters held in the texts object, so that object has to stay a
// namespace-scope constant that lives as long as the program.
constexpr auto lfoSpeedList = pointers<lfoSpeedTexts>();

// The steps at both ends are irregular, so they have anchors of their own; between 2 and 126 the
// scale is a straight line. Value 64 is its middle: (2 + 484) / 2 = 243, or 24.3ms.
constexpr Anchor delayOffsetAnchors[] = {{0, 0}, {2, 2}, {126, 484}, {127, 500}}; // 1/10 ms
constexpr auto delayOffsetTexts =
    generate<128, 7>([](Writer& w, int64_t v) { w.fixed(interpolate(delayOffsetAnchors, v), 1).text("ms"); });
constexpr auto delayOffsetList = pointers<delayOffsetTexts>();

// Indexed by value, 61 names. The vocoder cutoff list further down picks entries by position, so
// inserting or removing a name here shifts that list too.
constexpr const char* frequency[] = {
    "20Hz",    "22Hz",    "25Hz",    "28Hz",    "32Hz",    "36Hz",    "40Hz",   "45Hz",   "50Hz",
    "56Hz",    "63Hz",    "70Hz",    "80Hz",    "90Hz",    "100Hz",   "110Hz",  "125Hz",  "140Hz",
    "160Hz",   "180Hz",   "200Hz",   "225Hz",   "250Hz",   "280Hz",   "315Hz",  "355Hz",  "400Hz",
    "450Hz",   "500Hz",   "560Hz",   "630Hz",   "700Hz",   "800Hz",   "900Hz",  "1.0kHz", "1.1kHz",
    "1.2kHz",  "1.4kHz",  "1.6kHz",  "1.8kHz",  "2.0kHz",  "2.2kHz",  "2.5kHz", "2.8kHz", "3.2kHz",
    "3.6kHz",  "4.0kHz",  "4.5kHz",  "5.0kHz",  "5.6kHz",  "6.3kHz",  "7.0kHz", "8.0kHz", "9.0kHz",
    "10.0kHz", "11.0kHz", "12.0kHz", "14.0kHz", "16.0kHz", "18.0kHz", "20.0kHz"};

// Tenths of a second: 0.1 s steps to 5.0 s, then coarser.
constexpr Anchor reverbTimeAnchors[] = {{0, 3}, {47, 50}, {57, 100}, {67, 200}, {68, 250}, {69, 300}};
constexpr Anchor hallTimeAnchors[] = {{0, 3}, {47, 50}, {61, 120}, {68, 170}, {69, 180}};
// Leaves the other two scales after value 47, where it slows down: 21 values cover 5.0s to 8.0s,
// and the last step jumps to 10.0s.
constexpr Anchor roomTimeAnchors[] = {{0, 3}, {47, 50}, {68, 80}, {69, 100}};
// Shared by the three time scales so that they print alike; 65 tenths become 6.5s.
constexpr auto seconds = [](Writer& w, int64_t tenths) { w.fixed(tenths, 1).text("s"); };
constexpr auto reverbTimeTexts =
    generate<70, 6>([](Writer& w, int64_t v) { seconds(w, interpolate(reverbTimeAnchors, v)); });
constexpr auto reverbTimeList = pointers<reverbTimeTexts>();
constexpr auto hallTimeTexts =
    generate<70, 6>([](Writer& w, int64_t v) { seconds(w, interpolate(hallTimeAnchors, v)); });
constexpr auto hallTimeList = pointers<hallTimeTexts>();
constexpr auto roomTimeTexts =
    generate<70, 6>([](Writer& w, int64_t v) { seconds(w, interpolate(roomTimeAnchors, v)); });
constexpr auto roomTimeList = pointers<roomTimeTexts>();

// Linear scales from 0.1 to their top, in tenths.
constexpr auto initialDelayTexts =
    generate<128, 9>([](Writer& w, int64_t v) { w.fixed(1 + roundedDivision(v * 1999, 127), 1).text("ms"); });
constexpr auto initialDelayList = pointers<initialDelayTexts>();
// No unit is written, which is why five places are enough: value 127 gives 1 + 199 = 200 and reads
// 20.0.
constexpr auto roomSizeTexts =
    generate<128, 5>([](Writer& w, int64_t v) { w.fixed(1 + roundedDivision(v * 199, 127), 1); });
constexpr auto roomSizeList = pointers<roomSizeTexts>();
// Same shape with twice the range: value 127 gives 1 + 3999 = 4000, or 400.0ms.
constexpr auto longDelayTexts =
    generate<128, 9>([](Writer& w, int64_t v) { w.fixed(1 + roundedDivision(v * 3999, 127), 1).text("ms"); });
constexpr auto longDelayList = pointers<longDelayTexts>();

// Whole milliseconds with a step that grows by section: 1 up to value 9, then 2, 6, 10 and finally
// 20. Value 16 is 20 + 2 * 6 = 32ms.
constexpr Anchor attackAnchors[] = {{0, 1}, {9, 10}, {14, 20}, {19, 50}, {24, 100}, {28, 180}, {29, 200}};
constexpr auto attackTexts =
    generate<30, 6>([](Writer& w, int64_t v) { w.number(interpolate(attackAnchors, v)).text("ms"); });
constexpr auto attackList = pointers<attackTexts>();

// Between values 10 and 16 each step is 100 ms, so value 13 reads 500ms. The sections on either
// side do not divide evenly, and their names are rounded.
constexpr Anchor releaseAnchors[] = {{0, 10}, {1, 15}, {2, 25}, {10, 200}, {16, 800}, {22, 2400}, {23, 3000}};
constexpr auto releaseTexts =
    generate<24, 7>([](Writer& w, int64_t v) { w.number(interpolate(releaseAnchors, v)).text("ms"); });
constexpr auto releaseList = pointers<releaseTexts>();

constexpr const char* ratio[] = {"1.0", "1.5", "2.0", "3.0", "5.0", "7.0", "10.0", "20.0"};

// There are 105 values, so the last anchor sits at 104 and reads 30.2m.
constexpr Anchor dimensionAnchors[] = {{0, 5}, {1, 8}, {2, 10}, {103, 299}, {104, 302}}; // 1/10 m
constexpr auto dimensionTexts =
    generate<105, 6>([](Writer& w, int64_t v) { w.fixed(interpolate(dimensionAnchors, v), 1).text("m"); });
constexpr auto dimensionList = pointers<dimensionTexts>();

// The sampling frequency divided by value + 1.
constexpr auto samplingTexts = generate<128, 8>([](Writer& w, int64_t v) {
    // Works in tenths of a hertz, so 44100 Hz is 441000. The + 1 also keeps the divisor from being
    // zero at value 0.
    int64_t const tenthsHz = roundedDivision(441000, v + 1);
    // Unit and decimals follow the size of the result. Value 0 stays 441000 and reads 44.1kHz,
    // value 4 gives 88200 and reads 8.82kHz, and value 44 gives 9800 and reads 980.0Hz. The larger
    // limit has to be tested first, because the second test would also accept those results.
    if (tenthsHz >= 100000)
        w.fixed(roundedDivision(tenthsHz, 1000), 1).text("kHz");
    else if (tenthsHz >= 10000)
        w.fixed(roundedDivision(tenthsHz, 100), 2).text("kHz");
    else
        w.fixed(tenthsHz, 1).text("Hz");
});
constexpr auto samplingList = pointers<samplingTexts>();

// Ordered by rising duration, with /3 for triplets and a dot for dotted notes: 4th/3 is a sixth of
// a whole note and so falls between 8th and 8th dotted. From value 17 on, the name is the value
// minus 13 quarter notes, so value 29 is 4thX16.
constexpr const char* noteLength[] = {
    "32nd/3", "64th.", "32nd",  "16th/3", "32nd.",  "16th",    "8th/3",  "16th.",  "8th",    "4th/3",
    "8th.",   "4th",   "2nd/3", "4th.",   "2nd",    "Whole/3", "2nd.",   "4thX4",  "4thX5",  "4thX6",
    "4thX7",  "4thX8", "4thX9", "4thX10", "4thX11", "4thX12",  "4thX13", "4thX14", "4thX15", "4thX16"};

// Value 0 is the step below the lowest level.
constexpr Anchor bandGainAnchors[] = {{0, -63}, {1, -60}, {13, -24}, {55, 18}};
// Steps are 3 dB from value 1 to 13 and 1 dB from there to 55, so value 37 is 0 dB.
constexpr auto bandGainTexts = generate<56, 6>([](Writer& w, int64_t v) {
    // The anchor at 0 only completes the scale; its number is not printed, since this branch
    // writes a fixed text.
    if (v == 0)
        w.text("-@dB");
    else
        w.integer(interpolate(bandGainAnchors, v), true).text("dB");
});
constexpr auto bandGainList = pointers<bandGainTexts>();

// Takes tenths of a millisecond and drops the decimal from 100 ms up, which keeps long times
// within the seven places of both lists that use it.
constexpr auto envelopeTime = [](Writer& w, int64_t tenthsMs) {
    if (tenthsMs < 1000)
        w.fixed(tenthsMs, 1).text("ms");
    else
        w.number(roundedDivision(tenthsMs, 10)).text("ms");
};
// Value 64 lies halfway between the anchors at 2 and 126: (18 + 2250) / 2 = 1134, which is past
// the limit of 1000 and reads 113ms.
constexpr Anchor dynamicAttackAnchors[] = {{0, 3}, {1, 9}, {2, 18}, {126, 2250}, {127, 2270}};
constexpr auto dynamicAttackTexts =
    generate<128, 7>([](Writer& w, int64_t v) { envelopeTime(w, interpolate(dynamicAttackAnchors, v)); });
constexpr auto dynamicAttackList = pointers<dynamicAttackTexts>();
// Reaches about ten times as far as the attack scale: value 0 reads 2.6ms and value 127 gives
// 21710, or 2171ms.
constexpr Anchor dynamicReleaseAnchors[] = {{0, 26}, {1, 30}, {2, 34}, {126, 21280}, {127, 21710}};
constexpr auto dynamicReleaseTexts =
    generate<128, 7>([](Writer& w, int64_t v) { envelopeTime(w, interpolate(dynamicReleaseAnchors, v)); });
constexpr auto dynamicReleaseList = pointers<dynamicReleaseTexts>();

// Tenths of a hertz, with a bend at 100 Hz and another at 1 kHz so that low frequencies get the
// finer steps. Value 60 is halfway from 1000 to 10000, giving 5500, or 550.0Hz.
constexpr Anchor oscillatorAnchors[] = {{0, 5},      {1, 15},      {2, 20},     {40, 1000},
                                        {80, 10000}, {126, 47300}, {127, 50000}};
constexpr auto oscillatorTexts = generate<128, 8>([](Writer& w, int64_t v) {
    int64_t const tenthsHz = interpolate(oscillatorAnchors, v);
    // The limit itself belongs to the kilohertz branch: value 80 is exactly 10000 and reads
    // 1.00kHz.
    if (tenthsHz < 10000)
        w.fixed(tenthsHz, 1).text("Hz");
    else
        w.fixed(roundedDivision(tenthsHz, 100), 2).text("kHz");
});
constexpr auto oscillatorList = pointers<oscillatorTexts>();

// This list has 140 values, more than seven bits can hold. Value 70 is the middle of the straight
// part: (13 + 3577) / 2 = 1795, or 17.95ms.
constexpr Anchor flangerDelayAnchors[] = {{0, 9}, {1, 11}, {2, 13}, {138, 3577}, {139, 3621}}; // 1/100 ms
constexpr auto flangerDelayTexts = generate<140, 8>(
    [](Writer& w, int64_t v) { w.fixed(interpolate(flangerDelayAnchors, v), 2).text("ms"); });
constexpr auto flangerDelayList = pointers<flangerDelayTexts>();

// Sixteen steps of 22.5 degrees, rounded away from zero to whole degrees, with 0 at value 8. Value
// 5 is -180 + 5 * 22.5 = -67.5 and reads -68.
constexpr const char* modulationPhase[] = {"-180", "-158", "-135", "-113", "-90", "-68", "-45", "-23", "0",
                                           "23",   "45",   "68",   "90",   "113", "135", "158", "180"};

// Three decimals below 10 Hz keep neighbouring slow rates apart, such as 0.040Hz and 0.042Hz; from
// 10 Hz up two decimals keep the text at the same length.
constexpr auto slowRate = [](Writer& w, int64_t milliHz) {
    if (milliHz < 10000)
        w.fixed(milliHz, 3).text("Hz");
    else
        w.fixed(roundedDivision(milliHz, 10), 2).text("Hz");
};
// Only the last value reaches the two-decimal form: 234 reads 9.757Hz and 235 reads 10.00Hz.
constexpr Anchor flangerSpeedAnchors[] = {{0, 40}, {1, 42}, {2, 45}, {234, 9757}, {235, 10000}};
constexpr auto flangerSpeedTexts =
    generate<236, 8>([](Writer& w, int64_t v) { slowRate(w, interpolate(flangerSpeedAnchors, v)); });
constexpr auto flangerSpeedList = pointers<flangerSpeedTexts>();
// Starts at 0.100Hz and has 253 values, so it cannot share the flanger list although both end at
// 10.00Hz.
constexpr Anchor phaserSpeedAnchors[] = {{0, 100}, {1, 103}, {2, 105}, {251, 9841}, {252, 10000}};
constexpr auto phaserSpeedTexts =
    generate<253, 8>([](Writer& w, int64_t v) { slowRate(w, interpolate(phaserSpeedAnchors, v)); });
constexpr auto phaserSpeedList = pointers<phaserSpeedTexts>();
// Ends at 20.00Hz, twice the top of the phaser scale, so about half of its names use the
// two-decimal form.
constexpr Anchor wahSpeedAnchors[] = {{0, 100}, {1, 103}, {2, 105}, {253, 19510}, {254, 20000}};
constexpr auto wahSpeedTexts =
    generate<255, 8>([](Writer& w, int64_t v) { slowRate(w, interpolate(wahSpeedAnchors, v)); });
constexpr auto wahSpeedList = pointers<wahSpeedTexts>();

// Value 0 is the step below the lowest level; hundredths of a dB.
constexpr Anchor compressorLevelAnchors[] = {{0, -15600}, {1, -13800}, {2, -12000}, {199, -13}, {200, 0}};
// Negative levels make the tests run the other way: at -10 dB and below, one decimal is enough.
// Value 1 is -13800 and reads -138.0dB, value 182 is about -1047 and reads -10.5dB, and value 199
// is -13 and reads -0.13dB.
constexpr auto compressorLevelTexts = generate<201, 10>([](Writer& w, int64_t v) {
    int64_t const x = interpolate(compressorLevelAnchors, v);
    // Has to come before the range test, because the anchor at 0 is also below -1000 and would
    // otherwise be printed as a number.
    if (v == 0)
        w.text("-@dB");
    else if (x <= -1000)
        w.fixed(roundedDivision(x, 10), 1).text("dB");
    else
        w.fixed(x, 2).text("dB");
});
constexpr auto compressorLevelList = pointers<compressorLevelTexts>();

constexpr Anchor compressorAttackAnchors[] = {
    {0, 22}, {1, 23}, {2, 24}, {199, 49770}, {200, 50400}}; // 1/1000 ms
// Microseconds: value 0 is 22 and reads 0.022ms, while value 200 is 50400, divided to 5040, and
// reads 50.40ms.
constexpr auto compressorAttackTexts = generate<201, 9>([](Writer& w, int64_t v) {
    int64_t const x = interpolate(compressorAttackAnchors, v);
    if (x < 10000)
        w.fixed(x, 3).text("ms");
    else
        w.fixed(roundedDivision(x, 10), 2).text("ms");
});
constexpr auto compressorAttackList = pointers<compressorAttackTexts>();

// Hundredths of a millisecond, printed with two decimals throughout, from 10.88ms to 544.22ms.
constexpr Anchor compressorReleaseAnchors[] = {{0, 1088}, {1, 1090}, {2, 1094}, {199, 53890}, {200, 54422}};
constexpr auto compressorReleaseTexts = generate<201, 10>(
    [](Writer& w, int64_t v) { w.fixed(interpolate(compressorReleaseAnchors, v), 2).text("ms"); });
constexpr auto compressorReleaseList = pointers<compressorReleaseTexts>();

// Tenths of a hertz, about twelve steps per octave.
constexpr Anchor eqFrequencyAnchors[] = {{0, 160},      {1, 170},      {2, 180},     {12, 320},
                                         {24, 640},     {36, 1280},    {48, 2560},   {60, 5120},
                                         {72, 10240},   {84, 20480},   {96, 40960},  {108, 81920},
                                         {120, 163840}, {135, 375000}, {136, 400000}};
// The anchors double every twelve values from 12 to 120, but the steps inside an octave are equal
// in hertz, not in ratio: value 30 is (640 + 1280) / 2 = 960, or 96.0Hz.
constexpr auto eqFrequencyTexts = generate<137, 9>([](Writer& w, int64_t v) {
    int64_t const tenthsHz = interpolate(eqFrequencyAnchors, v);
    // Three forms cover the range: value 60 is 5120 and reads 512.0Hz, value 72 is 10240 and reads
    // 1.02kHz, and value 120 is 163840 and reads 16.4kHz.
    if (tenthsHz < 10000)
        w.fixed(tenthsHz, 1).text("Hz");
    else if (tenthsHz < 100000)
        w.fixed(roundedDivision(tenthsHz, 100), 2).text("kHz");
    else
        w.fixed(roundedDivision(tenthsHz, 1000), 1).text("kHz");
});
constexpr auto eqFrequencyList = pointers<eqFrequencyTexts>();

// Runs from 0.50 to 16.00 without a unit; between values 2 and 59 the steps are equal.
constexpr Anchor eqQAnchors[] = {{0, 50}, {1, 53}, {2, 56}, {59, 1510}, {60, 1600}}; // 1/100
constexpr auto eqQTexts =
    generate<61, 6>([](Writer& w, int64_t v) { w.fixed(interpolate(eqQAnchors, v), 2); });
constexpr auto eqQList = pointers<eqQTexts>();

// "<first>64><second>" .. "<first>=<second>" (64) .. "<first><<second>64".
template <char First, char Second>
constexpr auto balanceTexts = generate<129, 6>([](Writer& w, int64_t v) {
    // The first letter is always written, then the number goes to the side that dominates: for E
    // and R, value 44 reads E20>R and value 84 reads E<R20. With 129 values both ends reach 64,
    // around an exact middle.
    w.character(First);
    if (v < 64)
        w.number(64 - v).character('>').character(Second);
    else if (v == 64)
        w.character('=').character(Second);
    else
        w.character('<').character(Second).number(v - 64);
});
// Each pair of letters makes its own set of texts, so the three lists share the rule but no
// characters.
constexpr auto erBalanceList = pointers<balanceTexts<'E', 'R'>>();
constexpr auto dwBalanceList = pointers<balanceTexts<'D', 'W'>>();
constexpr auto rhBalanceList = pointers<balanceTexts<'R', 'H'>>();

constexpr auto timeMsTexts =
    generate<129, 6>([](Writer& w, int64_t v) { w.integer(v - 64, true).text("ms"); });
// Centred on value 64, from -64ms at 0 to +64ms at 128; the upper end is why there are 129 values
// and not 128.
constexpr auto timeMsList = pointers<timeMsTexts>();

constexpr auto phaseDifferenceTexts =
    generate<128, 8>([](Writer& w, int64_t v) { w.integer((v - 64) * 3, true).text("deg"); });
// Three degrees per step around value 64, so the ends differ: 0 reads -192deg and 127 reads
// +189deg.
constexpr auto phaseDifferenceList = pointers<phaseDifferenceTexts>();

// Unsigned and starting at zero, unlike the phase list: value 60 reads 180deg.
constexpr auto micAngleTexts = generate<128, 7>([](Writer& w, int64_t v) { w.number(v * 3).text("deg"); });
constexpr auto micAngleList = pointers<micAngleTexts>();

// The sign is requested except at value 10, so the centre reads as a plain 0 between -1 and +1.
constexpr auto presenceTexts = generate<21, 4>([](Writer& w, int64_t v) { w.integer(v - 10, v != 10); });
constexpr auto presenceList = pointers<presenceTexts>();

// The result is never positive, so no plus sign is requested: value 0 reads -127dB and value 127
// reads 0dB.
constexpr auto compressTexts =
    generate<128, 7>([](Writer& w, int64_t v) { w.integer(v - 127, false).text("dB"); });
constexpr auto compressList = pointers<compressTexts>();

constexpr auto resonanceOffsetTexts =
    generate<128, 6>([](Writer& w, int64_t v) { w.fixed((v - 64) * 5, 1, true); });
// Steps of 0.5: the offset from 64 is multiplied by 5 to give tenths, so value 65 reads +0.5 and
// value 0 reads -32.0.
constexpr auto resonanceOffsetList = pointers<resonanceOffsetTexts>();

constexpr auto overdriveTexts =
    generate<128, 8>([](Writer& w, int64_t v) { w.fixed(v * 5, 1, v != 0).text("dB"); });
// Half-decibel steps that start at zero, where the sign is left off; value 127 is 635 tenths and
// reads +63.5dB.
constexpr auto overdriveList = pointers<overdriveTexts>();

constexpr auto outputTexts =
    generate<128, 8>([](Writer& w, int64_t v) { w.fixed((v - 64) * 5, 1, true).text("dB"); });
// Follows the resonance offset scale with a unit added, from -32.0dB to +31.5dB.
constexpr auto outputList = pointers<outputTexts>();

constexpr auto loFiGainTexts =
    generate<43, 6>([](Writer& w, int64_t v) { w.integer(v - 6, true).text("dB"); });
// Zero lies at value 6, so the 43 values run from -6dB to +36dB.
constexpr auto loFiGainList = pointers<loFiGainTexts>();

// Zero lies at value 16; the top value 127 reads +111, which with its sign is the longest name.
constexpr auto resonanceTexts = generate<128, 5>([](Writer& w, int64_t v) { w.integer(v - 16, true); });
constexpr auto resonanceList = pointers<resonanceTexts>();

constexpr const char* fbHiDampOffset[] = {"-10.0", "-0.9", "-0.8", "-0.7", "-0.6", "-0.5", "-0.4",
                                          "-0.3",  "-0.2", "-0.1", "0.0",  "0.1",  "0.2",  "0.3",
                                          "0.4",   "0.5",  "0.6",  "0.7",  "0.8",  "0.9",  "10.0"};

// The value minus 180 is already in tenths of a decibel, so the 361 values cover -18.0dB to
// +18.0dB with 0.0dB at value 180.
constexpr auto hvmEqGainTexts =
    generate<361, 8>([](Writer& w, int64_t v) { w.fixed(v - 180, 1, v > 180).text("dB"); });
constexpr auto hvmEqGainList = pointers<hvmEqGainTexts>();

// The frequencies of the common list from 500 Hz to 16.0 kHz, "thru" below.
constexpr auto vocoderCutoffList = [] {
    // Has the length of the common frequency list and keeps its positions, so a value means the
    // same frequency in both: value 28 is 500Hz and value 58 is 16.0kHz. Positions outside that
    // span get dashes, so no pointer stays null.
    std::array<const char*, 61> list{};
    for (std::size_t v = 0; v < list.size(); ++v)
        list[v] = v == 27 ? "thru" : (v >= 28 && v <= 58 ? frequency[v] : "---");
    return list;
}();

constexpr auto isntEffectiveList = [] {
    std::array<const char*, 128> list{};
    // The reference is needed: a copy would leave the pointers in the array null.
    for (auto& name : list)
        name = "----";
    return list;
}();

// Covers the whole 14-bit range in tenths of a millisecond, up to 1638.3ms at value 16383. It is
// by far the largest list here, and all of it is worked out while compiling.
constexpr auto timeTexts = generate<16384, 9>([](Writer& w, int64_t v) { w.fixed(v, 1).text("ms"); });
constexpr auto timeList = pointers<timeTexts>();

// In this and the following arrays the position is the parameter value, so names must not be
// reordered, and a new one belongs at the end.
constexpr const char* reflectionType[] = {"S-hall", "L-hall", "random", "reverse", "plate", "spring"};
constexpr const char* inputSelect[] = {"L", "R", "L&R"};
constexpr const char* controlDelayType[] = {"normal", "scratch"};
constexpr const char* stereoInputMode[] = {"mono", "stereo"};
constexpr const char* lfoWave[] = {"Triangle", "Sine", "Random"};
constexpr const char* lfoPhaseReset[] = {"off", "KeyOnRst", "SEQ Rst"};
constexpr const char* direction[] = {"up", "down"};
// The names are not evenly spaced, so the number cannot be computed from the value: 4 is 12, but 5
// is 16.
constexpr const char* stage[] = {"4", "6", "8", "10", "12", "16"};
constexpr const char* panDirection[] = {"L<>R", "L>>R", "L<<R", "Lturn", "Rturn", "L/R"};
constexpr const char* speedControl[] = {"slow", "fast"};
constexpr const char* distortionDevice[] = {"tr", "vin_tube", "dst1", "dst2", "fuzz"};
constexpr const char* speakerType[] = {"Flat", "Stack", "Combo", "Twin", "Radio", "Megaphone"};
constexpr const char* ampType[] = {"off", "stack", "combo", "tube", "crunch", "hi Gain", "british"};
constexpr const char* wahLfoWave[] = {"Sin", "Trp"};
constexpr const char* wahType[] = {"High", "Mid", "Low", "Bass"};
constexpr const char* filterType[] = {"thru", "PowerBass", "Radio", "Telephone", "Clean", "Low"};
constexpr const char* tecLfoWave[] = {"tri", "sine"};
constexpr const char* tecFilterType[] = {"LPF 12dB", "LPF 18dB", "LPF 24dB", "HPF", "BPF", "BEF"};
constexpr const char* modWaveType[] = {"TypeA", "TypeB", "TypeC", "TypeD"};
constexpr const char* amWave[] = {"tri", "sine", "saw up", "saw down"};
constexpr const char* amInverseR[] = {"normal", "inverse"};
constexpr const char* panType[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
constexpr const char* vowel[] = {"a", "i", "u", "e", "o"};
constexpr const char* pedalResponse[] = {"slow", "normal", "fast"};
// Irregular as well: value 2 stands for 8 and value 4 for 20.
constexpr const char* hvmCompRatio[] = {"2", "4", "8", "12", "20"};

} // namespace

// constinit makes the compiler reject an initialiser that would have to run at start-up, so static
// objects elsewhere can read these lists in any order. A namespace-scope const is internal to its
// source file unless an extern declaration precedes it, so a new list for outside use needs one in
// the included header.
constinit const ValueNames effectDataAssignTable1 = listOf(lfoSpeedList);
constinit const ValueNames effectDataAssignTable2 = listOf(delayOffsetList);
// Plain string arrays go through valueNames, while std::array lists, computed or filled by a
// lambda, go through listOf.
constinit const ValueNames effectDataAssignTable3 = valueNames(frequency);
constinit const ValueNames effectDataAssignTable4 = listOf(reverbTimeList);
constinit const ValueNames effectDataAssignTable5 = listOf(initialDelayList);
constinit const ValueNames effectDataAssignTable6 = listOf(roomSizeList);
constinit const ValueNames effectDataAssignTable7 = listOf(longDelayList);
constinit const ValueNames effectDataAssignTable8 = listOf(attackList);
constinit const ValueNames effectDataAssignTable9 = listOf(releaseList);
constinit const ValueNames effectDataAssignTable10 = valueNames(ratio);
constinit const ValueNames effectDataAssignTable11 = listOf(dimensionList);
constinit const ValueNames effectDataAssignTable13 = listOf(samplingList);
constinit const ValueNames effectDataAssignTable14 = valueNames(noteLength);
constinit const ValueNames effectDataAssignTable15 = listOf(bandGainList);
constinit const ValueNames effectDataAssignTable17 = listOf(dynamicAttackList);
constinit const ValueNames effectDataAssignTable18 = listOf(dynamicReleaseList);
constinit const ValueNames effectDataAssignTable19 = listOf(oscillatorList);
constinit const ValueNames effectDataAssignTable20 = listOf(flangerDelayList);
constinit const ValueNames effectDataAssignTable21 = valueNames(modulationPhase);
constinit const ValueNames effectDataAssignTable22 = listOf(flangerSpeedList);
constinit const ValueNames effectDataAssignTable23 = listOf(phaserSpeedList);
constinit const ValueNames effectDataAssignTable24 = listOf(wahSpeedList);
// This list, the next one and table 4 take the same 70 values but are not interchangeable: value
// 69 reads 18.0s here, 10.0s in table 26 and 30.0s in table 4.
constinit const ValueNames effectDataAssignTable25 = listOf(hallTimeList);
constinit const ValueNames effectDataAssignTable26 = listOf(roomTimeList);
constinit const ValueNames effectDataAssignTable28 = listOf(compressorLevelList);
constinit const ValueNames effectDataAssignTable29 = listOf(compressorAttackList);
constinit const ValueNames effectDataAssignTable30 = listOf(compressorReleaseList);
constinit const ValueNames effectDataAssignTable31 = listOf(eqFrequencyList);
constinit const ValueNames effectDataAssignTable32 = listOf(eqQList);
constinit const ValueNames effectDataAssignTableERBalance = listOf(erBalanceList);
constinit const ValueNames effectDataAssignTableDWBalance = listOf(dwBalanceList);
constinit const ValueNames effectDataAssignTableRHBalance = listOf(rhBalanceList);
constinit const ValueNames effectDataAssignTableTimeMs = listOf(timeMsList);
constinit const ValueNames effectDataAssignTableLfoPhaseDifference = listOf(phaseDifferenceList);
constinit const ValueNames effectDataAssignTableMicLRAngle = listOf(micAngleList);
constinit const ValueNames effectDataAssignTablePresence = listOf(presenceList);
constinit const ValueNames effectDataAssignTableCompress = listOf(compressList);
constinit const ValueNames effectDataAssignTableResonanceOffset = listOf(resonanceOffsetList);
constinit const ValueNames effectDataAssignTableOverdrive = listOf(overdriveList);
constinit const ValueNames effectDataAssignTableOutput = listOf(outputList);
constinit const ValueNames effectDataAssignTableLoFiOutputGain = listOf(loFiGainList);
constinit const ValueNames effectDataAssignTableResonance = listOf(resonanceList);
constinit const ValueNames effectDataAssignTableFBHiDampOfstR = valueNames(fbHiDampOffset);
constinit const ValueNames effectDataAssignTableHvm501EqGain = listOf(hvmEqGainList);
// Takes the same 61 values as table 3, but names only part of them.
constinit const ValueNames effectDataAssignTableVocoHPFCutoffFrequency = listOf(vocoderCutoffList);
constinit const ValueNames effectDataAssignTableReflectionType = valueNames(reflectionType);
constinit const ValueNames effectDataAssignTableInputSelect = valueNames(inputSelect);
constinit const ValueNames effectDataAssignTableControlDelayType = valueNames(controlDelayType);
constinit const ValueNames effectDataAssignTableStereoInputMode = valueNames(stereoInputMode);
constinit const ValueNames effectDataAssignTableLfoWave = valueNames(lfoWave);
constinit const ValueNames effectDataAssignTableLfoPhaseReset = valueNames(lfoPhaseReset);
constinit const ValueNames effectDataAssignTableDirection = valueNames(direction);
constinit const ValueNames effectDataAssignTableStage = valueNames(stage);
constinit const ValueNames effectDataAssignTablePanDirection = valueNames(panDirection);
constinit const ValueNames effectDataAssignTableSpeedControl = valueNames(speedControl);
constinit const ValueNames effectDataAssignTableDistortionDevice = valueNames(distortionDevice);
constinit const ValueNames effectDataAssignTableSpeakerType = valueNames(speakerType);
constinit const ValueNames effectDataAssignTableAmpType = valueNames(ampType);
constinit const ValueNames effectDataAssignTableWahLfoWave = valueNames(wahLfoWave);
constinit const ValueNames effectDataAssignTableWahType = valueNames(wahType);
constinit const ValueNames effectDataAssignTableFilterType = valueNames(filterType);
constinit const ValueNames effectDataAssignTableTecLfoWave = valueNames(tecLfoWave);
constinit const ValueNames effectDataAssignTableTecFilterType = valueNames(tecFilterType);
constinit const ValueNames effectDataAssignTableModWaveType = valueNames(modWaveType);
constinit const ValueNames effectDataAssignTableAmWave = valueNames(amWave);
constinit const ValueNames effectDataAssignTableAmInverseR = valueNames(amInverseR);
constinit const ValueNames effectDataAssignTablePanType = valueNames(panType);
constinit const ValueNames effectDataAssignTableVowel = valueNames(vowel);
constinit const ValueNames effectDataAssignTablePedalResponse = valueNames(pedalResponse);
constinit const ValueNames effectDataAssignTableHvmCompRatio = valueNames(hvmCompRatio);
// Gives the same dashes for each value from 0 to 127, so a lookup in that range needs no special
// case.
constinit const ValueNames IsntEffectiveStrings = listOf(isntEffectiveList);
constinit const ValueNames EffectTimeStrings = listOf(timeList);

} // namespace CMA_vst_kelta_keltb
