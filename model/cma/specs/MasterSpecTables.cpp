/*
 * Defines two constant tables of 8-bit parameter records, one for common master settings and one
 * for the settings of a zone. A row's position is its parameter index, so the rows must follow the
 * enumerations in the header one for one. The row8 arguments are name, minimum, maximum and
 * initial value, then an optional list of value names. Everything is built at compile time, and
 * the asserts at the end check the finished tables there.
 */
#include "model/cma/specs/MasterSpecTables.h"

#include "model/cma/specs/BankSelectTables.h"
#include "model/cma/specs/SpecRows.h"
#include "model/cma/specs/ValueNameLists.h"

namespace CMA_vst_kelta_keltb {

using namespace SpecRows;

// "Mode Change" spans 0 to 3, which is wider than masterCommonModeChangeValueTable: that table
// leaves out 2. The two bank rows start from entries 0 and 1 of voiceBankSelTable, as the bank
// rows of multiPartVoiceSpec do.
constexpr Param8Spec masterCommonParam8Spec[MasterCommonParam8::Sum] = {
    row8("Mode Change", 0, 3, 0, &MemoryModeChangeStrings),
    row8("Bank MSB for Voice/Perf Mode", 0, 127, voiceBankSelTable[0]),
    row8("Bank LSB for Voice/Perf Mode", 0, 127, voiceBankSelTable[1]),
    row8("Program Number", 0, 127, 0, &ProgramNumberStrings),
    row8("Zone on/off", 0, 1, 0, &OffOnSwitchStrings),
    row8("Knob Function Select 1", 0, 3, 0, &KnobFunctionSelect1Strings),
    row8("Knob Function Select 2", 0, 3, 0, &KnobFunctionSelect2Strings),
    row8("Knob/Slider Zone on/off", 0, 1, 1, &OffOnSwitchStrings),
};

// The value type is unsigned, so transposition is held around 64: octaves run from 61 to 67, three
// either side, and semitones from 53 to 75, eleven either side.
constexpr Param8Spec masterZoneParam8Spec[MasterZoneParam8::Sum] = {
    row8("Transmit Channel", 0, 15, 0, &ReceiveChannelStrings),
    row8("MIDI Switch", 0, 1, 0, &OffOnSwitchStrings),
    row8("TG Switch", 0, 1, 0, &OffOnSwitchStrings),
    row8("Transpose (Octave)", 61, 67, 64, &Value64Strings),
    row8("Transpose (Semitone)", 53, 75, 64, &Value64Strings),
    row8("Note Limit Low", 0, 127, 0, &NoteNameStrings),
    row8("Note Limit High", 0, 127, 127, &NoteNameStrings),
    row8("MIDI Volume", 0, 127, 100),
    row8("MIDI Pan", 0, 127, 64, &PanValueStrings),
    row8("MIDI Bank MSB", 0, 127, 0, &ThreeDigitNumberStrings),
    row8("MIDI Bank LSB", 0, 127, 0, &ThreeDigitNumberStrings),
    row8("MIDI Program Number", 0, 127, 0, &ProgramNumberStrings),
    row8("Transmit Bank Select for TG", 0, 1, 0, &OffOnSwitchStrings),
    row8("Transmit Program Change for TG", 0, 1, 0, &OffOnSwitchStrings),
    row8("Transmit Bank Select for MIDI", 0, 1, 0, &OffOnSwitchStrings),
    row8("Transmit Program Change for MIDI", 0, 1, 0, &OffOnSwitchStrings),
    row8("Transmit RB", 0, 1, 0, &OffOnSwitchStrings),
    row8("Transmit Volume/Expression", 0, 1, 1, &OffOnSwitchStrings),
    row8("Transmit Pan", 0, 1, 1, &OffOnSwitchStrings),
    row8("Transmit Sustain", 0, 1, 1, &OffOnSwitchStrings),
    row8("Transmit Assignable Switch 1", 0, 1, 0, &OffOnSwitchStrings),
    row8("Transmit Assignable Switch 2", 0, 1, 0, &OffOnSwitchStrings),
    row8("Transmit AT", 0, 1, 1, &OffOnSwitchStrings),
    row8("Transmit PB", 0, 1, 1, &OffOnSwitchStrings),
    row8("Transmit FC2", 0, 1, 1, &OffOnSwitchStrings),
    row8("Transmit FS", 0, 1, 1, &OffOnSwitchStrings),
    row8("Transmit FC1", 0, 1, 1, &OffOnSwitchStrings),
    row8("Transmit BC", 0, 1, 1, &OffOnSwitchStrings),
    row8("Transmit MW", 0, 1, 1, &OffOnSwitchStrings),
    row8("Transmit Assignable Slider", 0, 1, 1, &OffOnSwitchStrings),
    row8("Transmit Assignable Knob", 0, 1, 1, &OffOnSwitchStrings),
    row8("Control Slider Control Number", 0, 95, 7, &OffNumberStrings),
    row8("Control knob Control Number", 0, 95, 10, &OffNumberStrings),
};

// Each table holds a written row for every index of its enumeration.
static_assert(everyRowWritten(masterCommonParam8Spec));
// A row left out at the end has a null name and stops the build here. Two swapped rows still pass,
// so their order must be kept by hand.
static_assert(everyRowWritten(masterZoneParam8Spec));

} // namespace CMA_vst_kelta_keltb
