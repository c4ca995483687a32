// The synchronisation dialog end to end: the add-on's dialog opened by the
// memory API through the shell's services, on the shell's own MIDI proxies
// and preferences, with the simulated instrument on the in-process MIDI
// service and scaled watchdog periods, on an X server of its own. The
// instrument's heartbeat brings the editor online, the dialog opens and
// starts itself, and what the user sees on its bar follows the run in the
// editor's mode; Escape stops a run for good, and after completion only
// closes; a silent or unplugged instrument ends in an error picture.
#include "console/tests/instrument/tests/EditorAndInstrument.h"

#include "addons/sync/addon/SyncCatalogue.h"
#include "addons/sync/addon/SyncInitAddOn.h"
#include "addons/sync/bulk/BulkDialog.h"
#include "addons/sync/bar/SyncBar.h"
#include "addons/sync/bar/SyncPictures.h"
#include "addons/sync/syncdialog/SyncDialog.h"
#include "addons/sync/panel/tests/SyncAddOnShell.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/midi/AddressConstants.h"
#include "console/modes/ModeSwitch.h"
#include "console/syncmanagers/CAutoSyncManager.h"
#include "console/syncmanagers/CDataSyncManager.h"
#include "console/tests/instrument/InstrumentMessages.h"
#include "widgets/binding/tests/XcbAppServerEnvironment.h"
#include "widgets/buttonrows/CPluralButtons.h"

#include <QElapsedTimer>
#include <QMap>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace InstrumentSimTest;
using ConsoleMemAPITest::waitFor;
using SyncInit_vst_kelta_keltb::SyncBar;
using SyncInit_vst_kelta_keltb::BulkDialog;
using SyncInit_vst_kelta_keltb::SyncDialog_vst_kelta_keltb;
namespace Online = ConsoleAddresses_vst_kelta_keltb::Online;
namespace Midi = J7REditorMidi_vst_kelta_keltb;
using Bulk_vst_kelta_keltb::BulkType;

namespace {

[[maybe_unused]] testing::Environment* const syncInstrumentEnvironment =
    testing::AddGlobalTestEnvironment(new WidgetTest::XcbAppServerEnvironment);

// Periods short enough for tests, long enough for a loaded machine and
// for the longest step (all user voices) between two heartbeats.
constexpr EditorPeriods kSyncPeriods{
    .heartbeatMs = 5000, .bulkMs = 10000, .activeSenseMs = 100, .identityMs = 2000, .identityActiveSenseMs = 2000};
constexpr int kWithinMs = 120 * 1000;

// A run in one of the editor's modes: the data its groups bring, which the
// instrument is seeded with, and the texts the bar reads in order. The
// fixed steps (quick setups, user names) name nothing; outside voice mode
// the global block has nothing to transfer and its parameters go as single
// requests, so no step names it, and the current step names the mix.
struct ModeRun {
    const char* name;
    int mode;
    std::vector<BulkType> data;
    std::vector<QString> texts;
};

const std::vector<BulkType> kVoiceBanks = {
    Bulk_vst_kelta_keltb::kUserVoiceBank1, Bulk_vst_kelta_keltb::kUserVoiceBank2,
    Bulk_vst_kelta_keltb::kUserVoiceBank3, Bulk_vst_kelta_keltb::kUserDrumVoices,
    Bulk_vst_kelta_keltb::kPresetFavoriteFlags};

std::vector<BulkType> withVoiceBanks(std::vector<BulkType> kinds)
{
    kinds.insert(kinds.end(), kVoiceBanks.begin(), kVoiceBanks.end());
    return kinds;
}

const ModeRun kVoiceModeRun{
    "VoiceMode", ConsoleModes_vst_kelta_keltb::VoiceMode,
    withVoiceBanks({Bulk_vst_kelta_keltb::kSystemBlock, Bulk_vst_kelta_keltb::kCurrentVoice,
                    Bulk_vst_kelta_keltb::kQuickSetupTables}),
    {QStringLiteral("Synchronizing"), QStringLiteral("Synchronizing Global"),
     QStringLiteral("Synchronizing Current Voice"), QStringLiteral("Synchronizing Voice")}};
const ModeRun kMixingModeRun{
    "MixingMode", ConsoleModes_vst_kelta_keltb::MultiMode3,
    withVoiceBanks({Bulk_vst_kelta_keltb::kCurrentMulti, Bulk_vst_kelta_keltb::kQuickSetupTables}),
    {QStringLiteral("Synchronizing"), QStringLiteral("Synchronizing Current Mix"),
     QStringLiteral("Synchronizing Voice")}};

// Normal user bank 1: its voice sets at the instrument (0E 0A nn), its
// bank in the editor's voice list, and names the instrument gives its
// voices over the start of the names they had.
constexpr unsigned char kVoiceSetHigh = 0x0E;
constexpr unsigned char kUserBank1Mid = 0x0A;
constexpr unsigned kUserBank1ListBank = 9;
constexpr int kUserBank1Voices = 128;
const QString kUserBank1Name = QStringLiteral("Received V1-000");
QString userBank1Name(int voice)
{
    return kUserBank1Name.left(kUserBank1Name.size() - 3) + QStringLiteral("%1").arg(voice + 1, 3, 10, QLatin1Char('0'));
}

// A part's volume at the instrument, and as the instrument holds it there
// (the editor starts with 100).
InstrumentAddress partVolume(int part)
{
    return {0x37, static_cast<unsigned char>(part), 0x0E};
}
int instrumentVolume(int part)
{
    return 40 + 3 * part;
}

// What the user sees on the bar, at each of its paints: its text and the
// percentage it fills.
class BarWatcher : public QObject {
public:
    struct Seen {
        QString text;
        int percent;
    };
    explicit BarWatcher(SyncBar& bar) : m_bar(bar) { bar.installEventFilter(this); }

    std::vector<Seen> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            seen.push_back({m_bar.shownText(), m_bar.percent()});
        return QObject::eventFilter(watched, event);
    }

private:
    SyncBar& m_bar;
};

// The shell's services with the add-on loaded: opening an editor makes the
// add-on's dialog of that number in the shell's window and shows it, as
// the shell does; the dialog counts as open while it is shown, and is
// deleted when the next one opens.
class DialogOpeningShell : public SyncAddOnTest::FakeShellServices {
public:
    // The dialog goes before the add-on that keeps its settings, as the shell's editors do.
    ~DialogOpeningShell() { delete m_dialog; }
    void attach(J7RIMemAPI* memapi)
    {
        m_memapi = memapi;
        addOn->GP_initialize(memapi, this);
    }
    SyncDialog_vst_kelta_keltb* dialog() const { return dynamic_cast<SyncDialog_vst_kelta_keltb*>(m_dialog.data()); }
    BulkDialog* bulkDialog() const { return dynamic_cast<BulkDialog*>(m_dialog.data()); }

    int CS_isEditorOpened(const QUuid&, int, QWidget** widget) override
    {
        if (widget == nullptr)
            return MemAPI_vst_kelta_keltb::MemAPI_Failure;
        *widget = m_dialog != nullptr && m_dialog->isVisible() ? m_dialog.data() : nullptr;
        return *widget != nullptr ? MemAPI_vst_kelta_keltb::MemAPI_Success : MemAPI_vst_kelta_keltb::MemAPI_Failure;
    }
    int CS_openEditor(const QUuid&, int editor, QWidget** widget, const QRect*, bool) override
    {
        ++opened;
        if (m_dialog == nullptr || !m_dialog->isVisible()) {
            delete m_dialog;
            m_dialog = addOn->GP_create(editor, nullptr);
            if (m_dialog != nullptr) {
                addOn->GP_extension(m_dialog, nullptr)->EX_postInitialize(m_memapi);
                if (SyncDialog_vst_kelta_keltb* sync = dialog())
                    bar.emplace(*sync->bar());
                m_dialog->show();
            }
        }
        if (widget != nullptr)
            *widget = m_dialog;
        return m_dialog != nullptr ? MemAPI_vst_kelta_keltb::MemAPI_Success : MemAPI_vst_kelta_keltb::MemAPI_Failure;
    }

    std::unique_ptr<GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface, SyncAddOnTest::SyncAddOnShell::Releaser> addOn{j7r_factory()};
    int opened = 0;
    std::optional<BarWatcher> bar;

private:
    J7RIMemAPI* m_memapi = nullptr;
    QPointer<QWidget> m_dialog;
};

class SyncDialogMeetsInstrumentTest : public testing::Test {
protected:
    SyncDialogMeetsInstrumentTest() : joined(kSyncPeriods)
    {
        qputenv("XDG_CONFIG_HOME", settingsFolder.path().toLocal8Bit());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        // The standalone editor's host, whose ports the panel merges by device.
        host.hostType = VstIVstConnect_vst_kelta_keltb::kStandaloneHost;
        joined.memapi->MAPI_setVSTConnectInterface(&host);
        // The shell's services with the add-on instead of the fixture's stand-in.
        joined.memapi->MAPI_associate(&joined.midiPort, &joined.preferences, 0, &shell);
        joined.memapi->MAPI_associate(&joined.editorPort, &joined.preferences, 1, &shell);
        shell.attach(joined.memapi.get());
        shell.shell->resize(1100, 700);
        shell.shell->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shell.shell.get()));
        // The instrument's port by the name the panel lists it under; every
        // group on, from the instrument.
        joined.preferences.setProperty(kMergedPortItem, QStringLiteral("KELTA/KELTB"));
        for (int item : {560, 561, 562, 563, 564, 565, 566})
            joined.preferences.setProperty(item, 1);
    }
    ~SyncDialogMeetsInstrumentTest() override
    {
        instrument().setHeartbeatPeriod(std::chrono::milliseconds(0));
        if (SyncDialog_vst_kelta_keltb* dialog = shell.dialog())
            if (dialog->state() == SyncDialog_vst_kelta_keltb::StateRunning)
                dialog->abortSync();
        joined.memapi->MAPI_associate(&joined.midiPort, &joined.preferences, 0, &joined.shell);
        joined.memapi->MAPI_associate(&joined.editorPort, &joined.preferences, 1, &joined.shell);
        joined.memapi->MAPI_setVSTConnectInterface(nullptr);
    }

    SimulatedInstrument& instrument() { return joined.instrument; }
    SyncDialog_vst_kelta_keltb* dialog() const { return shell.dialog(); }

    // Editor and instrument in the run's mode; the instrument holds the
    // editor's own data of the run's groups, then a master volume and part
    // volumes the editor does not have.
    void seedInstrument(const ModeRun& run)
    {
        ASSERT_TRUE(joined.changeMode(run.mode));
        const std::optional<BulkType> failed = joined.holdEditorDataAtInstrument(run.data);
        ASSERT_FALSE(failed.has_value()) << *failed;
        ASSERT_TRUE(instrument().faults().empty()) << instrument().faults().front().toStdString();
        instrument().memory().writeParameter(masterVolumeAddress(), QByteArray(1, char(kInstrumentMasterVolume)));
        for (int part = 0; part < 16; ++part)
            instrument().memory().writeParameter(partVolume(part), QByteArray(1, char(instrumentVolume(part))));
        // The user has edited the document: there is something to bring into step.
        namespace EditFlag = ConsoleAddresses_vst_kelta_keltb::EditFlag;
        joined.memapi->MAPI_setIndParam(EditFlag::element, EditFlag::kAll, 0, 1, 0xFFFFFFFF,
                                        MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    }

    // The heartbeat starts; the dialog opens and runs.
    void heartbeatToRunningDialog()
    {
        // The instrument's answers to the editor's probe may have brought it
        // online while openings were still prevented: offline again while
        // the instrument is quiet.
        instrument().setSilent(true);
        QTest::qWait(300);
        joined.setOnline(Online::Offline);
        // The main editor's start-up delay is over: the dialog may open by itself.
        joined.memapi->qObject()->callOffPreventOpenSyncDialog();
        instrument().setSilent(false);
        instrument().setHeartbeatPeriod(std::chrono::milliseconds(200));
        ASSERT_TRUE(waitFor([&] { return dialog() != nullptr; }, kWithinMs)) << "online state " << joined.online();
        ASSERT_TRUE(waitFor([&] { return dialog()->state() == SyncDialog_vst_kelta_keltb::StateRunning; }, 5000))
            << "dialog state " << dialog()->state()  << ", error " << dialog()->bar()->error();
    }

    void runToFinished()
    {
        ASSERT_TRUE(waitFor([&] { return dialog()->state() == SyncDialog_vst_kelta_keltb::StateFinished; }, kWithinMs))
            << "dialog state " << dialog()->state() << ", bar at " << dialog()->bar()->percent();
    }

    // Start, unless the memory API restarted the stopped run already: the
    // run completes, the dialog closes and the editor is ready with the
    // instrument's part volumes.
    void startAgainToReady()
    {
        QPointer<QWidget> shown = dialog();
        if (dialog()->state() == SyncDialog_vst_kelta_keltb::StateStopped) {
            ASSERT_NO_FATAL_FAILURE(click(dialog(), "btnStart"));
            EXPECT_EQ(dialog()->state(), SyncDialog_vst_kelta_keltb::StateRunning);
        }
        ASSERT_TRUE(waitFor([&] { return shown == nullptr || !shown->isVisible(); }, kWithinMs))
            << "dialog state " << dialog()->state() << ", error " << dialog()->bar()->error();
        EXPECT_EQ(shell.bar->seen.back().percent, 100);
        ASSERT_TRUE(waitFor([&] { return joined.online() == Online::Ready; }, kWithinMs)) << joined.online();
        expectPartVolumesOfTheInstrument();
    }

    // Requests of data that reached the instrument: dump and parameter
    // requests, but not the probe the editor sends all along.
    int requestsReceived() const
    {
        const InstrumentAddress probe{Midi::kActiveSenseAdrs.high, Midi::kActiveSenseAdrs.mid,
                                      Midi::kActiveSenseAdrs.low};
        int requests = 0;
        for (const QByteArray& message : joined.instrument.received()) {
            const std::optional<AddressedMessage> parsed = parse(message);
            if (parsed && (parsed->status == 0x20 || parsed->status == 0x30) && parsed->address != probe)
                ++requests;
        }
        return requests;
    }

    void pressEscape(QWidget* target)
    {
        shell.shell->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(shell.shell.get()));
        QTest::keyClick(target, Qt::Key_Escape);
    }

    static void click(QWidget* dialog, const char* name)
    {
        QWidget* button = dialog->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isVisible()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    int masterVolume() const
    {
        namespace System = ConsoleAddresses_vst_kelta_keltb::Block::SystemParam8;
        return joined.memapi->MAPI_getIndParam(System::element, System::kMasterVolume, 0, false);
    }
    static InstrumentAddress masterVolumeAddress()
    {
        return {Midi::kMasterVolumeAdrs.high, Midi::kMasterVolumeAdrs.mid, Midi::kMasterVolumeAdrs.low};
    }
    void expectPartVolumesOfTheInstrument() const
    {
        for (int part = 0; part < 16; ++part)
            EXPECT_EQ(joined.memapi->MAPI_getIndParam(37, 12, short(part), false), instrumentVolume(part)) << part;
    }
    // Sending the editor's data back changes nothing at the instrument.
    void expectModelEqualToInstrument(const std::vector<BulkType>& kinds)
    {
        bool sent = false;
        const std::vector<QString> changed = joined.blocksChangedBySending(kinds, sent);
        EXPECT_TRUE(sent);
        EXPECT_TRUE(changed.empty()) << changed.size() << " blocks changed, the first: "
                                     << changed.front().toStdString();
        EXPECT_TRUE(instrument().faults().empty()) << instrument().faults().front().toStdString();
    }

    // The bar shows the picture of the error that stopped the run; the
    // manager no longer runs.
    void expectErrorPicture() const
    {
        const Bulk_vst_kelta_keltb::Error error = dialog()->bar()->error();
        EXPECT_GE(error, 1);
        EXPECT_LE(error, 6);
        const QImage shown = dialog()->bar()->grab().toImage();
        const QImage picture = SyncInit_vst_kelta_keltb::SyncPictures::errorPicture(error).toImage();
        EXPECT_EQ(shown.pixelColor(3, 5), picture.pixelColor(3, 5));
        EXPECT_FALSE(joined.memapi->MAPI_getAutoSyncManager()->isRunning());
    }

    // The merged port of the standalone editor.
    static constexpr int kMergedPortItem = 578;
    static constexpr int kInstrumentMasterVolume = 77;

    QTemporaryDir settingsFolder;
    EditorAndInstrument joined;
    SyncAddOnTest::SyncVstConnect host;
    DialogOpeningShell shell;
};

class SyncDialogInModeTest : public SyncDialogMeetsInstrumentTest,
                             public testing::WithParamInterface<ModeRun> {};

TEST_P(SyncDialogInModeTest, EveryGroupRunsThroughTheDialogToTheReadyStateWithTheInstrumentsData)
{
    const ModeRun& run = GetParam();
    ASSERT_NO_FATAL_FAILURE(seedInstrument(run));
    ASSERT_NO_FATAL_FAILURE(heartbeatToRunningDialog());
    QPointer<QWidget> shown = dialog();
    ASSERT_NO_FATAL_FAILURE(runToFinished());
    QElapsedTimer sinceComplete;
    sinceComplete.start();
    ASSERT_TRUE(waitFor([&] { return shown == nullptr || !shown->isVisible(); }, 5000));
    EXPECT_GE(sinceComplete.elapsed(), SyncDialog_vst_kelta_keltb::CloseDelayMs - 50);
    ASSERT_TRUE(waitFor([&] { return joined.online() == Online::Ready; }, kWithinMs)) << joined.online();
    EXPECT_EQ(shell.opened, 1);

    // What the bar showed: the steps in order, a fill that never falls and
    // reaches 100 only at the end.
    std::vector<QString> texts;
    int before = 0;
    bool complete = false;
    for (const BarWatcher::Seen& seen : shell.bar->seen) {
        if (!seen.text.isEmpty() && (texts.empty() || texts.back() != seen.text))
            texts.push_back(seen.text);
        EXPECT_GE(seen.percent, before) << "after " << before;
        EXPECT_FALSE(complete && seen.percent < 100);
        complete = complete || seen.percent == 100;
        before = seen.percent;
    }
    EXPECT_TRUE(complete);
    EXPECT_EQ(texts, run.texts);

    EXPECT_EQ(masterVolume(), kInstrumentMasterVolume);
    if (run.mode != ConsoleModes_vst_kelta_keltb::VoiceMode)
        expectPartVolumesOfTheInstrument();
    expectModelEqualToInstrument(run.data);
}

INSTANTIATE_TEST_SUITE_P(SyncDialog, SyncDialogInModeTest, testing::Values(kVoiceModeRun, kMixingModeRun),
                         [](const testing::TestParamInfo<ModeRun>& info) { return std::string(info.param.name); });

TEST_F(SyncDialogMeetsInstrumentTest, EscapeStopsTheRunForGoodAndANewStartCompletes)
{
    ASSERT_NO_FATAL_FAILURE(seedInstrument(kMixingModeRun));
    ASSERT_NO_FATAL_FAILURE(heartbeatToRunningDialog());
    ASSERT_TRUE(waitFor([&] { return dialog()->bar()->percent() > 0; }, kWithinMs));
    ASSERT_NO_FATAL_FAILURE(pressEscape(dialog()));

    EXPECT_EQ(dialog()->state(), SyncDialog_vst_kelta_keltb::StateStopped);
    EXPECT_LT(dialog()->bar()->percent(), 100);
    EXPECT_TRUE(dialog()->isVisible());
    Midi::CAutoSyncManager* manager = joined.memapi->MAPI_getAutoSyncManager();
    ASSERT_TRUE(waitFor([&] { return !manager->isRunning(); }, 5000));
    const int requests = requestsReceived();
    // Longer than a bulk watchdog and several heartbeats.
    QTest::qWait(kSyncPeriods.bulkMs + 500);
    EXPECT_EQ(requestsReceived(), requests);
    EXPECT_NE(joined.online(), Online::Ready);
    EXPECT_EQ(dialog()->state(), SyncDialog_vst_kelta_keltb::StateStopped);

    ASSERT_NO_FATAL_FAILURE(startAgainToReady());
}

// In the 500 ms between completion and closing, a data transfer starts
// (the user's bulk) and the user presses Escape, both the moment the run
// completes: Escape then only closes the dialog, the editor stays ready and
// the transfer runs to its end.
TEST_F(SyncDialogMeetsInstrumentTest, EscapeAfterCompletionOnlyClosesAndLeavesABulkStartedMeanwhile)
{
    ASSERT_NO_FATAL_FAILURE(seedInstrument(kMixingModeRun));
    ASSERT_NO_FATAL_FAILURE(heartbeatToRunningDialog());
    QPointer<QWidget> shown = dialog();
    shell.shell->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(shell.shell.get()));

    Midi::CDataSyncManager* bulk = joined.memapi->MAPI_getDataSyncManager();
    bulk->setOption(Midi::kGroupBank1, true, Midi::kInstrumentToComputer);
    std::vector<int> bulkEnds;
    std::optional<bool> bulkStarted;
    int stateAtEscape = 0;
    QObject context;
    QObject::connect(bulk, &Midi::CSyncManager::syncAbort, &context, [&](int percent) { bulkEnds.push_back(percent); });
    // After the dialog's own connection, so the dialog has taken the completion.
    QObject::connect(joined.memapi->MAPI_getAutoSyncManager(), &Midi::CSyncManager::syncAbort, &context,
                     [&](int percent) {
                         if (percent < 100 || bulkStarted)
                             return;
                         bulkStarted = bulk->start();
                         stateAtEscape = dialog()->state();
                         QTest::keyClick(dialog(), Qt::Key_Escape);
                     });
    ASSERT_TRUE(waitFor([&] { return bulkStarted.has_value(); }, kWithinMs))
        << "dialog state " << dialog()->state() << ", bar at " << dialog()->bar()->percent();

    EXPECT_TRUE(*bulkStarted);
    EXPECT_EQ(stateAtEscape, SyncDialog_vst_kelta_keltb::StateFinished);
    EXPECT_TRUE(shown == nullptr || !shown->isVisible());
    EXPECT_TRUE(bulk->isRunning());
    ASSERT_TRUE(waitFor([&] { return !bulkEnds.empty(); }, kWithinMs));
    EXPECT_EQ(bulkEnds, std::vector<int>{100});
    EXPECT_EQ(joined.online(), Online::Ready);
    EXPECT_TRUE(joined.memapi->isSyncReady());
}

// The editor opens the dialog (the user's menu) while the instrument,
// plugged in, answers nothing: Start ends in the error's picture, the
// dialog can be closed.
TEST_F(SyncDialogMeetsInstrumentTest, ASilentInstrumentEndsTheRunInAnErrorPictureAndTheDialogCloses)
{
    instrument().setMode(static_cast<unsigned char>(kMixingModeRun.mode));
    instrument().setSilent(true);
    ASSERT_GE(joined.memapi->MAPI_openSyncDialog(false, false, true), 0);
    ASSERT_NE(dialog(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog()));
    ASSERT_NO_FATAL_FAILURE(click(dialog(), "btnStart")) << "the panel found no port of the instrument";

    ASSERT_TRUE(waitFor([&] { return dialog()->state() == SyncDialog_vst_kelta_keltb::StateStopped; }, kWithinMs))
        << "dialog state " << dialog()->state();
    expectErrorPicture();
    EXPECT_NE(joined.online(), Online::Ready);

    QPointer<QWidget> dialogShown = dialog();
    ASSERT_NO_FATAL_FAILURE(click(dialog(), "btnClose"));
    EXPECT_TRUE(waitFor([&] { return dialogShown == nullptr || !dialogShown->isVisible(); }, 2000));
}

// The instrument is unplugged while the run goes on: the run ends in an
// error picture; plugged in again, a new Start runs to the ready state.
TEST_F(SyncDialogMeetsInstrumentTest, AnInstrumentUnpluggedMidSyncEndsInAnErrorPictureAndANewStartCompletes)
{
    ASSERT_NO_FATAL_FAILURE(seedInstrument(kMixingModeRun));
    ASSERT_NO_FATAL_FAILURE(heartbeatToRunningDialog());
    ASSERT_TRUE(waitFor([&] { return dialog()->bar()->percent() > 0; }, kWithinMs));
    instrument().unplug();

    ASSERT_TRUE(waitFor([&] { return dialog()->state() == SyncDialog_vst_kelta_keltb::StateStopped; }, kWithinMs))
        << "dialog state " << dialog()->state();
    expectErrorPicture();
    EXPECT_NE(joined.online(), Online::Ready);

    instrument().plugIn();
    ASSERT_NO_FATAL_FAILURE(startAgainToReady());
}

// After the synchronisation the user's bulk dialog receives normal user
// bank 1, which the instrument has changed since, and transmits the
// global block, which the instrument lost; then editor and instrument hold
// the same.
TEST_F(SyncDialogMeetsInstrumentTest, TheBulkDialogReceivesAUserBankAndTransmitsTheGlobalBlock)
{
    ASSERT_NO_FATAL_FAILURE(seedInstrument(kVoiceModeRun));
    ASSERT_NO_FATAL_FAILURE(heartbeatToRunningDialog());
    QPointer<QWidget> synchronising = dialog();
    ASSERT_NO_FATAL_FAILURE(runToFinished());
    ASSERT_TRUE(waitFor([&] { return synchronising == nullptr || !synchronising->isVisible(); }, 5000));
    ASSERT_TRUE(waitFor([&] { return joined.online() == Online::Ready; }, kWithinMs)) << joined.online();

    InstrumentMemory& memory = instrument().memory();
    for (int voice = 0; voice < kUserBank1Voices; ++voice) {
        const std::vector<BlockPlace> set = memory.answerTo({kVoiceSetHigh, kUserBank1Mid, static_cast<unsigned char>(voice)});
        ASSERT_GT(set.size(), 1u);
        const BlockPlace& common = set[1]; // after the header: the name comes first
        memory.write(common, memory.read(common).replace(0, kUserBank1Name.size(), userBank1Name(voice).toLatin1()));
    }
    memory.writeParameter(masterVolumeAddress(), QByteArray(1, char(kInstrumentMasterVolume - 70)));

    const auto runBulk = [&](const char* direction, const std::function<void(BulkDialog&)>& tick) {
        QWidget* opened = nullptr;
        ASSERT_GE(shell.CS_openEditor(SyncInit_vst_kelta_keltb::syncEditorUuid(),
                                      int(SyncInit_vst_kelta_keltb::SyncEditor::BulkDialog), &opened, nullptr, false),
                  0);
        BulkDialog* bulk = shell.bulkDialog();
        ASSERT_NE(bulk, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(bulk));
        ASSERT_NO_FATAL_FAILURE(click(bulk, "btnClear"));
        ASSERT_NO_FATAL_FAILURE(click(bulk, direction));
        tick(*bulk);
        QPointer<QWidget> shown = bulk;
        ASSERT_NO_FATAL_FAILURE(click(bulk, "btnStart"));
        EXPECT_EQ(bulk->state(), BulkDialog::StateRunning);
        ASSERT_TRUE(waitFor([&] { return shown == nullptr || !shown->isVisible(); }, kWithinMs))
            << "bulk dialog state " << bulk->state() << ", error " << bulk->bar()->error();
        EXPECT_EQ(bulk->state(), BulkDialog::StateDone);
    };
    ASSERT_NO_FATAL_FAILURE(runBulk("btnReceive", [](BulkDialog& bulk) {
        QTest::mouseClick(bulk.btnsNormalUserBank, Qt::LeftButton, {}, bulk.btnsNormalUserBank->buttonRect(0).center());
    }));
    QMap<unsigned, QMap<unsigned, QString>> voices;
    joined.memapi->MAPI_getVoiceList(voices);
    for (int voice = 0; voice < kUserBank1Voices; ++voice)
        EXPECT_TRUE(voices[kUserBank1ListBank][unsigned(voice)].contains(userBank1Name(voice)))
            << voices[kUserBank1ListBank][unsigned(voice)].toStdString();

    ASSERT_NO_FATAL_FAILURE(runBulk("btnTransmit", [](BulkDialog& bulk) {
        click(&bulk, "btnMaster");
    }));
    EXPECT_EQ(memory.readParameter(masterVolumeAddress(), 1), QByteArray(1, char(kInstrumentMasterVolume)));
    EXPECT_EQ(joined.online(), Online::Ready);
    expectModelEqualToInstrument({Bulk_vst_kelta_keltb::kUserVoiceBank1, Bulk_vst_kelta_keltb::kSystemBlock});
}

} // namespace
