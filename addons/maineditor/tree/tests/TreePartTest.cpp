// The part tree as the user meets it: which page a press shows and how it
// is bound, the connector line, the voice type's layout, the saved choice,
// and the copy and paste of whole pages by named address.
#include "addons/maineditor/tree/TreePart.h"
#include "addons/maineditor/tree/tests/TreeTestDoubles.h"

#include "addons/maineditor/library/MimeTypes.h"
#include "addons/maineditor/library/PageRecord.h"

#include "console/addresses/InsideAddresses.h"
#include "console/memapi/tests/MemAPIFixture.h"
#include "widgets/buttonrows/CPluralButtons.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CExpress.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using MainEditor_vst_kelta_keltb::TreePage;
using MainEditor_vst_kelta_keltb::TreePart;
using TreeTest::RecordingTreeWindow;

// The instrument's memory API with the calls a paste makes recorded.
class TreePartSpyMemAPI : public J7RIMemAPI_vst_kelta_keltb {
public:
    // Built without a host and with the quiet probe from the test helpers; the overrides below
    // only add records to what the base class does.
    TreePartSpyMemAPI()
        : J7RIMemAPI_vst_kelta_keltb(nullptr, MemAPI_vst_kelta_keltb::IUnknownUUID, false,
                                     ConsoleMemAPITest::quietProbe())
    {
    }
    // The call is noted first and then passed on, so the model still acts on it and the tests can
    // check the order of the calls as well as their arguments.
    int MAPI_changeCorrectType(int part, int element, bool on) override
    {
        corrections.push_back({part, element, on});
        return J7RIMemAPI_vst_kelta_keltb::MAPI_changeCorrectType(part, element, on);
    }
    int MAPI_flushUndoBuffers() override
    {
        ++undoFlushes;
        return J7RIMemAPI_vst_kelta_keltb::MAPI_flushUndoBuffers();
    }

    struct Correction {
        int part;
        int element;
        bool on;
        // The defaulted comparison goes member by member, which lets a test compare the whole list
        // of calls with an expected vector.
        bool operator==(const Correction&) const = default;
    };
    std::vector<Correction> corrections;
    int undoFlushes = 0;
};

// Each test gets its own model, recording port and tree, with the tree bound to the model and on
// screen before the body runs. The helpers read and write the model directly, so expectations do
// not depend on what the pages display.
class TreePartFixture : public testing::Test {
protected:
    void SetUp() override
    {
        tree = std::make_unique<TreePart>(nullptr, &window);
        tree->initialize(memapi.get());
        tree->show();
        // Several tests ask isVisible or move the focus, which needs a window that is really on
        // screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tree.get()));
    }
    // The clipboard belongs to the whole application; without this a record copied in one test
    // could be pasted in the next.
    void TearDown() override { QApplication::clipboard()->clear(); }

    void press(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // The model's value of a named address for a part and element.
    int valueAt(const QString& named, int part, int element = 0)
    {
        // A dial that is never shown serves to resolve the name: after it is assigned to a part
        // and element, its element, param and channel are the model's coordinates of the value.
        CDial_vst_kelta_keltb probe;
        probe.setNamedAddress(named);
        memapi->MAPI_assignServerPartElement(&probe, part, element);
        return memapi->MAPI_getIndParam(probe.element, probe.param, probe.channel, false, nullptr);
    }
    // The counterpart of valueAt, with the same way of resolving the name. For a part address the
    // tests pass element 0.
    void setAt(const QString& named, int part, int element, int value)
    {
        CDial_vst_kelta_keltb probe;
        probe.setNamedAddress(named);
        memapi->MAPI_assignServerPartElement(&probe, part, element);
        memapi->MAPI_setIndParam(probe.element, probe.param, probe.channel, value, 0xFFFFFFFF,
                                 MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    }
    // Editor state is kept in the model under an element of its own and always on channel 0 here,
    // so no part is involved.
    void setEditorState(short param, int value)
    {
        memapi->MAPI_setIndParam(ConsoleAddresses_vst_kelta_keltb::EditorState::element, param, 0, value,
                                 0xFFFFFFFF, MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    }
    void setDrumVoice(int part, bool drum)
    {
        memapi->MAPI_setIndParam(48, 2, short(part), drum ? 1 : 0, 0xFFFFFFFF,
                                 MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
        // Makes the tree take up the voice type just written. As a side effect the tree moves to
        // this part, whichever one it showed before.
        tree->setPart(part);
    }
    QStringList clipboardFormats() const
    {
        // The clipboard may have no data object at all; that counts as no formats.
        const QMimeData* data = QApplication::clipboard()->mimeData();
        return data != nullptr ? data->formats() : QStringList();
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // tree goes while the port and the model it was given still exist.
    std::unique_ptr<TreePartSpyMemAPI, ConsoleMemAPITest::ReleaseMemAPI> memapi{new TreePartSpyMemAPI};
    RecordingTreeWindow window;
    std::unique_ptr<TreePart> tree;
};

} // namespace

TEST_F(TreePartFixture, ConstructionShowsTheGeneralPageLinkedStraightFromThePartCommonTab)
{
    ASSERT_FALSE(window.edited.empty());
    EXPECT_EQ(window.shown, tree->page(TreePage::PartCommonGeneral));
    EXPECT_EQ(tree->linkFrom(), QPoint(51, 50));
    // Both ends lie at height 50, so the line is one straight segment of 12 pixels, from 51 to 63.
    EXPECT_EQ(tree->linkTo(), QPoint(63, 50));
    // A page is shown, but nothing has been pressed, so there is nothing for copy to act on yet.
    EXPECT_EQ(tree->copyTarget(), TreePart::CopyNone);
    // Only the shown page is made with the tree; the others when first shown.
    EXPECT_EQ(window.maker.made, (std::map<TreePage, int>{{TreePage::PartCommonGeneral, 1}}));
}

TEST_F(TreePartFixture, EachPressShowsItsPageBoundToThePartAndElementAndSetsTheCopyTarget)
{
    // Part 3 is set once, before the presses, and every page first shown below must come up bound
    // to it.
    tree->setPart(3);
    struct Row {
        QAbstractButton* button;
        TreePage page;
        // Counted from zero, so selectElement4 stands for 3.
        int element; // -1: a part page
        TreePart::CopyTarget target;
    } rows[] = {
        {tree->selectPartCommonArpeggiator, TreePage::PartCommonArpeggiator, -1,
         TreePart::CopyPartCommonPage},
        {tree->selectNormalPartCommon, TreePage::PartCommonArpeggiator, -1, TreePart::CopyPartCommon},
        {tree->selectElement4, TreePage::ElementOscillatorPitch, 3, TreePart::CopyElement},
        {tree->selectElementFilterScale, TreePage::ElementFilterScale, 3, TreePart::CopyElementPage},
        {tree->selectElement6, TreePage::ElementFilterScale, 5, TreePart::CopyElement},
        {tree->selectElementAmplitude, TreePage::ElementAmplitudeLevelPanAEG, 5, TreePart::CopyElementPage},
        {tree->selectNormalElementAll, TreePage::ElementAll, -1, TreePart::CopyElementAll},
    };
    // The rows build on each other. The tab selectNormalPartCommon brings back the Arpeggiator
    // page chosen a row earlier, and selectElement6 keeps the Filter Scale page while changing its
    // element from 3 to 5. Reordering them changes the expected results.
    for (const Row& row : rows) {
        press(row.button);
        SCOPED_TRACE(row.button->objectName().toStdString());
        CEditor* page = tree->page(row.page);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(window.shown, page);
        EXPECT_EQ(tree->copyTarget(), row.target);
        EXPECT_EQ(static_cast<CPartEditor_vst_kelta_keltb*>(page)->part(), 3);
        // The cast to an element editor is valid only for element pages, so part pages, marked -1,
        // must not get here.
        if (row.element >= 0) {
            EXPECT_EQ(static_cast<CElementEditor_vst_kelta_keltb*>(page)->element(), row.element);
        }
    }
    // Pressing tab 6 redrew the line from that tab to the Filter button.
    press(tree->selectElement6);
    // The line starts at point (28, 6) inside the button, converted to the tree's coordinates.
    // With the expected x of 51, the button's left edge lies at 51 - 28 = 23.
    EXPECT_EQ(tree->linkFrom(), tree->selectElement6->mapTo(tree.get(), QPoint(28, 6)));
    EXPECT_EQ(tree->linkFrom().x(), 51);
    EXPECT_EQ(tree->linkTo().x(), 63);
}

TEST_F(TreePartFixture, APartChangeRebindsOnlyTheShownPageAndAPageDeletedByOthersIsMadeAgain)
{
    press(tree->selectPartCommonLFO);
    auto* lfo = static_cast<CPartEditor_vst_kelta_keltb*>(tree->page(TreePage::PartCommonLFO));
    tree->setPart(9);
    EXPECT_EQ(lfo->part(), 9);
    // The General page was made for part 0 and is hidden now, so it keeps its old part until it is
    // shown again.
    EXPECT_EQ(static_cast<CPartEditor_vst_kelta_keltb*>(tree->page(TreePage::PartCommonGeneral))->part(), 0);

    // A page can be destroyed from outside the tree; the tree then has to report null for it
    // instead of a dangling pointer.
    delete tree->page(TreePage::PartCommonGeneral);
    EXPECT_EQ(tree->page(TreePage::PartCommonGeneral), nullptr);
    press(tree->selectPartCommonGeneral);
    ASSERT_NE(tree->page(TreePage::PartCommonGeneral), nullptr);
    // One page from construction and one made after the deletion. The new one is bound to the
    // current part, 9, not to the 0 of its predecessor.
    EXPECT_EQ(window.maker.made[TreePage::PartCommonGeneral], 2);
    EXPECT_EQ(static_cast<CPartEditor_vst_kelta_keltb*>(tree->page(TreePage::PartCommonGeneral))->part(), 9);
}

// A page is made when it is first shown, not with the tree: made late, it
// shows the part and the values the model has then, changes made before
// it existed included, and follows the model from then on.
TEST_F(TreePartFixture, APageMadeWhenFirstShownShowsTheModelsValuesAndFollowsThem)
{
    const QString portamento = QStringLiteral("FEkMultiPartParam8/kPortamentoTime");
    EXPECT_EQ(window.maker.made[TreePage::PartCommonLFO], 0) << "a page not shown is not made with the tree";
    tree->setPart(6);
    // Written before the LFO page exists, so no change notice can have reached it; the page has to
    // read the 77 when it is made.
    setAt(portamento, 6, 0, 77);

    press(tree->selectPartCommonLFO);
    auto* lfo = static_cast<CPartEditor_vst_kelta_keltb*>(tree->page(TreePage::PartCommonLFO));
    ASSERT_NE(lfo, nullptr);
    EXPECT_EQ(window.maker.made[TreePage::PartCommonLFO], 1);
    EXPECT_EQ(window.shown, lfo);
    EXPECT_EQ(lfo->part(), 6);
    auto* dial = lfo->findChild<CDial_vst_kelta_keltb*>();
    ASSERT_NE(dial, nullptr);
    EXPECT_EQ(dial->value(), 77);

    // The second write comes when the page is already bound, so this checks the following of
    // changes rather than the first reading.
    setAt(portamento, 6, 0, 12);
    EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return dial->value() == 12; }, 2000));
}

TEST_F(TreePartFixture, ADrumVoiceShowsTheDrumTabsAndTurnsTheLfoChoiceIntoGeneral)
{
    // The LFO page is chosen on purpose: a drum voice hides its button, so the tree must fall back
    // to a page that is still offered.
    press(tree->selectPartCommonLFO);
    setDrumVoice(2, true);
    EXPECT_TRUE(tree->isDrumVoice());
    EXPECT_TRUE(tree->selectDrum->isVisible());
    EXPECT_FALSE(tree->selectNormal->isVisible());
    EXPECT_FALSE(tree->selectPartCommonLFO->isVisible());
    EXPECT_TRUE(tree->treeDrumKeyFilterSelect->isVisible());
    EXPECT_EQ(window.shown, tree->page(TreePage::PartCommonGeneral));
    EXPECT_EQ(window.keepLog, (QList<bool>{true, false}));

    // For a drum voice the selected element in the editor state is the drum key. It is set before
    // the press, so the page comes up bound to key 40.
    setEditorState(ConsoleAddresses_vst_kelta_keltb::EditorState::kSelectElement, 40);
    press(tree->selectDrumKey);
    auto* oscillator =
        static_cast<CElementEditor_vst_kelta_keltb*>(tree->page(TreePage::ElementOscillatorPitch));
    EXPECT_EQ(window.shown, oscillator);
    EXPECT_EQ(oscillator->element(), 40);
    EXPECT_FALSE(tree->labelDrumKey->text().isEmpty());

    setDrumVoice(2, false);
    EXPECT_TRUE(tree->selectNormal->isVisible());
    // Key 40 has no meaning for a normal voice, so the page goes back to the first element.
    EXPECT_EQ(oscillator->element(), 0);
}

TEST_F(TreePartFixture, TheSavedChoiceComesBackOnAnotherTree)
{
    press(tree->selectElement3);
    // The saved record has to hold several levels of the choice at once: the element, its page
    // group and the page within that group.
    press(tree->selectElementAmplitudeScale);
    TreePart::KeepState saved{};
    tree->saveState(saved);
    EXPECT_EQ(saved.group, TreePart::GroupElement);
    EXPECT_EQ(saved.elementEditor, TreePart::AmplitudeGroup);
    EXPECT_EQ(saved.amplitudeEditor, TreePart::AmplitudeScaleEditor);
    EXPECT_EQ(saved.element, 2);

    RecordingTreeWindow otherWindow;
    TreePart other(nullptr, &otherWindow);
    // This tree was never given a memory API, so restoring a choice must work without one.
    other.loadState(saved);
    EXPECT_EQ(otherWindow.shown, other.page(TreePage::ElementAmplitudeScale));
    EXPECT_EQ(other.element(), 2);

    TreePart::KeepState ignored = saved;
    // A group of 7 and an element of -1 are not valid choices; loading them must leave the element
    // at 2.
    ignored.group = 7;
    ignored.element = -1;
    other.loadState(ignored);
    EXPECT_EQ(other.element(), 2);
}

TEST_F(TreePartFixture, AWholeElementCopiedFromElement2PastesIntoElement5Only)
{
    // Three values from different pages, pitch, filter and level, so a copy that took only the
    // shown page would fail.
    const std::pair<QString, int> copied[] = {{"FCkVoiceElementParam8/kCoarseTune", 70},
                                              {"FCkVoiceElementParam8/kFilterType", 5},
                                              {"FCkVoiceElementParam8/kElementLevel", 72}};
    const QString addresses[] = {copied[0].first};
    const int part = 4;
    tree->setPart(part);
    // Element index 1 is the one behind selectElement2; the paste below goes to index 4, behind
    // selectElement5.
    for (const auto& [address, value] : copied)
        setAt(address, part, 1, value);
    // Indexes 3 and 5 lie on either side of the target, so a paste that is off by one would change
    // one of them.
    const int before4 = valueAt(addresses[0], part, 3);
    const int before6 = valueAt(addresses[0], part, 5);
    delete tree->page(TreePage::ElementFilterTypeFEG); // copied through a page made for the moment

    press(tree->selectElement2);
    tree->doCopy();
    EXPECT_TRUE(clipboardFormats().contains(PartElementMimeSignature));
    // The page needed for the copy must be gone again afterwards, or copying would leave behind
    // pages nobody opened.
    EXPECT_EQ(tree->page(TreePage::ElementFilterTypeFEG), nullptr);
    // The frame is visible as soon as doCopy returns and must hide by itself within two seconds.
    ASSERT_NE(tree->flashFrame(), nullptr);
    EXPECT_TRUE(tree->flashFrame()->isVisible());
    EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return !tree->flashFrame()->isVisible(); }, 2000));

    press(tree->selectElement5);
    EXPECT_TRUE(tree->canPaste());
    tree->doPaste();
    for (const auto& [address, value] : copied)
        EXPECT_EQ(valueAt(address, part, 4), value) << address.toStdString();
    EXPECT_EQ(valueAt(addresses[0], part, 3), before4);
    EXPECT_EQ(valueAt(addresses[0], part, 5), before6);
    // Exactly two calls, both for the target element: correction off, then on again. Leaving out
    // the second would leave correction switched off for that element.
    EXPECT_EQ(memapi->corrections,
              (std::vector<TreePartSpyMemAPI::Correction>{{part, 4, false}, {part, 4, true}}));
    // Undo is flushed once for the whole paste, not once for each page or value written.
    EXPECT_EQ(memapi->undoFlushes, 1);
    EXPECT_TRUE(window.lateSync.log.contains("resend"));
}

TEST_F(TreePartFixture, ThePartCommonCopiedFromPart1PastesIntoPart9Only)
{
    tree->setPart(1);
    setAt("FEkMultiPartParam8/kDetune", 1, 0, 80);
    setAt("FEkMultiPartParam8/kPortamentoTime", 1, 0, 33);
    setAt("FEkMultiPartParam8/kNoteShift", 1, 0, 70);
    // Part 8 is the neighbour of the target and is read beforehand, to show that the paste stays
    // within part 9.
    const int otherDetune = valueAt("FEkMultiPartParam8/kDetune", 8);
    press(tree->selectNormalPartCommon);
    tree->doCopy();
    tree->setPart(9); // a part change shows the page again: the target is chosen anew
    EXPECT_FALSE(tree->canCopy());
    // The press chooses the copy target again; without it the paste would have no target after the
    // part change.
    press(tree->selectNormalPartCommon);
    tree->doPaste();
    EXPECT_EQ(valueAt("FEkMultiPartParam8/kDetune", 9), 80);
    EXPECT_EQ(valueAt("FEkMultiPartParam8/kPortamentoTime", 9), 33);
    EXPECT_NE(valueAt("FEkMultiPartParam8/kNoteShift", 9), 70); // the arpeggiator copy leaves it out
    EXPECT_EQ(valueAt("FEkMultiPartParam8/kDetune", 8), otherDetune);
    // Correction is switched only for element pastes, so a part common paste must not call it.
    EXPECT_TRUE(memapi->corrections.empty());
}

TEST_F(TreePartFixture, AVoiceModeRecordPastedInMixingModeLeavesTheModeDependentAddresses)
{
    setAt("FEkMultiPartParam8/kDetune", 0, 0, 90);
    setAt("FEkMultiPartParam8/kReceiveChannel", 0, 0, 3);
    // The record is copied while the port reports voice mode, and the paste is made after the port
    // has gone back to mixing mode.
    window.voiceMode = true;
    press(tree->selectPartCommonGeneral);
    tree->doCopy();

    window.voiceMode = false;
    tree->setPart(2);
    press(tree->selectPartCommonGeneral);
    // The 7 differs from the 3 in the record, so a receive channel that was pasted by mistake
    // would show.
    setAt("FEkMultiPartParam8/kReceiveChannel", 2, 0, 7);
    // The difference in mode does not refuse the record as a whole; only the mode-dependent
    // addresses are passed over.
    EXPECT_TRUE(tree->canPaste());
    tree->doPaste();
    EXPECT_EQ(valueAt("FEkMultiPartParam8/kDetune", 2), 90);
    EXPECT_EQ(valueAt("FEkMultiPartParam8/kReceiveChannel", 2), 7);
}

TEST_F(TreePartFixture, ADrumKeyPasteSwitchesTheCorrectionOfThatKey)
{
    const int part = 5;
    setDrumVoice(part, true);
    setEditorState(ConsoleAddresses_vst_kelta_keltb::EditorState::kSelectElement, 40);
    press(tree->selectDrumKey);
    // For a drum voice the element argument is the key, so this prepares the source key 40.
    setAt("FCkVoiceElementParam8/kCoarseTune", part, 40, 60);
    tree->doCopy();
    ASSERT_TRUE(clipboardFormats().contains(PartElementMimeSignature));

    // Moves to another key without a press: the paste has to follow the selected key, 41, and not
    // the key that was copied.
    setEditorState(ConsoleAddresses_vst_kelta_keltb::EditorState::kSelectElement, 41);
    // Set to 70 first, so that the 60 found after the paste must have come from the record.
    setAt("FCkVoiceElementParam8/kCoarseTune", part, 41, 70);
    tree->doPaste();
    EXPECT_EQ(valueAt("FCkVoiceElementParam8/kCoarseTune", part, 41), 60);
    // The correction is switched by key number: 41, the target, appears in both calls, and the
    // copied key 40 in none.
    EXPECT_EQ(memapi->corrections,
              (std::vector<TreePartSpyMemAPI::Correction>{{part, 41, false}, {part, 41, true}}));

    // A drum key's record is not offered to a normal voice.
    setDrumVoice(part, false);
    press(tree->selectElement1);
    // The record is still on the clipboard, so the refusal comes from the voice type and not from
    // missing data.
    EXPECT_FALSE(tree->canPaste());
}

TEST_F(TreePartFixture, APasteThatWritesNothingKeepsUndoAndResendsNothing)
{
    // The record carries the right signature but only an address the model does not know. It
    // therefore passes the format check, and the paste starts without finding anything to write.
    PageRecord foreign;
    foreign.parameters.insert(QStringLiteral("FEkMultiPartParam8/kNoAddressHere"), 5);
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(createPageMimeData(foreign, PartCommonMimeSignature));
    press(tree->selectNormalPartCommon);
    tree->doPaste();
    // Flushing would throw away the user's undo history for a paste that changed nothing.
    EXPECT_EQ(memapi->undoFlushes, 0);
    EXPECT_FALSE(window.lateSync.log.contains("resend"));
    EXPECT_EQ(window.warnings, 0);

    // Another page's record is neither offered nor pasted.
    press(tree->selectPartCommonEffect);
    EXPECT_FALSE(tree->canPaste());
    // Called in spite of canPaste being false, to show that doPaste does its own check.
    tree->doPaste();
    EXPECT_EQ(memapi->undoFlushes, 0);
}

TEST_F(TreePartFixture, ACopyWithoutAnyPageWarnsAndLeavesTheClipboard)
{
    // Only some of these pages exist yet; page gives null for the others, and deleting null does
    // nothing.
    for (TreePage kind :
         {TreePage::PartCommonGeneral, TreePage::PartCommonArpeggiator, TreePage::PartCommonControlSet,
          TreePage::PartCommonLFO, TreePage::PartCommonEffect})
        delete tree->page(kind);
    // From here on the maker supplies no page, so neither the press nor the copy can replace the
    // deleted ones. The flag must be set before the press, which would otherwise make a new page.
    window.maker.refuse = true;
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    press(tree->selectNormalPartCommon);
    tree->doCopy();
    // One warning for the whole copy, although five pages could not be made.
    EXPECT_EQ(window.warnings, 1);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

TEST_F(TreePartFixture, CompareModeMasksTheSwitchesOnceAndReachesEveryPage)
{
    // Set before compareMode is called, so that the port already reports a voice compare when the
    // tree reacts.
    window.kind = PageWindow::VoiceCompare;
    // The port logs key blocks for all widgets in one list; this picks out those of the normal
    // element switches, in call order.
    auto switchBlocks = [&] {
        QList<bool> blocks;
        for (const auto& [widget, disable] : window.keyBlocks)
            if (widget == tree->elementSwitchNormal)
                blocks << disable;
        return blocks;
    };
    tree->compareMode(true);
    tree->compareMode(true);
    // The second call repeats the mode already set and must add no second block, so that a single
    // release is enough later.
    EXPECT_EQ(switchBlocks(), (QList<bool>{true}));
    // No press in this test showed this page, yet it has to exist and carry the mask.
    EXPECT_TRUE(tree->page(TreePage::ElementLFOEQ)->isCompareMaskShown());
    tree->compareMode(false);
    EXPECT_EQ(switchBlocks(), (QList<bool>{true, false}));
}

TEST_F(TreePartFixture, LibraryMarksReachTheirPages)
{
    // Page must already exist when this is called, as the result of page is dereferenced without a
    // test.
    auto marks = [&](TreePage kind) { return TreeTest::StandInPageMaker::marks(*tree->page(kind)); };
    tree->arpeggioLibraryOpen(true);
    EXPECT_TRUE(*marks(TreePage::PartCommonArpeggiator).libraryMark);
    tree->waveLibraryOpen(true, 6);
    EXPECT_TRUE(*marks(TreePage::ElementOscillatorPitch).libraryMark);
    // Row 6 is the number passed to waveLibraryOpen above: the Element All page marks a single
    // row, where the oscillator page has one mark for the whole page.
    EXPECT_TRUE((*marks(TreePage::ElementAll).waveRows)[6]);
    tree->waveLibraryOpen(false);
    EXPECT_EQ(marks(TreePage::ElementAll).waveRows->size(), 8u);
    // Closing names no row, so the tree has to clear the one that was marked; the eight rows
    // themselves remain.
    EXPECT_FALSE((*marks(TreePage::ElementAll).waveRows)[6]);
}

namespace {

// An arrow key on a tree button moves the focus one column left or right,
// to the checked button there, and names what copy and paste act on.
struct ArrowKey {
    const char* what;
    // A pointer to member names the button without needing a tree, so the table can be written
    // first and applied to the fixture's tree in the loop.
    CRadioButton_vst_kelta_keltb* TreePart::*from;
    Qt::Key key;
    CRadioButton_vst_kelta_keltb* TreePart::*to; // null: the focus stays
    // The target after the key press. It may be left over from an earlier row, since not every
    // move names a new one.
    TreePart::CopyTarget copyTarget;
};

TEST_F(TreePartFixture, ArrowKeysMoveTheFocusBetweenTheTreesColumnsAndNameTheCopyTarget)
{
    // These presses decide which button is checked in each column, and so where the arrows lead:
    // element 3, the Filter group, its Scale page and the Control Set page.
    press(tree->selectElement3);
    press(tree->selectElementFilter);
    press(tree->selectElementFilterScale);
    press(tree->selectPartCommonControlSet);
    using T = TreePart;
    // The order of the rows counts, because the copy target carries over. Moving from the element
    // column to element 3 still expects CopyPartCommon, set by the row for the LFO page; the
    // filter and amplitude rows at the end keep CopyElement in the same way.
    const ArrowKey keys[] = {
        {"part common tab to its checked page", &T::selectNormalPartCommon, Qt::Key_Right,
         &T::selectPartCommonControlSet, T::CopyPartCommonPage},
        {"part common page back to its tab", &T::selectPartCommonLFO, Qt::Key_Left,
         &T::selectNormalPartCommon, T::CopyPartCommon},
        {"element column to the checked element", &T::selectNormalElement, Qt::Key_Right, &T::selectElement3,
         T::CopyPartCommon},
        {"element back to the element column", &T::selectElement6, Qt::Key_Left, &T::selectNormalElement,
         T::CopyPartCommon},
        {"element to its checked page group", &T::selectElement3, Qt::Key_Right, &T::selectElementFilter,
         T::CopyElementPage},
        {"page group back to the checked element", &T::selectElementLFOEQ, Qt::Key_Left, &T::selectElement3,
         T::CopyElement},
        {"filter group to its checked page", &T::selectElementFilter, Qt::Key_Right,
         &T::selectElementFilterScale, T::CopyElement},
        {"filter page back to its group", &T::selectElementFilterTypeFEG, Qt::Key_Left,
         &T::selectElementFilter, T::CopyElement},
        {"amplitude page back to its group", &T::selectElementAmplitudeScale, Qt::Key_Left,
         &T::selectElementAmplitude, T::CopyElement},
        {"the last column has nowhere to go", &T::selectElementFilterScale, Qt::Key_Right, nullptr,
         T::CopyElement},
    };
    for (const ArrowKey& row : keys) {
        SCOPED_TRACE(row.what);
        QWidget* from = (*tree).*row.from;
        // The focus is set directly rather than by a click, which would check the button and
        // change where the arrows lead.
        from->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(from, row.key);
        // Where no destination is given, the focus must still be on the button that received the
        // key.
        EXPECT_EQ(tree->focusWidget(), row.to != nullptr ? static_cast<QWidget*>((*tree).*row.to) : from);
        EXPECT_EQ(tree->copyTarget(), row.copyTarget);
    }
}

TEST_F(TreePartFixture, TheWheelOnTheDrumKeyTabStepsTheDrumKeyAndRebindsTheElementPages)
{
    namespace State = ConsoleAddresses_vst_kelta_keltb::EditorState;
    setDrumVoice(2, true);
    setEditorState(State::kSelectElement, 40);
    press(tree->selectDrumKey);
    auto* oscillator =
        static_cast<CElementEditor_vst_kelta_keltb*>(tree->page(TreePage::ElementOscillatorPitch));
    ASSERT_EQ(oscillator->element(), 40);
    const QString keyBefore = tree->labelDrumKey->text();

    // Sends one wheel event to the drum key tab; 120 is the usual value for one notch. Pending
    // events are then processed, so the pages have caught up before the checks.
    const auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(4, 4), tree->selectDrumKey->mapToGlobal(QPointF(4, 4)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(tree->selectDrumKey, &event);
        QCoreApplication::processEvents();
    };
    // Reads the key from the model, so the tab's label and the page can be checked against it
    // independently.
    const auto selectedKey = [&] {
        return memapi->MAPI_getIndParam(State::element, State::kSelectElement, 0, false, nullptr);
    };
    wheel(120);
    const int stepped = selectedKey();
    // Only the size of the step is fixed, not its direction: 39 and 41 both pass.
    EXPECT_EQ(std::abs(stepped - 40), 1);
    EXPECT_EQ(oscillator->element(), stepped);
    EXPECT_NE(tree->labelDrumKey->text(), keyBefore);
    wheel(-120);
    // The opposite turn must undo the first exactly, in the model, in the bound page and in the
    // label.
    EXPECT_EQ(selectedKey(), 40);
    EXPECT_EQ(oscillator->element(), 40);
    EXPECT_EQ(tree->labelDrumKey->text(), keyBefore);
}

} // namespace
