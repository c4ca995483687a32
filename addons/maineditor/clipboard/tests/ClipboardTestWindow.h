/*
 * Gives the clipboard tests a window whose answers are plain public fields. A test sets the
 * fields, runs a command, then reads the counters, undo texts and call list that the overrides
 * filled. Behind it stands a memory API object made by the test support code, so copy, paste and
 * undo work on a model instead of canned values.
 */
#pragma once

#include "addons/maineditor/clipboard/CopyPasteWindow.h"
#include "addons/maineditor/clipboard/MemAPILateSync.h"

#include "console/addresses/InsideAddresses.h"
#include "console/memapi/tests/MemAPIFixture.h"
#include "console/midihooks/tests/RecordingMidiProxy.h"

#include <QLabel>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

namespace ClipboardTest {

// The main window over the instrument's memory API with recording MIDI
// proxies on both sides: its flags and areas set by the test, its timers,
// undo texts and the library's and tree's copy and paste recorded.
class ClipboardTestWindow : public CopyPasteWindow {
public:
    ClipboardTestWindow()
    {
        // Done in the constructor's body, when the proxies and preferences declared further down
        // already exist. Side 0 gets the host's proxy and side 1 the instrument's.
        memapiHolder->MAPI_associate(&hostSide, &preferences, 0, nullptr);
        memapiHolder->MAPI_associate(&instrumentSide, &preferences, 1, nullptr);
        frame.resize(1014, 655);
        // The frame is the label's parent and deletes it. It starts hidden, so a label found not
        // hidden was shown by the code under test.
        label = new QLabel(&frame);
        label->hide();
    }

    // Sets the online state as an ordinary parameter write. A test that does not call this keeps
    // the state the memory API was made with.
    void goOnline()
    {
        memapiHolder->MAPI_setIndParam(ConsoleAddresses_vst_kelta_keltb::EditorState::element,
                                       ConsoleAddresses_vst_kelta_keltb::EditorState::kOnline, 0,
                                       ConsoleAddresses_vst_kelta_keltb::Online::Ready, 0xFFFFFFFF,
                                       MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    }

    J7RIMemAPI_vst_kelta_keltb* memapi() const override { return memapiHolder.get(); }
    int currentPart() const override { return part; }
    bool libraryShown() const override { return library; }
    bool editScreenShown() const override { return editScreen; }
    bool compareOn() const override { return compare; }
    int colorHue() const override { return hue; }
    QLabel& overlayLabel() override { return *label; }
    void restartLabelTimer() override { ++labelTimerStarts; }
    void restartMenuTimer() override { ++menuTimerStarts; }
    void showUndoText(const QString& text) override { undoTexts.push_back(text); }
    ConsoleJobs_vst_kelta_keltb::LateSyncHost& lateSyncHost() override { return lateSync; }

    int copyArea() const override { return area; }
    void setCopyArea(int value) override { area = value; }
    // The position is ignored, so a test can pass an empty QPoint and choose the area through
    // areaUnderMouse.
    int areaAt(const QPoint&) const override { return areaUnderMouse; }
    bool partSelected() const override { return selected; }
    CEditor* currentPage() const override { return page; }
    bool voiceLibraryOpen() const override { return voiceLibrary; }
    // Copy and paste share one answer, as they do for the tree; a test cannot allow one and refuse
    // the other.
    bool libraryCanCopy() override { return libraryAnswers; }
    bool libraryCanPaste() override { return libraryAnswers; }
    void libraryDoCopy() override { calls.push_back("library copy"); }
    void libraryDoPaste() override { calls.push_back("library paste"); }
    bool hasTreePanel() const override { return tree; }
    bool treeCanCopy() override { return treeAnswers; }
    bool treeCanPaste() override { return treeAnswers; }
    void treeDoCopy() override { calls.push_back("tree copy"); }
    void treeDoPaste() override { calls.push_back("tree paste"); }

    // The body runs before any member is destroyed. The proxies are declared after memapiHolder
    // and die before it, so the null association is made while they still exist.
    ~ClipboardTestWindow() override { memapiHolder->MAPI_associate(nullptr, nullptr, 0, nullptr); }

    // The protocol objects record what they are asked for here.
    std::vector<std::string> protocolLog;
    // Declaration order matters here: the options take protocolLog, which must come earlier, and
    // lateSync dereferences this holder, so it must come later.
    ConsoleMemAPITest::MemAPIHolder memapiHolder =
        ConsoleMemAPITest::makeMemAPI(ConsoleMemAPITest::quietProbe(ConsoleMemAPITest::recordingOptions(protocolLog)));
    MemAPILateSync lateSync{*memapiHolder};
    ConsoleMemAPITest::ItemPreferences preferences;
    MidiHooksTest::RecordingMidiProxy hostSide;
    MidiHooksTest::RecordingMidiProxy instrumentSide;
    QWidget frame;
    QLabel* label = nullptr;
    int part = 0;
    bool library = false, editScreen = false, compare = false;
    int hue = 0;
    int labelTimerStarts = 0, menuTimerStarts = 0;
    std::vector<QString> undoTexts;
    int area = NoArea, areaUnderMouse = NoArea;
    // By default the library and the tree agree to everything and a part is selected, so a refusal
    // has to come from a field the test changed or from the copy area.
    bool selected = true, voiceLibrary = false, libraryAnswers = true, tree = true, treeAnswers = true;
    CEditor* page = nullptr;
    std::vector<std::string> calls;
};

} // namespace ClipboardTest
