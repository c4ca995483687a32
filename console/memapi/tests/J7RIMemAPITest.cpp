#include "MemAPIFixture.h"

#include "console/host/VstIVstConnect.h"
#include "console/memapi/J7RFactory.h"
#include "console/memapi/J7RMemAPIEngine.h"
#include "console/memapi/WaitingMemAPIList.h"
#include "console/qobject/J7RQObject.h"
#include "console/startup/J7RAssistant.h"

#include "framework/memapi/MemAPIResults.h"
#include "model/cma/hub/Assistant.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

using namespace ConsoleMemAPITest;
using namespace MemAPI_vst_kelta_keltb;

namespace {

IUnknown* factoryOf(void* entry)
{
    return static_cast<IUnknown*>(entry);
}

// Where a value of the block lies outside its value spec, one line each.
template <typename T>
void outOfBounds(ModelSrv_vst_kelta_keltb::ModelParameters<T>& block, const std::string& where,
                 std::vector<std::string>& found)
{
    for (uint16_t p = 0; p < block.getElementSum(); ++p) {
        T value{};
        block.get(value, p, false);
        if (block.spec.isEnableUpdate(p) && (value < block.spec.minimum(p) || value > block.spec.maximum(p)))
            found.push_back(where + " " + block.getName() + "[" + std::to_string(p) + "] = " + std::to_string(value));
    }
}

} // namespace

TEST(J7RFactoryTest, OneFactoryPerProcessWhileHeldAndANewOneAfterwards)
{
    IUnknown* first = factoryOf(MemAPI_Factory());
    IUnknown* second = factoryOf(MemAPI_Factory());
    EXPECT_EQ(first, second);
    EXPECT_EQ(3u, first->AddRef());
    EXPECT_EQ(2u, first->Release());
    EXPECT_EQ(1u, first->Release());
    EXPECT_EQ(0u, second->Release());

    IUnknown* third = factoryOf(MemAPI_Factory());
    EXPECT_EQ(2u, third->AddRef()); // a fresh count of 1, plus this one
    EXPECT_EQ(1u, third->Release());
    EXPECT_EQ(0u, third->Release());
}

TEST(J7RFactoryTest, EachQueryStartsAMemoryApiOfItsOwnRoot)
{
    auto* factory = new J7RFactory_vst_kelta_keltb;
    void* first = nullptr;
    void* second = nullptr;
    ASSERT_EQ(MemAPI_Success, factory->QueryInterface(IMemAPIUUID, &first));
    ASSERT_EQ(MemAPI_Success, factory->QueryInterface(IMemAPIUUID, &second));
    auto* a = J7RIMemAPI::of(static_cast<IMemAPI*>(first));
    auto* b = J7RIMemAPI::of(static_cast<IMemAPI*>(second));
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->engine().contentRoot().mid(0, 16), QStringLiteral("/KELTA_KELTB VST"));
    EXPECT_EQ(a->engine().contentRoot().mid(16).toInt() + 1, b->engine().contentRoot().mid(16).toInt());
    EXPECT_EQ(0u, a->Release());
    EXPECT_EQ(0u, b->Release());
    EXPECT_EQ(0u, factory->Release());
}

TEST(J7RFactoryTest, HandsOutNoMemoryApiWhoseStartUpFailed)
{
    J7RStartupOptions_vst_kelta_keltb options;
    options.protocol = [](J7RIMemAPI&) -> std::unique_ptr<ConsoleStartup_vst_kelta_keltb::ProtocolObjects> {
        throw std::runtime_error("no ports");
    };
    auto* factory = new J7RFactory_vst_kelta_keltb(std::move(options));
    void* out = &options;
    EXPECT_EQ(MemAPI_NoInterface, factory->QueryInterface(IMemAPIUUID, &out));
    EXPECT_EQ(nullptr, out);
    factory->Release();
}

TEST(J7RIMemAPITest, AnswersItsOwnIdsOnlyAndCountsReferences)
{
    MemAPIHolder memapi = makeMemAPI();
    void* out = nullptr;
    EXPECT_EQ(MemAPI_Success, memapi->QueryInterface(IUnknownUUID, &out));
    EXPECT_EQ(static_cast<IMemAPI*>(memapi.get()), out);
    EXPECT_EQ(MemAPI_Success, memapi->QueryInterface(IMemAPIUUID, &out));
    EXPECT_EQ(4u, memapi->AddRef());
    memapi->Release();
    memapi->Release();
    EXPECT_EQ(1u, memapi->Release());

    CFUUIDBytes other = IMemAPIUUID;
    other.byte[15] ^= 1;
    out = memapi.get();
    EXPECT_EQ(MemAPI_NoInterface, memapi->QueryInterface(other, &out));
    EXPECT_EQ(nullptr, out);
}

TEST(J7RIMemAPITest, StartUpBuildsTheServerStackAndTheQtObject)
{
    MemAPIHolder memapi = makeMemAPI();
    EXPECT_EQ(MemAPI_Success, memapi->startupResult());
    ASSERT_NE(nullptr, memapi->MAPI_getJ7RAssistant());
    EXPECT_NE(nullptr, memapi->MAPI_getJ7RAssistant()->hub());
    EXPECT_NE(nullptr, memapi->MAPI_getJ7RAssistant()->station());
    EXPECT_NE(nullptr, memapi->MAPI_getJ7RAssistant()->work());
    EXPECT_NE(nullptr, memapi->qObject());
    EXPECT_EQ(static_cast<QObject*>(memapi->qObject()), memapi->MAPI_qself());
}

TEST(J7RIMemAPITest, StartUpLeavesEveryValueOfThePartVoicesWithinItsValueSpec)
{
    MemAPIHolder memapi = makeMemAPI();
    std::vector<std::string> found;
    for (uint16_t part = 0; part < CMA_vst_kelta_keltb::Assistant::partSum; ++part) {
        CMA_vst_kelta_keltb::VoiceParameterModel& voice =
            *memapi->MAPI_getJ7RAssistant()->hub()->getCoreModel().voice(part);
        const std::string where = "part " + std::to_string(part);
        outOfBounds(voice.common.param8, where + " common", found);
        outOfBounds(voice.insertion.param8, where + " insertion", found);
        outOfBounds(voice.insertion.param16, where + " insertion", found);
        for (uint16_t e = 0; e < voice.elements.size(); ++e) {
            outOfBounds(voice.elements[e].param8, where + " element " + std::to_string(e), found);
            outOfBounds(voice.elements[e].param16, where + " element " + std::to_string(e), found);
        }
        outOfBounds(voice.audition.param8, where + " audition", found);
        outOfBounds(voice.audition.param16, where + " audition", found);
    }
    EXPECT_TRUE(found.empty()) << found.size() << " values, the first " << found.front();
}

TEST(J7RIMemAPITest, StartUpAndTeardownDriveTheProtocolObjectsInOrder)
{
    std::vector<std::string> log;
    MemAPIHolder memapi = makeMemAPI(recordingOptions(log));
    EXPECT_EQ((std::vector<std::string>{"portNameManager", "createSyncObjects", "createReceiveSide"}), log);
    log.clear();
    memapi.reset();
    // The receive side stops before the first member goes: its threads ask the
    // memory API through its virtual functions, which the destructors rewrite.
    EXPECT_EQ((std::vector<std::string>{"stopReceiveSide", "releaseMidiPort", "~protocol"}), log);
}

namespace {

// Input the protocol objects were handed, counted apart once they began to go.
struct DeliveryCounts {
    std::atomic<bool> going{false};
    std::atomic<int> beforeTeardown{0};
    std::atomic<int> whileGoing{0};
};

// Protocol objects that count the input they are handed and, as they go,
// stop the thread delivering it: it delivers through the whole teardown up
// to their own destruction.
class DeliveryCountingProtocol : public RecordingProtocol {
public:
    DeliveryCountingProtocol(std::vector<std::string>& log, DeliveryCounts& counts, std::function<void()> onGone)
        : RecordingProtocol(log), m_counts(counts), m_onGone(std::move(onGone))
    {
    }
    ~DeliveryCountingProtocol() override
    {
        m_counts.going = true;
        m_onGone();
    }

    void enqueueReceive(const unsigned char*, int) override { count(); }
    bool enqueueFromInstrument(std::span<const QByteArray>) override
    {
        count();
        return hasReceiveSide();
    }

private:
    void count() { ++(m_counts.going ? m_counts.whileGoing : m_counts.beforeTeardown); }

    DeliveryCounts& m_counts;
    std::function<void()> m_onGone;
};

} // namespace

TEST(J7RIMemAPITest, InputArrivingDuringTeardownNeverReachesTheProtocolObjectsAsTheyGo)
{
    const unsigned char sysex[] = {0xF0, 0x7D, 0x00, 0x00, 0x01, 0xF7};
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::string> log;
        DeliveryCounts counts;
        std::atomic<bool> stop{false};
        std::thread delivery;
        J7RStartupOptions_vst_kelta_keltb options = quietProbe();
        options.protocol = [&](J7RIMemAPI&) {
            return std::make_unique<DeliveryCountingProtocol>(log, counts, [&] {
                stop = true;
                delivery.join();
            });
        };
        MemAPIHolder memapi = makeMemAPI(std::move(options));
        J7RIMemAPI* raw = memapi.get();
        delivery = std::thread([&stop, raw, &sysex] {
            while (!stop) {
                raw->MAPI_readMIDIFromPort(1, sysex, sizeof sysex, false, false);
                std::this_thread::yield();
            }
        });
        ASSERT_TRUE(waitFor([&] { return counts.beforeTeardown > 0; }));
        memapi.reset();
        EXPECT_FALSE(delivery.joinable());
        EXPECT_EQ(0, counts.whileGoing);
    }
}

TEST(J7RIMemAPITest, StartedOffTheGuiThreadItPostsTheGuiWork)
{
    std::vector<std::string> log;
    J7RIMemAPI* made = nullptr;
    std::thread([&] { made = makeMemAPI(recordingOptions(log)).release(); }).join();
    MemAPIHolder memapi(made);
    EXPECT_EQ((std::vector<std::string>{"portNameManager", "createReceiveSide"}), log);
    EXPECT_TRUE(waitFor([&] { return log.size() == 3; }));
    EXPECT_EQ("createSyncObjects", log.back());
}

TEST(J7RIMemAPITest, WithoutHostConnectionTheHostTypeIsAnyOtherHost)
{
    MemAPIHolder memapi = makeMemAPI();
    EXPECT_EQ(VstIVstConnect_vst_kelta_keltb::kOtherHost, memapi->MAPI_getVSTHostType());
    memapi->MAPI_setVSTConnectInterface(nullptr);
    EXPECT_EQ(VstIVstConnect_vst_kelta_keltb::kOtherHost, memapi->MAPI_getVSTHostType());
}

// The edit path reads the online state from a flag, not from the model: the
// flag must follow the editor state's online value whichever way it changes.
TEST(J7RIMemAPITest, TheOnlineFlagFollowsTheEditorStatesOnlineValueHoweverItChanges)
{
    constexpr short kState = 202;
    constexpr short kOnline = 3;
    const auto write = [](J7RIMemAPI& api, int value) {
        api.MAPI_setIndParam(kState, kOnline, 0, value, 0xFFFFFFFF, IMemAPI::kPostDefault);
    };
    struct Case {
        const char* reason;
        std::function<void(J7RIMemAPI&)> change;
        bool online;
    };
    const Case cases[] = {
        {"a fresh editor is offline", [](J7RIMemAPI&) {}, false},
        {"ready is online", [&](J7RIMemAPI& api) { write(api, 2); }, true},
        {"online but not ready is not", [&](J7RIMemAPI& api) { write(api, 1); }, false},
        {"a value above the range is held at ready", [&](J7RIMemAPI& api) { write(api, 7); }, true},
        {"ready, then offline again",
         [&](J7RIMemAPI& api) {
             write(api, 2);
             write(api, 0);
         },
         false},
        {"ready, then the editor falls back",
         [&](J7RIMemAPI& api) {
             write(api, 2);
             api.MAPI_changeOffline();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        MemAPIHolder memapi = makeMemAPI(quietProbe());
        c.change(*memapi);
        EXPECT_EQ(c.online, memapi->MAPI_getIndParam(kState, kOnline, 0, false) == 2) << "the model's own value";
        EXPECT_EQ(c.online, memapi->isOnline());
    }
}

TEST(J7RIMemAPITest, WaitsForAnEditorPortOnceAndLeavesTheListWhenConnectedOrGone)
{
    std::vector<std::string> log;
    RecordingProtocol* protocol = nullptr;
    MemAPIHolder memapi = makeMemAPI(recordingOptions(log, &protocol));
    J7RIMemAPI* raw = memapi.get();
    memapi->engine().updateGlMemAPIList();
    memapi->engine().updateGlMemAPIList();
    EXPECT_EQ(1, ConsoleProcess_vst_kelta_keltb::waitingMemAPIs().count(raw));
    protocol->editorPorts = true;
    memapi->engine().updateGlMemAPIList();
    EXPECT_EQ(0, ConsoleProcess_vst_kelta_keltb::waitingMemAPIs().count(raw));
    protocol->editorPorts = false;
    memapi->engine().updateGlMemAPIList();
    memapi.reset();
    EXPECT_EQ(0, ConsoleProcess_vst_kelta_keltb::waitingMemAPIs().count(raw));
}
