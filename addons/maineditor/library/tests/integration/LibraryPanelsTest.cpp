// The three library panels over the instrument's memory API, offline: the
// views and their state, what a committed row changes, and what OK and
// Cancel keep or put back.
#include "addons/common/librarylist/CLibraryList.h"
#include "addons/maineditor/library/MimeTypes.h"
#include "addons/maineditor/library/panels/LibraryArpeggio.h"
#include "addons/maineditor/library/panels/LibraryVoice.h"
#include "addons/maineditor/library/panels/LibraryWave.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/addresses/InsideAddresses.h"
#include "console/buffers/VoiceBank.h"
#include "console/qobject/J7RQObject.h"
#include "framework/memapi/ParamInfoRecords.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/nameeditor/CNameEditor.h"
#include "widgets/pictures/tests/TextInk.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QClipboard>
#include <QMimeData>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <functional>

#include <gtest/gtest.h>

namespace {

namespace State = ConsoleAddresses_vst_kelta_keltb::EditorState;
using VoiceBank_vst_kelta_keltb::US1;

// partVoice() reads the part's voice from parameters 1 to 3 of this element. With voice 7 of PR2
// committed they hold 63, 1 and 7.
constexpr short PartVoice = 35;
// Read together with VoiceEdited for one part. Cancel has to restore this value along with the
// sound, so the tests take it before a choice and compare it afterwards.
constexpr short EditFlags = 201;
constexpr short VoiceEdited = 4;

// The framework builds a new fixture for each test, so every test starts on its own instrument
// stack and sees no voices, flags or undo steps left by another.
class LibraryPanels : public testing::Test {
protected:
    // The memory API is handed over before the panel is bound, and the view is chosen last. The
    // panel has no parent, so the returned pointer is its sole owner. It is not shown here: a test
    // that asks isVisible() or grabs a picture calls show() itself.
    template <class Panel>
    std::unique_ptr<Panel> bound(int part, int detail, int view = LibraryProgram::CategoryView)
    {
        auto panel = std::make_unique<Panel>(nullptr, nullptr);
        panel->initialize(stack.memapi.get());
        panel->bind(part, detail);
        panel->loadState(view);
        return panel;
    }
    // A label for the failure trace and a maker that runs only when called, so a loop over the
    // libraries builds one panel at a time and drops it before the next.
    struct Library {
        const char* name;
        std::function<std::unique_ptr<LibrarySuperClass_vst_kelta_keltb>()> make;
    };
    // The three libraries, each bound to the first part in the view.
    std::array<Library, 3> libraries(int view)
    {
        // The view is captured by value, so the makers stay usable after this call returns. They
        // also hold the fixture's pointer and must not outlive the test.
        return {{
            {"voice", [this, view] { return bound<LibraryVoice_vst_kelta_keltb>(0, 0, view); }},
            {"arpeggio", [this, view] { return bound<LibraryArpeggio>(0, 0, view); }},
            {"wave", [this, view] { return bound<LibraryWave>(0, 0, view); }},
        }};
    }
    // The panels keep working on this stack's memory API. Tests hold them as local variables,
    // which are destroyed before the fixture and its stack.
    MainEditorTest::InstrumentStack stack;
};

// --- The views ------------------------------------------------------------------

TEST_F(LibraryPanels, TheViewButtonsSwitchTheShownListAndTheViewIsTheSavedState)
{
    auto wave = bound<LibraryWave>(0, 0);
    EXPECT_EQ(wave->saveState(), LibraryProgram::CategoryView);
    EXPECT_EQ(wave->currentList(), wave->categoryList());
    wave->doBank();
    EXPECT_EQ(wave->saveState(), LibraryProgram::BankView);
    EXPECT_EQ(wave->currentList(), wave->bankList());
    // The panel itself was never shown, so isVisible() would be false for both lists.
    // isVisibleTo() tells which one would appear with the panel.
    EXPECT_TRUE(wave->bankList()->isVisibleTo(wave.get()));
    EXPECT_FALSE(wave->categoryList()->isVisibleTo(wave.get()));
    // The bank view is current at this point, so a value that fell back to the category view would
    // be noticed.
    for (int ignored : {0, 3, -1})
        wave->loadState(ignored);
    EXPECT_EQ(wave->saveState(), LibraryProgram::BankView) << "only views 1 and 2 are states";
    wave->loadState(LibraryProgram::CategoryView);
    EXPECT_EQ(wave->viewMode(), LibraryProgram::CategoryView);
}

TEST_F(LibraryPanels, TheSearchWordNarrowsTheViewSwitchedTo)
{
    auto wave = bound<LibraryWave>(0, 0);
    // The word is typed while the category view is shown; the bank list, switched to afterwards,
    // must be filtered by it as well.
    wave->form().searchWord->setText(QStringLiteral("zzzz-no-such-wave"));
    wave->doBank();
    // Every folder is opened so that a matching wave could not stay uncounted inside a closed one.
    // A count of zero also means that folders without a match take no line.
    wave->bankList()->allOpen();
    EXPECT_EQ(wave->bankList()->lineCount(), 0) << "no folder holds a matching wave";
    wave->form().searchWord->setText(QString());
    // Clearing the word must bring the rows back without another change of view.
    wave->bankList()->allOpen();
    EXPECT_GT(wave->bankList()->lineCount(), 100);
}

TEST_F(LibraryPanels, TheRefreshButtonShowsOnlyWhileTheEditorIsOnlineAndReady)
{
    auto arpeggio = bound<LibraryArpeggio>(0, 0);
    arpeggio->show();
    // The run starts and ends with 2, so the button has to come back as well as disappear, and
    // both 1 and 0 must hide it.
    for (int state : {2, 1, 0, 2}) {
        stack.set(State::element, State::kOnline, 0, state);
        QCoreApplication::processEvents();
        EXPECT_EQ(arpeggio->form().buttonRefresh->isVisible(), state == 2) << state;
    }
}

TEST_F(LibraryPanels, ARefreshTheMemoryApiRefusesEndsTheWaitAtOnceAndShowsTheButtonAgain)
{
    auto arpeggio = bound<LibraryArpeggio>(0, 0);
    arpeggio->show();
    stack.set(State::element, State::kOnline, 0, 2);
    QCoreApplication::processEvents();
    // The spy is attached after the switch to online, so what it records comes from the click on
    // the button.
    QSignalSpy waits(stack.memapi->qObject(), &J7RQObject::waitBulk);
    QTest::mouseClick(arpeggio->form().buttonRefresh, Qt::LeftButton);
    ASSERT_GE(waits.size(), 1);
    EXPECT_FALSE(waits.last().at(0).toBool()) << "the wait does not outlive a request that never went out";
    EXPECT_TRUE(arpeggio->form().buttonRefresh->isVisible());
}

// --- The arpeggio library -----------------------------------------------------------

TEST_F(LibraryPanels, UserArpeggiosShowTheirBankAndNumberFromOne)
{
    auto arpeggio = bound<LibraryArpeggio>(1, 0, LibraryProgram::BankView);
    // The ids stand in row order, parallel to the list's items, so the position of an id here is
    // also the index of its item.
    const QList<unsigned>& ids = arpeggio->rowIds(LibraryProgram::BankView);
    const auto& items = arpeggio->bankList()->items();
    const int user = int(ids.indexOf(LibraryArpeggio::FirstUserId));
    const int preset = int(ids.indexOf(5));
    // indexOf() gives -1 for an id that is not listed; the test has to stop before that is used as
    // an index.
    ASSERT_GE(user, 0);
    ASSERT_GE(preset, 0);
    EXPECT_EQ(arpeggio->bankList()->folders()[items[user].folder].name, "User");
    EXPECT_EQ(items[user].texts.front(), "1");
    EXPECT_EQ(arpeggio->bankList()->folders()[items[preset].folder].name, "Preset");
    // A preset shows its id unchanged, while a user arpeggio is counted from FirstUserId: that id
    // itself reads "1".
    EXPECT_EQ(items[preset].texts.front(), "5");
    EXPECT_EQ(items[0].name, "Off") << "the bank view opens with the slot switched off";
}

TEST_F(LibraryPanels, ACommittedArpeggioGoesToTheSlotAndCancelPutsThePartBackAtOnce)
{
    constexpr int part = 2;
    constexpr int slot = 5;
    auto arpeggio = bound<LibraryArpeggio>(part, slot, LibraryProgram::BankView);
    // Which address holds an arpeggio type depends on the slot, so the memory API is asked for it
    // instead of the test working it out.
    short element = 0;
    short param = 0;
    stack.memapi->MAPI_getArpeggioAssignTypeParam(slot, &element, &param);
    const int before = stack.value(element, param, part);
    // The whole arpeggio block is kept as bytes, so the comparison after the cancel also covers
    // values other than the type number.
    QByteArray arpeggioBefore;
    stack.memapi->MAPI_getArpeggioParam(arpeggioBefore);
    const int flagBefore = stack.value(EditFlags, VoiceEdited, part);

    const int row = int(arpeggio->rowIds(LibraryProgram::BankView).indexOf(300));
    ASSERT_GE(row, 0);
    arpeggio->bankList()->moveCursor(row);
    arpeggio->bankList()->cursorCommit();
    // Flushing leaves no commit pending, which lets the next line read the result without running
    // an event loop. The row's id, 300, is the very value the slot receives.
    arpeggio->bankList()->flushCommit();
    ASSERT_EQ(stack.value(element, param, part), 300);

    arpeggio->cancel();
    // No event loop runs in between: the part is back as the cancel returns.
    EXPECT_EQ(stack.value(element, param, part), before);
    QByteArray arpeggioAfter;
    stack.memapi->MAPI_getArpeggioParam(arpeggioAfter);
    EXPECT_EQ(arpeggioAfter, arpeggioBefore);
    EXPECT_EQ(stack.value(EditFlags, VoiceEdited, part), flagBefore);
}

TEST_F(LibraryPanels, AChangeOfTheCurrentSlotClosesAShownArpeggioLibraryOnly)
{
    namespace Common = ConsoleAddresses_vst_kelta_keltb::Block::ArpeggioCommonParam8;
    auto arpeggio = bound<LibraryArpeggio>(0, 0);
    const int slot = stack.value(Common::element, Common::kIndex);
    // The remainder keeps the slot within 0 to 5. Starting from slot 5, the two changes give 0 and
    // then 1, so the second one is again a real change.
    stack.set(Common::element, Common::kIndex, 0, (slot + 1) % 6);
    QCoreApplication::processEvents();
    EXPECT_FALSE(arpeggio->isVisible());
    arpeggio->show();
    // Without this check the last expectation would also pass for a panel that had never opened.
    ASSERT_TRUE(arpeggio->isVisible());
    stack.set(Common::element, Common::kIndex, 0, (slot + 2) % 6);
    QCoreApplication::processEvents();
    EXPECT_FALSE(arpeggio->isVisible()) << "closed as by OK";
}

// --- The wave library ----------------------------------------------------------------

TEST_F(LibraryPanels, AWaveChosenThenKeptIsOneUndoStepBackToTheElementsWave)
{
    constexpr int part = 1;
    constexpr int element = 2;
    auto wave = bound<LibraryWave>(part, element, LibraryProgram::BankView);
    // An element's wave is stored as two values at separate addresses: for element 2 the bank is
    // at 56, parameter 2, and the number at 129, parameter 1. Undo has to bring back both.
    const int bankBefore = stack.value(54 + element, 2, part);
    const int numberBefore = stack.value(127 + element, 1, part);
    const QList<LibraryWave::WaveProgram>& waves = wave->rowWaves(LibraryProgram::BankView);
    int row = 0;
    while (row < waves.size() && waves[row] == LibraryWave::WaveProgram{unsigned(bankBefore), unsigned(numberBefore)})
        ++row;
    row += 10;
    // The row is used as an index into the waves below, so a list that is too short must end the
    // test here.
    ASSERT_LT(row, waves.size());
    wave->bankList()->moveCursor(row);
    wave->bankList()->cursorCommit();
    wave->bankList()->flushCommit();
    EXPECT_EQ(stack.value(127 + element, 1, part), int(waves[row].number));
    wave->decideClose();
    EXPECT_EQ(stack.value(127 + element, 1, part), int(waves[row].number)) << "OK keeps the choice";
    // The step has to exist before it is performed. A single undo must then restore bank and
    // number together, not one of them.
    ASSERT_EQ(stack.memapi->MAPI_canUndoRedo(true), MemAPI_vst_kelta_keltb::MemAPI_Success);
    stack.memapi->MAPI_performUndoRedo(true);
    EXPECT_EQ(stack.value(54 + element, 2, part), bankBefore);
    EXPECT_EQ(stack.value(127 + element, 1, part), numberBefore);
}

TEST_F(LibraryPanels, WavesChosenThenCancelledLeaveThePartsVoiceAsItWas)
{
    constexpr int part = 4;
    auto wave = bound<LibraryWave>(part, 0, LibraryProgram::BankView);
    QByteArray voiceBefore;
    stack.memapi->MAPI_getVoiceParam(voiceBefore, part);
    const int flagBefore = stack.value(EditFlags, VoiceEdited, part);
    // Two choices are committed one after the other, so the cancel has to return to the voice from
    // before the first, not just to the one before the last.
    for (int row : {20, 40}) {
        wave->bankList()->moveCursor(row);
        wave->bankList()->cursorCommit();
        wave->bankList()->flushCommit();
    }
    QByteArray voiceChosen;
    stack.memapi->MAPI_getVoiceParam(voiceChosen, part);
    // This shows that the choices really altered the voice; otherwise finding it equal after the
    // cancel would prove nothing.
    ASSERT_NE(voiceChosen, voiceBefore);
    wave->cancel();
    QByteArray voiceAfter;
    stack.memapi->MAPI_getVoiceParam(voiceAfter, part);
    EXPECT_EQ(voiceAfter, voiceBefore);
    EXPECT_EQ(stack.value(EditFlags, VoiceEdited, part), flagBefore);
    // The stack was new for this test, so an available undo step could only stem from the
    // cancelled choices.
    EXPECT_EQ(stack.memapi->MAPI_canUndoRedo(true), MemAPI_vst_kelta_keltb::MemAPI_Failure) << "no undo step";
}

// --- What a person reads ---------------------------------------------------------------

// Names in capitals and digits ("PR1-001", "UP:Bass") stand seven pixels or
// more and at more than 4.5:1 on the ground in every library, as the
// smoothed stand-in draws them where the instrument's bitmap font is not
// installed.
TEST_F(LibraryPanels, EveryShownLineReadsLargeAndBrightOnTheGround)
{
    for (const Library& library : libraries(LibraryProgram::BankView)) {
        SCOPED_TRACE(library.name);
        const auto panel = library.make();
        panel->show();
        QTest::qWait(0);
        const QImage shot = panel->grab().toImage();
        CLibraryList_vst_kelta_keltb* list = panel->currentList();
        // The picture is taken of the whole panel, so the list's own coordinates must be shifted
        // by its place inside the panel.
        const QPoint origin = list->mapTo(panel.get(), QPoint(0, 0));
        // The bank views begin with a folder, whose name starts further left
        // than its items' (after their check boxes).
        for (int row = 0; row < 6; ++row) {
            SCOPED_TRACE(row);
            // Lines are 13 pixels apart: row 0 is measured from 29 and row 5 from 94. The measured
            // band is 11 pixels high, which keeps the letters of neighbouring lines out of it.
            const int top = 29 + 13 * row;
            // The width below is 128 less this value, so the right edge stays the same for all
            // rows: 103 pixels are measured for the folder and 90 for an item.
            const int left = row == 0 ? 25 : 38;
            // The ground: the line's left end, left of the folder and check marks.
            const TextInk::Ink ink = TextInk::inkOf(shot, QRect(origin + QPoint(left, top), QSize(128 - left, 11)),
                                                    TextInk::windowPixel(shot, origin + QPoint(4, top + 5)));
            EXPECT_GE(ink.rows, 7);
            EXPECT_GE(ink.contrast, 4.5);
        }
    }
}

// Each library's title, between the close box and the view switch, reads
// at a glance as the editor's other titles do: letters standing nine pixels
// or more (capitals and the descenders of "Library") at more than 4.5:1 on
// the panel.
TEST_F(LibraryPanels, EachLibrarysTitleReadsAtAGlanceBesideTheCloseBox)
{
    for (const Library& library : libraries(LibraryProgram::CategoryView)) {
        SCOPED_TRACE(library.name);
        const auto panel = library.make();
        panel->show();
        QTest::qWait(0);
        const QImage shot = panel->grab().toImage();
        // The ground colour is taken at (100, 3), near the top of the measured rectangle. The
        // contrast is right only while no letter of a title reaches that pixel.
        const TextInk::Ink ink = TextInk::inkOf(shot, QRect(33, 2, 129, 28), shot.pixel(100, 3));
        EXPECT_GE(ink.rows, 9);
        EXPECT_GE(ink.contrast, 4.5);
    }
}

// --- The voice library ---------------------------------------------------------------

class VoiceLibraryPanel : public LibraryPanels {
protected:
    // Looks in the rows of the view now shown, because the same voice can stand at different rows
    // in the two views. A voice that is not listed gives a negative row, which callers check for.
    int voiceRowOf(LibraryVoice_vst_kelta_keltb& library, unsigned bank, unsigned number)
    {
        return voiceRow(library.rows(library.viewMode()), {bank, number});
    }
    // Chooses a row as a user would and completes the commit before returning, so callers can read
    // the part at once. The row must belong to the view now shown.
    void commit(LibraryVoice_vst_kelta_keltb& library, int row)
    {
        library.currentList()->moveCursor(row);
        library.currentList()->cursorCommit();
        library.currentList()->flushCommit();
    }
    std::array<int, 3> partVoice(int part) const
    {
        return {stack.value(PartVoice, 1, part), stack.value(PartVoice, 2, part), stack.value(PartVoice, 3, part)};
    }
};

TEST_F(VoiceLibraryPanel, TheBankViewNumbersVoicesFromOneWithTheirLetterPlaces)
{
    auto library = bound<LibraryVoice_vst_kelta_keltb>(0, 0, LibraryProgram::BankView);
    const auto& items = library->bankList()->items();
    // Sixteen voices share a letter. Number 16 is 1 * 16 + 0, so it reads 17 and B-01; number 127
    // is 7 * 16 + 15, so it reads 128 and H-16.
    const struct {
        unsigned number;
        const char* text;
    } places[] = {{0, "1  (A-01)"}, {15, "16  (A-16)"}, {16, "17  (B-01)"}, {127, "128  (H-16)"}};
    for (const auto& place : places) {
        const int row = voiceRowOf(*library, VoiceBank_vst_kelta_keltb::PR1, place.number);
        ASSERT_GE(row, 0) << place.text;
        EXPECT_EQ(items[row].texts.front(), place.text);
    }
}

TEST_F(VoiceLibraryPanel, ACommittedRowBecomesThePartsVoiceAndCancelPutsTheOldOneBack)
{
    constexpr int part = 3;
    auto library = bound<LibraryVoice_vst_kelta_keltb>(part, 0, LibraryProgram::BankView);
    const std::array<int, 3> before = partVoice(part);
    const int row = voiceRowOf(*library, VoiceBank_vst_kelta_keltb::PR2, 7);
    ASSERT_GE(row, 0);
    commit(*library, row);
    EXPECT_EQ(partVoice(part), (std::array<int, 3>{63, 1, 7}));
    EXPECT_TRUE(library->hasChanged());
    library->cancel();
    EXPECT_EQ(partVoice(part), before);
    // Cancel also releases the part, so the library has to be bound again before further use.
    EXPECT_EQ(library->part(), -1);
}

TEST_F(VoiceLibraryPanel, ARenameChangesThePartSoCancelPutsThePartBack)
{
    constexpr int part = 0;
    // A voice is stored in the user bank before the library is bound, so that its list has a row
    // for place 9.
    stack.memapi->MAPI_storeMixVoice(part, US1, 9);
    auto library = bound<LibraryVoice_vst_kelta_keltb>(part, 0, LibraryProgram::BankView);
    library->show();
    const std::array<int, 3> before = partVoice(part);
    const int row = voiceRowOf(*library, US1, 9);
    ASSERT_GE(row, 0);
    library->doRename(row);
    ASSERT_NE(library->nameEditor(), nullptr);
    ASSERT_TRUE(library->nameEditor()->isVisible());
    library->nameEditor()->setText(QStringLiteral("Renamed"));
    // The signal is emitted by hand in place of a key press; the library must be listening to the
    // editor it opened.
    emit library->nameEditor()->acceptEdit();
    QString name;
    stack.memapi->MAPI_getVoiceName(US1, 9, &name);
    // Only the end is compared, so the stored name may have other text in front. The row, checked
    // next, must show exactly what was typed.
    EXPECT_TRUE(name.endsWith(QStringLiteral("Renamed"))) << name.toStdString();
    EXPECT_EQ(library->bankList()->items()[row].name, "Renamed") << "the row shows the new name in place";
    EXPECT_TRUE(library->hasChanged());
    library->cancel();
    // This compares the part's voice alone; the test does not ask for the old name in the user
    // bank.
    EXPECT_EQ(partVoice(part), before);
}

TEST_F(VoiceLibraryPanel, ARebuiltCategoryViewPutsTheCursorOnThePartsVoice)
{
    constexpr int part = 6;
    auto library = bound<LibraryVoice_vst_kelta_keltb>(part, 0);
    const int row = voiceRowOf(*library, VoiceBank_vst_kelta_keltb::PR3, 20);
    ASSERT_GE(row, 0);
    commit(*library, row);
    // A user voice with a low category code comes before the part's voice.
    stack.memapi->MAPI_storeMixVoice(0, US1, 0);
    // The extra voice shifts the rows, so the row found earlier no longer applies. The cursor has
    // to be found again by voice, not by its old position.
    library->updateListView();
    const int moved = library->categoryList()->getCursorItem();
    ASSERT_GE(moved, 0);
    EXPECT_EQ(library->rows(LibraryProgram::CategoryView)[moved].voice,
              (VoiceProgram{VoiceBank_vst_kelta_keltb::PR3, 20}));
}

TEST_F(VoiceLibraryPanel, ClearingTheFavouritesOfflineEndsTheWaitAtOnce)
{
    auto library = bound<LibraryVoice_vst_kelta_keltb>(0, 0, LibraryProgram::BankView);
    // One favourite is marked first, so that there is something for the clearing to remove.
    stack.memapi->MAPI_setVoiceFavoritesFlag(VoiceBank_vst_kelta_keltb::PR1, 3, true);
    QSignalSpy waits(stack.memapi->qObject(), &J7RQObject::waitBulk);
    library->doClearAllFavorites();
    // One signal starts the wait and one ends it. Both must have been sent by the time the call
    // returns, as no event loop runs here.
    ASSERT_EQ(waits.size(), 2);
    EXPECT_FALSE(waits.last().at(0).toBool());
    // Starts as true, so the check fails if the flag is never written.
    bool marked = true;
    stack.memapi->MAPI_getVoiceFavoritesFlag(VoiceBank_vst_kelta_keltb::PR1, 3, &marked);
    EXPECT_FALSE(marked);
}

TEST_F(VoiceLibraryPanel, VoicesCopiedInThisLibraryMoveInsideTheirBankWhenDroppedThere)
{
    for (int number = 0; number < 6; ++number) {
        // Part 0 is renamed and then stored at the next place, so each place carries its own name
        // and the order can be read back.
        stack.memapi->MAPI_setStringParam(48, 1, 0, QStringLiteral("Place %1").arg(number));
        stack.memapi->MAPI_storeMixVoice(0, US1, number);
    }
    auto library = bound<LibraryVoice_vst_kelta_keltb>(0, 0, LibraryProgram::BankView);
    const auto nameAt = [&](int number) {
        QString name;
        stack.memapi->MAPI_getVoiceName(US1, unsigned(number), &name);
        return name;
    };
    QStringList before;
    for (int number = 0; number < 6; ++number)
        before << nameAt(number);
    // With two equal names a wrong order could pass unnoticed.
    ASSERT_EQ(before.size(), QSet<QString>(before.begin(), before.end()).size()) << "six different voices";
    library->bankList()->selectItems({voiceRowOf(*library, US1, 1), voiceRowOf(*library, US1, 4)});
    library->doCopy();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    // The row is also valid for the second library below, since both show the bank view of the
    // same memory API.
    const int target = voiceRowOf(*library, US1, 3);
    ASSERT_EQ(library->itemDropAction(target, copied), Qt::MoveAction);

    // The same bytes offered by anyone else only copy.
    QMimeData foreign;
    foreign.setData(QString::fromLatin1(VoiceMimeSignature), copied->data(QString::fromLatin1(VoiceMimeSignature)));
    auto other = bound<LibraryVoice_vst_kelta_keltb>(0, 0, LibraryProgram::BankView);
    EXPECT_EQ(other->itemDropAction(target, &foreign), Qt::CopyAction) << "another library did not offer them";

    // Voices 1 and 4 leave 0, 2, 3, 5 behind and go in ahead of the target, voice 3, in their old
    // order. The bank then reads 0, 2, 1, 4, 3, 5.
    library->doItemDrop(target, copied);
    const QStringList after = {nameAt(0), nameAt(1), nameAt(2), nameAt(3), nameAt(4), nameAt(5)};
    EXPECT_EQ(after, (QStringList{before[0], before[2], before[1], before[4], before[3], before[5]}));
}

TEST_F(VoiceLibraryPanel, OkFlushesTheUndoHistoryOnlyWhenTheLibraryChangedThePart)
{
    // Puts a step into the history by hand and reports whether undo is available afterwards. It
    // runs before the library is bound, so the step is older than anything the library does.
    const auto pushUndoStep = [&] {
        auto* record = new QBuffer;
        record->open(QIODevice::WriteOnly);
        QDataStream stream(record);
        MemAPI_vst_kelta_keltb::TParamInfoWriter({PartVoice, 0, 3, 5, {}}, &stream);
        record->close();
        stack.memapi->MAPI_pushUndoObject(record);
        return stack.memapi->MAPI_canUndoRedo(true) == MemAPI_vst_kelta_keltb::MemAPI_Success;
    };
    for (const bool commits : {false, true}) {
        SCOPED_TRACE(commits ? "a voice auditioned" : "nothing auditioned");
        ASSERT_TRUE(pushUndoStep());
        auto library = bound<LibraryVoice_vst_kelta_keltb>(7, 0, LibraryProgram::BankView);
        if (commits)
            commit(*library, voiceRowOf(*library, VoiceBank_vst_kelta_keltb::PR1, 9));
        library->decideClose();
        // Undo must still be available in the first round, where nothing was committed, and gone
        // in the second.
        EXPECT_EQ(stack.memapi->MAPI_canUndoRedo(true) == MemAPI_vst_kelta_keltb::MemAPI_Success, !commits);
    }
}

// The search field's black band ends well before the "Favorites" switch
// and its frame: a person reads the field and the switch as two, not as
// one strip.
TEST_F(VoiceLibraryPanel, TheSearchFieldEndsApartFromTheFavoritesSwitch)
{
    auto library = bound<LibraryVoice_vst_kelta_keltb>(0, 0);
    library->show();
    QTest::qWait(0);
    const QImage shot = library->grab().toImage();
    // geometry() is relative to the parent widget. Using it as a position in the picture relies on
    // the field and the switch's frame both lying directly in the panel.
    const QRect field = library->form().searchWord->geometry();
    const int y = field.center().y();
    const QRgb band = shot.pixel(field.right() - 1, y);
    const int switchStart = library->form().frameFavorite->geometry().left();
    // Counts leftwards from the pixel before the switch until the band's colour appears. With the
    // switch at 200 and the band ending at 193, pixels 199 to 194 give 6, which just passes. The
    // first condition ends the walk at the field's left edge if the colour never turns up.
    int blank = 0;
    while (blank < switchStart - field.left() && shot.pixel(switchStart - 1 - blank, y) != band)
        ++blank;
    EXPECT_GE(blank, 6) << "the field's band reaches " << switchStart - 1 - blank << ", the switch begins at "
                        << switchStart;
}

} // namespace
