/*
 * Drives the proxy against the in-process MIDI service: how ports are named and numbered, which
 * identities are stored, how the service's comings and goings reach the receiver, and how messages
 * pass through selected ports. A proxy made and dropped in one statement stands for an earlier or
 * later start, with only the settings store between the two. Service notices are posted to the GUI
 * thread, so those tests must run the event loop through untilPosted(). MIDI input arrives on
 * other threads, so those tests wait on the receiver or the service.
 */
#include "genericeditor/midiports/tests/ProxyTestSupport.h"

#include "framework/transport/StoredPortLists.h"

#include "framework/utilities/tests/SavedFileWatch.h"

#include <QCoreApplication>

#include <functional>
#include <future>
#include <thread>

using namespace ProxyTest;

namespace {

// The instrument's port by its name ("Orvane KELTA/KELTB Port1"); the others are other programs'.
const MidiEndpoint synthIn{QStringLiteral("Orvane KELTA/KELTB"), QStringLiteral("Port1")};
// The port name already begins with the device name, so the identifier is "Keys Out" and not "Keys
// Keys Out"; the next endpoint's two names are joined to "Synth In".
const MidiEndpoint keyboard{QStringLiteral("Keys"), QStringLiteral("Keys Out")};
const MidiEndpoint synthOut{QStringLiteral("Synth"), QStringLiteral("In")};

class TInputOutputTest : public ProxyFixture {};

TEST_F(TInputOutputTest, PortsAreOfferedAsNumberAndDeviceAndPortName)
{
    service->addSource(keyboard);
    service->addSource(synthIn);
    // An endpoint without any name still gets an entry, named after its position: third of the
    // sources, so "#3".
    service->addSource({QString(), QString()});
    service->addDestination(synthOut);
    auto io = proxy();

    const QStringList inputs = io->plugs(false)->values();
    EXPECT_EQ(io->numberOfPlugs(false), 3);
    EXPECT_TRUE(inputs.contains(QStringLiteral("1;Keys Out")));
    EXPECT_TRUE(inputs.contains(QStringLiteral("2;Orvane KELTA/KELTB Port1")));
    EXPECT_TRUE(inputs.contains(QStringLiteral("3;Unknown Device Port #3")));
    EXPECT_EQ(io->plugs(true)->values(), QStringList{QStringLiteral("1;Synth In")});

    const QUuid ab = io->portIdentity(QStringLiteral("2;Orvane KELTA/KELTB Port1"), false);
    EXPECT_FALSE(ab.isNull());
    EXPECT_EQ(io->portName(ab), QStringLiteral("2;Orvane KELTA/KELTB Port1"));
    EXPECT_TRUE(io->portIdentity(QStringLiteral("2;Orvane KELTA/KELTB Port1"), true).isNull()); // not an output
    EXPECT_EQ(io->portName(QUuid::createUuid()), QStringLiteral("<unknown port name>"));
    // Starts at a value neither call gives, so that both writes show: 2 for the port found, 0 for
    // the identity that is not there.
    unsigned long number = 9;
    EXPECT_TRUE(io->referPort(ab, TInputOutput::Input, &number));
    EXPECT_EQ(number, 2u);
    EXPECT_FALSE(io->referPort(QUuid::createUuid(), TInputOutput::Input, &number));
    EXPECT_EQ(number, 0u);
    EXPECT_EQ(io->getNumPorts(TInputOutput::Output), 1);
    // Indexes count from 0 while the offered names count from 1, so index 0 is the port "1;Synth
    // In". An index past the end gives an empty string.
    EXPECT_EQ(io->identifierForIndex(TInputOutput::Output, 0), QStringLiteral("Synth In"));
    EXPECT_EQ(io->identifierForIndex(TInputOutput::Output, 1), QString());
}

TEST_F(TInputOutputTest, AMovedDeviceKeepsItsIdentityAcrossProxiesAndUpdates)
{
    service->addSource(synthIn);
    // The proxy is gone at the end of this statement, so the identity can reach the next proxy
    // only through the stored lists.
    QUuid identity = proxy()->portIdentity(QStringLiteral("1;Orvane KELTA/KELTB Port1"), false);
    ASSERT_FALSE(identity.isNull());

    // Removed and added again behind two others, the port goes from number 1 to 3 and must still
    // be found under its identity.
    service->remove(synthIn);
    service->addSource(keyboard);
    service->addSource({QStringLiteral("Pads"), QStringLiteral("Pads")});
    service->addSource(synthIn);
    auto io = proxy();
    EXPECT_EQ(io->portName(identity), QStringLiteral("3;Orvane KELTA/KELTB Port1"));

    // While the port is away its identity has no name; once it returns the same identity names it
    // again, so an update must not drop an absent port from the stored list.
    service->remove(synthIn);
    io->updatePortInformation();
    EXPECT_EQ(io->portName(identity), QStringLiteral("<unknown port name>"));
    service->addSource(synthIn);
    io->updatePortInformation();
    EXPECT_EQ(io->portName(identity), QStringLiteral("3;Orvane KELTA/KELTB Port1"));
    EXPECT_EQ(stored(StoredPortLists::namesKey(false)).size(), 1) << "the instrument's port only";
}

TEST_F(TInputOutputTest, EndpointsOfOneIdentifierKeepTheirIdentitiesAndTheStoredListsStopGrowing)
{
    service->addSource(synthIn);
    // The device name is not repeated when the port name starts with it, so this endpoint has the
    // same identifier as the one before, "Orvane KELTA/KELTB Port1". Only the number tells the two
    // apart.
    service->addSource({QStringLiteral("Orvane KELTA/KELTB"), QStringLiteral("Orvane KELTA/KELTB Port1")}); // the same
    auto io = proxy();
    const TMIDIPortMap first = *io->plugs(false);
    ASSERT_EQ(first.size(), 2);
    // If each update took one of the twins for a new port, ten updates would leave 12 stored names
    // instead of 2.
    for (int update = 0; update < 10; ++update)
        io->updatePortInformation();
    EXPECT_EQ(*io->plugs(false), first);
    EXPECT_EQ(stored(StoredPortLists::namesKey(false)).size(), 2);
    EXPECT_EQ(stored(StoredPortLists::idsKey(false)).size(), 2);
}

TEST_F(TInputOutputTest, AStartWithTheSamePortsLeavesTheStoreUnsaved)
{
    service->addSource(synthIn);
    service->addSource(keyboard);
    service->addDestination(synthOut);
    proxy();
    // Made after the first proxy has stored its port, so that only later saves count. The method
    // is called through this-> because the new variable has the same name and hides it.
    const UtilitiesTest::SavedFileWatch store(this->store().fileName());
    ASSERT_TRUE(store.watching()) << "the first start stores the instrument's port";

    auto io = proxy();
    EXPECT_FALSE(store.saved()) << "the second start";
    io->updatePortInformation();
    EXPECT_FALSE(store.saved()) << "an update";
    // Shows that the watch does notice a save, without which the two checks before it would prove
    // nothing.
    service->addSource({QStringLiteral("Orvane KELTA/KELTB"), QStringLiteral("Port2")});
    io->updatePortInformation();
    EXPECT_TRUE(store.saved()) << "a new port of the instrument is stored";
}

TEST_F(TInputOutputTest, StoredListsThatDoNotFitAreRebuiltWithNewIdentities)
{
    service->addSource(synthIn);
    const QUuid old = proxy()->portIdentity(QStringLiteral("1;Orvane KELTA/KELTB Port1"), false);
    {
        // Adds a name without an identity, so the lists hold two names and one identity and no
        // longer pair up. The block ends the QSettings object, which writes the change before the
        // next proxy reads the store.
        QSettings settings = store();
        QStringList names = settings.value(StoredPortLists::namesKey(false)).toStringList();
        settings.setValue(StoredPortLists::namesKey(false), names << QStringLiteral("2;Extra<[Inp]>"));
    }
    auto io = proxy();
    const QUuid renewed = io->portIdentity(QStringLiteral("1;Orvane KELTA/KELTB Port1"), false);
    EXPECT_FALSE(renewed.isNull());
    EXPECT_NE(renewed, old);
    // Both lists are back to one entry: the extra name is gone and the new identity has replaced
    // the old one, rather than being added to it.
    EXPECT_EQ(stored(StoredPortLists::namesKey(false)),
              QStringList{QStringLiteral("1;Orvane KELTA/KELTB Port1<[Inp]>")});
    EXPECT_EQ(stored(StoredPortLists::idsKey(false)), QStringList{renewed.toString()});
}

// An instance stores only the instrument's ports as its system ports, and a
// port it opens: another program's port keeps one identity for the run.
TEST_F(TInputOutputTest, AnotherProgramsPortIsStoredOnlyOnceItIsOpened)
{
    const MidiEndpoint monitor{QStringLiteral("midi-monitor"), QStringLiteral("input")};
    service->addSource(synthIn);
    service->addSource(monitor);
    auto io = proxy();
    EXPECT_EQ(stored(StoredPortLists::namesKey(false)),
              QStringList{QStringLiteral("1;Orvane KELTA/KELTB Port1<[Inp]>")});
    const QUuid other = io->portIdentity(QStringLiteral("2;midi-monitor input"), false);
    ASSERT_FALSE(other.isNull());
    io->updatePortInformation();
    EXPECT_EQ(io->portIdentity(QStringLiteral("2;midi-monitor input"), false), other) << "the same for the run";
    // A second proxy on the same store gives the port another identity, as it finds none stored;
    // the first proxy keeps its own in memory across updates.
    EXPECT_NE(proxy()->portIdentity(QStringLiteral("2;midi-monitor input"), false), other) << "not stored";

    // Opening the port stores the identity it already had, so the one the caller holds stays valid
    // in later runs.
    io->selectPort(other, TInputOutput::Input);
    EXPECT_EQ(stored(StoredPortLists::namesKey(false)),
              (QStringList{QStringLiteral("1;Orvane KELTA/KELTB Port1<[Inp]>"),
                           QStringLiteral("2;midi-monitor input<[Inp]>")}));
    EXPECT_EQ(proxy()->portIdentity(QStringLiteral("2;midi-monitor input"), false), other) << "stored once opened";
}

// Over JACK the instrument's ports come under the name of the client that
// owns them ("synth:out Orvane KELTA/KELTB Port1"): still the instrument's,
// stored for the next start; the editor's own client is not.
TEST_F(TInputOutputTest, TheInstrumentsPortsUnderAJackClientsNameAreStored)
{
    // The identifiers become "synth out Orvane KELTA/KELTB Port1" and "synth in Orvane KELTA/KELTB
    // Port4", with the instrument's name in the middle, so a test of the beginning alone would
    // miss them.
    const MidiEndpoint jackIn{QStringLiteral("synth"), QStringLiteral("out Orvane KELTA/KELTB Port1")};
    const MidiEndpoint jackOut{QStringLiteral("synth"), QStringLiteral("in Orvane KELTA/KELTB Port4")};
    // Takes number 1 among the sources but is not stored, so the only stored input name starts
    // with "2;": a name keeps the port's number, not its place in the list.
    service->addSource({QStringLiteral("MIDI Client"), QStringLiteral("MIDI Client Output port")});
    service->addSource(jackIn);
    service->addDestination(jackOut);
    auto io = proxy();
    EXPECT_EQ(stored(StoredPortLists::namesKey(false)),
              QStringList{QStringLiteral("2;synth out Orvane KELTA/KELTB Port1<[Inp]>")});
    EXPECT_EQ(stored(StoredPortLists::namesKey(true)),
              QStringList{QStringLiteral("1;synth in Orvane KELTA/KELTB Port4<[Out]>")});
    const QUuid input = io->portIdentity(QStringLiteral("2;synth out Orvane KELTA/KELTB Port1"), false);
    ASSERT_FALSE(input.isNull());
    EXPECT_EQ(proxy()->portIdentity(QStringLiteral("2;synth out Orvane KELTA/KELTB Port1"), false), input)
        << "the same at the next start";
}

// Lets the proxy's posted calls run until `holds` does (generous time-out).
bool untilPosted(const std::function<bool()>& holds)
{
    // A steady clock, so that a change of the system time neither cuts the wait short nor prolongs
    // it.
    const auto until = std::chrono::steady_clock::now() + 20s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        // The posted calls run on this thread and only while it processes events; each round takes
        // at most 5 ms before the condition is looked at again.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// A proxy made while the service did not run (a JACK server not started
// yet, or gone) follows it once it runs: its port lists are updated and the
// memory API is asked to choose the ports again, once each time the service
// comes, not at every change of its ports; each time it goes the memory API
// is told before it is told of the return.
TEST_F(TInputOutputTest, AServiceThatComesIsFollowedAndTheReceiverToldEachTimeItComesAndGoes)
{
    // Stopped before the proxy is made, so the source added next stays unseen and the proxy starts
    // with no ports.
    service->setRunning(false);
    service->addSource(synthIn);
    auto io = proxy();
    RecordingReceiver memapi;
    connectTo(*io, memapi);
    EXPECT_EQ(io->numberOfPlugs(false), 0);

    service->setRunning(true);
    ASSERT_TRUE(untilPosted([&] { return memapi.servicesCame() == 1; }));
    EXPECT_EQ(io->plugs(false)->values(), QStringList{QStringLiteral("1;Orvane KELTA/KELTB Port1")});

    // The port change, the stop and the restart all happen before the event loop runs again. The
    // receiver must still be told of the going and the coming in their order, and not of the added
    // port.
    service->addSource(keyboard); // a change while it runs
    service->setRunning(false);
    service->setRunning(true);
    // Waits for at least two so that a third coming does not end in a time-out but in the exact
    // check that follows.
    ASSERT_TRUE(untilPosted([&] { return memapi.servicesCame() >= 2; }));
    EXPECT_EQ(memapi.servicesCame(), 2);
    EXPECT_EQ(memapi.comingsAndGoings(), "cwc");
    EXPECT_EQ(io->numberOfPlugs(false), 2);
    // The receiver is declared after the proxy and so is destroyed first; disconnecting here keeps
    // the proxy from reaching it in between.
    io->connect(std::unique_ptr<ProxyReceiver>());
}

// The window says why the proxy's service does not run: the proxy answers
// the service's line and tells its receiver, on the GUI thread, each time
// the line changes (the service went, came), not at each look of the
// service that finds it as it was.
TEST_F(TInputOutputTest, TheReceiverIsToldEachChangeOfTheServicesProblem)
{
    auto io = proxy();
    RecordingReceiver memapi;
    connectTo(*io, memapi);
    EXPECT_EQ(io->serviceName(), QStringLiteral("virtual"));
    EXPECT_TRUE(io->serviceProblem().isEmpty());

    service->setRunning(false);
    ASSERT_TRUE(untilPosted([&] { return memapi.serviceChanges() == 1; }));
    EXPECT_EQ(io->serviceProblem(), QStringLiteral("the virtual service is stopped"));
    // The problem is the same as the one last told, so this must not count: the two changes are
    // the first stop and the restart.
    service->setRunning(false); // looked again, still stopped
    service->setRunning(true);
    ASSERT_TRUE(untilPosted([&] { return memapi.serviceChanges() >= 2; }));
    EXPECT_TRUE(io->serviceProblem().isEmpty());
    service->addSource(keyboard); // a change of ports only
    // Lets a call that was posted by mistake run and be counted before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(memapi.serviceChanges(), 2);
    io->connect(std::unique_ptr<ProxyReceiver>());
}

// The proxy between a keyboard (input) and a synth (output), ports selected.
class SelectedProxyTest : public TInputOutputTest {
protected:
    // Uses index 0, the host side, since thru is relayed only there. The receiver is left out, so
    // each test connects its own.
    void SetUp() override
    {
        service->addSource(keyboard);
        service->addDestination(synthOut);
        io = proxy(0);
        ports[0] = io->portIdentity(QStringLiteral("1;Keys Out"), false);
        ports[1] = io->portIdentity(QStringLiteral("1;Synth In"), true);
        EXPECT_EQ(io->selectPorts(ports, 2), 0);
    }
    // Adds up everything sent since the service was made, so a test that goes through several
    // cases compares differences.
    int sentBytes() const
    {
        int count = 0;
        for (const VirtualMidiDriver::Packet& packet : service->packets(synthOut))
            count += int(packet.bytes.size());
        return count;
    }

    std::unique_ptr<TInputOutput> io;
    QUuid ports[2];
};

TEST_F(SelectedProxyTest, SelectedPortsCarryReadsToTheReceiverAndWritesToTheOutput)
{
    EXPECT_EQ(io->portIdentity(TInputOutput::Input), ports[0]);
    EXPECT_EQ(io->portIdentity(TInputOutput::Output), ports[1]);
    // The output is open already; the missing receiver alone makes the write fail.
    EXPECT_FALSE(io->write(3, bytes({0x90, 0x3C, 0x40}).constData())); // nothing connected yet

    RecordingReceiver memapi;
    connectTo(*io, memapi);
    // Seven bytes sent at once hold two messages, a system-exclusive one of four bytes and a
    // control change of three, and each must reach the receiver separately.
    service->emitFrom(keyboard, bytes({0xF0, 0x43, 0x10, 0xF7, 0xB0, 0x07, 0x64}));
    ASSERT_TRUE(memapi.waitFor(2));
    const auto messages = memapi.messages();
    for (const auto& message : messages)
        EXPECT_EQ(message.port, 0);
    EXPECT_EQ(messages.size(), 2u);

    EXPECT_TRUE(io->write(3, bytes({0x90, 0x3C, 0x40}).constData()));
    EXPECT_TRUE(service->waitForBytes(synthOut, 3, 20s));

    EXPECT_EQ(io->selectPorts(ports, 2), 0); // the same ports: kept open
    EXPECT_EQ(io->portIdentity(TInputOutput::Input), ports[0]);
    // Identities that are not among the ports close both directions instead of leaving the earlier
    // ports open.
    const QUuid absent[2] = {QUuid::createUuid(), QUuid::createUuid()};
    io->selectPorts(absent, 2);
    EXPECT_TRUE(io->portIdentity(TInputOutput::Input).isNull());
    EXPECT_TRUE(io->portIdentity(TInputOutput::Output).isNull());
    // The receiver is still connected, so this time the closed output is the reason for the
    // failure.
    EXPECT_FALSE(io->write(3, bytes({0x90, 0x3C, 0x40}).constData()));
    service->emitFrom(keyboard, bytes({0x90, 0x3C, 0x40}));
    // Waits until the service has nothing left to deliver; otherwise the count could still be 2
    // merely because the message was on its way.
    ASSERT_TRUE(service->waitIdle(20s));
    EXPECT_EQ(memapi.messages().size(), 2u);
    // A null list is refused with an error code. The value is above the largest int, so the cast
    // gives the negative number that selectPorts returns.
    EXPECT_EQ(io->selectPorts(nullptr, 2), int(0x80000003));
    io->connect(std::unique_ptr<ProxyReceiver>());
}

TEST_F(SelectedProxyTest, ThruRelaysChannelMessagesOnlyAndOnlyWhenWantedOnTheHostSide)
{
    struct Case {
        const char* what;
        bool wanted;
        bool channelMessages;
        int thruBytes;
    };
    // Each case sends a channel message of three bytes and a system-exclusive one of five. Only
    // the first case relays, and 3 bytes instead of 8 show that the system-exclusive message
    // stayed behind.
    const Case cases[] = {
        {"thru wanted, channel messages received", true, true, 3},
        {"thru not wanted", false, true, 0},
        {"channel messages not received", true, false, 0},
    };
    for (const Case& c : cases) {
        // Taken anew for each case because the service keeps the packets of the earlier ones.
        const int before = sentBytes();
        RecordingReceiver memapi(c.wanted);
        connectTo(*io, memapi);
        io->setReceiveChannelMessages(c.channelMessages);
        service->emitFrom(keyboard, bytes({0x93, 0x3C, 0x40, 0xF0, 0x43, 0x10, 0x4C, 0xF7}));
        // Both messages must reach the receiver in each case, whether relayed or not. A relayed
        // one leaves through the output before the receiver gets it, so the bytes sent can be
        // compared once both are recorded.
        ASSERT_TRUE(memapi.waitFor(2)) << c.what;
        EXPECT_EQ(memapi.messages()[0].bytes, bytes({0x93, 0x3C, 0x40})) << c.what;
        EXPECT_EQ(memapi.messages()[1].bytes, bytes({0xF0, 0x43, 0x10, 0x4C, 0xF7})) << c.what;
        EXPECT_EQ(sentBytes() - before, c.thruBytes) << c.what;
        io->connect(std::unique_ptr<ProxyReceiver>());
    }
    ASSERT_EQ(sentBytes(), 3);
    EXPECT_EQ(service->packets(synthOut)[0].bytes, bytes({0x93, 0x3C, 0x40}));
}

TEST_F(SelectedProxyTest, AReadUnderWayEndsBeforeThePortClosesTheReceiverGoesOrTheProxyGoes)
{
    // The three calls that must wait for a read: closing the input, swapping the receiver and
    // destroying the proxy. Destruction comes last because no proxy is left after it.
    const std::function<void()> ends[] = {
        [&] { io->selectPort(QUuid(), TInputOutput::Input); },
        [&] { io->connect(std::unique_ptr<ProxyReceiver>()); },
        [&] { io.reset(); },
    };
    for (const auto& end : ends) {
        RecordingReceiver memapi;
        // Holding starts before the receiver is connected, so the delivery cannot slip through and
        // end early.
        memapi.hold();
        connectTo(*io, memapi);
        // Selected again in each round, as the first way of ending closes the input; if the port
        // is still open, it stays so.
        io->selectPort(ports[0], TInputOutput::Input);
        service->emitFrom(keyboard, bytes({0xB0, 0x07, 0x64}));
        ASSERT_TRUE(memapi.waitFor(1));

        std::atomic<bool> ended{false};
        // The ending call blocks until the read is let go, and only this thread can let it go, so
        // the call has to run on another one. The flag is set after the call returns and so tells
        // whether it is still waiting.
        std::thread ending([&] {
            end();
            ended = true;
        });
        // Gives the other thread time to get into the call; one that did not wait for the read
        // would have set the flag by then.
        std::this_thread::sleep_for(100ms);
        EXPECT_FALSE(ended); // the read still holds it
        memapi.letGo();
        ending.join();
        EXPECT_TRUE(ended);
        // Null after the round that destroyed the proxy. In the others the receiver must be let go
        // here, as it ends with the loop's round while the proxy lives on.
        if (io)
            io->connect(std::unique_ptr<ProxyReceiver>());
    }
}

} // namespace
