/*
 * Checks the effect-type labels against the parameter ranges of a real memory API, and then that a
 * popup set up through the main window's static function gets the same text. The first test looks
 * at the form of each label over four blocks; the second compares the popup with a direct call.
 */
#include "addons/maineditor/openers/EffectCategoryLabels.h"
#include "addons/maineditor/window/MainEditorWindow.h"

#include "console/memapi/tests/MemAPIFixture.h"
#include "widgets/popups/CVPopup.h"

#include <gtest/gtest.h>

namespace {

using MainEditor_vst_kelta_keltb::effectCategoryTypeLabels;

// Must be the parameter the labels are made from, as the expected count is taken from its range.
constexpr short effectLabelsTypeIndex = 3;

// The insertion blocks, reverb, chorus and master effect of the mixing.
struct EffectLabelsBlock {
    const char* name;
    short element;
};
const EffectLabelsBlock effectLabelsBlocks[] = {{"reverb", 27}, {"chorus", 29}, {"insertion A", 30}, {"master", 33}};

TEST(EffectCategoryLabelsTest, EveryTypeGetsItsCategoryAndNameWithTheLongCategoriesShortened)
{
    auto memapi = ConsoleMemAPITest::makeMemAPI(ConsoleMemAPITest::quietProbe());
    // Gathered over all blocks, because a single block need not offer a category that has a short
    // form.
    bool shortened = false;
    for (const EffectLabelsBlock& block : effectLabelsBlocks) {
        SCOPED_TRACE(block.name);
        const int lowest = memapi->MAPI_getIndParamMin(block.element, effectLabelsTypeIndex, 0);
        const int highest = memapi->MAPI_getIndParamMax(block.element, effectLabelsTypeIndex, 0);
        const QString text = effectCategoryTypeLabels(*memapi, block.element, 0);
        const QStringList labels = text.split(';');
        // Both ends of the range count: types 0 to 4 would need 5 labels. It also fails if a name
        // itself contains ";", since that would split one label in two.
        ASSERT_EQ(labels.size(), highest - lowest + 1);
        EXPECT_FALSE(text.endsWith(';'));
        for (const QString& label : labels) {
            EXPECT_TRUE(label.contains(':')) << qPrintable(label);
            // The colon makes the whole category name count, so a longer category that merely
            // begins with one of these words is allowed.
            for (const char* name : {"Trem&Rotary:", "Distortion:", "Compressor:"})
                EXPECT_FALSE(label.startsWith(name)) << qPrintable(label);
            shortened = shortened || label.startsWith("T&R:") || label.startsWith("Dist:") ||
                        label.startsWith("Comp:");
        }
    }
    EXPECT_TRUE(shortened) << "some block offers a shortened category";
}

TEST(EffectCategoryLabelsTest, ThePopupTakesTheLabelsOfItsBlockAndANullMemoryApiLeavesItAlone)
{
    auto memapi = ConsoleMemAPITest::makeMemAPI(ConsoleMemAPITest::quietProbe());
    CVPopup_vst_kelta_keltb popup;
    popup.setLabels("unchanged");
    // The popup's own element and param say which block's types it lists.
    popup.element = 33;
    popup.param = effectLabelsTypeIndex;
    // The null call comes first, while the popup still holds a text that would show any change.
    MainEditorIEditorExtensions_vst_kelta_keltb::setEffectCategoryTypeList(&popup, nullptr, 0);
    EXPECT_EQ(popup.labels(), "unchanged");
    MainEditorIEditorExtensions_vst_kelta_keltb::setEffectCategoryTypeList(&popup, memapi.get(), 0);
    EXPECT_EQ(popup.labels(), effectCategoryTypeLabels(*memapi, 33, 0));
}

} // namespace
