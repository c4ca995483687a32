#include "model/cma/specs/ArpeggioSpecTables.h"

#include "model/cma/specs/SpecRows.h"
#include "model/cma/specs/ValueNameLists.h"
#include "model/cma/specs/ValueNameText.h"

namespace CMA_vst_kelta_keltb {

using namespace SpecRows;
using namespace ValueNameText;

namespace {

constexpr const char* synchroQuantize[] = {"  off", "&  60", "%' 80", "% 120",
                                           "$'160", "$ 240", "#'320", "# 480"};
constexpr const char* quantize[] = {nullptr, "&  60", "%' 80", "% 120", "$'160", "$ 240", "#'320", "# 480"};
constexpr const char* select[] = {"ARP1", "ARP2", "ARP3", "ARP4", "ARP5", "ARP6"};
constexpr const char* hold[] = {"sync-off", "off", "on"};
constexpr const char* unitMultiply[] = {"50%", "66%", "75%", "100%", "133%", "150%", "200%"};
constexpr const char* keyMode[] = {"sort", "thru", "direct", "sort+direct", "thru+direct"};
constexpr const char* velocityMode[] = {"original", "thru"};
constexpr const char* changeTiming[] = {"realtime", "measure"};
constexpr const char* triggerMode[] = {"gate", "toggle"};

constexpr ValueNames synchroQuantizeStrings = valueNames(synchroQuantize);
constexpr ValueNames quantizeStrings = valueNames(quantize);
constexpr ValueNames selectStrings = valueNames(select);
constexpr ValueNames holdStrings = valueNames(hold);
constexpr ValueNames unitMultiplyStrings = valueNames(unitMultiply);
constexpr ValueNames keyModeStrings = valueNames(keyMode);
constexpr ValueNames velocityModeStrings = valueNames(velocityMode);
constexpr ValueNames changeTimingStrings = valueNames(changeTiming);
constexpr ValueNames triggerModeStrings = valueNames(triggerMode);

constexpr auto midiOutChannelTexts = generate<17, 7>([](Writer& w, int64_t v) {
    if (v == 16)
        w.text("kbd-ch");
    else
        w.number(v + 1);
});
constexpr auto midiOutChannelList = pointers<midiOutChannelTexts>();
constexpr ValueNames midiOutChannelStrings = listOf(midiOutChannelList);

// Offsets around 128 in the ranges 28..228 and 8..248.
constexpr Param8Spec offset128(const char* name, uint32_t minimum, uint32_t maximum,
                               const ValueNames* names = &Value128Strings)
{
    return row8(name, minimum, maximum, 128, names, 128);
}

constexpr Param8Spec rateOffset(const char* name)
{
    return offset128(name, 28, 228, &Value128PercentStrings);
}

constexpr Param16Spec assignType(const char* name, uint32_t maximum, uint32_t initial)
{
    return row16(name, 0, maximum, initial);
}

} // namespace

constexpr Param8Spec arpeggioCommonParam8Spec[ArpeggioCommonParam8::Sum] = {
    offOn("Switch", 0),
    row8("Synchro Quantize Value", 0, 7, 0, &synchroQuantizeStrings),
    offset128("Quantize Strength Offset", 28, 228),
    offset128("Gate Time Rate Offset", 28, 228),
    offset128("Velocity Rate Offset", 28, 228),
    offset128("Swing Offset", 8, 248),
    row8("Select", 0, 5, 0, &selectStrings),
};

constexpr Param16Spec arpeggioCommonParam16Spec[ArpeggioCommonParam16::Sum] = {
    row16("Tempo", 5, 300, 90, nullptr, 5),
};

constexpr Param8Spec arpeggioCommonFlagParam8Spec[ArpeggioCommonFlagParam8::Sum] = {
    offOn("Reflect", 0),
    row8("Counter", 0, 4, 0),
};

constexpr Param8Spec arpeggioPartParam8Spec[ArpeggioPartParam8::Sum] = {
    offOn("Switch", 0),
    offOn("MIDI Out Switch", 0),
    row8("MIDI Out Channel", 0, 16, 0, &midiOutChannelStrings),
    offOn("Loop", 1),
    row8("Hold", 0, 2, 1, &holdStrings),
    row8("Unit Multiply", 0, 6, 3, &unitMultiplyStrings),
    row8("Note Limit Low", 0, 127, 0, &NoteNameStrings),
    row8("Note Limit High", 0, 127, 127, &NoteNameStrings),
    row8("Velocity Limit Low", 1, 127, 1, nullptr, 1),
    row8("Velocity Limit High", 1, 127, 127, nullptr, 1),
    row8("Key Mode", 0, 4, 0, &keyModeStrings),
    row8("Velocity Mode", 0, 1, 0, &velocityModeStrings),
    row8("Change Timing", 0, 1, 1, &changeTimingStrings),
    row8("Quantize Value", 1, 7, 3, &quantizeStrings, 1),
    row8("Quantize Strength", 0, 100, 0, &PercentStrings),
    row8("Velocity Rate", 0, 200, 100, &PercentStrings),
    row8("GateTime Rate", 0, 200, 100, &PercentStrings),
    offset128("Swing", 8, 248),
    row8("Octave Range", 61, 67, 64, &Value64Strings),
    row8("Output Octave Shift", 54, 74, 64, &Value64Strings),
    row8("Accent Velocity Threshold", 0, 127, 64, &OffNumberStrings),
    offOn("Accent Start Quantize", 1),
    row8("Trigger Mode", 0, 1, 0, &triggerModeStrings),
    offOn("Random SFX", 1),
    offOn("Random SFX Key On Control", 1),
    signed64("Random SFX Velocity Offset", 64),
    rateOffset("Velocity Rate Offset ARP1"),
    rateOffset("Gate Time Rate Offset ARP1"),
    rateOffset("Velocity Rate Offset ARP2"),
    rateOffset("Gate Time Rate Offset ARP2"),
    rateOffset("Velocity Rate Offset ARP3"),
    rateOffset("Gate Time Rate Offset ARP3"),
    rateOffset("Velocity Rate Offset ARP4"),
    rateOffset("Gate Time Rate Offset ARP4"),
    rateOffset("Velocity Rate Offset ARP5"),
    rateOffset("Gate Time Rate Offset ARP5"),
    rateOffset("Velocity Rate Offset ARP6"),
    rateOffset("Gate Time Rate Offset ARP6"),
    offOn("ARP Note Mute", 0),
    offOn("ARP Fixed SD/BD", 0),
};

constexpr Param16Spec normalArpeggioPartParam16Spec[ArpeggioPartParam16::Sum] = {
    assignType("Assign Type SF1", 8447, 714), assignType("Assign Type SF2", 8447, 0),
    assignType("Assign Type SF3", 8447, 0),   assignType("Assign Type SF4", 8447, 0),
    assignType("Assign Type SF5", 8447, 0),   assignType("Assign Type SF6", 8447, 0),
};

constexpr Param16Spec drumArpeggioPartParam16Spec[ArpeggioPartParam16::Sum] = {
    assignType("Assign Type SF1", 65535, 714), assignType("Assign Type SF2", 65535, 0),
    assignType("Assign Type SF3", 65535, 0),   assignType("Assign Type SF4", 65535, 0),
    assignType("Assign Type SF5", 65535, 0),   assignType("Assign Type SF6", 65535, 0),
};

constexpr Param8Spec arpeggioPartFlagParam8Spec[ArpeggioPartFlagParam8::Sum] = {
    offOn("Next", 0),
    row8("Hold Off Mode", 0, 2, 1, &holdStrings),
};

// Each table holds a written row for every index of its enumeration.
static_assert(everyRowWritten(arpeggioCommonParam8Spec));
static_assert(everyRowWritten(arpeggioCommonParam16Spec));
static_assert(everyRowWritten(arpeggioCommonFlagParam8Spec));
static_assert(everyRowWritten(arpeggioPartParam8Spec));
static_assert(everyRowWritten(normalArpeggioPartParam16Spec));
static_assert(everyRowWritten(drumArpeggioPartParam16Spec));
static_assert(everyRowWritten(arpeggioPartFlagParam8Spec));

} // namespace CMA_vst_kelta_keltb
