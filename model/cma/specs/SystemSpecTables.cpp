#include "model/cma/specs/SystemSpecTables.h"

#include "model/cma/specs/AudioInputPartRows.h"
#include "model/cma/specs/SpecRows.h"
#include "model/cma/specs/ValueNameLists.h"
#include "model/cma/specs/ValueNameText.h"

namespace CMA_vst_kelta_keltb {

using namespace SpecRows;
using namespace ValueNameText;

namespace {

constexpr const char* controllerReset[] = {"hold", "reset"};
constexpr const char* outputGain[] = {"+0dB", "+6dB"};
constexpr const char* audioConnection[] = {"VST", "2 Stereo Rec", "1 Stereo Rec"};
constexpr const char* velocityCurve[] = {"normal", "soft", "hard", "wide", "fixed"};
constexpr const char* midiInOut[] = {"MIDI", "USB"};
constexpr const char* powerOnMode[] = {"performance", "voice(USER1)", "voice(PRE1)",
                                       "voice(GM)",   "master",       "STORE+ENTER"};
constexpr const char* sustainPedal[] = {"FC3 (Half On)", "FC3 (Half Off)", "FC4/5"};
constexpr const char* creatorType[] = {"manual", "random"};
constexpr const char* voiceBank[] = {"PRE1", "PRE2", "PRE3", "PRE4", "PRE5", "PRE6", "PRE7", "PRE8",
                                     "PRE9", "USR1", "USR2", "USR3", "PDR",  "UDR",  "GM",   "GMDR"};
constexpr const char* bulkReceive[] = {"protect", "on"};
constexpr const char* lcdMode[] = {"normal", "reverse"};
constexpr const char* midiSync[] = {"internal", "external", "auto", "MTC"};
constexpr const char* sequencerControl[] = {"off", "in", "out", "in/out"};
constexpr const char* dawSelect[] = {"Cubase", "LogicPro", "DigiPerf", "SONAR"};
constexpr const char* programChangeMode[] = {"remote", "PC", "remote+PC"};
constexpr const char* clickOutput[] = {nullptr, "USB 3&4"};

constexpr ValueNames controllerResetStrings = valueNames(controllerReset);
constexpr ValueNames outputGainStrings = valueNames(outputGain);
constexpr ValueNames audioConnectionStrings = valueNames(audioConnection);
constexpr ValueNames velocityCurveStrings = valueNames(velocityCurve);
constexpr ValueNames midiInOutStrings = valueNames(midiInOut);
constexpr ValueNames powerOnModeStrings = valueNames(powerOnMode);
constexpr ValueNames sustainPedalStrings = valueNames(sustainPedal);
constexpr ValueNames creatorTypeStrings = valueNames(creatorType);
constexpr ValueNames voiceBankStrings = valueNames(voiceBank);
constexpr ValueNames bulkReceiveStrings = valueNames(bulkReceive);
constexpr ValueNames lcdModeStrings = valueNames(lcdMode);
constexpr ValueNames midiSyncStrings = valueNames(midiSync);
constexpr ValueNames sequencerControlStrings = valueNames(sequencerControl);
constexpr ValueNames dawSelectStrings = valueNames(dawSelect);
constexpr ValueNames programChangeModeStrings = valueNames(programChangeMode);
constexpr ValueNames clickOutputStrings = valueNames(clickOutput);

// "0ms", "10ms" .. "100ms" in steps of 10, then "200ms" .. "900ms".
constexpr auto bulkIntervalTexts =
    generate<19, 6>([](Writer& w, int64_t v) { w.number(v <= 10 ? v * 10 : (v - 9) * 100).text("ms"); });
constexpr auto bulkIntervalList = pointers<bulkIntervalTexts>();
constexpr ValueNames bulkIntervalStrings = listOf(bulkIntervalList);

constexpr auto fsAssignTexts = generate<101, 13>([](Writer& w, int64_t v) {
    constexpr const char* functions[] = {"arp sw", "play/stop", "pc inc", "pc dec", "octave reset"};
    if (v == 0)
        w.text("off");
    else if (v <= 95)
        w.number(v);
    else
        w.text(functions[v - 96]);
});
constexpr auto fsAssignList = pointers<fsAssignTexts>();
constexpr ValueNames fsAssignStrings = listOf(fsAssignList);

constexpr auto deviceNumberTexts = generate<18, 4>([](Writer& w, int64_t v) {
    if (v < 16)
        w.number(v + 1);
    else
        w.text(v == 16 ? "all" : "off");
});
constexpr auto deviceNumberList = pointers<deviceNumberTexts>();
constexpr ValueNames deviceNumberStrings = listOf(deviceNumberList);

constexpr auto quickSetupConfigTexts = generate<7, 9>([](Writer& w, int64_t v) {
    if (v == 0)
        w.text("---");
    else
        w.text("config ").number(v);
});
constexpr auto quickSetupConfigList = pointers<quickSetupConfigTexts>();
constexpr ValueNames quickSetupConfigStrings = listOf(quickSetupConfigList);

constexpr Param8Spec controlNumber(const char* name, uint32_t initial)
{
    return row8(name, 0, 95, initial, &OffNumberStrings);
}

constexpr Param8Spec microTuning(const char* name)
{
    return row8(name, 29, 227, 128, &Value128Strings, 29);
}

} // namespace

constexpr Param8Spec systemParam8Spec[SystemParam8::Sum] = {
    row8("Master Volume", 0, 127, 127),
    row8("Master Note Shift", 40, 88, 64, &Value64SemiStrings, 40),
    row8("Controller Reset", 0, 1, 1, &controllerResetStrings),
    row8("Master Transpose", 53, 75, 64, &Value64SemiStrings, 53),
    row8("Master Octave Shift", 61, 67, 64, &Value64Strings, 61),
    offOn("Local Switch", 1),
    row8("Basic Receive Channel", 0, 127, 0, &BasicReceiveChannelStrings),
    row8("Keyboard Transmit Channel", 0, 127, 0, &ReceiveChannelStrings),
    row8("Stereo L&R Output Gain", 0, 1, 1, &outputGainStrings),
    row8("Audio Connection Mode", 0, 2, 1, &audioConnectionStrings),
    offOn("Direct Monitor Switch A/D In / Part", 1),
    offOn("Direct Monitor Switch Part", 1),
    row8("Keyboard Velocity Curve", 0, 4, 0, &velocityCurveStrings),
    row8("Keyboard Fixed Velocity", 1, 127, 64, nullptr, 1),
    offOn("Receive/Transmit Bank Select", 1),
    offOn("Receive/Transmit Program Change", 1),
    row8("MIDI IN/OUT", 0, 1, 1, &midiInOutStrings),
    row8("Slider Mode", 0, 1, 0, &SliderModeStrings),
    offOn("Panel Lock Section All", 1),
    offOn("Panel Lock Section Transpose", 0),
    offOn("Panel Lock Section Number1-16", 0),
    offOn("Knob Select Display Switch", 1),
    row8("Knob/Slider Display Time", 0, 7, 2, &DisplayTimeStrings),
    offOn("AutoLoad Switch", 0),
    row8("Power on Mode", 0, 5, 4, &powerOnModeStrings),
    row8("Bulk Interval", 0, 18, 0, &bulkIntervalStrings),
    offOn("Bank/Part Wrap Around", 0),
    row8("A/D Input Insertion Connect Type", 1, 2, 1, &ADInsertionConnectTypeStrings, 1),
    offOn("ARP MIDI Out Switch", 0),
    row8("ARP MIDI Out Channel", 0, 15, 0, &ReceiveChannelStrings),
    controlNumber("RB Control Number", 22),
    row8("FS Assign", 0, 100, 96, &fsAssignStrings),
    controlNumber("Assign1 Control Number", 16),
    controlNumber("Assign2 Control Number", 17),
    controlNumber("BC Control Number", 2),
    controlNumber("FC1 Control Number", 11),
    controlNumber("FC2 Control Number", 4),
    controlNumber("Assignable Switch 1 Assign", 86),
    controlNumber("Assignable Switch 2 Assign", 87),
    row8("Foot Switch Sustain Pedal Select", 0, 2, 0, &sustainPedalStrings),
    row8("Performance Creator Layer Type", 0, 1, 0, &creatorTypeStrings),
    row8("Performance Creator Layer Voice Bank", 0, 15, 3, &voiceBankStrings),
    row8("Performance Creator Layer Voice Program", 0, 127, 44, &ProgramNumberStrings),
    row8("Performance Creator Split Type", 0, 1, 0, &creatorTypeStrings),
    row8("Performance Creator Split Voice Bank", 0, 15, 2, &voiceBankStrings),
    row8("Performance Creator Split Voice Program", 0, 127, 57, &ProgramNumberStrings),
    row8("Performance Creator Split Hi/Lo", 0, 2, 1, &SplitHiLoStrings),
    row8("Performance Creator Drum Type", 0, 1, 0, &creatorTypeStrings),
    row8("Performance Creator Drum Voice Bank", 0, 15, 12, &voiceBankStrings),
    row8("Performance Creator Drum Voice Program", 0, 127, 0, &ProgramNumberStrings),
    row8("Bulk Receive Switch", 0, 1, 1, &bulkReceiveStrings),
    row8("Device Number", 0, 17, 16, &deviceNumberStrings),
    offOn("Power On Auto Factory Set", 0),
    row8("LCD Mode", 0, 1, 0, &lcdModeStrings),
    row8("Knob Curve", 0, 4, 2, &ValuePlus1Strings),
};

constexpr Param16Spec systemParam16Spec[SystemParam16::Sum] = {
    row16("Master Tune", 0, 2047, 1024, nullptr, 1024),
};

constexpr std::array<Param8Spec, AudioInputPartParam8::InsertionSwitch> systemAudioInputPartParam8Spec =
    audioInputPartRows<AudioInputPartParam8::InsertionSwitch>();

constexpr Param8Spec systemMicroTuningParam8Spec[SystemMicroTuningParam8::Sum] = {
    microTuning("C"),  microTuning("C#"), microTuning("D"),  microTuning("D#"),
    microTuning("E"),  microTuning("F"),  microTuning("F#"), microTuning("G"),
    microTuning("G#"), microTuning("A"),  microTuning("A#"), microTuning("B"),
};

constexpr Param8Spec systemSeqParam8Spec[SystemSeqParam8::Sum] = {
    offOn("Click Switch", 0),
    row8("Click Output Select", 1, 1, 1, &clickOutputStrings),
    row8("Click Volume", 0, 127, 100),
    row8("Click Type", 0, 9, 0, &ValuePlus1Strings),
    row8("MIDI Sync", 0, 3, 2, &midiSyncStrings),
    offOn("MIDI Clock Out", 1),
    row8("Sequencer Control", 0, 3, 3, &sequencerControlStrings),
};

constexpr Param8Spec systemQuickSetupParam8Spec[SystemQuickSetupParam8::Sum] = {
    row8("Config Number Audio", 0, 6, 0, &quickSetupConfigStrings),
    row8("Config Number MIDI", 0, 6, 0, &quickSetupConfigStrings),
};

constexpr Param8Spec systemRemoteParam8Spec[SystemRemoteParam8::Sum] = {
    row8("DAW Select", 0, 3, 0, &dawSelectStrings),
    row8("Program Change Mode", 0, 2, 0, &programChangeModeStrings),
    row8("Knob Display Time", 0, 7, 2, &DisplayTimeStrings),
    row8("Slider Mode", 0, 1, 0, &SliderModeStrings),
    offOn("Velocity Meter", 1),
};

// Each table holds a written row for every index of its enumeration.
static_assert(everyRowWritten(systemParam8Spec));
static_assert(everyRowWritten(systemParam16Spec));
static_assert(everyRowWritten(systemAudioInputPartParam8Spec));
static_assert(everyRowWritten(systemMicroTuningParam8Spec));
static_assert(everyRowWritten(systemSeqParam8Spec));
static_assert(everyRowWritten(systemQuickSetupParam8Spec));
static_assert(everyRowWritten(systemRemoteParam8Spec));

} // namespace CMA_vst_kelta_keltb
