/*
 * Checks the effect specs by writing to a small parameter block and comparing the values it ends
 * up with. A block holds five selectors (bank MSB, bank LSB, type, category, template) followed by
 * the 16 or 32 parameters of the effect. A write goes through the spec, which can move the other
 * selectors and ask for the parameters to be refilled. The spec keeps track of the current type
 * and template itself, so name and initial value queries without a type depend on the writes made
 * before them.
 */
#include "model/cma/specs/EffectParameterSpecTableInterface.h"
#include "model/cma/specs/EffectSpecTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace CMA_vst_kelta_keltb;

namespace {

using InsertionSpec =
    EffectParameterSpecTableInterface<unsigned short, &insertionParameterSpecTable, insertionTypeSum, 16,
                                      &insertionTypeTable, &insertionCategoryTable, insertionCategorySum, 0>;
using InsertionLSpec = EffectParameterSpecTableInterface<unsigned short, &insertionLParameterSpecTable,
                                                         insertionLTypeSum, 32, &insertionLTypeTable,
                                                         &insertionLCategoryTable, insertionLCategorySum, 0>;
using ReverbSpec =
    EffectParameterSpecTableInterface<unsigned short, &reverbParameterSpecTable, reverbTypeSum, 16,
                                      &reverbTypeTable, &reverbCategoryTable, reverbCategorySum, 1>;
using ChorusSpec =
    EffectParameterSpecTableInterface<unsigned short, &chorusParameterSpecTable, chorusTypeSum, 16,
                                      &chorusTypeTable, &chorusCategoryTable, chorusCategorySum, 11>;
using MasterSpec =
    EffectParameterSpecTableInterface<unsigned short, &masterParameterSpecTable, masterTypeSum, 16,
                                      &masterTypeTable, &masterCategoryTable, masterCategorySum, 3>;

// A block that stores its values and, like a served block, corrects each
// write, passes on changes its value spec enables and re-initialises the effect
// parameters when a type change asks for it.
class EffectBlock : public ModelSrv_vst_kelta_keltb::ModelParameters<unsigned short> {
public:
    explicit EffectBlock(ModelSrv_vst_kelta_keltb::ParameterSpecInterface<unsigned short>& s)
        : ModelParameters(s, nullptr, "param16"), values(s.parameterSum(), 0)
    {
    }

    // Stores one value after the spec has corrected it. The result is 0 for a refused write as
    // well, so the tests look at the stored values instead. Only the written index is stored here
    // directly; the other selectors move through the spec, which is handed this block in both
    // correct and changeType.
    uint32_t set(const unsigned short& incoming, uint16_t idx, bool force) override
    {
        unsigned short value = incoming;
        if (!spec.correct(*this, idx, value))
            return 0;
        // Has to be worked out before the store, which would make the two values equal.
        bool const changed = values[idx] != value;
        values[idx] = value;
        // The checks run from left to right, so changeType is reached only for a changed or forced
        // value at an enabled trigger index. The refill starts behind the selectors, at index 5,
        // and leaves the selectors themselves alone.
        if ((changed || force) && spec.isEnableUpdate(idx) && spec.isChangeTypeTriggerParameter(idx) &&
            spec.changeType(value, idx, this))
            for (uint16_t p = spec.changeTypeParameterSum(); p < spec.parameterSum(); ++p)
                set(spec.initial(p), p, false);
        return 0;
    }

    uint32_t get(unsigned short& value, uint16_t idx, bool) override
    {
        value = values[idx];
        return 0;
    }

    // Index order, every value forced, as the effect leaves initialise.
    void initialise()
    {
        // The selectors come first, so the parameters behind them take the initial values of the
        // type just chosen. Forcing is needed because a new block is filled with zeros: an initial
        // value of 0, such as the template selector's, would not count as a change.
        for (uint16_t p = 0; p < spec.parameterSum(); ++p)
            set(spec.initial(p), p, true);
    }

    std::vector<unsigned short> values;
};

std::vector<unsigned short> selectors(const EffectBlock& block)
{
    return {block.values.begin(), block.values.begin() + 5};
}

std::vector<unsigned short> parameters(const EffectBlock& block)
{
    return {block.values.begin() + 5, block.values.end()};
}

template <std::size_t S>
std::vector<unsigned short> templateValues(const EffectTypeSpec& type, uint16_t preset)
{
    // S has to equal the number of parameter slots of the block, since comparing vectors also
    // compares their lengths.
    return {type.templates[preset].values, type.templates[preset].values + S};
}

TEST(EffectSpec, AReverbBlockStartsWithTheFirstHallTemplate)
{
    ReverbSpec spec;
    EffectBlock block(spec);
    block.initialise();
    // The type, at index 2, starts as the last template argument of ReverbSpec, which is 1.
    EXPECT_EQ(selectors(block), (std::vector<unsigned short>{1, 0, 1, 1, 0}));
    EXPECT_EQ(parameters(block),
              (std::vector<unsigned short>{32, 10, 43, 13, 49, 29, 8, 7, 55, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_STREQ(spec.typeName(spec.currentType(), 0), "NOV-Z Hall");
    EXPECT_STREQ(spec.initialName(spec.currentInitial(), 0), "Basic");
}

TEST(EffectSpec, AChorusBlockStartsWithGChorus)
{
    ChorusSpec spec;
    EffectBlock block(spec);
    block.initialise();
    EXPECT_EQ(selectors(block), (std::vector<unsigned short>{3, 0, 11, 3, 0}));
    EXPECT_STREQ(spec.nameFromValue(2, 255, 0, block.values[2]), "G Chorus");
    EXPECT_STREQ(spec.nameFromValue(3, 255, 0, block.values[3]), "Chorus");
}

TEST(EffectSpec, TheLsbSelectsTheTypeOfTheBank)
{
    ReverbSpec spec;
    EffectBlock block(spec);
    block.initialise();
    block.set(1, 0, false); // the MSB alone changes nothing else
    EXPECT_EQ(selectors(block), (std::vector<unsigned short>{1, 0, 1, 1, 0}));
    // Bank 1, 0x11 belongs to type 5, so this one write moves the type and refills the parameters
    // from that type's first template, while the category stays 1.
    block.set(0x11, 1, false);
    EXPECT_EQ(selectors(block), (std::vector<unsigned short>{1, 0x11, 5, 1, 0}));
    EXPECT_STREQ(spec.typeName(5, 0), "Zeb Room");
    EXPECT_EQ(parameters(block), templateValues<16>(reverbParameterSpecTable[5], 0));
}

TEST(EffectSpec, ACategorySelectsItsFirstType)
{
    InsertionSpec spec;
    EffectBlock block(spec);
    block.initialise();
    // Works from the category back to the bank: category 7 starts at type 28, whose bank 0x07,
    // 0x00 replaces the earlier one.
    block.set(7, 3, false);
    EXPECT_EQ(selectors(block), (std::vector<unsigned short>{0x07, 0x00, 28, 7, 0}));
    EXPECT_STREQ(spec.typeName(28, 0), "AMP Simulator 1");
    EXPECT_STREQ(spec.initialName(0, 0), "Stack1");
    EXPECT_EQ(parameters(block), templateValues<16>(insertionParameterSpecTable[28], 0));
}

TEST(EffectSpec, ATypeBeyondTheTableIsRefused)
{
    InsertionSpec spec;
    EffectBlock block(spec);
    block.initialise();
    block.set(12, 2, false);
    // The refused type leaves the 12 written just before, and the refused category below likewise
    // leaves 3, the category of type 12.
    block.set(60, 2, false);
    EXPECT_EQ(block.values[2], 12);
    block.set(13, 3, false);
    EXPECT_EQ(block.values[3], 3);
}

TEST(EffectSpec, AnUnknownBankFallsBackToTheFirstType)
{
    InsertionSpec insertion;
    EffectBlock insertionBlock(insertion);
    insertionBlock.initialise();
    // Moves away from type 0 first, so that falling back to it can be seen.
    insertionBlock.set(12, 2, false);
    insertionBlock.set(0x7F, 0, false);
    insertionBlock.set(0x7F, 1, false);
    EXPECT_EQ(selectors(insertionBlock), (std::vector<unsigned short>{0x00, 0x00, 0, 0, 0}));

    MasterSpec master;
    EffectBlock masterBlock(master);
    masterBlock.initialise();
    EXPECT_EQ(selectors(masterBlock), (std::vector<unsigned short>{0x08, 0x20, 3, 2, 0}));
    masterBlock.set(0x7F, 0, false);
    masterBlock.set(0x7F, 1, false);
    // The fallback is entry 0 of the table, not the type 3 this block started with, and the bank
    // of that entry replaces the 0x7F bytes written.
    EXPECT_EQ(selectors(masterBlock), (std::vector<unsigned short>{0x02, 0x48, 0, 0, 0}));
    EXPECT_STREQ(master.typeName(0, 0), "Delay LR Stereo");
}

TEST(EffectSpec, TemplatesRefillTheParametersOnlyWhileSwitchedOn)
{
    InsertionSpec spec;
    EffectBlock block(spec);
    block.initialise();
    block.set(26, 2, false); // Tremolo, template "Fast"
    EXPECT_EQ(parameters(block),
              (std::vector<unsigned short>{83, 75, 0, 0, 0, 22, 64, 48, 64, 0, 38, 64, 7, 64, 1, 0}));
    // Marks the first parameter, so that a refill would show as a lost 100.
    block.set(100, 5, false);
    spec.enableInitAtChangeType(false);
    // With the refill switched off the template number is still stored, but the parameters stay as
    // they are.
    block.set(1, 4, false);
    EXPECT_EQ(block.values[4], 1);
    EXPECT_EQ(block.values[5], 100);
    spec.enableInitAtChangeType(true);
    block.set(2, 4, false);
    EXPECT_EQ(parameters(block), templateValues<16>(insertionParameterSpecTable[26], 2));
}

TEST(EffectSpec, TimesAreShownAsConstantTexts)
{
    InsertionSpec spec;
    EffectBlock block(spec);
    block.initialise();
    block.set(4, 2, false); // Cross Delay
    EXPECT_TRUE(spec.isNeedConvertName(5));
    // Both names are fetched before either is compared, so a text buffer shared between calls
    // would fail here. The values count tenths of a millisecond: 3000 reads as 300.0ms.
    const char* first = spec.nameFromValue(5, 255, 0, 3000);
    const char* second = spec.nameFromValue(6, 255, 0, 16383);
    EXPECT_STREQ(first, "300.0ms");
    EXPECT_STREQ(second, "1638.3ms");
    EXPECT_STREQ(spec.nameFromValue(5, 255, 0, 1), "0.1ms");
    unsigned short value = 0;
    EXPECT_TRUE(spec.valueFromName(5, 255, 0, "0.5ms", &value));
    EXPECT_EQ(value, 5);
}

TEST(EffectSpec, EmptySlotsAreNotPassedOn)
{
    ReverbSpec spec;
    EffectBlock block(spec);
    block.initialise();
    EXPECT_STREQ(spec.parameterName(14, 255), "---");
    // Index 14 is parameter slot 9, an unused one in this type. A write to it would still be
    // stored, but never reach changeType.
    EXPECT_FALSE(spec.isEnableUpdate(14));
    EXPECT_TRUE(spec.isEnableUpdate(4));
    EXPECT_TRUE(spec.isEnableUpdate(ModelSrv_vst_kelta_keltb::ModelPartIndex_All));
    EXPECT_FALSE(spec.isEnableUpdate(ModelSrv_vst_kelta_keltb::ModelPartIndex_Void));
    EXPECT_STREQ(spec.parameterName(5, 255), "Reverb Time ");
}

// The names that every type of a block writes for its values, each read back
// to the value it names; a description of the first one that does not.
template <typename Spec> std::vector<std::string> namesThatDoNotReadBack()
{
    Spec spec;
    EffectBlock block(spec);
    block.initialise();
    std::vector<std::string> failures;
    for (uint16_t type = 0; type < spec.typeSum(); ++type) {
        // Selecting the type through the block also moves the spec's current type, on which the
        // conversions below depend. Only the values the type starts with are tried, not the whole
        // range of each parameter.
        block.set(type, 2, false);
        for (uint16_t p = 2; p < spec.parameterSum(); ++p) {
            if (!spec.isNeedConvertName(p))
                continue;
            const char* name = spec.nameFromValue(p, 255, 0, block.values[p]);
            // Starts from a value unlikely to be stored, so that a call reporting success without
            // writing a result is caught.
            unsigned short read = 0xFFFF;
            if (name == nullptr || !spec.valueFromName(p, 255, 0, name, &read) || read != block.values[p])
                failures.push_back("type " + std::to_string(type) + " index " + std::to_string(p) + " \"" +
                                   (name ? name : "") + "\"");
        }
    }
    return failures;
}

TEST(EffectSpec, EveryWrittenNameReadsBack)
{
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // entries that went wrong.
    EXPECT_EQ(namesThatDoNotReadBack<InsertionSpec>(), std::vector<std::string>{});
    EXPECT_EQ(namesThatDoNotReadBack<InsertionLSpec>(), std::vector<std::string>{});
    EXPECT_EQ(namesThatDoNotReadBack<ReverbSpec>(), std::vector<std::string>{});
    EXPECT_EQ(namesThatDoNotReadBack<ChorusSpec>(), std::vector<std::string>{});
    EXPECT_EQ(namesThatDoNotReadBack<MasterSpec>(), std::vector<std::string>{});
}

TEST(EffectSpec, SelectorAnswers)
{
    ChorusSpec spec;
    // The second argument chooses the form of the name: 0 gives the short one, 255 the full one.
    EXPECT_STREQ(spec.categoryName(1, 0), "Rev");
    EXPECT_STREQ(spec.categoryName(1, 255), "Reverb");
    EXPECT_EQ(spec.parameterSum(), 21);
    EXPECT_EQ(spec.changeTypeParameterSum(), 5);
    EXPECT_FALSE(spec.isChangeTypeTriggerParameter(0));
    EXPECT_TRUE(spec.isChangeTypeTriggerParameter(4));
    EXPECT_EQ(spec.sum(0), 255u);
    EXPECT_EQ(spec.sum(2), chorusTypeSum);
    EXPECT_EQ(spec.maximum(3), chorusCategorySum - 1);
    EXPECT_FALSE(spec.isNeedConvertName(1));
    EXPECT_TRUE(spec.isNeedConvertName(2));
    EXPECT_STREQ(spec.nameFromIndex(0, 255, 0, 3), "");
    EXPECT_EQ(spec.searchCategory(21), 5);
    EXPECT_EQ(spec.searchType(0x0D, 0x50), 22);
    EXPECT_EQ(spec.searchBankMsb(40), chorusTypeTable[0].msb);

    InsertionLSpec vocoder;
    EXPECT_EQ(vocoder.parameterSum(), 37);
    EXPECT_EQ(vocoder.searchType(0x0D, 0x60), 1);
    // The bank is passed in, so no block or current type is needed. Index 30 less the five
    // selectors is template value 25, and bank 0x0D, 0x60 is type 1.
    EXPECT_EQ(vocoder.initial(30, 0x0D, 0x60, 0), insertionLParameterSpecTable[1].templates[0].values[25]);
}

} // namespace
