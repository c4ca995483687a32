// The window wrapper with a small dialog of its kind: blocking the rest of
// the editor while shown and undoing it exactly once, the editor-window
// answers, the dialogs' shortcuts and the pulsing enter frame.
#include "addons/sync/wrapper/SyncInitIEditorExtensions.h"
#include "addons/sync/wrapper/EnterPulse.h"
#include "addons/sync/wrapper/SyncDialogFrame.h"
#include "addons/sync/wrapper/tests/SyncShellFakes.h"

#include "widgets/frames/CExpress.h"

#include <QAction>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace SyncAddOnTest;
using SyncInit_vst_kelta_keltb::EnterPulse;
using SyncInit_vst_kelta_keltb::SyncInitIEditorExtensions;

// A dialog that counts the wrapper's calls and closes on Escape.
class CountingSyncDialog : public SyncInit_vst_kelta_keltb::SyncDialogFrame {
public:
    explicit CountingSyncDialog(QWidget* parent) : SyncDialogFrame(parent)
    {
        resize(300, 200);
        // close() is QWidget's own slot, so the shortcut ends in the wrapper's hideEvent and from
        // there in terminate().
        auto* escape = installShortcut(QStringLiteral("Escape"), SLOT(close()));
        escape->setObjectName(QStringLiteral("escape"));
    }
    // Neither this nor terminate() is virtual: the wrapper calls them as T::initialize() and
    // T::terminate(), so the names must match exactly.
    void initialize() { ++initialised; }
    void terminate() { ++terminated; }

    int initialised = 0;
    int terminated = 0;
};

using WrappedCountingDialog = SyncInitIEditorExtensions<CountingSyncDialog>;

// services is declared before other and plain because both take its main widget as parent; the
// shell then owns and deletes them.
class SyncWrapperFixture : public testing::Test {
protected:
    SyncWrapperFixture()
    {
        enabled = other->addAction(QStringLiteral("enabled"));
        disabled = other->addAction(QStringLiteral("disabled"));
        // Off before any dialog opens, so a wrapper that simply enabled everything on closing
        // would be caught.
        disabled->setEnabled(false);
        plainAction = plain->addAction(QStringLiteral("plain"));
        // A child widget gets its show event only under a visible parent, and the wrapper starts
        // blocking from showEvent.
        services.shell->show();
    }

    // EX_postInitialize comes before show() so that showEvent already has a memory API to pass to
    // begin(). The test deletes the dialog it gets.
    WrappedCountingDialog* openDialog()
    {
        auto* dialog = new WrappedCountingDialog(services.shell.get(), &services, nullptr);
        EXPECT_EQ(dialog->EX_postInitialize(instrument.memapi.get()), 0);
        dialog->show();
        return dialog;
    }

    SyncInstrument instrument;
    FakeShellServices services;
    FakeEditorWindow* other = new FakeEditorWindow(services.mainWidget);
    QWidget* plain = new QWidget(services.mainWidget);
    QAction* enabled = nullptr;
    QAction* disabled = nullptr;
    QAction* plainAction = nullptr;
};

TEST_F(SyncWrapperFixture, AShownDialogBlocksTheOtherEditorWindowsAndClosingGivesBackExactlyWhatItTook)
{
    WrappedCountingDialog* dialog = openDialog();
    EXPECT_EQ(dialog->initialised, 1);
    EXPECT_FALSE(enabled->isEnabled());
    EXPECT_FALSE(disabled->isEnabled());
    EXPECT_TRUE(plainAction->isEnabled()); // not an editor window
    EXPECT_TRUE(instrument.memapi->MAPI_isLockMenuBar());
    QTest::keyClick(other, Qt::Key_A);
    EXPECT_EQ(other->keys, 0);

    dialog->close();
    // hideEvent clears m_shown before it calls close() itself, which keeps terminate() at one run.
    EXPECT_EQ(dialog->terminated, 1);
    EXPECT_TRUE(enabled->isEnabled());
    EXPECT_FALSE(disabled->isEnabled());
    EXPECT_FALSE(instrument.memapi->MAPI_isLockMenuBar());
    QTest::keyClick(other, Qt::Key_A);
    // One click counts twice, a press and a release; the click made while blocked added nothing.
    EXPECT_EQ(other->keys, 2);

    // A second close runs nothing again.
    dialog->close();
    EXPECT_EQ(dialog->terminated, 1);
    delete dialog;
}

TEST_F(SyncWrapperFixture, ADialogDestroyedWhileShownUndoesItsBlocking)
{
    WrappedCountingDialog* dialog = openDialog();
    ASSERT_TRUE(instrument.memapi->MAPI_isLockMenuBar());
    // The wrapper's destructor has to call end() itself: once the base destructors run, its
    // hideEvent override is no longer reached.
    delete dialog;
    EXPECT_TRUE(enabled->isEnabled());
    EXPECT_FALSE(disabled->isEnabled());
    EXPECT_FALSE(instrument.memapi->MAPI_isLockMenuBar());
    QTest::keyClick(other, Qt::Key_A);
    EXPECT_EQ(other->keys, 2);
}

TEST_F(SyncWrapperFixture, WithoutAMainWidgetNothingIsBlockedButHidingStillEndsTheDialog)
{
    // Must precede openDialog(), since show() is what makes the wrapper call begin() with these
    // services.
    services.withMainWidget = false;
    WrappedCountingDialog* dialog = openDialog();
    EXPECT_TRUE(enabled->isEnabled());
    EXPECT_FALSE(instrument.memapi->MAPI_isLockMenuBar());
    dialog->hide();
    EXPECT_EQ(dialog->terminated, 1);
    EXPECT_FALSE(dialog->isVisible());
    delete dialog;
}

TEST_F(SyncWrapperFixture, TheDialogIsAnEditorWindowThatIsNeverSavedAndCannotBeResized)
{
    WrappedCountingDialog* dialog = openDialog();
    // Any earlier value is overwritten.
    auto* module = reinterpret_cast<GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface*>(dialog);
    EXPECT_EQ(dialog->EX_module(&module), MemAPI_vst_kelta_keltb::MemAPI_Failure);
    EXPECT_EQ(module, nullptr);
    EXPECT_EQ(dialog->EX_execute(), MemAPI_vst_kelta_keltb::MemAPI_NotImplemented);
    EXPECT_EQ(dialog->memapi(), instrument.memapi.get());
    // Equal minimum and maximum mean a fixed size, here the 300 by 200 set in the dialog's
    // constructor.
    EXPECT_EQ(dialog->minimumSize(), QSize(300, 200));
    EXPECT_EQ(dialog->maximumSize(), QSize(300, 200));
    delete dialog;
}

TEST_F(SyncWrapperFixture, EscapeReachesTheDialogsOwnShortcut)
{
    WrappedCountingDialog* dialog = openDialog();
    dialog->activateWindow();
    auto* escape = dialog->findChild<QAction*>(QStringLiteral("escape"));
    ASSERT_NE(escape, nullptr);
    EXPECT_EQ(escape->shortcut(), QKeySequence(Qt::Key_Escape));
    // Triggered directly rather than by a key press, so the result does not hang on which window
    // has the focus.
    escape->trigger();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->terminated, 1);
    delete dialog;
}

// Keeps the dialogs handed back at destruction and whether each was still whole.
class RecordingSettingsStore : public SyncInit_vst_kelta_keltb::KeptSettingsStore {
public:
    void saveState(GenericEditor_vst_kelta_keltb::IEditorExtensions* editor) override
    {
        // A cast across from one base of the wrapper to the other, which works only while the
        // wrapper part of the object still exists; -1 records that it failed.
        auto* dialog = dynamic_cast<CountingSyncDialog*>(editor);
        saved.push_back(dialog != nullptr ? dialog->terminated : -1);
    }

    std::vector<int> saved;
};

TEST_F(SyncWrapperFixture, ADestroyedDialogIsHandedToTheStoreOfKeptSettingsWhileItIsStillWhole)
{
    RecordingSettingsStore store;
    auto* dialog = new WrappedCountingDialog(services.shell.get(), &services, &store);
    dialog->EX_postInitialize(instrument.memapi.get());
    dialog->show();
    dialog->close();
    // Closing alone saves nothing; the store is called from the destructor.
    EXPECT_TRUE(store.saved.empty());
    delete dialog;
    // The 1 is the dialog's terminated count, so terminate() had run before the dialog was handed
    // over.
    EXPECT_EQ(store.saved, std::vector<int>{1});
}

TEST(SyncEnterPulseTest, TheFrameFadesOutInNineStepsIsEmptyAtTenAndFadesBackIn)
{
    QWidget owner;
    owner.resize(100, 50);
    CExpress frame(&owner);
    frame.setGeometry(QRect(0, 0, 45, 21));
    // Declared last, so it is destroyed first: it refers to frame, and it leaves owner's children
    // before owner deletes those that remain.
    EnterPulse pulse(frame, &owner);

    // Integer division rounds down: copy 3 gives 1024 / 11 = 93, copy 8 gives 2304 / 11 = 209.
    const int levels[] = {23, 46, 69, 93, 116, 139, 162, 186, 209};
    for (int copy = 0; copy < 9; ++copy)
        EXPECT_EQ(EnterPulse::fadeLevel(copy), levels[copy]) << copy;
    const auto alphaAt = [&](int tick) { return pulse.pictureAt(tick).toImage().pixelColor(5, 5).alpha(); };
    EXPECT_EQ(alphaAt(0), 255);
    // The faintest copy, 0, sits next to the empty tick on both sides (9 and 11), the strongest,
    // 8, next to the full picture (1 and 19). One level of rounding is allowed.
    EXPECT_NEAR(alphaAt(1), 209, 1);
    EXPECT_NEAR(alphaAt(9), 23, 1);
    EXPECT_TRUE(pulse.pictureAt(10).isNull());
    EXPECT_NEAR(alphaAt(11), 23, 1);
    EXPECT_NEAR(alphaAt(19), 209, 1);

    // Longer than two periods of 100 ms, so at least one tick has passed; the picture is then
    // compared at whatever tick was reached.
    QTest::qWait(250);
    EXPECT_GE(pulse.tick(), 1);
    EXPECT_EQ(frame.backgroundPixmap().toImage(), pulse.pictureAt(pulse.tick()).toImage());
}

} // namespace
