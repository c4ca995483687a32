#include "MemAPIFixture.h"

#include "console/addresses/InsideAddresses.h"
#include "console/memapi/J7RFactory.h"
#include "console/memapi/J7RMemAPIEngine.h"
#include "console/memapi/J7RProtocolPort.h"
#include "console/midi/AddressConstants.h"
#include "console/midi/CIdentityRequest.h"
#include "console/midi/CMidiReceive.h"
#include "console/midi/tests/RecordingReceivePort.h"
#include "console/midihooks/tests/RecordingMidiProxy.h"
#include "console/protocol/EditorProtocolObjects.h"

#include "framework/memapi/MemAPIResults.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace ConsoleMemAPITest;
using namespace MemAPI_vst_kelta_keltb;
using namespace J7REditorMidi_vst_kelta_keltb;

namespace ProtocolTest {

using Bytes = std::vector<unsigned char>;
namespace EditorState = ConsoleAddresses_vst_kelta_keltb::EditorState;
namespace Online = ConsoleAddresses_vst_kelta_keltb::Online;
using ConsoleProtocol_vst_kelta_keltb::EditorProtocolObjects;
using ReceiveTest::parameterChange;

// Start-up options with the editor's protocol objects and an active-sense
// probe of this interval.
J7RStartupOptions_vst_kelta_keltb protocolOptions(int probeMs)
{
    J7RStartupOptions_vst_kelta_keltb options;
    options.protocol = [](J7RIMemAPI& memapi) {
        return std::make_unique<EditorProtocolObjects>(
            std::make_unique<J7RProtocolPort_vst_kelta_keltb>(memapi));
    };
    options.watchdogs.activeSenseMs = probeMs;
    return options;
}

// A probe interval no test waits for.
constexpr int kQuietProbeMs = 3600 * 1000;

// The memory API on the real stack with the editor's protocol objects,
// preferences (device number 0) and recording proxies on both ports.
class J7RProtocolTest : public testing::Test {
protected:
    explicit J7RProtocolTest(int probeMs = kQuietProbeMs) : memapi(makeMemAPI(protocolOptions(probeMs)))
    {
        memapi->MAPI_associate(&hostSide, &preferences, 0, nullptr);
        memapi->MAPI_associate(&instrumentSide, &preferences, 1, nullptr);
    }

    void fromInstrument(const Bytes& message)
    {
        memapi->MAPI_readMIDIFromPort(1, message.data(), static_cast<int>(message.size()), false, false);
    }
    int online() const { return memapi->MAPI_getIndParam(EditorState::element, EditorState::kOnline, 0, false); }
    void setOnline(int state)
    {
        memapi->MAPI_setIndParam(EditorState::element, EditorState::kOnline, 0, state, 0xFFFFFFFF,
                                 IMemAPI::kPostDefault);
    }
    // The third part's volume.
    int volume() const { return memapi->MAPI_getIndParam(37, 12, 2, false); }
    void edit(int value) { memapi->MAPI_setIndParam(37, 12, 2, value, 0xFFFFFFFF, IMemAPI::kPostDefault); }

    // What reached the instrument; the receive threads write under the memory API's lock.
    std::vector<Bytes> written() const
    {
        memapi->MAPI_lock(true);
        std::vector<Bytes> copy = instrumentSide.written;
        memapi->MAPI_lock(false);
        return copy;
    }
    template <typename Message> std::size_t count(Address address) const
    {
        Message message;
        message.setAddress(address);
        std::vector<Bytes> const all = written();
        return std::count_if(all.begin(), all.end(),
                             [&](const Bytes& m) { return message.compareAddress(int(m.size()), m.data()); });
    }
    CMidiReceive& dispatcher() const { return *memapi->protocolObjects()->receiveDispatcher(); }

    ItemPreferences preferences;
    MidiHooksTest::RecordingMidiProxy hostSide;
    MidiHooksTest::RecordingMidiProxy instrumentSide;
    MemAPIHolder memapi;
};

TEST(J7RProtocolFactoryTest, TheFactorysMemoryApiHasTheReceiveSideAndTheIdentityRequest)
{
    auto* factory = new J7RFactory_vst_kelta_keltb;
    void* out = nullptr;
    ASSERT_EQ(MemAPI_Success, factory->QueryInterface(IMemAPIUUID, &out));
    MemAPIHolder memapi(J7RIMemAPI::of(static_cast<IMemAPI*>(out)));
    ASSERT_NE(nullptr, memapi);
    ASSERT_NE(nullptr, memapi->protocolObjects());
    EXPECT_TRUE(memapi->protocolObjects()->hasReceiveSide());
    EXPECT_NE(nullptr, memapi->protocolObjects()->receiveDispatcher());
    EXPECT_NE(nullptr, memapi->MAPI_getIdentityRequest());
    memapi.reset();
    factory->Release();
}

TEST_F(J7RProtocolTest, AHeartbeatConnectsAndAsksTheModeThroughThePreReceiveThread)
{
    fromInstrument(parameterChange(kHeartBeatAdrs));
    ASSERT_TRUE(waitFor([&] { return online() == Online::Online && count<CParameterRequest>(kModeChangeAdrs) == 1; }));
    EXPECT_EQ(1, dispatcher().getModeChangeCount());
}

TEST_F(J7RProtocolTest, AnInstrumentChangeReachesTheModelWithoutEchoAndAnEditReachesTheInstrument)
{
    setOnline(Online::Ready);
    edit(41);
    std::vector<Bytes> const sent = written();
    ASSERT_EQ(1u, sent.size());
    edit(20);
    ASSERT_EQ(20, volume());

    fromInstrument(sent.front());
    EXPECT_TRUE(waitFor([&] { return volume() == 41; }));
    memapi->MAPI_allReceivedBulkProcess();
    EXPECT_EQ(2u, written().size());
}

TEST_F(J7RProtocolTest, OrdinaryChangesWaitForTheReadyState)
{
    setOnline(Online::Ready);
    edit(41);
    Bytes const change = written().front();
    edit(20);
    setOnline(Online::Online);
    fromInstrument(change);
    memapi->MAPI_allReceivedBulkProcess();
    EXPECT_EQ(20, volume());
}

// The dispatcher gates every received message on the port's isReady(),
// which reads the memory API's online flag instead of the model: its answer
// must be the editor state's online value being ready, whichever way and on
// whichever thread the editor reached that state.
TEST(J7RProtocolPortTest, IsReadyAnswersWhetherTheOnlineValueIsReadyInEveryEditorState)
{
    // A fresh editor for each case, as the fixture builds it.
    struct Editor : J7RProtocolTest {
        using J7RProtocolTest::fromInstrument;
        using J7RProtocolTest::memapi;
        using J7RProtocolTest::online;
        using J7RProtocolTest::setOnline;
        void TestBody() override {}
    };
    struct Case {
        const char* reason;
        std::function<void(Editor&)> reach;
        bool ready;
    };
    const Case cases[] = {
        {"a fresh editor is offline", [](Editor&) {}, false},
        {"synchronised is ready", [](Editor& e) { e.setOnline(Online::Ready); }, true},
        {"online but not synchronised is not ready", [](Editor& e) { e.setOnline(Online::Online); }, false},
        {"a value written above the range is held at ready", [](Editor& e) { e.setOnline(7); }, true},
        {"a ready editor that falls back is online, not ready",
         [](Editor& e) {
             e.setOnline(Online::Ready);
             e.memapi->MAPI_changeOffline();
         },
         false},
        {"a ready editor taken offline is not ready",
         [](Editor& e) {
             e.setOnline(Online::Ready);
             e.setOnline(Online::Offline);
         },
         false},
        {"the instrument's heartbeat connects an offline editor on a receive thread: online, not ready",
         [](Editor& e) {
             e.fromInstrument(parameterChange(kHeartBeatAdrs));
             ASSERT_TRUE(waitFor([&] { return e.online() == Online::Online; }));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        Editor editor;
        J7RProtocolPort_vst_kelta_keltb const port(*editor.memapi);
        c.reach(editor);
        EXPECT_EQ(c.ready, editor.online() == Online::Ready) << "the model's own value";
        EXPECT_EQ(c.ready, port.isReady());
    }
}

TEST_F(J7RProtocolTest, TheIdentityHandshakeRunsThroughBothThreads)
{
    CIdentityRequest* identity = memapi->MAPI_getIdentityRequest();
    ASSERT_NE(nullptr, identity);
    std::atomic<int> version{-1};
    QObject::connect(identity, &CIdentityRequest::emitMachineVersion, [&](int v) { version = v; });
    identity->sendSysEx();
    fromInstrument(parameterChange(kActiveSenseAdrs));
    Bytes const request(CIdentityRequest::IdentityReqMsg, CIdentityRequest::IdentityReqMsg + 6);
    ASSERT_TRUE(waitFor([&] {
        std::vector<Bytes> const all = written();
        return std::find(all.begin(), all.end(), request) != all.end();
    }));
    // Waiting for the active-sense answer, the editor asks no mode.
    EXPECT_EQ(0u, count<CParameterRequest>(kModeChangeAdrs));

    Bytes const reply = {0xF0, 0x7E, 0x00, 0x06, 0x02, 0x7D, 0x00, 0x00, KELTA_IDENTITY_MEMBER_CODE_1,
                         KELTA_IDENTITY_MEMBER_CODE_2, 0x03, 0x00, 0x00, 0x00, 0xF7};
    fromInstrument(reply);
    EXPECT_TRUE(waitFor([&] { return version == 3; }));
    EXPECT_EQ(3, identity->machineVersion());
}

TEST_F(J7RProtocolTest, GoingOfflineClearsTheModeBookkeepingThroughTheOnlineNotifier)
{
    CParameterRequest request;
    request.setAddress(kModeChangeAdrs);
    ASSERT_EQ(MemAPI_Success, memapi->MAPI_writeMIDI(request.data(), request.size()));
    EXPECT_EQ(1, dispatcher().getModeChangeCount());
    setOnline(Online::Online);
    setOnline(Online::Offline);
    EXPECT_TRUE(waitFor([&] { return dispatcher().getModeChangeCount() == 0; }));
}

TEST_F(J7RProtocolTest, AChangeNoticeRequestsTheMultiAndTheBulkEndFreesTheTransferFlag)
{
    setOnline(Online::Ready);
    fromInstrument(parameterChange(kMixChangeAdrs));
    ASSERT_TRUE(waitFor([&] { return !memapi->isSyncReady(); }));
    EXPECT_FALSE(written().empty());

    memapi->MAPI_abortBulk();
    memapi->engine().emitBulkEnd(false);
    EXPECT_TRUE(waitFor([&] { return memapi->isSyncReady(); }));
}

TEST_F(J7RProtocolTest, TeardownStopsTheThreadsWithMessagesStillQueued)
{
    setOnline(Online::Ready);
    edit(41);
    Bytes const change = written().front();
    for (int i = 0; i < 2000; ++i)
        fromInstrument(change);
    memapi.reset();
    SUCCEED();
}

TEST_F(J7RProtocolTest, StoppedReceiveThreadsRefuseMessagesAndAreNotMadeAgain)
{
    auto& protocol = *memapi->protocolObjects();
    protocol.stopReceiveSide();
    EXPECT_FALSE(protocol.hasReceiveSide());
    Bytes const heartbeat = parameterChange(kHeartBeatAdrs);
    const QByteArray message(reinterpret_cast<const char*>(heartbeat.data()), qsizetype(heartbeat.size()));
    EXPECT_FALSE(protocol.enqueueFromInstrument({&message, 1}));
    protocol.createReceiveSide();
    EXPECT_FALSE(protocol.hasReceiveSide());
}

// The transport's thread, delivering the instrument's messages until the
// protocol port goes, and a few more then; it counts the messages accepted
// before and after.
struct Transport {
    std::atomic<bool> going{false};
    std::atomic<int> accepted{0};
    std::atomic<int> acceptedWhileGoing{0};
    std::thread thread;

    void end()
    {
        going = true;
        if (thread.joinable())
            thread.join();
    }
};

// The memory API's protocol port, which ends the transport's thread as it
// goes. The port is the last of the editor's protocol objects to go, so the
// thread delivers through the whole teardown up to and through them.
class TransportEndingPort : public J7RProtocolPort_vst_kelta_keltb {
public:
    TransportEndingPort(J7RIMemAPI& memapi, Transport& transport)
        : J7RProtocolPort_vst_kelta_keltb(memapi), m_transport(transport)
    {
    }
    ~TransportEndingPort() override { m_transport.end(); }

private:
    Transport& m_transport;
};

TEST(J7RProtocolTeardownTest, MessagesArrivingWhileTheMemoryApiGoesAreQueuedOrRefused)
{
    Bytes const heartbeat = parameterChange(kHeartBeatAdrs);
    ItemPreferences preferences;
    MidiHooksTest::RecordingMidiProxy instrumentSide;
    Transport transport;
    J7RStartupOptions_vst_kelta_keltb options = protocolOptions(kQuietProbeMs);
    options.protocol = [&transport](J7RIMemAPI& memapi) {
        return std::make_unique<EditorProtocolObjects>(
            std::make_unique<TransportEndingPort>(memapi, transport));
    };
    MemAPIHolder memapi = makeMemAPI(std::move(options));
    memapi->MAPI_associate(&instrumentSide, &preferences, 1, nullptr);
    J7RIMemAPI* raw = memapi.get();
    transport.thread = std::thread([&transport, raw, &heartbeat] {
        auto const read = [&] {
            return raw->MAPI_readMIDIFromPort(1, heartbeat.data(), int(heartbeat.size()), false, false) ==
                   MemAPI_Success;
        };
        while (!transport.going) {
            if (read())
                ++transport.accepted;
        }
        // The port waits for this thread as it goes.
        for (int i = 0; i < 100; ++i) {
            if (read())
                ++transport.acceptedWhileGoing;
        }
    });
    ASSERT_TRUE(waitFor([&] { return transport.accepted > 100; }));
    memapi.reset();
    EXPECT_FALSE(transport.thread.joinable());
    EXPECT_EQ(0, transport.acceptedWhileGoing);
}

// Preferences that a host's project state is rewriting while the flag is
// set; they count every read that comes in the middle of it.
class RewrittenPreferences : public ItemPreferences {
public:
    QVariant getProperty(int) const override
    {
        if (rewriting)
            ++readsDuringRewrite;
        return QVariant(0);
    }
    std::atomic<bool> rewriting{false};
    mutable std::atomic<int> readsDuringRewrite{0};
};

// A host's project state rewrites the preferences under the memory API's
// lock while the instrument's messages keep coming: the receive threads read
// the sync-dialog item under that lock too, and the device number from the
// memory API's copy, which it reads under that lock, so no read meets the
// preferences half rewritten.
TEST_F(J7RProtocolTest, TheReceiveThreadsReadThePreferencesUnderTheLockAHostStateRewritesThemUnder)
{
    RewrittenPreferences rewritten;
    memapi->MAPI_associate(&instrumentSide, &rewritten, 1, nullptr);
    constexpr int kRounds = 2000;
    std::atomic<bool> finished{false};
    Bytes const heartbeat = parameterChange(kHeartBeatAdrs);
    std::thread instrument([&] {
        for (int i = 0; i < kRounds; ++i)
            fromInstrument(heartbeat);
        finished = true;
    });
    EXPECT_TRUE(waitFor(
        [&] {
            memapi->MAPI_lock(true);
            rewritten.rewriting = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            rewritten.rewriting = false;
            memapi->MAPI_lock(false);
            return finished.load();
        },
        120000));
    instrument.join();
    // The receive threads may still hold heartbeats: they read the fixture's
    // preferences from here on.
    memapi->MAPI_associate(&instrumentSide, &preferences, 1, nullptr);
    EXPECT_EQ(0, rewritten.readsDuringRewrite.load());
}

// A memory API whose active-sense probe writes every few milliseconds.
class J7RProtocolLockTest : public J7RProtocolTest {
protected:
    J7RProtocolLockTest() : J7RProtocolTest(5) {}
};

// The memory API's mutex and the dispatcher's are taken in one order on
// every path: heartbeats asking the mode (pre-receive thread), mode
// answers (receive thread), the editor's mode requests (counted under the
// memory API's lock), bulk steps setting the expected replies, the probe
// and the online notifier (GUI thread). Under the thread sanitizer an inversion
// is reported; without it, a deadlock would hang the test.
TEST_F(J7RProtocolLockTest, TheDispatchersAndTheMemoryApisMutexesAreTakenInOneOrder)
{
    constexpr int kRounds = 300;
    std::atomic<int> finished{0};
    Bytes const heartbeat = parameterChange(kHeartBeatAdrs);
    Bytes const answer = parameterChange(kModeChangeAdrs, {3});
    CParameterRequest request;
    request.setAddress(kModeChangeAdrs);

    std::vector<std::thread> threads;
    threads.emplace_back([&] {
        for (int i = 0; i < kRounds; ++i) {
            fromInstrument(heartbeat);
            fromInstrument(answer);
        }
        ++finished;
    });
    threads.emplace_back([&] {
        for (int i = 0; i < kRounds; ++i)
            memapi->MAPI_writeMIDI(request.data(), request.size());
        ++finished;
    });
    threads.emplace_back([&] {
        for (int i = 0; i < kRounds; ++i)
            memapi->MAPI_abortBulk();
        ++finished;
    });
    int round = 0;
    EXPECT_TRUE(waitFor(
        [&] {
            setOnline(++round % 2 == 0 ? Online::Offline : Online::Online);
            return finished == static_cast<int>(threads.size());
        },
        120000));
    for (std::thread& thread : threads)
        thread.join();
    memapi->MAPI_allReceivedBulkProcess();
}

} // namespace ProtocolTest
