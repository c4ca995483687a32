/*
 * Checks how RoutingWatch keeps a host's mixer selection and the plug-in editor's part in step, in
 * both directions. The fixture builds a fake host whose mixer holds tracks, starts the watch on it
 * with a Dependent as the object the host notifies, and collects the channels the watch reports in
 * followed. Tests write a value of the fake host directly and then call host->changed on its face,
 * since writing alone tells nobody. The last test runs the same exchange through a whole
 * Controller and its fake bridge.
 */
#include "vst/plugin/RoutingWatch.h"
#include "vst/plugin/tests/HostMixerFakes.h"
#include "vst/plugin/tests/PluginFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using VstPlugin_vst_kelta_keltb::RoutingWatch;
using namespace HostMixerFakes;

namespace {

// The plug-in's side of the dependencies: hands the host's updates to the watch.
class Dependent final : public Object {
public:
    // The caller ends the object through release, as TearDown does. The watch is held by reference
    // and must outlive it.
    static Dependent* create(RoutingWatch& watch) { return new Dependent(watch); }
    v3_funknown** face() { return pointer<v3_funknown>(m_face); }

private:
    explicit Dependent(RoutingWatch& watch) : m_watch(watch), m_face(makeFace(&kTable)) {}
    Face* faceFor(const v3_tuid iid) override
    {
        // Both ids get the same face, as the dependent's table begins with the unknown interface's
        // functions.
        return find({{v3_funknown_iid, &m_face}, {Abi::kDependentIid.bytes(), &m_face}}, iid);
    }
    RoutingWatch& m_watch;
    Face m_face;
    static const Abi::DependentTable kTable;
};

// As the initializer of a member, the lambda may reach the private m_watch. It passes the changed
// object and the message on untouched, so a test sees the watch's own reaction to them.
inline const Abi::DependentTable Dependent::kTable{
    Object::kUnknown,
    [](void* s, v3_funknown** changed, std::int32_t message) { Object::of<Dependent>(s).m_watch.update(changed, message); },
};

// Describes both ways of routing at once: output is what an older host goes by, playsHere what a
// newer one goes by, so a case can set the two against each other.
struct Track {
    const char* type;
    const char* output;   // the output's text
    std::int64_t channel;
    bool playsHere;       // connected to the project's instrument of this plug-in
};

// A host mixer of tracks; a newer host routes by its project instruments:
// the first plays this plug-in, the second another instrument.
class ARoutingWatch : public ::testing::Test {
protected:
    // Builds the device tree first and starts the watch last, so the watch finds the mixer and its
    // tracks in place. A test may call it again, but after TearDown, since it overwrites host and
    // dependent without releasing them.
    void make(std::vector<Track> tracks, RoutingWatch::Host kind = {})
    {
        host = MixerHost::create(kind.unicodeTexts);
        mixer = host->device("Mixer");
        // With -1 no track is selected, so nothing is followed until a test selects one.
        selection = host->value(mixer, "selected", -1);
        host->classes["Mixer"] = {mixer};
        Device* const instruments = host->device("VST Mixer");
        Device* const folder = host->device("VST Project Instruments");
        // The instruments' folder comes second, so a lookup that took the first child would miss
        // it.
        instruments->children = {host->device("Audio"), folder};
        host->classes["VST Mixer"] = {instruments};
        for (const char* effect : {"KELTA/KELTB VST", "Other Synth"}) {
            Device* const instrument = host->device("Instrument");
            host->value(instrument, "effectType", 0, effect);
            instrument->children = {host->device("Input")};
            folder->children.push_back(instrument);
        }
        for (const Track& made : tracks) {
            Device* const track = host->device(made.type);
            host->value(track, "output", 0, made.output);
            host->value(track, "channel", made.channel);
            // An input holds one connection, so of several tracks with the same playsHere the last
            // one made stays connected. With the flags false, true the first instrument's input
            // leads to track 1 and the second's to track 0.
            folder->children[made.playsHere ? 0 : 1]->children[0]->connectedTo = track->face();
            mixer->children.push_back(track);
        }
        dependent = Dependent::create(watch);
        watch.start(VstAbi_vst_kelta_keltb::Ref<v3_funknown>::share(host->context()), kind, dependent->face());
    }
    void TearDown() override
    {
        // The watch goes first, while the host and the dependent it works with are still alive.
        // The exchanges leave null behind, so a test may call this itself and the framework's own
        // call afterwards releases nothing twice.
        watch.stop();
        if (dependent != nullptr)
            std::exchange(dependent, nullptr)->release();
        if (host != nullptr)
            std::exchange(host, nullptr)->release();
    }
    // Changes the value and then tells its dependents, as a selection in the host would. Assigning
    // selection->integer alone leaves the watch unaware, which the test of followPart relies on.
    void select(std::int64_t index)
    {
        selection->integer = index;
        host->changed(selection->face());
    }
    Value* trackValue(std::size_t track, const char* name) { return mixer->children[track]->values[name]; }

    std::vector<std::int64_t> followed;
    // Declared after followed, which its callback fills, so the watch is destroyed before the
    // list.
    RoutingWatch watch{[this](std::int64_t channel) { followed.push_back(channel); }};
    MixerHost* host = nullptr;
    Dependent* dependent = nullptr;
    Device* mixer = nullptr;
    Value* selection = nullptr;
};

// The first member marks a host that routes by project instruments, the second one whose texts are
// Unicode rather than 8-bit.
constexpr RoutingWatch::Host kOlderHost{false, true};
constexpr RoutingWatch::Host kOlderHost8Bit{false, false};
constexpr RoutingWatch::Host kNewerHost{true, true};

// Which selected tracks the editor follows, by host and track.
struct FollowCase {
    const char* name;
    RoutingWatch::Host host;
    Track track;
    bool followed;
};
// Some cases carry a routing that the host in question must not go by: the third is connected to
// the plug-in in a host that reads the output's text, and the seventh names the plug-in in a host
// that goes by connections. Neither is followed.
const FollowCase kFollowCases[] = {
    {"a MIDI track whose output names the plug-in", kOlderHost, {"MidiChannel", "Port - KELTA/KELTB VST", 4, false}, true},
    {"the same in a host of 8-bit texts", kOlderHost8Bit, {"MidiChannel", "Port - KELTA/KELTB VST", 4, false}, true},
    {"a MIDI track playing something else", kOlderHost, {"MidiChannel", "Port - Other Synth", 4, true}, false},
    {"an instrument track in an older host", kOlderHost, {"Synth", "Port - KELTA/KELTB VST", 4, false}, false},
    {"an instrument track connected to the plug-in", kNewerHost, {"Synth", "", 4, true}, true},
    {"a MIDI track connected to the plug-in", kNewerHost, {"MidiChannel", "", 4, true}, true},
    {"an output naming the plug-in but connected elsewhere", kNewerHost, {"MidiChannel", " - KELTA/KELTB VST", 4, false}, false},
    {"an audio track", kNewerHost, {"Audio", "", 4, true}, false},
};

TEST_F(ARoutingWatch, FollowsTheChannelOfTheSelectedTrackOnlyWhileThatTrackPlaysThePlugIn)
{
    // For a followed case the list grows like this: selecting track 1 adds its channel 4, changing
    // that channel to 6 adds a second entry, and selecting track 0, which plays the other
    // instrument, adds none, even when track 1 reports again. For a case that isn't followed it
    // stays empty.
    for (const FollowCase& test : kFollowCases) {
        SCOPED_TRACE(test.name);
        // Lets go of the previous case's host before make builds the next one; in the first round
        // there is nothing to release yet.
        TearDown();
        followed.clear();
        make({{"MidiChannel", "Port - Other Synth", 9, false}, test.track}, test.host);
        ASSERT_TRUE(watch.watching());
        select(1);
        EXPECT_EQ(followed, test.followed ? std::vector<std::int64_t>{4} : std::vector<std::int64_t>{});
        trackValue(1, "channel")->integer = 6;
        host->changed(trackValue(1, "channel")->face());
        EXPECT_EQ(followed.size(), test.followed ? 2u : 0u) << "a later channel change of the track";
        select(0);
        host->changed(trackValue(1, "channel")->face());
        EXPECT_EQ(followed.size(), test.followed ? 2u : 0u) << "the track is no longer selected";
    }
}

TEST_F(ARoutingWatch, StopsFollowingWhenTheOutputChangesAwayOrGoesOrTheMixerLosesTracks)
{
    make({{"MidiChannel", "A - KELTA/KELTB VST", 2, false}, {"MidiChannel", "B - KELTA/KELTB VST", 3, false}}, kOlderHost);
    // Taken now because trackValue indexes the mixer's children, and track 1 is removed from them
    // below.
    Value* const channel = trackValue(1, "channel");
    select(1);
    ASSERT_EQ(followed, std::vector<std::int64_t>{3});

    // Once the output names another synth, the channel's own change must no longer reach followed,
    // so the count stays at 1.
    trackValue(1, "output")->text = "B - Other Synth";
    host->changed(trackValue(1, "output")->face());
    host->changed(channel->face());
    EXPECT_EQ(followed.size(), 1u) << "an output routed elsewhere";
    trackValue(1, "output")->text = "B - KELTA/KELTB VST";
    host->changed(trackValue(1, "output")->face());
    EXPECT_EQ(followed, (std::vector<std::int64_t>{3, 3})) << "routed back: followed again";

    host->changed(trackValue(1, "output")->face(), Abi::kDestroyedMessage);
    EXPECT_FALSE(host->dependsOn(channel->face()));
    host->changed(channel->face());
    EXPECT_EQ(followed.size(), 2u) << "a destroyed output";

    // Selecting the same track again picks it up anew, which gives the removal below something to
    // end.
    select(1);
    ASSERT_EQ(followed.size(), 3u);
    mixer->children.pop_back();
    host->changed(mixer->face());
    EXPECT_FALSE(host->dependsOn(channel->face())) << "fewer tracks than before";
}

TEST_F(ARoutingWatch, SelectsTheFirstTrackPlayingThePlugInOnTheEditorsPart)
{
    make({{"MidiChannel", "A - Other Synth", 5, false},
          {"MidiChannel", "B - KELTA/KELTB VST", 7, false},
          {"MidiChannel", "C - KELTA/KELTB VST", 5, false},
          {"MidiChannel", "D - KELTA/KELTB VST", 5, false}},
         kOlderHost);
    // Track 0 has channel 5 but plays the other synth, and tracks 2 and 3 both fit, so index 2 is
    // the expected choice.
    watch.followPart(5);
    EXPECT_EQ(selection->integer, 2);
    EXPECT_EQ(followed, std::vector<std::int64_t>{5}) << "the host tells the selection, the watch the editor";

    // Written without host->changed, so the watch still follows channel 5 of track 2. A followPart
    // that acted regardless would set the selection back to 2.
    selection->integer = 0;
    watch.followPart(5);
    EXPECT_EQ(selection->integer, 0) << "the watched channel is the part already";
    // No track has either of these channels, so there is nothing to select.
    for (unsigned channel : {16u, 9u}) {
        watch.followPart(channel);
        EXPECT_EQ(selection->integer, 0) << channel;
    }
    watch.askForPart(7);
    EXPECT_EQ(selection->integer, 0) << "asked parts wait for the host's thread";
    // Carries out the part asked for above: channel 7 belongs to track 1.
    watch.runAskedPart();
    EXPECT_EQ(selection->integer, 1);
}

TEST_F(ARoutingWatch, StaysIdleWithoutTheHostsDeviceModelAndLetsGoOfEverythingAtStop)
{
    make({{"MidiChannel", "A - KELTA/KELTB VST", 2, false}}, kOlderHost);
    select(0);
    ASSERT_FALSE(host->dependents.empty());
    // After stop neither a part nor a change in the host may have an effect, so followed keeps its
    // one entry from select(0).
    watch.stop();
    EXPECT_TRUE(host->dependents.empty());
    EXPECT_FALSE(watch.watching());
    watch.followPart(2);
    host->changed(selection->face());
    EXPECT_EQ(followed.size(), 1u);

    // Stops the watch a second time and releases the first host. From here on mixer and selection
    // still point at that host's objects, so the rest of the test uses neither.
    TearDown();
    host = MixerHost::create();
    host->offersDevices = false;
    dependent = Dependent::create(watch);
    watch.start(VstAbi_vst_kelta_keltb::Ref<v3_funknown>::share(host->context()), kOlderHost, dependent->face());
    EXPECT_FALSE(watch.watching());
    watch.followPart(2);
}

// Through the controller: the host's updates reach its dependent face,
// and a part the bridge's thread asks for is selected at the host's next call.
TEST(AControllerInAHostWithAMixer, KeepsTheEditorsPartAndTheSelectedTrackInStep)
{
    using namespace PluginFixture;
    FakeLoader loader;
    Host plugInHost;
    MixerHost* const mixerHost = MixerHost::create();
    // Offered before initialize, so the controller can find the device model while it starts up.
    plugInHost.application->setExtension(mixerHost->context());
    Device* const mixer = mixerHost->device("Mixer");
    Value* const selection = mixerHost->value(mixer, "selected", -1);
    mixerHost->classes["Mixer"] = {mixer};
    for (std::int64_t channel : {3, 8}) {
        Device* const track = mixerHost->device("MidiChannel");
        mixerHost->value(track, "output", 0, "Port - KELTA/KELTB VST");
        mixerHost->value(track, "channel", channel);
        mixer->children.push_back(track);
    }
    auto const controller = VstAbi_vst_kelta_keltb::Ref<v3_edit_controller_cpp>::adopt(
        Controller::create(loader)->controller());
    ASSERT_EQ(controller->base.initialize(controller.get(), static_cast<v3_funknown**>(plugInHost.context.get())), V3_OK);
    auto& bridge = *static_cast<FakeBridge*>(Object::of<Controller>(controller.get()).bridge());

    // Track 1 has channel 8, and that number is what the bridge is told.
    selection->integer = 1;
    mixerHost->changed(selection->face());
    EXPECT_TRUE(bridge.called("midiChSyncEditorPart 8"));

    // Leaves just a request, so the selection stays at 1. The parameter count stands for whichever
    // call the host makes next: it carries the request out and selects track 0, whose channel is
    // 3.
    Object::of<Controller>(controller.get()).editorPartSyncMidiCh(3);
    EXPECT_EQ(selection->integer, 1);
    controller->ctrl.get_parameter_count(controller.get());
    EXPECT_EQ(selection->integer, 0) << "selected at the host's next call";
    EXPECT_TRUE(bridge.called("midiChSyncEditorPart 3"));

    // terminate has to undo the registrations while the mixer host is alive, and the extension is
    // taken back before that host is released.
    controller->base.terminate(controller.get());
    EXPECT_TRUE(mixerHost->dependents.empty());
    plugInHost.application->setExtension(nullptr);
    mixerHost->release();
}

} // namespace
