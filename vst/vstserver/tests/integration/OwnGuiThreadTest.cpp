// A host without a Qt application (a plain X11 program): the bridge starts
// the process's GUI thread itself, answers the host's thread from there and
// puts the editor into the host's own X11 window. Runs on an X server of
// its own (scripts/with-xvfb.sh).
#include "vst/vstserver/CVSTEditorConnect.h"
#include "vst/vstserver/GuiThreadCall.h"
#include "vst/vstserver/ProcessGuiThread.h"

#include "console/host/BridgeEntryPoints.h"
#include "console/host/BridgeResults.h"
#include "console/memapi/J7RIMemAPI.h"

#include "genericeditor/page/CompIPropertyPage.h"

#include "framework/appserver/CForeignWindowWrapper.h"
#include "framework/appserver/tests/integration/XHostWindows.h"
#include "framework/transport/MidiDrivers.h"
#include "framework/transport/VirtualMidiDriver.h"
#include "framework/utilities/GuiThread.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QThread>

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

// This hand-written declaration has to match the definition exactly. A C linkage name carries no
// parameter types, so a mismatch would still link and show itself only at run time.
extern "C" void getVSTEditorConnectObject(VstIEditorConnect_vst_kelta_keltb** out);

namespace {

using BridgeResults_vst_kelta_keltb::kFailed;
using BridgeResults_vst_kelta_keltb::kOk;
using VstServer_vst_kelta_keltb::callOnGuiThread;
using VstServer_vst_kelta_keltb::CVSTEditorConnect;

// The host program: no Qt application of its own, the X server of the run,
// no desktop session bus, the test's own settings store and MIDI service.
class PlainHost : public testing::Environment {
public:
    // googletest calls this before the first test, and so before any fixture asks for a bridge.
    // The platform variable has to be in place by then, because Qt reads it while the application
    // object is being built.
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        QStandardPaths::setTestModeEnabled(true);
        Transport_vst_kelta_keltb::MidiDrivers::use(std::make_shared<Transport_vst_kelta_keltb::VirtualMidiDriver>());
    }
};
// googletest takes ownership of the environment and deletes it, hence the bare new. Initialising
// this variable registers it before the tests are started.
[[maybe_unused]] testing::Environment* const host = testing::AddGlobalTestEnvironment(new PlainHost);

// A bridge is given back through its own release(), not through delete. unique_ptr skips the
// deleter when it holds null, so a bridge that was never made is fine here.
struct ReleaseBridge {
    void operator()(VstIEditorConnect_vst_kelta_keltb* bridge) const { bridge->release(); }
};

// Each test gets a new fixture and with it a bridge of its own, while the GUI thread belongs to
// the process and carries over from test to test.
class APlainHost : public testing::Test {
protected:
    APlainHost()
    {
        // Starts as null so that a factory that writes nothing is noticed. A constructor cannot
        // use ASSERT macros, so each test checks the bridge itself first.
        VstIEditorConnect_vst_kelta_keltb* made = nullptr;
        getVSTEditorConnectObject(&made);
        bridge.reset(made);
    }
    // The cast is unchecked and holds only while the factory makes CVSTEditorConnect objects.
    CVSTEditorConnect* ours() const { return static_cast<CVSTEditorConnect*>(bridge.get()); }

    std::unique_ptr<VstIEditorConnect_vst_kelta_keltb, ReleaseBridge> bridge;
};

TEST_F(APlainHost, GetsAGuiThreadOfTheBridgesOwnThatOutlivesItsBridges)
{
    ASSERT_NE(bridge, nullptr);
    EXPECT_TRUE(VstServer_vst_kelta_keltb::ownGuiThread());
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    // The application object lives in the thread that made it, so a different thread here means
    // the bridge did not turn the test's thread into the GUI thread.
    EXPECT_NE(QCoreApplication::instance()->thread(), QThread::currentThread());
    // The same question is put twice, directly and through the GUI thread, and has to get opposite
    // answers. The fallback is false, so a call that never ran cannot pass for a yes.
    EXPECT_FALSE(NS_Utilities_vst_kelta_keltb::mainThreadRunning());
    EXPECT_TRUE(callOnGuiThread<bool>([] { return NS_Utilities_vst_kelta_keltb::mainThreadRunning(); }, false));

    // Drops the test's only bridge before the next one is made, so the second initialize()
    // succeeds only if the GUI thread kept running without it.
    bridge.reset();
    VstIEditorConnect_vst_kelta_keltb* second = nullptr;
    getVSTEditorConnectObject(&second);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->initialize(), kOk);
    second->release();
}

TEST_F(APlainHost, IsAnsweredAFailureWhenTheGuiThreadDoesNotComeInTimeAndTheCallRunsLater)
{
    ASSERT_NE(bridge, nullptr);
    std::atomic<int> ran{0};
    // Keeps the GUI thread busy for 600 ms, so the next call, which waits 100 ms at most, cannot
    // start in time.
    VstServer_vst_kelta_keltb::postToGuiThread([] { std::this_thread::sleep_for(std::chrono::milliseconds(600)); });
    // The caller gets the fallback -1 rather than 7, yet the function stays queued and runs once
    // the sleep is over. It refers to the local counter, which therefore has to outlive the late
    // run.
    EXPECT_EQ(callOnGuiThread<int>(
                  [&ran] {
                      ++ran;
                      return 7;
                  },
                  -1, 100),
              -1);
    // Reading the counter on the GUI thread puts the read behind the late call, which also keeps
    // the counter alive until that call is done. A result of 1 means it was neither dropped nor
    // run twice.
    EXPECT_EQ(callOnGuiThread<int>([&ran] { return ran.load(); }, -1), 1);
}

TEST_F(APlainHost, SavesAndLoadsItsStateFromTheHostsThread)
{
    ASSERT_NE(bridge, nullptr);
    ASSERT_EQ(bridge->initialize(), kOk);
    constexpr unsigned int kVolume1 = 37012000;
    const auto setVolume = [&](int value) {
        callOnGuiThread<int>([this, value] { return ours()->memoryApi()->MAPI_setVSTParam(kVolume1, value); }, -1);
    };
    setVolume(21);
    const std::vector<char>* saved = bridge->getSaveData();
    ASSERT_NE(saved, nullptr);
    // The vector belongs to the bridge, so the bytes are copied before further calls are made on
    // it.
    const std::vector<char> state = *saved;
    // Moves the value away from the saved one, so the 21 read at the end can only come from the
    // loaded state.
    setVolume(99);
    bridge->setLoadData(state.data(), unsigned(state.size()), 1);
    EXPECT_EQ(bridge->getVSTValue(kVolume1), 21);
}

// A host reads every parameter's limits, value and value texts as it makes
// an instance, and the values again as it connects: the bridge answers them
// in one call on its GUI thread, the same as its getters one by one.
TEST_F(APlainHost, AnswersAParametersFactsInOneGoAsItsGettersDoOneByOne)
{
    ASSERT_NE(bridge, nullptr);
    ASSERT_EQ(bridge->initialize(), kOk);
    constexpr unsigned int kVolume1 = 37012000;
    callOnGuiThread<int>([this] { return ours()->memoryApi()->MAPI_setVSTParam(kVolume1, 33); }, -1);
    VstIEditorConnect_vst_kelta_keltb::ParameterFacts facts;
    bridge->getParameterFacts(kVolume1, 4096, facts);
    EXPECT_EQ(facts.minimum, bridge->getParamMin(kVolume1));
    EXPECT_EQ(facts.maximum, bridge->getParamMax(kVolume1));
    EXPECT_EQ(facts.value, 33);
    // Stops the test on a reversed range, for which the unsigned size computed next would be
    // meaningless.
    ASSERT_LT(facts.minimum, facts.maximum);
    ASSERT_EQ(facts.texts.size(), std::size_t(facts.maximum - facts.minimum + 1));
    // Samples every ninth value. The texts are indexed from the minimum, so with a minimum of -64
    // the value -55 would be at index 9.
    for (int value = facts.minimum; value <= facts.maximum; value += 9) {
        std::string one;
        bridge->getDisplayStringForValue(kVolume1, value, one);
        EXPECT_FALSE(one.empty()) << value;
        EXPECT_EQ(facts.texts[std::size_t(value - facts.minimum)], one) << value;
    }
    // A range includes both ends: 0 to 127 has 128 values, and a limit of 127 is one too few for
    // it. The facts object is reused, so the call also has to clear the texts left from before.
    bridge->getParameterFacts(kVolume1, facts.maximum - facts.minimum, facts);
    EXPECT_TRUE(facts.texts.empty()) << "a range as wide as the limit has no list of texts";

    // Several parameters in one call, each as asked alone.
    const unsigned int ids[] = {kVolume1, 37013003, 19001000, 201005000};
    VstIEditorConnect_vst_kelta_keltb::ParameterFacts together[std::size(ids)];
    bridge->getParametersFacts(ids, std::size(ids), 4096, together);
    for (std::size_t i = 0; i < std::size(ids); ++i) {
        VstIEditorConnect_vst_kelta_keltb::ParameterFacts alone;
        bridge->getParameterFacts(ids[i], 4096, alone);
        EXPECT_EQ(together[i].minimum, alone.minimum) << ids[i];
        EXPECT_EQ(together[i].maximum, alone.maximum) << ids[i];
        EXPECT_EQ(together[i].value, alone.value) << ids[i];
        EXPECT_EQ(together[i].texts, alone.texts) << ids[i];
    }
    // Two equal answers could both be wrong, so the value set above is checked by number as well.
    EXPECT_EQ(together[0].value, 33);
    int values[std::size(ids)];
    bridge->getVSTValues(ids, std::size(ids), values);
    for (std::size_t i = 0; i < std::size(ids); ++i)
        EXPECT_EQ(values[i], bridge->getVSTValue(ids[i])) << ids[i];
}

// Two instances in one process: the second answers the value texts the
// first read (kept for the process) the same as its own memory API names
// them, while each keeps its own values.
TEST_F(APlainHost, SharesValueTextsWithAnotherInstanceButNotItsValues)
{
    ASSERT_NE(bridge, nullptr);
    ASSERT_EQ(bridge->initialize(), kOk);
    VstIEditorConnect_vst_kelta_keltb* made = nullptr;
    getVSTEditorConnectObject(&made);
    // Being a local, the second instance is released before the fixture's bridge, so both are
    // alive throughout the test.
    std::unique_ptr<VstIEditorConnect_vst_kelta_keltb, ReleaseBridge> other(made);
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(other->initialize(), kOk);
    struct Case {
        unsigned int paramId;
        const char* why;
    };
    const Case cases[] = {
        {37012000, "part 1's volume: plain numbers"},
        {37013003, "part 4's pan: texts with sides"},
        {19001000, "an assignable function: a bridge-given step count"},
    };
    for (const Case& c : cases) {
        VstIEditorConnect_vst_kelta_keltb::ParameterFacts first;
        // The fixture's bridge asks first, so the second instance can be answered from texts that
        // are already kept.
        bridge->getParameterFacts(c.paramId, 4096, first);
        VstIEditorConnect_vst_kelta_keltb::ParameterFacts second;
        other->getParameterFacts(c.paramId, 4096, second);
        EXPECT_EQ(second.texts, first.texts) << c.why;
        // Has to be an ASSERT, since the loop below indexes the texts by value.
        ASSERT_EQ(second.texts.size(), std::size_t(second.maximum - second.minimum + 1)) << c.why;
        for (int value = second.minimum; value <= second.maximum; ++value) {
            std::string own;
            other->getDisplayStringForValue(c.paramId, value, own);
            EXPECT_EQ(second.texts[std::size_t(value - second.minimum)], own) << c.why << ", value " << value;
        }
    }

    constexpr unsigned int kVolume1 = 37012000;
    const auto setVolume = [](VstIEditorConnect_vst_kelta_keltb& in, int value) {
        callOnGuiThread<int>(
            [&in, value] { return static_cast<CVSTEditorConnect&>(in).memoryApi()->MAPI_setVSTParam(kVolume1, value); },
            -1);
    };
    // Both instances are set before either is read. With a store shared between them, the later 99
    // would show up in the first one too.
    setVolume(*bridge, 21);
    setVolume(*other, 99);
    VstIEditorConnect_vst_kelta_keltb::ParameterFacts facts;
    bridge->getParameterFacts(kVolume1, 4096, facts);
    EXPECT_EQ(facts.value, 21) << "the other instance's value is not this one's";
    other->getParameterFacts(kVolume1, 4096, facts);
    EXPECT_EQ(facts.value, 99);
}

TEST_F(APlainHost, SeesTheEditorInItsOwnX11Window)
{
    ASSERT_NE(bridge, nullptr);
    AppServerXTest::HostWindows windows(false);
    ASSERT_TRUE(windows.ready());
    ASSERT_EQ(bridge->initialize(), kOk);
    tagRECT rect{};
    ASSERT_EQ(bridge->getEditorWindowRect(&rect), kOk);
    // An X11 window id is an integer, so it is widened to pointer size before it travels as the
    // host's window pointer.
    ASSERT_EQ(bridge->createEditorWindow(reinterpret_cast<void*>(intptr_t(windows.view())), rect), kOk);
    EXPECT_EQ(bridge->showEditorWindow(), kOk);

    // Looks at the widgets on the GUI thread, where they live. A missing page or wrapper, a wrong
    // parent or size, or a call that is not answered in time all count as not embedded yet.
    const auto embedded = [&] {
        return callOnGuiThread<bool>(
            [this, &windows, rect] {
                auto* wrapper = ours()->page() != nullptr ? ours()->page()->wrapper() : nullptr;
                return wrapper != nullptr && wrapper->windowHandle() != nullptr &&
                       windows.parentOf(wrapper->winId()) == Window(windows.view()) &&
                       wrapper->size() == QSize(rect.right - rect.left, rect.bottom - rect.top);
            },
            false);
    };
    // The X server handles window changes asynchronously, so the state is polled every 20 ms for
    // up to ten seconds instead of being checked once.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!embedded() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(embedded());

    EXPECT_EQ(bridge->closeEditorWindow(), kOk);
    // The fallback false makes an unanswered call fail the test instead of passing for a page that
    // is gone.
    EXPECT_EQ(callOnGuiThread<bool>([this] { return ours()->page() == nullptr; }, false), true);
}

TEST_F(APlainHost, IsRefusedAViewInAWindowThatIsNotThere)
{
    ASSERT_NE(bridge, nullptr);
    ASSERT_EQ(bridge->initialize(), kOk);
    const tagRECT rect{0, 0, 1014, 679};
    // The rectangle is well formed and the id is not zero, so the refusal has to come from the
    // window itself. Xlib's default error handler ends the process, so getting a result back
    // matters too.
    EXPECT_EQ(bridge->createEditorWindow(reinterpret_cast<void*>(intptr_t(0x7ffffff)), rect), kFailed);
}

} // namespace
