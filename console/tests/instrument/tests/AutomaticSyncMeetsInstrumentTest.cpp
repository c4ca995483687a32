// The automatic synchronisation end to end: the instrument's heartbeat
// brings the editor online, the synchronisation dialog opens (the shell
// starts the run as the user's OK would) or, with every group off, the run
// starts by itself; the identity handshake, the firmware check and every
// step follow, and the editor ends online and ready with the instrument's
// data in its model.
#include "console/tests/instrument/InstrumentMessages.h"
#include "console/tests/instrument/tests/EditorAndInstrument.h"

#include "console/midi/CMidiReceiveThreadSuper.h"
#include "console/syncmanagers/CAutoSyncManager.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMap>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

using namespace InstrumentSimTest;
using ConsoleMemAPITest::waitFor;
namespace Online = ConsoleAddresses_vst_kelta_keltb::Online;
namespace Midi = J7REditorMidi_vst_kelta_keltb;

namespace {

// Periods short enough for tests, long enough for a loaded machine and
// for the longest step (all user voices) between two heartbeats.
constexpr EditorPeriods kSyncPeriods{
    .heartbeatMs = 5000, .bulkMs = 10000, .activeSenseMs = 100, .identityMs = 2000, .identityActiveSenseMs = 2000};
constexpr int kReadyWithinMs = 300 * 1000;

// The user banks in the editor's voice list and at the instrument: the
// list's bank number, the voice sets' middle address byte and the count.
struct UserBank {
    unsigned listBank;
    unsigned char mid;
    int voices;
    QString namePrefix; // as long as the initial voice's name
};
const UserBank kUserBanks[] = {
    {9, 0x0A, 128, QStringLiteral("Instrument V1-")},
    {10, 0x0B, 128, QStringLiteral("Instrument V2-")},
    {11, 0x0C, 128, QStringLiteral("Instrument V3-")},
    {15, 0x28, 32, QStringLiteral("Instrument D-")},
};
constexpr unsigned char kVoiceSetHigh = 0x0E;
constexpr unsigned char kFavouriteHigh = 0x71;

QString voiceName(const UserBank& bank, int voice)
{
    return bank.namePrefix + QStringLiteral("%1").arg(voice + 1, 3, 10, QLatin1Char('0'));
}

// A part's volume at the instrument.
InstrumentAddress partVolume(int part)
{
    return {0x37, static_cast<unsigned char>(part), 0x0E};
}

// A part's volume as the instrument holds it (the editor starts with 100).
int instrumentVolume(int part)
{
    return 40 + 3 * part;
}

// The two-byte parameters that lie in no block of the instrument's memory,
// which it answers as wide as they were written: the parts' mute and solo
// switches, the assignable switch, and the sequencer tempo (90, as the
// part voices' arpeggios have it).
const std::pair<InstrumentAddress, QByteArray> kWideLooseParameters[] = {
    {{0x64, 0x00, 0x00}, QByteArray(2, 0)},
    {{0x64, 0x01, 0x00}, QByteArray(2, 0)},
    {{0x70, 0x05, 0x00}, QByteArray(2, 0)},
    {{0x70, 0x00, 0x0B}, QByteArray::fromHex("005A")},
};

class AutomaticSyncMeetsInstrumentTest : public testing::Test {
protected:
    explicit AutomaticSyncMeetsInstrumentTest(
        EditorAndInstrument::SyncPortMaker makePort = EditorAndInstrument::makeSyncPort)
        : joined(kSyncPeriods, ConsoleMemAPITest::makeMemAPI, std::move(makePort))
    {
        namespace State = ConsoleAddresses_vst_kelta_keltb::EditorState;
        instrument().setMode(
            static_cast<unsigned char>(joined.memapi->MAPI_getIndParam(State::element, State::kMode, 0, false)));
        // The main editor's start-up delay is over: the dialog may open by itself.
        joined.memapi->qObject()->callOffPreventOpenSyncDialog();
    }

    SimulatedInstrument& instrument() { return joined.instrument; }

    // Every group on, each from the instrument; the dialog opens when the
    // instrument is first heard.
    void enableEveryGroupFromTheInstrument()
    {
        for (int item : {560, 561, 562, 563, 564, 565, 566})
            joined.preferences.setProperty(item, 1);
    }

    // The instrument holds the editor's own data (valid values throughout),
    // then values the editor does not have: distinct names of every user
    // voice, favourite flags, the parts' volumes.
    void fillInstrument()
    {
        const std::optional<Bulk_vst_kelta_keltb::BulkType> failed = joined.holdEditorDataAtInstrument(
            {Bulk_vst_kelta_keltb::kCurrentMulti, Bulk_vst_kelta_keltb::kQuickSetupTables,
             Bulk_vst_kelta_keltb::kUserVoiceBank1, Bulk_vst_kelta_keltb::kUserVoiceBank2,
             Bulk_vst_kelta_keltb::kUserVoiceBank3, Bulk_vst_kelta_keltb::kUserDrumVoices,
             Bulk_vst_kelta_keltb::kPresetFavoriteFlags, Bulk_vst_kelta_keltb::kUserWaveNames,
             Bulk_vst_kelta_keltb::kUserArpeggioNames});
        ASSERT_FALSE(failed.has_value()) << *failed;

        InstrumentMemory& memory = instrument().memory();
        for (const UserBank& bank : kUserBanks) {
            for (int voice = 0; voice < bank.voices; ++voice) {
                const std::vector<BlockPlace> set =
                    memory.answerTo({kVoiceSetHigh, bank.mid, static_cast<unsigned char>(voice)});
                ASSERT_GT(set.size(), 1u);
                const BlockPlace& common = set[1]; // after the header: the name comes first
                memory.write(common, memory.read(common).replace(0, bank.namePrefix.size() + 3,
                                                                   voiceName(bank, voice).toLatin1()));
            }
            const std::vector<BlockPlace> flags = memory.answerTo({kFavouriteHigh, bank.mid, 0});
            ASSERT_EQ(flags.size(), 1u);
            QByteArray favourites(flags.front().size, 0);
            for (int voice = 0; voice < favourites.size(); voice += 3)
                favourites[voice] = 1;
            memory.write(flags.front(), favourites);
        }
        for (int part = 0; part < 16; ++part)
            memory.writeParameter(partVolume(part), QByteArray(1, char(instrumentVolume(part))));
        for (const auto& [address, value] : kWideLooseParameters)
            memory.writeParameter(address, value);
    }

    bool heartbeatToReady()
    {
        instrument().setHeartbeatPeriod(std::chrono::milliseconds(500));
        return waitFor([&] { return joined.online() == Online::Ready; }, kReadyWithinMs);
    }

    // The editor sends back what the synchronisation brought; the
    // instrument's memory does not change when the editor's model held it
    // exactly.
    void expectModelEqualToInstrument(std::initializer_list<Bulk_vst_kelta_keltb::BulkType> kinds)
    {
        bool sent = false;
        const std::vector<QString> changed = joined.blocksChangedBySending(kinds, sent);
        ASSERT_TRUE(sent);
        EXPECT_TRUE(changed.empty()) << changed.size() << " blocks changed, the first: " << changed.front().toStdString();
    }

    // A part's volume in the model: element 37, parameter 12, the part as channel.
    int volume(int part) const { return joined.memapi->MAPI_getIndParam(37, 12, short(part), false); }

    EditorAndInstrument joined;
};

TEST_F(AutomaticSyncMeetsInstrumentTest, AHeartbeatEndsInTheReadyStateWithEveryGroupTakenFromTheInstrument)
{
    enableEveryGroupFromTheInstrument();
    ASSERT_NO_FATAL_FAILURE(fillInstrument());
    ASSERT_TRUE(instrument().faults().empty()) << instrument().faults().front().toStdString();
    ASSERT_NE(joined.memapi->MAPI_getAutoSyncManager(), nullptr);
    // Filling the instrument took data back into the model: the document
    // starts unedited all the same, as a new one does.
    namespace EditFlag = ConsoleAddresses_vst_kelta_keltb::EditFlag;
    joined.memapi->MAPI_setIndParam(EditFlag::element, EditFlag::kVST, 0, 0, 0xFFFFFFFF,
                                    MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);

    ASSERT_TRUE(heartbeatToReady()) << "online state " << joined.online() << ", synchronisation state "
                                    << joined.memapi->MAPI_getAutoSyncManager()->state();
    EXPECT_EQ(joined.shell.dialogsOpened(), 1);
    EXPECT_EQ(joined.memapi->MAPI_getAutoSyncManager()->state(), Midi::CAutoSyncManager::kEnded);
    const std::vector<QByteArray> received = instrument().received();
    const QByteArray identityRequest(reinterpret_cast<const char*>(Midi::CIdentityRequest::IdentityReqMsg),
                                     sizeof Midi::CIdentityRequest::IdentityReqMsg);
    EXPECT_NE(std::find(received.begin(), received.end(), identityRequest), received.end());

    QMap<unsigned, QMap<unsigned, QString>> voices;
    joined.memapi->MAPI_getVoiceList(voices);
    for (const UserBank& bank : kUserBanks)
        for (int voice = 0; voice < bank.voices; ++voice)
            EXPECT_TRUE(voices[bank.listBank][unsigned(voice)].endsWith(voiceName(bank, voice)))
                << voices[bank.listBank][unsigned(voice)].toStdString();
    for (int part = 0; part < 16; ++part)
        EXPECT_EQ(volume(part), instrumentVolume(part)) << part;
    // Taking the instrument's data in is no edit of the document: closing
    // the editor asks nothing.
    EXPECT_EQ(joined.memapi->MAPI_getIndParam(EditFlag::element, EditFlag::kVST, 0, false), 0);
    expectModelEqualToInstrument(
        {Bulk_vst_kelta_keltb::kCurrentMulti, Bulk_vst_kelta_keltb::kQuickSetupTables,
         Bulk_vst_kelta_keltb::kUserVoiceBank1, Bulk_vst_kelta_keltb::kUserVoiceBank2,
         Bulk_vst_kelta_keltb::kUserVoiceBank3, Bulk_vst_kelta_keltb::kUserDrumVoices,
         Bulk_vst_kelta_keltb::kPresetFavoriteFlags});
    EXPECT_TRUE(instrument().faults().empty()) << instrument().faults().front().toStdString();
}

// The instrument answers before the main editor shows (in the standalone
// host it is plugged in before the editor loads): the editor comes online
// while openings are held back, and synchronises once the main editor
// allows them.
TEST_F(AutomaticSyncMeetsInstrumentTest, AnInstrumentHeardBeforeTheMainEditorShowsIsSynchronisedOnceItShows)
{
    joined.memapi->MAPI_preventOpenSyncDialog(true);
    joined.preferences.setProperty(566, 1);
    ASSERT_NO_FATAL_FAILURE(fillInstrument());

    instrument().setHeartbeatPeriod(std::chrono::milliseconds(500));
    const auto asksForMode = [](const std::vector<QByteArray>& received) {
        return std::any_of(received.begin(), received.end(), [](const QByteArray& message) {
            const auto parsed = InstrumentSim::parse(message);
            return parsed && parsed->status == 0x30 && parsed->address == InstrumentAddress{0x0A, 0x00, 0x01};
        });
    };
    ASSERT_TRUE(instrument().waitForReceived(asksForMode, std::chrono::minutes(2)));
    ASSERT_TRUE(waitFor([&] { return joined.online() == Online::Online; }, 60 * 1000)) << joined.online();

    joined.memapi->qObject()->callOffPreventOpenSyncDialog();
    EXPECT_TRUE(waitFor([&] { return joined.online() == Online::Ready; }, kReadyWithinMs))
        << "online state " << joined.online();
}

// With every group off no dialog opens: the fixed steps alone run.
TEST_F(AutomaticSyncMeetsInstrumentTest, WithEveryGroupOffTheFixedStepsAloneRunToTheReadyState)
{
    joined.preferences.setProperty(566, 1);
    ASSERT_NO_FATAL_FAILURE(fillInstrument());

    ASSERT_TRUE(heartbeatToReady()) << "online state " << joined.online();
    EXPECT_EQ(joined.shell.dialogsOpened(), 0);
    for (int part = 0; part < 16; ++part)
        EXPECT_NE(volume(part), instrumentVolume(part)) << part; // the current multi was not among them
    expectModelEqualToInstrument({Bulk_vst_kelta_keltb::kQuickSetupTables});
    EXPECT_TRUE(instrument().faults().empty()) << instrument().faults().front().toStdString();
}

// The synchronisation objects' port that tells, from any thread, whether
// they await the drain of the receive queue after a step, and counts the
// drains that had to wait. Before each drain a message for another device
// goes into the receive queue, as messages still arriving from the
// instrument do: the receive thread is busy when the drain begins, so the
// drain lasts its quiet time.
class DrainWatchingSyncPort : public J7RSyncPort_vst_kelta_keltb {
public:
    explicit DrainWatchingSyncPort(J7RIMemAPI& memapi) : J7RSyncPort_vst_kelta_keltb(memapi), m_editor(memapi) {}
    // The drain awaited by blocking, as a caller on another thread does.
    void allReceivedBulkProcess() override
    {
        keepReceiveThreadBusy();
        QElapsedTimer took;
        took.start();
        draining = true;
        J7RSyncPort_vst_kelta_keltb::allReceivedBulkProcess();
        draining = false;
        ++drains;
        waited = waited || took.elapsed() >= Midi::CMidiReceiveThreadSuper::kDrainQuietMs;
    }
    void beginAllReceivedProcess() override
    {
        keepReceiveThreadBusy();
        m_began.start();
        J7RSyncPort_vst_kelta_keltb::beginAllReceivedProcess();
        draining = true;
    }
    bool isAllReceivedProcessed() override
    {
        const bool processed = J7RSyncPort_vst_kelta_keltb::isAllReceivedProcessed();
        if (processed && draining.exchange(false)) {
            ++drains;
            waited = waited || m_began.elapsed() >= Midi::CMidiReceiveThreadSuper::kDrainQuietMs;
        }
        return processed;
    }
    static inline std::atomic<bool> draining{false};
    static inline std::atomic<bool> waited{false};
    static inline std::atomic<int> drains{0};

private:
    void keepReceiveThreadBusy()
    {
        const QByteArray message = parameterChange(15, partVolume(0), QByteArray(1, 1));
        m_editor.protocolObjects()->enqueueReceive(reinterpret_cast<const unsigned char*>(message.data()),
                                                   int(message.size()));
    }
    J7RIMemAPI& m_editor;
    // On the GUI thread, which begins the drains and asks after them.
    QElapsedTimer m_began;
};

class DrainMeetsInstrumentTest : public AutomaticSyncMeetsInstrumentTest {
protected:
    DrainMeetsInstrumentTest()
        : AutomaticSyncMeetsInstrumentTest([](J7RIMemAPI& memapi) {
              return std::make_unique<DrainWatchingSyncPort>(memapi);
          })
    {
    }
};

// While the synchronisation waits, after each step, for half a second
// without a message from the instrument, the GUI thread serves its events:
// one posted to it from another thread during a drain is handled within
// 50 ms.
TEST_F(DrainMeetsInstrumentTest, AnEventPostedToTheGuiThreadDuringTheDrainIsHandledWithin50Ms)
{
    using Clock = std::chrono::steady_clock;
    joined.preferences.setProperty(566, 1);
    ASSERT_NO_FATAL_FAILURE(fillInstrument());
    DrainWatchingSyncPort::drains = 0;
    DrainWatchingSyncPort::waited = false;

    QObject context;
    std::mutex mutex;
    std::vector<Clock::duration> latencies;
    std::atomic<bool> stop{false};
    std::thread poster([&] {
        while (!stop) {
            if (DrainWatchingSyncPort::draining) {
                const Clock::time_point posted = Clock::now();
                QMetaObject::invokeMethod(
                    &context,
                    [&, posted] {
                        std::lock_guard lock(mutex);
                        latencies.push_back(Clock::now() - posted);
                    },
                    Qt::QueuedConnection);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    const bool ready = heartbeatToReady();
    stop = true;
    poster.join();
    QCoreApplication::processEvents();
    ASSERT_TRUE(ready) << "online state " << joined.online();

    EXPECT_GT(DrainWatchingSyncPort::drains, 0);
    ASSERT_TRUE(DrainWatchingSyncPort::waited) << "no drain waited: nothing was shown";
    std::lock_guard lock(mutex);
    ASSERT_FALSE(latencies.empty());
    const Clock::duration longest = *std::max_element(latencies.begin(), latencies.end());
    EXPECT_LE(longest, std::chrono::milliseconds(50))
        << std::chrono::duration_cast<std::chrono::milliseconds>(longest).count() << " ms, of "
        << latencies.size() << " events";
}

// The user sets the instrument to compare while the editor synchronises:
// the receive thread tells the running manager, which ends the run with
// error 3 on its own thread; the editor stays connected, not ready.
TEST_F(AutomaticSyncMeetsInstrumentTest, TheInstrumentEnteringCompareDuringTheRunEndsItInErrorThreeNotReady)
{
    enableEveryGroupFromTheInstrument();
    Midi::CAutoSyncManager* manager = joined.memapi->MAPI_getAutoSyncManager();
    ASSERT_NE(manager, nullptr);
    QObject context;
    std::optional<Bulk_vst_kelta_keltb::Error> error;
    QObject::connect(manager, &Midi::CSyncManager::syncError, &context,
                     [&](Bulk_vst_kelta_keltb::Error e) { error = e; });

    instrument().setHeartbeatPeriod(std::chrono::milliseconds(500));
    ASSERT_TRUE(waitFor([&] { return manager->state() == Midi::CAutoSyncManager::kSynchronising; }, kReadyWithinMs))
        << "synchronisation state " << manager->state();
    instrument().send({parameterChange(0, {0x0A, 0x00, 0x02}, QByteArray(1, 1))});

    ASSERT_TRUE(waitFor([&] { return error.has_value(); }, kReadyWithinMs));
    EXPECT_EQ(*error, 3);
    EXPECT_EQ(manager->state(), Midi::CAutoSyncManager::kEnded);
    EXPECT_FALSE(manager->isRunning());
    EXPECT_EQ(joined.online(), Online::Online);
}

} // namespace
