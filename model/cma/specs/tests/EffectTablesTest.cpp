/*
 * Checks the parameter, type and category tables of five effect kinds, first for structure and
 * then against quoted values. The kinds array puts each kind's tables behind one struct, so the
 * structural tests walk all five with the same loops over types and slots. The other tests index
 * single tables to pin rows that one kind shares with another, exact spellings and the ends of the
 * value name lists. Nothing here writes to a table, so the tests can run in any order.
 */
#include "model/cma/specs/EffectSpecTables.h"
#include "model/cma/specs/EffectValueNameLists.h"
#include "model/cma/specs/ValueNameLists.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace CMA_vst_kelta_keltb;

namespace {

// One effect kind's tables, seen through spans.
struct Kind {
    const char* label;
    const EffectTypeSpec* types;
    const EffectBank* banks;
    // Bounds both types and banks, which run in parallel by type number. The pointers carry no
    // length, so a sum larger than either table would send the loops past its end.
    uint16_t typeSum;
    const EffectCategorySpec* categories;
    uint16_t categorySum;
    // Parameter slots the loops visit in each type: 32 for insertion L, 16 for the other kinds. A
    // smaller number would leave the upper slots unchecked.
    uint16_t slots;
};

const Kind kinds[] = {
    {"insertion", insertionParameterSpecTable.data(), insertionTypeTable.data(), insertionTypeSum,
     insertionCategoryTable, insertionCategorySum, 16},
    {"insertion L", insertionLParameterSpecTable.data(), insertionLTypeTable.data(), insertionLTypeSum,
     insertionLCategoryTable, insertionLCategorySum, 32},
    {"reverb", reverbParameterSpecTable.data(), reverbTypeTable.data(), reverbTypeSum, reverbCategoryTable,
     reverbCategorySum, 16},
    {"chorus", chorusParameterSpecTable.data(), chorusTypeTable.data(), chorusTypeSum, chorusCategoryTable,
     chorusCategorySum, 16},
    {"master", masterParameterSpecTable.data(), masterTypeTable.data(), masterTypeSum, masterCategoryTable,
     masterCategorySum, 16},
};

// Counts the slots whose row has a nonzero count. Unused slots may lie between used ones, so it
// visits all of them instead of stopping at the first zero.
uint16_t activeSlots(const EffectTypeSpec& type, uint16_t slots)
{
    uint16_t active = 0;
    for (uint16_t s = 0; s < slots; ++s)
        active += type.parameters[s].count != 0;
    return active;
}

TEST(EffectTables, RowsAreWellFormedAndTemplatesStayInRange)
{
    for (const Kind& kind : kinds) {
        for (uint16_t t = 0; t < kind.typeSum; ++t) {
            const EffectTypeSpec& type = kind.types[t];
            SCOPED_TRACE(std::string(kind.label) + " " + type.name);
            // Without a template the inner loop below would pass without comparing anything.
            // ASSERT ends the whole test, so later types and kinds are not visited after such a
            // failure.
            ASSERT_GE(type.templateSum, 1);
            for (uint16_t s = 0; s < kind.slots; ++s) {
                const EffectParameterSpec& row = type.parameters[s];
                // A count of zero marks an unused slot. It still has a name and a value list, and
                // the list is compared by address, so an equal copy would fail.
                if (row.count == 0) {
                    EXPECT_STREQ(row.name, "---");
                    EXPECT_EQ(row.valueNames, &IsntEffectiveStrings);
                } else {
                    // Both limits belong to the range, hence the + 1: limits of 1 and 127 need a
                    // count of 127, while 0 and 127 need 128.
                    EXPECT_EQ(row.count, static_cast<uint32_t>(row.maximum - row.minimum + 1)) << s;
                    if (row.valueNames != nullptr) {
                        // Names are looked up by value, not by distance from the minimum, so the
                        // maximum itself must be a valid index: a maximum of 127 needs at least
                        // 128 names.
                        EXPECT_LT(row.maximum, row.valueNames->size) << s;
                    }
                }
                // Each template supplies a value for every slot. An unused slot has to hold 0, and
                // a used one has to start inside its row's limits.
                for (uint16_t k = 0; k < type.templateSum; ++k) {
                    uint16_t const value = type.templates[k].values[s];
                    if (row.count == 0) {
                        EXPECT_EQ(value, 0) << s;
                    } else {
                        EXPECT_TRUE(value >= row.minimum && value <= row.maximum) << s << " " << value;
                    }
                }
            }
        }
    }
}

TEST(EffectTables, BanksAndCategoriesFindTheirTypes)
{
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.label);
        // Starts at 1 because each category is compared with the one before it. The strict order
        // also rules out two categories that begin at the same type.
        for (uint16_t c = 1; c < kind.categorySum; ++c)
            EXPECT_LT(kind.categories[c - 1].firstType, kind.categories[c].firstType);
        // Type 0 stays out, so its bank may equal another type's. The inner loop starts after t
        // and meets each pair once: four types give the pairs 1-2, 1-3 and 2-3. A clash needs both
        // msb and lsb to match.
        for (uint16_t t = 1; t < kind.typeSum; ++t)
            for (uint16_t u = t + 1; u < kind.typeSum; ++u)
                EXPECT_FALSE(kind.banks[t].msb == kind.banks[u].msb && kind.banks[t].lsb == kind.banks[u].lsb)
                    << kind.types[t].name << " " << kind.types[u].name;
    }
}

TEST(EffectTables, TypesTakenFromInsertionTypes)
{
    // Maps a chorus type number to its insertion type. The run skips 8 and 20 and then jumps:
    // chorus 8 maps to 9, 19 to 21 and 22 to 53. Every chorus type needs an entry, so a new type
    // has to be added here before the loop reaches it.
    const uint16_t chorusFrom[] = {0,  1,  2,  3,  4,  5,  6,  7,  9,  10, 11, 12,
                                   13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 53};
    for (uint16_t c = 1; c < chorusTypeSum; ++c) {
        const EffectTypeSpec& insertion = insertionParameterSpecTable[chorusFrom[c]];
        SCOPED_TRACE(insertion.name);
        EXPECT_STREQ(chorusParameterSpecTable[c].name, insertion.name);
        EXPECT_EQ(chorusTypeTable[c].msb, insertionTypeTable[chorusFrom[c]].msb);
        EXPECT_EQ(chorusTypeTable[c].lsb, insertionTypeTable[chorusFrom[c]].lsb);
        EXPECT_EQ(chorusParameterSpecTable[c].templateSum, insertion.templateSum);
        // Only slots used by the chorus type are compared. A slot that it drops is named "---"
        // there, while the insertion row keeps its real name.
        for (uint16_t s = 0; s < 16; ++s)
            if (chorusParameterSpecTable[c].parameters[s].count != 0) {
                EXPECT_STREQ(chorusParameterSpecTable[c].parameters[s].name, insertion.parameters[s].name);
            }
    }
    EXPECT_EQ(activeSlots(chorusParameterSpecTable[11], 16), 12); // G Chorus without dry/wet
    // Insertion type 12 is the source of chorus type 11 in the map above; the counts differ by the
    // one dropped slot.
    EXPECT_EQ(activeSlots(insertionParameterSpecTable[12], 16), 13);
    EXPECT_EQ(activeSlots(chorusParameterSpecTable[16], 16), 6); // HVM Flanger without "Mix"
    EXPECT_EQ(activeSlots(chorusParameterSpecTable[19], 16), 7); // HVM Phaser Mono keeps all

    // Works like chorusFrom, but type 0 takes part too: master 0 maps to insertion 11 and master 8
    // to 46. With nine entries, masterTypeSum must not exceed nine.
    const uint16_t masterFrom[] = {11, 31, 32, 34, 38, 41, 43, 45, 46};
    for (uint16_t m = 0; m < masterTypeSum; ++m) {
        EXPECT_STREQ(masterParameterSpecTable[m].name, insertionParameterSpecTable[masterFrom[m]].name);
        EXPECT_EQ(masterParameterSpecTable[m].templates,
                  insertionParameterSpecTable[masterFrom[m]].templates);
        for (uint16_t s = 0; s < 16; ++s) {
            EXPECT_STREQ(masterParameterSpecTable[m].parameters[s].name,
                         insertionParameterSpecTable[masterFrom[m]].parameters[s].name);
            EXPECT_EQ(masterParameterSpecTable[m].parameters[s].maximum,
                      insertionParameterSpecTable[masterFrom[m]].parameters[s].maximum);
        }
    }

    const EffectTypeSpec& qvlHall = reverbParameterSpecTable[3];
    EXPECT_STREQ(qvlHall.name, "QVL Hall");
    EXPECT_EQ(qvlHall.parameters[2].maximum, 127);
    EXPECT_EQ(qvlHall.parameters[10].maximum, 127);
    // Slot 9 is unused although slot 10 has a maximum of 127, so code that walks the slots must
    // not stop at the first unused one.
    EXPECT_EQ(qvlHall.parameters[9].count, 0u);
    EXPECT_EQ(insertionParameterSpecTable[1].parameters[2].maximum, 63);
}

TEST(EffectTables, NamesAsTheRowsGiveThem)
{
    // The trailing space is part of the name. Reverb type 2 has the same words without it, and an
    // exact comparison tells them apart.
    EXPECT_STREQ(reverbParameterSpecTable[1].parameters[0].name, "Reverb Time ");
    EXPECT_STREQ(reverbParameterSpecTable[2].parameters[0].name, "Reverb Time");
    EXPECT_STREQ(insertionParameterSpecTable[38].parameters[7].name, "Emphasis ");
    const EffectParameterSpec& shelfGain = insertionParameterSpecTable[48].parameters[1];
    // The value is the position in the list, with 0.1 dB per step around 180: 60 gives (60 - 180)
    // / 10 = -12.0, 300 gives +12.0 and 181 gives +0.1.
    EXPECT_STREQ(shelfGain.valueNames->nameOf(60), "-12.0dB");
    EXPECT_STREQ(shelfGain.valueNames->nameOf(300), "+12.0dB");
    EXPECT_STREQ(shelfGain.valueNames->nameOf(181), "+0.1dB");
    const EffectParameterSpec& tempoSpeed = insertionParameterSpecTable[19].parameters[0];
    EXPECT_STREQ(tempoSpeed.valueNames->nameOf(5), "16th");
    EXPECT_STREQ(tempoSpeed.valueNames->nameOf(29), "4thX16");
    // Slot 23 lies in the upper half that only the 32-slot kind has, so a loop limit of 16 would
    // cut this type short.
    EXPECT_STREQ(insertionLParameterSpecTable[1].parameters[23].name, "BPF10 Gain");
    EXPECT_EQ(insertionLParameterSpecTable[1].parameters[23].center, 64);
    EXPECT_EQ(insertionLParameterSpecTable[1].parameters[24].count, 0u);
    EXPECT_STREQ(insertionLParameterSpecTable[0].templates[0].name, "---");
}

// The quoted ends of every effect list: its size, first names and last names.
struct ListCase {
    const char* label;
    const ValueNames* list;
    uint32_t size;
    std::vector<const char*> first;
    // Names at the tail in list order; the final one belongs to position size - 1. Quoting more
    // names than the list holds would make the position computed below wrap around.
    std::vector<const char*> last;
};

TEST(EffectTables, ValueNameListsHoldTheirEnds)
{
    // Sizes and ends confirm each other where the steps are even: PhaseDiff has 128 names 3
    // degrees apart, so 127 steps from -192 arrive at +189. Gain needs 129 names because -64 and
    // +64 are both included.
    const ListCase cases[] = {
        {"L1", &effectDataAssignTable1, 128, {"0.00Hz", "0.04Hz", "0.08Hz"}, {"37.0Hz", "39.7Hz"}},
        {"L2", &effectDataAssignTable2, 128, {"0.0ms", "0.1ms", "0.2ms"}, {"48.4ms", "50.0ms"}},
        {"L3", &effectDataAssignTable3, 61, {"20Hz", "22Hz", "25Hz"}, {"18.0kHz", "20.0kHz"}},
        {"L4", &effectDataAssignTable4, 70, {"0.3s", "0.4s", "0.5s"}, {"25.0s", "30.0s"}},
        {"L5", &effectDataAssignTable5, 128, {"0.1ms", "1.7ms", "3.2ms"}, {"198.4ms", "200.0ms"}},
        {"L6", &effectDataAssignTable6, 128, {"0.1", "0.3", "0.4"}, {"19.8", "20.0"}},
        {"L7", &effectDataAssignTable7, 128, {"0.1ms", "3.2ms", "6.4ms"}, {"396.9ms", "400.0ms"}},
        {"L8", &effectDataAssignTable8, 30, {"1ms", "2ms", "3ms"}, {"180ms", "200ms"}},
        {"L9", &effectDataAssignTable9, 24, {"10ms", "15ms", "25ms"}, {"2400ms", "3000ms"}},
        {"L10", &effectDataAssignTable10, 8, {"1.0", "1.5", "2.0"}, {"10.0", "20.0"}},
        {"L11", &effectDataAssignTable11, 105, {"0.5m", "0.8m", "1.0m"}, {"29.9m", "30.2m"}},
        {"L13", &effectDataAssignTable13, 128, {"44.1kHz", "22.1kHz", "14.7kHz"}, {"347.2Hz", "344.5Hz"}},
        {"L14", &effectDataAssignTable14, 30, {"32nd/3", "64th.", "32nd"}, {"4thX15", "4thX16"}},
        {"L15", &effectDataAssignTable15, 56, {"-@dB", "-60dB", "-57dB"}, {"+17dB", "+18dB"}},
        {"L17", &effectDataAssignTable17, 128, {"0.3ms", "0.9ms", "1.8ms"}, {"225ms", "227ms"}},
        {"L18", &effectDataAssignTable18, 128, {"2.6ms", "3.0ms", "3.4ms"}, {"2128ms", "2171ms"}},
        {"L19", &effectDataAssignTable19, 128, {"0.5Hz", "1.5Hz", "2.0Hz"}, {"4.73kHz", "5.00kHz"}},
        {"L20", &effectDataAssignTable20, 140, {"0.09ms", "0.11ms", "0.13ms"}, {"35.77ms", "36.21ms"}},
        {"L21", &effectDataAssignTable21, 17, {"-180", "-158", "-135"}, {"158", "180"}},
        {"L22", &effectDataAssignTable22, 236, {"0.040Hz", "0.042Hz", "0.045Hz"}, {"9.757Hz", "10.00Hz"}},
        {"L23", &effectDataAssignTable23, 253, {"0.100Hz", "0.103Hz", "0.105Hz"}, {"9.841Hz", "10.00Hz"}},
        {"L24", &effectDataAssignTable24, 255, {"0.100Hz", "0.103Hz", "0.105Hz"}, {"19.51Hz", "20.00Hz"}},
        {"L25", &effectDataAssignTable25, 70, {"0.3s", "0.4s", "0.5s"}, {"17.0s", "18.0s"}},
        {"L26", &effectDataAssignTable26, 70, {"0.3s", "0.4s", "0.5s"}, {"8.0s", "10.0s"}},
        {"L28", &effectDataAssignTable28, 201, {"-@dB", "-138.0dB", "-120.0dB"}, {"-0.13dB", "0.00dB"}},
        {"L29", &effectDataAssignTable29, 201, {"0.022ms", "0.023ms", "0.024ms"}, {"49.77ms", "50.40ms"}},
        {"L30", &effectDataAssignTable30, 201, {"10.88ms", "10.90ms", "10.94ms"}, {"538.90ms", "544.22ms"}},
        {"L31", &effectDataAssignTable31, 137, {"16.0Hz", "17.0Hz", "18.0Hz"}, {"37.5kHz", "40.0kHz"}},
        {"L32", &effectDataAssignTable32, 61, {"0.50", "0.53", "0.56"}, {"15.10", "16.00"}},
        {"ER", &effectDataAssignTableERBalance, 129, {"E64>R", "E63>R", "E62>R"}, {"E<R63", "E<R64"}},
        {"DW", &effectDataAssignTableDWBalance, 129, {"D64>W", "D63>W", "D62>W"}, {"D<W63", "D<W64"}},
        {"RH", &effectDataAssignTableRHBalance, 129, {"R64>H", "R63>H", "R62>H"}, {"R<H63", "R<H64"}},
        {"Gain", &effectDataAssignTableGain, 129, {"-64dB", "-63dB", "-62dB"}, {"+63dB", "+64dB"}},
        {"TimeMs", &effectDataAssignTableTimeMs, 129, {"-64ms", "-63ms", "-62ms"}, {"+63ms", "+64ms"}},
        {"Detune",
         &effectDataAssignTableDetune,
         129,
         {"-64cent", "-63cent", "-62cent"},
         {"+63cent", "+64cent"}},
        {"PhaseDiff",
         &effectDataAssignTableLfoPhaseDifference,
         128,
         {"-192deg", "-189deg", "-186deg"},
         {"+186deg", "+189deg"}},
        {"MicAngle", &effectDataAssignTableMicLRAngle, 128, {"0deg", "3deg", "6deg"}, {"378deg", "381deg"}},
        {"Presence", &effectDataAssignTablePresence, 21, {"-10", "-9", "-8"}, {"+9", "+10"}},
        {"Compress", &effectDataAssignTableCompress, 128, {"-127dB", "-126dB", "-125dB"}, {"-1dB", "0dB"}},
        {"ResOffset",
         &effectDataAssignTableResonanceOffset,
         128,
         {"-32.0", "-31.5", "-31.0"},
         {"+31.0", "+31.5"}},
        {"Overdrive",
         &effectDataAssignTableOverdrive,
         128,
         {"0.0dB", "+0.5dB", "+1.0dB"},
         {"+63.0dB", "+63.5dB"}},
        {"Output",
         &effectDataAssignTableOutput,
         128,
         {"-32.0dB", "-31.5dB", "-31.0dB"},
         {"+31.0dB", "+31.5dB"}},
        {"LoFiGain", &effectDataAssignTableLoFiOutputGain, 43, {"-6dB", "-5dB", "-4dB"}, {"+35dB", "+36dB"}},
        {"Resonance", &effectDataAssignTableResonance, 128, {"-16", "-15", "-14"}, {"+110", "+111"}},
        {"FBHiDamp", &effectDataAssignTableFBHiDampOfstR, 21, {"-10.0", "-0.9", "-0.8"}, {"0.9", "10.0"}},
        {"Hvm501",
         &effectDataAssignTableHvm501EqGain,
         361,
         {"-18.0dB", "-17.9dB", "-17.8dB"},
         {"+17.9dB", "+18.0dB"}},
        {"Voco", &effectDataAssignTableVocoHPFCutoffFrequency, 61, {"---", "---", "---"}, {"---", "---"}},
        {"Percent", &PercentStrings, 201, {"0%", "1%", "2%"}, {"199%", "200%"}},
        {"PercentOffset", &PercentOffset100Strings, 201, {"-100%", "-99%", "-98%"}, {"+99%", "+100%"}},
        {"Division10", &ValueDivision10Strings, 256, {"0.0", "0.1", "0.2"}, {"25.4", "25.5"}},
        {"Plus1", &ValuePlus1Strings, 128, {"1", "2", "3"}, {"127", "128"}},
        {"Isnt", &IsntEffectiveStrings, 128, {"----", "----"}, {"----"}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A wrong size makes the tail positions meaningless, so the test stops at the first such
        // list and leaves the remaining cases unread.
        ASSERT_EQ(c.list->size, c.size);
        for (uint32_t i = 0; i < c.first.size(); ++i)
            EXPECT_STREQ(c.list->nameOf(i), c.first[i]);
        // Maps the quoted tail to its positions: with 128 names and two quoted, i = 0 reads 126
        // and i = 1 reads 127.
        for (uint32_t i = 0; i < c.last.size(); ++i)
            EXPECT_STREQ(c.list->nameOf(c.size - c.last.size() + i), c.last[i]);
    }
    // LGain and LDetune rows name their lists.
    EXPECT_EQ(insertionParameterSpecTable[4].parameters[13].valueNames, &effectDataAssignTableGain);
    EXPECT_EQ(insertionParameterSpecTable[16].parameters[0].valueNames, &effectDataAssignTableDetune);
    const ValueNames& voco = effectDataAssignTableVocoHPFCutoffFrequency;
    // Both ends of this list are "---", so its case above says nothing about the names between
    // them. These positions pin the real ones, up to 58; 59 and 60 are placeholders again.
    EXPECT_STREQ(voco.nameOf(27), "thru");
    EXPECT_STREQ(voco.nameOf(28), "500Hz");
    EXPECT_STREQ(voco.nameOf(31), "700Hz");
    EXPECT_STREQ(voco.nameOf(56), "12.0kHz");
    EXPECT_STREQ(voco.nameOf(58), "16.0kHz");
}

// Every name of every effect row reads back to its value, within the row's
// range, except where a list repeats a name.
TEST(EffectTables, NamesOfEveryRowReadBack)
{
    for (const Kind& kind : kinds)
        for (uint16_t t = 0; t < kind.typeSum; ++t)
            for (uint16_t s = 0; s < kind.slots; ++s) {
                const EffectParameterSpec& row = kind.types[t].parameters[s];
                if (row.count == 0 || row.valueNames == nullptr)
                    continue;
                // A 32-bit counter can step past a 16-bit maximum: after 65535 comes 65536 and the
                // loop ends, where a 16-bit counter would return to 0.
                for (uint32_t v = row.minimum; v <= row.maximum; ++v) {
                    const char* name = row.valueNames->nameOf(v);
                    uint32_t first = row.minimum;
                    // Needs no upper bound, since it matches at v itself at the latest.
                    while (std::strcmp(row.valueNames->nameOf(first), name) != 0)
                        ++first;
                    // An earlier value in the range has the same text, so reading the name back
                    // would give that earlier value. This is accepted for the two placeholder
                    // spellings only.
                    if (first != v) {
                        EXPECT_TRUE(std::strcmp(name, "---") == 0 || std::strcmp(name, "----") == 0)
                            << kind.types[t].name << " " << s << " " << name;
                    }
                }
            }
}

} // namespace
