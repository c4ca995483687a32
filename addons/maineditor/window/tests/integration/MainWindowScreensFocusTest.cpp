// On a real X server: the blocking screens take the keyboard focus while
// they are up and give it back to where it was when they go.
#include "addons/maineditor/window/MainWindowParts.h"
#include "addons/maineditor/window/tests/fakes/WindowFixture.h"

#include "framework/utilities/CustomLineEdit.h"
#include "framework/utilities/NumEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <functional>

namespace {

using namespace MainEditorTest;
using MainEditor_vst_kelta_keltb::WindowScreens;

class MainWindowScreensFocus : public MainWindowFixture {
protected:
    // Two fields are made, but only the first gets the focus; the second is a place for a test to
    // move it to. Both are siblings of the editor window, outside the area a screen has to give
    // focus back to by itself.
    void showWithFocusInAField()
    {
        field = new QLineEdit(services.mainWidget);
        field->setGeometry(0, 660, 100, 20);
        other = new QLineEdit(services.mainWidget);
        other->setGeometry(120, 660, 100, 20);
        services.shell->resize(1014, 700);
        services.shell->show();
        services.shell->activateWindow();
        // The focus checks mean nothing until the shell is the active window, so this wait comes
        // before the first setFocus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(services.shell.get()));
        field->setFocus();
        ASSERT_TRUE(waitUntil([&] { return field->hasFocus(); }));
    }
    WindowScreens& screens() { return window->parts().screens(); }

    QLineEdit* field = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(MainWindowScreensFocus, EachCoveringScreenHoldsTheFocusAndGivesItBack)
{
    open();
    showWithFocusInAField();
    const struct {
        const char* screen;
        std::function<void(bool)> show;
        // A function and not a pointer, so that the label is asked for after the screen is up and
        // a label made only then is still found.
        std::function<QLabel*()> label;
    } cases[] = {
        {"lock", [&](bool on) { screens().selfLock(on); }, [&] { return screens().lockScreen().label(); }},
        {"job", [&](bool on) { screens().selfJob(on); }, [&] { return screens().jobScreen().label(); }},
        {"wait", [&](bool on) { screens().waitBulk(on, true); }, [&] { return screens().waitScreen().label(); }},
    };
    // The cases share one window and build on each other: each starts with the focus in the field
    // because the one before gave it back there.
    for (const auto& c : cases) {
        c.show(true);
        EXPECT_TRUE(waitUntil([&] { return c.label()->hasFocus(); })) << c.screen;
        c.show(false);
        EXPECT_TRUE(waitUntil([&] { return field->hasFocus(); })) << c.screen;
    }
    services.shell->hide();
}

TEST_F(MainWindowScreensFocus, FocusMovedElsewhereWhileAScreenIsUpStaysThere)
{
    open();
    showWithFocusInAField();
    screens().selfLock(true);
    other->setFocus();
    ASSERT_TRUE(waitUntil([&] { return other->hasFocus(); }));
    screens().selfLock(false);
    // A fixed wait, since the claim is that nothing happens. Polling for the focus would succeed
    // at once and miss a return to the first field that came a moment later.
    QTest::qWait(50);
    EXPECT_TRUE(other->hasFocus());
    services.shell->hide();
}

TEST_F(MainWindowScreensFocus, ANumberBeingTypedIsAbandonedBeforeTheLockComes)
{
    open();
    showWithFocusInAField();
    auto* valueField = new QWidget(window.get());
    valueField->setGeometry(100, 100, 60, 16);
    // Without a focus policy the value field might not be a place the focus can return to once the
    // number entry ends.
    valueField->setFocusPolicy(Qt::StrongFocus);
    valueField->show();
    NS_Utilities_vst_kelta_keltb::CNumEdit entry(valueField, "entry");
    bool proposed = false, aborted = false;
    QObject::connect(&entry, &NS_Utilities_vst_kelta_keltb::CNumEdit::numberProposed, [&] { proposed = true; });
    QObject::connect(&entry, &NS_Utilities_vst_kelta_keltb::CInPlaceEdit::aborted, [&] { aborted = true; });
    entry.doEdit(QStringLiteral("12.5"), "%.1f");
    ASSERT_TRUE(waitUntil([&] { return entry.editBox()->hasFocus(); }));
    // Leaves typed digits pending in the edit box, so the lock meets an entry that has a value it
    // could propose.
    QTest::keyClicks(entry.editBox(), "99");

    screens().selfLock(true);
    // Checked without running events: the entry has to be ended within selfLock itself, before the
    // screen takes the focus. Taking the focus first could end the entry as a finished number.
    EXPECT_TRUE(aborted);
    EXPECT_FALSE(proposed);
    EXPECT_TRUE(entry.editBox()->isHidden());
    screens().selfLock(false);
    // The focus returns to the widget the number was edited on, not to the line edit that had it
    // before the entry began.
    EXPECT_TRUE(waitUntil([&] { return valueField->hasFocus(); }));
    EXPECT_FALSE(proposed);
    services.shell->hide();
}

// Hiding the shell hides the window, which ends its screens; Qt still walks
// a copy of the main widget's children then, among them the covering
// screens' pictures: a picture freed at once was read after its end.
TEST_F(MainWindowScreensFocus, HidingTheWindowFreesTheScreensPicturesOnlyAfterQtWalkedThem)
{
    open();
    showWithFocusInAField();
    screens().selfLock(true);
    screens().selfLock(false);
    screens().selfJob(true);
    screens().selfJob(false);
    // Both screens have been up and down once, so their labels exist but are hidden. QPointer
    // turns null when its label is destroyed, which lets the test watch them without owning them.
    const QPointer<QLabel> pictures[] = {screens().lockScreen().label(), screens().jobScreen().label()};
    bool hiding = false;
    int freedWhileHiding = 0;
    for (const QPointer<QLabel>& picture : pictures) {
        ASSERT_NE(nullptr, picture);
        // Counts a destruction only while the flag is up, so labels freed later by the event loop
        // do not add to it.
        QObject::connect(picture, &QObject::destroyed, [&] { freedWhileHiding += hiding ? 1 : 0; });
    }
    hiding = true;
    services.shell->hide();
    // Lowered as soon as hide returns, before any events run; a deletion put off until then is the
    // wanted one.
    hiding = false;
    EXPECT_EQ(0, freedWhileHiding);
    EXPECT_EQ(nullptr, screens().lockScreen().label()) << "the screen lets go of its picture at once";
    EXPECT_TRUE(waitUntil([&] { return pictures[0] == nullptr && pictures[1] == nullptr; }))
        << "the pictures are freed once the events run";
}

TEST_F(MainWindowScreensFocus, TheSyncScreenLeavesTheFocusWhereItWas)
{
    open();
    showWithFocusInAField();
    // One full run of the sync screen: up, halfway along, down. Unlike the covering screens it
    // must not take the focus at any step, so the field is expected to have it without a return.
    screens().syncScreens().waitSync(true);
    screens().syncScreens().progressSync(50);
    screens().syncScreens().waitSync(false);
    // Gives a late change of focus time to show before the field is checked.
    QTest::qWait(50);
    EXPECT_TRUE(field->hasFocus());
    services.shell->hide();
}

} // namespace
