/*
 * Checks the identity handshake and the periodic active-sense probe against a port that records
 * what is written instead of sending it. The identity tests drive a CIdentityRequest from the test
 * thread, feed it hand-made replies and read the results from its signals and its awaiting state.
 * Its time-outs need the event loop, so these tests wait by pumping events. The probe tests simply
 * sleep, because the probe writes without any event loop on the test thread. The locking tests
 * hook into the port's write and call the object under test from a second thread, which can only
 * finish if that object's own lock is free.
 */
#include "console/midi/ActiveSenseRequest.h"
#include "console/midi/AddressConstants.h"
#include "console/midi/CIdentityRequest.h"
#include "console/midi/IdentityPort.h"
#include "console/midi/SysExMessages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace J7REditorMidi_vst_kelta_keltb;

// The time-outs reach the identity request through the event loop.
void ensureApplication()
{
    // QCoreApplication keeps references to argc and argv for as long as it lives, so these are
    // static like the application itself. Later calls find the instance and do nothing.
    if (QCoreApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "identity_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }
}

// Runs the event loop on the calling thread until the condition holds or 20 seconds pass. The
// condition is asked once more at the end, so a change made by the last events still counts.
bool waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return condition();
}

// Writes take the memory API's lock, as the memory API's own writes do.
class RecordingIdentityPort : public IdentityPort {
public:
    int writeMIDI(const unsigned char* bytes, int length) override
    {
        std::lock_guard memoryApi(m_memMutex);
        // Runs before the message is recorded and before m_mutex is taken, so the callback may
        // call written(), which does not yet show this message.
        if (onWrite)
            onWrite();
        std::lock_guard lock(m_mutex);
        m_written.emplace_back(bytes, bytes + length);
        return 0;
    }
    void lockMemAPI() override { m_memMutex.lock(); }
    void unlockMemAPI() override { m_memMutex.unlock(); }
    bool hasPrefs() const override { return prefs; }
    int deviceNumber() const override { return 3; }
    bool hasQtObject() const override { return true; }

    std::vector<std::vector<unsigned char>> written() const
    {
        std::lock_guard lock(m_mutex);
        return m_written;
    }
    std::size_t identityRequests() const
    {
        std::size_t n = 0;
        // Only a byte-for-byte match counts, so other messages sent through the port leave the
        // number alone.
        for (const auto& m : written())
            n += m == std::vector<unsigned char>(std::begin(CIdentityRequest::IdentityReqMsg),
                                                 std::end(CIdentityRequest::IdentityReqMsg));
        return n;
    }

    std::atomic<bool> prefs{true};
    // Called inside each write, the memory API's lock held.
    std::function<void()> onWrite;

private:
    mutable std::mutex m_mutex;
    // Recursive, because a thread that already holds it through lockMemAPI() may write and take it
    // again.
    std::recursive_mutex m_memMutex;
    std::vector<std::vector<unsigned char>> m_written;
};

// Member codes sit at bytes 8 and 9, the version at byte 10. A length of 14 cuts off the closing
// 0xF7, while 16 adds a second one.
std::vector<unsigned char> identityReply(unsigned char member1, unsigned char member2, unsigned char version,
                                         std::size_t length = 15)
{
    std::vector<unsigned char> reply = {0xF0, 0x7E, 0x00, 0x06, 0x02, 0x7D, 0x00, 0x00,
                                        member1, member2, version, 0x00, 0x00, 0x00, 0xF7};
    reply.resize(length, 0xF7);
    return reply;
}

// Scaled windows: 100 ms for the identity, 60 ms for the active sense.
class IdentityRequestTest : public ::testing::Test {
protected:
    IdentityRequestTest()
    {
        ensureApplication();
        // Connections to a lambda without a context object are direct, so the lists are already
        // filled when the emitting call returns.
        QObject::connect(&identity, &CIdentityRequest::emitMachineVersion, [this](int v) { versions.push_back(v); });
        QObject::connect(&identity, &CIdentityRequest::emitTimeOutErr, [this](int e) { errors.push_back(e); });
        QObject::connect(&identity, &CIdentityRequest::emitIncorrectHardware, [this] { ++incorrect; });
    }
    bool offer(const std::vector<unsigned char>& m) { return identity.isIdentityRequest(int(m.size()), m.data()); }

    // Declared before identity, which refers to it, so that it is built first and destroyed last.
    RecordingIdentityPort port;
    CIdentityRequest identity{port, 100, 60};
    std::vector<int> versions, errors;
    int incorrect = 0;
};

TEST_F(IdentityRequestTest, TheHandshakeSendsTheIdentityRequestOnTheFirstAnswerAndAcceptsItsReply)
{
    identity.sendSysEx();
    EXPECT_TRUE(identity.isAwaitingActiveSense());
    EXPECT_EQ(port.identityRequests(), 0u);
    identity.recieveActiveSense();
    EXPECT_FALSE(identity.isAwaitingActiveSense());
    EXPECT_EQ(port.identityRequests(), 1u);

    EXPECT_TRUE(offer(identityReply(KELTA_IDENTITY_MEMBER_CODE_1, KELTA_IDENTITY_MEMBER_CODE_2, 3)));
    EXPECT_EQ(identity.machineVersion(), 3);
    EXPECT_EQ(versions, std::vector<int>{3});
    // The same reply is refused the second time, since the first one settled the request.
    EXPECT_FALSE(offer(identityReply(KELTA_IDENTITY_MEMBER_CODE_1, KELTA_IDENTITY_MEMBER_CODE_2, 3)));

    // Nothing outstanding: no time-out follows.
    QElapsedTimer clock;
    clock.start();
    // 400 ms outlasts the 100 ms window and the retry's 100 ms together, so a leftover timer would
    // show up here.
    waitFor([&] { return clock.elapsed() > 400; });
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(port.identityRequests(), 1u);
}

TEST_F(IdentityRequestTest, RepliesAreCheckedByLengthKindAndMemberCode)
{
    struct Case {
        std::vector<unsigned char> reply;
        bool consumed;
        int incorrect;
    };
    const unsigned char m1 = KELTA_IDENTITY_MEMBER_CODE_1, m2 = KELTA_IDENTITY_MEMBER_CODE_2;
    auto wrongKind = identityReply(m1, m2, 2);
    wrongKind[1] = 0x7D;
    // Flipping the lowest bit of the first member code is still accepted, while flipping the next
    // bit, or the second code's lowest bit, reports incorrect hardware.
    const Case cases[] = {
        {identityReply(m1 ^ 1, m2, 2), true, 0},
        {identityReply(m1, m2, 2, 16), false, 0},
        {identityReply(m1, m2, 2, 14), false, 0},
        {wrongKind, false, 0},
        {identityReply(m1 ^ 2, m2, 2), false, 1},
        {identityReply(m1, m2 ^ 1, 2), false, 1},
    };
    for (const Case& c : cases) {
        incorrect = 0;
        identity.sendIdentityRequest();
        EXPECT_EQ(offer(c.reply), c.consumed);
        EXPECT_EQ(incorrect, c.incorrect);
        // A message of the wrong length or kind leaves the request waiting; an accepted reply or a
        // wrong member code ends it.
        EXPECT_EQ(identity.isAwaitingIdentity(), !c.consumed && c.incorrect == 0);
    }
}

TEST_F(IdentityRequestTest, ASilentInstrumentGetsOneRetryPerStageThenATimeOut)
{
    identity.recieveActiveSense();
    ASSERT_TRUE(waitFor([&] { return !errors.empty(); }));
    EXPECT_EQ(errors, std::vector<int>{1});
    EXPECT_EQ(port.identityRequests(), 2u);
    EXPECT_FALSE(identity.isAwaitingIdentity());

    errors.clear();
    identity.sendSysEx();
    ASSERT_TRUE(waitFor([&] { return !errors.empty(); }));
    EXPECT_EQ(errors, std::vector<int>{1});
    EXPECT_FALSE(identity.isAwaitingActiveSense());
    // Still the two requests of the first stage: without an active-sense answer no identity
    // request goes out.
    EXPECT_EQ(port.identityRequests(), 2u);
}

// The total recall starts a handshake under the memory API's lock, while
// a heartbeat on the pre-receive thread answers the probe and writes the
// identity request: the request's own lock must never be held around a
// write, or the two threads take the two locks in opposite orders.
TEST_F(IdentityRequestTest, WritesRunWithTheRequestsOwnLockFree)
{
    // Lives outside the callback because the destructor of a future from std::async waits for its
    // task. A blocked query thus gives a failed expectation after 5 seconds instead of a write
    // that never returns.
    std::future<bool> probe;
    bool freeDuringWrite = false;
    port.onWrite = [&] {
        probe = std::async(std::launch::async, [&] { return identity.isAwaitingIdentity(); });
        freeDuringWrite = probe.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    };

    port.lockMemAPI();
    identity.sendSysEx();
    port.unlockMemAPI();
    std::thread preReceive([&] { identity.recieveActiveSense(); });
    preReceive.join();
    // True means the request already counts as outstanding while its bytes are being written.
    EXPECT_TRUE(probe.get());
    EXPECT_TRUE(freeDuringWrite);
    EXPECT_EQ(port.identityRequests(), 1u);

    // The retry after a silent window writes from the GUI thread.
    freeDuringWrite = false;
    ASSERT_TRUE(waitFor([&] { return port.identityRequests() == 2u; }));
    EXPECT_TRUE(probe.get());
    EXPECT_TRUE(freeDuringWrite);

    freeDuringWrite = false;
    EXPECT_EQ(identity.sendIdentityRequest(), 0);
    EXPECT_TRUE(probe.get());
    EXPECT_TRUE(freeDuringWrite);
    // The callback refers to locals of this test, but the port and the request outlive them in the
    // fixture.
    port.onWrite = nullptr;
}

TEST(ActiveSenseRequestTest, ProbesWhilePreferencesExistAndRestartHoldsTheProbeBack)
{
    RecordingIdentityPort port;
    {
        ActiveSenseRequest probe(port, 40);
        QElapsedTimer clock;
        clock.start();
        while (port.written().size() < 2 && clock.elapsed() < 20000)
            QThread::msleep(5);
    }
    auto written = port.written();
    ASSERT_GE(written.size(), 2u);
    CParameterRequest expected;
    expected.setAddress(kActiveSenseAdrs);
    expected.setDeviceNumber(3);
    EXPECT_EQ(written[0], std::vector<unsigned char>(expected.data(), expected.data() + expected.size()));

    RecordingIdentityPort held;
    {
        ActiveSenseRequest probe(held, 400);
        // Twenty restarts 50 ms apart span about 1000 ms, more than two 400 ms intervals, yet none
        // lets an interval run out.
        for (int i = 0; i < 20; ++i) {
            probe.restart();
            QThread::msleep(50);
        }
    }
    EXPECT_TRUE(held.written().empty());

    RecordingIdentityPort withoutPrefs;
    withoutPrefs.prefs = false;
    {
        ActiveSenseRequest probe(withoutPrefs, 20);
        QThread::msleep(200);
    }
    EXPECT_TRUE(withoutPrefs.written().empty());
}

// The probe writes under the memory API's lock; a caller that holds that
// lock may restart or stop the probe, so the probe's own lock must be free
// while it writes.
TEST(ActiveSenseRequestTest, ProbesRunWithTheProbesOwnLockFree)
{
    RecordingIdentityPort port;
    std::atomic<ActiveSenseRequest*> running{nullptr};
    std::future<void> restart;
    std::atomic<int> probes{0};
    std::atomic<int> freeDuringWrite{0};
    port.onWrite = [&] {
        restart = std::async(std::launch::async, [&] { running.load()->restart(); });
        if (restart.wait_for(std::chrono::seconds(5)) == std::future_status::ready)
            ++freeDuringWrite;
        ++probes;
    };
    {
        ActiveSenseRequest probe(port, 200);
        running = &probe;
        // Restarting with the memory API's lock held takes the two locks in the order that a write
        // under the probe's own lock would reverse.
        port.lockMemAPI();
        probe.restart();
        port.unlockMemAPI();
        QElapsedTimer clock;
        clock.start();
        while (probes < 1 && clock.elapsed() < 20000)
            QThread::msleep(5);
    }
    if (restart.valid())
        restart.get();
    EXPECT_GE(probes.load(), 1);
    // Each write counts its success before it counts itself, so equal totals mean that every
    // restart finished during its write.
    EXPECT_EQ(freeDuringWrite.load(), probes.load());
}

} // namespace
