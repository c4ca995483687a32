/*
 * Compares the bounds that parameter specs report and enforce with the rows of constant tables.
 * One helper turns a row into expected bounds, another puts them to a spec in several ways, and a
 * third walks a whole block with both. The tests first write the voice type or main category into
 * the model, because the specs answer by these stored values, and then ask for the bounds. The
 * last test takes the same limits through a set and through the load of a block.
 */
#include "model/cma/specs/MultiValueTables.h"
#include "model/cma/specs/VoiceValueTables.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <string>
#include <vector>

using namespace CMA_vst_kelta_keltb;
using ModelSrv_vst_kelta_keltb::ModelPartIndex_All;
using ModelSrv_vst_kelta_keltb::ParameterSpecInterface;
using TreeTest::ServedTree;

namespace {

// Both ends belong to the range, so 0 to 0 permits the single value 0.
template <typename T> struct Bounds {
    T minimum;
    T maximum;
};

// The bounds a row of a constant table gives; a parameter past the table
// has none (0 to 0).
template <typename T> Bounds<T> rowBounds(const ParamSpecRecord<T>* rows, uint16_t size, uint16_t p)
{
    return p < size ? Bounds<T>{rows[p].minimum, rows[p].maximum} : Bounds<T>{0, 0};
}

// Every way the block's spec answers p's bounds agrees with `expected`:
// range, minimum, maximum, and the clamp that a set applies.
template <typename T>
void expectBounds(ModelParams<T>& block, uint16_t p, Bounds<T> expected, const std::string& where)
{
    ParameterSpecInterface<T>& spec = block.spec;
    const auto range = spec.range(p);
    EXPECT_EQ(range.minimum, expected.minimum) << where;
    EXPECT_EQ(range.maximum, expected.maximum) << where;
    EXPECT_EQ(spec.minimum(p), expected.minimum) << where;
    EXPECT_EQ(spec.maximum(p), expected.maximum) << where;
    const T top = std::numeric_limits<T>::max();
    // The casts let the neighbours wrap: with a minimum of 0, one below becomes the largest value
    // of T, and with a maximum of 255 in a byte, one above becomes 0. The expected clamp is worked
    // out from the wrapped value, so these cases hold too.
    for (T written :
         {T(0), T(expected.minimum - 1), expected.minimum, expected.maximum, T(expected.maximum + 1), top}) {
        T value = written;
        // The qualified name calls the base class function itself, even where the spec's class
        // overrides it. It returns true whether or not the value had to be changed.
        EXPECT_TRUE(spec.ParameterSpecInterface<T>::correct(block, p, value)) << where;
        const T clamped = written > expected.maximum   ? expected.maximum
                          : written < expected.minimum ? expected.minimum
                                                       : written;
        // The plus sign promotes a byte to int, so a failure prints a number and not a character.
        EXPECT_EQ(value, clamped) << where << " written " << +written;
    }
}

// Every parameter of the block and one past it, against the rows of the table.
template <typename T>
void expectTableBounds(ModelParams<T>& block, const ParamSpecRecord<T>* rows, uint16_t size,
                       const std::string& where)
{
    // At p == size the row helper gives 0 to 0, so the spec has to answer the same for an index
    // outside its table.
    for (uint16_t p = 0; p <= size; ++p)
        expectBounds(block, p, rowBounds(rows, size, p), where + " p " + std::to_string(p));
}

class SpecRange : public testing::Test {
protected:
    // Changes just the stored type; the specs of the voice blocks pick their table by it when
    // asked, so it has to come before any check of bounds.
    void selectType(unsigned char type) { voice->common.type.set(type, false); }
    ModelParams<unsigned char>& common() { return voice->common.param8; }

    ServedTree<VoiceParameterModel> voice{uint16_t{0}, VoiceModelSpec{16, 2, 73}};
    ServedTree<MultiParameterModel> multi{MultiModelSpec{16, 2, 2}};
};

// The maximum of a sub category by the main category stored beside it.
unsigned char subMaximum(const unsigned char* table, std::size_t size, unsigned char main)
{
    // The size check keeps a main category past the end from reading outside the table and leaves
    // 0 as its one sub category.
    return main < size ? table[main] : 0;
}

} // namespace

TEST_F(SpecRange, EveryVoiceBlockIsBoundedByTheTableOfItsVoiceType)
{
    // The same nodes are checked under both types, which shows that their bounds change with the
    // stored type and are not fixed when the tree is built.
    for (unsigned char type : {0, 1}) {
        selectType(type);
        const std::string where = "type " + std::to_string(type);
        expectTableBounds(voice->insertion.param8, effectInsertionParam8ParameterSpec[type],
                          VoiceEffectInsertionParam8::Sum, where + " insertion");
        expectTableBounds(voice->elements[0].param8, voiceElementParam8SpecTable[type],
                          VoiceElementParam8::Sum, where + " element");
        expectTableBounds(voice->elements[0].param16, voiceElementParam16SpecTable[type],
                          VoiceElementParam16::Sum, where + " element wave");
        expectTableBounds(voice->audition.param8, voiceAuditionParam8SpecTable[type],
                          VoiceAuditionParam8::Sum, where + " audition");
        expectTableBounds(voice->audition.param16, voiceAuditionParam16SpecTable[type],
                          VoiceAuditionParam16::Sum, where + " audition phrase");
    }
}

TEST_F(SpecRange, TheVoiceSubCategoryIsBoundedByTheStoredMainCategoryAndTheRestByTheType)
{
    const unsigned char mainMaximum = common().spec.maximum(VoiceCommonParam8::VoiceCategoryMain);
    for (unsigned char type : {0, 1}) {
        selectType(type);
        // The counter is wider than the byte it stands for, so the loop would end even with a
        // maximum of 255.
        for (unsigned main = 0; main <= mainMaximum; ++main) {
            common().set(static_cast<unsigned char>(main), VoiceCommonParam8::VoiceCategoryMain, false);
            const std::string where = "type " + std::to_string(type) + " main " + std::to_string(main);
            for (uint16_t p = 0; p <= VoiceCommonParam8::Sum; ++p) {
                Bounds<unsigned char> expected =
                    rowBounds(voiceCommonParam8SpecTable[type], VoiceCommonParam8::Sum, p);
                // For the sub category the row's maximum gives way to the one listed for the
                // current main category, while its minimum stays; the other parameters keep the
                // bounds of their row.
                if (p == VoiceCommonParam8::VoiceCategorySub)
                    expected.maximum = subMaximum(vceCateSubMaxValueTable, std::size(vceCateSubMaxValueTable),
                                                  static_cast<unsigned char>(main));
                // The check corrects a local value and does not set the parameter, so the main
                // category written above stays in force for the whole inner loop.
                expectBounds(common(), p, expected, where + " p " + std::to_string(p));
            }
        }
    }
}

TEST_F(SpecRange, ThePerformanceSubCategoryIsBoundedByTheStoredMainCategoryAndTheRestByTheirRows)
{
    auto& common = multi->common.param8;
    const unsigned char mainMaximum = common.spec.maximum(MultiCommonParam8::PerformanceCategory1Main);
    for (unsigned main = 0; main <= mainMaximum; ++main) {
        // Stored before the bounds are read, since the sub category's maximum is looked up by this
        // value.
        common.set(static_cast<unsigned char>(main), MultiCommonParam8::PerformanceCategory1Main, false);
        for (uint16_t p = 0; p <= MultiCommonParam8::Sum; ++p) {
            Bounds<unsigned char> expected = rowBounds(multiCommonParam8Spec, MultiCommonParam8::Sum, p);
            if (p == MultiCommonParam8::PerformanceCategory1Sub)
                expected.maximum = subMaximum(perfCateSubMaxValueTable, std::size(perfCateSubMaxValueTable),
                                              static_cast<unsigned char>(main));
            expectBounds(common, p, expected, "main " + std::to_string(main) + " p " + std::to_string(p));
        }
    }
    // These blocks are compared with one table each, without a type or category to choose first.
    expectTableBounds(multi->parts[0].voice, multiPartVoiceSpec, MultiPartVoice::Sum, "part voice");
    expectTableBounds<unsigned char>(multi->parts[0].param8, multiPartParam8Spec, MultiPartParam8::Sum,
                                     "part");
    expectTableBounds<unsigned char>(multi->audioInputParts[0].param8, audioInputPartParam8Spec.data(),
                                     AudioInputPartParam8::Sum, "audio input part");
}

TEST_F(SpecRange, ASetAndABlockLoadBothLimitBySubCategoryAndVoiceType)
{
    using namespace VoiceCommonParam8;
    struct Case {
        unsigned char type;
        unsigned char main;
        unsigned char elements;
    };
    // The element limit follows the type, 8 for type 0 and 73 for type 1; the third case returns
    // to type 0 and so shows that the smaller limit comes back.
    for (const Case& c : {Case{0, 3, 8}, Case{1, 16, 73}, Case{0, 12, 8}}) {
        selectType(c.type);
        const unsigned char sub = vceCateSubMaxValueTable[c.main];
        common().set(c.main, VoiceCategoryMain, false);
        // 255 exceeds the limit, so what is stored is the maximum for the main category written
        // just before.
        common().set(255, VoiceCategorySub, false);
        EXPECT_EQ(common().value(VoiceCategorySub), sub) << +c.main;

        std::vector<unsigned char> image(Sum);
        // Starts from the block's current contents, so the load below changes nothing but the
        // values edited here.
        common().serialize(image.data(), ModelPartIndex_All);
        image[VoiceCategoryMain] = c.main;
        image[VoiceCategorySub] = 255;
        image[NumberOfElement] = 255;
        // Clears the result of the set above; otherwise the check after the load could pass on the
        // old value.
        common().set(0, VoiceCategorySub, false);
        common().deserialize(image.data(), ModelPartIndex_All, &*voice, false);
        EXPECT_EQ(common().value(VoiceCategorySub), sub) << +c.main;
        // The 255 in the image is cut to the type's own limit, so a load obeys the voice type just
        // as it obeys the main category.
        EXPECT_EQ(common().value(NumberOfElement), c.elements) << +c.type;
    }
}
