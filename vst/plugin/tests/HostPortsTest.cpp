/*
 * Checks how HostPorts lists, takes and gives back a host's ports, using the fake host's records
 * and the ports' availability as evidence. The fixture fills a PortHost with usable and unusable
 * ports and starts a HostPorts on it; most tests call that object directly and then compare what
 * the host was handed. The last test goes through a Controller instead, to show which thread the
 * host is called on. Indices and list sizes in the expectations depend on the order and number of
 * ports added in SetUp.
 */
#include "vst/plugin/HostPorts.h"
#include "vst/plugin/tests/HostPortFakes.h"
#include "vst/plugin/tests/PluginFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

using VstPlugin_vst_kelta_keltb::HostPorts;
using namespace HostPortFakes;

namespace {

// A bridge of the test's own, for its answers about the instrument's ports.
struct OwnBridge {
    // The editor's factory hands out its object through the out pointer; in these tests it is a
    // FakeBridge, hence the downcast.
    OwnBridge()
    {
        VstIEditorConnect_vst_kelta_keltb* made = nullptr;
        getVSTEditorConnectObject(&made);
        bridge = static_cast<FakeBridge*>(made);
    }
    // Releases the reference received from the factory. Copying is deleted because two owners
    // would release it twice.
    ~OwnBridge() { bridge->release(); }
    OwnBridge(const OwnBridge&) = delete;
    OwnBridge& operator=(const OwnBridge&) = delete;
    FakeBridge* bridge;
};

// The host's ports, each named for whether the plug-in's lists show it.
class AHostWithPorts : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = PortHost::create();
        left = host->port("in-1", "audio", true, "Orvane KELTA/KELTB Audio L");
        right = host->port("in-2", "audio", true, "Orvane KELTA/KELTB Audio R");
        spare = host->port("in-3", "audio", true, "listed: a free input");
        host->port("out-1", "audio", false, "an output");
        host->port("", "audio", true, "an input without an identifier");
        taken = host->port("in-4", "audio", true, "an input another plug-in holds");
        // Plays a port held elsewhere: it has an identifier and the right kind, so availability
        // alone keeps it off the list.
        taken->available = false;
        host->port("m-out-1", "midi", false, "listed: a MIDI output");
        host->port("", "midi", false, "listed: a MIDI output without an identifier");
        host->port("m-out-2", "midi", false, "a virtual MIDI output")->attributes = {"virtual"};
        host->port("m-out-3", "midi", false, "a proxy MIDI output")->attributes = {"proxy"};
        host->port("m-out-4", "midi", false, "a MIDI output in use")->available = false;
        host->port("m-in-1", "midi", true, "a MIDI input");
        start(ports);
    }
    void TearDown() override
    {
        // Stopping first lets held inputs be given back while the host still exists. A test may
        // have stopped already, so stop has to bear a second call.
        ports.stop();
        host->release();
    }
    void start(HostPorts& started)
    {
        started.start(HostPorts::Ref::share(host->context()), true);
        // Handed over apart from the context, because listing needs the registry alone while
        // taking inputs also needs the handler.
        started.setComponentHandler(HostPorts::Ref::share(host->handler()));
    }
    std::vector<std::string> audioNames() const
    {
        std::vector<std::string> names;
        for (const auto& port : ports.audioInputs())
            names.push_back(port.name);
        return names;
    }
    // Flattens the buses, two channels each, into one list in the order of the four chosen inputs:
    // entries 0 and 1 are the first bus, 2 and 3 the second. An unset channel becomes nullptr.
    static std::vector<Port*> channelsOf(const std::vector<Bus*>& buses, PortHost& host)
    {
        std::vector<Port*> channels;
        for (Bus* bus : buses)
            for (v3_funknown** channel : bus->channels)
                channels.push_back(host.byFace(channel));
        return channels;
    }

    PortHost* host = nullptr;
    Port* left = nullptr;
    Port* right = nullptr;
    Port* spare = nullptr;
    Port* taken = nullptr;
    HostPorts ports;
};

TEST_F(AHostWithPorts, ListsTheFreeAudioInputsAndMidiOutputsTheInstrumentCanUse)
{
    EXPECT_EQ(audioNames(),
              (std::vector<std::string>{"Orvane KELTA/KELTB Audio L", "Orvane KELTA/KELTB Audio R", "listed: a free input"}));
    const auto midi = ports.midiOutputs();
    // An assertion that ends the test, since the lines below index the list.
    ASSERT_EQ(midi.size(), 2u);
    EXPECT_EQ(midi[0].name, "listed: a MIDI output");
    EXPECT_EQ(midi[0].identifier, "m-out-1");
    // An empty identifier rules out an audio input but not a MIDI output, so the nameless one is
    // still listed.
    EXPECT_EQ(midi[1].identifier, "");
}

TEST_F(AHostWithPorts, TakesTheChosenInputsForItsBusesAndGivesBackWhatItHoldsNoLonger)
{
    // Four slots fill two buses. The last two name a port in use and one that does not exist, so
    // the second bus is handed over with empty channels, yet with the same arrangement as the
    // first.
    ports.setBusInputs({"in-1", "in-2", "in-4", "in-9"});
    ASSERT_EQ(host->busCalls.size(), 1u);
    ASSERT_EQ(host->busCalls[0].size(), 2u);
    for (Bus* bus : host->busCalls[0])
        EXPECT_EQ(bus->arrangement, 3);
    EXPECT_EQ(channelsOf(host->busCalls[0], *host), (std::vector<Port*>{left, right, nullptr, nullptr}))
        << "a port another holds and an unknown one are no ports";
    EXPECT_FALSE(left->available);
    EXPECT_FALSE(right->available);
    EXPECT_TRUE(ports.holdsInputs());
    // The taken inputs now read as unavailable, like in-4, so the list has to tell the plug-in's
    // own hold from another's.
    EXPECT_EQ(audioNames().size(), 3u) << "held inputs stay in the list";

    // Both ports are unavailable at this point because of the first call. Treating that as
    // another's hold would drop them from the bus.
    ports.setBusInputs({"in-1", "in-2", "", ""});
    EXPECT_EQ(channelsOf(host->busCalls[1], *host), (std::vector<Port*>{left, right, nullptr, nullptr}))
        << "the same inputs again: still held here";
    EXPECT_FALSE(left->available);

    // Replacing the choice must give back the two old inputs as well as take the new one;
    // otherwise they would stay blocked for others.
    ports.setBusInputs({"in-3", "", "", ""});
    EXPECT_EQ(channelsOf(host->busCalls[2], *host), (std::vector<Port*>{spare, nullptr, nullptr, nullptr}));
    EXPECT_TRUE(left->available);
    EXPECT_TRUE(right->available);
    EXPECT_FALSE(spare->available);

    ports.setBusInputs({"", "", "", ""});
    EXPECT_EQ(channelsOf(host->busCalls[3], *host), (std::vector<Port*>{nullptr, nullptr, nullptr, nullptr}));
    EXPECT_TRUE(spare->available);
    EXPECT_FALSE(ports.holdsInputs());
    // in-4 was asked for in the first call but not taken, so clearing the choice must leave its
    // flag alone.
    EXPECT_FALSE(taken->available) << "never the plug-in's to give";

    // The gap is deliberate: the held inputs sit in slots 0 and 2, the first channel of each bus,
    // so stopping must look past an empty slot.
    ports.setBusInputs({"in-1", "", "in-3", ""});
    ports.stop();
    EXPECT_TRUE(left->available && spare->available) << "stopping gives every held input back";
}

TEST_F(AHostWithPorts, GivesTheHostTheChosenMidiOutputAndNoneForAnUnknownOne)
{
    ports.setMidiOutput("m-out-1");
    ports.setMidiOutput("m-out-2");
    ports.setMidiOutput("nothing");
    // Three requests make three handler calls. The refused ones arrive as empty lists, which is
    // how the host learns that the earlier output is no longer chosen.
    ASSERT_EQ(host->midiCalls.size(), 3u);
    // Index 6 is m-out-1, counting from 0 in the order of SetUp.
    EXPECT_EQ(host->midiCalls[0], std::vector<Port*>{host->ports[6]});
    EXPECT_TRUE(host->midiCalls[1].empty()) << "a virtual output";
    EXPECT_TRUE(host->midiCalls[2].empty());
}

TEST_F(AHostWithPorts, TakesOnlyTheInstrumentsPortFourOutOfAllMidiInputs)
{
    OwnBridge own;
    FakeBridge& bridge = *own.bridge;
    // The result is 1 when nothing was removed and 0 once something was.
    EXPECT_EQ(ports.removeInstrumentMidiInputs(bridge, "Port4"), 1) << "no instrument port yet";
    Port* const plain = host->port("i-1", "midi", true, "Orvane KELTA/KELTB Port4");
    // Added after start, so the ports must be looked up at the call. This name carries the
    // instrument's name twice with numbers and still has to match.
    Port* const numbered = host->port("i-2", "midi", true, "Orvane KELTA/KELTB 2 Orvane KELTA/KELTB 2 Port4");
    host->port("i-3", "midi", true, "Orvane KELTA/KELTB Port1");
    host->port("i-4", "midi", true, "Other Maker Port4");
    // The right words followed by a suffix: the port name has to end the text, so this one stays.
    host->port("i-5", "midi", true, "Orvane KELTA/KELTB Port4 (2)");
    host->port("i-6", "midi", true, "Orvane KELTA/KELTB Port4")->attributes = {"virtual"};
    EXPECT_EQ(ports.removeInstrumentMidiInputs(bridge, "Port4"), 0);
    EXPECT_EQ(host->removedMidiInputs, (std::vector<Port*>{plain, numbered}));
}

TEST_F(AHostWithPorts, FreesTheInstrumentsAudioInputsForTheFirstInstanceOnly)
{
    // Marked unavailable by the test, not taken through ports, as if an earlier holder had left
    // them that way.
    for (Port* port : {left, right, spare})
        port->available = false;
    {
        // Both bridges live at the same time here and are released at the closing brace, so the
        // one made afterwards is alone.
        OwnBridge first;
        OwnBridge second;
        ports.freeInstrumentAudioInputs(*first.bridge);
        EXPECT_FALSE(left->available) << "a second instance";
    }
    OwnBridge only;
    ports.freeInstrumentAudioInputs(*only.bridge);
    EXPECT_TRUE(left->available);
    EXPECT_TRUE(right->available);
    EXPECT_FALSE(spare->available) << "not the instrument's";
}

TEST_F(AHostWithPorts, DoesNothingWithoutThePortRegistryOrThePortHandler)
{
    // Without a registry the lists are empty, and the two setters must simply return; reaching the
    // next lines is their check.
    HostPorts unstarted;
    EXPECT_TRUE(unstarted.audioInputs().empty());
    EXPECT_TRUE(unstarted.midiOutputs().empty());
    unstarted.setBusInputs({"in-1", "", "", ""});
    unstarted.setMidiOutput("m-out-1");

    // With a registry but no handler, listing works but in-1 must not be taken, as there would be
    // no way to hand it to the host.
    HostPorts withoutHandler;
    withoutHandler.start(HostPorts::Ref::share(host->context()), true);
    EXPECT_EQ(withoutHandler.audioInputs().size(), 3u);
    withoutHandler.setBusInputs({"in-1", "", "", ""});
    withoutHandler.setMidiOutput("m-out-1");
    EXPECT_TRUE(left->available);
    EXPECT_TRUE(host->busCalls.empty());
    EXPECT_TRUE(host->midiCalls.empty());
}

// Through the controller: the editor's GUI thread is not the host's, so its
// requests wait for the host's next call; the host's own thread is answered at once.
TEST_F(AHostWithPorts, ReachTheHostOnItsOwnThreadThroughTheController)
{
    using namespace PluginFixture;
    FakeLoader loader;
    Host plugInHost;
    // The controller is initialised with the plug-in host's context, so the port host is attached
    // to that host's application beforehand.
    plugInHost.application->setExtension(host->context());
    auto const controller =
        VstAbi_vst_kelta_keltb::Ref<v3_edit_controller_cpp>::adopt(Controller::create(loader)->controller());
    ASSERT_EQ(controller->base.initialize(controller.get(), static_cast<v3_funknown**>(plugInHost.context.get())), V3_OK);
    controller->ctrl.set_component_handler(controller.get(), host->handler());
    Controller& plugIn = Object::of<Controller>(controller.get());

    Port* const instrumentInput = host->port("i-1", "midi", true, "Orvane KELTA/KELTB Port4");
    // Unavailable before the controller reports ready, so that the later check can see it being
    // freed.
    left->available = false;
    EXPECT_EQ(plugIn.hostReadyForSetPortConnections(), V3_OK);
    EXPECT_EQ(host->removedMidiInputs, std::vector<Port*>{instrumentInput});
    EXPECT_TRUE(left->available) << "the first instance frees the instrument's inputs";

    const char* const chosen[4] = {"in-1", "in-2", nullptr, nullptr};
    // A size no list here has, so the 0 expected below must have been written by the thread.
    std::size_t listed = 99;
    std::thread gui([&] {
        listed = plugIn.getAudioPortList()->size();
        plugIn.setAudioPortList(chosen);
        plugIn.setMidiOutPort("m-out-1");
    });
    // Joining before the checks keeps the host's thread from calling in meanwhile and makes
    // reading listed free of a race.
    gui.join();
    EXPECT_EQ(listed, 0u) << "nothing read on the host's thread yet";
    EXPECT_TRUE(host->busCalls.empty());
    EXPECT_TRUE(left->available);
    // The count itself is not used; any entry on this thread that runs the waiting requests would
    // do.
    controller->ctrl.get_parameter_count(controller.get());
    ASSERT_EQ(host->busCalls.size(), 1u) << "at the host's next call";
    EXPECT_EQ(host->midiCalls.size(), 1u);
    EXPECT_FALSE(left->available);
    EXPECT_TRUE(plugIn.isConnectAudioPort());
    // A second foreign thread now gets three entries, since the two inputs just taken stay listed
    // beside the free one.
    std::thread([&] { listed = plugIn.getAudioPortList()->size(); }).join();
    EXPECT_EQ(listed, 3u) << "the list the host's thread read";
    EXPECT_EQ(plugIn.getAudioPortList()->size(), 3u) << "the host's own thread reads at once";

    controller->base.terminate(controller.get());
    EXPECT_TRUE(left->available && right->available) << "terminate gives the inputs back";
    // Detached before TearDown releases the port host, so the application is not left pointing at
    // it.
    plugInHost.application->setExtension(nullptr);
}

} // namespace
