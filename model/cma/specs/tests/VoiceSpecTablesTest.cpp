/*
 * Checks the voice parameter tables, which come in a normal and a drum version behind one spec
 * interface. A spec is bound to a type leaf with initTypeBase and then answers from the table that
 * the leaf's current value selects, so the tests write the leaf and read the spec again without
 * rebinding. The later tests go past the interface and compare single table rows with literal
 * fields and names through checkRow and checkName.
 */
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/specs/ParamSpecTableInterface.h"

#include "SpecTableChecks.h"

using namespace CMA_vst_kelta_keltb;
using namespace SpecTableChecks;

namespace {

// A voice type leaf whose value the test sets directly.
class TypeLeaf : public ModelSrv_vst_kelta_keltb::ModelLeafBase<unsigned char> {
public:
    // The leaf has no parent, so it stands alone outside a model tree and nothing but the test
    // changes its value.
    TypeLeaf() : ModelLeafBase(nullptr, "type") {}
    // Hands out the public field and returns 0 whatever the flag says, so a spec sees a new type
    // on its next query.
    uint32_t get(unsigned char& value, bool) override
    {
        value = type;
        return 0;
    }
    // Type 0 selects the normal voice tables and 1 the drum voice tables. It starts at 0, so a
    // test that binds a fresh leaf begins with the normal voice.
    unsigned char type = 0;
};

using CommonSpec = ParamSpecTableInterface<unsigned char, &voiceCommonParam8SpecTable, 2, 93>;
using ElementSpec = ParamSpecTableInterface<unsigned char, &voiceElementParam8SpecTable, 2, 137>;
using ElementWaveSpec = ParamSpecTableInterface<unsigned short, &voiceElementParam16SpecTable, 2, 1>;
using AuditionSpec = ParamSpecTableInterface<unsigned char, &voiceAuditionParam8SpecTable, 2, 2>;
using AuditionPhraseSpec = ParamSpecTableInterface<unsigned short, &voiceAuditionParam16SpecTable, 2, 1>;
using VoiceInsertionSpec = ParamSpecTableInterface<unsigned char, &effectInsertionParam8ParameterSpec, 2, 1>;

// Counts the rows the current type does not have, recognised by a sum of 0. For each of them it
// also expects the placeholder name and that updates are refused, so a row that is only half
// absent shows up as a failure. The result depends on the bound leaf's value at the time of the
// call.
template <typename Spec> uint16_t absentRows(Spec& spec)
{
    uint16_t absent = 0;
    for (uint16_t p = 0; p < spec.parameterSum(); ++p) {
        if (spec.sum(p) == 0) {
            ++absent;
            EXPECT_STREQ(spec.parameterName(p, 255), "--");
            EXPECT_FALSE(spec.isEnableUpdate(p));
        }
    }
    return absent;
}

TEST(VoiceSpecs, TheTypeLeafSelectsTheTable)
{
    // The 16-bit wave table takes its type from the same byte leaf as the 8-bit tables. The two
    // initial values tell the tables apart: 1 belongs to the normal voice and 2030 to the drum
    // voice.
    ElementWaveSpec wave;
    EXPECT_EQ(wave.initial(0), 1); // no leaf bound yet
    TypeLeaf leaf;
    wave.initTypeBase(&leaf);
    leaf.type = 1;
    EXPECT_EQ(wave.getTypeIndx(), 1);
    EXPECT_EQ(wave.initial(0), 2030);
    leaf.type = 5; // names no table
    // A type beyond the two tables falls back to index 0 and so to the normal voice, which keeps
    // the table lookup within range.
    EXPECT_EQ(wave.getTypeIndx(), 0);
    EXPECT_EQ(wave.initial(0), 1);
}

TEST(VoiceSpecs, BoundsFollowTheTypeOnlyWhereTheTablesDiffer)
{
    TypeLeaf leaf;
    CommonSpec common;
    // Binding comes before the first query; after that, assigning leaf.type is enough to switch
    // tables.
    common.initTypeBase(&leaf);
    using namespace VoiceCommonParam8;
    EXPECT_EQ(common.maximum(NumberOfElement), 8);
    EXPECT_EQ(common.initial(VoiceCategoryMain), 17);
    leaf.type = 1;
    // The drum voice counts 73 elements where the normal voice has 8. The minimum is 0 in both
    // tables, so only the upper bound moves with the type.
    EXPECT_EQ(common.maximum(NumberOfElement), 73);
    EXPECT_EQ(common.minimum(NumberOfElement), 0);
    // Same bounds for both types, an initial value of the drum voice's own.
    EXPECT_EQ(common.maximum(VoiceCategoryMain), 17);
    EXPECT_EQ(common.initial(VoiceCategoryMain), 12);
}

TEST(VoiceSpecs, RowsTheTypeLacksAreNotPassedOn)
{
    CommonSpec common;
    TypeLeaf leaf;
    common.initTypeBase(&leaf);
    // Row 37 exists in the drum table only. With type 0 its updates must be refused, and the same
    // call must allow them once the leaf says 1.
    EXPECT_FALSE(common.isEnableUpdate(37));
    leaf.type = 1;
    EXPECT_TRUE(common.isEnableUpdate(37));
    EXPECT_STREQ(common.parameterName(37, 255), "Ins-EF Reverb Send Level");
    // The two special part indexes are no rows of the table: All must pass and Void must be
    // refused, here with the drum type selected.
    EXPECT_TRUE(common.isEnableUpdate(ModelSrv_vst_kelta_keltb::ModelPartIndex_All));
    EXPECT_FALSE(common.isEnableUpdate(ModelSrv_vst_kelta_keltb::ModelPartIndex_Void));
}

TEST(VoiceSpecs, EveryInstanceHasTwoTypesAndNoCurrentType)
{
    CommonSpec common;
    ElementSpec element;
    VoiceInsertionSpec insertion;
    TypeLeaf leaf;
    // The leaf is set to the drum type before the loop so that the 0 expected from currentType
    // shows that this method does not follow the leaf. The table in use is reported by getTypeIndx
    // instead.
    leaf.type = 1;
    common.initTypeBase(&leaf);
    using Spec = ModelSrv_vst_kelta_keltb::ParameterSpecInterface<unsigned char>;
    // The specs are different template instances, so they are cast to their shared base to fit in
    // one list. That also sends the calls through the interface that other code uses.
    for (Spec* spec :
         {static_cast<Spec*>(&common), static_cast<Spec*>(&element), static_cast<Spec*>(&insertion)}) {
        EXPECT_EQ(spec->typeSum(), 2);
        EXPECT_EQ(spec->currentType(), 0);
    }
    // These sums count table rows, absent ones included, and stay the same for both types. A loop
    // over a spec must therefore test sum(p), as absentRows does.
    EXPECT_EQ(common.parameterSum(), 93);
    EXPECT_EQ(element.parameterSum(), 137);
}

TEST(VoiceSpecs, EachTypeLacksItsOwnRows)
{
    TypeLeaf leaf;
    CommonSpec common;
    ElementSpec element;
    common.initTypeBase(&leaf);
    element.initTypeBase(&leaf);
    // Of the 93 common rows the normal voice lacks 2, row 37 among them, and the drum voice lacks
    // 52, which leaves it 41. Of the 137 element rows the normal voice has all and the drum voice
    // 137 - 106 = 31. Adding or removing a row in one table changes these numbers.
    EXPECT_EQ(absentRows(common), 2);
    EXPECT_EQ(absentRows(element), 0);
    leaf.type = 1;
    EXPECT_EQ(absentRows(common), 52);
    EXPECT_EQ(absentRows(element), 106);
}

TEST(VoiceSpecs, EveryNamedValueReadsBackThroughItsName)
{
    TypeLeaf leaf;
    CommonSpec common;
    ElementSpec element;
    AuditionSpec audition;
    AuditionPhraseSpec phrase;
    VoiceInsertionSpec insertion;
    common.initTypeBase(&leaf);
    element.initTypeBase(&leaf);
    insertion.initTypeBase(&leaf);
    // The leaf is written before the checks because checkRoundTrips asks the spec for its rows as
    // it goes. A row that is absent for the type has a sum of 0 and so contributes no positions.
    for (unsigned char type : {0, 1}) {
        leaf.type = type;
        checkRoundTrips(common);
        checkRoundTrips(element);
        checkRoundTrips(audition);
        checkRoundTrips(phrase);
        checkRoundTrips(insertion);
    }
}

// Compares chosen rows of both voice types with their expected fields. checkRow derives the count
// from the bounds, so Pan with 1 to 127 must have 127 values and Note Shift with 40 to 88 must
// have 49. Only rows that use their whole range belong here; those that serve fewer values are
// checked in the next test.
TEST(VoiceSpecs, RowsHoldTheirFields)
{
    // The columns are label, row, name, minimum, maximum, center, initial, lowest name and highest
    // name. Names are looked up by value and not by offset from the minimum: EQ Low Frequency
    // starts at 46, and entry 46 is 50.1Hz. Its center of 0 lies below that minimum, so center is
    // not bound to the range. Two null names mean that the row must have no name list, and a row
    // with equal bounds, such as Key Assign, has the single value 1.
    const RowCase cases[] = {
        {"common 0", view(normalVoiceCommonParam8Spec[0]), "Voice Category (Main)", 0, 17, 0, 17, nullptr,
         nullptr},
        {"drum common 0", view(drumVoiceCommonParam8Spec[0]), "Voice Category (Main)", 0, 17, 0, 12, nullptr,
         nullptr},
        {"common 5", view(normalVoiceCommonParam8Spec[5]), "Pan", 1, 127, 64, 64, "L63", "R63"},
        {"common 6", view(normalVoiceCommonParam8Spec[6]), "Note Shift", 40, 88, 64, 64, "-24", "+24"},
        {"common 18", view(normalVoiceCommonParam8Spec[18]), "Assignable Knob 2 Value", 0, 127, 64, 64, "-64",
         "+63"},
        {"common 22", view(normalVoiceCommonParam8Spec[22]), "Number of Element", 0, 8, 0, 8, nullptr,
         nullptr},
        {"drum common 22", view(drumVoiceCommonParam8Spec[22]), "Number of Element", 0, 73, 0, 73, nullptr,
         nullptr},
        {"common 26", view(normalVoiceCommonParam8Spec[26]), "Micro Tuning Scale", 0, 12, 0, 0, "Equal",
         "Arabic 3"},
        {"common 28", view(normalVoiceCommonParam8Spec[28]), "Pitch Bend Range Upper", 16, 88, 64, 66,
         "-48semi", "+24semi"},
        {"common 40", view(normalVoiceCommonParam8Spec[40]), "Controller Set1 Destination", 0, 101, 0, 0,
         "off", "Mono/Poly"},
        {"common 56", view(normalVoiceCommonParam8Spec[56]), "Controller Set6 Depth", 0, 127, 64, 64, "-64",
         "+63"},
        {"common 58", view(normalVoiceCommonParam8Spec[58]), "LFO Wave", 0, 12, 0, 0, "triangle", "user"},
        {"common 64", view(normalVoiceCommonParam8Spec[64]), "LFO Hold Time", 0, 127, 0, 127, "0", "hold"},
        {"common 68", view(normalVoiceCommonParam8Spec[68]), "LFO Set1 Destination", 0, 69, 0, 2, "insA-prm1",
         "LFO spd"},
        {"common 74", view(normalVoiceCommonParam8Spec[74]), "User LFO Cycle", 0, 6, 0, 6, "2 steps",
         "16 steps"},
        {"common 91", view(normalVoiceCommonParam8Spec[91]), "User LFO Step Value16", 0, 127, 0, 64, "-64",
         "+63"},
        {"common 92", view(normalVoiceCommonParam8Spec[92]), "LFO Random Speed Depth", 0, 127, 0, 0, nullptr,
         nullptr},
        {"drum common 38", view(drumVoiceCommonParam8Spec[38]), "Ins-EF Chorus Send Level", 0, 127, 0, 0,
         nullptr, nullptr},
        {"element 3", view(normalVoiceElementParam8Spec[3]), "Rcv Note Off", 1, 1, 1, 1, "on", "on"},
        {"element 4", view(normalVoiceElementParam8Spec[4]), "Key Assign", 1, 1, 1, 1, "multi", "multi"},
        {"element 10", view(normalVoiceElementParam8Spec[10]), "Tessel Control", 0, 7, 0, 0, "normal",
         "AF 2 on"},
        {"element 18", view(normalVoiceElementParam8Spec[18]), "Element Reverb Send Level", 127, 127, 0, 127,
         nullptr, nullptr},
        {"element 30", view(normalVoiceElementParam8Spec[30]), "LFO Set3 Element Sw", 0, 1, 0, 1, "off",
         "on"},
        {"element 31", view(normalVoiceElementParam8Spec[31]), "Key On Delay Tempo", 5, 21, 5, 11, "16th",
         "4th x 8"},
        {"element 51", view(normalVoiceElementParam8Spec[51]), "Level Scaling Break Point 1", 0, 124, 0, 36,
         "C -2", "E  8"},
        {"element 54", view(normalVoiceElementParam8Spec[54]), "Level Scaling Break Point 4", 3, 127, 3, 72,
         "D#-2", "G  8"},
        {"element 55", view(normalVoiceElementParam8Spec[55]), "Level Scaling Offset 1", 0, 255, 0, 128,
         "-128", "+127"},
        {"element 59", view(normalVoiceElementParam8Spec[59]), "Level Key Follow Sensitivity", 0, 127, 0, 64,
         "-200%", "+200%"},
        {"element 60", view(normalVoiceElementParam8Spec[60]), "Coarse Tune", 16, 112, 16, 64, "-48semi",
         "+48semi"},
        {"element 61", view(normalVoiceElementParam8Spec[61]), "Fine Tune", 0, 127, 0, 64, "-64cent",
         "+63cent"},
        {"element 91", view(normalVoiceElementParam8Spec[91]), "Filter Gain", 0, 255, 0, 230, nullptr,
         nullptr},
        {"element 100", view(normalVoiceElementParam8Spec[100]), "FEG Decay2 Level", 0, 255, 0, 255, "-128",
         "+127"},
        {"element 112", view(normalVoiceElementParam8Spec[112]), "Filter Cutoff Scaling Break Point 4", 3,
         127, 3, 72, "D#-2", "G  8"},
        {"element 117", view(normalVoiceElementParam8Spec[117]), "Filter Cutoff Key Follow Sensitivity", 0,
         127, 0, 74, "-200%", "+200%"},
        {"element 119", view(normalVoiceElementParam8Spec[119]), "EQ Type", 0, 5, 0, 0, "2 Band", "thru"},
        {"element 121", view(normalVoiceElementParam8Spec[121]), "EQ Low Frequency", 46, 251, 0, 54, "50.1Hz",
         "12.9kHz"},
        {"element 122", view(normalVoiceElementParam8Spec[122]), "EQ Low Gain", 32, 96, 32, 64, "-12.00dB",
         "+12.00dB"},
        {"element 123", view(normalVoiceElementParam8Spec[123]), "EQ High Frequency", 131, 241, 0, 231,
         "503.8Hz", "10.1kHz"},
        {"element 133", view(normalVoiceElementParam8Spec[133]), "LFO Phase Offset", 0, 5, 0, 0, "0~",
         "270~"},
        {"element 136", view(normalVoiceElementParam8Spec[136]), "LFO Set3 Depth Offset", 0, 127, 0, 127,
         nullptr, nullptr},
        {"drum element 0", view(drumVoiceElementParam8Spec[0]), "Key Switch", 0, 1, 1, 1, "off", "on"},
        {"drum element 5", view(drumVoiceElementParam8Spec[5]), "Alternate Group", 0, 127, 0, 0, "off",
         "127"},
        {"drum element 39", view(drumVoiceElementParam8Spec[39]), "AEG Decay2 Time", 0, 127, 0, 64, "0",
         "hold"},
        {"drum element 85", view(drumVoiceElementParam8Spec[85]), "LPF Cutoff Frequency", 0, 255, 0, 255,
         nullptr, nullptr},
        {"drum element 124", view(drumVoiceElementParam8Spec[124]), "EQ High Gain", 32, 96, 32, 64,
         "-12.00dB", "+12.00dB"},
        {"wave", view(normalVoiceElementParam16Spec[0]), "Wave Number", 1, 16383, 0, 1, nullptr, nullptr},
        {"drum wave", view(drumVoiceElementParam16Spec[0]), "Wave Number", 1, 16383, 0, 2030, nullptr,
         nullptr},
        {"audition 0", view(drumVoiceAuditionParam8Spec[0]), "Note Shift", 40, 88, 64, 64, "-24", "+24"},
        {"audition phrase", view(normalVoiceAuditionParam16Spec[0]), "Audition Phrase Number", 1, 285, 0, 1,
         "001", "285"},
        {"insertion", view(normalEffectInsertionParam8Spec[0]), "Insertion Connect Type", 0, 3, 0, 1,
         "parallel", "vocoder"},
        {"drum insertion", view(drumEffectInsertionParam8Spec[0]), "Insertion Connect Type", 0, 3, 0, 0,
         "parallel", "vocoder"},
    };
    for (const RowCase& c : cases)
        checkRow(c);
}

TEST(VoiceSpecs, ValueTableRowsAreNamedByPosition)
{
    // Controller sources and drum destinations, the filter type and the
    // tempo speed serve fewer values than their range spans.
    EXPECT_EQ(normalVoiceCommonParam8Spec[39].count, 12u);
    // The drum destinations have 36 positions although their largest value is 67, so the last
    // position is 35 and neither number can be worked out from the other.
    EXPECT_EQ(drumVoiceCommonParam8Spec[40].count, 36u);
    EXPECT_EQ(drumVoiceCommonParam8Spec[40].maximum, 67);
    EXPECT_EQ(normalVoiceElementParam8Spec[84].count, 19u);
    EXPECT_EQ(normalVoiceCommonParam8Spec[60].count, 25u);
    // The number is a position in the row's list. Filter type has 19 names, so position 18 is its
    // last, and tempo speed has 25, so 24 is its last. For the EQ rows position and value are the
    // same: 182 lies within the low frequency range of 46 to 251 and reads 2.00kHz, as in
    // EqFrequencyStrings.
    const NameCase cases[] = {
        {normalVoiceCommonParam8Spec[39].valueNames, 0, "PitchBend"},
        {normalVoiceCommonParam8Spec[54].valueNames, 11, "A.Func 2"},
        {drumVoiceCommonParam8Spec[55].valueNames, 32, "insB-prm16"},
        {drumVoiceCommonParam8Spec[55].valueNames, 35, "chorus send"},
        {normalVoiceCommonParam8Spec[40].valueNames, 64, "voco-prm32"},
        {normalVoiceCommonParam8Spec[40].valueNames, 65, "volume"},
        {normalVoiceCommonParam8Spec[60].valueNames, 4, "--"},
        {normalVoiceCommonParam8Spec[60].valueNames, 24, "4th x 64"},
        {normalVoiceElementParam8Spec[84].valueNames, 4, "LPF12+HPF12"},
        {normalVoiceElementParam8Spec[84].valueNames, 18, "thru"},
        {&FilterTypeStringsShort, 13, "D LPF"},
        {&RuvModeStringsShort, 2, "key off"},
        {normalVoiceElementParam8Spec[121].valueNames, 182, "2.00kHz"},
        {normalVoiceElementParam8Spec[120].valueNames, 25, "8.5"},
    };
    for (const NameCase& c : cases)
        checkName(c);
}

} // namespace
