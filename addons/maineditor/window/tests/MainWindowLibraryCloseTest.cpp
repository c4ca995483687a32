// What happens to an open library when the window's selection moves on:
// the voice library follows another part, the arpeggio and wave libraries
// go with theirs, and another tab or the common area closes any library.
// A library that goes keeps its choice (externalClose), as its OK does.
#include "addons/maineditor/openers/tests/FakeLibraries.h"
#include "addons/maineditor/window/tests/fakes/WindowFixture.h"

#include <QAbstractButton>
#include <QSignalBlocker>

#include <functional>

namespace {

using namespace MainEditorTest;
using MainEditor_vst_kelta_keltb::LibraryKind;
using Window = MainEditorIEditorExtensions_vst_kelta_keltb;

// The window and the panels' log belong to the base fixture, so they are built before the library
// factory that writes into the log, and they outlive it.
class MainWindowLibraryClose : public MainWindowFixture {
protected:
    void SetUp() override
    {
        open(2);
        window->setLibraryFactory(&libraries);
        window->screenShift(true);
    }
    // The window must let go of the factory here, because the factory is destroyed with this class
    // before the base class gives up the window.
    void TearDown() override { window->setLibraryFactory(nullptr); }
    // Moves the test's clock 2000 on and then runs events, in that order, so that a slide finds
    // its time already over and ends without a real wait.
    void finishSlide()
    {
        clock.now += 2000;
        runEvents(40);
    }
    // Opens a library of the given kind and waits until it has slid in, so a test starts from a
    // library at rest.
    void openLibrary(LibraryKind kind)
    {
        switch (kind) {
        case LibraryKind::Voice:
            window->voiceLibrary();
            break;
        case LibraryKind::Arpeggio:
            window->arpeggioLibrary(1);
            break;
        case LibraryKind::Wave:
            window->waveLibrary(3);
            break;
        }
        finishSlide();
        // Calls recorded while opening are dropped, so a line found in the log later comes from
        // the step under test.
        panels.log.clear();
    }

    OpenersTest::RecordingLibraryFactory libraries{panels.log};
};

// One selection made while a library is open, with whether the library survives it and the line
// that the recording library must log.
struct SelectionCase {
    const char* sentence;
    LibraryKind library;
    std::function<void(Window&)> select;
    bool stays;
    // The log is searched for a whole entry, so the text must match exactly. The last number of a
    // setPart line follows the third argument of selectMultiPart: left out it gives "5 0", true
    // gives "7 1".
    const char* call; // what the library is told
};

const SelectionCase kSelectionCases[] = {
    {"another part keeps the voice library, which follows it", LibraryKind::Voice,
     [](Window& w) { w.selectMultiPart(5); }, true, "VoiceLibrary setPart 5 0"},
    {"a strip's voice choice moves the voice library silently", LibraryKind::Voice,
     [](Window& w) { w.selectMultiPart(7, false, true); }, true, "VoiceLibrary setPart 7 1"},
    {"another part closes the arpeggio library", LibraryKind::Arpeggio, [](Window& w) { w.selectMultiPart(5); },
     false, "ArpeggioLibrary externalClose"},
    {"another part closes the wave library", LibraryKind::Wave, [](Window& w) { w.selectMultiPart(5); }, false,
     "WaveLibrary externalClose"},
    {"the common area closes the voice library", LibraryKind::Voice, [](Window& w) { w.selectMultiCommon(); },
     false, "VoiceLibrary externalClose"},
    {"the audio-input tab closes the wave library", LibraryKind::Wave, [](Window& w) { w.selectADFenlinkTab(); },
     false, "WaveLibrary externalClose"},
};

TEST_F(MainWindowLibraryClose, ASelectionElsewhereClosesOrMovesTheOpenLibraryKeepingItsChoice)
{
    // The rows share one window, so each must leave it as the next expects: no library open and
    // the part tab chosen.
    for (const SelectionCase& c : kSelectionCases) {
        SCOPED_TRACE(c.sentence);
        // Part 2 is chosen before the library opens, so that going to part 5 or 7 is a real
        // change.
        window->selectMultiPart(2);
        openLibrary(c.library);
        ASSERT_NE(window->openLibrary(), nullptr);

        c.select(*window);
        // A closing library is still sliding out after the selection, so the slide is finished
        // before asking whether it is open.
        finishSlide();

        EXPECT_TRUE(panels.log.contains(QString::fromLatin1(c.call))) << panels.log.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(window->openLibrary() != nullptr, c.stays);
        // The rows whose library stays must close it themselves, or the next row would start with
        // it still open.
        if (window->openLibrary() != nullptr) {
            window->cancelLibrary();
            finishSlide();
        }
        // Undoes the selections of the common area and the audio-input tab before the next row
        // chooses a part again.
        window->selectPartTab();
    }
}

TEST_F(MainWindowLibraryClose, TheKeepFlagHoldsAnArpeggioLibraryOpenAcrossAPartChange)
{
    window->selectMultiPart(2);
    openLibrary(LibraryKind::Arpeggio);
    // The flag stays on until the slide time is over, so that a close begun by the part change
    // would have been completed by then.
    window->setKeepLibrary(true);
    window->selectMultiPart(4);
    finishSlide();
    window->setKeepLibrary(false);
    EXPECT_NE(window->openLibrary(), nullptr);
    // openLibrary emptied the log, so this missing line speaks for the part change alone.
    EXPECT_FALSE(panels.log.contains(QStringLiteral("ArpeggioLibrary externalClose")));
}

} // namespace

namespace {

// Turning the edit screen off is refused while the arpeggio library is open: the screen stays, and
// the switch is put back to match it.
TEST_F(MainWindowLibraryClose, AnOpenArpeggioLibraryHoldsTheEditScreenAndKeepsTheSwitchOn)
{
    window->selectMultiPart(2);
    window->screenShift(true, Window::EditorArea);
    openLibrary(LibraryKind::Arpeggio);
    ASSERT_TRUE(window->isEditScreenShown());
    EXPECT_FALSE(window->canSlideMixer());

    // The user turns the edit-mode switch off.
    {
        // With signals blocked, unchecking the button reaches nobody; the request comes from the
        // screenSlide call below alone. The blocker ends with its block, so the window's own
        // answer to that request is not silenced.
        const QSignalBlocker quiet(tree().slideButton());
        tree().slideButton()->setChecked(false);
    }
    window->screenSlide(false);
    finishSlide();
    EXPECT_TRUE(window->isEditScreenShown());
    EXPECT_TRUE(tree().slideButton()->isChecked()) << "the edit-mode switch is set on again";

    // Closing the library and letting it slide out lifts the hold, which shows that the library
    // caused it.
    window->cancelLibrary();
    finishSlide();
    EXPECT_TRUE(window->canSlideMixer()) << "without the library the mixer may come back";
}

} // namespace
