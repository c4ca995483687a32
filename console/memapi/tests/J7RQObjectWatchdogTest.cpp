/*
 * The tests here check how the online state steps down when heartbeats stop, and that regular
 * heartbeats hold it at Ready. The heartbeat period comes in through the start-up options, short
 * where the watchdog should expire and long where it should not. Signal counters on the Qt object
 * show that each step is announced once.
 */
#include "MemAPIFixture.h"

#include "console/addresses/InsideAddresses.h"
#include "console/qobject/J7RQObject.h"

#include <gtest/gtest.h>

using namespace ConsoleMemAPITest;
using namespace ConsoleAddresses_vst_kelta_keltb;
using MemAPI_vst_kelta_keltb::IMemAPI;

namespace {

MemAPIHolder makeWatchedMemAPI(int heartbeatMs)
{
    J7RStartupOptions_vst_kelta_keltb options;
    options.watchdogs = {heartbeatMs, 60000};
    return makeMemAPI(std::move(options));
}

// Counts a Qt object's bool signal, noting the last value.
struct SignalCount {
    // The slot holds this counter's own address, so a copy of the counter would not count. The Qt
    // object is also the connection's context, which ends the connection when that object goes.
    template <typename Signal> SignalCount(J7RQObject* object, Signal signal)
    {
        QObject::connect(object, signal, object, [this](bool on) {
            ++count;
            last = on;
        });
    }
    int count = 0;
    bool last = false;
};

int onlineState(const J7RIMemAPI& memapi)
{
    return memapi.MAPI_getIndParam(EditorState::element, EditorState::kOnline, 0, false);
}

void setOnline(J7RIMemAPI& memapi, int state)
{
    memapi.MAPI_setIndParam(EditorState::element, EditorState::kOnline, 0, state, 0xFFFFFFFF,
                            IMemAPI::kPostDefault);
}

} // namespace

TEST(J7RQObjectWatchdogTest, WithoutHeartbeatsTheEditorGoesOfflineOnceAtTheSecondPeriod)
{
    MemAPIHolder memapi = makeWatchedMemAPI(100);
    SignalCount selfJob(memapi->qObject(), &J7RQObject::selfJob);
    SignalCount selfCompare(memapi->qObject(), &J7RQObject::selfCompare);
    setOnline(*memapi, Online::Ready);
    ASSERT_TRUE(waitFor([&] { return onlineState(*memapi) == Online::Offline; }));
    EXPECT_EQ(1, selfJob.count);
    EXPECT_FALSE(selfJob.last);
    EXPECT_EQ(1, selfCompare.count); // on its way through "online"

    // Resting offline until the next heartbeat: nothing more is emitted.
    waitFor([] { return false; }, 500);
    // Five more periods of 100 ms have passed by now, so a watchdog that kept announcing would
    // have raised the count.
    EXPECT_EQ(1, selfJob.count);
}

TEST(J7RQObjectWatchdogTest, AHeartbeatEveryPeriodKeepsTheEditorOnline)
{
    MemAPIHolder memapi = makeWatchedMemAPI(2000);
    setOnline(*memapi, Online::Ready);
    for (int beat = 0; beat < 10; ++beat) {
        waitFor([] { return false; }, 200);
        // A beat comes about every 200 ms, a tenth of the 2000 ms period, which leaves ample slack
        // on a slow machine.
        memapi->qObject()->startHeartBeatTimer();
        EXPECT_EQ(Online::Ready, onlineState(*memapi)) << beat;
    }
}

TEST(J7RQObjectWatchdogTest, GoingOfflineFromOnlineChangesNothingElse)
{
    MemAPIHolder memapi = makeMemAPI();
    SignalCount selfCompare(memapi->qObject(), &J7RQObject::selfCompare);
    setOnline(*memapi, Online::Online);
    // The call lowers Ready to Online and does nothing from Online. So the first call here emits
    // no selfCompare, and the second, made from Ready, emits exactly one.
    EXPECT_EQ(0, memapi->MAPI_changeOffline());
    EXPECT_EQ(Online::Online, onlineState(*memapi));
    EXPECT_EQ(0, selfCompare.count);
    setOnline(*memapi, Online::Ready);
    memapi->MAPI_changeOffline();
    EXPECT_EQ(Online::Online, onlineState(*memapi));
    EXPECT_EQ(1, selfCompare.count);
}
