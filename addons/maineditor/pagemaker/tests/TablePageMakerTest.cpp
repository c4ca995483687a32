// The trees' page maker over a recording window port: what each kind makes,
// and which pages the effect tab select and the library marker reach.
#include "addons/maineditor/pagemaker/TablePageMaker.h"
#include "addons/maineditor/effect/ADFenlinkEffect.h"
#include "addons/maineditor/effect/MultiCommonControllerAssign.h"
#include "addons/maineditor/effect/MultiCommonEffect.h"
#include "addons/maineditor/effect/MultiCommonMasterFXEQ.h"
#include "addons/maineditor/effect/PartCommonEffect.h"
#include "addons/maineditor/pages/CElementEditor.h"
#include "addons/maineditor/partcommon/PartCommonArpeggiator.h"
#include "addons/maineditor/partcommon/PartCommonControlSet.h"
#include "addons/maineditor/partcommon/PartCommonGeneral.h"
#include "addons/maineditor/partcommon/PartCommonLFO.h"
#include "addons/maineditor/partcommon/tests/RecordingPartPageWindow.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include "widgets/frames/CExpress.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace MainEditor_vst_kelta_keltb;
using namespace PartCommon_vst_kelta_keltb;

enum class Base { Plain, Part, Element, NotMade };

struct MadeKind {
    TreePage kind;
    const char* className; // null: not made
    Base base;
};

// Pages of a class that lives in a static library and in the add-on alike
// are told by their class name, which both copies share.
const MadeKind madeKinds[] = {
    {TreePage::PartCommonGeneral, PartCommonGeneral::staticMetaObject.className(), Base::Part},
    {TreePage::PartCommonArpeggiator, PartCommonArpeggiator::staticMetaObject.className(), Base::Part},
    {TreePage::PartCommonControlSet, PartCommonControlSet::staticMetaObject.className(), Base::Part},
    {TreePage::PartCommonLFO, PartCommonLFO::staticMetaObject.className(), Base::Part},
    {TreePage::PartCommonEffect, PartCommonEffect::staticMetaObject.className(), Base::Part},
    {TreePage::ElementOscillatorPitch, nullptr, Base::NotMade},
    {TreePage::ElementFilterTypeFEG, nullptr, Base::NotMade},
    {TreePage::ElementFilterScale, nullptr, Base::NotMade},
    {TreePage::ElementAmplitudeLevelPanAEG, nullptr, Base::NotMade},
    {TreePage::ElementAmplitudeScale, nullptr, Base::NotMade},
    {TreePage::ElementLFOEQ, nullptr, Base::NotMade},
    {TreePage::ElementAll, nullptr, Base::NotMade},
    {TreePage::MultiCommonEffect, MultiCommonEffect::staticMetaObject.className(), Base::Part},
    {TreePage::MultiCommonMasterFXEQ, MultiCommonMasterFXEQ::staticMetaObject.className(), Base::Plain},
    {TreePage::MultiCommonControllerAssign, MultiCommonControllerAssign::staticMetaObject.className(),
     Base::Plain},
    {TreePage::ADFenlinkEffect, ADFenlinkEffect::staticMetaObject.className(), Base::Part},
};

class TablePageMakerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sharedStack = std::make_unique<MainEditorTest::InstrumentStack>(); }
    static void TearDownTestSuite() { sharedStack.reset(); }

    // A page made and initialised as a tree makes it.
    std::unique_ptr<CEditor> made(TreePage kind)
    {
        std::unique_ptr<CEditor> page(maker.makePage(kind));
        if (page != nullptr)
            page->initialize(sharedStack->memapi.get());
        return page;
    }

    static inline std::unique_ptr<MainEditorTest::InstrumentStack> sharedStack;
    PartCommonTest::RecordingPartPageWindow* window = new PartCommonTest::RecordingPartPageWindow;
    TablePageMaker maker{std::unique_ptr<PartPageWindow>(window)};
};

TEST_F(TablePageMakerTest, EachKindMakesItsPageOnTheBaseTheTreeBindsItByAndTheElementPagesNoneYet)
{
    ASSERT_EQ(std::size(madeKinds), std::size_t(TreePageCount));
    for (const MadeKind& row : madeKinds) {
        SCOPED_TRACE(int(row.kind));
        const std::unique_ptr<CEditor> page(maker.makePage(row.kind));
        if (row.base == Base::NotMade) {
            EXPECT_EQ(page.get(), nullptr);
            continue;
        }
        ASSERT_NE(page.get(), nullptr);
        EXPECT_STREQ(page->metaObject()->className(), row.className);
        EXPECT_EQ(page->parent(), nullptr);
        EXPECT_EQ(dynamic_cast<CPartEditor_vst_kelta_keltb*>(page.get()) != nullptr, row.base != Base::Plain);
        EXPECT_EQ(dynamic_cast<CElementEditor_vst_kelta_keltb*>(page.get()) != nullptr,
                  row.base == Base::Element);
        EXPECT_EQ(TablePageMaker::kindOf(*page), row.kind);
    }
}

TEST_F(TablePageMakerTest, TheEffectTabIsSetAndReadOnTheThreeEffectPagesOnly)
{
    for (const TreePage kind :
         {TreePage::PartCommonEffect, TreePage::MultiCommonEffect, TreePage::ADFenlinkEffect}) {
        SCOPED_TRACE(int(kind));
        const auto page = made(kind);
        auto& effect = dynamic_cast<EffectSuperClass&>(*page);
        maker.setEffectSelect(*page, EffectSelectReverb);
        EXPECT_EQ(effect.currentSelection(), EffectSelectReverb);
        EXPECT_EQ(maker.effectSelect(*page), EffectSelectReverb);
        maker.setEffectSelect(*page, EffectSelectChorus);
        EXPECT_EQ(maker.effectSelect(*page), EffectSelectChorus);
        for (const int outside : {-1, int(EffectSelectNone), 7})
            maker.setEffectSelect(*page, outside);
        EXPECT_EQ(maker.effectSelect(*page), EffectSelectChorus) << "a selection outside the tabs is ignored";
    }
    for (const TreePage kind : {TreePage::PartCommonGeneral, TreePage::MultiCommonMasterFXEQ}) {
        const auto page = made(kind);
        maker.setEffectSelect(*page, EffectSelectReverb);
        EXPECT_EQ(maker.effectSelect(*page), 0) << int(kind);
    }
}

TEST_F(TablePageMakerTest, TheLibraryMarkerShowsOnTheArpeggiatorPageWhileItsLibraryIsIn)
{
    const auto arpeggiator = made(TreePage::PartCommonArpeggiator);
    auto* marker = arpeggiator->findChild<CExpress*>(QStringLiteral("openArpLibrary"));
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->isHidden());
    maker.setLibraryMark(*arpeggiator, true);
    EXPECT_FALSE(marker->isHidden());
    maker.setLibraryMark(*arpeggiator, false);
    EXPECT_TRUE(marker->isHidden());

    // A page the maker did not make has no kind, so nothing to mark.
    PartCommonArpeggiator foreign(window);
    auto* foreignMarker = foreign.findChild<CExpress*>(QStringLiteral("openArpLibrary"));
    maker.setLibraryMark(foreign, true);
    EXPECT_TRUE(foreignMarker->isHidden());

    // Pages without a marker or element rows stay as they are.
    const auto general = made(TreePage::PartCommonGeneral);
    maker.setLibraryMark(*general, true);
    maker.setWaveLibraryRow(*general, 2, true);
    EXPECT_EQ(general->findChild<CExpress*>(QStringLiteral("openArpLibrary")), nullptr);
}

} // namespace
