/*
 * Runs UndoCommands on the memory API of a test window, with two parameters of one part. A step is
 * pushed while the old values are in place, the values change, and doUndo and doRedo switch
 * between them. The memory API's signal leads back into performed(), and the resulting report
 * texts are collected in the window's undoTexts.
 */
#include "addons/maineditor/clipboard/UndoCommands.h"
#include "addons/maineditor/clipboard/tests/ClipboardTestWindow.h"

#include "console/qobject/J7RQObject.h"

#include <gtest/gtest.h>

using ClipboardTest::ClipboardTestWindow;
using MemAPI_vst_kelta_keltb::IMemAPI;

namespace {

// A part's volume and pan: two parameters of one model path.
constexpr short undoPartElement = 37;
constexpr short undoVolume = 12;
constexpr short undoPan = 14;

// Undo commands whose reports come back from the memory API.
struct UndoCommandsOnMemAPI {
    UndoCommandsOnMemAPI()
    {
        // The lambda holds this, so the object must stay where it was built; the tests keep it as
        // a local.
        QObject::connect(window.memapiHolder->qObject(), &J7RQObject::performedUndoRedo,
                         [this](bool undo, const UndoCommands::Addresses& addresses) {
                             commands.performed(undo, addresses);
                         });
    }
    void set(short param, int value)
    {
        window.memapiHolder->MAPI_setIndParam(undoPartElement, param, 2, value, 0xFFFFFFFF, IMemAPI::kPostDefault);
    }
    int value(short param) const
    {
        return window.memapiHolder->MAPI_getIndParam(undoPartElement, param, 2, false, nullptr);
    }

    // Declared before commands, because members are initialized in this order and commands takes
    // the window.
    ClipboardTestWindow window;
    UndoCommands commands{window};
};

} // namespace

TEST(UndoCommandsTest, OneStepRestoresEveryValueAndReportsPathOnceThenNameAndValueLines)
{
    UndoCommandsOnMemAPI test;
    test.set(undoVolume, 100);
    test.set(undoPan, 64);
    ASSERT_TRUE(UndoCommands::pushUndoStep(*test.window.memapiHolder,
                                           {{undoPartElement, 2, undoVolume}, {undoPartElement, 2, undoPan}}));
    // Changed only after the push: the step keeps the values found at that moment, 100 and 64.
    test.set(undoVolume, 20);
    test.set(undoPan, 10);
    EXPECT_TRUE(test.commands.canUndo());
    EXPECT_FALSE(test.commands.canRedo());

    test.commands.doUndo();
    EXPECT_EQ(test.value(undoVolume), 100);
    EXPECT_EQ(test.value(undoPan), 64);
    ASSERT_EQ(test.window.undoTexts.size(), 1u);
    const QStringList lines = test.window.undoTexts[0].split('\n');
    // Heading, path, and a name and a value for each of two parameters make six lines; the newline
    // at the end gives split() an empty seventh. Both parameters share one path, so it appears
    // once.
    ASSERT_EQ(lines.size(), 7) << test.window.undoTexts[0].toStdString();
    EXPECT_EQ(lines[0], "Undo");
    EXPECT_FALSE(lines[1].isEmpty());
    EXPECT_FALSE(lines[1].startsWith("  "));
    EXPECT_EQ(lines[3], "  100");
    EXPECT_EQ(lines[5].left(2), "  ");
    EXPECT_EQ(lines[6], "");

    test.commands.doRedo();
    EXPECT_EQ(test.value(undoVolume), 20);
    ASSERT_EQ(test.window.undoTexts.size(), 2u);
    // Redo reports the same path and name, but with the value it has just put back, 20.
    EXPECT_TRUE(test.window.undoTexts[1].startsWith("Redo\n" + lines[1] + "\n" + lines[2] + "\n  20\n"));
}

TEST(UndoCommandsTest, NoStepRunsBesideALibraryDuringACompareOrFromAnEmptyHistory)
{
    UndoCommandsOnMemAPI test;
    test.commands.doUndo();
    EXPECT_TRUE(test.window.undoTexts.empty());

    test.set(undoVolume, 100);
    ASSERT_TRUE(UndoCommands::pushUndoStep(*test.window.memapiHolder, {{undoPartElement, 2, undoVolume}}));
    test.set(undoVolume, 20);
    // An empty address list is refused and adds no step, so the single undo at the end still
    // reaches 100.
    EXPECT_FALSE(UndoCommands::pushUndoStep(*test.window.memapiHolder, {}));
    struct Case {
        bool library, compare;
    } blocked[] = {{true, false}, {false, true}};
    for (const Case& c : blocked) {
        test.window.library = c.library;
        test.window.compare = c.compare;
        EXPECT_FALSE(test.commands.canUndo());
        // Called although canUndo() is false: the command must hold back by itself, without
        // relying on a disabled menu entry.
        test.commands.doUndo();
        EXPECT_EQ(test.value(undoVolume), 20);
    }
    // The blocked attempts did not use up the step, so it runs once both conditions are lifted.
    test.window.library = test.window.compare = false;
    test.commands.doUndo();
    EXPECT_EQ(test.value(undoVolume), 100);
}
