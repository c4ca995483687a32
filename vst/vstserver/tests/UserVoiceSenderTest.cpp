// The user-voice sender over the editor's memory API on the real stack,
// with the operations it drives recorded (and, end to end, carried out
// against the simulated instrument): the echoes of the voice change come
// from a thread of their own as the receive thread brings them.
#include "vst/vstserver/CUserVoiceSendBulk.h"

#include "addons/maineditor/addon/AddOnIdentity.h"
#include "console/midi/AddressConstants.h"
#include "console/midi/CMidiReceive.h"
#include "console/tests/instrument/InstrumentMessages.h"
#include "console/tests/instrument/tests/EditorAndInstrument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QUuid>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using ConsoleMemAPITest::waitFor;
using InstrumentSimTest::EditorAndInstrument;
using VstServer_vst_kelta_keltb::CUserVoiceSendBulk;
using namespace J7REditorMidi_vst_kelta_keltb;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;
namespace Online = ConsoleAddresses_vst_kelta_keltb::Online;

// What must follow the store when the main editor is not shown: the sender takes the sync flag
// itself before it touches the bulk. The 13 is the number of the bulk kind handed to
// MAPI_prepareBulk.
const std::vector<std::string> kOwnBulk = {"take the sync flag", "abort bulk", "prepare bulk 13",
                                           "send next bulk"};
// With the main editor shown the sender does not take the flag but turns the wait-bulk display on;
// the other three calls are the same.
const std::vector<std::string> kShownBulk = {"wait-bulk display on", "abort bulk", "prepare bulk 13",
                                             "send next bulk"};

// The shell's services with the main editor window shown or not.
class MainEditorServices : public MemAPITest::ClientServicesStub {
public:
    // Success is returned even when there is no window, so a caller has to look at `*widget`. It
    // is set only for the main editor's id with editor 1 while `shown` is true, and is null for
    // everything else.
    int CS_isEditorOpened(const QUuid& addOn, int editor, QWidget** widget) override
    {
        if (widget == nullptr)
            return failure;
        const QUuid mainEditor =
            QUuid::fromRfc4122(QByteArrayView(MainEditor_vst_kelta_keltb::MainEditorAddOnId.byte,
                                              sizeof MainEditor_vst_kelta_keltb::MainEditorAddOnId.byte));
        *widget = shown && addOn == mainEditor && editor == 1 ? &window : nullptr;
        return MemAPI_Success;
    }

    bool shown = false;
    QWidget window;
};

// The memory API with what the sender asks of it recorded, in order. Only
// when told to pass them on does it carry the operations out.
class SenderWatchedMemAPI : public J7RIMemAPI {
public:
    SenderWatchedMemAPI(J7RStartupOptions_vst_kelta_keltb options, bool passOn)
        : J7RIMemAPI(nullptr, MemAPI_vst_kelta_keltb::IUnknownUUID, false, std::move(options)),
          m_passOn(passOn)
    {
    }

    using J7RIMemAPI::MAPI_prepareBulk;
    // The two texts tell a forced change from a plain one. A change that is made to fail is
    // recorded too, so a test can see that it was tried, but it is never carried out.
    int MAPI_voiceChange(int part, unsigned int msb, unsigned int lsb, unsigned int program, bool wait,
                         bool force) override
    {
        if (failVoiceChange) {
            record(force ? "voice change to the instrument" : "voice change");
            return MemAPI_Failure;
        }
        return passedOn(force ? "voice change to the instrument" : "voice change", [=, this] {
            return J7RIMemAPI::MAPI_voiceChange(part, msb, lsb, program, wait, force);
        });
    }
    // The voice's bytes become part of the text, which shows that they survived the wait for the
    // echo unchanged. A call from another thread gets a suffix, so a search for the plain text
    // also proves that the store ran on the GUI thread.
    int MAPI_loadUserBankData(int bank, unsigned int number, const void* data, unsigned int size,
                              bool wait) override
    {
        const bool onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        return passedOn(
            "store and load " + std::string(static_cast<const char*>(data), size) +
                (onGuiThread ? "" : " off the GUI thread"),
            [=, this] { return J7RIMemAPI::MAPI_loadUserBankData(bank, number, data, size, wait); });
    }
    int MAPI_prepareBulk(Bulk_vst_kelta_keltb::BulkType kind) override
    {
        return passedOn("prepare bulk " + std::to_string(int(kind)),
                        [=, this] { return J7RIMemAPI::MAPI_prepareBulk(kind); });
    }
    int MAPI_sendNextBulk() override
    {
        return passedOn("send next bulk", [this] { return J7RIMemAPI::MAPI_sendNextBulk(); });
    }
    int MAPI_abortBulk() override
    {
        return passedOn("abort bulk", [this] { return J7RIMemAPI::MAPI_abortBulk(); });
    }
    int MAPI_allReceivedBulkProcess() override
    {
        return passedOn("wait for what came", [this] { return J7RIMemAPI::MAPI_allReceivedBulkProcess(); });
    }
    int MAPI_beginAllReceivedProcess() override
    {
        return passedOn("work off what came", [this] { return J7RIMemAPI::MAPI_beginAllReceivedProcess(); });
    }
    // When the call is not carried out the answer must be a plain yes, or the sender would take
    // the flag for occupied. The default answer of passedOn is a status code and does not say
    // that.
    bool MAPI_trySetSyncReadyFlag() override
    {
        return passedOn(
                   "take the sync flag", [this] { return int(J7RIMemAPI::MAPI_trySetSyncReadyFlag()); },
                   int(true)) != 0;
    }
    // The base's function returns nothing; the lambda returns a success code only to fit the
    // signature passedOn expects.
    void MAPI_resetSyncReadyFlag() override
    {
        passedOn("free the sync flag", [this] {
            J7RIMemAPI::MAPI_resetSyncReadyFlag();
            return MemAPI_Success;
        });
    }
    // Passed on to the base even when the other operations are only recorded. It is const, which
    // is why the list and its mutex are mutable.
    void MAPI_emitWaitBulk(bool on) const override
    {
        record(on ? "wait-bulk display on" : "wait-bulk display off");
        J7RIMemAPI::MAPI_emitWaitBulk(on);
    }
    // `services` is set only after the object has been built, so a call made before that gets the
    // base's services.
    IClientServices* MAPI_cs() const override
    {
        return services != nullptr ? services : J7RIMemAPI::MAPI_cs();
    }

    std::vector<std::string> calls() const
    {
        std::lock_guard lock(m_callsMutex);
        return m_calls;
    }
    void forgetCalls()
    {
        std::lock_guard lock(m_callsMutex);
        m_calls.clear();
    }
    int count(const std::string& call) const
    {
        const std::vector<std::string> made = calls();
        return int(std::count(made.begin(), made.end(), call));
    }
    // The calls from the first `call` on.
    std::vector<std::string> callsFrom(const std::string& call) const
    {
        // Both iterators must come from the same copy. If the call was never made, the result is
        // empty.
        const std::vector<std::string> made = calls();
        return {std::find(made.begin(), made.end(), call), made.end()};
    }

    bool failVoiceChange = false;
    IClientServices* services = nullptr;

private:
    // Records the call; carries it out when told to, else answers `notCarriedOut`.
    int passedOn(std::string call, const std::function<int()>& carryOut, int notCarriedOut = MemAPI_Success)
    {
        // Recorded before it is carried out, so the list shows the order in which calls began, and
        // a call made inside another comes after it. The lock is free again by then, so such a
        // nested call can record itself without a deadlock.
        record(std::move(call));
        return m_passOn ? carryOut() : notCarriedOut;
    }
    void record(std::string call) const
    {
        std::lock_guard lock(m_callsMutex);
        m_calls.push_back(std::move(call));
    }

    const bool m_passOn;
    mutable std::mutex m_callsMutex;
    mutable std::vector<std::string> m_calls;
};

// The order of the members matters. `watched` comes before `joined`, whose construction assigns
// it; declared later, its own initialiser would set it back to null. `services` outlives the
// memory API that points to it, and `sender` comes last, so it goes while the memory API still
// exists.
class SenderOverTheStack {
public:
    explicit SenderOverTheStack(bool passOn = false)
        : joined(InstrumentSimTest::scaledPeriods(),
                 [this, passOn](J7RStartupOptions_vst_kelta_keltb options) {
                     watched = new SenderWatchedMemAPI(std::move(options), passOn);
                     // The holder takes over the object; `watched` is only a second pointer to it,
                     // good for as long as `joined` lives.
                     return ConsoleMemAPITest::MemAPIHolder(watched);
                 })
    {
        watched->services = &services;
    }

    SenderWatchedMemAPI* watched = nullptr;
    MainEditorServices services;
    EditorAndInstrument joined;
    CUserVoiceSendBulk sender{joined.memapi.get()};
};

constexpr int kUserBank = 9;
// A bank the sender must refuse, where kUserBank is one it accepts.
constexpr int kNoBank = 9999;
const std::string kVoice = "user voice bytes";

class AUserVoiceSender : public testing::Test, protected SenderOverTheStack {
protected:
    bool loadDeferred(int bank = kUserBank)
    {
        return sender.loadUserVoiceData(bank, 5, kVoice.data(), unsigned(kVoice.size()), true);
    }
    // The instrument's echoes as the receive thread brings them, each
    // alone or all in one run.
    void echo(const std::vector<Address>& addresses, bool oneRun = false) const
    {
        // The signal is emitted from a thread of its own, and the join means that each emit has
        // returned when echo() does. Work the sender posts to the GUI thread in response may still
        // be waiting, so tests wait for its result afterwards.
        CMidiReceive* dispatcher = joined.memapi->protocolObjects()->receiveDispatcher();
        std::vector<ReceivedChange> changes;
        for (const Address& address : addresses)
            changes.push_back({address, 0});
        std::thread receiveThread([&] {
            // One run is a single signal carrying all changes; otherwise each change gets its own
            // signal with a view of one element. The views point into `changes`, which the join
            // keeps alive long enough.
            if (oneRun) {
                emit dispatcher->parameterChangesReceive(changes);
                return;
            }
            for (const ReceivedChange& change : changes)
                emit dispatcher->parameterChangesReceive(ReceivedChanges(&change, 1));
        });
        receiveThread.join();
    }
    bool stored(int withinMs) const
    {
        // Looks for the text without the suffix, so a store made off the GUI thread does not
        // count.
        return waitFor([this] { return watched->count("store and load " + kVoice) > 0; }, withinMs);
    }
    // Long enough for a posted send, well short of the time-out.
    static constexpr int kPostedMs = 1000;
};

const Address kMsb = kVoiceModeVoiceBankMSBAdrs;
const Address kLsb = kVoiceModeVoiceBankLSBAdrs;
const Address kNumber = kVoiceModeVoiceNumberAdrs;

// `sentBeforeTheTimeOut` says whether the echoes alone release the voice; where it is false, the
// store must not appear within kPostedMs.
struct EchoCase {
    const char* what;
    std::vector<Address> echoes;
    bool sentBeforeTheTimeOut;
    bool oneRun = false;
};

TEST_F(AUserVoiceSender, SendsTheDeferredVoiceOnceTheInstrumentEchoedAllThreeAddresses)
{
    // Each awaited address is crossed off once, in whatever order it comes. MSB, MSB, LSB are
    // three echoes too but leave the voice number open, so counting echoes would send too early.
    // The multi mode's addresses do not stand in for those of the voice mode.
    const EchoCase cases[] = {
        {"the three in order", {kMsb, kLsb, kNumber}, true},
        {"the three in one run among other changes", {kMultiModeVoiceNumberAdrs, kMsb, kLsb, kNumber}, true, true},
        {"two of the three in one run", {kMsb, kMsb, kLsb}, false, true},
        {"the three in another order", {kNumber, kMsb, kLsb}, true},
        {"a twice-echoed address among the three", {kMsb, kMsb, kLsb, kNumber}, true},
        {"bank MSB and LSB only", {kMsb, kLsb}, false},
        {"an address echoed twice is crossed off once", {kMsb, kMsb, kLsb}, false},
        {"an address not awaited", {kMultiModeVoiceNumberAdrs, kMsb, kLsb}, false},
        {"the part's voice of the multi mode",
         {kMultiModeVoiceBankMSBAdrs, kMultiModeVoiceBankLSBAdrs, kMultiModeVoiceNumberAdrs},
         false},
    };
    for (const EchoCase& c : cases) {
        SCOPED_TRACE(c.what);
        watched->forgetCalls();
        // A case with an incomplete echo leaves its load waiting. The next load has to begin the
        // wait anew, or the earlier time-out could show up as a store in a later case.
        ASSERT_TRUE(loadDeferred());
        // Until the echo comes, the forced voice change is all that may have happened.
        EXPECT_EQ(watched->calls(), std::vector<std::string>{"voice change to the instrument"});
        echo(c.echoes, c.oneRun);
        EXPECT_EQ(stored(kPostedMs), c.sentBeforeTheTimeOut);
        if (c.sentBeforeTheTimeOut) {
            // Waits for the last call of the bulk, so that none of it falls into the next case's
            // record after forgetCalls().
            EXPECT_TRUE(waitFor([this] { return watched->count("send next bulk") == 1; }, kPostedMs));
        }
    }
}

TEST_F(AUserVoiceSender, WithTheEchoIncompleteSendsOnceAtTheTimeOut)
{
    QElapsedTimer clock;
    // Started before the load, so the elapsed time checked below covers the whole wait.
    clock.start();
    ASSERT_TRUE(loadDeferred());
    echo({kMsb, kLsb});
    ASSERT_TRUE(stored(3 * CUserVoiceSendBulk::kEchoTimeoutMs));
    EXPECT_GE(clock.elapsed(), CUserVoiceSendBulk::kEchoTimeoutMs);
    // The missing echo comes only after the time-out has sent the voice, and must not send it
    // again.
    echo({kNumber});
    // The condition is never true; the call just lets kPostedMs pass so that a wrong second send
    // would have time to appear.
    waitFor([] { return false; }, kPostedMs);
    EXPECT_EQ(watched->count("store and load " + kVoice), 1);
    // The store and the four calls of kOwnBulk, five in all, with nothing after them.
    EXPECT_EQ(watched->callsFrom("store and load " + kVoice).size(), 1 + kOwnBulk.size());
}

TEST_F(AUserVoiceSender, AnEchoArrivingAfterTheSendChangesNothing)
{
    ASSERT_TRUE(loadDeferred());
    echo({kMsb, kLsb, kNumber});
    ASSERT_TRUE(stored(kPostedMs));
    // The load is finished, so neither this second full echo nor the time-out still pending from
    // the load may store or send again.
    echo({kMsb, kLsb, kNumber});
    // Past the time-out the first load armed.
    waitFor([] { return false; }, CUserVoiceSendBulk::kEchoTimeoutMs + 500);
    EXPECT_EQ(watched->count("store and load " + kVoice), 1);
    EXPECT_EQ(watched->count("send next bulk"), 1);
}

struct RefusedLoad {
    const char* what;
    int bank;
    bool voiceChangeFails;
    bool deferred;
};

TEST_F(AUserVoiceSender, RefusesAnUnknownBankOrAFailedVoiceChangeAndStoresAndSendsNothing)
{
    const RefusedLoad cases[] = {
        {"an unknown bank, immediate", kNoBank, false, false},
        {"an unknown bank, deferred", kNoBank, false, true},
        {"a failed voice change, immediate", kUserBank, true, false},
        {"a failed voice change, deferred", kUserBank, true, true},
    };
    for (const RefusedLoad& c : cases) {
        SCOPED_TRACE(c.what);
        watched->forgetCalls();
        watched->failVoiceChange = c.voiceChangeFails;
        EXPECT_FALSE(sender.loadUserVoiceData(c.bank, 5, kVoice.data(), unsigned(kVoice.size()), c.deferred));
        // A full echo after a refused load must find nothing waiting.
        echo({kMsb, kLsb, kNumber});
        EXPECT_FALSE(stored(kPostedMs));
        // rfind with position 0 tests how the text begins, so both voice change texts pass and an
        // empty list is fine too: a refused load may or may not have tried the change.
        for (const std::string& call : watched->calls())
            EXPECT_EQ(call.rfind("voice change", 0), 0u) << call;
    }
    // No time-out brings any of them.
    waitFor([] { return false; }, CUserVoiceSendBulk::kEchoTimeoutMs);
    EXPECT_EQ(watched->count("store and load " + kVoice), 0);
    EXPECT_EQ(watched->count("send next bulk"), 0);
}

TEST_F(AUserVoiceSender, ImmediatelySelectsTheVoiceStoresAndLoadsItAndSendsNoBulk)
{
    EXPECT_TRUE(sender.loadUserVoiceData(kUserBank, 5, kVoice.data(), unsigned(kVoice.size()), false));
    // Compared with no wait in between: the immediate way has done its work by the time it
    // returns. The plain "voice change" shows that it is not forced.
    EXPECT_EQ(watched->calls(), (std::vector<std::string>{"voice change", "store and load " + kVoice}));
}

TEST_F(AUserVoiceSender, WithoutTheMainEditorSendsABulkOfItsOwnThatItsEndClosesOnce)
{
    ASSERT_TRUE(loadDeferred());
    echo({kMsb, kLsb, kNumber});
    // "send next bulk" is the last call of the sequence, so once it is there the whole list can be
    // compared.
    ASSERT_TRUE(waitFor([this] { return watched->count("send next bulk") == 1; }, kPostedMs));
    std::vector<std::string> expected{"store and load " + kVoice};
    expected.insert(expected.end(), kOwnBulk.begin(), kOwnBulk.end());
    EXPECT_EQ(watched->callsFrom("store and load " + kVoice), expected);

    watched->forgetCalls();
    // The end of the bulk is signalled twice, but only the first may work off what came and free
    // the flag. A second release could free a flag that someone else has taken since.
    for (int end = 0; end < 2; ++end)
        emit joined.memapi->qObject()->bulkEnd(true);
    waitFor([] { return false; }, 200);
    EXPECT_EQ(watched->calls(), (std::vector<std::string>{"work off what came", "free the sync flag"}));
}

TEST_F(AUserVoiceSender, WithTheMainEditorShownStartsTheBulkOnlyAfterTheRunningSynchronisationsEnd)
{
    services.shown = true;
    // Naming the base class goes past the recording override: the real flag is taken, as by a
    // synchronisation already running, and the list stays free of it.
    ASSERT_TRUE(joined.memapi->J7RIMemAPI::MAPI_trySetSyncReadyFlag());
    ASSERT_TRUE(loadDeferred());
    echo({kMsb, kLsb, kNumber});
    ASSERT_TRUE(stored(kPostedMs));
    waitFor([] { return false; }, 200);
    // The store does not wait for the running synchronisation; only the bulk is held back.
    EXPECT_EQ(watched->count("prepare bulk 13"), 0);

    watched->forgetCalls();
    // The flag is freed before the end is signalled, so the sender finds it free when it reacts to
    // the signal.
    joined.memapi->J7RIMemAPI::MAPI_resetSyncReadyFlag();
    emit joined.memapi->qObject()->bulkEnd(true);
    ASSERT_TRUE(waitFor([this] { return watched->count("send next bulk") == 1; }, kPostedMs));
    EXPECT_EQ(watched->calls(), kShownBulk);
    // Started once: a later end of a bulk starts nothing.
    emit joined.memapi->qObject()->bulkEnd(true);
    waitFor([] { return false; }, 200);
    EXPECT_EQ(watched->calls(), kShownBulk);
}

TEST_F(AUserVoiceSender, WithTheMainEditorShownAndNoSynchronisationStartsTheBulkAtOnce)
{
    services.shown = true;
    ASSERT_TRUE(loadDeferred());
    echo({kMsb, kLsb, kNumber});
    // Nothing holds the flag here, so the bulk follows the store without any bulkEnd being
    // emitted.
    ASSERT_TRUE(waitFor([this] { return watched->count("send next bulk") == 1; }, kPostedMs));
    std::vector<std::string> expected{"store and load " + kVoice};
    expected.insert(expected.end(), kShownBulk.begin(), kShownBulk.end());
    EXPECT_EQ(watched->callsFrom("store and load " + kVoice), expected);
}

TEST_F(AUserVoiceSender, GoneBeforeTheEchoEndsIsSentNothingAndTheEchoReachesNoOne)
{
    // A sender of the test's own, so that it can be destroyed in the middle of the wait, with one
    // address still open.
    auto early = std::make_unique<CUserVoiceSendBulk>(joined.memapi.get());
    ASSERT_TRUE(early->loadUserVoiceData(kUserBank, 5, kVoice.data(), unsigned(kVoice.size()), true));
    echo({kMsb, kLsb});
    early.reset();
    echo({kNumber});
    // The last echo would have completed the three, so a connection left behind by the destroyed
    // sender would show here as a store.
    EXPECT_FALSE(stored(kPostedMs));
}

TEST_F(AUserVoiceSender, MadeAndLoadedOnAHostThreadStoresAndSendsOnTheGuiThreadAtTheTimeOut)
{
    std::unique_ptr<CUserVoiceSendBulk> fromHost;
    bool loaded = false;
    std::thread hostThread([&] {
        // The sender is made on a plain thread that has ended before anything is due. Timers and
        // queued calls bound to that thread would never run, so the object has to belong to the
        // GUI thread, as checked below.
        fromHost = std::make_unique<CUserVoiceSendBulk>(joined.memapi.get());
        loaded = fromHost->loadUserVoiceData(kUserBank, 5, kVoice.data(), unsigned(kVoice.size()), true);
    });
    hostThread.join();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(fromHost->thread(), QCoreApplication::instance()->thread());
    // No echo is sent in this test, so the time-out alone brings the store, and the exact text
    // shows that it ran on the GUI thread.
    EXPECT_TRUE(stored(3 * CUserVoiceSendBulk::kEchoTimeoutMs));
    EXPECT_TRUE(waitFor([this] { return watched->count("send next bulk") == 1; }, kPostedMs));
}

// End to end: the editor ready in voice mode with the simulated instrument;
// the instrument echoes the voice change as a real one does, and the voice
// reaches it as a bulk of the current voice.
TEST(AUserVoiceSenderWithTheInstrument, SendsTheEchoedVoiceAsABulkTheInstrumentThenHolds)
{
    // With `true` the recorded operations are carried out as well, so the messages really go to
    // the simulated instrument.
    SenderOverTheStack over(true);
    EditorAndInstrument& joined = over.joined;
    J7RIMemAPI& memapi = *joined.memapi;
    ASSERT_TRUE(joined.changeMode(0));
    joined.setOnline(Online::Ready);

    QByteArray voice;
    QByteArray related;
    // A voice read from the bank gives bytes of the right form; it is read from number 0 and
    // loaded to number 3.
    ASSERT_EQ(memapi.MAPI_getBankVoiceParam(voice, related, kUserBank, 0), 0);
    ASSERT_FALSE(voice.isEmpty());
    // Marks where the instrument's list stood, so that messages from setting up are not taken for
    // the voice change.
    const std::size_t before = joined.instrument.received().size();
    ASSERT_TRUE(over.sender.loadUserVoiceData(kUserBank, 3, voice.constData(), unsigned(voice.size()), true));

    // The voice change reached the instrument; it echoes the three addresses.
    std::vector<QByteArray> echoes;
    ASSERT_TRUE(joined.instrument.waitForReceived(
        [&](const std::vector<QByteArray>& received) {
            // The condition can be tried several times while messages arrive, and each try goes
            // through the list again from `before`, so the earlier finds must be dropped or they
            // would count twice.
            echoes.clear();
            for (std::size_t i = before; i < received.size(); ++i)
                if (auto parsed = InstrumentSim::parse(received[i]); parsed && parsed->status == 0x10)
                    echoes.push_back(received[i]);
            return echoes.size() == 3;
        },
        std::chrono::seconds(5)));
    // Taken before the echoes go out, so that what the bulk sends lies after this position.
    const std::size_t afterVoiceChange = joined.instrument.received().size();
    // The instrument answers with the very messages it received, which the sender needs to see
    // before it goes on.
    joined.instrument.send(echoes);

    // Well before the time-out, the bulk of the current voice.
    ASSERT_TRUE(waitFor(
        [&] {
            // These two calls are what the sender does at the end of its bulk, so with both there
            // the transfer is over and the received messages can be counted.
            return over.watched->count("work off what came") == 1 &&
                   over.watched->count("free the sync flag") == 1;
        },
        CUserVoiceSendBulk::kEchoTimeoutMs - 500));
    // The bulk opens the current normal voice's set.
    const Address voiceSet = kVoiceNormalDataAdrs.getAddress();
    // The address that the one header of the voice bulk must carry; any other count would mean
    // that the voice was not sent or was sent twice.
    const InstrumentSim::InstrumentAddress voiceHeader{voiceSet.high, voiceSet.mid, voiceSet.low};
    int headers = 0;
    const std::vector<QByteArray> received = joined.instrument.received();
    for (std::size_t i = afterVoiceChange; i < received.size(); ++i)
        if (auto parsed = InstrumentSim::parse(received[i]);
            parsed && parsed->status == 0x00 && parsed->address == voiceHeader)
            ++headers;
    EXPECT_EQ(headers, 1);
    // The flag the sender took for its bulk is free again.
    EXPECT_TRUE(memapi.isSyncReady());
    bool sent = false;
    // Sends the current mode's data and gets back the blocks this changed in the instrument. None
    // means that the instrument already held what the editor holds. `sent` is checked as well,
    // because an empty result would also come from sending nothing.
    EXPECT_TRUE(joined.blocksChangedBySending({Bulk_vst_kelta_keltb::kCurrentModeData}, sent).empty());
    EXPECT_TRUE(sent);
    EXPECT_TRUE(joined.instrument.faults().empty());
}

} // namespace
