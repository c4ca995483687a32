#include "model/cma/specs/ValueNameLists.h"

#include "model/cma/specs/EffectValueNameLists.h"
#include "model/cma/specs/ValueNameText.h"

namespace CMA_vst_kelta_keltb {

using namespace ValueNameText;

namespace {

constexpr const char* noteLetters[12] = {"C ", "C#", "D ", "D#", "E ", "F ",
                                         "F#", "G ", "G#", "A ", "A#", "B "};

constexpr auto panTexts = generate<129, 4>([](Writer& w, int64_t v) {
    if (v < 64)
        w.character('L').number(64 - v);
    else if (v == 64)
        w.text("C");
    else
        w.character('R').number(v - 64);
});
constexpr auto panList = pointers<panTexts>();

constexpr auto programTexts = generate<300, 4>([](Writer& w, int64_t v) { w.number(v + 1, 3); });
constexpr auto programList = pointers<programTexts>();

constexpr auto programWithUnitTexts = generate<128, 9>([](Writer& w, int64_t v) {
    w.number(v + 1, 3).character('(').character(static_cast<char>('A' + v / 16)).number(v % 16 + 1, 2);
    w.character(')');
});
constexpr auto programWithUnitList = pointers<programWithUnitTexts>();

constexpr auto threeDigitTexts = generate<300, 4>([](Writer& w, int64_t v) { w.number(v, 3); });
constexpr auto threeDigitList = pointers<threeDigitTexts>();

constexpr auto twoDigitTexts = generate<51, 3>([](Writer& w, int64_t v) { w.number(v + 1, 2); });
constexpr auto twoDigitList = pointers<twoDigitTexts>();

constexpr auto plus1Texts = generate<128, 4>([](Writer& w, int64_t v) { w.number(v + 1); });
constexpr auto plus1List = pointers<plus1Texts>();

constexpr auto offNumberTexts = generate<128, 4>([](Writer& w, int64_t v) {
    if (v == 0)
        w.text("off");
    else
        w.number(v);
});
constexpr auto offNumberList = pointers<offNumberTexts>();

constexpr auto receiveChannelTexts = generate<17, 4>([](Writer& w, int64_t v) {
    if (v == 16)
        w.text("off");
    else
        w.number(v + 1);
});
constexpr auto receiveChannelList = pointers<receiveChannelTexts>();

constexpr auto basicReceiveChannelTexts = generate<18, 5>([](Writer& w, int64_t i) {
    if (i < 16)
        w.number(i + 1);
    else
        w.text(i == 16 ? "omni" : "off");
});
constexpr auto basicReceiveChannelList = pointers<basicReceiveChannelTexts>();

constexpr auto value64Texts = generate<129, 4>([](Writer& w, int64_t v) { w.integer(v - 64, true); });
constexpr auto value64List = pointers<value64Texts>();

constexpr auto value64DbTexts =
    generate<129, 6>([](Writer& w, int64_t v) { w.integer(v - 64, true).text("dB"); });
constexpr auto value64DbList = pointers<value64DbTexts>();

constexpr auto value64SemiTexts =
    generate<129, 8>([](Writer& w, int64_t v) { w.integer(v - 64, true).text("semi"); });
constexpr auto value64SemiList = pointers<value64SemiTexts>();

constexpr auto value64CentTexts =
    generate<129, 8>([](Writer& w, int64_t v) { w.integer(v - 64, true).text("cent"); });
constexpr auto value64CentList = pointers<value64CentTexts>();

constexpr auto value128Texts = generate<256, 5>([](Writer& w, int64_t v) { w.integer(v - 128, true); });
constexpr auto value128List = pointers<value128Texts>();

constexpr auto value128PercentTexts =
    generate<256, 6>([](Writer& w, int64_t v) { w.integer(v - 128, true).text("%"); });
constexpr auto value128PercentList = pointers<value128PercentTexts>();

// -200% at 0, +0% at 64, +200% at 127: each half scaled on its own.
constexpr auto keyFollowTexts = generate<128, 6>([](Writer& w, int64_t v) {
    int64_t const offset = v - 64;
    w.integer(roundedDivision(offset * 200, offset < 0 ? 64 : 63), true).text("%");
});
constexpr auto keyFollowList = pointers<keyFollowTexts>();

constexpr auto division10Texts = generate<256, 5>([](Writer& w, int64_t v) { w.fixed(v, 1); });
constexpr auto division10List = pointers<division10Texts>();

constexpr auto percentTexts = generate<201, 5>([](Writer& w, int64_t v) { w.number(v).text("%"); });
constexpr auto percentList = pointers<percentTexts>();

constexpr auto percentOffsetTexts =
    generate<201, 6>([](Writer& w, int64_t v) { w.integer(v - 100, true).text("%"); });
constexpr auto percentOffsetList = pointers<percentOffsetTexts>();

constexpr auto noteTexts = generate<128, 5>([](Writer& w, int64_t v) {
    int64_t const octave = v / 12 - 2;
    w.text(noteLetters[v % 12]);
    if (octave < 0)
        w.integer(octave, false);
    else
        w.number(octave, 2, ' ');
});
constexpr auto noteList = pointers<noteTexts>();

// The EQ frequency rises linearly within ten stretches; the step roughly
// doubles from one stretch to the next. Frequencies in millihertz.
constexpr int64_t eqStretchStart[10] = {0, 26, 51, 77, 102, 128, 153, 179, 205, 230};
constexpr int64_t eqStretchFrequency[10] = {14100,  28700,  56100,   114000,  222800,
                                            452400, 884200, 1800000, 3650000, 7130000};
constexpr int64_t eqStretchStep[10] = {535, 1070, 2140, 4280, 8560, 17120, 34260, 66000, 137000, 273600};

constexpr auto eqFrequencyTexts = generate<256, 9>([](Writer& w, int64_t v) {
    int stretch = 9;
    while (v < eqStretchStart[stretch])
        --stretch;
    int64_t const milliHertz =
        eqStretchFrequency[stretch] + (v - eqStretchStart[stretch]) * eqStretchStep[stretch];
    if (milliHertz < 999950)
        w.fixed((milliHertz + 50) / 100, 1).text("Hz");
    else if (milliHertz < 9995000)
        w.fixed((milliHertz + 5000) / 10000, 2).text("kHz");
    else
        w.fixed((milliHertz + 50000) / 100000, 1).text("kHz");
});
constexpr auto eqFrequencyList = pointers<eqFrequencyTexts>();

// 0.375 dB per step around 64, two decimals rounded half away from zero.
constexpr auto eqGainTexts = generate<128, 9>(
    [](Writer& w, int64_t v) { w.fixed(roundedDivision((v - 64) * 375, 10), 2, true).text("dB"); });
constexpr auto eqGainList = pointers<eqGainTexts>();

// 0.7 + 0.31 per step, rounded half up to one decimal.
constexpr auto eqQTexts = generate<32, 5>([](Writer& w, int64_t v) { w.fixed((70 + 31 * v + 5) / 10, 1); });
constexpr auto eqQList = pointers<eqQTexts>();

constexpr const char* offOn[] = {"off", "on"};
constexpr const char* memoryModeChange[] = {"voice", "performance", "multi", nullptr};
constexpr const char* knobFunction1[] = {"Tone 1", "Tone 2", "Tone 3", "Volume/Pan"};
constexpr const char* knobFunction2[] = {"EQ", "Effect", "Arp", "Volume/Pan"};
constexpr const char* audioInputMode[] = {"L mono", "R mono", "L+R mono", "stereo"};
constexpr const char* autoOutput[] = {"Auto"};
constexpr const char* usbOutput[] = {"USB 1&2", "USB 3&4"};
constexpr const char* adConnectType[] = {nullptr, "ins A \\ B", "ins B \\ A"};
constexpr const char* splitHiLo[] = {"both", "lower", "upper"};
constexpr const char* portamentoMode[] = {"fingered", "fulltime"};
constexpr const char* monoPoly[] = {"mono", "poly"};
constexpr const char* switchMode[] = {"momentary", "latch"};
constexpr const char* ribbonMode[] = {"hold", "reset"};
constexpr const char* displayTime[] = {"off", "1 sec", "1.5 sec", "2 sec", "3 sec", "4 sec", "5 sec", "keep"};
constexpr const char* sliderMode[] = {"catch", "jump"};
constexpr const char* noteRoot[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
constexpr const char* lfoPhase[] = {"0~", "90~", "120~", "180~", "240~", "270~"};
constexpr const char* timeVelocitySegment[] = {"attack", "atk+dcy", "decay", "atk+rls", "all"};

} // namespace

constinit const ValueNames OffOnSwitchStrings = valueNames(offOn);
constinit const ValueNames PanValueStrings = listOf(panList);
constinit const ValueNames ProgramNumberStrings = listOf(programList);
constinit const ValueNames ProgramNumberWithUnitStrings = listOf(programWithUnitList);
constinit const ValueNames ThreeDigitNumberStrings = listOf(threeDigitList);
constinit const ValueNames TwoDigitNumberPlus1Strings = listOf(twoDigitList);
constinit const ValueNames ValuePlus1Strings = listOf(plus1List);
constinit const ValueNames OffNumberStrings = listOf(offNumberList);
constinit const ValueNames ReceiveChannelStrings = listOf(receiveChannelList);
constinit const ValueNames BasicReceiveChannelStrings = listOf(basicReceiveChannelList);
constinit const ValueNames Value64Strings = listOf(value64List);
constinit const ValueNames Value64DbStrings = listOf(value64DbList);
constinit const ValueNames Value64SemiStrings = listOf(value64SemiList);
constinit const ValueNames Value64CentStrings = listOf(value64CentList);
// The effect rows' gains and detunes name the same texts.
constinit const ValueNames effectDataAssignTableGain = listOf(value64DbList);
constinit const ValueNames effectDataAssignTableDetune = listOf(value64CentList);
constinit const ValueNames Value128Strings = listOf(value128List);
constinit const ValueNames Value128PercentStrings = listOf(value128PercentList);
constinit const ValueNames KeyFollowPercentStrings = listOf(keyFollowList);
constinit const ValueNames ValueDivision10Strings = listOf(division10List);
constinit const ValueNames PercentStrings = listOf(percentList);
constinit const ValueNames PercentOffset100Strings = listOf(percentOffsetList);
constinit const ValueNames NoteNameStrings = listOf(noteList);
constinit const ValueNames EqFrequencyStrings = listOf(eqFrequencyList);
constinit const ValueNames EqGainStrings = listOf(eqGainList);
constinit const ValueNames EqQStrings = listOf(eqQList);
constinit const ValueNames MemoryModeChangeStrings = valueNames(memoryModeChange);
constinit const ValueNames KnobFunctionSelect1Strings = valueNames(knobFunction1);
constinit const ValueNames KnobFunctionSelect2Strings = valueNames(knobFunction2);
constinit const ValueNames AudioInputModeStrings = valueNames(audioInputMode);
constinit const ValueNames AutoOutputSelectStrings = valueNames(autoOutput);
constinit const ValueNames UsbOutputSelectStrings = valueNames(usbOutput);
constinit const ValueNames ADInsertionConnectTypeStrings = valueNames(adConnectType);
constinit const ValueNames SplitHiLoStrings = valueNames(splitHiLo);
constinit const ValueNames PortamentoModeStrings = valueNames(portamentoMode);
constinit const ValueNames MonoPolyStrings = valueNames(monoPoly);
constinit const ValueNames SwitchModeStrings = valueNames(switchMode);
constinit const ValueNames RibbonModeStrings = valueNames(ribbonMode);
constinit const ValueNames DisplayTimeStrings = valueNames(displayTime);
constinit const ValueNames SliderModeStrings = valueNames(sliderMode);
constinit const ValueNames NoteRootStrings = valueNames(noteRoot);
constinit const ValueNames LfoPhaseStrings = valueNames(lfoPhase);
constinit const ValueNames TimeVelocitySegmentStrings = valueNames(timeVelocitySegment);

} // namespace CMA_vst_kelta_keltb
