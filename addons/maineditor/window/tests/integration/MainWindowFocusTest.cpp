// On a real X server: the window takes the keyboard focus back after each
// change of screen, whether shifted at once or slid.
#include "addons/maineditor/openers/tests/FakeLibraries.h"
#include "addons/maineditor/window/tests/fakes/WindowFixture.h"

#include <QLineEdit>
#include <QTest>

namespace {

using namespace MainEditorTest;

class MainWindowFocus : public MainWindowFixture {
protected:
    // The field stands outside the editor window as its sibling in the main widget, so focus on it
    // is focus the window has truly lost.
    void showWithFocusElsewhere()
    {
        elsewhere = new QLineEdit(services.mainWidget);
        elsewhere->setGeometry(0, 660, 100, 20);
        services.shell->resize(1014, 700);
        services.shell->show();
        services.shell->activateWindow();
        // Qt gives a widget the keyboard focus only in an active window, so activation is awaited
        // before the field asks for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(services.shell.get()));
        elsewhere->setFocus();
        ASSERT_TRUE(waitUntil([&] { return elsewhere->hasFocus(); }));
    }
    QLineEdit* elsewhere = nullptr;
};

TEST_F(MainWindowFocus, AShiftedScreenTakesTheFocusBack)
{
    open();
    showWithFocusElsewhere();
    window->screenShift(true, MainEditorIEditorExtensions_vst_kelta_keltb::EditorArea);
    EXPECT_TRUE(waitUntil([&] { return window->hasFocus(); }));
}

TEST_F(MainWindowFocus, ASlideTakesTheFocusBackAtItsEnd)
{
    open();
    showWithFocusElsewhere();
    const qint64 start = clock.now;
    window->screenSlide(true);
    // The slide reads the hand clock, while runEvents lets its timers fire in real time. At 100 ms
    // the slide is still under way; at 258 ms it has ended.
    clock.now = start + 100;
    runEvents(30);
    EXPECT_TRUE(elsewhere->hasFocus()) << "not while the frame moves";
    clock.now = start + 258;
    EXPECT_TRUE(waitUntil([&] { return window->hasFocus(); }));
    EXPECT_FALSE(window->isSlideRunning());
}

TEST_F(MainWindowFocus, ALibrarySlidingOutAndACompareEachGiveTheFocusBack)
{
    open(2);
    OpenersTest::RecordingLibraryFactory libraries{panels.log};
    window->setLibraryFactory(&libraries);
    window->voiceLibrary();
    // Jumps well past the length of a slide, so the next timer event finishes it.
    clock.now += 1000;
    ASSERT_TRUE(waitUntil([&] { return !window->isSlideRunning(); }));
    showWithFocusElsewhere();
    window->cancelLibrary();
    EXPECT_TRUE(waitUntil([&] { return window->hasFocus(); })) << "after the library";
    EXPECT_EQ(window->openLibrary(), nullptr);

    stack.memapi->MAPI_initialMultiParam();
    stack.set(201, 1, 0, 1);
    // The window has just taken the focus, so it is moved out again; otherwise the check after the
    // compare would pass without the compare doing anything.
    elsewhere->setFocus();
    ASSERT_TRUE(waitUntil([&] { return elsewhere->hasFocus(); }));
    window->doMultiCompare();
    ASSERT_TRUE(window->isMultiCompareOn());
    EXPECT_TRUE(waitUntil([&] { return window->hasFocus(); })) << "after the compare";
    window->cancelCompare();
}

} // namespace
