// The main window with its blocking screens, information area and note
// monitor bound to the memory API: the memory API's signals and callbacks
// reach them, and hiding the window ends the screens.
#include "addons/maineditor/window/MainWindowParts.h"
#include "addons/maineditor/window/tests/fakes/WindowFixture.h"

#include "console/qobject/J7RQObject.h"
#include "framework/memapi/CSimpleNotifier.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>

#include <thread>

namespace {

using namespace MainEditorTest;
using MainEditor_vst_kelta_keltb::NoteMonitor;

class MainWindowPartsTest : public MainWindowFixture {
protected:
    // The window's shortcuts are its actions. The answer is false for an empty list too, so a test
    // that expects them disabled first checks that one was enabled.
    bool anyShortcutEnabled() const
    {
        const QList<QAction*> actions = window->actions();
        return std::any_of(actions.begin(), actions.end(), [](QAction* action) { return action->isEnabled(); });
    }
    MainEditor_vst_kelta_keltb::WindowScreens& screens() { return window->parts().screens(); }
};

TEST_F(MainWindowPartsTest, TheMemoryApisWaitSignalCoversTheShellUntilTheBulkEnds)
{
    open();
    ASSERT_TRUE(anyShortcutEnabled());
    // The signal is emitted on the memory API and not called on the screens, so this also tests
    // that the window connected them when it was bound.
    stack.memapi->MAPI_emitWaitBulk(true);
    EXPECT_TRUE(screens().isWaitShown());
    EXPECT_FALSE(anyShortcutEnabled());
    EXPECT_TRUE(stack.memapi->MAPI_isLockMenuBar());

    // The signal is raised by its name on the memory API's QObject. Sender and receiver share this
    // thread, so the screens have reacted when the call returns and no events need to run.
    QMetaObject::invokeMethod(stack.memapi->MAPI_qself(), "bulkEnd", Q_ARG(bool, true));
    EXPECT_FALSE(screens().isWaitShown());
    EXPECT_TRUE(anyShortcutEnabled());
    EXPECT_FALSE(stack.memapi->MAPI_isLockMenuBar());
}

TEST_F(MainWindowPartsTest, TheInstrumentsJobLocksTheWindowAndHidingItEndsEveryScreen)
{
    open();
    services.shell->show();
    window->show();
    // Three different screens are put up together, so that hiding the window has to end them all
    // and not just the latest.
    QMetaObject::invokeMethod(stack.memapi->MAPI_qself(), "selfJob", Q_ARG(bool, true));
    screens().selfLock(true);
    screens().syncScreens().waitSync(true);
    EXPECT_TRUE(screens().isJobShown());
    EXPECT_FALSE(anyShortcutEnabled());

    window->hide();
    EXPECT_FALSE(screens().isJobShown() || screens().isLockShown() || screens().syncScreens().isSyncShown());
    // The key mask keeps its own pointers to the screens' labels; the one for the sync screen must
    // be null once that screen has ended.
    EXPECT_EQ(window->keyMask().screenLabels().sync, nullptr);
    // The shortcuts come back only when no screen holds them any more, and the same goes for the
    // menu bar's lock.
    EXPECT_TRUE(anyShortcutEnabled());
    EXPECT_FALSE(stack.memapi->MAPI_isLockMenuBar());
    services.shell->hide();
}

TEST_F(MainWindowPartsTest, TheWindowKeepsTheContextMenusOfTheScreensThatAreUp)
{
    open();
    screens().syncScreens().waitSync(true);
    screens().syncScreens().initialError(5000, QStringLiteral("Port Open Error"));
    // A plain label in the same window, unknown to the key mask, shows that the filter goes by the
    // screens' labels and not by the widget's type.
    QLabel* other = new QLabel(window.get());
    const auto& labels = window->keyMask().screenLabels();
    for (QLabel* label : {labels.sync.data(), labels.initialError.data(), other}) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
        // The filter is called directly for its answer: true means that the event is taken and
        // goes no further. That holds for the two screen labels, and the plain label's event
        // passes.
        EXPECT_EQ(window->keyMask().eventFilter(label, &event), label != other);
    }
}

TEST_F(MainWindowPartsTest, AControlUnderThePointerIsExplainedInTheTreesInformationLabel)
{
    open();
    auto* info = new QLabel(window->treeAndInfo());
    // The information area finds its label by this object name under the tree widget, so another
    // name would leave the text unseen.
    info->setObjectName(QStringLiteral("info"));
    QObject owner;
    auto* volume = MemAPI_vst_kelta_keltb::CSimpleNotifier::Create(
        *stack.memapi, &owner, QStringLiteral("FEkMultiPartParam8/kVolume"), 3, nullptr);
    volume->showInformation();
    EXPECT_TRUE(info->text().endsWith('\n'));
    // The text ends in a line break and has three in all, so it is three lines, each closed by its
    // own break.
    EXPECT_EQ(info->text().count('\n'), 3) << info->text().toStdString();
    volume->hideInformation();
    EXPECT_EQ(info->text(), "");

    // A message listed for a control replaces the composed text as a whole: the label then reads
    // "help", without the line breaks.
    window->parts().infoArea().appendInfoMessageList(volume, QStringLiteral("help"));
    volume->showInformation();
    EXPECT_EQ(info->text(), "help");
}

// A host state the plug-in did not take is told to the person at the
// editor: a notice posted before the window opened shows once it is bound,
// a later one as it comes, each once.
TEST_F(MainWindowPartsTest, ANoticeShowsInTheInformationLabelWhenTheWindowOpensAndAsItComes)
{
    auto* qobject = qobject_cast<J7RQObject_vst_kelta_keltb*>(stack.memapi->MAPI_qself());
    ASSERT_NE(qobject, nullptr);
    const QString before = QStringLiteral("The host's state was not loaded: it holds no editor document.");
    const QString after = QStringLiteral("The host's state was not loaded: it is cut short.");
    qobject->postNotice(before);
    // The steps of opening are written out here because their order matters: the first notice is
    // posted before the window exists, and the label is added before binding, since binding itself
    // shows the notice.
    window = std::make_unique<Window>(false, nullptr, &services, services.mainWidget, &panels);
    auto* info = new QLabel(window->treeAndInfo());
    info->setObjectName(QStringLiteral("info"));
    window->EX_postInitialize(stack.memapi.get());
    EXPECT_EQ(info->text(), before);
    // Showing a notice takes it from the QObject, so an empty answer proves that it cannot be
    // shown a second time.
    EXPECT_TRUE(qobject->takeNotice().isEmpty()) << "taken by the information area";

    qobject->postNotice(after);
    EXPECT_EQ(info->text(), after);
    EXPECT_TRUE(qobject->takeNotice().isEmpty());
}

TEST_F(MainWindowPartsTest, ANotePlayedOnTheReceiveThreadLightsTheMixersOnTheGuiThread)
{
    open(5);
    // Part 5 alone gets the value 9, the channel of the note played below; the other fifteen get
    // 15, so one part must light.
    for (short part = 0; part < 16; ++part)
        stack.set(37, 2, part, part == 5 ? 9 : 15);
    // Mixers are made when first needed. Unless asked for, the small part mixer would not exist
    // yet and could not log the note.
    askForEveryMixer();
    NoteMonitor& monitor = window->parts().noteMonitor();
    monitor.setNoteMonitor(true);
    // The callback is static and gets the monitor as its first argument. It runs on a second
    // thread, where widgets must not be touched.
    std::thread receive([&monitor] { NoteMonitor::noteOnCallBack(&monitor, 9, 60, 100); });
    // Joining runs no events on this thread, so the log can still be empty although the callback
    // has finished.
    receive.join();
    EXPECT_TRUE(panels.log.isEmpty()) << "nothing is shown before the GUI thread runs";
    ASSERT_TRUE(waitUntil([&] { return panels.log.size() >= 2; }));
    // The comparison covers the whole list, so it also rules out a second part, another mixer and
    // a different order.
    EXPECT_EQ(panels.log, (QStringList{"MixerPartL updateNoteOn 5 1", "MixerPartS updateNoteOn 5 1"}));
}

} // namespace
