/*
 * Exercises EventPort and EventPortManager through small sets of ports living in one process: one
 * port is made public as a server, others connect to it by name, and events, replies and
 * disconnections pass between them. RecordingPort keeps what its hooks receive, so a test drives
 * one side and then reads the other side's vectors. A null out holder makes a send asynchronous,
 * and such an event is kept by the manager while its receiver is held, then replayed on resume.
 * The later cases close, drop or destroy ports in the middle of such a call, or end the manager
 * before its ports. Environment settings have to be in place before a manager is constructed, and
 * ports normally go before their manager.
 */
#include "EvtSrvTestSupport.h"

#include "servers/evtsrv/EvtBehave.h"

#include <gtest/gtest.h>

#include <memory>

using namespace EvtSrvTest;

namespace {

// Starts each test with "Cli" connected to "Srv" under index 0 on both sides. That connection
// already accounts for one entry in server.connections, which later counts and indexes include.
class EventPortTest : public testing::Test {
protected:
    // Member order matters: the environment is set before the manager is built, and destruction
    // runs in reverse, so the ports go first, then the manager, and the variables are restored
    // last.
    DirectOnlyEnv env;
    EventPortManager manager{ConBehave_Default};
    RecordingPort server{&manager};
    RecordingPort client{&manager};

    void SetUp() override
    {
        ASSERT_EQ(server.makePublic("Srv", nullptr), EvtRes_Success);
        ASSERT_EQ(client.connect("Srv", "Cli", nullptr, nullptr, 0), EvtRes_Success);
    }

    // Empties the holder before writing, so one holder can serve many sends. It returns the same
    // object, which lets a call pass &event(in, 41) as its argument.
    static MemoryHolder& event(MemoryHolder& holder, uint32_t value)
    {
        holder.clear();
        holder.write(value);
        return holder;
    }
};

} // namespace

TEST_F(EventPortTest, SynchronousSendReturnsTheReplyOnTheCallersThread)
{
    MemoryHolder in(16);
    MemoryHolder out(16);
    // Arguments are server index 0 and event type 7. Because out is given, the receiver handles
    // the event before the call returns: it reads 41 and writes 41 + 1 into out.
    EXPECT_EQ(client.sendServerPort(0, 7, &event(in, 41), &out, 0), EvtRes_Success);
    // Checked before firstValue, which rewinds the holder in order to read it.
    EXPECT_EQ(out.getPosition(), 32u);
    EXPECT_EQ(firstValue(out), 42u);
    ASSERT_EQ(server.received.size(), 1u);
    EXPECT_EQ(server.received[0].sender, "Cli");
    EXPECT_EQ(server.received[0].type, 7u);
    EXPECT_TRUE(server.received[0].sync);

    // The receiver's own return value comes back as the result of a synchronous send, even when it
    // isn't success. The overload without an index is used this time.
    server.answer = EvtRes_DoNothing;
    EXPECT_EQ(client.sendServerPort(7, &event(in, 1), &out, 0), EvtRes_DoNothing);
}

TEST_F(EventPortTest, AsynchronousSendsReachEveryClient)
{
    RecordingPort second(&manager);
    ASSERT_EQ(second.connect("Srv", "Two", nullptr, nullptr, 0), EvtRes_Success);
    EXPECT_EQ(server.getClientPortsSum(), 2u);
    // Indexes follow the order of connection: "Cli" is 0 and "Two" is 1. Index 2 is past the end
    // and yields an empty string, while an unknown name yields EvtPortIndex_Max.
    EXPECT_STREQ(server.getClientPortName(1), "Two");
    EXPECT_STREQ(server.getClientPortName(2), "");
    EXPECT_EQ(server.getClientPortIndex("Two"), 1u);
    EXPECT_EQ(server.getClientPortIndex("None"), EvtPortIndex_Max);
    EXPECT_EQ(client.getServerPortIndex("Srv"), 0u);
    EXPECT_EQ(client.getServerPortIndex("None"), EvtPortIndex_Max);

    MemoryHolder in(16);
    // Without an index the event goes to both clients. The next call names index 1, so "Two" ends
    // up with two events and "Cli" with one.
    EXPECT_EQ(server.sendClientPort(9, &event(in, 5), nullptr, 0), EvtRes_Success);
    EXPECT_EQ(server.sendClientPort(1, 10, &event(in, 6), nullptr, 0), EvtRes_Success);
    ASSERT_EQ(client.received.size(), 1u);
    ASSERT_EQ(second.received.size(), 2u);
    EXPECT_EQ(client.received[0].sender, "Srv");
    EXPECT_FALSE(client.received[0].sync);
    EXPECT_EQ(second.received[1].type, 10u);
    EXPECT_EQ(second.received[1].value, 6u);

    // Both indexes are one past the end: the server has clients 0 and 1, and the client has only
    // server 0.
    EXPECT_EQ(server.sendClientPort(2, 1, &in, nullptr, 0), EvtRes_OutOfIndex);
    EXPECT_EQ(client.sendServerPort(1, 1, &in, nullptr, 0), EvtRes_OutOfIndex);
}

TEST_F(EventPortTest, PortWithoutCarriersAnswersAsTheRulesSay)
{
    RecordingPort lonely(&manager);
    MemoryHolder in(16);
    // With no connections, an indexed send has no valid index at all, but a broadcast to nobody
    // counts as success, even with a null event. An unindexed send towards a server reports
    // EvtRes_DoNothing instead.
    EXPECT_EQ(lonely.sendClientPort(0, 1, &in, nullptr, 0), EvtRes_OutOfIndex);
    EXPECT_EQ(lonely.sendClientPort(1, &in, nullptr, 0), EvtRes_Success);
    EXPECT_EQ(lonely.sendServerPort(1, &in, nullptr, 0), EvtRes_DoNothing);
    EXPECT_EQ(lonely.sendClientPort(1, nullptr, nullptr, 0), EvtRes_Success);
}

TEST_F(EventPortTest, EmptyNamesAndDoubleConnectionsAreRefused)
{
    RecordingPort other(&manager);
    EXPECT_EQ(other.makePublic("", nullptr), EvtRes_InvalidName);
    EXPECT_EQ(other.makePublic(nullptr, nullptr), EvtRes_InvalidName);
    // The server name is what gets refused here; a null client name alone is allowed and leads to
    // a generated one.
    EXPECT_EQ(other.connect("", nullptr, nullptr, nullptr, 0), EvtRes_InvalidName);
    EXPECT_EQ(other.connect(nullptr, nullptr, nullptr, nullptr, 0), EvtRes_InvalidName);

    testing::internal::CaptureStderr();
    // A second connection to the same server is refused before anything is added, so both sides
    // still count one carrier afterwards.
    EXPECT_EQ(client.connect("Srv", "Cli", nullptr, nullptr, 0), EvtRes_AlreadyConnected);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "EventPort::connect:: already connected to [Srv].\n");
    EXPECT_EQ(client.getServerPortsSum(), 1u);
    EXPECT_EQ(server.getClientPortsSum(), 1u);
}

TEST_F(EventPortTest, ConnectionFailuresSpendTheRetryBudgetAndLeaveNoCarrier)
{
    RecordingPort other(&manager);
    testing::internal::CaptureStderr();
    EXPECT_EQ(other.connect("Nowhere", "Me", nullptr, nullptr, 0), EvtRes_CanNotConnect);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("can't get a server from [Me] to [Nowhere]"),
              std::string::npos);

    // A denial is retried like a missing server. DirectOnlyEnv allows three attempts, and the
    // server records each before answering, so connections holds one entry from SetUp plus three.
    server.connectionAnswer = EvtRes_DenyConnect;
    testing::internal::CaptureStderr();
    EXPECT_EQ(other.connect("Srv", "Me", nullptr, nullptr, 0), EvtRes_DenyConnect);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("can't connect to [Srv] - DenyConnect"),
              std::string::npos);
    EXPECT_EQ(server.connections.size(), 1u + 3u);
    EXPECT_EQ(server.getClientPortsSum(), 1u);
    EXPECT_EQ(other.getServerPortsSum(), 0u);

    // Any other refusal leaves no registration behind either.
    server.connectionAnswer = EvtRes_UnknownError;
    testing::internal::CaptureStderr();
    EXPECT_EQ(other.connect("Srv", "Me", nullptr, nullptr, 0), EvtRes_UnknownError);
    // The text is of no interest, but the capture has to be closed: googletest permits only one
    // stderr capture at a time.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(server.getClientPortsSum(), 1u);
}

TEST_F(EventPortTest, UnnamedClientsGetNumberedNames)
{
    RecordingPort a(&manager);
    RecordingPort b(&manager);
    ASSERT_EQ(a.connect("Srv", nullptr, nullptr, nullptr, 0), EvtRes_Success);
    ASSERT_EQ(b.connect("Srv", nullptr, nullptr, nullptr, 0), EvtRes_Success);
    // Numbered by one counter of the process, so that port managers of one
    // process, which share their name, never hand out the same client name.
    const std::string prefix = manager.getName();
    // Entry 0 is "Cli" from SetUp, so the unnamed clients are entries 1 and 2. Calling rfind with
    // position 0 tests whether the string starts with the prefix.
    ASSERT_EQ(server.connections[1].rfind(prefix, 0), 0u);
    ASSERT_EQ(server.connections[2].rfind(prefix, 0), 0u);
    // Only the distance between numbers is checked, since earlier connections in the process may
    // have moved the counter. If the first client gets 5, the second gets 6 and the one on the
    // other manager gets 7.
    const unsigned long first = std::stoul(server.connections[1].substr(prefix.size()));
    EXPECT_EQ(std::stoul(server.connections[2].substr(prefix.size())), first + 1);
    EXPECT_EQ(prefix.back(), '-');

    EventPortManager other(ConBehave_UseNothing & ~ConBehave_DisableSameAddressArea);
    RecordingPort otherServer(&other);
    RecordingPort otherClient(&other);
    otherServer.makePublic("Srv", nullptr);
    ASSERT_EQ(otherClient.connect("Srv", nullptr, nullptr, nullptr, 0), EvtRes_Success);
    EXPECT_EQ(otherServer.connections[0], prefix + std::to_string(first + 2));
}

TEST_F(EventPortTest, ServerGoingLocalDropsItsClients)
{
    RecordingPort second(&manager);
    ASSERT_EQ(second.connect("Srv", "Two", nullptr, nullptr, 0), EvtRes_Success);
    EXPECT_EQ(server.makeLocal(nullptr), EvtRes_Success);
    EXPECT_EQ(client.droppedBy, std::vector<std::string>{"Srv"});
    EXPECT_EQ(second.droppedBy, std::vector<std::string>{"Srv"});
    EXPECT_EQ(client.getServerPortsSum(), 0u);
    EXPECT_EQ(server.getClientPortsSum(), 0u);
    // The connection is already gone by now, yet disconnecting again still counts as success.
    EXPECT_EQ(client.disconnect("Srv", nullptr), EvtRes_Success);
    // Going local is announced to the clients only; the server's own disconnection hook doesn't
    // run for them, nor for the late disconnect above.
    EXPECT_TRUE(server.disconnections.empty());

    // Public again, reachable again.
    ASSERT_EQ(server.makePublic("Srv", nullptr), EvtRes_Success);
    EXPECT_EQ(client.connect("Srv", "Cli", nullptr, nullptr, 0), EvtRes_Success);
}

TEST_F(EventPortTest, BroadcastReachesEveryClientWhileClientsLeave)
{
    RecordingPort second(&manager);
    RecordingPort third(&manager);
    ASSERT_EQ(second.connect("Srv", "Two", nullptr, nullptr, 0), EvtRes_Success);
    ASSERT_EQ(third.connect("Srv", "Three", nullptr, nullptr, 0), EvtRes_Success);
    // The first client leaves on the event, the third drops the second.
    client.onReceive = [&](unsigned int) { client.disconnect("Srv", nullptr); };
    // The broadcast runs in connection order: Cli, Two, Three. Cli's departure must not make it
    // skip Two, and Two has its event before Three drops it, so each receives one and only Three
    // remains connected.
    third.onReceive = [&](unsigned int) { second.disconnect("Srv", nullptr); };

    MemoryHolder in(16);
    EXPECT_EQ(server.sendClientPort(9, &event(in, 5), nullptr, 0), EvtRes_Success);
    EXPECT_EQ(client.received.size(), 1u);
    EXPECT_EQ(second.received.size(), 1u);
    EXPECT_EQ(third.received.size(), 1u);
    EXPECT_EQ(server.getClientPortsSum(), 1u);

    // A server that goes local while it broadcasts stops there.
    ASSERT_EQ(client.connect("Srv", "Cli", nullptr, nullptr, 0), EvtRes_Success);
    third.onReceive = [&](unsigned int) { server.makeLocal(nullptr); };
    EXPECT_EQ(server.sendClientPort(9, &event(in, 6), nullptr, 0), EvtRes_Success);
    EXPECT_EQ(third.received.size(), 2u);
    // Still the one event from the first broadcast: the second never got this far.
    EXPECT_EQ(client.received.size(), 1u);
    EXPECT_EQ(server.getClientPortsSum(), 0u);
}

TEST_F(EventPortTest, DisconnectionsReachTheOtherSide)
{
    RecordingPort second(&manager);
    ASSERT_EQ(second.connect("Srv", "Two", nullptr, nullptr, 0), EvtRes_Success);
    // A client that leaves is reported to the server by client name; a client dropped by the
    // server hears the server's name instead. Either way both sides lose the carrier.
    EXPECT_EQ(client.disconnect("Srv", nullptr), EvtRes_Success);
    EXPECT_EQ(server.disconnections, std::vector<std::string>{"Cli"});
    EXPECT_EQ(client.getServerPortsSum(), 0u);

    EXPECT_EQ(server.disconnectClient("Two", nullptr), EvtRes_Success);
    EXPECT_EQ(second.droppedBy, std::vector<std::string>{"Srv"});
    EXPECT_EQ(server.getClientPortsSum(), 0u);
    EXPECT_EQ(second.getServerPortsSum(), 0u);
}

TEST_F(EventPortTest, HeldReceiverAnswersByTheEventsFlags)
{
    server.holdReceive();
    MemoryHolder in(16);
    MemoryHolder out(16);
    testing::internal::CaptureStderr();
    // A synchronous event can't be kept for later, because its caller expects the reply on return.
    // It fails with EvtRes_Retry and leaves nothing on the suspend stack.
    EXPECT_EQ(client.sendServerPort(0, 1, &event(in, 1), &out, 0), EvtRes_Retry);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "EventPort::sendServerPort:: can't send a synchronous event to [Srv].\n");
    EXPECT_TRUE(server.received.empty());
    EXPECT_EQ(manager.getSuspendStackSize(), 0u);

    // The bypass flag delivers despite the hold, while the discard flag drops the event instead of
    // keeping it. Hence exactly one event, type 2, is recorded.
    EXPECT_EQ(client.sendServerPort(0, 2, &event(in, 2), &out, EvtBehave_BypassSuspend), EvtRes_Success);
    EXPECT_EQ(client.sendServerPort(0, 3, &event(in, 3), nullptr, EvtBehave_DiscardSuspend), EvtRes_Discard);
    EXPECT_EQ(server.received.size(), 1u);

    // Called directly, receive reports the hold itself. An ordinary asynchronous send to a held
    // port reports success instead, as the replay tests show.
    EXPECT_EQ(server.receive("x", 4, &event(in, 4), nullptr, 0), EvtRes_Suspend);
    server.releaseReceive();
    // One release more than there were holds: the count must stay at zero rather than wrap around.
    server.releaseReceive();
    EXPECT_EQ(server.getHoldCount(), 0u);
}

TEST_F(EventPortTest, KeptEventsAreReplayedInOrderWhenSuspensionEnds)
{
    RecordingPort controller(&manager);
    // Holds the other ports of the manager but not the caller, as the two counts below show.
    controller.suspendOther();
    EXPECT_EQ(controller.getHoldCount(), 0u);
    EXPECT_EQ(server.getHoldCount(), 1u);

    MemoryHolder in(16);
    // The same holder is rewritten on each turn, so the values 10, 20 and 30 survive only if the
    // kept events don't depend on it. Success here means the event was accepted, not yet
    // delivered.
    for (uint32_t type = 1; type <= 3; ++type)
        EXPECT_EQ(client.sendServerPort(0, type, &event(in, type * 10), nullptr, 0), EvtRes_Success);
    EXPECT_TRUE(server.received.empty());
    EXPECT_EQ(manager.getSuspendStackSize(), 3u);

    EXPECT_EQ(controller.resume(), EvtRes_Success);
    ASSERT_EQ(server.received.size(), 3u);
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(server.received[i].type, i + 1);
        EXPECT_EQ(server.received[i].value, (i + 1) * 10);
        EXPECT_EQ(server.received[i].sender, "Cli");
        EXPECT_FALSE(server.received[i].sync);
    }
    EXPECT_EQ(manager.getSuspendStackSize(), 0u);
}

TEST_F(EventPortTest, NothingIsReplayedWhileAPortStillHoldsItself)
{
    MemoryHolder in(16);
    // Held twice, so the server is still closed when client.resume() runs and the kept event must
    // stay where it is.
    server.holdReceive();
    server.holdReceive();
    server.suspendOther();
    // The client port serves nobody, so it has no client at index 0; being held isn't what fails
    // this send.
    EXPECT_EQ(client.sendClientPort(0, 1, &event(in, 1), nullptr, 0), EvtRes_OutOfIndex);
    EXPECT_EQ(client.sendServerPort(0, 1, &event(in, 1), nullptr, 0), EvtRes_Success);
    client.resume();
    EXPECT_TRUE(server.received.empty());
    server.releaseReceive();
    // With the server's own holds gone, another suspend and resume pair brings the kept event
    // through, exactly once.
    server.suspendOther();
    server.resume();
    EXPECT_EQ(server.received.size(), 1u);
}

TEST_F(EventPortTest, EventKeptForAReceiverHeldAgainIsNotLost)
{
    RecordingPort controller(&manager);
    // RecordingPort records an event before calling this, so event 1 counts as received although
    // the port closes again during it. Types 2 and 3 don't close it, which lets the later replay
    // finish.
    server.onReceive = [this](unsigned int type) {
        if (type == 1)
            server.holdReceive(); // busy again after the first event
    };
    controller.suspendOther();
    MemoryHolder in(16);
    for (uint32_t type = 1; type <= 3; ++type)
        client.sendServerPort(0, type, &event(in, type), nullptr, 0);

    testing::internal::CaptureStderr();
    // The replay delivers event 1 and then meets a held receiver. Events 2 and 3 stay on the stack
    // in their order, and the stop is reported on stderr.
    controller.resume();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("can't execute while suspend"), std::string::npos);
    EXPECT_EQ(server.received.size(), 1u);
    EXPECT_EQ(manager.getSuspendStackSize(), 2u);

    server.releaseReceive();
    controller.suspendOther();
    controller.resume();
    ASSERT_EQ(server.received.size(), 3u);
    EXPECT_EQ(server.received[1].type, 2u);
    EXPECT_EQ(server.received[2].type, 3u);
}

TEST_F(EventPortTest, OneHolderKeptForSeveralReceiversReachesEachOnce)
{
    RecordingPort second(&manager);
    RecordingPort controller(&manager);
    ASSERT_EQ(second.connect("Srv", "Two", nullptr, nullptr, 0), EvtRes_Success);
    controller.suspendOther();
    MemoryHolder in(16);
    EXPECT_EQ(server.sendClientPort(5, &event(in, 77), nullptr, 0), EvtRes_Success);
    // Changed before the resume on purpose: had only a pointer to the holder been kept, the
    // receivers would read 99. Both must read 77, the second one too, although the first has
    // already read the event.
    event(in, 99); // the sender reuses its holder
    controller.resume();
    ASSERT_EQ(client.received.size(), 1u);
    ASSERT_EQ(second.received.size(), 1u);
    EXPECT_EQ(client.received[0].value, 77u);
    EXPECT_EQ(second.received[0].value, 77u);
}

TEST_F(EventPortTest, EventOfADestroyedSenderIsDropped)
{
    auto sender = std::make_unique<RecordingPort>(&manager);
    ASSERT_EQ(sender->connect("Srv", "Gone", nullptr, nullptr, 0), EvtRes_Success);
    RecordingPort controller(&manager);
    controller.suspendOther();
    MemoryHolder in(16);
    sender->sendServerPort(0, 1, &event(in, 1), nullptr, 0);
    // The sender has to be gone before the replay starts. Its event is then taken off the stack
    // without reaching the server, instead of being replayed for a port that no longer exists.
    sender.reset();
    controller.resume();
    EXPECT_TRUE(server.received.empty());
    EXPECT_EQ(manager.getSuspendStackSize(), 0u);
}

namespace {

// A server port of type Server made public as "Srv" and a client "Cli"
// connected to it, on a manager of their own.
template <typename Server> struct ConnectedTo {
    // Declared first for the same reason as in the fixture: the manager is built under these
    // settings, and both ports are destroyed before it.
    DirectOnlyEnv env;
    EventPortManager manager{ConBehave_Default};
    Server server{&manager};
    RecordingPort client{&manager};

    // Uses EXPECT because the ASSERT macros contain a return statement that a constructor can't
    // hold. A failed set-up therefore doesn't stop the test that uses it.
    ConnectedTo()
    {
        EXPECT_EQ(server.makePublic("Srv", nullptr), EvtRes_Success);
        EXPECT_EQ(client.connect("Srv", "Cli", nullptr, nullptr, 0), EvtRes_Success);
    }
};

// Drops the client that sent an event and then names it.
class FarewellPort : public EventPort {
public:
    using EventPort::EventPort;

    unsigned int receiveMain(const char* sender, unsigned int, MemoryHolder*, MemoryHolder*) override
    {
        disconnectClient(sender, nullptr);
        // Reading the name after the disconnect is the point: sender must stay valid for the whole
        // call, even once the connection it came from has been removed.
        farewells.push_back(sender);
        return EvtRes_Success;
    }

    std::vector<std::string> farewells;
};

} // namespace

TEST(EventPortLifecycleTest, SenderNameOutlivesAClientDroppedByTheReceiver)
{
    ConnectedTo<FarewellPort> pair;
    auto& server = pair.server;
    auto& client = pair.client;
    MemoryHolder in(16);
    // The holder stays empty because FarewellPort never reads it. The send must still return
    // success although its own connection disappears while it runs.
    EXPECT_EQ(client.sendServerPort(0, 1, &in, nullptr, 0), EvtRes_Success);
    EXPECT_EQ(server.farewells, std::vector<std::string>{"Cli"});
    EXPECT_EQ(client.droppedBy, std::vector<std::string>{"Srv"});
    EXPECT_EQ(client.getServerPortsSum(), 0u);
}

namespace {

// Stops serving from inside its connection hooks.
class ClosingPort : public EventPort {
public:
    using EventPort::EventPort;

    // Takes the base class's answer first and returns it unchanged, so the connecting code may be
    // told of an acceptance by a server that has just gone local.
    unsigned int receiveConnection(const char* client, MemoryHolder* in, MemoryHolder* out) override
    {
        const unsigned int result = EventPort::receiveConnection(client, in, out);
        if (closeOnConnection)
            makeLocal(nullptr);
        return result;
    }
    // Goes local while the client's disconnect call is still in progress further up the stack.
    void receiveDisconnection(const char* client, MemoryHolder* holder) override
    {
        EventPort::receiveDisconnection(client, holder);
        if (closeOnDisconnection)
            makeLocal(nullptr);
    }

    // Both flags start off, so that ConnectedTo can make its first connection normally; a test
    // turns them on afterwards.
    bool closeOnConnection = false;
    bool closeOnDisconnection = false;
};

} // namespace

TEST(EventPortLifecycleTest, ServerMayGoLocalInsideItsConnectionHooks)
{
    ConnectedTo<ClosingPort> pair;
    auto& server = pair.server;
    auto& client = pair.client;
    server.closeOnDisconnection = true;
    EXPECT_EQ(client.disconnect("Srv", nullptr), EvtRes_Success);
    EXPECT_EQ(client.getServerPortsSum(), 0u);
    EXPECT_EQ(server.getClientPortsSum(), 0u);

    // Needed because the disconnection hook has taken the server local; without it the connect
    // below would find no "Srv".
    ASSERT_EQ(server.makePublic("Srv", nullptr), EvtRes_Success);
    server.closeOnConnection = true;
    testing::internal::CaptureStderr();
    // The hook's acceptance doesn't count once the server has closed: connect reports an error and
    // the client keeps no carrier.
    EXPECT_EQ(client.connect("Srv", "Cli", nullptr, nullptr, 0), EvtRes_LpcPortError);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(client.getServerPortsSum(), 0u);
    EXPECT_EQ(pair.manager.getCarrierManagerSum(), 1u);
}

TEST(EventPortLifecycleTest, ManagerFinishesPortsAndReportsKeptEvents)
{
    DirectOnlyEnv env;
    // Held by pointer so that the test can end the manager while both ports are still alive, the
    // reverse of the usual order.
    auto manager = std::make_unique<EventPortManager>(ConBehave_Default);
    RecordingPort server(manager.get());
    RecordingPort client(manager.get());
    ASSERT_EQ(server.makePublic("Srv", nullptr), EvtRes_Success);
    ASSERT_EQ(client.connect("Srv", "Cli", nullptr, nullptr, 0), EvtRes_Success);
    server.holdReceive();
    MemoryHolder in(16);
    // Kept because the server is held and never delivered, so the empty holder is never read. It's
    // the event the manager reports when it ends.
    client.sendServerPort(0, 1, &in, nullptr, 0);

    testing::internal::CaptureStderr();
    manager.reset();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("left a suspend stack event"), std::string::npos);
    // The ports outlive the manager, so they must not keep a pointer to it. Their connections are
    // closed as well, and the client is told of it.
    EXPECT_EQ(server.getManager(), nullptr);
    EXPECT_EQ(client.getServerPortsSum(), 0u);
    EXPECT_EQ(server.getClientPortsSum(), 0u);
    EXPECT_EQ(client.droppedBy, std::vector<std::string>{"Srv"});
    // The manager has already finished this port. Finishing it again, as well as the destructors
    // that follow, has to work without a manager.
    client.finish();
}

TEST(EventPortLifecycleTest, ManagerEndsWithAPortRegisteredTwice)
{
    // A local service registers itself under its name besides the record
    // every port gets; the manager still finishes it once and ends.
    DirectOnlyEnv env;
    auto manager = std::make_unique<EventPortManager>(ConBehave_Default);
    RecordingPort local(manager.get());
    manager->addPort(&local, "Local");
    // One record comes from constructing the port and one from addPort, both pointing to the same
    // object.
    ASSERT_EQ(manager->getPortSum(), 2u);
    manager.reset();
    EXPECT_EQ(local.getManager(), nullptr);
}

TEST(EventPortLifecycleTest, DestroyedPortsLeaveTheirPeers)
{
    DirectOnlyEnv env;
    EventPortManager manager(ConBehave_Default);
    RecordingPort server(&manager);
    ASSERT_EQ(server.makePublic("Srv", nullptr), EvtRes_Success);
    {
        // The inner scope destroys the client without an explicit disconnect; the server must
        // still hear of it by name and lose the carrier.
        RecordingPort client(&manager);
        ASSERT_EQ(client.connect("Srv", "Cli", nullptr, nullptr, 0), EvtRes_Success);
    }
    EXPECT_EQ(server.disconnections, std::vector<std::string>{"Cli"});
    EXPECT_EQ(server.getClientPortsSum(), 0u);

    RecordingPort client(&manager);
    {
        // The opposite direction: here the server is destroyed first, and its surviving client is
        // notified and left without a server.
        RecordingPort other(&manager);
        ASSERT_EQ(other.makePublic("Other", nullptr), EvtRes_Success);
        ASSERT_EQ(client.connect("Other", "Cli", nullptr, nullptr, 0), EvtRes_Success);
    }
    EXPECT_EQ(client.droppedBy, std::vector<std::string>{"Other"});
    EXPECT_EQ(client.getServerPortsSum(), 0u);
    // Only server and the second client are still alive; the two ports destroyed in inner scopes
    // have removed their records.
    EXPECT_EQ(manager.getPortSum(), 2u);
}
