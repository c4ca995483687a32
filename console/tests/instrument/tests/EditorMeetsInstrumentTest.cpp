#include "console/tests/instrument/tests/EditorAndInstrument.h"
#include "console/tests/instrument/tests/EditorSideOfTheWire.h"

#include "console/bulk/CJ7RBulkAssistant.h"
#include "console/midi/CIdentityRequest.h"
#include "console/midi/CMidiReceive.h"
#include "console/qobject/J7RQObject.h"

#include "framework/memapi/CSimpleNotifier.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <set>

using namespace InstrumentSimTest;
using ConsoleMemAPITest::waitFor;
namespace Online = ConsoleAddresses_vst_kelta_keltb::Online;
namespace Midi = J7REditorMidi_vst_kelta_keltb;

namespace {

// A part's volume: model element 37, parameter 12, the part as channel; at
// the instrument 37 pp 0E.
constexpr short kPartElement = 37;
constexpr short kVolume = 12;
InstrumentAddress volumeAddress(int part)
{
    return {0x37, static_cast<unsigned char>(part), 0x0E};
}

class EditorMeetsInstrumentTest : public testing::Test {
protected:
    explicit EditorMeetsInstrumentTest(EditorPeriods periods = watchdogPeriods()) : joined(periods) {}

    int volume(int part) const { return joined.memapi->MAPI_getIndParam(kPartElement, kVolume, short(part), false); }
    void editVolume(int part, int value)
    {
        joined.memapi->MAPI_setIndParam(kPartElement, kVolume, short(part), value, 0xFFFFFFFF,
                                        MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    }
    // The instrument's byte of a part's volume.
    int instrumentVolume(int part)
    {
        return static_cast<unsigned char>(instrument().memory().readParameter(volumeAddress(part), 1).at(0));
    }
    SimulatedInstrument& instrument() { return joined.instrument; }
    Midi::CMidiReceive& dispatcher() { return *joined.memapi->protocolObjects()->receiveDispatcher(); }

    EditorAndInstrument joined;
};

// Records the Qt object's bulk errors and the identity request's results.
struct Outcomes {
    explicit Outcomes(EditorAndInstrument& joined)
    {
        QObject::connect(joined.memapi->qObject(), &J7RQObject::bulkError, &context,
                         [this](Bulk_vst_kelta_keltb::Error error) { bulkErrors.push_back(error); });
        Midi::CIdentityRequest* identity = joined.memapi->MAPI_getIdentityRequest();
        QObject::connect(identity, &Midi::CIdentityRequest::emitTimeOutErr, &context,
                         [this](int error) { identityErrors.push_back(error); });
        QObject::connect(identity, &Midi::CIdentityRequest::emitMachineVersion, &context,
                         [this](int version) { versions.push_back(version); });
        QObject::connect(identity, &Midi::CIdentityRequest::emitIncorrectHardware, &context,
                         [this] { ++incorrectHardware; });
    }
    QObject context; // the connections end with it
    std::vector<int> bulkErrors;
    std::vector<int> identityErrors;
    std::vector<int> versions;
    int incorrectHardware = 0;
};

TEST_F(EditorMeetsInstrumentTest, AHeartbeatConnectsTheEditorWhichAsksForTheMode)
{
    instrument().setMode(3);
    instrument().setHeartbeatPeriod(100ms);
    ASSERT_TRUE(waitFor([&] { return joined.online() == Online::Online; }));
    const QByteArray modeRequest = bytes({0xF0, 0x7D, 0x30, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x01, 0xF7});
    ASSERT_TRUE(instrument().waitForReceived(
        [&](const auto& in) { return std::find(in.begin(), in.end(), modeRequest) != in.end(); }, 20s));
    EXPECT_TRUE(waitFor([&] {
        return joined.memapi->MAPI_getIndParam(ConsoleAddresses_vst_kelta_keltb::EditorState::element, 2, 0,
                                               false) == 3;
    }));
    EXPECT_TRUE(instrument().faults().empty());
}

TEST_F(EditorMeetsInstrumentTest, TheIdentityHandshakeTellsTheFirmwareVersionOrAForeignInstrument)
{
    struct Case {
        std::array<unsigned char, 2> member;
        int version;
        bool foreign;
    };
    const std::array<unsigned char, 2> ours{KELTA_IDENTITY_MEMBER_CODE_1, KELTA_IDENTITY_MEMBER_CODE_2};
    const std::array<unsigned char, 2> other{static_cast<unsigned char>(ours[0] ^ 0x10), ours[1]};
    for (const Case& c : {Case{ours, 3, false}, Case{other, 3, true}}) {
        Outcomes outcomes(joined);
        instrument().setIdentity(c.member, static_cast<unsigned char>(c.version));
        joined.memapi->MAPI_getIdentityRequest()->sendSysEx();
        ASSERT_TRUE(waitFor([&] { return !outcomes.versions.empty() || outcomes.incorrectHardware > 0; }));
        EXPECT_EQ(outcomes.incorrectHardware, c.foreign ? 1 : 0);
        EXPECT_EQ(outcomes.versions, c.foreign ? std::vector<int>{} : std::vector<int>{c.version});
        waitFor([] { return false; }, 1000); // beyond both retry windows
        EXPECT_TRUE(outcomes.identityErrors.empty());
    }
}

// Everything the instrument holds of the current multi: the multi and
// every part's voice and mixing voice, block after block.
QByteArray currentMulti(InstrumentMemory& memory)
{
    std::vector<InstrumentAddress> sets{{0x0E, 0x5F, 0x00}};
    for (unsigned char part = 0; part < 16; ++part)
        for (unsigned char mid : {0x30, 0x31})
            sets.push_back({0x0E, mid, part});
    QByteArray all;
    for (const InstrumentAddress& set : sets)
        for (const BlockPlace& block : memory.answerTo(set))
            all += memory.read(block);
    return all;
}

TEST_F(EditorMeetsInstrumentTest, TheCurrentMultiGoesToTheInstrumentAndComesBackAsItsMemoryHoldsIt)
{
    joined.setOnline(Online::Ready);
    ASSERT_TRUE(joined.transfer(Bulk_vst_kelta_keltb::kCurrentMulti, true));
    ASSERT_TRUE(instrument().faults().empty()) << instrument().faults().front().toStdString();
    for (int part = 0; part < 16; ++part)
        EXPECT_EQ(instrumentVolume(part), volume(part)) << part;

    // Changed on the instrument, taken back, sent again: nothing differs.
    for (int part = 0; part < 16; ++part)
        instrument().memory().writeParameter(volumeAddress(part), QByteArray(1, char(100 - part)));
    const QByteArray held = currentMulti(instrument().memory());
    ASSERT_TRUE(joined.transfer(Bulk_vst_kelta_keltb::kCurrentMulti, false));
    for (int part = 0; part < 16; ++part)
        EXPECT_EQ(volume(part), 100 - part) << part;
    ASSERT_TRUE(joined.transfer(Bulk_vst_kelta_keltb::kCurrentMulti, true));
    EXPECT_EQ(currentMulti(instrument().memory()), held);
    EXPECT_TRUE(instrument().faults().empty());
}

// The instrument's multi has a name (and common settings) of its own: taken
// in and sent back, every block the instrument holds is as it was.
TEST_F(EditorMeetsInstrumentTest, ARoundTripOfTheCurrentMultiChangesNothingAtTheInstrument)
{
    ASSERT_TRUE(joined.seedInstrument());
    const InstrumentAddress multiName{0x36, 0x00, 0x00};
    instrument().memory().writeParameter(multiName, QByteArrayLiteral("ROUNDTRIP GUI MULTI "));
    const InstrumentAddress assignableSwitch1Mode{0x36, 0x00, 0x3F};
    instrument().memory().writeParameter(assignableSwitch1Mode, QByteArray(1, char(1)));
    // The common bytes the editor has no parameter for: each given a value of its own.
    struct Span {
        int first;
        int last;
    };
    for (const Span span : {Span{0x14, 0x1D}, Span{0x1F, 0x3E}, Span{0x41, 0x4A}, Span{0x4C, 0x4C}})
        for (int at = span.first; at <= span.last; ++at)
            instrument().memory().writeParameter(InstrumentAddress{0x36, 0x00, std::uint8_t(at)},
                                                 QByteArray(1, char(1 + at % 0x7E)));
    const QByteArray held = currentMulti(instrument().memory());

    joined.setOnline(Online::Ready);
    ASSERT_TRUE(joined.transfer(Bulk_vst_kelta_keltb::kCurrentMulti, false));
    bool sent = false;
    const std::vector<QString> changed = joined.blocksChangedBySending({Bulk_vst_kelta_keltb::kCurrentMulti}, sent);
    EXPECT_TRUE(sent);
    EXPECT_TRUE(changed.empty()) << changed.size() << " blocks changed, the first: " << changed.front().toStdString();
    EXPECT_EQ(instrument().memory().readParameter(multiName, 20), QByteArrayLiteral("ROUNDTRIP GUI MULTI "));
    EXPECT_EQ(currentMulti(instrument().memory()), held);
    EXPECT_TRUE(instrument().faults().empty());
}

// A new document sent whole, kind by kind, then taken back from the
// instrument and sent again: every byte the instrument holds is as the first
// send left it, so no value sent was one the way back changes. The periods
// are long enough for the user voice banks between two heartbeats.
class NewDocumentSendTest : public EditorMeetsInstrumentTest {
protected:
    NewDocumentSendTest() : EditorMeetsInstrumentTest(scaledPeriods()) {}
};

TEST_F(NewDocumentSendTest, EveryKindSentFromANewDocumentComesBackAsItWasSent)
{
    namespace Bulk = Bulk_vst_kelta_keltb;
    joined.setOnline(Online::Ready);
    for (Bulk::BulkType kind :
         {Bulk::kCurrentMulti, Bulk::kQuickSetupTables, Bulk::kSystemBlock, Bulk::kUserVoiceBank1,
          Bulk::kUserVoiceBank2, Bulk::kUserVoiceBank3, Bulk::kUserDrumVoices, Bulk::kPresetFavoriteFlags,
          Bulk::kUserWaveNames, Bulk::kUserArpeggioNames, Bulk::kCurrentModeData}) {
        SCOPED_TRACE(testing::Message() << "bulk kind " << kind);
        ASSERT_TRUE(joined.transfer(kind, true));
        ASSERT_TRUE(joined.transfer(kind, false));
        bool sent = false;
        const std::vector<QString> changed = joined.blocksChangedBySending({kind}, sent);
        EXPECT_TRUE(sent);
        EXPECT_TRUE(changed.empty()) << changed.size() << " blocks changed, the first: "
                                     << changed.front().toStdString();
    }
    EXPECT_TRUE(instrument().faults().empty());
}

TEST_F(EditorMeetsInstrumentTest, AnEditReachesTheInstrumentsMemory)
{
    joined.setOnline(Online::Ready);
    const int value = volume(2) == 41 ? 42 : 41;
    editVolume(2, value);
    EXPECT_TRUE(instrument().waitForReceived([](const auto& in) { return !in.empty(); }, 20s));
    EXPECT_TRUE(waitFor([&] { return instrumentVolume(2) == value; }));
    EXPECT_TRUE(instrument().faults().empty());
}

TEST_F(EditorMeetsInstrumentTest, AChangeOnTheInstrumentReachesABoundObserver)
{
    joined.setOnline(Online::Ready);
    QObject owner;
    MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress address;
    address.element = kPartElement;
    address.param = kVolume;
    address.channel = 2;
    auto* bound = MemAPI_vst_kelta_keltb::CSimpleNotifier::Create(*joined.memapi, &owner, &address, 0, nullptr);
    std::vector<int> heard;
    QObject::connect(bound, &MemAPI_vst_kelta_keltb::CSimpleNotifier::valueChanged, &owner,
                     [&](int value) { heard.push_back(value); });
    const int value = volume(2) == 0x33 ? 0x34 : 0x33;

    instrument().changeOnPanel(volumeAddress(2), QByteArray(1, char(value)));
    ASSERT_TRUE(waitFor([&] { return !heard.empty(); }));
    EXPECT_EQ(heard.back(), value);
    EXPECT_EQ(volume(2), value);
}

TEST_F(EditorMeetsInstrumentTest, ASilentInstrumentTakesTheEditorOfflineAndEveryWaitEndsInItsTimeOut)
{
    Outcomes outcomes(joined);
    instrument().setHeartbeatPeriod(50ms);
    ASSERT_TRUE(waitFor([&] { return joined.online() == Online::Online; }));

    instrument().setSilent(true);
    QElapsedTimer silence;
    silence.start();
    joined.memapi->MAPI_getIdentityRequest()->sendSysEx();
    ASSERT_GE(joined.memapi->MAPI_prepareBulk(Bulk_vst_kelta_keltb::kSystemBlock), 0);
    ASSERT_GE(joined.memapi->MAPI_requestNextBulk(), 0);

    ASSERT_TRUE(waitFor([&] { return joined.online() == Online::Offline; }, 20000));
    EXPECT_GE(silence.elapsed(), 2 * watchdogPeriods().heartbeatMs - 100); // the last heartbeat came 50 ms before
    EXPECT_TRUE(waitFor([&] { return !outcomes.bulkErrors.empty() && !outcomes.identityErrors.empty(); }, 20000));
    EXPECT_EQ(outcomes.bulkErrors, std::vector<int>{1});
    EXPECT_EQ(outcomes.identityErrors, std::vector<int>{1});
    EXPECT_TRUE(outcomes.versions.empty());
}

TEST_F(EditorMeetsInstrumentTest, AnInstrumentUnpluggedDuringATransferEndsItInAnError)
{
    Outcomes outcomes(joined);
    joined.setOnline(Online::Ready);
    instrument().setPacing(SimulatedInstrument::kByteTime); // a user bank takes seconds on the wire
    ASSERT_GE(joined.memapi->MAPI_prepareBulk(Bulk_vst_kelta_keltb::kUserVoiceBank1), 0);
    ASSERT_GE(joined.memapi->MAPI_requestNextBulk(), 0);
    ASSERT_TRUE(instrument().waitForReceived([](const auto& in) { return in.size() >= 3; }, 20s));

    instrument().unplug();
    ASSERT_TRUE(waitFor([&] { return !outcomes.bulkErrors.empty(); }, 20000));
    EXPECT_EQ(outcomes.bulkErrors.front(), 1);
}

// The burst comes as fast as the in-process service delivers it, far faster
// than a MIDI cable carries it (a USB instrument may come close) and faster
// than the editor's model takes it in: the transport's and the receive
// threads' queues hold what waits, and only superseded volumes are thinned.
TEST_F(EditorMeetsInstrumentTest, ABurstOf10000MessagesFasterThanACableLosesNoneButThinnedVolumes)
{
    joined.setOnline(Online::Ready);
    std::mutex mutex;
    std::map<std::pair<int, int>, int> arrived; // by (part, parameter byte)
    QObject::connect(&dispatcher(), &Midi::CMidiReceive::parameterChangesReceive, &dispatcher(),
                     [&](Midi::ReceivedChanges changes) {
                         std::lock_guard lock(mutex);
                         for (const Midi::ReceivedChange& change : changes)
                             ++arrived[{change.address.mid, change.address.low}];
                     },
                     Qt::DirectConnection);

    // Volumes between changes of another part parameter, then a run of
    // volumes alone, which the receive thread may thin.
    constexpr int kMixed = 8400;
    constexpr int kTotal = 10000;
    std::vector<QByteArray> burst;
    std::map<int, int> lastVolume;
    for (int i = 0; i < kTotal; ++i) {
        const int part = (i / 2) % 16;
        const int value = (i / 32) % 128;
        const bool volume = i >= kMixed || i % 2 == 0;
        const InstrumentAddress address{0x37, static_cast<unsigned char>(part),
                                        static_cast<unsigned char>(volume ? 0x0E : 0x0F)};
        burst.push_back(parameterChange(0, address, QByteArray(1, char(value))));
        if (volume)
            lastVolume[part] = value;
    }
    instrument().send(burst);
    ASSERT_TRUE(instrument().waitIdle(60s));
    ASSERT_TRUE(joined.service->waitIdle(60s));
    // The service has handed everything to the transport, whose own thread
    // passes it on to the receive threads: the burst is in once every part
    // holds its last volume, and draining then ends the last dispatch.
    EXPECT_TRUE(waitFor(
        [&] {
            return std::all_of(lastVolume.begin(), lastVolume.end(),
                               [&](const auto& last) { return volume(last.first) == last.second; });
        },
        60000));
    joined.memapi->MAPI_allReceivedBulkProcess();

    const auto dropped = joined.editorPort.inputCounters();
    EXPECT_EQ(dropped.queueFull + dropped.brokenSysEx + dropped.oversizedSysEx + dropped.noPushThread, 0u);
    std::lock_guard lock(mutex);
    int others = 0;
    int volumes = 0;
    for (const auto& [key, count] : arrived)
        (key.second == 0x0F ? others : volumes) += count;
    EXPECT_EQ(others, kMixed / 2);
    EXPECT_GE(volumes, kMixed / 2 + 16);
    EXPECT_LE(volumes, kTotal - kMixed / 2);
    for (const auto& [part, value] : lastVolume)
        EXPECT_EQ(volume(part), value) << "part " << part;
}

// Every bulk kind that a synchronisation asks for comes from the instrument
// whole, and the instrument finds every block the editor asks for.
TEST_F(EditorMeetsInstrumentTest, EveryBulkKindOfASynchronisationComesFromTheInstrumentWhole)
{
    ASSERT_TRUE(joined.seedInstrument());
    joined.setOnline(Online::Ready);
    for (Bulk_vst_kelta_keltb::BulkType kind :
         {Bulk_vst_kelta_keltb::kQuickSetupTables, Bulk_vst_kelta_keltb::kSystemBlock,
          Bulk_vst_kelta_keltb::kCurrentVoice, Bulk_vst_kelta_keltb::kUserArpeggioNames,
          Bulk_vst_kelta_keltb::kUserWaveNames, Bulk_vst_kelta_keltb::kUserDrumVoices,
          Bulk_vst_kelta_keltb::kPresetFavoriteFlags, Bulk_vst_kelta_keltb::kUserVoiceBank1}) {
        EXPECT_TRUE(joined.transfer(kind, false)) << kind;
        EXPECT_TRUE(instrument().faults().empty()) << kind << ": " << instrument().faults().front().toStdString();
    }
}

// A bulk transfer from an instrument that loses the answer to one of the
// editor's requests (as a message lost on a loaded MIDI service): the
// editor asks again once no dump came for a retry period, and only the
// answer to that very request ends the step. An answer lost every time
// ends the transfer in bulk error 1 when the bulk watch runs out, its
// bound, after the request went out once and again kStepRepeats times.
class LostAnswerTest : public EditorMeetsInstrumentTest {
protected:
    static constexpr int kBulkMs = 4000;
    LostAnswerTest() : EditorMeetsInstrumentTest(periods()) {}
    static EditorPeriods periods()
    {
        EditorPeriods periods = scaledPeriods();
        periods.bulkMs = kBulkMs;
        periods.bulkRetryMs = 300;
        return periods;
    }
    // How often the editor asked for the block.
    int requestsOf(const InstrumentAddress& block) const
    {
        const std::vector<QByteArray> received = joined.instrument.received();
        return int(std::count_if(received.begin(), received.end(), [&](const QByteArray& message) {
            const auto parsed = InstrumentSim::parse(message);
            return parsed && parsed->status == 0x20 && parsed->address == block;
        }));
    }
};

TEST_F(LostAnswerTest, ABlockWhoseAnswerIsLostIsAskedForAgainAndTheTransferEndsWhole)
{
    constexpr int kAlways = 100;
    constexpr int kStepRepeats = CJ7RBulkAssistant::kStepRepeats;
    struct Case {
        const char* what;
        Bulk_vst_kelta_keltb::BulkType kind;
        InstrumentAddress block;
        int lost;
        bool complete;
        int requests;
    };
    const Case cases[] = {
        {"a user wave name block, counted by the receive thread", Bulk_vst_kelta_keltb::kUserWaveNames,
         {0x70, 0x20, 0x05}, 1, true, 2},
        {"a user drum voice, whose set ends with its footer", Bulk_vst_kelta_keltb::kUserDrumVoices,
         {0x0E, 0x28, 0x03}, 2, true, 3},
        {"a part's mixing voice: its set, or the removal pair for a part without one",
         Bulk_vst_kelta_keltb::kCurrentMulti, {0x0E, 0x31, 0x02}, 1, true, 2},
        {"a system block, which answers with its own address", Bulk_vst_kelta_keltb::kSystemBlock,
         {0x00, 0x21, 0x00}, 1, true, 2},
        {"an answer lost every time", Bulk_vst_kelta_keltb::kUserWaveNames, {0x70, 0x20, 0x09}, kAlways, false,
         1 + kStepRepeats},
    };
    ASSERT_TRUE(joined.seedInstrument());
    joined.setOnline(Online::Ready);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outcomes outcomes(joined);
        instrument().resetTraffic();
        instrument().loseAnswersTo(c.block, c.lost);
        const int before = requestsOf(c.block);
        QElapsedTimer took;
        took.start();
        EXPECT_EQ(joined.transfer(c.kind, false), c.complete);
        const qint64 elapsed = took.elapsed();
        EXPECT_EQ(requestsOf(c.block) - before, c.requests);
        EXPECT_TRUE(instrument().faults().empty()) << instrument().faults().front().toStdString();
        if (c.complete) {
            EXPECT_TRUE(outcomes.bulkErrors.empty());
        } else {
            EXPECT_EQ(outcomes.bulkErrors, std::vector<int>{1});
            EXPECT_GE(elapsed, kBulkMs);
            EXPECT_LE(elapsed, 2 * kBulkMs + 10000);
        }
        instrument().loseAnswersTo(c.block, 0);
    }
}

// The link to the instrument loses one message in 50 and repeats another
// in 50, each way (a JACK link whose clients miss cycles): every lost step
// goes out again after the retry period, every repeated acknowledge or
// block counts once, and full sends and receives of every kind of block
// end complete with every block in place. What no side can notice stays
// whole: a data dump within a set is never lost (the instrument
// acknowledges a set at its footer, and a received set ends with its
// footer, whatever came between), and a single block on its way to the
// instrument is never repeated (each copy is acknowledged, and the
// second acknowledge, late, cannot be told from the next step's).
class LossyLinkTest : public EditorMeetsInstrumentTest {
protected:
    static constexpr int kPeriod = 50;
    LossyLinkTest() : EditorMeetsInstrumentTest(periods()) {}
    explicit LossyLinkTest(EditorPeriods periods) : EditorMeetsInstrumentTest(periods) {}
    // The link's rule reads this fixture: the instrument, which outlives
    // it, stops asking before it goes (late traffic still passes the link).
    ~LossyLinkTest() override { instrument().setLossyLink(0); }
    // A retry period longer than an acknowledge takes on two loaded cores:
    // a step sent again while its first acknowledge is still on its way
    // brings two, and the next step waits for both.
    static EditorPeriods periods()
    {
        EditorPeriods periods = scaledPeriods();
        periods.bulkRetryMs = 1000;
        return periods;
    }
    // Told by the headers and footers that passed in the message's direction.
    SimulatedInstrument::LinkFate fate(const QByteArray& message, bool toInstrument)
    {
        bool& open = m_setOpen[toInstrument ? 1 : 0];
        const std::optional<InstrumentSim::AddressedMessage> parsed = InstrumentSim::parse(message);
        if (!parsed || parsed->status != kDumpStatus)
            return {};
        if (parsed->address[0] == InstrumentSim::kHeaderHigh)
            open = true;
        else if (parsed->address[0] == InstrumentSim::kFooterHigh)
            open = false;
        else if (open)
            return {.mayLose = false};
        else if (toInstrument)
            return {.mayRepeat = false};
        return {};
    }
    void setLossy(bool lossy)
    {
        m_setOpen = {};
        instrument().setLossyLink(lossy ? kPeriod : 0, [this](const QByteArray& message, bool toInstrument) {
            return fate(message, toInstrument);
        });
    }
    // Every kind, each transfer lossy or not; the first that did not end
    // complete, and the bulk errors reported.
    std::optional<Bulk_vst_kelta_keltb::BulkType> transferAll(bool send, bool lossy, std::vector<int>& errors)
    {
        Outcomes outcomes(joined);
        setLossy(lossy);
        std::optional<Bulk_vst_kelta_keltb::BulkType> failed;
        for (Bulk_vst_kelta_keltb::BulkType kind : kKinds)
            if (!failed && !joined.transfer(kind, send))
                failed = kind;
        setLossy(false);
        errors = outcomes.bulkErrors;
        return failed;
    }
    // Writes the blocks (not the loose parameters) as `contents` holds
    // them, each changed in its last byte when `spoiled`.
    void write(const InstrumentMemory::Contents& contents, bool spoiled)
    {
        InstrumentMemory& memory = instrument().memory();
        for (const auto& [key, bytes] : contents) {
            const std::optional<BlockPlace> place = memory.placeOf(key.first, key.second);
            if (!place || bytes.isEmpty())
                continue;
            QByteArray written = bytes;
            if (spoiled)
                written.back() = char(written.back() ^ 0x01);
            memory.write(*place, written);
        }
    }
    // The blocks in which two contents differ.
    static std::vector<QString> differences(const InstrumentMemory::Contents& expected,
                                            const InstrumentMemory::Contents& actual)
    {
        std::vector<QString> differ;
        for (const auto& [key, bytes] : expected) {
            const auto found = actual.find(key);
            if (found == actual.end() || found->second != bytes)
                differ.push_back(QStringLiteral("block %1 of set %2")
                                     .arg(EditorAndInstrument::hex(key.second), EditorAndInstrument::hex(key.first)));
        }
        return differ;
    }

    static constexpr unsigned char kDumpStatus = 0x00;
    static constexpr Bulk_vst_kelta_keltb::BulkType kKinds[] = {
        Bulk_vst_kelta_keltb::kCurrentMulti,        Bulk_vst_kelta_keltb::kQuickSetupTables,
        Bulk_vst_kelta_keltb::kUserVoiceBank1,      Bulk_vst_kelta_keltb::kUserDrumVoices,
        Bulk_vst_kelta_keltb::kPresetFavoriteFlags, Bulk_vst_kelta_keltb::kUserWaveNames,
        Bulk_vst_kelta_keltb::kUserArpeggioNames};
    std::array<bool, 2> m_setOpen{};
};

TEST_F(LossyLinkTest, FullSendsAndReceivesOverALinkThatLosesAndRepeatsEndWithEveryBlockInPlace)
{
    std::vector<int> errors;
    ASSERT_FALSE(joined.holdEditorDataAtInstrument({std::begin(kKinds), std::end(kKinds)}));
    const InstrumentMemory::Contents editors = instrument().memory().contents();
    joined.setOnline(Online::Ready);

    // Sending: the instrument, every block changed, ends holding the editor's.
    write(editors, true);
    const std::size_t spoiled = differences(editors, instrument().memory().contents()).size();
    ASSERT_GT(spoiled, editors.size() / 2);
    instrument().resetTraffic();
    EXPECT_FALSE(transferAll(true, true, errors));
    EXPECT_TRUE(errors.empty()) << errors.front();
    const InstrumentMemory::Contents sent = instrument().memory().contents();
    std::vector<QString> differ = differences(editors, sent);
    EXPECT_TRUE(differ.empty()) << differ.size() << " blocks differ, the first " << differ.front().toStdString();
    const SimulatedInstrument::LinkFaults sendFaults = instrument().linkFaults();
    EXPECT_GT(sendFaults.lost, 5);
    EXPECT_GT(sendFaults.repeated, 20);

    // Receiving: what a lossless receive of the changed blocks brings, the
    // lossy one brings too, told by sending it back without loss.
    write(editors, true);
    ASSERT_FALSE(transferAll(false, false, errors));
    ASSERT_FALSE(transferAll(true, false, errors));
    const InstrumentMemory::Contents reference = instrument().memory().contents();
    const std::size_t changed = differences(editors, reference).size();
    // Blocks changed out of range come back as they were: a loss of those
    // the check would not see.
    EXPECT_GT(changed, spoiled / 4) << "of " << spoiled << " changed blocks";
    write(editors, false);
    ASSERT_FALSE(transferAll(false, false, errors));
    write(editors, true);
    EXPECT_FALSE(transferAll(false, true, errors));
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_FALSE(transferAll(true, false, errors));
    differ = differences(reference, instrument().memory().contents());
    EXPECT_TRUE(differ.empty()) << differ.size() << " blocks differ, the first " << differ.front().toStdString();
    EXPECT_GT(instrument().linkFaults().lost, sendFaults.lost + 5);
    RecordProperty("lost_sending", sendFaults.lost);
    RecordProperty("repeated_sending", sendFaults.repeated);
    RecordProperty("lost_in_all", instrument().linkFaults().lost);
    RecordProperty("repeated_in_all", instrument().linkFaults().repeated);
}

// One message of a transfer lost, repeated or held back on the link past
// the retry period (alone, or with the step's next sending's, as on a slow
// link), either way, in a send or a receive: the step goes out again once
// its answer is overdue, and the next step goes out only once every
// sending's answer came or a retry period for each sending passed, so no
// late answer of a copy is counted for the next step. The step after the
// faulty one loses its first sending: an answer counted for it that is
// not its own would leave its block unwritten at the instrument (sending)
// or its block unasked (receiving). The editor reads as on a loaded
// machine: what it does on an acknowledge is done before the shell's
// proxy hands it the next delivery, so an acknowledge repeated in its
// packet is always told from the next step's, or never.
class OneFaultyMessageTest : public LossyLinkTest {
protected:
    static constexpr int kRetryMs = 400;
    static constexpr std::chrono::milliseconds kLate{kRetryMs * 3 / 2};
    static constexpr std::chrono::milliseconds kLessLate{kRetryMs * 5 / 4};
    OneFaultyMessageTest() : LossyLinkTest(periods()) { joined.editorPort.pace.holdAfterAcknowledges(true); }
    static EditorPeriods periods()
    {
        EditorPeriods periods = scaledPeriods();
        periods.bulkRetryMs = kRetryMs;
        return periods;
    }

    // Slow: the message and the step's next sending's (its copy or the
    // copy's answer) are late, as on a link slower than the retry period;
    // the second a little less, so that it comes before the next step's
    // retry period ends.
    enum class Fault { Lost, Repeated, Late, Slow };
    struct Case {
        const char* what;
        Bulk_vst_kelta_keltb::BulkType kind;
        bool send;
        // The faulty message: the dump of this block (a set's footer when a
        // set's header), the request of it, or the acknowledge of its dump.
        InstrumentAddress step;
        bool toInstrument;
        Fault fault;
    };

    // The link's rule for one case: faults the case's message (twice when
    // slow), then loses the next step's first sending whole.
    class FaultyLink {
    public:
        explicit FaultyLink(const Case& c) : m_case(c) {}
        SimulatedInstrument::LinkFate operator()(const QByteArray& message, bool toInstrument)
        {
            const std::optional<InstrumentSim::AddressedMessage> parsed = InstrumentSim::parse(message);
            const bool dump = parsed && isDump(*parsed);
            if (toInstrument && dump && m_probe == Probe::Losing) {
                if (parsed->address[0] == InstrumentSim::kFooterHigh)
                    m_probe = Probe::Done;
                return {.lose = true};
            }
            if (toInstrument && parsed && m_faulted && m_probe == Probe::Waiting && startsOtherStep(*parsed)) {
                const bool set = m_case.send && parsed->address[0] == InstrumentSim::kHeaderHigh;
                m_probe = set ? Probe::Losing : Probe::Done;
                return {.lose = true};
            }
            if (m_case.send && toInstrument && dump && parsed->address == answerOf())
                m_stepPassed = true;
            if (m_faults == (m_case.fault == Fault::Slow ? 2 : 1) || toInstrument != m_case.toInstrument)
                return noChance();
            const bool acknowledge = !parsed && message.size() == 5 && message[3] == char(0x02);
            if (!(m_case.send && !toInstrument ? acknowledge && m_stepPassed : parsed && isFaulty(*parsed)))
                return noChance();
            m_faulted = true;
            ++m_faults;
            switch (m_case.fault) {
            case Fault::Lost: return {.mayLose = false, .mayRepeat = false, .lose = true};
            case Fault::Repeated: return {.mayLose = false, .mayRepeat = false, .repeat = true};
            case Fault::Late: return {.mayLose = false, .mayRepeat = false, .delay = kLate};
            case Fault::Slow:
                return {.mayLose = false, .mayRepeat = false, .delay = m_faults == 1 ? kLate : kLessLate};
            }
            return noChance();
        }
        bool faulted() const { return m_faults == (m_case.fault == Fault::Slow ? 2 : 1); }
        bool probed() const { return m_probe == Probe::Done; }

    private:
        enum class Probe { Waiting, Losing, Done };
        static SimulatedInstrument::LinkFate noChance() { return {.mayLose = false, .mayRepeat = false}; }
        static bool isDump(const InstrumentSim::AddressedMessage& m) { return m.status == kDumpStatus; }
        // The message that answers the step, or closes it: a set's footer.
        InstrumentAddress answerOf() const
        {
            if (m_case.step[0] != InstrumentSim::kHeaderHigh)
                return m_case.step;
            return {InstrumentSim::kFooterHigh, m_case.step[1], m_case.step[2]};
        }
        bool isFaulty(const InstrumentSim::AddressedMessage& m) const
        {
            if (m_case.send || m_case.toInstrument == false)
                return isDump(m) && m.address == answerOf();
            return m.status == kRequestStatus && m.address == m_case.step;
        }
        // The first message of a step other than the case's.
        bool startsOtherStep(const InstrumentSim::AddressedMessage& m) const
        {
            if (m.address == m_case.step)
                return false;
            if (!m_case.send)
                return m.status == kRequestStatus;
            return isDump(m) && (m.address[0] == InstrumentSim::kHeaderHigh || m_case.step[0] != InstrumentSim::kHeaderHigh);
        }

        Case m_case;
        bool m_stepPassed = false;
        bool m_faulted = false;
        int m_faults = 0;
        Probe m_probe = Probe::Waiting;
    };

    // The blocks that a transfer of the kind carries: those a whole send
    // of it brings back from spoiled to the editor's.
    std::set<InstrumentMemory::Contents::key_type> blocksOf(Bulk_vst_kelta_keltb::BulkType kind,
                                                           const InstrumentMemory::Contents& editors)
    {
        write(editors, true);
        EXPECT_TRUE(joined.transfer(kind, true));
        std::set<InstrumentMemory::Contents::key_type> blocks;
        const InstrumentMemory::Contents sent = instrument().memory().contents();
        for (const auto& [key, bytes] : editors)
            if (const auto found = sent.find(key); found != sent.end() && found->second == bytes)
                blocks.insert(key);
        return blocks;
    }
    // Receives the kind from the instrument holding the editor's blocks
    // spoiled (after the editor took them unspoiled), with the rule on the
    // link for the spoiled receive, and sends it back whole: what the
    // instrument then holds of the kind's blocks. The editor ends holding
    // its own blocks again.
    InstrumentMemory::Contents receivedSentBack(Bulk_vst_kelta_keltb::BulkType kind,
                                                const InstrumentMemory::Contents& editors,
                                                const std::set<InstrumentMemory::Contents::key_type>& blocks,
                                                SimulatedInstrument::LinkRule rule, bool& complete)
    {
        write(editors, false);
        EXPECT_TRUE(joined.transfer(kind, false));
        write(editors, true);
        instrument().setLossyLink(0, std::move(rule));
        complete = joined.transfer(kind, false);
        instrument().setLossyLink(0);
        EXPECT_TRUE(joined.transfer(kind, true));
        InstrumentMemory::Contents held;
        const InstrumentMemory::Contents all = instrument().memory().contents();
        for (const auto& key : blocks)
            if (const auto found = all.find(key); found != all.end())
                held.insert(*found);
        write(editors, false);
        EXPECT_TRUE(joined.transfer(kind, false));
        return held;
    }

    static constexpr unsigned char kRequestStatus = 0x20;
};

TEST_F(OneFaultyMessageTest, AStepWhoseMessageIsLostRepeatedOrLateEndsOnceAndTheNextStepCountsOnlyItsOwnAnswer)
{
    namespace Bulk = Bulk_vst_kelta_keltb;
    const InstrumentAddress arpeggioNames{0x70, 0x10, 0x03};
    const InstrumentAddress drumVoice{0x0E, 0x28, 0x03};
    const Case cases[] = {
        {"sending, a block lost on its way", Bulk::kUserArpeggioNames, true, arpeggioNames, true, Fault::Lost},
        {"sending, a block late", Bulk::kUserArpeggioNames, true, arpeggioNames, true, Fault::Late},
        {"sending, a block's acknowledge lost", Bulk::kUserArpeggioNames, true, arpeggioNames, false, Fault::Lost},
        {"sending, a block's acknowledge repeated", Bulk::kUserArpeggioNames, true, arpeggioNames, false,
         Fault::Repeated},
        {"sending, a block's acknowledge late", Bulk::kUserArpeggioNames, true, arpeggioNames, false, Fault::Late},
        {"sending, a block and its copy late", Bulk::kUserArpeggioNames, true, arpeggioNames, true, Fault::Slow},
        {"sending, a block's acknowledges late", Bulk::kUserArpeggioNames, true, arpeggioNames, false,
         Fault::Slow},
        {"sending, a set's footer lost", Bulk::kUserDrumVoices, true, drumVoice, true, Fault::Lost},
        {"sending, a set's acknowledge lost", Bulk::kUserDrumVoices, true, drumVoice, false, Fault::Lost},
        {"sending, a set's acknowledge repeated", Bulk::kUserDrumVoices, true, drumVoice, false, Fault::Repeated},
        {"sending, a set's acknowledge late", Bulk::kUserDrumVoices, true, drumVoice, false, Fault::Late},
        {"sending, a set's acknowledges late", Bulk::kUserDrumVoices, true, drumVoice, false, Fault::Slow},
        {"receiving, a request lost", Bulk::kUserArpeggioNames, false, arpeggioNames, true, Fault::Lost},
        {"receiving, a request repeated", Bulk::kUserArpeggioNames, false, arpeggioNames, true, Fault::Repeated},
        {"receiving, a request late", Bulk::kUserArpeggioNames, false, arpeggioNames, true, Fault::Late},
        {"receiving, a request and its copy late", Bulk::kUserArpeggioNames, false, arpeggioNames, true,
         Fault::Slow},
        {"receiving, a block lost", Bulk::kUserArpeggioNames, false, arpeggioNames, false, Fault::Lost},
        {"receiving, a block repeated", Bulk::kUserArpeggioNames, false, arpeggioNames, false, Fault::Repeated},
        {"receiving, a block late", Bulk::kUserArpeggioNames, false, arpeggioNames, false, Fault::Late},
        {"receiving, a set's request late", Bulk::kUserDrumVoices, false, drumVoice, true, Fault::Late},
        {"receiving, a set's footer late", Bulk::kUserDrumVoices, false, drumVoice, false, Fault::Late},
    };
    ASSERT_FALSE(joined.holdEditorDataAtInstrument({Bulk::kUserArpeggioNames, Bulk::kUserDrumVoices}));
    const InstrumentMemory::Contents editors = instrument().memory().contents();
    joined.setOnline(Online::Ready);
    std::map<Bulk::BulkType, std::set<InstrumentMemory::Contents::key_type>> blocks;
    std::map<Bulk::BulkType, InstrumentMemory::Contents> received;
    for (Bulk::BulkType kind : {Bulk::kUserArpeggioNames, Bulk::kUserDrumVoices}) {
        blocks[kind] = blocksOf(kind, editors);
        ASSERT_FALSE(blocks[kind].empty()) << kind;
        bool complete = false;
        received[kind] = receivedSentBack(kind, editors, blocks[kind], {}, complete);
        ASSERT_TRUE(complete) << kind;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outcomes outcomes(joined);
        auto link = std::make_shared<FaultyLink>(c);
        SimulatedInstrument::LinkRule rule = [link](const QByteArray& message, bool toInstrument) {
            return (*link)(message, toInstrument);
        };
        bool complete = false;
        if (c.send) {
            write(editors, true);
            instrument().setLossyLink(0, rule);
            complete = joined.transfer(c.kind, true);
            instrument().setLossyLink(0);
            const InstrumentMemory::Contents sent = instrument().memory().contents();
            std::vector<QString> differ;
            for (const auto& key : blocks[c.kind])
                if (const auto found = sent.find(key); found == sent.end() || found->second != editors.at(key))
                    differ.push_back(EditorAndInstrument::hex(key.second) + QStringLiteral(" of set ") +
                                     EditorAndInstrument::hex(key.first));
            EXPECT_TRUE(differ.empty()) << differ.size() << " blocks unwritten, the first "
                                        << differ.front().toStdString();
        } else {
            const InstrumentMemory::Contents held = receivedSentBack(c.kind, editors, blocks[c.kind], rule, complete);
            EXPECT_TRUE(held == received[c.kind]) << "the received blocks differ from a whole receive's";
        }
        EXPECT_TRUE(complete);
        EXPECT_TRUE(link->faulted());
        EXPECT_TRUE(link->probed());
        EXPECT_TRUE(outcomes.bulkErrors.empty()) << outcomes.bulkErrors.front();
        ASSERT_TRUE(instrument().waitIdle(10s));
        EXPECT_TRUE(instrument().faults().empty()) << instrument().faults().front().toStdString();
    }
}

// The editor's own periods: two heartbeat periods of silence, in real time.
class RealTimeWatchdogTest : public EditorMeetsInstrumentTest {
protected:
    RealTimeWatchdogTest() : EditorMeetsInstrumentTest(realPeriods()) {}
    static EditorPeriods realPeriods()
    {
        EditorPeriods periods;
        periods.activeSenseMs = 3600 * 1000; // the instrument's heartbeat alone keeps the connection
        return periods;
    }
};

// Each of the two watchdog time-outs that take the editor offline comes one
// to two periods after its arming: offline two to four periods after the
// last heartbeat.
TEST_F(RealTimeWatchdogTest, TheEditorGoesOfflineTwoToFourHeartbeatPeriodsIntoASilence)
{
    const int period = EditorPeriods{}.heartbeatMs;
    instrument().setHeartbeatPeriod(100ms);
    ASSERT_TRUE(waitFor([&] { return joined.online() == Online::Online; }));
    instrument().setSilent(true);
    QElapsedTimer silence;
    silence.start();
    ASSERT_TRUE(waitFor([&] { return joined.online() == Online::Offline; }, 4 * period + 10000));
    const qint64 elapsed = silence.elapsed();
    RecordProperty("offline_after_ms", int(elapsed));
    EXPECT_GE(elapsed, 2 * period - 200);
    EXPECT_LE(elapsed, 4 * period + 2000);
}

} // namespace

