/*
 * Drives the plug-in's controller through the interface tables a host calls, with a fake bridge in
 * place of the editor and recording fakes for the host's handler, frame and services. A case makes
 * a Host, has the fixture initialise a controller in it, acts from the host's side or the
 * editor's, and compares what reached the other side. The fakes log calls as text, so many cases
 * check order as well as content. Bridge limits and environment variables are shared by the whole
 * process, so they are put back after use. Controllers are terminated before the fakes they were
 * given are released.
 */
#include "vst/abi/MemoryStream.h"
#include "vst/abi/Results.h"
#include "vst/abi/StreamIo.h"
#include "vst/plugin/tests/PluginFixture.h"
#include "vst/plugin/ArrivalOrder.h"
#include "vst/plugin/tests/ServiceFakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

using namespace PluginFixture;
using VstAbi_vst_kelta_keltb::MemoryStream;
using VstAbi_vst_kelta_keltb::StreamTable;
namespace Result = VstAbi_vst_kelta_keltb::Result;
namespace Utf16 = VstAbi_vst_kelta_keltb::Utf16;

namespace {

// In the part parameters the last three digits count the parts from 0: 37012000 is Volume 1 and
// 37012001 is Volume 2. Their unit is that number plus 2, so 37057015 lies in unit 17.
constexpr std::uint32_t kVolume1 = 37012000;
constexpr std::uint32_t kPan1 = 37013000;
constexpr std::uint32_t kCutoff1 = 37053000;
constexpr std::uint32_t kFunction1 = 19001000;
constexpr std::uint32_t kEditFlag = 201005000;

// DISPLAY as the case sets it (unset for null), as it was again after.
class ScopedDisplay {
public:
    explicit ScopedDisplay(const char* display)
        : m_had(std::getenv("DISPLAY") != nullptr), m_saved(m_had ? std::getenv("DISPLAY") : "")
    {
        set(display);
    }
    // Puts back what the constructor found, however often set() was called in between.
    ~ScopedDisplay() { set(m_had ? m_saved.c_str() : nullptr); }
    static void set(const char* display)
    {
        if (display != nullptr)
            ::setenv("DISPLAY", display, 1);
        else
            ::unsetenv("DISPLAY");
    }

private:
    // Tells an unset variable from an empty one, which m_saved alone could not. It must stay
    // declared before m_saved, whose initialiser reads it.
    bool m_had;
    // A copy, since the text getenv points at may change with the next setenv.
    std::string m_saved;
};

// Gives each case the same parameter limits and a loader that outlives the case's own controllers.
class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The limits are static in the fake bridge, so what an earlier case left is cleared before
        // this one's are set.
        FakeBridge::resetLimits();
        // Pan starts at 1, not 0, which is why the text "L64" (64 - 64 = 0) is refused further
        // down.
        FakeBridge::setLimits(kPan1, 1, 127);
        // Minimum equals maximum: a parameter with no range, for the cases about missing texts and
        // values.
        FakeBridge::setLimits(kFunction1, 0, 0);
        FakeBridge::setLimits(kEditFlag, 0, 1);
    }
    void TearDown() override { FakeBridge::resetLimits(); }

    // A controller initialised in the host, or null when it refused.
    Ref<v3_edit_controller_cpp> make(Host& host)
    {
        auto controller = Ref<v3_edit_controller_cpp>::adopt(Controller::create(loader)->controller());
        if (controller->base.initialize(controller.get(), static_cast<v3_funknown**>(host.context.get())) != V3_OK)
            return {};
        return controller;
    }
    static Controller& of(const Ref<v3_edit_controller_cpp>& ref) { return Object::of<Controller>(ref.get()); }
    // Valid only until the controller terminates, when a bridge of its own is released and
    // bridge() answers null.
    static FakeBridge& bridgeOf(const Ref<v3_edit_controller_cpp>& ref)
    {
        return *static_cast<FakeBridge*>(of(ref).bridge());
    }

    FakeLoader loader;
};

// The count is 16 parts of 14 parameters plus the edit flag: 16 * 14 + 1 = 225. An index is the
// part's number from 0 times 14, plus the place within the part, so 14 is part 2's volume and 223
// (15 * 14 + 13) the last one of part 16.
TEST_F(ControllerTest, OffersTwoHundredAndTwentyFiveParametersInSeventeenUnits)
{
    Host host;
    auto const controller = make(host);
    ASSERT_TRUE(controller);
    auto const& calls = controller->ctrl;
    ASSERT_EQ(calls.get_parameter_count(controller.get()), 225);

    struct Row {
        std::int32_t index;
        std::uint32_t id;
        const char* title;
        std::int32_t unit;
        bool automatable;
    };
    // Samples the ends of the table and the step from one part to the next, where a slip in the
    // index arithmetic would show.
    const Row rows[] = {
        {0, kVolume1, "Volume 1", 2, true},
        {1, kPan1, "Pan 1", 2, true},
        {10, kFunction1, "Assignable Function 1-1", 2, true},
        {12, 37056000, "Assignable Knob 1", 2, true},
        {14, 37012001, "Volume 2", 3, true},
        {223, 37057015, "Assignable Knob 2", 17, true},
        {224, kEditFlag, "Edit Flag", 0, false}, // a title and the root unit, as every parameter has
    };
    for (Row const& row : rows) {
        v3_param_info info{};
        ASSERT_EQ(calls.get_parameter_info(controller.get(), row.index, &info), Result::kOk);
        EXPECT_EQ(info.param_id, row.id) << row.index;
        EXPECT_EQ(Utf16::toUtf8(info.title), row.title) << row.index;
        EXPECT_EQ(Utf16::toUtf8(info.units), "") << row.index;
        EXPECT_EQ(info.unit_id, row.unit) << row.index;
        EXPECT_EQ((info.flags & V3_PARAM_CAN_AUTOMATE) != 0, row.automatable) << row.index;
    }
    v3_param_info info{};
    // One past the last index must be refused.
    EXPECT_NE(calls.get_parameter_info(controller.get(), 225, &info), Result::kOk);

    auto const units = controller.query<v3_unit_information_cpp>(v3_unit_information_iid);
    ASSERT_TRUE(units);
    // The root unit 0, which holds the edit flag, is not among the 17; a listed unit's id is its
    // index plus 1.
    EXPECT_EQ(units->unit.get_unit_count(units.get()), 17);
    struct Unit {
        std::int32_t index;
        std::int32_t id;
        const char* name;
    };
    for (Unit const& expected : {Unit{0, 1, "Common"}, Unit{1, 2, "Part1 / Voice"}, Unit{2, 3, "Part2"},
                                 Unit{16, 17, "Part16"}}) {
        v3_unit_info unit{};
        ASSERT_EQ(units->unit.get_unit_info(units.get(), expected.index, &unit), Result::kOk);
        EXPECT_EQ(unit.id, expected.id);
        EXPECT_EQ(unit.parent_unit_id, 0);
        EXPECT_EQ(unit.program_list_id, -1) << "there are no program lists";
        EXPECT_EQ(Utf16::toUtf8(unit.name), expected.name);
    }
    EXPECT_EQ(units->unit.get_program_list_count(units.get()), 0);

    // No bus belongs to a unit of ours: a host asking must not read back its own unset value as an answer.
    constexpr std::int32_t kUntouched = -12345;
    std::int32_t busUnit = kUntouched;
    EXPECT_NE(units->unit.get_unit_by_bus(units.get(), V3_EVENT, V3_INPUT, 0, 0, &busUnit), Result::kOk);
    EXPECT_EQ(busUnit, kUntouched);
    controller->base.terminate(controller.get());
}

// With no program lists, no call that would fill one in answers as if it had:
// the host's buffers stay as they were.
TEST_F(ControllerTest, AnswersNoProgramListsAndFillsNothing)
{
    Host host;
    auto const controller = make(host);
    ASSERT_TRUE(controller);
    auto const units = controller.query<v3_unit_information_cpp>(v3_unit_information_iid);
    ASSERT_TRUE(units);
    auto const& calls = units->unit;
    // The first call takes an index and the others a list id, so the same numbers serve as both.
    // -1 is the id the units give for having no list.
    for (std::int32_t const list : {-1, 0, 1, 2}) {
        SCOPED_TRACE(list);
        v3_program_list_info info{};
        // Marks the struct, as the 'x' below marks the text: a call that fills something in and
        // still answers kFalse would show.
        info.id = 77;
        EXPECT_EQ(calls.get_program_list_info(units.get(), list, &info), Result::kFalse);
        EXPECT_EQ(info.id, 77);
        v3_str_128 text{};
        text[0] = 'x';
        EXPECT_EQ(calls.get_program_name(units.get(), list, 0, text), Result::kFalse);
        EXPECT_EQ(calls.get_program_info(units.get(), list, 0, "name", text), Result::kFalse);
        EXPECT_EQ(calls.has_program_pitch_names(units.get(), list, 0), Result::kFalse);
        EXPECT_EQ(calls.get_program_pitch_name(units.get(), list, 0, 60, text), Result::kFalse);
        EXPECT_EQ(text[0], 'x');
    }
    controller->base.terminate(controller.get());
}

// Texts are read on the parameter's own scale. Cutoff and pan count from 64: "+10" is 74, "L20" is
// 44 and "R20" is 84. Volume counts from 0, so "+5" is 5. Text of the wrong form, or a value
// beyond the limits such as "+200", is refused.
TEST_F(ControllerTest, TypedTextsBecomeValuesWithinTheLimitsOnly)
{
    Host host;
    auto const controller = make(host);
    ASSERT_TRUE(controller);
    struct Case {
        std::uint32_t id;
        const char* text;
        // No value means the text must be refused.
        std::optional<int> plain;
    };
    const Case cases[] = {
        {kCutoff1, "+10", 74}, {kPan1, "L20", 44}, {kPan1, "R20", 84}, {kPan1, "C", 64},
        {kCutoff1, "Q5", std::nullopt}, {kPan1, "L0", std::nullopt}, {kVolume1, "+5", 5},
        {kVolume1, "5 dB", std::nullopt}, {kVolume1, "+200", std::nullopt}, {kPan1, "L64", std::nullopt},
        {kFunction1, "0", std::nullopt},
    };
    for (Case const& c : cases) {
        v3_str_128 text{};
        Utf16::fromUtf8(c.text, text);
        double normalized = -1;
        v3_result const result =
            controller->ctrl.get_parameter_value_for_string(controller.get(), c.id, text, &normalized);
        EXPECT_EQ(result == Result::kOk, c.plain.has_value()) << c.text;
        if (c.plain) {
            // Going back through the plain value checks both conversions against each other and
            // spares the table fractions such as 74/127.
            EXPECT_EQ(controller->ctrl.normalised_parameter_to_plain(controller.get(), c.id, normalized), *c.plain)
                << c.text;
        }
    }

    v3_str_128 shown{};
    ASSERT_EQ(controller->ctrl.get_parameter_string_for_value(controller.get(), kVolume1, 1.0, shown), Result::kOk);
    EXPECT_EQ(Utf16::toUtf8(shown), "v127");
    // The call succeeds with an empty text: a parameter without a range is no error.
    ASSERT_EQ(controller->ctrl.get_parameter_string_for_value(controller.get(), kFunction1, 0.5, shown), Result::kOk);
    EXPECT_EQ(Utf16::toUtf8(shown), "") << "no texts when maximum equals minimum";
    controller->base.terminate(controller.get());
}

// Editor changes made on another thread are kept until the host next calls the controller, and
// only then reach its handler. An edit whose value does not change still opens and closes, but
// performs nothing.
TEST_F(ControllerTest, EditorChangesReachTheHostOnItsThreadOnly)
{
    Host host;
    auto const controller = make(host);
    ASSERT_TRUE(controller);
    auto* const handler = HostFakes::RecordingHandler::create();
    controller->ctrl.set_component_handler(controller.get(), handler->handler());

    FakeBridge& bridge = bridgeOf(controller);
    auto observers = bridge.observers();
    // One observer for each parameter, in the order of the parameter indexes, which is what lets
    // the case pick them by number.
    ASSERT_EQ(observers.size(), 225u);
    auto* const volume = static_cast<FakeObserver*>(observers[0]);
    auto* const flag = static_cast<FakeObserver*>(observers[224]);
    EXPECT_EQ(volume->getParamID(), kVolume1);
    EXPECT_EQ(volume->modeAttribute(), VstIObserver_vst_kelta_keltb::kAlways);
    // Index 14 is the volume of part 2; its mode differs from that of the same parameter in part
    // 1.
    EXPECT_EQ(observers[14]->modeAttribute(), VstIObserver_vst_kelta_keltb::kOutsideVoiceMode);
    EXPECT_EQ(flag->getParamID(), kEditFlag);

    std::thread editor([&] {
        volume->editorChanges(127);
        volume->editorChanges(127); // the same value again: no edit
        flag->editorChanges(0);     // unchanged edit flag
        flag->editorChanges(1);
        flag->editorChanges(0); // cleared: stored only
    });
    // Joined before the handler is looked at, so the empty list means the changes were held back,
    // not that the thread had yet to run.
    editor.join();
    EXPECT_TRUE(handler->calls.empty()) << "nothing runs until the host calls";

    // Called for its side effect: a host call on the host's thread passes on what is waiting. The
    // count itself does not matter here.
    controller->ctrl.get_parameter_count(controller.get());
    // One group for each change made above, in order: volume to 127 performs, the repeat does not,
    // the flag at its old 0 does not, the flag to 1 performs, and clearing it does not. That makes
    // 3 + 2 + 2 + 3 + 2 = 12 calls.
    std::vector<std::string> const expected = {
        "begin 37012000", "perform 37012000 1.0000", "end 37012000", "begin 37012000", "end 37012000",
        "begin 201005000", "end 201005000", "begin 201005000", "perform 201005000 1.0000", "end 201005000",
        "begin 201005000", "end 201005000"};
    EXPECT_EQ(handler->calls, expected);
    EXPECT_EQ(controller->ctrl.get_parameter_normalised(controller.get(), kVolume1), 1.0);
    EXPECT_GT(volume->timeOutChecks(), 0) << "quiet edits are ended at the host's calls";

    handler->calls.clear();
    // A restart request waits for the next host call in the same way.
    of(controller).changeLatencyTrigger();
    controller->ctrl.get_parameter_count(controller.get());
    EXPECT_EQ(handler->calls, std::vector<std::string>{"restart 8"});

    // The controller holds the handler until now, so it ends before the case gives up its own
    // reference.
    controller->base.terminate(controller.get());
    handler->release();
}

TEST_F(ControllerTest, HostValuesBecomeEditorValuesOnceEach)
{
    Host host;
    auto const controller = make(host);
    ASSERT_TRUE(controller);
    Controller& c = of(controller);
    int value = -1;
    // An unknown id is refused, and the output is still written: 0 in place of the -1 it came
    // with.
    EXPECT_FALSE(c.isSetVSTValue(12345, 0.5, ArrivalOrder::next(), value));
    EXPECT_EQ(value, 0);
    // Taken before the orders used below, so it stands for a value that set out earlier and is
    // delivered late.
    std::uint64_t const older = ArrivalOrder::next();
    // On the range 0 to 127, 0.5 is 63.5, which rounds to 64.
    EXPECT_TRUE(c.isSetVSTValue(kVolume1, 0.5, ArrivalOrder::next(), value));
    EXPECT_EQ(value, 64);
    EXPECT_FALSE(c.isSetVSTValue(kVolume1, 0.5, ArrivalOrder::next(), value)) << "the same value again";
    // 0.25 differs from the value held, so its age is the reason for the refusal, not equality.
    EXPECT_FALSE(c.isSetVSTValue(kVolume1, 0.25, older, value)) << "a value that arrived before the last one";
    EXPECT_EQ(c.parameter(kVolume1)->editorValue(), 64);
    EXPECT_TRUE(c.isSetVSTValue(kVolume1, 7.0, ArrivalOrder::next(), value));
    EXPECT_EQ(value, 127) << "values beyond the range are held at its end";
    // Takes the editor's plain value, not a normalised one.
    c.setVSTManageParameter(kEditFlag, 1);
    EXPECT_EQ(c.parameter(kEditFlag)->editorValue(), 1);
    controller->base.terminate(controller.get());
}

// A host value outside 0 to 1 is held at the range's end, in the document and
// in what the host reads back; NaN changes nothing on either road.
TEST_F(ControllerTest, HoldsHostValuesWithinTheRangeAndIgnoresNaN)
{
    Host host;
    auto const controller = make(host);
    ASSERT_TRUE(controller);
    Controller& c = of(controller);
    FakeBridge& bridge = bridgeOf(controller);
    double const nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double given;
        double answered;
        int document;
    };
    // The steps build on each other. Each NaN follows a proper value, so a NaN taken as 0 shows
    // after 0.5, and one taken as the top of the range shows after -3.
    for (Case const& step : {Case{0.5, 0.5, 64}, Case{nan, 0.5, 64}, Case{-3.0, 0.0, 0}, Case{nan, 0.0, 0},
                             Case{1.5, 1.0, 127}, Case{std::numeric_limits<double>::infinity(), 1.0, 127}}) {
        SCOPED_TRACE(step.given);
        controller->ctrl.set_parameter_normalised(controller.get(), kVolume1, step.given);
        // The host reads back the 0.5 it gave, not the 64/127 (about 0.504) that the document's
        // rounded value would yield.
        EXPECT_EQ(controller->ctrl.get_parameter_normalised(controller.get(), kVolume1), step.answered);
        EXPECT_EQ(bridge.documentValue(kVolume1), step.document);
    }
    int value = -1;
    // The other road: values from the processor come in through isSetVSTValue, not through the
    // host's set call.
    EXPECT_FALSE(c.isSetVSTValue(kVolume1, nan, ArrivalOrder::next(), value)) << "NaN from the processor";
    EXPECT_EQ(bridge.documentValue(kVolume1), 127);
    EXPECT_EQ(controller->ctrl.get_parameter_normalised(controller.get(), kVolume1), 1.0);
    controller->base.terminate(controller.get());
}

TEST_F(ControllerTest, BindsTheBridgeInOrderAndGivesItBack)
{
    Host host;
    auto const controller = make(host);
    ASSERT_TRUE(controller);
    FakeBridge& bridge = bridgeOf(controller);
    // The bridge learns its controller and the host's kind before it is initialised; the
    // comparison is exact, so an added or reordered call fails too.
    std::vector<std::string> const start = {"setVstControllerInterface", "setVSTHostType 2", "initialize"};
    EXPECT_EQ(bridge.calls(), start);
    EXPECT_EQ(bridge.controller(), &of(controller));

    // Counted first because the bridge reference is not to be used after terminate; from then on
    // the case looks only at the list of live bridges and at the controller.
    std::size_t const before = FakeBridge::alive().size();
    controller->base.terminate(controller.get());
    EXPECT_EQ(FakeBridge::alive().size(), before - 1) << "the bridge is released at terminate";
    EXPECT_EQ(of(controller).bridge(), nullptr);
}

// When the host's context offers the service, the controller registers with it and works on the
// service's bridge instead of making one. One instance at a time holds the registration, and the
// bridge stays with the service when that instance ends.
TEST_F(ControllerTest, TakesTheServicesBridgeWhileRegisteredAndLeavesItWithTheService)
{
    Host host;
    auto* const services = ServiceFakes::ServiceHost::create();
    // Must be in place before make(), as the controller meets the host's context in initialize.
    host.application->setExtension(services->unknown());
    // Taken before the first instance, so the service's bridge, which comes to life with the
    // registration, counts as one more.
    std::size_t const before = FakeBridge::alive().size();

    auto const first = make(host);
    ASSERT_TRUE(first);
    EXPECT_TRUE(of(first).registeredWithService());
    FakeBridge* const lent = services->bridge();
    ASSERT_NE(lent, nullptr);
    EXPECT_EQ(of(first).bridge(), lent);
    // The same start as with a bridge of its own, with connectEditor ahead of it.
    EXPECT_EQ(lent->calls(), (std::vector<std::string>{"connectEditor", "setVstControllerInterface",
                                                        "setVSTHostType 2", "initialize"}));
    // The getter component lives only for the registration: it is terminated and released at once,
    // while the plug-in stays registered and keeps the bridge.
    EXPECT_EQ(services->calls,
              (std::vector<std::string>{"createComponent UID " + VstAbi_vst_kelta_keltb::kServiceGetterClassId.text(),
                                        "getter initialize", "registerPlugin", "getter terminate",
                                        "releaseComponent"}));
    EXPECT_FALSE(lent->observers().empty()) << "observers from the service's library";

    // A second instance while the first is registered: a bridge of its own.
    auto const second = make(host);
    ASSERT_TRUE(second);
    EXPECT_FALSE(of(second).registeredWithService());
    EXPECT_NE(of(second).bridge(), lent);
    // The lent bridge and the second instance's own. Ending the second takes away just the one it
    // owned.
    EXPECT_EQ(FakeBridge::alive().size(), before + 2);
    second->base.terminate(second.get());
    EXPECT_EQ(FakeBridge::alive().size(), before + 1);

    first->base.terminate(first.get());
    // The lent bridge can still be read after terminate because the service holds it; on a
    // controller's own bridge this would be a use after release.
    EXPECT_EQ(lent->calls().back(), "disconnectEditor");
    EXPECT_EQ(services->calls.back(), "unregisterPlugin");
    EXPECT_EQ(FakeBridge::alive().size(), before + 1) << "the service keeps its bridge";
    EXPECT_FALSE(services->taken);
    // The host lets go of the service before the case releases it.
    host.application->setExtension(nullptr);
    services->release();
}

TEST_F(ControllerTest, RefusesToStartWithoutABridge)
{
    loader.available = false;
    Host host;
    // Not made through make(), which would drop the refused controller: here it is kept, to be
    // asked like any other.
    auto controller = Ref<v3_edit_controller_cpp>::adopt(Controller::create(loader)->controller());
    EXPECT_EQ(controller->base.initialize(controller.get(), static_cast<v3_funknown**>(host.context.get())),
              Result::kFalse);
    EXPECT_EQ(controller->ctrl.get_parameter_count(controller.get()), 0);
    EXPECT_EQ(controller->ctrl.create_view(controller.get(), "editor") == nullptr, true);
    // No query answers as if an editor were behind it.
    auto const units = controller.query<v3_unit_information_cpp>(v3_unit_information_iid);
    // The interface is still offered; it is the answers that are empty.
    ASSERT_TRUE(units);
    EXPECT_EQ(units->unit.get_unit_count(units.get()), 0);
    v3_unit_info unit{};
    EXPECT_EQ(units->unit.get_unit_info(units.get(), 0, &unit), Result::kFalse);
    v3_param_info info{};
    EXPECT_NE(controller->ctrl.get_parameter_info(controller.get(), 0, &info), Result::kOk);
    v3_str_128 text{};
    EXPECT_NE(controller->ctrl.get_parameter_string_for_value(controller.get(), kVolume1, 0.5, text), Result::kOk);
    // With no parameters loaded the id names nothing, hence an invalid argument rather than a
    // plain refusal.
    EXPECT_EQ(controller->ctrl.set_parameter_normalised(controller.get(), kVolume1, 0.5), Result::kInvalidArgument);
    controller->base.terminate(controller.get());
}

TEST_F(ControllerTest, TellsTheHostKindFromTheHostsOwnInterface)
{
    struct Case {
        const char* name; // null: no such interface
        VSTHostType_vst_kelta_keltb::HostType type;
        bool audioPortHost;
    };
    const Case cases[] = {
        {nullptr, VSTHostType_vst_kelta_keltb::kOtherHost, true},
        {"Cubase Elements", VSTHostType_vst_kelta_keltb::kHostWithIntegration, false},
        {"Standalone", VSTHostType_vst_kelta_keltb::kStandaloneHost, false},
        {"Some Host", VSTHostType_vst_kelta_keltb::kOtherHost, true},
    };
    for (Case const& c : cases) {
        // A new host for each row, since a controller is given its context when it is initialised.
        // The version stays the same, so the name alone makes the difference.
        Host host(c.name, "8.0.10");
        auto const controller = make(host);
        ASSERT_TRUE(controller);
        EXPECT_EQ(of(controller).hostType(), c.type) << (c.name ? c.name : "none");
        EXPECT_EQ(of(controller).isConnectAudioPortHost(), c.audioPortHost) << (c.name ? c.name : "none");
        controller->base.terminate(controller.get());
    }
}

// A preset is a run of 32-bit numbers led by its kind. Kind 1 gives a bank and a number and
// selects that voice; kind 2 adds a length and that many bytes and loads them. The host is
// answered kOk in each case, even for a preset that is refused: the refusal goes to the bridge
// instead.
TEST_F(ControllerTest, PresetsSelectOrLoadAVoiceWhenTheyCheckOutAndTheBridgeSaysWhyNot)
{
    Host host;
    auto const controller = make(host);
    ASSERT_TRUE(controller);
    FakeBridge& bridge = bridgeOf(controller);
    auto const load = [&](std::vector<std::int32_t> numbers, std::string bytes = {}) {
        auto* memory = MemoryStream::create();
        auto const ref = Ref<StreamTable>::adopt(memory->stream());
        for (std::int32_t const n : numbers)
            VstAbi_vst_kelta_keltb::StreamIo::writeInt32(memory->stream(), n);
        VstAbi_vst_kelta_keltb::StreamIo::writeAll(memory->stream(), bytes.data(), static_cast<int>(bytes.size()));
        // Writing leaves the position at the end; without the rewind the controller would find
        // nothing to read.
        memory->seek(0, V3_SEEK_SET, nullptr);
        return controller->ctrl.set_state(controller.get(), memory->stream());
    };
    EXPECT_EQ(load({1, 9, 17}), Result::kOk);
    EXPECT_EQ(load({2, 9, 5, 3}, "abc"), Result::kOk);
    EXPECT_EQ(load({3, 9, 5}), Result::kOk) << "another kind is no preset: nothing to say";
    EXPECT_EQ(load({1, 99, 5}), Result::kOk) << "a preset that does not check out: said";
    auto const calls = bridge.calls();
    // Four loads leave three calls, as kind 3 makes none. A call made for it would push
    // "voiceChange 9 17" out of these last three.
    std::vector<std::string> const tail(calls.end() - 3, calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "voiceChange 9 17", "loadUserBankData 9 5 3",
                        "hostStateRefused a voice preset names no voice of the instrument, or its user voice is "
                        "cut short"}));
    controller->base.terminate(controller.get());
}

TEST_F(ControllerTest, AStoredUserVoiceBecomesAPresetFileAndOtherBanksNone)
{
    // An array, not a pointer to a literal: mkdtemp writes the folder's real name over the X's.
    char folder[] = "/tmp/controller-presets-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    // Copied before HOME changes, so it can be put back at the end.
    std::string const home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    ::setenv("HOME", folder, 1);
    Host host;
    auto const controller = make(host);
    ASSERT_TRUE(controller);
    // The file name below has no "17:", so what stands before the colon is not part of the voice's
    // name on disk.
    bridgeOf(controller).setVoice("17:Big Pad", {'v', 'o', 'x'});
    std::filesystem::path const presets =
        std::filesystem::path(folder) / ".vst3/presets/Orvane Corporation/KELTA_KELTB VST";

    // The preset bank goes first: after the user bank's store the file exists, and this check
    // could no longer tell the two apart. The voice number is 5 both times, so the bank alone
    // decides.
    of(controller).storeUserBank(0, 5);
    EXPECT_FALSE(std::filesystem::exists(presets / "Big Pad.vstpreset")) << "a preset bank";
    of(controller).storeUserBank(9, 5);
    EXPECT_TRUE(std::filesystem::exists(presets / "Big Pad.vstpreset"));

    // Ended while HOME still names the temporary folder, so nothing it might write lands in the
    // real one.
    controller->base.terminate(controller.get());
    ::setenv("HOME", home.c_str(), 1);
    std::filesystem::remove_all(folder);
}

// Follows one view through its life: made, refused a window, attached, used, refused its close,
// and closed. The view made while a display was set goes on working after DISPLAY is unset.
TEST_F(ControllerTest, MakesTheEditorViewOnlyWithADisplay)
{
    Host host;
    auto const controller = make(host);
    ASSERT_TRUE(controller);
    Ref<v3_plugin_view_cpp> view;
    {
        const ScopedDisplay display(":99");
        EXPECT_EQ(controller->ctrl.create_view(controller.get(), "other"), nullptr);
        EXPECT_EQ(controller->ctrl.create_view(controller.get(), nullptr), nullptr);
        view = Ref<v3_plugin_view_cpp>::adopt(controller->ctrl.create_view(controller.get(), "editor"));
        ASSERT_TRUE(view);
        // Unset inside the scope; the guard still restores the value from before it.
        ScopedDisplay::set(nullptr);
        EXPECT_EQ(controller->ctrl.create_view(controller.get(), "editor"), nullptr) << "no display, no view";
    }

    auto const& calls = view->view;
    EXPECT_EQ(calls.is_platform_type_supported(view.get(), "X11EmbedWindowID"), Result::kTrue);
    EXPECT_EQ(calls.is_platform_type_supported(view.get(), "NSView"), Result::kNotImplemented);
    v3_view_rect rect{};
    calls.get_size(view.get(), &rect);
    EXPECT_EQ(rect.right - rect.left, 1014);
    EXPECT_EQ(rect.bottom - rect.top, 679);

    auto* const handler = HostFakes::RecordingHandler::create();
    controller->ctrl.set_component_handler(controller.get(), handler->handler());
    auto* const frame = HostFakes::Frame::create();
    calls.set_frame(view.get(), frame->frame());
    FakeBridge& bridge = bridgeOf(controller);
    // The refusal comes first, to show that a failed attach leaves nothing behind, neither an
    // editor window nor a timer, and that the same view can be attached afterwards.
    bridge.setRefusesWindows(true);
    EXPECT_EQ(calls.attached(view.get(), reinterpret_cast<void*>(0x1234), "X11EmbedWindowID"), Result::kFalse)
        << "a window the bridge refuses is no view shown";
    EXPECT_FALSE(bridge.called("createEditorWindow"));
    EXPECT_TRUE(frame->timers.empty());
    bridge.setRefusesWindows(false);
    // The window number is made up; it only reaches the fake bridge, which shows nothing.
    EXPECT_EQ(calls.attached(view.get(), reinterpret_cast<void*>(0x1234), "X11EmbedWindowID"), Result::kOk);
    EXPECT_TRUE(bridge.called("createEditorWindow"));
    EXPECT_TRUE(bridge.called("showEditorWindow"));
    ASSERT_EQ(frame->timers.size(), 1u);

    // One changed value makes three handler calls: begin, perform and end. They wait for the
    // timer, as no other host call comes in between.
    static_cast<FakeObserver*>(bridge.observers()[0])->editorChanges(3);
    frame->fire();
    EXPECT_EQ(handler->calls.size(), 3u) << "the run loop's tick runs the host calls";

    // Wheel distances between -1 and 1 are widened to a whole step, so 0.3 reaches the bridge as
    // 1.
    EXPECT_EQ(calls.on_wheel(view.get(), 0.3f), Result::kTrue);
    EXPECT_EQ(calls.on_key_down(view.get(), 0xE9, 10, 0), Result::kTrue);
    EXPECT_EQ(calls.on_key_up(view.get(), 'a', 10, 0), Result::kFalse);
    EXPECT_TRUE(bridge.called("wheel 1"));
    EXPECT_TRUE(bridge.called("keyDown 0")) << "keys outside ASCII arrive as 0";
    EXPECT_TRUE(bridge.called("keyUp 97"));

    // The editor may refuse to close. The view then counts as attached, with its timer running,
    // until a later removed() succeeds.
    bridge.setRefusesWindows(true);
    EXPECT_EQ(calls.removed(view.get()), Result::kFalse) << "the editor keeps its window";
    ASSERT_EQ(frame->timers.size(), 1u) << "a refused close keeps the view's tick";
    static_cast<FakeObserver*>(bridge.observers()[0])->editorChanges(2);
    frame->fire();
    // The three calls from before and three for this change.
    EXPECT_EQ(handler->calls.size(), 6u) << "the editor's changes still reach the host after a refused close";
    bridge.setRefusesWindows(false);
    EXPECT_EQ(calls.removed(view.get()), Result::kOk);
    EXPECT_TRUE(bridge.called("closeEditorWindow"));
    EXPECT_TRUE(frame->timers.empty());
    frame->release();
    // The view reference is still held here: a view keeps its controller object alive, and
    // terminate ends only the controller's work.
    controller->base.terminate(controller.get());
    handler->release();
}

// A host that scales its views gives its factor: the view's size is the
// editor's layout at that factor in the host's pixels, and an attached view
// asks its frame for it; a factor outside a quarter to four is refused
// before it reaches the editor.
TEST_F(ControllerTest, TheViewTakesTheHostsContentScale)
{
    Host host;
    auto const controller = make(host);
    ASSERT_TRUE(controller);
    // A view is made only with a display; the fake bridge shows nothing.
    auto const view = [&] {
        const ScopedDisplay display(":99");
        return Ref<v3_plugin_view_cpp>::adopt(controller->ctrl.create_view(controller.get(), "editor"));
    }();
    ASSERT_TRUE(view);
    auto const scale = view.query<v3_plugin_view_content_scale_cpp>(v3_plugin_view_content_scale_iid);
    ASSERT_TRUE(scale) << "the view offers the content scale";
    auto* const frame = HostFakes::Frame::create();
    view->view.set_frame(view.get(), frame->frame());
    FakeBridge& bridge = bridgeOf(controller);
    // Asked of the view anew each time, so it shows the size after the latest factor.
    const auto size = [&] {
        v3_view_rect rect{};
        view->view.get_size(view.get(), &rect);
        return std::pair(rect.right - rect.left, rect.bottom - rect.top);
    };

    // The rows run in order on one view, and both the size and the count of resizes carry over. At
    // 2 the layout of 1014 by 679 becomes 2028 by 1358; at 1.5 it is 1521 by 1018.5, and the
    // height goes up to 1019. A refused factor leaves the size of the row before.
    const struct {
        float factor;
        bool attached;
        v3_result result;
        std::pair<int, int> size;
        std::size_t resizes; // asked of the frame so far
        const char* reason;
    } cases[] = {
        {2.0f, false, Result::kOk, {2028, 1358}, 0, "before the view is shown: its size only"},
        {1.5f, true, Result::kOk, {1521, 1019}, 1, "shown: the frame is asked for the new size, rounded up"},
        {1.5f, true, Result::kOk, {1521, 1019}, 1, "the same factor again asks for nothing"},
        {0.0f, true, Result::kInvalidArgument, {1521, 1019}, 1, "no factor"},
        {-2.0f, true, Result::kInvalidArgument, {1521, 1019}, 1, "a negative factor"},
        {std::nanf(""), true, Result::kInvalidArgument, {1521, 1019}, 1, "not a number"},
        {8.0f, true, Result::kInvalidArgument, {1521, 1019}, 1, "beyond four"},
        {1.0f, true, Result::kOk, {1014, 679}, 2, "back at 1: the layout's own size"},
    };
    bool attached = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // Attached once, at the first row that wants it. The count of 1 in that row also shows
        // that attaching asked the frame for nothing: the one request comes from the new factor.
        if (c.attached && !attached) {
            ASSERT_EQ(view->view.attached(view.get(), reinterpret_cast<void*>(0x1234), "X11EmbedWindowID"),
                      Result::kOk);
            attached = true;
        }
        // Counted before the call, so each row judges its own step. The repeated 1.5 is still
        // passed to the editor, though it asks for no resize.
        const std::size_t told = std::ranges::count(bridge.calls(), std::string("setEditorScale"));
        EXPECT_EQ(scale->scale.set_content_scale_factor(scale.get(), c.factor), c.result);
        EXPECT_EQ(std::ranges::count(bridge.calls(), std::string("setEditorScale")),
                  told + (c.result == Result::kOk ? 1 : 0))
            << "only a factor taken reaches the editor";
        EXPECT_EQ(size(), c.size);
        ASSERT_EQ(frame->resizes.size(), c.resizes);
        // Before the first request there is no last one to read. The right and bottom edges equal
        // the width and height, so the rectangle asked for starts at 0, 0.
        if (!frame->resizes.empty()) {
            EXPECT_EQ(frame->resizes.back().right, c.size.first);
            EXPECT_EQ(frame->resizes.back().bottom, c.size.second);
        }
    }
    // Removed before the case releases the frame, whose run loop carries the view's timer.
    EXPECT_EQ(view->view.removed(view.get()), Result::kOk);
    frame->release();
    controller->base.terminate(controller.get());
}

} // namespace
