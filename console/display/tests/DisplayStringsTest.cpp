/*
 * Checks the texts DisplayStrings gives for parameter values, over a fake model whose current
 * values, generic text and generic result are set by the test. Most tests pass rows of address,
 * value and expected answer to expectCases; the others call strings.text directly. The fake
 * answers "generic <value>" by default, so that text in an expectation means DisplayStrings had
 * none of its own and fell back. The fixture is built anew for each test, so values set in one do
 * not reach the next.
 */
#include "console/display/DisplayStrings.h"

#include "framework/memapi/MemAPIResults.h"

#include <gtest/gtest.h>

#include <QString>

#include <map>
#include <tuple>

using namespace ConsoleDisplay_vst_kelta_keltb;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

namespace {

// Current values by address, one effect type-index address, and a generic
// text "generic <value>" (or a set text) for every address it is asked.
class FakeDisplayModel : public DisplayModel {
public:
    int current(short element, short param, short channel) const override
    {
        // An address no test has set reads as 0, so a test lists just the values its rows depend
        // on.
        auto found = values.find({element, param, channel});
        return found == values.end() ? 0 : found->second;
    }
    bool isEffectTypeIndex(short element, short param, short channel) const override
    {
        return element == 30 && param == 3 && channel == 0;
    }
    int effectTypeText(short, short, short, int value, QString* text) const override
    {
        // The refusal comes before the write, so a refused value leaves the caller's text alone:
        // 60 is above 54, and the row for it expects "unchanged".
        if (text == nullptr || value > 54)
            return MemAPI_Failure;
        *text = "type " + QString::number(value);
        return MemAPI_Success;
    }
    int genericText(short, int, QString* text, QPixmap*, int value, int, short, short) const override
    {
        // Counted before the text is looked at, so a call with a null text counts too. The counter
        // is mutable because the model's interface is const.
        ++genericCalls;
        // A default QString is null, which selects the numbered text; once a test sets an
        // override, it replaces the text for every value.
        if (text != nullptr)
            *text = genericOverride.isNull() ? "generic " + QString::number(value) : genericOverride;
        return genericResult;
    }

    std::map<std::tuple<short, short, short>, int> values;
    QString genericOverride;
    int genericResult = MemAPI_Success;
    mutable int genericCalls = 0;
};

struct Case {
    const char* what;
    short element, param, channel;
    int value;
    int result;
    const char* text;
};

class DisplayStringsTest : public ::testing::Test {
protected:
    // The text starts as "unchanged" so that a refusal, which leaves it alone, can be told from a
    // success that writes an empty text, as the "empty sub" row does. The checks do not stop at a
    // failing row; what names it in the output.
    void expectCases(std::initializer_list<Case> cases)
    {
        for (const Case& c : cases) {
            QString text = "unchanged";
            // The call takes the channel first and the element and parameter last, unlike the
            // rows. These are all short, so swapped arguments would still compile.
            EXPECT_EQ(strings.text(c.channel, 0, &text, nullptr, c.value, 0, c.element, c.param), c.result) << c.what;
            EXPECT_EQ(text.toStdString(), c.text) << c.what;
        }
    }

    // Declared before strings, which is built on it: members are initialised in this order and
    // destroyed in reverse.
    FakeDisplayModel model;
    DisplayStrings strings{model};
};

} // namespace

// A program number is shown as value + 1 in three digits, so 4 would read "005". Tune is the
// distance from 1024 in tenths, with its sign: 1000 - 1024 = -24 gives "-2.4". 2047 is the last
// value with this format; 2048 gets the generic text and still succeeds.
TEST_F(DisplayStringsTest, ProgramNumberAndMasterTuneHaveTheirOwnFormats)
{
    expectCases({
        {"first program", 35, 3, 0, 0, MemAPI_Success, "001"},
        {"last program", 35, 3, 5, 127, MemAPI_Success, "128"},
        {"tune centre", 2, 1, 0, 1024, MemAPI_Success, "+0.0"},
        {"tune below centre", 2, 1, 0, 1000, MemAPI_Success, "-2.4"},
        {"tune bottom", 2, 1, 0, 0, MemAPI_Success, "-102.4"},
        {"tune top", 2, 1, 0, 2047, MemAPI_Success, "+102.3"},
        {"tune out of range", 2, 1, 0, 2048, MemAPI_Success, "generic 2048"},
    });
}

TEST_F(DisplayStringsTest, VoiceCategoriesAreNamedAndRefusedOutOfRange)
{
    // A sub category is looked up under the main category stored for the same channel. Channel 2
    // holds main 4, where sub 1 is "Electric"; channel 3 holds 18, which is refused as a main, so
    // even sub 0 fails there.
    model.values[{49, 1, 2}] = 4;
    model.values[{49, 1, 3}] = 18;
    expectCases({
        {"main", 49, 1, 0, 0, MemAPI_Success, "Acoustic Piano"},
        {"main out of range", 49, 1, 0, 18, MemAPI_Failure, "unchanged"},
        {"sub of the current main", 49, 2, 2, 1, MemAPI_Success, "Electric"},
        {"empty sub", 49, 2, 2, 5, MemAPI_Success, ""},
        {"sub out of range", 49, 2, 2, 6, MemAPI_Failure, "unchanged"},
        {"sub of a main out of range", 49, 2, 3, 0, MemAPI_Failure, "unchanged"},
    });
}

TEST_F(DisplayStringsTest, ControllerSourcesShowTheirControlNumbers)
{
    // The number in brackets is the current value of one of these parameters, not the value being
    // shown: value 4 reads "FootSw(64)" because 1/14 holds 64. They are stored for channel 0, and
    // the foot controller row on channel 1 still finds its 11 there.
    model.values[{1, 14, 0}] = 64; // kFsAssign
    model.values[{1, 18, 0}] = 11; // kFc1ControlNumber
    model.values[{1, 21, 0}] = 7;  // kAssignableSwitch2Assign
    expectCases({
        {"foot switch", 49, 37, 0, 4, MemAPI_Success, "FootSw(64)"},
        {"foot controller", 49, 40, 1, 3, MemAPI_Success, "FootCtrl(11)"},
        {"assignable function", 49, 52, 0, 11, MemAPI_Success, "A.Func 2(07)"},
        {"mod wheel", 49, 37, 0, 1, MemAPI_Success, "generic 1"},
    });
    // A stored 96 is shown as "--" instead of a number.
    model.values[{1, 14, 0}] = 96;
    expectCases({{"foot switch function", 49, 43, 0, 4, MemAPI_Success, "FootSw(--)"}});
}

TEST_F(DisplayStringsTest, DestinationsAreNamedAfterTheCurrentInsertionEffects)
{
    // Block A and B rows use values up to 32, and the voice insertion has 33 to 64, so 64 is its
    // parameter 32. The lfo rows count from 0, one lower: 33 there is the same "VocoFrmOffs" as 34
    // elsewhere, and 64 is already beyond the end.
    model.values[{52, 3, 0}] = 1;  // block A: a reverb
    model.values[{53, 3, 0}] = 51; // block B
    model.values[{51, 3, 0}] = 1;  // voice insertion: the vocoder
    // On this channel 33 and 35 name drum destinations, while on channel 0 the same range belongs
    // to the voice insertion.
    model.values[{48, 2, 1}] = 1;  // part 2 plays a drum voice
    expectCases({
        {"block A named", 49, 38, 0, 13, MemAPI_Success, "InsAER/Rev"},
        {"block A unnamed", 49, 38, 0, 1, MemAPI_Success, "InsA--- (prm 1)"},
        {"block B last", 49, 41, 0, 32, MemAPI_Success, "InsBDamper"},
        {"voice insertion", 49, 44, 0, 34, MemAPI_Success, "VocoFrmOffs"},
        {"voice insertion last", 49, 53, 0, 64, MemAPI_Success, "Voco--- (prm 32)"},
        {"drum volume", 49, 38, 1, 33, MemAPI_Success, "volume"},
        {"drum chorus send", 49, 38, 1, 35, MemAPI_Success, "chorus send"},
        {"drum beyond its three", 49, 38, 1, 36, MemAPI_Success, "generic 36"},
        {"off", 49, 38, 0, 0, MemAPI_Success, "generic 0"},
        {"lfo block A", 49, 66, 0, 0, MemAPI_Success, "InsA--- (prm 1)"},
        {"lfo block B", 49, 68, 0, 31, MemAPI_Success, "InsBDamper"},
        {"lfo voice insertion", 49, 70, 0, 33, MemAPI_Success, "VocoFrmOffs"},
        {"lfo beyond", 49, 70, 0, 64, MemAPI_Success, "generic 64"},
    });
    // A known type with an unnamed parameter gave "InsA--- (prm 1)" above; a type without any
    // names falls back to the generic text for the same value.
    model.values[{52, 3, 0}] = 55;
    expectCases({{"unknown type", 49, 38, 0, 1, MemAPI_Success, "generic 1"}});
}

TEST_F(DisplayStringsTest, EffectTypeIndexesTakeTheTypeNameInsteadOfTheGenericText)
{
    expectCases({
        {"type", 30, 3, 0, 12, MemAPI_Success, "type 12"},
        {"refused type", 30, 3, 0, 60, MemAPI_Failure, "unchanged"},
    });
    // Read after both rows, so it also shows that a refused type name is not replaced by the
    // generic text.
    EXPECT_EQ(model.genericCalls, 0);
}

TEST_F(DisplayStringsTest, MarkCharactersBecomeTheMarkFontOnlyWhereTheyAreMarks)
{
    model.genericOverride = "a~b!";
    // The rows for elements 34 and 31 run with these values at parameter 3. Under them 34/9 and
    // 31/7 have marks, while 34/6 and 31/9 keep their plain characters.
    model.values[{34, 3, 0}] = 3;
    model.values[{31, 3, 0}] = 32;
    QString const marked = QString("a") + QChar(0x00B0) + "b" + QChar(0x00C5);
    for (auto [element, param] : {std::pair<short, short>{25, 30}, {41, 2}, {43, 14}, {49, 55}, {50, 1}, {54, 134},
                                  {126, 134}, {34, 9}, {31, 7}}) {
        QString text;
        ASSERT_EQ(strings.text(0, 0, &text, nullptr, 1, 0, element, param), MemAPI_Success);
        EXPECT_EQ(text, marked) << element << "/" << param;
    }
    for (auto [element, param] : {std::pair<short, short>{127, 134}, {34, 6}, {31, 9}, {37, 1}}) {
        QString text;
        ASSERT_EQ(strings.text(0, 0, &text, nullptr, 1, 0, element, param), MemAPI_Success);
        EXPECT_EQ(text, "a~b!") << element << "/" << param;
    }
}

// The instrument's own value texts with marks, as a person reads them in
// any font: no ligature, ordinal or accented letter where a mark belongs.
TEST_F(DisplayStringsTest, MarksReadAsTheirMeaningInAnyFont)
{
    // Hides the outer Case inside this test. The expected text is UTF-16 with escapes, so it does
    // not depend on the encoding of the source.
    struct Case {
        const char* why;
        const char* instrument;
        short element;
        short param;
        const char16_t* shown;
    };
    const Case cases[] = {
        {"an LFO phase in degrees", "90~", 49, 55, u"90\u00B0"},
        {"an element's phase offset", "0~", 54, 134, u"0\u00B0"},
        {"the insertion connection as an arrow", "ins A \\ B", 25, 30, u"ins A \u2192 B"},
        {"a quantize of sixteenth triplets", "%' 80", 43, 14, u"1/16T 80"},
        {"a synchro quantize of quarter notes", "# 480", 41, 2, u"1/4 480"},
        {"eighth notes", "$ 240", 41, 2, u"1/8 240"},
        {"thirty-second notes", "&  60", 43, 14, u"1/32  60"},
    };
    for (const Case& shown : cases) {
        // The text comes from the override, so the value 1 passed for each row has no part in it.
        // Whatever is not a mark must survive, such as both spaces in "&  60".
        model.genericOverride = shown.instrument;
        QString text;
        ASSERT_EQ(strings.text(0, 0, &text, nullptr, 1, 0, shown.element, shown.param), MemAPI_Success);
        EXPECT_EQ(text, QString::fromUtf16(shown.shown)) << shown.why;
    }
}

TEST_F(DisplayStringsTest, OutputSelectOfADrumSetupReadsLAndRDrum)
{
    // The suffix is added to the generic text, so the fake has to supply "L&R" first.
    model.genericOverride = "L&R";
    expectCases({
        {"value 0 stays", 37, 24, 3, 0, MemAPI_Success, "L&R"},
        {"above 0", 37, 24, 3, 1, MemAPI_Success, "L&R(dr)"},
    });
}

TEST_F(DisplayStringsTest, WithoutATextTheGenericAnswerStands)
{
    model.genericResult = MemAPI_Failure;
    // Tune 1024 would read "+0.0", but with no text to fill the call goes to the generic answer,
    // whose failure is returned.
    EXPECT_EQ(strings.text(0, 0, nullptr, nullptr, 1024, 0, 2, 1), MemAPI_Failure);
    EXPECT_EQ(model.genericCalls, 1);
    QString text;
    EXPECT_EQ(strings.text(0, 0, &text, nullptr, 3, 0, 37, 2), MemAPI_Failure);
}
