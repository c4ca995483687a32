// The window's selection on its own: each sequence of moves ends in the
// selection it names, with the editor state and the instrument's current
// part written as the instrument then holds them, and the window around it
// asked for what a move needs.
#include "addons/maineditor/window/PartSelection.h"
#include "addons/maineditor/window/EditorStateAddresses.h"
#include "addons/maineditor/window/InstrumentFacts.h"
#include "addons/maineditor/window/SelectionHost.h"
#include "addons/maineditor/window/WindowPanels.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using namespace MainEditor_vst_kelta_keltb;
using MainEditorTest::InstrumentStack;

// Set to each parameter before the moves, which clamps it to its range;
// as an expectation: the parameter keeps what it started with.
constexpr int Unwritten = 99;

// A window without panels that notes what the moves ask of it.
class RecordingSelectionHost : public SelectionHost {
public:
    // A running balance of nested holds: true adds one and false takes one away. A release without
    // a hold would bring it to -1 and fail on the spot, while a hold that is never released leaves
    // it above 0 for a test to find after the moves.
    void holdUpdates(bool hold) override
    {
        held += hold ? 1 : -1;
        EXPECT_GE(held, 0) << "a hold released twice";
    }
    std::pair<MixerKind, MixerKind> tabMixers() const override
    {
        return {MixerKind::PartS, MixerKind::PartL};
    }
    void layoutTabPanels() override {}
    void hideOtherMixers() override {}
    // There is no panel to hand out, so the selection has to work out its result and write it with
    // a null mixer for each kind it asks for.
    MixerPanel* mixer(MixerKind) override { return nullptr; }
    bool editScreenShown() const override { return false; }
    // Read at the time of the call, so a test can switch the compare on between two moves and the
    // next move already sees it.
    bool voiceCompareOn() const override { return voiceCompare; }
    bool otherEditorInFront() const override { return false; }
    // Counts calls whatever the argument says; the tests care how often a move asks for this, not
    // in which form.
    void closeLibraryForOtherContent(bool) override { ++libraryCloses; }
    void restartMenuTimer() override { ++menuUpdates; }
    void updateInfo(bool) override {}

    int held = 0;
    int libraryCloses = 0;
    int menuUpdates = 0;
    bool voiceCompare = false;
};

// Rows fill this by position, so the order of the fields has to stay the same here, in
// SelectionBench::selected() and in the arrays the test compares. A swap of two fields would still
// compile, as all are int.
struct Selected {
    int area;
    int activeTab;
    int partTabArea;
    int audioInputTabArea;
    int part;
    int audioInputPart;
};

// The editor state's selection parameters as the moves leave them.
struct Written {
    // Filled by position too, in the order of SelectionBench::editorState(): tab, part bar, part,
    // audio-input bar, audio-input part.
    int selectTab;
    int partBar;
    int part;
    int audioInputBar;
    int audioInputPart;
};

// A selection bound to the instrument's memory API, its editor state's
// selection parameters marked unwritten.
struct SelectionBench {
    // The order matters: the selection is bound first, then the five parameters are overwritten,
    // then read back. The marks therefore replace whatever the parameters held after the bind, and
    // only later moves can change them.
    SelectionBench()
    {
        selection.bind(stack.memapi.get());
        // Each starts at the top of its range, which a write of a move then
        // changes unless the move writes that value.
        for (const ParamAddress& address : editorState())
            stack.set(address.element, address.param, 0, Unwritten);
        // Holds what the instrument really kept after clamping, not 99. A parameter whose range
        // ends at 15, for example, starts at 15, and that is the value an unwritten one must still
        // have at the end.
        start = written();
    }

    static std::array<ParamAddress, 5> editorState()
    {
        return {EditorState::SelectTab, EditorState::SelectPartBar, EditorState::SelectPart,
                EditorState::SelectAudioInputPartBar, EditorState::SelectAudioInputPart};
    }
    Written written() const
    {
        const auto value = [this](ParamAddress address) {
            return stack.value(address.element, address.param);
        };
        return {value(EditorState::SelectTab), value(EditorState::SelectPartBar),
                value(EditorState::SelectPart), value(EditorState::SelectAudioInputPartBar),
                value(EditorState::SelectAudioInputPart)};
    }
    // Asks the selection through its public getters, so the rows check what the rest of the window
    // would be told.
    Selected selected() const
    {
        return {selection.area(),        selection.activeTab(),
                selection.partTabArea(), selection.audioInputTabArea(),
                selection.part(),        selection.audioInputPart()};
    }

    // Declared first and so destroyed last: the selection is bound to this stack's memory API by a
    // plain pointer and must not outlive it.
    InstrumentStack stack;
    Written start{};
    RecordingSelectionHost host;
    WindowPanels panels;
    InstrumentFacts facts;
    // Takes the three members above by reference, so it has to stay declared after them.
    PartSelection selection{host, panels, facts};
};

TEST(PartSelectionTest, EachSequenceOfMovesEndsInItsSelectionAndWritesItToTheEditorState)
{
    constexpr int U = Unwritten;
    struct Row {
        const char* moves;
        // The host is passed along with the selection so that a row can change what the window
        // answers between two moves.
        std::function<void(PartSelection&, RecordingSelectionHost&)> run;
        Selected selected;
        Written written;
    };
    // Reading the first row: the selection ends with area 1, active tab 1, part-tab area 1,
    // audio-input-tab area 2, part 5 and audio-input part 0. Of the editor state only the part bar
    // (1) and the part (5) are written; the tab and both audio-input parameters keep their start
    // values.
    const Row rows[] = {
        {"a part",
         [](PartSelection& s, auto&) { s.selectMultiPart(5, false, false); },
         {1, 1, 1, 2, 5, 0},
         {U, 1, 5, U, U}},
        {"the multi common",
         [](PartSelection& s, auto&) { s.selectMultiCommon(false); },
         {0, 1, 0, 2, 0, 0},
         {U, 0, U, U, U}},
        {"the part tab again, forced",
         [](PartSelection& s, auto&) { s.selectPartTab(true); },
         {1, 1, 1, 2, 0, 0},
         {0, 1, 0, U, U}},
        {"the audio-input tab, then its part 1",
         [](PartSelection& s, auto&) {
             // The tab move is what writes the tab parameter as 1; the part move after it brings
             // the audio-input part to 1 and leaves the part tab's own values alone.
             s.selectADFenlinkTab(false);
             s.selectADFenlink(1, false);
         },
         {2, 2, 1, 2, 0, 1},
         {1, U, U, 1, 1}},
        {"the audio-input tab's multi common",
         [](PartSelection& s, auto&) {
             // The multi common belongs to the tab in front: here the audio-input tab's area goes
             // to 0 and its two parameters are written, while the part tab's area stays 1.
             s.selectADFenlinkTab(false);
             s.selectMultiCommon(false);
         },
         {0, 2, 1, 0, 0, 0},
         {1, U, U, 0, 0}},
        {"down from the multi common",
         [](PartSelection& s, auto&) {
             // The multi common sits above part 0, so one step down enters part 0 and not part 1.
             s.selectMultiCommon(false);
             s.partDown();
         },
         {1, 1, 1, 2, 0, 0},
         {U, 1, 0, U, U}},
        {"up from part 0",
         [](PartSelection& s, auto&) {
             // One step up from part 0 leaves the parts for the multi common: the area and the
             // part bar go to 0, and the part number stays 0.
             s.selectMultiPart(0, false, false);
             s.partUp();
         },
         {0, 1, 0, 2, 0, 0},
         {U, 0, 0, U, U}},
        {"down from the last part",
         [](PartSelection& s, auto&) {
             // Part 15 is the lower end; the step down neither wraps to 0 nor moves to 16.
             s.selectMultiPart(15, false, false);
             s.partDown();
         },
         {1, 1, 1, 2, 15, 0},
         {U, 1, 15, U, U}},
        {"up and down while a voice compare runs",
         [](PartSelection& s, RecordingSelectionHost& h) {
             // The part is chosen before the compare starts, so this first move goes through and
             // gives the later steps a known place.
             s.selectMultiPart(4, false, false);
             h.voiceCompare = true;
             s.partUp();
             s.partDown();
         },
         {1, 1, 1, 2, 4, 0},
         {U, 1, 4, U, U}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.moves);
        // A new bench for each row, so that neither the selection, the parameters nor the host's
        // counters carry over from the row before.
        SelectionBench fresh;
        row.run(fresh.selection, fresh.host);
        const Selected s = fresh.selected();
        // The structs have no comparison of their own; as arrays all six values are compared at
        // once and a failure prints both sides whole.
        EXPECT_EQ(
            (std::array{s.area, s.activeTab, s.partTabArea, s.audioInputTabArea, s.part, s.audioInputPart}),
            (std::array{row.selected.area, row.selected.activeTab, row.selected.partTabArea,
                        row.selected.audioInputTabArea, row.selected.part, row.selected.audioInputPart}));
        const Written w = fresh.written();
        const Written& x = row.written;
        const Written& was = fresh.start;
        // Turns a row's expectation into a number: 5 stays 5, while Unwritten becomes the clamped
        // value read before the moves. This works because no row expects a real 99.
        const auto or_ = [](int expected, int before) { return expected == Unwritten ? before : expected; };
        EXPECT_EQ(
            (std::array{w.selectTab, w.partBar, w.part, w.audioInputBar, w.audioInputPart}),
            (std::array{or_(x.selectTab, was.selectTab), or_(x.partBar, was.partBar), or_(x.part, was.part),
                        or_(x.audioInputBar, was.audioInputBar), or_(x.audioInputPart, was.audioInputPart)}));
        EXPECT_EQ(fresh.host.held, 0) << "every hold is released";
        EXPECT_EQ(fresh.selection.copyArea(), CopyPasteWindow::MixerArea);
        EXPECT_GT(fresh.host.menuUpdates, 0);
    }
}

TEST(PartSelectionTest, APartMoveWritesTheInstrumentsCurrentPartAndClosesTheOtherLibrariesOnce)
{
    SelectionBench bench;
    InstrumentStack& stack = bench.stack;
    RecordingSelectionHost& host = bench.host;
    PartSelection& selection = bench.selection;
    selection.selectMultiPart(6, false, false);
    EXPECT_EQ(stack.value(CurrentSelectPart.element, CurrentSelectPart.param), 6);
    EXPECT_EQ(host.libraryCloses, 1);
    // The count stays at 1, which shows that the selection compares with the part it already has
    // before it asks for the libraries to close.
    selection.selectMultiPart(6, false, false);
    EXPECT_EQ(host.libraryCloses, 1) << "the same part again is no move";
}

TEST(PartSelectionTest, ThePartTheInstrumentSelectsIsFollowedUnlessItIsTheOneJustWritten)
{
    SelectionBench bench;
    InstrumentStack& stack = bench.stack;
    RecordingSelectionHost& host = bench.host;
    PartSelection& selection = bench.selection;
    // The spy has to be connected before the first update, or the signal it counts would be
    // missed.
    QSignalSpy followed(&selection, &PartSelection::instrumentSelectedPart);
    // Set past the selection, straight in the memory API, as a part change that does not come from
    // the window. The selection learns of it only when updateSelectPart reads the parameter.
    stack.set(CurrentSelectPart.element, CurrentSelectPart.param, 0, 7);
    selection.updateSelectPart(false);
    EXPECT_EQ(selection.part(), 7);
    ASSERT_EQ(followed.count(), 1);
    EXPECT_EQ(followed.at(0).at(0).toInt(), 7);

    {
        // The returned object is kept under a name so that it lives to the end of the block; as an
        // unnamed temporary it would be gone before the update below runs.
        const auto quiet = selection.holdFollowedPart();
        selection.updateSelectPart(false);
    }
    EXPECT_EQ(followed.count(), 1) << "the same part seen again while held";

    host.voiceCompare = true;
    // The instrument now holds 9 while the selection still shows 7, so an update that ignored the
    // compare would be seen as a move to 9.
    stack.set(CurrentSelectPart.element, CurrentSelectPart.param, 0, 9);
    selection.updateSelectPart(false);
    EXPECT_EQ(selection.part(), 7) << "not while a voice compare runs";
}

} // namespace
