/*
 * Checks who receives a copy or paste, by setting the window's fields and reading the calls
 * recorded and the copy area left behind. The library, the tree and the page only record calls,
 * while the mixer's copy really fills the system clipboard. That clipboard outlives a single test,
 * so the tests that expect no part data clear it first.
 */
#include "addons/maineditor/clipboard/CopyPasteCommands.h"
#include "addons/maineditor/clipboard/tests/ClipboardTestWindow.h"

#include "addons/maineditor/pages/CEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <gtest/gtest.h>

using ClipboardTest::ClipboardTestWindow;
using Calls = std::vector<std::string>;

namespace {

// A page with its own clipboard content.
class CopyablePage : public CEditor {
public:
    CopyablePage() : CEditor(nullptr) {}
    bool canCopy() override { return true; }
    bool canPaste() override { return pasteable; }
    void doCopy() override { calls.push_back("page copy"); }
    void doPaste() override { calls.push_back("page paste"); }
    // Starts false so that a test can show that doPaste asks canPaste first.
    bool pasteable = false;
    Calls calls;
};

// A fresh QMimeData has no formats, so clipboardHasPart is false afterwards. The clipboard owns
// the object.
void clearCopyPasteClipboard()
{
    QApplication::clipboard()->setMimeData(new QMimeData);
}

} // namespace

TEST(CopyPasteCommandsTest, TheCopyAreaChoosesWhoCopiesAndPastes)
{
    ClipboardTestWindow window;
    CopyablePage page;
    window.page = &page;
    CopyPasteCommands commands(window);
    clearCopyPasteClipboard();

    window.area = CopyPasteWindow::EditorArea;
    EXPECT_TRUE(commands.canCopy());
    EXPECT_FALSE(commands.canPaste());
    commands.doCopy();
    // Refused, because the page is not pasteable yet. Only the paste after the flag is set gets
    // recorded, which is why two calls are expected and not three.
    commands.doPaste();
    page.pasteable = true;
    commands.doPaste();
    EXPECT_EQ(page.calls, (Calls{"page copy", "page paste"}));

    window.area = CopyPasteWindow::TreeArea;
    commands.doCopy();
    // treeAnswers is still true, so the missing panel alone stops the paste.
    window.tree = false;
    commands.doPaste();
    EXPECT_EQ(window.calls, Calls{"tree copy"});

    // The mixer copies the selected part itself; paste needs part data.
    window.area = CopyPasteWindow::MixerArea;
    EXPECT_FALSE(commands.canPaste());
    commands.doCopy();
    EXPECT_TRUE(PartClipboard::clipboardHasPart());
    EXPECT_TRUE(commands.canPaste());
    // The part data is still on the clipboard, so paste is now refused for want of a selected
    // part.
    window.selected = false;
    EXPECT_FALSE(commands.canCopy());
    EXPECT_FALSE(commands.canPaste());

    for (int area : {int(CopyPasteWindow::KeyboardArea), int(CopyPasteWindow::NoArea)}) {
        window.area = area;
        EXPECT_FALSE(commands.canCopy()) << area;
        EXPECT_FALSE(commands.canPaste()) << area;
    }
}

TEST(CopyPasteCommandsTest, AnOpenVoiceLibraryTakesCopyAndPaste)
{
    ClipboardTestWindow window;
    CopyPasteCommands commands(window);
    window.area = CopyPasteWindow::TreeArea;
    // The tree would still agree, so the refusals that follow come from the library being shown.
    window.library = true;
    EXPECT_FALSE(commands.canCopy()); // another library beside the mixer
    EXPECT_FALSE(commands.canPaste());
    window.voiceLibrary = true;
    commands.doCopy();
    commands.doPaste();
    EXPECT_EQ(window.area, CopyPasteWindow::LibraryArea);
    EXPECT_EQ(window.calls, (Calls{"library copy", "library paste"}));

    // Paste follows the voice library even before it is shown.
    window.library = false;
    window.area = CopyPasteWindow::TreeArea;
    window.libraryAnswers = false;
    // The tree still answers true, so a false result shows that the library was asked. The copy
    // area moves to the library even though the answer is no.
    EXPECT_FALSE(commands.canPaste());
    EXPECT_EQ(window.area, CopyPasteWindow::LibraryArea);
}

TEST(CopyPasteCommandsTest, TheContextMenuMovesTheCopyAreaUnderTheMouse)
{
    ClipboardTestWindow window;
    CopyPasteCommands commands(window);
    clearCopyPasteClipboard();
    // Copy from the menu over the mixer while the tree held the copy area.
    window.area = CopyPasteWindow::TreeArea;
    window.areaUnderMouse = CopyPasteWindow::MixerArea;
    EXPECT_TRUE(commands.canCopy(QPoint()));
    // The area is right but the clipboard was cleared above; after doCopy the same query succeeds.
    EXPECT_FALSE(commands.canPaste(QPoint()));
    EXPECT_EQ(window.area, CopyPasteWindow::MixerArea);
    commands.doCopy();
    EXPECT_TRUE(PartClipboard::clipboardHasPart());
    EXPECT_TRUE(commands.canPaste(QPoint()));
    // The tree held the copy area at the start, yet received nothing.
    EXPECT_TRUE(window.calls.empty());

    // The last field is the copy area expected after the query, which starts on the mixer in each
    // row. Only the tree without a library takes it over; the refused rows leave it on the mixer.
    // No page is set, and the voice library is not open.
    struct Case {
        int under;
        bool library;
        bool copy;
        int areaAfter;
    } cases[] = {
        {CopyPasteWindow::TreeArea, false, true, CopyPasteWindow::TreeArea},
        {CopyPasteWindow::TreeArea, true, false, CopyPasteWindow::MixerArea},
        {CopyPasteWindow::EditorArea, false, false, CopyPasteWindow::MixerArea},
        {CopyPasteWindow::KeyboardArea, false, false, CopyPasteWindow::MixerArea},
        {CopyPasteWindow::MixerArea, true, false, CopyPasteWindow::MixerArea},
    };
    for (const Case& c : cases) {
        // Set again for each row, since the first row leaves the area on the tree.
        window.area = CopyPasteWindow::MixerArea;
        window.areaUnderMouse = c.under;
        window.library = c.library;
        EXPECT_EQ(commands.canCopy(QPoint()), c.copy) << c.under;
        EXPECT_EQ(window.area, c.areaAfter) << c.under;
    }
}

TEST(CopyPasteCommandsTest, NothingRunsDuringACompare)
{
    ClipboardTestWindow window;
    CopyPasteCommands commands(window);
    window.compare = true;
    // With the voice library open and willing, copy and paste would otherwise go through, so the
    // refusals are due to the compare.
    window.voiceLibrary = true;
    // Counts through the area values 0 to 5, so it relies on LibraryArea being the first and
    // NoArea the last.
    for (int area = CopyPasteWindow::LibraryArea; area <= CopyPasteWindow::NoArea; ++area) {
        window.area = window.areaUnderMouse = area;
        EXPECT_FALSE(commands.canCopy()) << area;
        EXPECT_FALSE(commands.canPaste()) << area;
        EXPECT_FALSE(commands.canCopy(QPoint())) << area;
        EXPECT_FALSE(commands.canPaste(QPoint())) << area;
        commands.doCopy();
        commands.doPaste();
    }
    EXPECT_TRUE(window.calls.empty());
}
