// The main window's library openers as the user meets them: Ctrl+L, the
// pages' library buttons and a dropped voice, over recording libraries.
#include "addons/maineditor/openers/tests/FakeLibraries.h"
#include "addons/maineditor/state/MainWindowState.h"
#include "addons/maineditor/window/tests/fakes/WindowFixture.h"

#include <QTest>

namespace {

using namespace MainEditorTest;
using namespace OpenersTest;
using MainEditor_vst_kelta_keltb::MainWindowState;
using MainEditor_vst_kelta_keltb::MainWindowStateRecord;

class LibraryOpeners : public MainWindowFixture {
protected:
    // The window with saved library views voice 2, arpeggio 1, wave 2.
    void openWithLibraries(int part)
    {
        open(part);
        askForEveryMixer();
        window->setLibraryFactory(&factory);
        MainWindowState saved;
        saved.currentPart = part;
        // In the order of LibraryKind. Voice differs from arpeggio, so a mixed-up index between
        // these two would show.
        saved.libraryStates = {2, 1, 2};
        const QVariant record = MainWindowStateRecord::write(saved);
        window->ppd_load(&record);
        panels.log.clear();
    }
    // Moves the test's clock past the end of the slide and then runs events, so that the window
    // notices the time and finishes without a real wait.
    void finishSlide()
    {
        clock.now += 2000;
        runEvents(40);
    }
    QStringList& log = panels.log;
    // Writes to the same list as the recording panels, which lets a test check the order between
    // mixer strips and libraries.
    RecordingLibraryFactory factory{panels.log};
};

TEST_F(LibraryOpeners, TheVoiceLibraryIsMadeOnceBoundToThePartAndMarksItsStripWhileItSlidesIn)
{
    openWithLibraries(4);
    window->voiceLibrary();
    // The first opening in order: the library is made and initialized, part 4 is marked in both
    // mixers, and only then is the library bound and given its saved view, 2.
    EXPECT_EQ(log.mid(0, 6), (QStringList{"make VoiceLibrary", "VoiceLibrary initialize", "MixerPartS voiceLibraryOpen 4 1",
                                "MixerPartL voiceLibraryOpen 4 1", "VoiceLibrary bind 4 0", "VoiceLibrary loadState 2"}))
        << qPrintable(log.join('\n'));
    EXPECT_EQ(window->openLibrary(), window->library(LibraryKind::Voice));
    EXPECT_TRUE(window->isLibraryShown());

    log.clear();
    finishSlide();
    EXPECT_EQ(window->openLibrary()->pos(), QPoint(499, 3));
    EXPECT_FALSE(window->openLibrary()->isHidden());
    EXPECT_TRUE(log.contains("MixerPartL voiceLibraryOpen 4 0")) << "the mark goes once the library is in";
    EXPECT_TRUE(log.contains("MixerVoiceL voiceLibraryOpen 0 0"));

    // Cancelling leaves no open library, but the panel itself is kept: the next lines still reach
    // it through library().
    window->cancelLibrary();
    EXPECT_EQ(window->openLibrary(), nullptr);
    EXPECT_FALSE(window->isLibraryShown());
    static_cast<RecordingLibrary*>(window->library(LibraryKind::Voice))->view = 1;

    log.clear();
    window->voiceLibrary();
    // The filter respects case, so the mixers' "voiceLibraryOpen" entries drop out while "make
    // VoiceLibrary" would be caught. The single bind therefore shows that the panel was reused.
    EXPECT_EQ(log.filter("VoiceLibrary"), QStringList{"VoiceLibrary bind 4 0"})
        << "reopened: neither made again nor its view reloaded";
}

TEST_F(LibraryOpeners, AClosedLibraryKeepsItsViewInTheSavedState)
{
    openWithLibraries(4);
    window->waveLibrary(5);
    // The mark names the element whose wave is being chosen, here 5; once the slide ends it is
    // taken back with 0 and element -1.
    EXPECT_TRUE(log.contains("TreeAndInfo waveLibraryOpen 1 5")) << qPrintable(log.join('\n'));
    finishSlide();
    EXPECT_TRUE(log.contains("TreeAndInfo waveLibraryOpen 0 -1"));
    // Changes the view from the loaded 2 to 1, as a user would, so that the save below cannot pass
    // by repeating the loaded value.
    static_cast<RecordingLibrary*>(window->library(LibraryKind::Wave))->view = 1;
    window->cancelLibrary();

    QVariant state;
    window->ppd_save(&state);
    const auto record = MainWindowStateRecord::read(state.toByteArray());
    ASSERT_TRUE(record.has_value());
    // Only the wave view has changed. The voice and arpeggio libraries were never made, so their
    // loaded views, 2 and 1, must be carried through to the save.
    EXPECT_EQ(record->libraryStates, (std::array<int32_t, 3>{2, 1, 1}));
}

TEST_F(LibraryOpeners, NoLibraryOpensBesideAnotherDuringACompareOrWithoutAPart)
{
    openWithLibraries(4);
    window->arpeggioLibrary(2);
    EXPECT_TRUE(log.contains("ArpeggioLibrary bind 4 2"));
    log.clear();
    // The shortcut and the direct call are both refused while the arpeggio library is open,
    // without so much as a log entry.
    QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
    window->voiceLibrary();
    EXPECT_TRUE(log.isEmpty()) << qPrintable(log.join('\n'));
    // The first library has to be closed and gone before the next step, or the refusal there could
    // come from it and not from the missing part.
    window->cancelLibrary();
    finishSlide();

    window->selectMultiCommon();
    log.clear();
    window->voiceLibrary();
    EXPECT_TRUE(log.filter("VoiceLibrary").isEmpty()) << "the multi common is no part";
    EXPECT_EQ(window->openLibrary(), nullptr);
}

TEST_F(LibraryOpeners, AVoiceDroppedWhileTheVoiceLibraryIsOpenChangesThatPartsVoice)
{
    openWithLibraries(4);
    // The same drop is made twice, first with no library open, to show that it is the open voice
    // library that makes it count.
    window->selectVoice(5, 3, 17);
    EXPECT_EQ(window->currentPart(), 4) << "no library open: the drop is ignored";

    window->voiceLibrary();
    log.clear();
    window->selectVoice(5, 3, 17);
    EXPECT_EQ(window->currentPart(), 5);
    // The order matters: voiceChange acts on the bound part, so without the earlier setPart the
    // voice 3 17 would go to part 4 instead of 5.
    EXPECT_EQ(log.filter("VoiceLibrary"), (QStringList{"VoiceLibrary setPart 5 1", "VoiceLibrary voiceChange 3 17",
                                                       "VoiceLibrary updateListView"}))
        << "the library follows the strip's part silently before it takes the voice";
}

} // namespace
