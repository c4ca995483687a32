#include "vst/abi/MemoryStream.h"
#include "vst/abi/Results.h"
#include "vst/abi/StreamIo.h"
#include "vst/host/EventList.h"
#include "vst/host/Message.h"
#include "vst/host/ParameterChanges.h"
#include "vst/plugin/BridgeFeed.h"
#include "vst/plugin/PluginClasses.h"
#include "vst/plugin/tests/ConnectedPlugin.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <cstring>

using namespace PluginFixture;
using VstAbi_vst_kelta_keltb::MemoryStream;
using VstAbi_vst_kelta_keltb::StreamTable;
using VstHost_vst_kelta_keltb::EventList;
using VstHost_vst_kelta_keltb::ParameterChanges;
namespace Result = VstAbi_vst_kelta_keltb::Result;
namespace StreamIo = VstAbi_vst_kelta_keltb::StreamIo;

namespace {

class ProcessorTest : public ConnectedPlugin {
protected:
    // Part 1's volume, the parameter the first observer watches.
    static constexpr v3_param_id kVolume1 = 37012000;
    struct Edits {
        HostFakes::RecordingHandler* handler; // the host's, set on the controller
        FakeObserver* editor;                 // the editor's side of the parameter
    };
    Edits editsOfVolume1()
    {
        auto* const handler = HostFakes::RecordingHandler::create();
        controller->ctrl.set_component_handler(controller.get(), handler->handler());
        return {handler, static_cast<FakeObserver*>(bridge->observers().at(0))};
    }

    // The host's side of the editor's edits: enters the controller, so that
    // the edits that wait reach the handler, and leaves in hostHolds the
    // value of the last edit of the parameter; answers the calls' kinds.
    std::vector<std::string> hostRuns(HostFakes::RecordingHandler& handler, v3_param_id id, int& hostHolds)
    {
        controller->ctrl.get_parameter_count(controller.get());
        std::vector<std::string> kinds;
        for (std::string const& call : handler.calls) {
            unsigned edited = 0;
            double value = 0.0;
            if (std::sscanf(call.c_str(), "perform %u %lf", &edited, &value) == 2 && edited == id)
                hostHolds = Object::of<Controller>(controller.get()).parameter(id)->plainOf(value);
            kinds.push_back(call.substr(0, call.find(' ')));
        }
        handler.calls.clear();
        return kinds;
    }

};


TEST_F(ProcessorTest, KeepsTheEditorDocumentInTheProject)
{
    EXPECT_EQ(state(), Bytes(8, 0)) << "an empty document is eight zero bytes";
    bridge->setDocument({'d', 'o', 'c'});
    Bytes const saved = state();
    EXPECT_EQ(saved, project(0, 3, "doc"));

    bridge->setDocument({});
    EXPECT_EQ(setState(saved), Result::kOk);
    EXPECT_EQ(bridge->document(), (std::vector<char>{'d', 'o', 'c'}));
    EXPECT_EQ(state(), saved);

    EXPECT_EQ(setState(project(1, 3, "new")), Result::kOk) << "another version is ignored";
    EXPECT_EQ(setState(project(0, 0, "")), Result::kFalse);
    EXPECT_EQ(setState(project(0, 9, "short")), Result::kFalse);
    EXPECT_EQ(bridge->document(), (std::vector<char>{'d', 'o', 'c'})) << "nothing refused reached the bridge";
}

// The host counts a refused state as loaded; the bridge tells its user why not.
TEST_F(ProcessorTest, TellsTheBridgeWhyAStateWasNotTaken)
{
    const struct {
        const char* reason;
        Bytes state;
        v3_result answer;
        const char* told; // nothing for a state that was taken
    } cases[] = {
        {"a document is taken", project(0, 3, "doc"), Result::kOk, nullptr},
        {"another version answers success", project(1, 3, "new"), Result::kOk,
         "it is of version 1, which this plug-in does not write"},
        {"an empty document", project(0, 0, ""), Result::kFalse, "it holds no editor document"},
        {"a document cut short", project(0, 9, "short"), Result::kFalse,
         "it is cut short: its editor document has 9 bytes, the state 5"},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.reason);
        std::size_t const before = bridge->calls().size();
        EXPECT_EQ(setState(c.state), c.answer);
        std::vector<std::string> told;
        auto const calls = bridge->calls();
        for (std::size_t i = before; i < calls.size(); ++i)
            if (calls[i].rfind("hostStateRefused ", 0) == 0)
                told.push_back(calls[i].substr(17));
        EXPECT_EQ(told, c.told != nullptr ? std::vector<std::string>{c.told} : std::vector<std::string>{});
    }
}

TEST_F(ProcessorTest, AnswersAFailedSaveAsAFailureSoTheHostKeepsItsLastState)
{
    bridge->setDocument({'d', 'o', 'c'});
    bridge->setSaveFails(true);
    auto* memory = MemoryStream::create();
    auto const ref = Ref<StreamTable>::adopt(memory->stream());
    EXPECT_EQ(processor->comp.get_state(processor.get(), memory->stream()), Result::kFalse);
    EXPECT_TRUE(memory->bytes().empty()) << "nothing written";
}

// The standalone host's state is the UTF-16 path of a document to open.
TEST_F(ProcessorTest, TakesTheStandaloneHostsPathInWholeUnitsOnly)
{
    bridge->setHostType(VSTHostType_vst_kelta_keltb::kStandaloneHost);
    auto const utf16 = [](std::string_view text) {
        Bytes bytes;
        for (char c : text)
            bytes.insert(bytes.end(), {std::uint8_t(c), 0});
        return bytes;
    };
    const char* const kRefused = "hostStateRefused the document path is not a whole text of at most 4096 characters";
    const struct {
        const char* reason;
        Bytes state;
        v3_result answer;
        const char* call; // what the bridge was asked
    } cases[] = {
        {"a path reaches the bridge whole", utf16("/a.V4E"), Result::kOk, "loadEditorFileFromPath /a.V4E"},
        {"an odd length cuts its last unit: no path", {'a', 'b', 'c'}, Result::kFalse, kRefused},
        {"one byte is no unit", {'a'}, Result::kFalse, kRefused},
        {"longer than any path", Bytes(8194, 'a'), Result::kFalse, kRefused},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.reason);
        std::size_t const before = bridge->calls().size();
        EXPECT_EQ(setState(c.state), c.answer);
        auto const calls = bridge->calls();
        std::vector<std::string> const made(calls.begin() + std::ptrdiff_t(before), calls.end());
        EXPECT_EQ(made, std::vector<std::string>{c.call});
    }
}

// A processor made while its bridge library cannot be loaded refuses to
// start: the host treats the plug-in as missing and keeps what it saved.
TEST(AProcessorWithoutItsBridgeLibrary, RefusesToStart)
{
    FakeLoader loader;
    loader.available = false;
    Host host;
    auto const processor = Ref<v3_component_cpp>::adopt(Processor::create(loader)->component());
    EXPECT_EQ(processor->base.initialize(processor.get(), static_cast<v3_funknown**>(host.context.get())),
              Result::kFalse);
    // A host that goes on anyway is named no controller to make.
    v3_tuid id{};
    EXPECT_EQ(processor->comp.get_controller_class_id(processor.get(), id), Result::kFalse);
    EXPECT_FALSE(VstPlugin_vst_kelta_keltb::PluginClasses::kControllerId.matches(id));
}

// Without a bridge (its controller never bound one), the state the host
// gave comes back as it came: the host's next save keeps the project.
TEST(AProcessorWithoutABridge, HandsBackTheStateItWasGivenUnchanged)
{
    FakeLoader loader;
    Host host;
    auto const processor = Ref<v3_component_cpp>::adopt(Processor::create(loader)->component());
    ASSERT_EQ(processor->base.initialize(processor.get(), static_cast<v3_funknown**>(host.context.get())),
              Result::kOk);
    auto const state = [&]() -> std::optional<Bytes> {
        auto* memory = MemoryStream::create();
        auto const ref = Ref<StreamTable>::adopt(memory->stream());
        if (processor->comp.get_state(processor.get(), memory->stream()) != Result::kOk)
            return std::nullopt;
        return memory->bytes();
    };
    EXPECT_FALSE(state()) << "nothing given, nothing to hand back";
    const struct {
        const char* reason;
        Bytes given;
    } cases[] = {
        {"a saved document", project(0, 5, "model")},
        {"a state of another version", project(7, 3, "new")},
        {"bytes that are no state at all", {1, 2, 3}},
        {"an empty state", {}},
    };
    for (auto const& c : cases) {
        auto* memory = MemoryStream::create(c.given);
        auto const ref = Ref<StreamTable>::adopt(memory->stream());
        EXPECT_EQ(processor->comp.set_state(processor.get(), memory->stream()), Result::kOk) << c.reason;
        EXPECT_EQ(state(), c.given) << c.reason;
    }
    processor->base.terminate(processor.get());
}

TEST_F(ProcessorTest, AnswersTheProcessorsBusesAndController)
{
    auto const& calls = processor->comp;
    EXPECT_EQ(calls.get_bus_count(processor.get(), V3_AUDIO, V3_OUTPUT), 2);
    EXPECT_EQ(calls.get_bus_count(processor.get(), V3_AUDIO, V3_INPUT), 0);
    EXPECT_EQ(calls.get_bus_count(processor.get(), V3_EVENT, V3_INPUT), 1);
    EXPECT_EQ(calls.get_bus_count(processor.get(), V3_EVENT, V3_OUTPUT), 1);
    v3_bus_info info{};
    ASSERT_EQ(calls.get_bus_info(processor.get(), V3_AUDIO, V3_OUTPUT, 1, &info), Result::kOk);
    EXPECT_EQ(VstAbi_vst_kelta_keltb::Utf16::toUtf8(info.bus_name), "KELTA/KELTB 2");
    EXPECT_EQ(info.channel_count, 2);
    ASSERT_EQ(calls.get_bus_info(processor.get(), V3_EVENT, V3_OUTPUT, 0, &info), Result::kOk);
    EXPECT_EQ(VstAbi_vst_kelta_keltb::Utf16::toUtf8(info.bus_name), "Midi Out");
    EXPECT_NE(calls.get_bus_info(processor.get(), V3_AUDIO, V3_OUTPUT, 2, &info), Result::kOk);
    v3_tuid id{};
    ASSERT_EQ(calls.get_controller_class_id(processor.get(), id), Result::kOk);
    EXPECT_TRUE(VstPlugin_vst_kelta_keltb::PluginClasses::kControllerId.matches(id));
}

TEST_F(ProcessorTest, PassesTheLastValueOfEachQueueAndTheHostsNotesToTheBridge)
{
    auto* const changes = ParameterChanges::create();
    v3_param_id volume = 37012000;
    v3_param_value_queue** queue = changes->add(volume, nullptr);
    auto& points = Object::of<VstHost_vst_kelta_keltb::ParameterQueue>(queue);
    points.addPoint(0, 0.1, nullptr);
    points.addPoint(64, 0.2, nullptr);
    points.addPoint(128, 1.0, nullptr);

    auto* const events = EventList::create();
    auto note = [](std::uint16_t type, std::int16_t pitch, float velocity) {
        v3_event event{};
        event.type = type;
        if (type == V3_EVENT_NOTE_ON) {
            event.note_on = {3, pitch, 0.0f, velocity, 0, -1};
        } else {
            event.note_off = {3, pitch, velocity, -1, 0.0f};
        }
        return event;
    };
    for (v3_event const& event : {note(V3_EVENT_NOTE_ON, 60, 0.3f), note(V3_EVENT_NOTE_ON, 61, 0.0f),
                                  note(V3_EVENT_NOTE_OFF, 60, 0.5f), note(V3_EVENT_NOTE_ON, 300, 1.0f)})
        events->add(&event);
    v3_event pressure{};
    pressure.type = V3_EVENT_POLY_PRESSURE;
    events->add(&pressure);

    process(changes, events);
    ASSERT_TRUE(eventually([&] { return theProcessor().feed().handled() == 4; }));
    EXPECT_EQ(bridge->values(), (std::vector<std::pair<unsigned, int>>{{volume, 127}}));
    std::vector<std::vector<unsigned char>> const notes = {{0x93, 60, 0x7F}, {0x93, 61, 0x00}, {0x83, 60, 0x00}};
    EXPECT_EQ(bridge->notes(), notes);
    changes->release();
    events->release();
}

// A host that saves before the processor's next cycle, or runs none (an
// instance switched off), saves the value it set through the controller; the
// processor's later delivery of that value reaches the instrument no second
// time, and a new value through it still does.
TEST_F(ProcessorTest, SavesAValueSetThroughTheControllerWithoutACycleAndSendsItOnce)
{
    bridge->setSavesValues(true);
    v3_param_id const volume = 37012000;
    ASSERT_EQ(controller->ctrl.set_parameter_normalised(controller.get(), volume, 1.0), Result::kOk);
    EXPECT_EQ(state(), project(0, 13, "37012000=127;")) << "never processed, never activated";
    EXPECT_EQ(bridge->values(), (std::vector<std::pair<unsigned, int>>{{volume, 127}}));

    ASSERT_TRUE(deliver(volume, 1.0));
    EXPECT_EQ(bridge->values(), (std::vector<std::pair<unsigned, int>>{{volume, 127}})) << "sent twice";
    ASSERT_TRUE(deliver(volume, 0.0));
    EXPECT_EQ(bridge->values(), (std::vector<std::pair<unsigned, int>>{{volume, 127}, {volume, 0}}));
    EXPECT_EQ(state(), project(0, 11, "37012000=0;"));
}

// A host that hands each of the editor's edits back, late, through the
// processor and through the controller (as one host does): while the editor
// drags on and after it lets go, no echo moves the document or the host's
// parameter back to an older value, the host is sent the editor's value
// again when an older one comes back, and the host's own change afterwards
// still reaches the instrument.
TEST_F(ProcessorTest, LateEchoesOfTheEditorsEditsMoveNothingBack)
{
    v3_param_id const volume = kVolume1;
    auto const [handler, observer] = editsOfVolume1();
    ASSERT_EQ(observer->getParamID(), volume);
    Controller& c = Object::of<Controller>(controller.get());

    // The host's side: runs the edits that wait and keeps the last value it was sent.
    int hostHolds = -1;
    auto const hostRuns = [&] { ProcessorTest::hostRuns(*handler, volume, hostHolds); };
    // Hands a value back as it writes it into its own parameter.
    auto const echoes = [&](int value) {
        hostHolds = value;
        ASSERT_TRUE(deliver(volume, value / 127.0));
        ASSERT_EQ(controller->ctrl.set_parameter_normalised(controller.get(), volume, value / 127.0), Result::kOk);
    };
    auto const holds = [&](int value) {
        EXPECT_TRUE(bridge->values().empty()) << "an echo reached the document";
        EXPECT_EQ(c.parameter(volume)->editorValue(), value);
        EXPECT_EQ(c.parameter(volume)->plainOf(controller->ctrl.get_parameter_normalised(controller.get(), volume)),
                  value)
            << "the host's parameter";
    };

    observer->pressed();
    observer->movedTo(80);
    observer->movedTo(82);
    hostRuns();
    EXPECT_EQ(hostHolds, 82);
    observer->movedTo(76);
    echoes(80);
    echoes(82);
    holds(76);
    hostRuns();
    EXPECT_EQ(hostHolds, 76);
    observer->movedTo(42);
    observer->released();
    echoes(76); // the edit still under way in the host
    holds(42);
    hostRuns();
    EXPECT_EQ(hostHolds, 42);
    echoes(42);
    echoes(76); // the host's control catching up late with an older value
    holds(42);
    hostRuns();
    EXPECT_EQ(hostHolds, 42) << "the host's parameter was left at an older value";

    ASSERT_TRUE(deliver(volume, 100 / 127.0));
    EXPECT_EQ(bridge->values(), (std::vector<std::pair<unsigned, int>>{{volume, 100}})) << "the host's own change";
    handler->release();
}

// A host that writes an older value into its own parameter only after it
// handed it to the plug-in, while its other thread takes the newest sent
// again (Ardour's late control and its audio thread's entry): the copy ends
// older though every delivery the plug-in saw was answered. Once the edit is
// over and the host quiet, the view's timer sends the newest once more, in
// an edit of its own (how often: EditEchoesTest).
TEST_F(ProcessorTest, SendsTheNewestOnceMoreWhenTheHostMayKeepAnOlderValueAfterTheEdit)
{
    v3_param_id const volume = kVolume1;
    auto const [handler, observer] = editsOfVolume1();
    ASSERT_EQ(observer->getParamID(), volume);
    Controller& c = Object::of<Controller>(controller.get());

    // The host's copy of the parameter: the last value an edit gave it.
    int hostHolds = -1;
    std::vector<std::string> edits;
    auto const hostRuns = [&] {
        for (std::string& kind : ProcessorTest::hostRuns(*handler, volume, hostHolds))
            edits.push_back(std::move(kind));
    };
    auto const handsBack = [&](int value) {
        ASSERT_EQ(controller->ctrl.set_parameter_normalised(controller.get(), volume, value / 127.0), Result::kOk);
    };

    observer->pressed();
    observer->movedTo(48);
    observer->movedTo(42);
    observer->released();
    hostRuns();
    ASSERT_EQ(hostHolds, 42);
    handsBack(42); // inside the edit
    handsBack(48); // the host's control, late: refused, the newest sent again
    hostRuns();
    ASSERT_EQ(hostHolds, 42);
    handsBack(42);
    hostHolds = 48; // the late control's write lands in the host's copy last
    edits.clear();

    EXPECT_TRUE(eventually([&] {
        c.tick();
        hostRuns();
        return hostHolds == 42;
    })) << "the host's copy kept the older value";
    EXPECT_EQ(edits, (std::vector<std::string>{"begin", "perform", "end"})) << "the newest in an edit of its own";
    EXPECT_EQ(c.parameter(volume)->editorValue(), 42);
    EXPECT_TRUE(bridge->values().empty()) << "an echo reached the document";
    handler->release();
}

// The instrument's sound reaches the host through its own ports: every cycle
// writes silence into the outputs and says so, whatever they held, for both
// sample sizes and a block without buffers.
TEST_F(ProcessorTest, WritesSilenceIntoItsOutputsEveryCycle)
{
    auto const processing = processor.query<v3_audio_processor_cpp>(v3_audio_processor_iid);
    constexpr std::int32_t kFrames = 16;
    for (std::int32_t const size : {V3_SAMPLE_32, V3_SAMPLE_64}) {
        SCOPED_TRACE(size == V3_SAMPLE_32 ? "32-bit samples" : "64-bit samples");
        std::vector<float> floats(kFrames * 4, 0.25f);
        std::vector<double> doubles(kFrames * 4, 0.25);
        float* floatChannels[4] = {&floats[0], &floats[kFrames], &floats[2 * kFrames], &floats[3 * kFrames]};
        double* doubleChannels[4] = {&doubles[0], &doubles[kFrames], &doubles[2 * kFrames], &doubles[3 * kFrames]};
        v3_audio_bus_buffers outputs[2]{};
        for (int bus = 0; bus < 2; ++bus) {
            outputs[bus].num_channels = 2;
            outputs[bus].channel_silence_bitset = 0;
            if (size == V3_SAMPLE_32)
                outputs[bus].channel_buffers_32 = &floatChannels[2 * bus];
            else
                outputs[bus].channel_buffers_64 = &doubleChannels[2 * bus];
        }
        v3_process_data data{};
        data.symbolic_sample_size = size;
        data.nframes = kFrames;
        data.num_output_buses = 2;
        data.outputs = outputs;
        ASSERT_EQ(processing->proc.process(processing.get(), &data), Result::kOk);
        for (int bus = 0; bus < 2; ++bus)
            EXPECT_EQ(outputs[bus].channel_silence_bitset, 0b11u) << "bus " << bus;
        if (size == V3_SAMPLE_32)
            EXPECT_EQ(floats, std::vector<float>(kFrames * 4, 0.0f));
        else
            EXPECT_EQ(doubles, std::vector<double>(kFrames * 4, 0.0));
    }

    // A host that flushes parameters with a block of no frames and no buffers.
    v3_audio_bus_buffers empty[2]{};
    v3_process_data flush{};
    flush.num_output_buses = 2;
    flush.outputs = empty;
    EXPECT_EQ(processing->proc.process(processing.get(), &flush), Result::kOk);
}

TEST_F(ProcessorTest, HandsTheEditorsNotesToTheHostWhileActive)
{
    std::uint8_t const noteOn[] = {0x92, 0x3C, 0x40};
    std::uint8_t const noteOff[] = {0x80, 0x3C, 0x40};
    std::uint8_t const control[] = {0xB0, 0x07, 0x64};
    VstIEffectInterface_vst_kelta_keltb* const output = bridge->processor();
    ASSERT_EQ(output, &theProcessor()) << "the processor offered itself to its controller's bridge";

    output->writeMidi(noteOn, 3);
    EXPECT_TRUE(process(nullptr, nullptr).empty()) << "an inactive processor takes no notes";

    processor->comp.set_active(processor.get(), 1);
    output->writeMidi(noteOn, 3);
    output->writeMidi(noteOff, 3);
    output->writeMidi(control, 3);
    output->writeMidi(noteOn, 2);
    auto const delivered = process(nullptr, nullptr);
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].type, V3_EVENT_NOTE_ON);
    EXPECT_EQ(delivered[0].note_on.channel, 2);
    EXPECT_EQ(delivered[0].note_on.pitch, 60);
    EXPECT_FLOAT_EQ(delivered[0].note_on.velocity, 64.0f / 127.0f);
    EXPECT_EQ(delivered[1].type, V3_EVENT_NOTE_ON) << "a note-off travels as a note-on of velocity 0";
    EXPECT_EQ(delivered[1].note_on.velocity, 0.0f);

    for (int i = 0; i < 150; ++i)
        output->writeMidi(noteOn, 3);
    auto const kept = process(nullptr, nullptr);
    EXPECT_EQ(kept.size(), 50u) << "a full queue is emptied before the next note";
}

TEST_F(ProcessorTest, AnswersLatencyOnlyInUnicodeHosts)
{
    auto const processing = processor.query<v3_audio_processor_cpp>(v3_audio_processor_iid);
    v3_process_setup setup{V3_REALTIME, V3_SAMPLE_32, 512, 44100.0};
    processing->proc.setup_processing(processing.get(), &setup);
    EXPECT_EQ(processing->proc.get_latency_samples(processing.get()), 0u);

    auto* const extension = HostFakes::HostApplicationW::create("Some Host", "1.0.0", true);
    host.application->setExtension(extension->unknown());
    extension->release();
    controllerPoint->point.disconnect(controllerPoint.get(), nullptr);
    connect();
    EXPECT_EQ(processing->proc.get_latency_samples(processing.get()), 0u) << "the controller read the host at start";

    controllerPoint->point.disconnect(controllerPoint.get(), nullptr);
    controller->base.terminate(controller.get());
    controller->base.initialize(controller.get(), context());
    connect();
    bridge = static_cast<FakeBridge*>(Object::of<Controller>(controller.get()).bridge());
    EXPECT_EQ(processing->proc.get_latency_samples(processing.get()), 220u);
}

TEST_F(ProcessorTest, ReachesOnlyTheBridgeItsControllerEntered)
{
    auto forged = Ref<v3_message_cpp>::adopt(VstHost_vst_kelta_keltb::Message::create()->message());
    forged->msg.set_message_id(forged.get(), "VST_CONNECT_MESSAGE_ID");
    v3_attribute_list** list = forged->msg.get_attributes(forged.get());
    std::uint64_t const guess = reinterpret_cast<std::uintptr_t>(bridge);
    VstAbi_vst_kelta_keltb::tableOf<v3_attribute_list_cpp>(list).attrlist.set_binary(list, "VST_CONNECT_BINARY_ID",
                                                                                     &guess, sizeof guess);
    auto const point = processor.query<v3_connection_point_cpp>(v3_connection_point_iid);
    EXPECT_EQ(point->point.notify(point.get(), static_cast<v3_message**>(forged.get())), Result::kOk);
    EXPECT_EQ(state(), Bytes{0xFF}) << "a pointer value names no bridge";

    connect();
    EXPECT_EQ(state(), Bytes(8, 0));
    // The controller goes first, as hosts may have it: the processor's calls
    // then reach nothing instead of a released bridge.
    controllerPoint.reset();
    controller->base.terminate(controller.get());
    EXPECT_EQ(state(), Bytes{0xFF});
    EXPECT_EQ(setState(project(0, 3, "doc")), Result::kOk);
    process(nullptr, nullptr);
}

TEST(BridgeFeed, RefusesNoteOnsBeforeNoteOffsWhenFull)
{
    // A controller interface that holds the feed's thread inside its first call.
    struct Holding final : VstIControllerInterface_vst_kelta_keltb {
        std::mutex lock;
        std::condition_variable changed;
        bool inside = false;
        bool go = false;
        const VSTiAudioPort_vst_kelta_keltb::AudioPortList* getAudioPortList() override { return nullptr; }
        void setAudioPortList(const char* const*) override {}
        const VSTiMidiPort_vst_kelta_keltb::MidiOutPortList* getMidiOutPortList() override { return nullptr; }
        void setMidiOutPort(const char*) override {}
        void editorPartSyncMidiCh(unsigned int) override {}
        void storeUserBank(int, int) override {}
        void setVSTManageParameter(unsigned int, int) override {}
        void setInitialStartFileLoad(bool) override {}
        bool isConnectAudioPort() override { return false; }
        bool isSetVSTValue(unsigned int, double, std::uint64_t, int&) override
        {
            std::unique_lock guard(lock);
            inside = true;
            changed.notify_all();
            changed.wait(guard, [&] { return go; });
            return false;
        }
        void hostStateLoading(std::uint64_t) override {}
        void hostStateLoaded() override {}
        void changeLatencyTrigger() override {}
        bool isConnectAudioPortHost() override { return true; }
        bool isHostReadyForSetPort() override { return false; }
    } holding;

    VstIEditorConnect_vst_kelta_keltb* made = nullptr;
    getVSTEditorConnectObject(&made);
    made->setVstControllerInterface(&holding);
    auto const token = BridgeTokens::process().issue(made);
    {
        BridgeFeed feed(16);
        feed.setToken(token);
        ASSERT_TRUE(feed.pushValue(1, 0.5, 1));
        {
            std::unique_lock guard(holding.lock);
            holding.changed.wait(guard, [&] { return holding.inside; });
        }
        int noteOns = 0;
        while (feed.pushNote(0x90, 60, 100))
            ++noteOns;
        EXPECT_EQ(noteOns, 12) << "the last quarter stays free";
        EXPECT_FALSE(feed.pushValue(2, 0.5, 2));
        int noteOffs = 0;
        while (feed.pushNote(0x80, 60, 0))
            ++noteOffs;
        EXPECT_EQ(noteOffs, 4);
        EXPECT_FALSE(feed.pushNote(0x90, 61, 0)) << "a note-on of velocity 0 is a note-off";
        BridgeFeed::Drops const drops = feed.drops();
        EXPECT_EQ(drops.noteOns, 1u);
        EXPECT_EQ(drops.noteOffs, 2u);
        EXPECT_EQ(drops.values, 1u);
        {
            std::lock_guard guard(holding.lock);
            holding.go = true;
        }
        holding.changed.notify_all();
        EXPECT_TRUE(eventually([&] { return feed.handled() == 17; }));
    }
    BridgeTokens::process().revoke(token);
    made->release();
}

} // namespace
