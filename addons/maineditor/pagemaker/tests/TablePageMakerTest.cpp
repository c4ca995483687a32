// The trees' page maker over a recording window port: what each kind makes,
// and which pages the effect tab select and the library marker reach.
#include "addons/maineditor/pagemaker/TablePageMaker.h"

#include "addons/maineditor/effect/ADFenlinkEffect.h"
#include "addons/maineditor/effect/MultiCommonControllerAssign.h"
#include "addons/maineditor/effect/MultiCommonEffect.h"
#include "addons/maineditor/effect/MultiCommonMasterFXEQ.h"
#include "addons/maineditor/effect/PartCommonEffect.h"
#include "addons/maineditor/element/lfoamplitude/ElementAmplitudeLevelPanAEG.h"
#include "addons/maineditor/element/lfoamplitude/ElementLFOEQ.h"
#include "addons/maineditor/element/pitchfilter/ElementFilterTypeFEG.h"
#include "addons/maineditor/element/pitchfilter/ElementOscillatorPitch.h"
#include "addons/maineditor/element/scaleall/ElementAll.h"
#include "addons/maineditor/element/scaleall/ElementAmplitudeScale.h"
#include "addons/maineditor/element/scaleall/ElementFilterScale.h"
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

// The most derived of the known bases a page stands on: Plain is a CEditor only, Part a
// CPartEditor, Element a CElementEditor, which counts as a part page too. NotMade is for a kind
// whose maker returns null.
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
    {TreePage::ElementOscillatorPitch, PitchFilter_vst_kelta_keltb::ElementOscillatorPitch::staticMetaObject.className(), Base::Element},
    {TreePage::ElementFilterTypeFEG, PitchFilter_vst_kelta_keltb::ElementFilterTypeFEG::staticMetaObject.className(), Base::Element},
    {TreePage::ElementFilterScale, ElementScaleAll_vst_kelta_keltb::ElementFilterScale::staticMetaObject.className(), Base::Element},
    {TreePage::ElementAmplitudeLevelPanAEG, ElementPages_vst_kelta_keltb::ElementAmplitudeLevelPanAEG::staticMetaObject.className(), Base::Element},
    {TreePage::ElementAmplitudeScale, ElementScaleAll_vst_kelta_keltb::ElementAmplitudeScale::staticMetaObject.className(), Base::Element},
    {TreePage::ElementLFOEQ, ElementPages_vst_kelta_keltb::ElementLFOEQ::staticMetaObject.className(), Base::Element},
    {TreePage::ElementAll, ElementScaleAll_vst_kelta_keltb::ElementAll::staticMetaObject.className(), Base::Part},
    {TreePage::MultiCommonEffect, MultiCommonEffect::staticMetaObject.className(), Base::Part},
    {TreePage::MultiCommonMasterFXEQ, MultiCommonMasterFXEQ::staticMetaObject.className(), Base::Plain},
    {TreePage::MultiCommonControllerAssign, MultiCommonControllerAssign::staticMetaObject.className(),
     Base::Plain},
    {TreePage::ADFenlinkEffect, ADFenlinkEffect::staticMetaObject.className(), Base::Part},
};

// The instrument stack is built once for the suite and shared, while every test gets a recording
// window and a maker of its own. What a test writes to the stack's memory can therefore be seen by
// the tests after it.
class TablePageMakerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sharedStack = std::make_unique<MainEditorTest::InstrumentStack>(); }
    static void TearDownTestSuite() { sharedStack.reset(); }

    // A page made and initialised as a tree makes it.
    std::unique_ptr<CEditor> made(TreePage kind)
    {
        // makePage hands over a page without a parent, so the caller owns it and the unique_ptr
        // deletes it.
        std::unique_ptr<CEditor> page(maker.makePage(kind));
        if (page != nullptr)
            page->initialize(sharedStack->memapi.get());
        return page;
    }

    static inline std::unique_ptr<MainEditorTest::InstrumentStack> sharedStack;
    // The maker's unique_ptr owns the window; this pointer only lets a test reach it and must not
    // be deleted. It has to be declared before the maker, which takes it over in its initialiser.
    // Pages are locals of the tests, so they are gone before the maker and its window are.
    PartCommonTest::RecordingPartPageWindow* window = new PartCommonTest::RecordingPartPageWindow;
    TablePageMaker maker{std::unique_ptr<PartPageWindow>(window)};
};

TEST_F(TablePageMakerTest, EachKindMakesItsPageOnTheBaseTheTreeBindsItBy)
{
    // A kind added to TreePage without a row here fails at this line, before the loop could pass
    // it over unnoticed.
    ASSERT_EQ(std::size(madeKinds), std::size_t(TreePageCount));
    for (const MadeKind& row : madeKinds) {
        SCOPED_TRACE(int(row.kind));
        // Made without initialize: the class, the base and the kind must be right before a page
        // has seen the memory API.
        const std::unique_ptr<CEditor> page(maker.makePage(row.kind));
        if (row.base == Base::NotMade) {
            EXPECT_EQ(page.get(), nullptr);
            continue;
        }
        ASSERT_NE(page.get(), nullptr);
        EXPECT_STREQ(page->metaObject()->className(), row.className);
        EXPECT_EQ(page->parent(), nullptr);
        // An Element row expects both casts to succeed, a Part row only this one, a Plain row
        // neither. ElementAll is a Part row despite its name, so the second cast must fail on it.
        EXPECT_EQ(dynamic_cast<CPartEditor_vst_kelta_keltb*>(page.get()) != nullptr, row.base != Base::Plain);
        EXPECT_EQ(dynamic_cast<CElementEditor_vst_kelta_keltb*>(page.get()) != nullptr,
                  row.base == Base::Element);
        // The way back, from a page to its kind, has to agree with the way it was made.
        EXPECT_EQ(TablePageMaker::kindOf(*page), row.kind);
    }
}

TEST_F(TablePageMakerTest, TheEffectTabIsSetAndReadOnTheThreeEffectPagesOnly)
{
    for (const TreePage kind :
         {TreePage::PartCommonEffect, TreePage::MultiCommonEffect, TreePage::ADFenlinkEffect}) {
        SCOPED_TRACE(int(kind));
        const auto page = made(kind);
        // The cast to a reference throws if the page is no EffectSuperClass, which fails the test
        // instead of going on with a null pointer.
        auto& effect = dynamic_cast<EffectSuperClass&>(*page);
        maker.setEffectSelect(*page, EffectSelectReverb);
        // Read from the page itself first and then through the maker, so that a value the maker
        // merely remembered would not pass.
        EXPECT_EQ(effect.currentSelection(), EffectSelectReverb);
        EXPECT_EQ(maker.effectSelect(*page), EffectSelectReverb);
        maker.setEffectSelect(*page, EffectSelectChorus);
        EXPECT_EQ(maker.effectSelect(*page), EffectSelectChorus);
        // Chorus was set just before, so it has to survive all three calls.
        for (const int outside : {-1, int(EffectSelectNone), 7})
            maker.setEffectSelect(*page, outside);
        EXPECT_EQ(maker.effectSelect(*page), EffectSelectChorus) << "a selection outside the tabs is ignored";
    }
    // On pages without effect tabs setting is ignored and reading answers 0.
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
    // The page is never shown in this test, so isVisible would be false for every child. isHidden
    // tells the marker's own state, whatever its parents' is.
    EXPECT_TRUE(marker->isHidden());
    maker.setLibraryMark(*arpeggiator, true);
    EXPECT_FALSE(marker->isHidden());
    maker.setLibraryMark(*arpeggiator, false);
    EXPECT_TRUE(marker->isHidden());

    // A page the maker did not make has no kind, so nothing to mark.
    PartCommonArpeggiator foreign(window);
    // This page has the right class and the marker, and stands over the same window. Only its
    // origin differs, so the maker must go by the kind it gave a page and not by the class.
    auto* foreignMarker = foreign.findChild<CExpress*>(QStringLiteral("openArpLibrary"));
    maker.setLibraryMark(foreign, true);
    EXPECT_TRUE(foreignMarker->isHidden());

    // Pages without a marker or element rows stay as they are.
    const auto general = made(TreePage::PartCommonGeneral);
    maker.setLibraryMark(*general, true);
    maker.setWaveLibraryRow(*general, 2, true);
    // Nothing may have been created by the calls either.
    EXPECT_EQ(general->findChild<CExpress*>(QStringLiteral("openArpLibrary")), nullptr);
}

TEST_F(TablePageMakerTest, TheWaveLibraryMarkersShowOnTheOscillatorPageAndOnOneRowOfTheAllElementsPage)
{
    const auto oscillator = made(TreePage::ElementOscillatorPitch);
    auto* marker = oscillator->findChild<CExpress*>(QStringLiteral("openWaveLibrary"));
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->isHidden());
    // The oscillator page's marker goes through the same call as the arpeggiator's; only the
    // marker's name differs. The All page has one marker per element and needs setWaveLibraryRow
    // with the row.
    maker.setLibraryMark(*oscillator, true);
    EXPECT_FALSE(marker->isHidden());
    maker.setLibraryMark(*oscillator, false);
    EXPECT_TRUE(marker->isHidden());

    const auto all = made(TreePage::ElementAll);
    // The place in this list is taken as the element row, so the test relies on the page holding
    // its markers in row order.
    const QList<CExpress*> rowMarkers = all->findChildren<CExpress*>(QStringLiteral("openWaveLibraryElement"));
    ASSERT_EQ(rowMarkers.size(), 8);
    // Gives the numbers of all rows shown, so one comparison proves both that the wanted row is
    // open and that the other seven are not.
    const auto shownRows = [&] {
        QList<int> shown;
        for (int row = 0; row < rowMarkers.size(); ++row)
            if (!rowMarkers[row]->isHidden())
                shown.append(row);
        return shown;
    };
    EXPECT_EQ(shownRows(), QList<int>{});
    maker.setWaveLibraryRow(*all, 2, true);
    EXPECT_EQ(shownRows(), QList<int>{2});
    // The values just outside rows 0 to 7. They are tried while row 2 is open.
    for (const int outside : {-1, 8})
        maker.setWaveLibraryRow(*all, outside, true);
    maker.setWaveLibraryRow(*all, 2, false);
    // Closing row 2 leaves the list empty only if the calls before opened no other row: had 8 been
    // clamped to the last row, the list would be 7 here.
    EXPECT_EQ(shownRows(), QList<int>{});
}

} // namespace
