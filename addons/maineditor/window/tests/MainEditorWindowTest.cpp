// The main window as the shell meets it: its panels, the binding order of
// EX_postInitialize, its saved state and its input filter.
#include "addons/maineditor/constants/MainEditorNames.h"
#include "addons/maineditor/state/MainWindowState.h"
#include "addons/maineditor/window/tests/fakes/WindowFixture.h"

#include "console/midi/CTimerThread.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <cstring>

namespace {

using namespace MainEditorTest;
using MainEditor_vst_kelta_keltb::MainWindowState;
using MainEditor_vst_kelta_keltb::MainWindowStateRecord;

class MainEditorWindowBinding : public MainWindowFixture {};

TEST_F(MainEditorWindowBinding, PanelsStandWhereTheWindowPutsThemAndOnlyTheLargeMixingMixerShows)
{
    open();
    EXPECT_EQ(window->size(), QSize(1014, 655));
    EXPECT_EQ(window->modeSync()->geometry(), QRect(0, 3, 223, 15));
    for (int kind = 0; kind < 6; ++kind) {
        SCOPED_TRACE(mixerNames[kind]);
        MixerPanel* panel = window->mixer(MixerKind(kind));
        EXPECT_EQ(panel->parentWidget(), window.get());
        EXPECT_EQ(panel->pos(), QPoint(0, 21));
    }
    EXPECT_FALSE(window->mixer(MixerKind::PartL)->isHidden());
    for (MixerKind kind : {MixerKind::PartS, MixerKind::VoiceS, MixerKind::VoiceL, MixerKind::ADFenlinkS,
                           MixerKind::ADFenlinkL})
        EXPECT_TRUE(window->mixer(kind)->isHidden()) << mixerNames[int(kind)];
    EXPECT_EQ(window->pageFrame()->geometry(), QRect(811, 3, 718, 540));
    EXPECT_EQ(window->pageFrame()->palette().color(QPalette::Window), QColor(51, 51, 51));
    EXPECT_EQ(window->treeAndInfo()->parentWidget(), window->pageFrame());
    EXPECT_EQ(window->keyboard()->pos(), QPoint(0, 546));
    EXPECT_EQ(window->openSyncTimer()->period(), 15000);
}

TEST_F(MainEditorWindowBinding, PostInitialiseBindsThePanelsInOrderAndSelectsTheInstrumentsPartOnce)
{
    stack.set(20, 1, 0, 5);
    window = std::make_unique<Window>(false, nullptr, &services, services.mainWidget, &panels);
    askForEveryMixer();
    window->EX_postInitialize(stack.memapi.get());
    EXPECT_EQ(panels.log.filter(" initialize"),
              (QStringList{"MixerPartS initialize", "MixerPartL initialize", "MixerADFenlinkS initialize",
                           "MixerADFenlinkL initialize", "MixerVoiceS initialize", "MixerVoiceL initialize",
                           "TreeAndInfo initialize", "Keyboard initialize"}));
    EXPECT_EQ(window->currentPart(), 5);
    EXPECT_EQ(window->currentArea(), 1);
    EXPECT_EQ(stack.value(202, 8), 5) << "the editor state's selected part";
    EXPECT_TRUE(panels.log.contains("MixerPartL setPart 5"));
    EXPECT_TRUE(panels.log.contains("MixerADFenlinkL setPart 0"));
    EXPECT_EQ(window->actions().size(), 14) << "the window's shortcuts";

    panels.log.clear();
    EXPECT_EQ(window->EX_postInitialize(stack.memapi.get()), 0);
    EXPECT_TRUE(panels.log.isEmpty()) << qPrintable(panels.log.join('\n'));
    EXPECT_EQ(window->actions().size(), 14);
}

TEST_F(MainEditorWindowBinding, AtStartThePanelsFollowTheSelectedPartOnceAndAPartSwitchStillReachesThem)
{
    stack.set(20, 1, 0, 5);
    window = std::make_unique<Window>(false, nullptr, &services, services.mainWidget, &panels);
    window->EX_postInitialize(stack.memapi.get());
    runEvents(20);
    // The keyboard is told its part before it binds, then once by the selection.
    const QStringList keyboard = panels.log.filter("Keyboard ");
    EXPECT_EQ(keyboard.mid(keyboard.indexOf("Keyboard initialize")).filter("setPart"),
              QStringList{"Keyboard setPart 5"})
        << qPrintable(panels.log.join('\n'));
    EXPECT_EQ(panels.log.filter("TreeAndInfo setPart"), QStringList{"TreeAndInfo setPart 5"})
        << "the start-up notifiers' first values make no panel follow again";

    panels.log.clear();
    stack.set(20, 1, 0, 2);
    ASSERT_TRUE(waitUntil([&] { return window->currentPart() == 2; }));
    EXPECT_EQ(panels.log.filter("Keyboard setPart"), QStringList{"Keyboard setPart 2"});
    EXPECT_EQ(panels.log.filter("TreeAndInfo setPart"), QStringList{"TreeAndInfo setPart 2"});
}

TEST_F(MainEditorWindowBinding, TheTabButtonsOfTheMixersSwitchTheTab)
{
    open();
    mixer(MixerKind::PartL).findChild<QAbstractButton*>("selectADFenlink")->click();
    EXPECT_EQ(window->activeTab(), 2);
    EXPECT_FALSE(window->mixer(MixerKind::ADFenlinkL)->isHidden());
    EXPECT_TRUE(window->mixer(MixerKind::PartL)->isHidden());
    EXPECT_EQ(stack.value(202, 5), 1);
    mixer(MixerKind::ADFenlinkL).findChild<QAbstractButton*>("selectPart")->click();
    EXPECT_EQ(window->activeTab(), 1);
    EXPECT_EQ(stack.value(202, 5), 0);
}

TEST_F(MainEditorWindowBinding, AShownWindowRunsItsOpenSyncTimerThread)
{
    open();
    EXPECT_FALSE(window->openSyncTimer()->isRunning());
    services.shell->show();
    ASSERT_TRUE(waitUntil([&] { return window->openSyncTimer()->isRunning(); }));
    services.shell->hide();
}

// --- Saved state ----------------------------------------------------------------

class MainEditorWindowState : public MainWindowFixture {
protected:
    QByteArray saved()
    {
        QVariant state;
        EXPECT_EQ(window->ppd_save(&state), 0);
        return state.toByteArray();
    }
    void load(const QByteArray& record)
    {
        const QVariant state(record);
        EXPECT_EQ(window->ppd_load(&state), 0);
    }
    // A record of the window's state with one word changed.
    QByteArray withWord(int offset, int32_t value)
    {
        QByteArray record = saved();
        std::memcpy(record.data() + offset, &value, sizeof value);
        return record;
    }
};

TEST_F(MainEditorWindowState, ARoundTripChangesNothingButTheCopyArea)
{
    open(3);
    tree().state[0] = 'T';
    tree().state[51] = 'e';
    static_cast<RecordingKeyboard*>(window->keyboard())->state = {1, 1};
    const QByteArray before = saved();
    ASSERT_EQ(before.size(), 92);
    ASSERT_EQ(window->copyArea(), Window::MixerArea);

    load(before);
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(window->copyArea(), Window::NoArea);
    EXPECT_FALSE(panels.log.contains(QRegularExpression("set(Part|MultiCommon|ADFenlink)")))
        << qPrintable(panels.log.join('\n'));
    EXPECT_FALSE(window->isEditScreenShown());
}

TEST_F(MainEditorWindowState, RecordsOfAnotherLengthOrKindAreIgnored)
{
    open(3);
    const QByteArray record = withWord(16, 7);
    for (int size : {0, 91, 93}) {
        SCOPED_TRACE(size);
        load(record.left(size) + QByteArray(std::max(0, size - 92), '\0'));
        EXPECT_EQ(window->currentPart(), 3);
        EXPECT_EQ(window->copyArea(), Window::MixerArea);
    }
    const QVariant text(QStringLiteral("not a record"));
    EXPECT_EQ(window->ppd_load(&text), 0);
    EXPECT_EQ(window->ppd_load(nullptr), 0);
    EXPECT_EQ(window->copyArea(), Window::MixerArea);
}

TEST_F(MainEditorWindowState, FieldsOutOfTheirRangeAreIgnoredAndTheRestApplies)
{
    struct Row {
        const char* field;
        int offset;
        int32_t value;
    };
    const Row rows[] = {
        {"active tab 0", 4, 0},          {"active tab 3", 4, 3},       {"part-tab area 2", 8, 2},
        {"part-tab area -1", 8, -1},     {"audio-input area 1", 12, 1}, {"audio-input area 3", 12, 3},
        {"part 16", 16, 16},             {"part -1", 16, -1},          {"audio-input part 1", 20, 1},
        {"audio-input part 99", 20, 99},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.field);
        open(3);
        QByteArray record = withWord(row.offset, row.value);
        record[0] = 1;
        load(record);
        EXPECT_EQ(window->activeTab(), 1);
        EXPECT_EQ(window->partTabArea(), 1);
        EXPECT_EQ(window->audioInputTabArea(), 2);
        EXPECT_EQ(window->currentPart(), 3);
        EXPECT_EQ(window->currentAudioInputPart(), 0);
        EXPECT_TRUE(window->isEditScreenShown()) << "the edit screen byte still applies";
        EXPECT_EQ(window->copyArea(), Window::NoArea);
    }
}

TEST_F(MainEditorWindowState, ARecordRestoresTabSelectionAndScreen)
{
    open(3);
    MainWindowState state;
    state.editScreenShown = true;
    state.activeTab = 2;
    state.partTabArea = 0;
    state.audioInputTabArea = 2;
    state.currentPart = 9;
    state.libraryStates = {1, 2, 1};
    load(MainWindowStateRecord::write(state));
    EXPECT_EQ(window->activeTab(), 2);
    EXPECT_EQ(window->partTabArea(), 0);
    EXPECT_EQ(window->currentArea(), 2);
    EXPECT_EQ(window->currentPart(), 3) << "in multi mode the instrument's part stays";
    EXPECT_TRUE(window->isEditScreenShown());
    EXPECT_EQ(window->pageFrame()->x(), 296);
    EXPECT_EQ(window->mixer(MixerKind::ADFenlinkS)->geometry(), QRect(0, 21, 290, 522));
    const auto saved = MainWindowStateRecord::read(this->saved());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->libraryStates, (std::array<int32_t, 3>{1, 2, 1}));
}

// --- Input filter and title ------------------------------------------------------------

TEST_F(MainEditorWindowBinding, TheInputFilterSwallowsKeysAndOnlyTheContextMenusOfAScreenThatIsUp)
{
    open();
    QWidget other;
    QLabel plainLabel;
    auto* syncScreen = new QLabel(window.get());

    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    EXPECT_TRUE(window->keyMask().eventFilter(&other, &press));
    EXPECT_TRUE(window->keyMask().eventFilter(&other, &release));

    struct Row {
        const char* when;
        QObject* receiver;
        bool syncUp;
        bool swallowed;
    };
    const Row rows[] = {
        {"no screen, a widget", &other, false, false},
        {"no screen, a label", &plainLabel, false, false},
        {"sync screen up, a widget", &other, true, false},
        {"sync screen up, another label", &plainLabel, true, false},
        {"sync screen up, its label", syncScreen, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.when);
        window->keyMask().screenLabels().sync = row.syncUp ? syncScreen : nullptr;
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
        EXPECT_EQ(window->keyMask().eventFilter(row.receiver, &menu), row.swallowed);
    }
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    EXPECT_FALSE(window->keyMask().eventFilter(syncScreen, &click));
}

TEST(MainEditorWindowTitle, TheStandaloneTitleIsTheFileNameAndTheEditorsNameMarkedWhileUnsaved)
{
    const struct {
        const char* path;
        bool edited;
        int editor;
        const char* title;
    } cases[] = {
        {"/home/user/songs/song.V4E", false, 1, "song.V4E - KELTA/KELTB Editor "},
        {"", false, 1, "KELTA/KELTB Editor "},
        {"/home/user/songs/song.V4E", true, 1, "*song.V4E - KELTA/KELTB Editor "},
        {"", true, 1, "*KELTA/KELTB Editor "},
        {"/home/user/songs/song.V4E", false, 2, "song.V4E:2 - KELTA/KELTB Editor "},
        {"/home/user/songs/song.V4E", true, 3, "*song.V4E:3 - KELTA/KELTB Editor "},
        {"/home/user/songs/song.V4E", false, 0, "song.V4E - KELTA/KELTB Editor "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MainEditor_vst_kelta_keltb::standaloneWindowTitle(QString::fromLatin1(c.path), c.edited, c.editor),
                  QString::fromLatin1(c.title))
            << c.path << (c.edited ? ", edited" : "") << ", editor " << c.editor;
}

} // namespace
