/*
 * Builds, at compile time, the tables that give the parameters of normal and drum voices their
 * range, initial value and value names. The value-name lists come first, some generated from a
 * rule and some written out, because the rows point at them. The normal rows are then assembled,
 * and the drum tables start from them, replacing or blanking what differs. A row's place in its
 * array is its parameter's index, so inserting or moving a row shifts the meaning of those after
 * it. The finished arrays are published through small pointer tables with the normal voice first
 * and the drum voice second, and static assertions at the end check the rows.
 */
#include "model/cma/specs/VoiceSpecTables.h"

#include "model/cma/specs/SpecRows.h"
#include "model/cma/specs/ValueNameLists.h"
#include "model/cma/specs/ValueNameText.h"

namespace CMA_vst_kelta_keltb {

using namespace SpecRows;
using namespace ValueNameText;

namespace {

// The 64 effect-parameter destinations: insertion A and B, then the vocoder.
constexpr auto effectParameterTexts = generate<64, 11>([](Writer& w, int64_t i) {
    // Each branch restarts its numbering at 1: i = 16 gives "insB-prm1" and i = 32 gives
    // "voco-prm1". The longest texts, such as "insA-prm16" and "voco-prm32", have 10 characters,
    // which with the terminating zero fill the slot width of 11 exactly. A longer prefix needs a
    // wider slot or the build stops.
    if (i < 16)
        w.text("insA-prm").number(i + 1);
    else if (i < 32)
        w.text("insB-prm").number(i - 15);
    else
        w.text("voco-prm").number(i - 31);
});
// The list holds pointers into the text table, so the table has to be a named object of static
// storage duration; it is passed as a template argument by reference.
constexpr auto effectParameterList = pointers<effectParameterTexts>();

// first, then the first `count` effect-parameter destinations, then words.
template <std::size_t N, std::size_t Words>
constexpr std::array<const char*, N> destinations(const char* first, std::size_t count,
                                                  const char* const (&words)[Words])
{
    // Starts out as null pointers, so a position that is never filled would remain null; the
    // length check below rules that out.
    std::array<const char*, N> list{};
    std::size_t at = 0;
    // A null first leaves out the leading entry, and the effect parameters then start at position
    // 0 instead of 1. The LFO list uses this, as it has no "off".
    if (first != nullptr)
        list[at++] = first;
    // The count may be at most 64, the length of effectParameterList. With 32 the list takes in
    // insertion A and B and leaves out the vocoder.
    for (std::size_t i = 0; i < count; ++i)
        list[at++] = effectParameterList[i];
    for (const char* word : words)
        list[at++] = word;
    // Evaluated during compilation, where reaching the throw is an error. For the drum list the
    // sum is 1 + 32 + 3 = 36, so adding a word without raising N stops the build.
    if (at != N)
        throw "destination list of the wrong length";
    return list;
}

// The 37 words follow "off" and the 64 effect parameters, so "volume" is destination 65 and
// "Mono/Poly" is destination 101. The order is part of the value encoding: a new word in the
// middle would rename the destinations behind it.
constexpr const char* controllerWords[] = {
    "volume",     "reverb send", "chorus send", "C-LFO speed",  "C-LFO dpth1", "C-LFO dpth2", "C-LFO dpth3",
    "porta time", "E-level",     "E-pan",       "key on delay", "E-LFO speed", "E-LFO PMD",   "E-LFO AMD",
    "E-LFO FMD",  "coarse tune", "fine tune",   "PEG depth",    "PEG hold",    "PEG attack",  "PEG decay1",
    "PEG decay2", "PEG release", "AEG attack",  "AEG decay1",   "AEG decay2",  "AEG release", "FEG depth",
    "FEG hold",   "FEG attack",  "FEG decay1",  "FEG decay2",   "FEG release", "cutoff",      "resonance",
    "HPF cutoff", "Mono/Poly"};
// Same three words, in the same order, as the head of controllerWords. They sit at positions 33 to
// 35 here but at 65 to 67 in the normal list.
constexpr const char* drumControllerWords[] = {"volume", "reverb send", "chorus send"};
// These follow the 64 effect parameters with no "off" in front, so "A mod" is destination 64 and
// "LFO spd" is destination 69.
constexpr const char* lfoWords[] = {"A mod", "P mod", "F mod", "reso", "pan", "LFO spd"};

// 1 + 64 + 37 = 102 entries, which matches the destination rows' range of 0 to 101.
constexpr auto normalDestinationList = destinations<102>("off", 64, controllerWords);
constexpr auto drumDestinationList = destinations<36>("off", 32, drumControllerWords);
// 64 + 6 = 70 entries, which matches the range 0 to 69 of the LFO destination rows.
constexpr auto lfoDestinationList = destinations<70>(nullptr, 64, lfoWords);

// listOf keeps only a pointer and a length, so the array behind it must outlive the list; that is
// why the arrays are named constants at namespace scope and not temporaries.
constexpr ValueNames normalDestinationStrings = listOf(normalDestinationList);
constexpr ValueNames drumDestinationStrings = listOf(drumDestinationList);
constexpr ValueNames lfoDestinationStrings = listOf(lfoDestinationList);

// Tempo note lengths by value 5..24; the values below have no length.
constexpr const char* tempoNote[] = {
    "--",      "--",      "--",      "--",      "--",       "16th",     "8th/3",   "16th.", "8th",
    "4th/3",   "8th.",    "4th",     "2nd/3",   "4th.",     "2nd",      "whole/3", "2nd.",  "4th x 4",
    "4th x 5", "4th x 6", "4th x 7", "4th x 8", "4th x 16", "4th x 32", "4th x 64"};

// The slot width of 5 is exactly "hold" plus its terminating zero.
constexpr auto holdTimeTexts = generate<128, 5>([](Writer& w, int64_t v) {
    // The top value stands for holding without end of a time, so it gets a word; 0 to 126 read as
    // plain numbers.
    if (v == 127)
        w.text("hold");
    else
        w.number(v);
});
constexpr auto holdTimeList = pointers<holdTimeTexts>();
constexpr ValueNames holdTimeStrings = listOf(holdTimeList);

// The 13 entries cover the range 0 to 12 of the "Micro Tuning Scale" row. For lists indexed
// directly by value, the list and the maximum of its rows have to change together.
constexpr const char* microTuningScale[] = {
    "Equal",    "PureMajor", "PureMinor", "Werckmeist", "Kirnberger", "Vallot&Yng", "1/4 Shift",
    "1/4 tone", "1/8 tone",  "Indian",    "Arabic 1",   "Arabic 2",   "Arabic 3"};
// Shared by the normal voice's same-note row, the element's "Key Assign" row and the drum key's
// "Assign Mode" row, so a change of wording shows in all three.
constexpr const char* singleMulti[] = {"single", "multi"};
constexpr const char* portamentoTimeMode[] = {"rate1", "time1", "rate2", "time2"};
// Twelve names for values that run up to 14, so a value cannot serve directly as an index here.
// The rows that use this list are made with valueTable, which states the number of names apart
// from the maximum.
constexpr const char* controllerSource[] = {"PitchBend", "ModWheel",   "AfterTch", "FootCtrl 1",
                                            "FootSw",    "Ribbon",     "Breath",   "Assign 1",
                                            "Assign 2",  "FootCtrl 2", "A.Func 1", "A.Func 2"};
constexpr const char* commonLfoWave[] = {"triangle", "triangle+", "saw up", "saw down", "squ1/4",
                                         "squ1/3",   "square",    "squ2/3", "squ3/4",   "trapezoid",
                                         "S/H1",     "S/H2",      "user"};
constexpr const char* lfoKeyOnReset[] = {"off", "each-on", "1st-on"};
constexpr const char* lfoPlayMode[] = {"loop", "one shot"};
// Names the position, not the number of steps: value 6, the initial one, reads "16 steps".
constexpr const char* userLfoCycle[] = {"2 steps", "3 steps",  "4 steps", "6 steps",
                                        "8 steps", "12 steps", "16 steps"};
constexpr const char* userLfoSlope[] = {"off", "up", "down", "up & down"};
constexpr const char* waveSelect[] = {"PRE", "USR"};
constexpr const char* ruvMode[] = {"normal",      "legato",     "key off sound", "wave cycle",
                                   "wave random", "all AF off", "AF 1 on",       "AF 2 on"};
// Entry by entry the short form of ruvMode; both have 8 entries and must keep the same order, so
// that one value reads the same in either list.
constexpr const char* ruvModeShort[] = {"normal", "legato",   "key off", "w.cycl",
                                        "w.rndm", "allAFoff", "AF 1 on", "AF 2 on"};
constexpr const char* insertionSwitch[] = {"thru", "ins A", "ins B"};
constexpr const char* filterType[] = {"LPF24D",     "LPF24A",  "LPF18",      "LPF18s",  "LPF12+HPF12",
                                      "LPF6+HPF12", "HPF24D",  "HPF12",      "BPF12D",  "BPFw",
                                      "BPF6",       "BEF12",   "BEF6",       "DualLPF", "DualHPF",
                                      "DualBPF",    "DualBEF", "LPF12+BPF6", "thru"};
// Shorter wording of filterType with the same 19 entries in the same order. A filter type added to
// one list has to be added at the same position in the other, and the count in the "Filter Type"
// row raised.
constexpr const char* filterTypeShort[] = {"LPF24D", "LPF24A", "LPF18", "LPF18s", "LPF12", "LPF6", "HPF24D",
                                           "HPF12",  "BPF12D", "BPFw",  "BPF6",   "BEF12", "BEF6", "D LPF",
                                           "D HPF",  "D BPF",  "D BEF", "LPF12B", "thru"};
constexpr const char* eqType[] = {"2 Band", "P.EQ", "Boost6", "Boost12", "Boost18", "thru"};
constexpr const char* elementLfoWave[] = {"saw", "triangle", "square"};
constexpr const char* connectType[] = {"parallel", "ins A \\ B", "ins B \\ A", "vocoder"};

constexpr ValueNames tempoNoteStrings = valueNames(tempoNote);
constexpr ValueNames microTuningScaleStrings = valueNames(microTuningScale);
constexpr ValueNames singleMultiStrings = valueNames(singleMulti);
constexpr ValueNames portamentoTimeModeStrings = valueNames(portamentoTimeMode);
constexpr ValueNames controllerSourceStrings = valueNames(controllerSource);
constexpr ValueNames commonLfoWaveStrings = valueNames(commonLfoWave);
constexpr ValueNames lfoKeyOnResetStrings = valueNames(lfoKeyOnReset);
constexpr ValueNames lfoPlayModeStrings = valueNames(lfoPlayMode);
constexpr ValueNames userLfoCycleStrings = valueNames(userLfoCycle);
constexpr ValueNames userLfoSlopeStrings = valueNames(userLfoSlope);
constexpr ValueNames waveSelectStrings = valueNames(waveSelect);
constexpr ValueNames insertionSwitchStrings = valueNames(insertionSwitch);
constexpr ValueNames eqTypeStrings = valueNames(eqType);
constexpr ValueNames elementLfoWaveStrings = valueNames(elementLfoWave);
constexpr ValueNames connectTypeStrings = valueNames(connectType);

// Rows shown as value − 64, centred on 64.
constexpr Param8Spec centred64(const char* name)
{
    return signed64(name, 64);
}

constexpr Param8Spec plain(const char* name, uint32_t initial, uint32_t maximum = 127)
{
    // The argument order differs from plain's own: row8 takes minimum, maximum, initial, while
    // plain takes the initial value before the maximum. So plain("LFO Speed", 32, 63) spans 0 to
    // 63 and starts at 32, and plain("Volume", 127) starts at its default maximum.
    return row8(name, 0, maximum, initial);
}

constexpr Param8Spec note(const char* name, uint32_t initial)
{
    return row8(name, 0, 127, initial, &NoteNameStrings);
}

constexpr Param8Spec offset128(const char* name, uint32_t initial)
{
    // The full byte range, shown with 128 subtracted: an initial value of 128 means no offset and
    // 255 reads "+127".
    return row8(name, 0, 255, initial, &Value128Strings);
}

constexpr Param8Spec keyFollow(const char* name, uint32_t initial)
{
    // 64 is the neutral "+0%", so a row that starts at 64 starts without key follow.
    return row8(name, 0, 127, initial, &KeyFollowPercentStrings);
}

// A break point of four that keep their order: point k spans k..124 + k.
constexpr Param8Spec breakPoint(const char* name, uint32_t k, uint32_t initial)
{
    // The shifted ranges leave room for four strictly rising points at either end of the keyboard:
    // 0, 1, 2, 3 at the bottom and 124, 125, 126, 127 at the top. The range alone does not enforce
    // the order between points; it only keeps it possible.
    return row8(name, k, 124 + k, initial, &NoteNameStrings, k);
}

constexpr Param8Spec valueTable(const char* name, uint32_t count, uint32_t maximum, uint32_t initial,
                                const ValueNames* names)
{
    // For parameters whose values have gaps, so that the number of names is not the maximum plus
    // one: "Filter Type" has 19 names but values up to 21. The casts are required because braces
    // reject narrowing of a function parameter; a maximum or initial value above 255 would be cut
    // to its low byte.
    return Param8Spec{
        name, count, static_cast<unsigned char>(maximum), 0, 0, static_cast<unsigned char>(initial), names};
}

constexpr const char* controllerSourceNames[6] = {"Controller Set1 Source", "Controller Set2 Source",
                                                  "Controller Set3 Source", "Controller Set4 Source",
                                                  "Controller Set5 Source", "Controller Set6 Source"};
constexpr const char* controllerDestinationNames[6] = {
    "Controller Set1 Destination", "Controller Set2 Destination", "Controller Set3 Destination",
    "Controller Set4 Destination", "Controller Set5 Destination", "Controller Set6 Destination"};
constexpr const char* controllerDepthNames[6] = {"Controller Set1 Depth", "Controller Set2 Depth",
                                                 "Controller Set3 Depth", "Controller Set4 Depth",
                                                 "Controller Set5 Depth", "Controller Set6 Depth"};
// One initial source for each of the six controller sets, in the order of controllerSourceNames.
constexpr uint32_t controllerSourceInitial[6] = {1, 1, 1, 8, 9, 3};

constexpr const char* userLfoStepNames[16] = {
    "User LFO Step Value1",  "User LFO Step Value2",  "User LFO Step Value3",  "User LFO Step Value4",
    "User LFO Step Value5",  "User LFO Step Value6",  "User LFO Step Value7",  "User LFO Step Value8",
    "User LFO Step Value9",  "User LFO Step Value10", "User LFO Step Value11", "User LFO Step Value12",
    "User LFO Step Value13", "User LFO Step Value14", "User LFO Step Value15", "User LFO Step Value16"};

// Fills the table in two ways: rows 0 to 38 by their order in the initializer, the rest by
// explicit index. drumCommonRows starts from this result, so a change here also reaches the drum
// voice unless that row is replaced there.
constexpr std::array<Param8Spec, VoiceCommonParam8::Sum> normalCommonRows()
{
    // The two absent rows at the end hold places 37 and 38, which the drum voice fills with its
    // insertion-effect sends. They also make the controller sets begin at 39.
    std::array<Param8Spec, VoiceCommonParam8::Sum> rows{
        plain("Voice Category (Main)", 17, 17),
        plain("Voice Category (Sub)", 0, 5),
        plain("reserved : Voice Category 2(Main)", 17, 17),
        row8("Knob Function Select 2", 0, 3, 0, &KnobFunctionSelect2Strings),
        row8("Knob Function Select 1", 0, 3, 0, &KnobFunctionSelect1Strings),
        row8("Pan", 1, 127, 64, &PanValueStrings, 64),
        row8("Note Shift", 40, 88, 64, &Value64Strings, 64),
        centred64("AEG Attack Time"),
        centred64("AEG Decay Time"),
        centred64("AEG Sustain Level"),
        centred64("AEG Release Time"),
        centred64("FEG Attack Time"),
        centred64("FEG Decay Time"),
        centred64("FEG Release Time"),
        centred64("FEG Depth"),
        centred64("Cutoff Frequency"),
        centred64("Resonance"),
        centred64("Assignable Knob 1 Value"),
        centred64("Assignable Knob 2 Value"),
        row8("Assignable Switch 1 Mode", 0, 1, 1, &SwitchModeStrings),
        row8("Assignable Switch 2 Mode", 0, 1, 1, &SwitchModeStrings),
        row8("reserved : RB Mode", 0, 1, 1, &RibbonModeStrings),
        plain("Number of Element", 8, 8),
        plain("Volume", 127),
        row8("Same Note Number Key On Assign", 0, 1, 1, &singleMultiStrings),
        row8("Mono/Poly Mode", 0, 1, 1, &MonoPolyStrings),
        row8("Micro Tuning Scale", 0, 12, 0, &microTuningScaleStrings),
        row8("Micro Tuning Root", 0, 11, 0, &NoteRootStrings),
        row8("Pitch Bend Range Upper", 16, 88, 66, &Value64SemiStrings, 64),
        row8("Pitch Bend Range Lower", 16, 88, 62, &Value64SemiStrings, 64),
        row8("Portamento Mode", 0, 1, 1, &PortamentoModeStrings),
        offOn("Portamento Switch", 0),
        plain("Portamento Time", 64),
        row8("Portamento Time Mode", 0, 3, 0, &portamentoTimeModeStrings),
        plain("Legato Slope", 0, 7),
        plain("Reverb Send", 12),
        plain("Chorus Send", 0),
        absent<unsigned char>(),
        absent<unsigned char>(),
    };
    // Each set takes three neighbouring rows, source, destination and depth: set 1 lies at 39, 40,
    // 41 and set 6 at 54, 55, 56, directly before the LFO rows at 57.
    for (int k = 0; k < 6; ++k) {
        rows[39 + 3 * k] = valueTable(controllerSourceNames[k], 12, 14, controllerSourceInitial[k],
                                      &controllerSourceStrings);
        // Here the value is itself the position in the name list, so an ordinary range row is
        // enough, unlike the source row above.
        rows[40 + 3 * k] = row8(controllerDestinationNames[k], 0, 101, 0, &normalDestinationStrings);
        rows[41 + 3 * k] = centred64(controllerDepthNames[k]);
    }
    rows[57] = row8("LFO Phase", 0, 5, 0, &LfoPhaseStrings);
    rows[58] = row8("LFO Wave", 0, 12, 0, &commonLfoWaveStrings);
    rows[59] = plain("LFO Speed", 32, 63);
    // The 25 counts the whole note list, including the five "--" entries below the first usable
    // value 5. The largest value is 24, "4th x 64", and the initial value 11 reads "4th".
    rows[60] = Param8Spec{"LFO TEMPO SPEED", 25, 24, 5, 5, 11, &tempoNoteStrings};
    rows[61] = offOn("LFO TEMPO SYNC", 0);
    rows[62] = plain("LFO Delay Time", 0);
    rows[63] = plain("LFO Fade In Time", 0);
    // The initial value 127 reads "hold".
    rows[64] = row8("LFO Hold Time", 0, 127, 127, &holdTimeStrings);
    rows[65] = plain("LFO Fade Out Time", 64);
    rows[66] = row8("LFO Key On Reset", 0, 2, 2, &lfoKeyOnResetStrings);
    rows[67] = row8("LFO Play Mode", 0, 1, 0, &lfoPlayModeStrings);
    // With no "off" entry in this list, the initial value 2 reads "insA-prm3"; the 4 of the next
    // two sets reads "insA-prm5".
    rows[68] = row8("LFO Set1 Destination", 0, 69, 2, &lfoDestinationStrings);
    rows[69] = plain("LFO Set1 Depth", 0);
    rows[70] = row8("LFO Set2 Destination", 0, 69, 4, &lfoDestinationStrings);
    rows[71] = plain("LFO Set2 Depth", 0);
    rows[72] = row8("LFO Set3 Destination", 0, 69, 4, &lfoDestinationStrings);
    rows[73] = plain("LFO Set3 Depth", 0);
    rows[74] = row8("User LFO Cycle", 0, 6, 6, &userLfoCycleStrings);
    rows[75] = row8("User LFO Slope", 0, 3, 0, &userLfoSlopeStrings);
    // Steps 1 to 16 fill rows 76 to 91, leaving 92 for the random speed depth.
    for (int step = 0; step < 16; ++step)
        rows[76 + step] = signed64(userLfoStepNames[step]);
    rows[92] = plain("LFO Random Speed Depth", 0);
    return rows;
}

// Both ends are included, so first equal to last blanks one row. The rows keep their place in the
// table, which leaves the indexes of the others unchanged.
constexpr void makeAbsent(std::array<Param8Spec, VoiceCommonParam8::Sum>& rows, int first, int last)
{
    for (int p = first; p <= last; ++p)
        rows[p] = absent<unsigned char>();
}

constexpr std::array<Param8Spec, VoiceCommonParam8::Sum> drumCommonRows()
{
    // Works on a copy, and the order matters: the rows are blanked first, and the drum's own rows
    // are then written by index.
    auto rows = normalCommonRows();
    // Only the initial category changes; its range of 0 to 17 stays that of the normal voice. The
    // same holds for row 2.
    rows[0].initial = 12;
    rows[2].initial = 12;
    makeAbsent(rows, 6, 6);
    // Blanks AEG sustain and release and the whole FEG group, while AEG attack and decay at 7 and
    // 8 and cutoff and resonance at 15 and 16 remain.
    makeAbsent(rows, 9, 14);
    // Same-note assignment, mono/poly and both micro tuning rows.
    makeAbsent(rows, 24, 27);
    // The portamento rows and the legato slope; the pitch bend ranges at 28 and 29 just before
    // them stay.
    makeAbsent(rows, 30, 34);
    // The complete common LFO block, user steps included.
    makeAbsent(rows, 57, 92);
    rows[22] = plain("Number of Element", 73, 73);
    rows[37] = plain("Ins-EF Reverb Send Level", 0);
    rows[38] = plain("Ins-EF Chorus Send Level", 0);
    // Replaces only the destination of each set; source and depth remain as in the normal voice.
    // The drum list has 36 names but the maximum is 67, the position of "chorus send" in the
    // normal list, so values and list positions part ways here and valueTable is needed.
    for (int k = 0; k < 6; ++k)
        rows[40 + 3 * k] = valueTable(controllerDestinationNames[k], 36, 67, 0, &drumDestinationStrings);
    return rows;
}

constexpr const char* elementSwitchNames[9] = {
    "Controller Set1 Element Sw", "Controller Set2 Element Sw", "Controller Set3 Element Sw",
    "Controller Set4 Element Sw", "Controller Set5 Element Sw", "Controller Set6 Element Sw",
    "LFO Set1 Element Sw",        "LFO Set2 Element Sw",        "LFO Set3 Element Sw"};

// Rows 0 to 21 come from the initializer, 22 to 30 from the switch names and 31 onward from a
// second list. drumElementRows picks rows out of this result by number, so a shifted row would
// give a drum key the wrong parameter.
constexpr std::array<Param8Spec, VoiceElementParam8::Sum> normalElementRows()
{
    // A row whose minimum equals its maximum, such as "Rcv Note Off" at 1 or the two effect sends
    // at 127, has a single permitted value. The parameter keeps its index but cannot be changed
    // within its range.
    std::array<Param8Spec, VoiceElementParam8::Sum> rows{
        offOn("Element Switch", 0),
        row8("Wave Select", 0, 1, 0, &waveSelectStrings),
        row8("Element Group Number", 0, 7, 0, &ValuePlus1Strings),
        row8("Rcv Note Off", 1, 1, 1, &OffOnSwitchStrings, 1),
        row8("Key Assign", 1, 1, 1, &singleMultiStrings, 1),
        row8("Alternate Group", 0, 0, 0, &OffNumberStrings),
        row8("Pan", 1, 127, 64, &PanValueStrings, 64),
        plain("Random Pan Depth", 0),
        row8("Alternate Pan Depth", 0, 127, 64, &PanValueStrings, 64),
        centred64("Scaling Pan Depth"),
        row8("Tessel Control", 0, 7, 0, &RuvModeStrings),
        note("Note Limit Low", 0),
        note("Note Limit High", 127),
        row8("Velocity Limit Low", 1, 127, 1, nullptr, 1),
        row8("Velocity Limit High", 1, 127, 127, nullptr, 1),
        plain("Velocity Cross Fade", 0),
        plain("Key On Delay", 0),
        offOn("Tempo Sync", 0),
        row8("Element Reverb Send Level", 127, 127, 127),
        row8("Element Chorus Send Level", 127, 127, 127),
        row8("Insertion Effect Switch", 0, 2, 1, &insertionSwitchStrings),
        row8("USB Audio Output Select", 0, 0, 0, &UsbOutputSelectStrings),
    };
    // The nine switches, six for controller sets and three for LFO sets, start switched on.
    for (int k = 0; k < 9; ++k)
        rows[22 + k] = offOn(elementSwitchNames[k], 1);
    // Continues at index 31, so the index of an entry is 31 plus its position here: "Element
    // Level" is third and becomes row 33. "Filter Type" refers to FilterTypeStrings by address
    // only, which is why that list may be defined further down.
    constexpr Param8Spec rest[] = {
        row8("Key On Delay Tempo", 5, 21, 11, &tempoNoteStrings, 5),
        offOn("Half Damper Switch", 0),
        plain("Element Level", 127),
        centred64("Level Velocity Sensitivity"),
        plain("Level Velocity Offset", 0),
        plain("Level Sens Key Curve", 3, 4),
        plain("AEG Attack Time", 0),
        plain("AEG Decay1 Time", 64),
        plain("AEG Decay2 Time", 64),
        plain("AEG Sustain Time", 127),
        plain("AEG Release Time", 50),
        plain("AEG Init Level", 0),
        plain("AEG Attack Level", 127),
        plain("AEG Decay1 Level", 127),
        plain("AEG Decay2 Level", 127),
        row8("AEG Time Velocity Segment", 0, 4, 4, &TimeVelocitySegmentStrings),
        centred64("AEG Time Velocity Sensitivity"),
        centred64("AEG Time Key Follow Sensitivity"),
        note("AEG Time Key Follow Center Node", 24),
        signed64("AEG Time Key Follow Adjustment"),
        breakPoint("Level Scaling Break Point 1", 0, 36),
        breakPoint("Level Scaling Break Point 2", 1, 48),
        breakPoint("Level Scaling Break Point 3", 2, 60),
        breakPoint("Level Scaling Break Point 4", 3, 72),
        offset128("Level Scaling Offset 1", 128),
        offset128("Level Scaling Offset 2", 128),
        offset128("Level Scaling Offset 3", 128),
        offset128("Level Scaling Offset 4", 128),
        keyFollow("Level Key Follow Sensitivity", 64),
        row8("Coarse Tune", 16, 112, 64, &Value64SemiStrings, 16),
        row8("Fine Tune", 0, 127, 64, &Value64CentStrings),
        signed64("Pitch Velocity Sensitivity"),
        plain("Random Pitch Depth", 0),
        keyFollow("Pitch Key Follow Sensitivity", 96),
        note("Pitch Key Follow Center Key", 60),
        signed64("Pitch Fine Scaling Sensitivity"),
        plain("PEG Hold Time", 0),
        plain("PEG Attack Time", 40),
        plain("PEG Decay1 Time", 64),
        plain("PEG Decay2 Time", 64),
        plain("PEG Release Time", 64),
        offset128("PEG Hold Level", 128),
        offset128("PEG Attack Level", 128),
        offset128("PEG Decay1 Level", 128),
        offset128("PEG Decay2 Level", 128),
        offset128("PEG Release Level", 128),
        row8("PEG Depth", 0, 127, 84, &Value64Strings),
        row8("PEG Time Velocity Segment", 0, 4, 4, &TimeVelocitySegmentStrings),
        signed64("PEG Time Velocity Sensitivity"),
        signed64("PEG Level Velocity Sensitivity"),
        plain("PEG Level Sens Velocity Curve", 2, 4),
        signed64("PEG Time Key Follow Sensitivity"),
        note("PEG Time Key Follow Center Key", 60),
        valueTable("Filter Type", 19, 21, 4, &FilterTypeStrings),
        plain("Filter Cutoff Frequency", 160, 255),
        signed64("Filter Cutoff Velocity Sensitivity"),
        plain("Filter Resonance/Width/Band", 0),
        signed64("Filter Resonance Velocity Sensitivity"),
        plain("HPF Cutoff Frequency", 0, 255),
        offset128("Distance", 128),
        plain("Filter Gain", 230, 255),
        plain("FEG Hold Time", 0),
        plain("FEG Attack Time", 0),
        plain("FEG Decay1 Time", 64),
        plain("FEG Decay2 Time", 64),
        plain("FEG Release Time", 80),
        offset128("FEG Hold Level", 128),
        offset128("FEG Attack Level", 255),
        offset128("FEG Decay1 Level", 255),
        offset128("FEG Decay2 Level", 255),
        offset128("FEG Release Level", 128),
        row8("FEG Depth", 0, 127, 104, &Value64Strings),
        row8("FEG Time Velocity Segment", 0, 4, 4, &TimeVelocitySegmentStrings),
        signed64("FEG Time Velocity Sensitivity"),
        signed64("FEG Level Velocity Sensitivity"),
        plain("FEG Level Velocity Curve", 2, 4),
        signed64("FEG Time Key Follow Sensitivity"),
        note("FEG Time Key Follow Center Key", 24),
        breakPoint("Filter Cutoff Scaling Break Point 1", 0, 36),
        breakPoint("Filter Cutoff Scaling Break Point 2", 1, 48),
        breakPoint("Filter Cutoff Scaling Break Point 3", 2, 60),
        breakPoint("Filter Cutoff Scaling Break Point 4", 3, 72),
        offset128("Filter Cutoff Scaling Offset 1", 128),
        offset128("Filter Cutoff Scaling Offset 2", 128),
        offset128("Filter Cutoff Scaling Offset 3", 128),
        offset128("Filter Cutoff Scaling Offset 4", 128),
        keyFollow("Filter Cutoff Key Follow Sensitivity", 74),
        keyFollow("HPF Cutoff Key Follow Sensitivity", 64),
        row8("EQ Type", 0, 5, 0, &eqTypeStrings),
        row8("EQ Q", 0, 31, 0, &EqQStrings),
        row8("EQ Low Frequency", 46, 251, 54, &EqFrequencyStrings),
        row8("EQ Low Gain", 32, 96, 64, &EqGainStrings, 32),
        row8("EQ High Frequency", 131, 241, 231, &EqFrequencyStrings),
        row8("EQ High Gain", 32, 96, 64, &EqGainStrings, 32),
        row8("LFO Wave", 0, 2, 1, &elementLfoWaveStrings),
        offOn("LFO Key On Sync", 1),
        plain("LFO Key On Delay Time", 0),
        plain("LFO Speed", 38, 63),
        plain("LFO AMod Depth", 0),
        plain("LFO PMod Depth", 0),
        plain("LFO FMod Depth", 0),
        plain("LFO Fade In Time", 0),
        row8("LFO Phase Offset", 0, 5, 0, &LfoPhaseStrings),
        plain("LFO Set1 Depth Offset", 127),
        plain("LFO Set2 Depth Offset", 127),
        plain("LFO Set3 Depth Offset", 127),
    };
    // Ties the length of this list to the enumeration, so adding a parameter to one without the
    // other stops the build instead of leaving or overrunning rows.
    static_assert(31 + std::size(rest) == VoiceElementParam8::Sum);
    for (std::size_t i = 0; i < std::size(rest); ++i)
        rows[31 + i] = rest[i];
    return rows;
}

// A drum element is a drum key: it keeps only the rows listed here.
constexpr std::array<Param8Spec, VoiceElementParam8::Sum> drumElementRows()
{
    auto const normal = normalElementRows();
    std::array<Param8Spec, VoiceElementParam8::Sum> rows{};
    // Every row is first marked absent, so whatever is neither kept nor rewritten below counts as
    // deliberately unused, not as forgotten.
    for (auto& row : rows)
        row = absent<unsigned char>();
    // Indexes into the normal table: the pan rows, insertion and USB output, level velocity
    // sensitivity, AEG attack and decay 1, coarse and fine tune with pitch velocity, the HPF
    // cutoff, and the EQ from 119 to 124. They must be renumbered if the normal rows move.
    constexpr int kept[] = {6, 7, 8, 20, 21, 34, 37, 38, 44, 60, 61, 62, 89, 119, 120, 121, 122, 123, 124};
    for (int p : kept)
        rows[p] = normal[p];
    rows[0] = row8("Key Switch", 0, 1, 1, &OffOnSwitchStrings, 1);
    rows[1] = row8("Wave Type", 0, 1, 0, &waveSelectStrings);
    // Unlike in the normal element, where this row is fixed at 1, a drum key can turn it off.
    rows[3] = offOn("Receive Note Off", 1);
    rows[4] = row8("Assign Mode", 0, 1, 1, &singleMultiStrings);
    rows[5] = row8("Alternate Group", 0, 127, 0, &OffNumberStrings);
    rows[18] = plain("Key Reverb Send Level", 127);
    rows[19] = plain("Key Chorus Send Level", 127);
    rows[33] = plain("Key Level", 127);
    // Same index as in the normal element, but read with the hold list, so the top value 127 shows
    // as "hold".
    rows[39] = row8("AEG Decay2 Time", 0, 127, 64, &holdTimeStrings);
    // Starts at its maximum of 255, where the normal element starts at 160. The three filter rows
    // 85 to 87 take the indexes of the normal filter's cutoff, cutoff velocity and resonance under
    // LPF names.
    rows[85] = plain("LPF Cutoff Frequency", 255, 255);
    rows[86] = signed64("LPF Cutoff Velocity Sensitivity");
    rows[87] = plain("LPF Resonance", 0);
    return rows;
}

// The audition tables of both voice types are the same.
constexpr std::array<Param8Spec, 2> auditionRows()
{
    return {row8("Note Shift", 40, 88, 64, &Value64Strings, 64),
            row8("Velocity Shift", 0, 127, 64, &Value64Strings, 64)};
}

constexpr std::array<Param16Spec, 1> auditionPhraseRows()
{
    // A 16-bit row because 285 does not fit in a byte. The value picks its own text in the number
    // list, so the initial phrase 1 reads "001".
    return {row16("Audition Phrase Number", 1, 285, 1, &ThreeDigitNumberStrings)};
}

} // namespace

// constinit makes the compiler reject any initialization at run time, so code that runs during
// static initialization elsewhere already finds these lists filled.
constinit const ValueNames FilterTypeStrings = valueNames(filterType);
constinit const ValueNames FilterTypeStringsShort = valueNames(filterTypeShort);
constinit const ValueNames RuvModeStrings = valueNames(ruvMode);
constinit const ValueNames RuvModeStringsShort = valueNames(ruvModeShort);

// The builder functions run during compilation, which is what turns their length checks into build
// errors.
constexpr std::array<Param8Spec, VoiceCommonParam8::Sum> normalVoiceCommonParam8Spec = normalCommonRows();
constexpr std::array<Param8Spec, VoiceCommonParam8::Sum> drumVoiceCommonParam8Spec = drumCommonRows();
// Indexed by voice type, normal first and drum second, as are the other pointer tables below. An
// entry is a bare pointer without a length, so a reader has to keep its index below
// VoiceCommonParam8::Sum.
constinit const Param8Spec* const voiceCommonParam8SpecTable[voiceTypeSum] = {
    normalVoiceCommonParam8Spec.data(), drumVoiceCommonParam8Spec.data()};

constexpr std::array<Param8Spec, VoiceElementParam8::Sum> normalVoiceElementParam8Spec = normalElementRows();
constexpr std::array<Param8Spec, VoiceElementParam8::Sum> drumVoiceElementParam8Spec = drumElementRows();
constinit const Param8Spec* const voiceElementParam8SpecTable[voiceTypeSum] = {
    normalVoiceElementParam8Spec.data(), drumVoiceElementParam8Spec.data()};

constexpr Param16Spec normalVoiceElementParam16Spec[VoiceElementParam16::Sum] = {
    row16("Wave Number", 1, 16383, 1)};
// Differs from the normal voice only in its initial wave number, 2030 instead of 1.
constexpr Param16Spec drumVoiceElementParam16Spec[VoiceElementParam16::Sum] = {
    row16("Wave Number", 1, 16383, 2030)};
constinit const Param16Spec* const voiceElementParam16SpecTable[voiceTypeSum] = {
    normalVoiceElementParam16Spec, drumVoiceElementParam16Spec};

// auditionRows returns exactly two rows, and the assignment compiles only while
// VoiceAuditionParam8::Sum is 2 as well; a new audition parameter has to be added in both places.
constexpr std::array<Param8Spec, VoiceAuditionParam8::Sum> normalVoiceAuditionParam8Spec = auditionRows();
constexpr std::array<Param8Spec, VoiceAuditionParam8::Sum> drumVoiceAuditionParam8Spec = auditionRows();
constinit const Param8Spec* const voiceAuditionParam8SpecTable[voiceTypeSum] = {
    normalVoiceAuditionParam8Spec.data(), drumVoiceAuditionParam8Spec.data()};

// The same tie as for the 8-bit rows: this compiles only while the enumeration counts one 16-bit
// parameter.
constexpr std::array<Param16Spec, VoiceAuditionParam16::Sum> normalVoiceAuditionParam16Spec =
    auditionPhraseRows();
constexpr std::array<Param16Spec, VoiceAuditionParam16::Sum> drumVoiceAuditionParam16Spec =
    auditionPhraseRows();
constinit const Param16Spec* const voiceAuditionParam16SpecTable[voiceTypeSum] = {
    normalVoiceAuditionParam16Spec.data(), drumVoiceAuditionParam16Spec.data()};

constexpr Param8Spec normalEffectInsertionParam8Spec[VoiceEffectInsertionParam8::Sum] = {
    row8("Insertion Connect Type", 0, 3, 1, &connectTypeStrings)};
constexpr Param8Spec drumEffectInsertionParam8Spec[VoiceEffectInsertionParam8::Sum] = {
    row8("Insertion Connect Type", 0, 3, 0, &connectTypeStrings)};
constinit const Param8Spec* const effectInsertionParam8ParameterSpec[voiceTypeSum] = {
    normalEffectInsertionParam8Spec, drumEffectInsertionParam8Spec};

// Each table holds a written row for every index of its enumeration.
static_assert(everyRowWritten(normalVoiceCommonParam8Spec));
// Rows marked absent pass this check, as this table has many of them; what it catches is a row
// that no step of the builder has set.
static_assert(everyRowWritten(drumVoiceCommonParam8Spec));
static_assert(everyRowWritten(normalVoiceElementParam8Spec));
static_assert(everyRowWritten(drumVoiceElementParam8Spec));
static_assert(everyRowWritten(normalVoiceElementParam16Spec));
static_assert(everyRowWritten(drumVoiceElementParam16Spec));
static_assert(everyRowWritten(normalVoiceAuditionParam8Spec));
static_assert(everyRowWritten(drumVoiceAuditionParam8Spec));
static_assert(everyRowWritten(normalVoiceAuditionParam16Spec));
static_assert(everyRowWritten(drumVoiceAuditionParam16Spec));
static_assert(everyRowWritten(normalEffectInsertionParam8Spec));
static_assert(everyRowWritten(drumEffectInsertionParam8Spec));

} // namespace CMA_vst_kelta_keltb
