#include "model/cma/specs/AdditionalSpecTables.h"

#include "model/cma/specs/BankSelectTables.h"
#include "model/cma/specs/SpecRows.h"
#include "model/cma/specs/ValueNameLists.h"
#include "model/cma/specs/ValueNameText.h"

namespace CMA_vst_kelta_keltb {

using namespace SpecRows;
using namespace ValueNameText;

namespace {

constexpr const char* lastOperatedController[] = {"Not Used",
                                                  "Waiting Operation",
                                                  "Operated Pitch Bend",
                                                  "Operated Modulation Wheel",
                                                  "Operated After Touch",
                                                  "Operated Foot Controller 1",
                                                  "Operated Foot Controller 2",
                                                  "Operated Foot Switch Assignable",
                                                  "Operated Assignable Function 1",
                                                  "Operated Assignable Function 2",
                                                  "Operated Assignable Knob 1",
                                                  "Operated Assignable Knob 2"};

constexpr const char* functionSelect[] = {"ARPEGGIO SELECT", "EFFECT ON/OFF"};
constexpr const char* partMuteSolo[] = {"Part", "Mute", "Solo"};
constexpr const char* monitorEffect[] = {"insertion", "master"};
constexpr const char* monitorBlock[] = {"A", "B"};
constexpr const char* monitorType[] = {"Level Meter", "GR Meter", "LED Wah", "None"};
constexpr const char* bypass[] = {"on", "off"};
constexpr const char* favoriteFlag[] = {"Nothing (false)", "Both Category On (true)", "First Category On",
                                        "Second Category On"};

constexpr ValueNames functionSelectStrings = valueNames(functionSelect);
constexpr ValueNames partMuteSoloStrings = valueNames(partMuteSolo);
constexpr ValueNames monitorEffectStrings = valueNames(monitorEffect);
constexpr ValueNames monitorBlockStrings = valueNames(monitorBlock);
constexpr ValueNames monitorTypeStrings = valueNames(monitorType);
constexpr ValueNames bypassStrings = valueNames(bypass);
constexpr ValueNames favoriteFlagStrings = valueNames(favoriteFlag);

// "1/4" .. "16/4", "1/8" .. "16/8", "1/16" .. "16/16".
constexpr auto clickBeatTexts = generate<48, 6>([](Writer& w, int64_t v) {
    constexpr int64_t denominators[] = {4, 8, 16};
    w.number(v % 16 + 1).character('/').number(denominators[v / 16]);
});
constexpr auto clickBeatList = pointers<clickBeatTexts>();
constexpr ValueNames clickBeatStrings = listOf(clickBeatList);

constexpr auto monitorPartTexts = generate<65, 9>([](Writer& w, int64_t v) {
    if (v < 16)
        w.text("part").number(v + 1);
    else if (v < 64)
        w.text("---");
    else
        w.text("A/D part");
});
constexpr auto monitorPartList = pointers<monitorPartTexts>();
constexpr ValueNames monitorPartStrings = listOf(monitorPartList);

constexpr Param8Spec program(const char* name)
{
    return row8(name, 0, 127, 0, &ProgramNumberStrings);
}

constexpr Param8Spec plain(const char* name, uint32_t maximum, uint32_t initial = 0)
{
    return row8(name, 0, maximum, initial);
}

} // namespace

constinit const ValueNames LastOperatedControllerStrings = valueNames(lastOperatedController);

namespace ADD {

constexpr Param8Spec commonParam8Spec[CommonParam8::Sum] = {
    plain("Current Select Part", 15),
    plain("Current Select Audio Part", 1),
    plain("Mode Edit/Compare", 2),
    offOn("Part Solo Switch", 0),
    row8("Arpeggio/Effect Function Select", 0, 1, 0, &functionSelectStrings),
    offOn("Program Select Flag", 0),
    offOn("Compare State Flag", 0),
};

constexpr Param8Spec elementParam8Spec[ElementParam8::Sum] = {
    plain("Element Mute Switch", 1),
};

constexpr Param8Spec partParam8Spec[PartParam8::Sum] = {
    plain("Current Select Element", 7), plain("Current Select Key", 73),   plain("Mode Edit/Compare", 2),
    offOn("Part Mute Switch", 0),       offOn("Element Solo Switch", 0),   offOn("Assignable Switch 1", 0),
    offOn("Assignable Switch 2", 0),    plain("Program Change Begins", 0), plain("Program Change Finish", 0),
};

constexpr Param8Spec voiceParam8Spec[VoiceParam8::Sum] = {
    plain("Bank Select MSB", 127, voiceBankSelTable[0]),
    plain("Bank Select LSB", 127, voiceBankSelTable[1]),
    program("Program Number"),
    program("Current Number"),
    program("MIDI Out Number"),
    plain("Category Search Type", 3),
    row8("Last Operated Controller", 0, 11, 0, &LastOperatedControllerStrings),
};

constexpr Param8Spec perfParam8Spec[PerfParam8::Sum] = {
    plain("Bank Select MSB", 127, multiBankSelTable[0]),
    plain("Bank Select LSB", 127, multiBankSelTable[1]),
    program("Program Number"),
    program("Current Number"),
    program("MIDI Out Number"),
    plain("Store Compare Flag", 1),
};

constexpr Param8Spec multiParam8Spec[MultiParam8::Sum] = {
    program("Program Number"),
    program("Current Number"),
    program("MIDI Out Number"),
    offOn("Sequencer Play Mode Enable Flag", 0),
    row8("Sequencer Play/Stop", 250, 252, 252, nullptr, 250),
    // The names cover 0..16; the conversions give no name beyond them.
    row8("Current Transmit Channel", 0, 127, 0, &ReceiveChannelStrings),
};

constexpr Param8Spec demoParam8Spec[DemoParam8::Sum] = {
    row8("Program Number", 0, 16, 0, &ProgramNumberStrings),
};

constexpr Param8Spec masterParam8Spec[MasterParam8::Sum] = {
    program("Program Number"),
    program("Current Number"),
    plain("Mode Edit", 1),
    plain("Backup : Voice : Bank Select MSB", 127, voiceBankSelTable[0]),
    plain("Backup : Voice : Bank Select LSB", 127, voiceBankSelTable[1]),
    plain("Backup : Voice : Program Number", 127),
    plain("Backup : Performance : Bank Select MSB", 127, multiBankSelTable[0]),
    plain("Backup : Performance : Bank Select LSB", 127, multiBankSelTable[1]),
    plain("Backup : Performance : Program Number", 127),
    plain("Backup : Multi : Program Number", 127),
};

constexpr Param8Spec remoteParam8Spec[RemoteParam8::Sum] = {
    row8("Control Template Number", 0, 49, 0, &TwoDigitNumberPlus1Strings),
    row8("Current Template Store", 0, 50, 0, &TwoDigitNumberPlus1Strings),
    plain("Mode Edit", 1),
    offOn("Reflect Flag", 0),
};

constexpr Param8Spec utilityParam8Spec[UtilityParam8::Sum] = {
    plain("Mode Edit", 1),
    row8("Quick Setup Number", 0, 2, 0, &ValuePlus1Strings),
    plain("1394 Function Flag", 1),
    plain("USB Connection Flag", 1),
    plain("Power On Mode Trigger", 0),
    plain("Load Cancel Flag", 1),
};

constexpr Param8Spec systemParam8Spec[SystemParam8::Sum] = {
    offOn("Mute Switch - A/D Input Part", 0),
    offOn("Mute Switch - Fenlink Input Part", 0),
    offOn("Mute Switch - Fenlink Input Main Out Monitor", 0),
    offOn("Mute Switch - Fenlink Input Asgn Out Monitor", 0),
    offOn("Mute Switch - DAC", 0),
    offOn("Mute Switch - Analog", 0),
    offOn("Active Flag", 0),
    offOn("Panel Lock Switch", 0),
    offOn("A/D Input Switch", 0),
    offOn("Performance Control Switch", 0),
    row8("Part/Mute/Solo Select", 0, 2, 0, &partMuteSoloStrings),
    row8("Click Beat", 0, 47, 3, &clickBeatStrings),
    plain("Audio Volume", 255, 255),
    offOn("Audio Play Switch", 1),
};

constexpr Param8Spec hvmMonitorParam8Spec[HvmMonitorParam8::Sum] = {
    row8("Effect", 0, 1, 0, &monitorEffectStrings),
    row8("Part", 0, 64, 0, &monitorPartStrings),
    row8("Block", 0, 1, 0, &monitorBlockStrings),
    row8("Type", 0, 3, 0, &monitorTypeStrings),
    offOn("Switch", 0),
    plain("Value 1", 127),
    plain("Value 2", 127),
    row8("OUT Meter Adjustment Value.", 1, 255, 10, nullptr, 1),
    row8("GR Meter Adjustment Value.", 1, 255, 1, nullptr, 1),
    plain("OUT Meter Offset Value. (for MasterFx)", 255, 6),
    plain("GR Meter Offset Value. (for MasterFx)", 255, 0),
};

constexpr Param8Spec hvmParam8Spec[HvmParam8::Sum] = {
    plain("GraphSel", 2),
    plain("MeterSel", 2),
    plain("VcePart", 15),
};

constexpr Param8Spec bypassParam8Spec[BypassParam8::Sum] = {
    row8("Reverb Effect ON/OFF", 0, 1, 0, &bypassStrings),
    row8("Chorus Effect ON/OFF", 0, 1, 0, &bypassStrings),
    row8("Insertion Effect ON/OFF", 0, 1, 0, &bypassStrings),
    row8("Master EQ ON/OFF", 0, 1, 0, &bypassStrings),
};

constexpr Param8Spec dialogResultParam8Spec[DialogResultParam8::Sum] = {
    plain("Execute", 127),
};

constexpr Param8Spec tempoParam8Spec[TempoParam8::Sum] = {
    offOn("External Flag", 0),
};

constexpr Param16Spec tempoParam16Spec[TempoParam16::Sum] = {
    Param16Spec{"Internal Tempo", 2949, 3000, 50, 50, 50, nullptr},
};

constexpr Param8Spec favoriteParam8Spec[FavoriteParam8::Sum] = {
    plain("Bank Select Msb ", 127),
    plain("Bank Select Lsb ", 127),
    program("Program Number"),
    row8("Favorite Flag", 0, 3, 0, &favoriteFlagStrings),
};

// Each table holds a written row for every index of its enumeration.
static_assert(everyRowWritten(commonParam8Spec));
static_assert(everyRowWritten(elementParam8Spec));
static_assert(everyRowWritten(partParam8Spec));
static_assert(everyRowWritten(voiceParam8Spec));
static_assert(everyRowWritten(perfParam8Spec));
static_assert(everyRowWritten(multiParam8Spec));
static_assert(everyRowWritten(demoParam8Spec));
static_assert(everyRowWritten(masterParam8Spec));
static_assert(everyRowWritten(remoteParam8Spec));
static_assert(everyRowWritten(utilityParam8Spec));
static_assert(everyRowWritten(systemParam8Spec));
static_assert(everyRowWritten(hvmMonitorParam8Spec));
static_assert(everyRowWritten(hvmParam8Spec));
static_assert(everyRowWritten(bypassParam8Spec));
static_assert(everyRowWritten(dialogResultParam8Spec));
static_assert(everyRowWritten(tempoParam8Spec));
static_assert(everyRowWritten(tempoParam16Spec));
static_assert(everyRowWritten(favoriteParam8Spec));

} // namespace ADD

} // namespace CMA_vst_kelta_keltb
