/*
 * Defines the constant parameter tables of a multi: its common settings, the voice choice,
 * settings and equalizer of a part, and the audio input parts. It also builds the list of detune
 * texts that the part table refers to. Rows are found by position, so each table must keep the
 * order of its enumeration in the header. Local helpers come before the tables that use them,
 * because constant evaluation needs their definitions first. The closing asserts reject a table
 * with an unwritten row.
 */
#include "model/cma/specs/MultiSpecTables.h"

#include "model/cma/specs/AudioInputPartRows.h"
#include "model/cma/specs/BankSelectTables.h"
#include "model/cma/specs/SpecRows.h"
#include "model/cma/specs/ValueNameLists.h"
#include "model/cma/specs/ValueNameText.h"

namespace CMA_vst_kelta_keltb {

using namespace SpecRows;
using namespace ValueNameText;

namespace {

// Raw value v stands for (v - 128) / 10 Hz, written with one decimal and a sign: 0 gives
// "-12.8Hz", 128 gives "+0.0Hz" and 255 gives "+12.7Hz". The longest text has seven characters, so
// with its terminator it fills the 8 given here.
constexpr auto detuneTexts =
    generate<256, 8>([](Writer& w, int64_t v) { w.fixed(v - 128, 1, true).text("Hz"); });
// The name list needs an array of pointers, and these point into detuneTexts, so both must be
// static constants that live as long as the program.
constexpr auto detuneList = pointers<detuneTexts>();

} // namespace

// constinit makes the compiler refuse any run-time initialisation, so the list is ready before
// other static objects are constructed.
constinit const ValueNames DetuneHzStrings = listOf(detuneList);

// The main category starts at 7, for which perfCateSubMaxValueTable allows no sub category above
// 0, and the sub category starts at 0 to match. The sub row's maximum of 11 is the largest entry
// of that table; main category 3, for example, reaches only 5. The last row starts at 1, so its
// index 0 reads name entry 1, not entry 0.
constexpr Param8Spec multiCommonParam8Spec[MultiCommonParam8::Sum] = {
    row8("Performance Category 1(Main)", 0, 7, 7),
    row8("Performance Category 1(Sub)", 0, 11, 0),
    row8("Knob Function Select 1", 0, 3, 0, &KnobFunctionSelect1Strings),
    row8("Pan", 1, 127, 64, &PanValueStrings),
    signed64("AEG Attack Time"),
    signed64("AEG Decay Time"),
    signed64("AEG Sustain Level"),
    signed64("AEG Release Time"),
    signed64("FEG Attack Time"),
    signed64("FEG Decay Time"),
    signed64("FEG Release Time"),
    signed64("FEG Depth"),
    signed64("Cutoff Frequency"),
    signed64("Resonance"),
    signed64("EQ Low Frequency"),
    signed64("EQ Low Gain"),
    signed64("EQ Mid Frequency"),
    signed64("EQ Mid Gain"),
    signed64("EQ Mid Resonance"),
    signed64("EQ High Frequency"),
    signed64("EQ High Gain"),
    row8("Volume", 0, 127, 127),
    signed64("Portamento Time"),
    offOn("Portamento Switch", 1),
    row8("Reverb Send", 0, 127, 127),
    row8("Chorus Send", 0, 127, 127),
    signed64("reserved : Assignable Knob 1 Value"),
    signed64("reserved : Assignable Knob 2 Value"),
    row8("Assignable Switch 1 Mode", 0, 1, 1, &SwitchModeStrings),
    row8("Assignable Switch 2 Mode", 0, 1, 1, &SwitchModeStrings),
    row8("reserved : RB Mode", 0, 1, 1, &RibbonModeStrings),
    // The count reaches one past the maximum; the conversions stay inside the list.
    Param8Spec{"Split Point", 128, 127, 1, 0, 60, &NoteNameStrings},
    offOn("Split Switch", 0),
    row8("Knob Function Select 2", 0, 3, 0, &KnobFunctionSelect2Strings),
    row8("reserved : Assign2 Control Number", 0, 95, 17),
    row8("reserved : BC Control Number", 0, 95, 2),
    row8("reserved : FC1 Control Number", 0, 95, 11),
    row8("reserved : FC2 Control Number", 0, 95, 4),
    row8("reserved : A.Func1 Control Number", 0, 95, 86),
    row8("reserved : A.Func2 Control Number", 0, 95, 87),
    row8("A/D Input Insertion Connect Type", 1, 2, 1, &ADInsertionConnectTypeStrings, 1),
};

// The bank bytes and the program number form a table of their own, with indices from 0, separate
// from the other part parameters.
constexpr Param8Spec multiPartVoiceSpec[MultiPartVoice::Sum] = {
    row8("Bank Select Msb ", 0, 127, voiceBankSelTable[0]),
    row8("Bank Select Lsb ", 0, 127, voiceBankSelTable[1]),
    row8("Program Number", 0, 127, 0, &ProgramNumberStrings),
};

namespace {

// Part rows carry their minimum as centre.
constexpr Param8Spec partRow(const char* name, uint32_t minimum, uint32_t maximum, uint32_t initial,
                             const ValueNames* names = nullptr)
{
    // The minimum is passed twice, as lower bound and as centre. A row that needs another centre
    // must call row8 directly, as "Pan" does below with 64.
    return row8(name, minimum, maximum, initial, names, minimum);
}

} // namespace

// Value names are looked up by raw value, so rows whose minimum is not 0 still use lists that
// count from 0. "Note Shift" runs from 40 to 88 around 64, which is 24 steps either way. "Detune"
// uses the whole byte, 0 to 255, and so needs all 256 entries of DetuneHzStrings.
constexpr Param8Spec multiPartParam8Spec[MultiPartParam8::Sum] = {
    offOn("Part Switch", 1),
    partRow("Receive Channel", 0, 127, 0, &ReceiveChannelStrings),
    partRow("Part Mode", 0, 1, 1, &MonoPolyStrings),
    partRow("Velocity Limit Low", 1, 127, 1),
    partRow("Velocity Limit High", 1, 127, 127),
    partRow("Note Limit Low", 0, 127, 0, &NoteNameStrings),
    partRow("Note Limit High", 0, 127, 127, &NoteNameStrings),
    partRow("Pitch Bend Range Upper", 16, 88, 66, &Value64Strings),
    partRow("Pitch Bend Range Lower", 16, 88, 62, &Value64Strings),
    partRow("Velocity Sense Depth", 0, 127, 64),
    partRow("Velocity Sense Offset", 0, 127, 64),
    partRow("Volume", 0, 127, 100),
    row8("Pan", 1, 127, 64, &PanValueStrings, 64),
    partRow("Detune", 0, 255, 128, &DetuneHzStrings),
    partRow("Reverb Send", 0, 127, 12),
    partRow("Chorus Send", 0, 127, 0),
    partRow("Dry Level", 0, 127, 127),
    partRow("Note Shift", 40, 88, 64, &Value64Strings),
    offOn("Param. with Voice", 0),
    offOn("Voice with ARP", 0),
    offOn("Portamento Switch", 0),
    partRow("Portamento Time", 0, 127, 64),
    partRow("Portamento Mode", 0, 1, 1, &PortamentoModeStrings),
    partRow("USB Audio Output Select", 0, 1, 1, &UsbOutputSelectStrings),
    offOn("Receive Control Change", 1),
    offOn("Receive Bank Select", 1),
    offOn("Receive Program Change", 1),
    offOn("Receive Ch After Touch", 1),
    offOn("Receive Pitch Bend", 1),
    offOn("Receive Volume/Expression", 1),
    offOn("Receive Pan", 1),
    offOn("Receive Sustain", 1),
    offOn("Receive Modulation Wheel", 1),
    offOn("Receive Foot Controller 1", 1),
    offOn("Receive Foot Controller 2", 1),
    offOn("Receive Foot Switch", 1),
    offOn("Receive Breath Controller", 1),
    offOn("Receive Ribbon Controller", 1),
    offOn("Receive Assign 1", 1),
    offOn("Receive Assign 2", 1),
    offOn("Receive A.Function 1", 1),
    offOn("Receive A.Function 2", 1),
    offOn("Voice Element Pan", 1),
    signed64("AEG Attack Time"),
    signed64("AEG Decay Time"),
    signed64("AEG Sustain Level"),
    signed64("AEG Release Time"),
    signed64("FEG Attack Time"),
    signed64("FEG Decay Time"),
    signed64("FEG Sustain Level"),
    signed64("FEG Release Time"),
    signed64("FEG Depth"),
    signed64("Filter Cutoff Frequency"),
    signed64("Filter Resonance/Width"),
    offOn("Insertion Switch", 1),
    partRow("Split Hi/Lo", 0, 2, 0, &SplitHiLoStrings),
    signed64("Assignable Knob 1 Value"),
    signed64("Assignable Knob 2 Value"),
};

// The three frequency rows share one name list and differ only in the stretch of it they allow. A
// low frequency of 56 has index 10, since the minimum is 46, yet its name is entry 56.
constexpr Param8Spec multiPartEqParam8Spec[MultiPartEqParam8::Sum] = {
    partRow("EQ Low Frequency", 46, 182, 56, &EqFrequencyStrings),
    partRow("EQ Low Gain", 32, 96, 64, &EqGainStrings),
    partRow("EQ Mid Frequency", 83, 241, 141, &EqFrequencyStrings),
    partRow("EQ Mid Gain", 32, 96, 64, &EqGainStrings),
    partRow("EQ Mid Q", 0, 31, 0, &EqQStrings),
    partRow("EQ High Frequency", 131, 255, 231, &EqFrequencyStrings),
    partRow("EQ High Gain", 32, 96, 64, &EqGainStrings),
};

// The rows come from a function template given the enumeration's Sum, so length and indices agree.
// The table is a std::array because a function cannot return a built-in array.
constexpr std::array<Param8Spec, AudioInputPartParam8::Sum> audioInputPartParam8Spec =
    audioInputPartRows<AudioInputPartParam8::Sum>();

// Each table holds a written row for every index of its enumeration.
static_assert(everyRowWritten(multiCommonParam8Spec));
static_assert(everyRowWritten(multiPartVoiceSpec));
static_assert(everyRowWritten(multiPartParam8Spec));
static_assert(everyRowWritten(multiPartEqParam8Spec));
// The check loops over the rows with a range-based for, so it takes this std::array as well as the
// built-in arrays above.
static_assert(everyRowWritten(audioInputPartParam8Spec));

} // namespace CMA_vst_kelta_keltb
