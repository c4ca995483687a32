#pragma once

#include "EvtSrvTestSupport.h"
#include "ForkedPeer.h"

#include "servers/evtsrv/EvtBehave.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <thread>

namespace EvtSrvTest {

// What an echo server does with an event, by event type.
enum EchoType : unsigned int {
    Echo_Reply = 1,    // answers value + 1 (synchronous)
    Echo_Back = 2,     // sends value + 100 back to the sender as type 20
    Echo_GoLocal = 3,  // goes local, dropping its clients, and ends its loop
    Echo_Die = 4,      // ends its process at once, cleaning nothing up
    Echo_Silent = 5,   // gives no reply
    Echo_CallBack = 6, // sends type 21 to the sender while it waits: value = flags,
                       // plus Echo_CallBackAsync; replies with that send's result
    Echo_Count = 8,    // answers how many events of type 9 reached it
    Echo_Counted = 9,  // counted, nothing else
};
inline constexpr uint32_t Echo_CallBackAsync = 0x100;

class EchoPort : public RecordingPort {
public:
    using RecordingPort::RecordingPort;

    unsigned int receiveMain(const char* sender, unsigned int type, MemoryHolder* in, MemoryHolder* out) override
    {
        if (type == Echo_Counted) {
            ++counted;
            return EvtRes_Success;
        }
        uint32_t value = 0;
        in->read(value);
        MemoryHolder event(8);
        switch (type) {
        case Echo_Back:
            event.write(value + 100);
            return sendClientPort(getClientPortIndex(sender), 20, &event, nullptr, 0);
        case Echo_GoLocal:
            makeLocal(nullptr);
            stop = true;
            return EvtRes_Success;
        case Echo_Die:
            _exit(3);
        case Echo_Silent:
            return EvtRes_DiscardReturn;
        case Echo_CallBack: {
            event.write(value);
            MemoryHolder reply(0);
            const bool async = value & Echo_CallBackAsync;
            const unsigned int result = sendClientPort(getClientPortIndex(sender), 21, &event,
                                                       async ? nullptr : &reply, value & 0xFF);
            if (out) {
                out->clear();
                out->write<uint32_t>(result);
            }
            return EvtRes_Success;
        }
        case Echo_Count:
            if (out) {
                out->clear();
                out->write<uint32_t>(counted);
            }
            return EvtRes_Success;
        default:
            if (out) {
                out->clear();
                out->write<uint32_t>(value + 1);
            }
            return EvtRes_Success;
        }
    }
    unsigned int receiveConnection(const char* client, MemoryHolder* in, MemoryHolder* out) override
    {
        if (std::string(client) == "Denied")
            return EvtRes_DenyConnect;
        return EventPort::receiveConnection(client, in, out);
    }

    bool stop = false;
    uint32_t counted = 0;
};

inline bool waitForFile(const std::string& path)
{
    for (int i = 0; i < 5000; ++i) {
        if (access(path.c_str(), F_OK) == 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// The file whose appearance lets the echo server `name` end, in the private
// runtime folder that the test and its forked server share.
inline std::string releasePath(const char* name)
{
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    return std::string(folder ? folder : ".") + "/" + name + ".release";
}

// The body of a forked echo server: serves under `name` until it goes local
// or its test releases it, and ends when released. Its sockets stay open
// until then, so that what it sent last still comes from a socket whose
// owner the receiver can check.
inline int runEchoServer(unsigned int conBehave, const char* name,
                         const std::function<void(EventPortManager&)>& setUp = {})
{
    EventPortManager manager(conBehave);
    if (setUp)
        setUp(manager);
    EchoPort port(&manager);
    if (port.makePublic(name, nullptr) != EvtRes_Success)
        return 10;
    const std::string release = releasePath(name);
    {
        std::unique_lock lock(manager.getMutex());
        while (!port.stop && access(release.c_str(), F_OK) != 0)
            manager.receiveEvent(50);
    }
    waitForFile(release);
    return 0;
}

// Sends `value` as event `type` to the client's first server.
inline uint32_t sendValue(RecordingPort& port, unsigned int type, uint32_t value, MemoryHolder* out)
{
    MemoryHolder in(8);
    in.write(value);
    return port.sendServerPort(0, type, &in, out, 0);
}

// The echo server, while it serves the client's synchronous event, sends one
// back to the client, which is waiting for its reply: what becomes of it
// follows its flags.
inline void expectWaitingClientFollowsFlags(RecordingPort& client, EventPortManager& manager)
{
    struct Case {
        uint32_t flags;
        unsigned int peerSees;
        std::size_t seenInWait;
        std::size_t seenAfter;
    };
    const Case cases[] = {
        {EvtBehave_Void, EvtRes_Retry, 0, 0},
        {EvtBehave_DiscardSync, EvtRes_Discard, 0, 0},
        {EvtBehave_BypassSync, EvtRes_Success, 1, 1},
        {Echo_CallBackAsync, EvtRes_Success, 0, 1},
    };
    for (const Case& c : cases) {
        client.received.clear();
        MemoryHolder out(0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(sendValue(client, Echo_CallBack, c.flags, &out), EvtRes_Success);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(firstValue(out), c.peerSees) << c.flags;
        EXPECT_EQ(client.received.size(), c.seenInWait) << c.flags;
        ASSERT_TRUE(pumpUntil(manager, [&] { return client.received.size() == c.seenAfter; })) << c.flags;
    }
}

// The server keeps silent, and the client's wait ends in its time-out; then
// the server process ends with status 3.
inline void expectSilenceTimesOutThenThePeerEnds(RecordingPort& client, ForkedPeer& peer)
{
    MemoryHolder out(0);
    EXPECT_EQ(sendValue(client, Echo_Silent, 0, &out), EvtRes_TimeOut);
    EXPECT_EQ(sendValue(client, Echo_Die, 0, nullptr), EvtRes_Success);
    EXPECT_EQ(peer.wait(), 3);
}

// An echo server in a forked process and a client "Cli" of it here.
struct EchoConnection {
    std::unique_ptr<ForkedPeer> peer;
    std::unique_ptr<EventPortManager> manager;
    std::unique_ptr<RecordingPort> client;

    // This process's port manager, with `finder` when given, and its client
    // "Cli" connected to the server "Echo".
    void connectClient(unsigned int behave, EvtSrv_vst_kelta_keltb::PortFinder* finder = nullptr)
    {
        manager = std::make_unique<EventPortManager>(behave);
        if (finder)
            manager->setPortFinder(finder);
        client = std::make_unique<RecordingPort>(manager.get());
        ASSERT_EQ(client->connect("Echo", "Cli", nullptr, nullptr, 0), EvtRes_Success);
    }

    // Disconnects while the server still serves, then releases the server
    // and expects it to end well.
    void finish()
    {
        client.reset();
        manager.reset();
        std::ofstream{releasePath("Echo")};
        EXPECT_EQ(peer->wait(), 0);
    }

    // Connections the server refuses and ones to servers that are not there
    // (`unknown`) leave nothing behind, and the client's own still works.
    void expectRefusedAndUnknownLeaveNoConnection(std::initializer_list<const char*> unknown)
    {
        RecordingPort denied(manager.get());
        testing::internal::CaptureStderr();
        EXPECT_EQ(denied.connect("Echo", "Denied", nullptr, nullptr, 0), EvtRes_DenyConnect);
        for (const char* server : unknown)
            EXPECT_EQ(denied.connect(server, "Denied", nullptr, nullptr, 0), EvtRes_CanNotConnect) << server;
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(denied.getServerPortsSum(), 0u);
        MemoryHolder out(0);
        EXPECT_EQ(sendValue(*client, Echo_Reply, 1, &out), EvtRes_Success);
    }

    // The server going local drops the client, which hears of it.
    void expectGoingLocalDropsTheClient()
    {
        EXPECT_EQ(sendValue(*client, Echo_GoLocal, 0, nullptr), EvtRes_Success);
        ASSERT_TRUE(pumpUntil(*manager, [&] { return client->getServerPortsSum() == 0; }));
        EXPECT_EQ(client->droppedBy, std::vector<std::string>{"Echo"});
    }
};

// Synchronous and asynchronous events both ways, delayed ones included.
inline void expectEchoBothWays(RecordingPort& client, EventPortManager& manager)
{
    MemoryHolder out(0);
    EXPECT_EQ(sendValue(client, Echo_Reply, 41, &out), EvtRes_Success);
    EXPECT_EQ(firstValue(out), 42u);

    EXPECT_EQ(sendValue(client, Echo_Back, 5, nullptr), EvtRes_Success);
    ASSERT_TRUE(pumpUntil(manager, [&] { return !client.received.empty(); }));
    EXPECT_EQ(client.received[0].sender, "Echo");
    EXPECT_EQ(client.received[0].type, 20u);
    EXPECT_EQ(client.received[0].value, 105u);

    // Delayed events go out, each whole and in order, at a flush or before
    // the next ordinary event.
    const auto send = [&](uint32_t value, unsigned int behave) {
        MemoryHolder in(8);
        in.write(value);
        EXPECT_EQ(client.sendServerPort(0, Echo_Back, &in, nullptr, behave), EvtRes_Success) << value;
    };
    send(6, EvtBehave_CanDelay);
    send(7, EvtBehave_CanDelay);
    client.flush(0);
    send(8, EvtBehave_CanDelay);
    send(9, EvtBehave_CanDelay);
    send(10, EvtBehave_Void);
    ASSERT_TRUE(pumpUntil(manager, [&] { return client.received.size() == 6; }));
    for (uint32_t i = 1; i < 6; ++i)
        EXPECT_EQ(client.received[i].value, i + 105) << i;
}

} // namespace EvtSrvTest
