// The effect parameter panels as a page drives them: the form's grid, the
// generic cells, embedding an add-on editor (placement, coalesced type
// changes, hiding, focus), the variants' add-on tables and the
// re-addressing of the insertion panels, with a type change in the middle
// of the walk.
#include "addons/maineditor/effect/EffectParamVariants.h"
#include "addons/maineditor/effect/tests/EffectEditorServices.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CExpress.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/popups/CVPopup.h"

#include <gtest/gtest.h>

#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace {

using namespace MainEditor_vst_kelta_keltb;
using EffectPanelTest::EffectEditorServices;

// The ids that the panels' tables are expected to ask for. The same add-on may stand under
// different types: the chorus panel opens the flanger at type 16, the insertion panels at 17.
const QUuid FlangerId(QStringLiteral("{76d74206-2eaa-3a4a-95d3-9f619a81186e}"));
const QUuid PhaserMonoId(QStringLiteral("{f764630b-0150-4b44-a9dd-8cc020e12a3b}"));
const QUuid ReverbHallId(QStringLiteral("{3f80c4b0-d3a6-0345-b7ed-5ea18b21ea4a}"));

// The instrument stack is shared by the whole suite, while services, window and panels are new for
// each test. Model values written by one test are therefore still there in the next, and each test
// has to set the types it relies on.
class EffectParamPanelFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sharedStack = std::make_unique<MainEditorTest::InstrumentStack>(); }
    static void TearDownTestSuite() { sharedStack.reset(); }

    void SetUp() override
    {
        // The services are a member of the fixture and die with it, while the shared stack lives
        // on. TearDown takes the association back so that the stack is not left with a pointer to
        // a destroyed object.
        stack.memapi->MAPI_associate(nullptr, nullptr, 0, &services);
        top.resize(600, 400);
    }
    void TearDown() override { stack.memapi->MAPI_associate(nullptr, nullptr, 0, nullptr); }

    // The panel becomes a child of the top window and is deleted with it. It has to be initialized
    // before the type is set, because setType writes to the address its type list has resolved to.
    // While the top window is hidden, show() only marks the panel to appear with it.
    template <class Panel> Panel* makePanel()
    {
        auto* panel = new Panel(&top);
        panel->initialize(stack.memapi.get());
        // Type 0 has no add-on in any table; the suite's model keeps values.
        setType(panel, 0);
        EXPECT_TRUE(settled(panel, 0));
        panel->show();
        return panel;
    }
    // Panels made earlier become visible here and may open an editor at once. The record is
    // cleared afterwards, so a test counts only the openings that follow.
    void showTop()
    {
        top.show();
        services.opened.clear();
    }
    // Writes the model parameter that a bound widget of the panel resolved to.
    template <class Widget> void setModel(const Widget* widget, int value)
    {
        // The address is read from the widget at the time of the call. After setPartBlock or
        // setBlock the same call therefore writes to the newly chosen block.
        stack.set(widget->element, widget->param, widget->channel, value);
    }
    void setType(const EffectParamSuperClass* panel, int value) { setModel(panel->effectType, value); }
    // The model's change reaches the type list through the memory API's
    // notification; waits until it has and a delayed rebuild has run.
    static bool settled(const EffectParamSuperClass* panel, int value)
    {
        // Both conditions are needed: the list can already show the new value while the delayed
        // rebuild is still waiting. The wait runs the event loop for up to two seconds and returns
        // false if the change has not arrived by then.
        return QTest::qWaitFor(
            [&] { return panel->effectType->value() == value && !panel->typeChangePending(); }, 2000);
    }
    void chooseType(const EffectParamSuperClass* panel, int value)
    {
        setType(panel, value);
        EXPECT_TRUE(settled(panel, value)) << value;
    }
    // The editor's first notifier as it is bound now.
    static const MemAPI_vst_kelta_keltb::CSimpleNotifier* firstNotifier(const QWidget* editor)
    {
        return editor->findChild<MemAPI_vst_kelta_keltb::CSimpleNotifier*>(QStringLiteral("parameter1"));
    }

    static inline std::unique_ptr<MainEditorTest::InstrumentStack> sharedStack;
    // Bound when the test object is built, which is after SetUpTestSuite has made the stack.
    MainEditorTest::InstrumentStack& stack = *sharedStack;
    EffectEditorServices services;
    QWidget top;
};

TEST_F(EffectParamPanelFixture, TheGridLiesFourByFourAndTheCellsCoverTheStackHoldingOnlyTheAddOnPage)
{
    // The geometry comes from the constructor alone, so no initialize is needed. Cells run row by
    // row: cell 6 is row 1, column 2, and cell 15 is row 3, column 3. Dials at (189, 61) and (283,
    // 155) give steps of 94 across and 47 down. The title ends at 48 + 13 = 61, where the dial
    // starts, and the value text begins at 189 + 23 = 212, right of the dial.
    auto* panel = new EffectParamChorus(&top);
    EXPECT_EQ(panel->size(), QSize(503, 194));
    EXPECT_EQ(panel->effectDialParam[6]->geometry(), QRect(189, 61, 23, 23));
    EXPECT_EQ(panel->effectTitleParam[6]->geometry(), QRect(188, 48, 90, 13));
    EXPECT_EQ(panel->effectTextParam[6]->geometry(), QRect(212, 61, 66, 10));
    EXPECT_EQ(panel->effectDialParam[15]->pos(), QPoint(283, 155));
    EXPECT_EQ(panel->effectParamBackground->parentWidget(), panel);
    EXPECT_EQ(panel->effectParamBackground->pos(), QPoint(128, 13));
    ASSERT_EQ(panel->stackParamAddOn->count(), 1);
    EXPECT_EQ(panel->stackParamAddOn->currentWidget(), panel->effectAddOnBackground);
}

TEST_F(EffectParamPanelFixture, TheChorusPanelNamesItsBlockInEveryAddressAndUndoList)
{
    auto* panel = new EffectParamChorus(&top);
    // The arrays count from zero and the addresses from one, so dial 15 carries kParameter16.
    EXPECT_EQ(panel->effectDialParam[15]->namedAddress(), "00kMultiChorusParam16/kParameter16");
    EXPECT_EQ(panel->effectTextParam[0]->namedAddress(), "00kMultiChorusParam16/kParameter1");
    EXPECT_EQ(panel->effectType->namedAddress(), "00kMultiChorusParam16/kTypeIndex");
    const QStringList typeUndo = panel->effectType->property("undoNamedAddressList").toString().split(';');
    // The type's list is kTemplateNumber first and kParameter16 last, 17 entries in all. It is
    // split on semicolons, so a stray separator would change the count.
    ASSERT_EQ(typeUndo.size(), 17);
    EXPECT_EQ(typeUndo.front(), "00kMultiChorusParam16/kTemplateNumber");
    EXPECT_EQ(typeUndo.back(), "00kMultiChorusParam16/kParameter16");
    EXPECT_EQ(panel->effectCategory->property("undoNamedAddressList").toString().split(';').size(), 18);
    EXPECT_EQ(panel->effectPreset->property("undoNamedAddressList").toString().split(';').size(), 16);
    // The pattern drops the unit and keeps the number with its k: 250ms becomes 250 and 1.2kHz
    // becomes 1.2k.
    EXPECT_EQ(panel->effectDialParam[0]->replaceBefore(), "([-+0-9.]+k{0,1})(ms|Hz|dB|deg)$");
    EXPECT_EQ(panel->effectDialParam[0]->replaceAfter(), "\\1");
}

TEST_F(EffectParamPanelFixture, ATypeWithoutAnAddOnShowsTheCellsItNamesWithTheirTitles)
{
    auto* panel = makePanel<EffectParamMaster>();
    showTop();
    // The master panel has no add-on for type 1, so nothing may be opened and the generic cells
    // stay in view.
    chooseType(panel, 1);
    EXPECT_TRUE(services.opened.empty());
    EXPECT_FALSE(panel->effectParamBackground->isHidden());
    int shown = 0;
    for (int n = 0; n < EffectParamSuperClass::ParamCount; ++n) {
        const CPopupDial_vst_kelta_keltb* dial = panel->effectDialParam[n];
        QString name;
        bool known = false;
        // The expected state comes from the memory API, asked at the dial's own address: a
        // parameter it has a name for shows its cell, another one hides dial and text and empties
        // the title. Titles shorten Frequency to Freq.
        stack.memapi->MAPI_getParamName(dial->element, dial->param, dial->channel, name, &known);
        EXPECT_EQ(!dial->isHidden(), known) << n;
        EXPECT_EQ(!panel->effectTextParam[n]->isHidden(), known) << n;
        EXPECT_EQ(panel->effectTitleParam[n]->text(), known ? name.replace(QStringLiteral("Frequency"), QStringLiteral("Freq")) : QString()) << n;
        shown += known ? 1 : 0;
    }
    // Without this the loop would also pass if no parameter had a name and all cells were hidden.
    EXPECT_GT(shown, 0);
}

struct EditorPlacementCase {
    QSize size;
    QPoint expected;
};

TEST_F(EffectParamPanelFixture, AnAddOnEditorIsCentredInTheCellAreaAndItsNotifiersBound)
{
    for (const EditorPlacementCase& placement :
         {EditorPlacementCase{{381, 180}, {-3, 0}}, EditorPlacementCase{{200, 100}, {87, 40}}}) {
        services.editorSize = placement.size;
        auto* panel = makePanel<EffectParamChorus>();
        showTop();
        chooseType(panel, 16);
        ASSERT_EQ(services.opened.size(), 1u);
        EXPECT_EQ(services.opened[0].addOn, FlangerId);
        EXPECT_EQ(services.opened[0].editorId, 2);
        QWidget* editor = panel->addOnEditor();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->parentWidget(), panel->effectAddOnBackground);
        EXPECT_EQ(editor->pos(), placement.expected);
        EXPECT_TRUE(panel->effectParamBackground->isHidden());
        EXPECT_TRUE(firstNotifier(editor)->memAPIReady());
        // The record holds a QPointer, which turns null when the editor is destroyed. This shows
        // that the editor goes with its panel.
        delete panel;
        EXPECT_EQ(services.opened[0].editor, nullptr);
    }
}

// The second change comes before the delay ends: no event runs between them.
TEST_F(EffectParamPanelFixture, TwoTypeChangesWithinTheDelayRebuildOnce)
{
    auto* panel = makePanel<EffectParamChorus>();
    showTop();
    // The values are set on the type list itself, and no event runs before the checks. The rebuild
    // must therefore still be pending with nothing opened, and afterwards only the last type, 19,
    // may have opened an editor.
    panel->effectType->setValue(16);
    panel->effectType->setValue(19);
    EXPECT_TRUE(panel->typeChangePending());
    EXPECT_TRUE(services.opened.empty());
    ASSERT_TRUE(settled(panel, 19));
    ASSERT_EQ(services.opened.size(), 1u);
    EXPECT_EQ(services.opened[0].addOn, PhaserMonoId);
    EXPECT_FALSE(panel->typeChangePending());
}

TEST_F(EffectParamPanelFixture, AHiddenPanelHoldsNoEditorAndOpensAFreshOneWhenShown)
{
    auto* panel = makePanel<EffectParamReverb>();
    showTop();
    chooseType(panel, 1);
    ASSERT_EQ(services.opened.size(), 1u);
    EXPECT_EQ(services.opened[0].addOn, ReverbHallId);

    // Hiding must delete the editor within the call, since no events run before the checks.
    panel->hide();
    EXPECT_EQ(services.opened[0].editor, nullptr);
    EXPECT_EQ(panel->addOnEditor(), nullptr);
    // The type goes to 4 and back to 1 while the panel is hidden, and neither change may open an
    // editor. As the type ends where it began, the second opening has to come from showing the
    // panel, not from a change of type.
    setType(panel, 4);
    ASSERT_TRUE(settled(panel, 4));
    chooseType(panel, 1);
    EXPECT_EQ(services.opened.size(), 1u);

    panel->show();
    ASSERT_EQ(services.opened.size(), 2u);
    EXPECT_EQ(services.opened[1].addOn, ReverbHallId);
    EXPECT_EQ(panel->addOnEditor(), services.opened[1].editor);
}

TEST_F(EffectParamPanelFixture, ARefusedEditorOrATypeOutsideTheTableGivesTheCells)
{
    auto* chorus = makePanel<EffectParamChorus>();
    auto* insertion = makePanel<EffectParamPartInsertion>();
    // The part insertion panel is given its block before the type is chosen, so that the type is
    // written to that block.
    insertion->setPartBlock(0, 0);
    showTop();
    services.refuse = true;
    chooseType(chorus, 16);
    EXPECT_EQ(chorus->addOnEditor(), nullptr);
    EXPECT_FALSE(chorus->effectParamBackground->isHidden());

    // Refusal is lifted first, so the missing editor can only come from the table: type 16 has a
    // row for the chorus panel but none for part insertion.
    services.refuse = false;
    chooseType(insertion, 16);
    EXPECT_EQ(insertion->addOnEditor(), nullptr);
    EXPECT_FALSE(insertion->effectParamBackground->isHidden());
}

TEST_F(EffectParamPanelFixture, TheFocusMovesToThePanelBeforeAFocusedEditorIsDeleted)
{
    auto* panel = makePanel<EffectParamChorus>();
    top.activateWindow();
    showTop();
    chooseType(panel, 16);
    QWidget* editor = panel->addOnEditor();
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    // Fatal because the rest means nothing unless the editor really holds the focus. The window
    // system may grant it late, hence the short wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus(); }, 200));
    // Type 0 removes the editor. The panel has to take the focus before that; otherwise Qt would
    // decide where it goes.
    chooseType(panel, 0);
    EXPECT_EQ(panel->addOnEditor(), nullptr);
    EXPECT_TRUE(panel->hasFocus());
}

TEST_F(EffectParamPanelFixture, TheMasterPanelNeverEmbedsAndATableKeepsItsFirstRowPerType)
{
    auto* master = makePanel<EffectParamMaster>();
    // Two rows for the same type: the first one counts and the second does not replace it, so type
    // 2 opens the flanger with editor id 1. Type 3 has no row and stays without an editor.
    master->appendAddOn(2, FlangerId, 1);
    master->appendAddOn(2, PhaserMonoId, 3);
    showTop();
    chooseType(master, 2);
    ASSERT_EQ(services.opened.size(), 1u);
    EXPECT_EQ(services.opened[0].addOn, FlangerId);
    EXPECT_EQ(services.opened[0].editorId, 1);
    chooseType(master, 3);
    EXPECT_EQ(master->addOnEditor(), nullptr);
}

TEST_F(EffectParamPanelFixture, APartBlockIsTakenOnceAndOnlyBlocksAAndB)
{
    auto* panel = makePanel<EffectParamPartInsertion>();
    showTop();
    panel->setPartBlock(3, 1);
    const QImage blockB = panel->effectTitleLabel->backgroundPixmap().toImage();
    const short channel = panel->effectType->channel;
    // setPartBlock moved the panel to a block with a type of its own, possibly left by an earlier
    // test. Going to 0 first makes the step to 17 a real change that opens exactly one editor.
    chooseType(panel, 0);
    services.opened.clear();
    chooseType(panel, 17);
    ASSERT_EQ(services.opened.size(), 1u);
    // The same part and block again must do nothing, so the editor is not rebuilt.
    panel->setPartBlock(3, 1);
    EXPECT_EQ(services.opened.size(), 1u);

    // Block 2 does not exist for a part. The call is ignored as a whole: block, address and editor
    // stay as they were.
    panel->setPartBlock(3, 2);
    EXPECT_EQ(panel->block(), 1);
    EXPECT_EQ(panel->effectType->channel, channel);
    EXPECT_EQ(services.opened.size(), 1u);

    // The title picture follows the block and not the part: part 4 with block 1 shows the same
    // picture as part 3 did, and block 0 another.
    panel->setPartBlock(4, 1);
    EXPECT_EQ(panel->part(), 4);
    EXPECT_EQ(panel->effectTitleLabel->backgroundPixmap().toImage(), blockB);
    panel->setPartBlock(4, 0);
    EXPECT_NE(panel->effectTitleLabel->backgroundPixmap().toImage(), blockB);
}

TEST_F(EffectParamPanelFixture, ATypeChangeDuringReaddressingRebuildsOnceAfterTheWalk)
{
    auto* panel = makePanel<EffectParamPartInsertion>();
    // The two parts are prepared with different types, 21 for part 4 and 17 for part 3, and the
    // panel ends on part 3. Moving back to part 4 later then changes the type in the middle of the
    // re-addressing.
    panel->setPartBlock(4, 0);
    setType(panel, 21);
    panel->setPartBlock(3, 0);
    setType(panel, 17);
    ASSERT_TRUE(settled(panel, 17));
    showTop();
    ASSERT_NE(panel->addOnEditor(), nullptr);
    // A QPointer, so that the deletion of the old editor can be seen without touching freed
    // memory.
    QPointer<QWidget> flanger = panel->addOnEditor();
    services.opened.clear();

    // The change has to be complete when the call returns: old editor gone, one new editor opened,
    // no rebuild pending. Opening it during the walk could bind it while some widgets still hold
    // the old part's address.
    panel->setPartBlock(4, 0);
    EXPECT_EQ(flanger, nullptr);
    ASSERT_EQ(services.opened.size(), 1u);
    EXPECT_EQ(services.opened[0].addOn, PhaserMonoId);
    EXPECT_EQ(panel->addOnEditor(), services.opened[0].editor);
    EXPECT_FALSE(panel->typeChangePending());
    // Gives a delayed rebuild time to run, if one had been started after all; the count must stay
    // at one.
    QTest::qWait(30);
    EXPECT_EQ(services.opened.size(), 1u);
    // The new editor must be bound to the same part as the panel's own dials.
    EXPECT_EQ(firstNotifier(panel->addOnEditor())->channel, panel->effectDialParam[0]->channel);
    EXPECT_EQ(firstNotifier(panel->addOnEditor())->element, panel->effectDialParam[0]->element);
}

TEST_F(EffectParamPanelFixture, AnAudioInputBlockChangeKeepsAnEditorOfTheSameTypeAndRebindsIt)
{
    auto* panel = makePanel<EffectParamADInsertion>();
    // Both audio input blocks get type 17, so the move between them changes the address but not
    // the type.
    panel->setBlock(1);
    setType(panel, 17);
    panel->setBlock(0);
    setType(panel, 17);
    ASSERT_TRUE(settled(panel, 17));
    showTop();
    QWidget* editor = panel->addOnEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->pos(), QPoint(87, 40));

    panel->setBlock(1);
    // The same pointer and no opening: the editor is kept and only its notifiers are bound to the
    // other block. Comparing them with the first dial shows that they followed.
    EXPECT_EQ(panel->addOnEditor(), editor);
    EXPECT_TRUE(services.opened.empty());
    EXPECT_EQ(firstNotifier(editor)->element, panel->effectDialParam[0]->element);
    EXPECT_EQ(firstNotifier(editor)->param, panel->effectDialParam[0]->param);

    // Now the blocks differ, 48 in block 1 and 17 in block 0. Going back has to open a fresh
    // flanger editor, with id 3 where the chorus panel uses 2. The record is cleared first so that
    // anything opened for 48 is not counted.
    chooseType(panel, 48);
    services.opened.clear();
    panel->setBlock(0);
    ASSERT_EQ(services.opened.size(), 1u);
    EXPECT_EQ(services.opened[0].addOn, FlangerId);
    EXPECT_EQ(services.opened[0].editorId, 3);
    // A block out of range is ignored and the panel stays on block 0.
    panel->setBlock(5);
    EXPECT_EQ(panel->block(), 0);
}

TEST_F(EffectParamPanelFixture, ChorusAndReverbTakeThePicturesOfTheMode)
{
    auto* panel = new EffectParamReverb(&top);
    // The picture is taken before any voiceMode call, so the test also fixes that the panel starts
    // with the pictures that voiceMode(false) gives.
    const QImage multi = panel->backgroundPixmap().toImage();
    panel->voiceMode(true);
    EXPECT_NE(panel->backgroundPixmap().toImage(), multi);
    panel->voiceMode(false);
    EXPECT_EQ(panel->backgroundPixmap().toImage(), multi);
}

} // namespace
