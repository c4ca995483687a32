#include "vst/plugin/tests/ConnectedPlugin.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

using namespace PluginFixture;
using VstHost_vst_kelta_keltb::ParameterChanges;
namespace Result = VstAbi_vst_kelta_keltb::Result;

namespace {

// The host's side of the last value set: states it loads, values it sets
// through the controller and through blocks, the edits it is sent.
class HostValues : public ConnectedPlugin {
protected:
    void SetUp() override
    {
        ConnectedPlugin::SetUp();
        handler = HostFakes::RecordingHandler::create();
        controller->ctrl.set_component_handler(controller.get(), handler->handler());
        bridge->setSavesValues(true);
    }
    void TearDown() override
    {
        controller->ctrl.set_component_handler(controller.get(), nullptr);
        handler->release();
        ConnectedPlugin::TearDown();
    }

    // Every automatable parameter's id.
    std::vector<v3_param_id> automatable()
    {
        std::vector<v3_param_id> ids;
        for (std::int32_t i = 0; i < controller->ctrl.get_parameter_count(controller.get()); ++i) {
            v3_param_info info{};
            controller->ctrl.get_parameter_info(controller.get(), i, &info);
            if ((info.flags & V3_PARAM_CAN_AUTOMATE) != 0)
                ids.push_back(info.param_id);
        }
        return ids;
    }
    v3_result load(const std::vector<v3_param_id>& ids, int value)
    {
        std::string text;
        for (v3_param_id const id : ids)
            text += std::to_string(id) + "=" + std::to_string(value) + ";";
        return setState(project(0, std::int32_t(text.size()), text));
    }
    void set(v3_param_id id, int value)
    {
        controller->ctrl.set_parameter_normalised(controller.get(), id, value / 127.0);
    }
    int readBack(v3_param_id id)
    {
        return Object::of<Controller>(controller.get())
            .parameter(id)
            ->plainOf(controller->ctrl.get_parameter_normalised(controller.get(), id));
    }
    // The value of the parameter in the saved state; -1 when it holds none.
    int saved(v3_param_id id)
    {
        Bytes const bytes = state();
        std::string const text(bytes.begin() + 8, bytes.end());
        std::smatch found;
        if (!std::regex_search(text, found, std::regex(std::to_string(id) + "=([0-9]+);")))
            return -1;
        return std::stoi(found[1]);
    }
    // A block that carries one value, handed to the bridge.
    void block(v3_param_id id, int value) { ASSERT_TRUE(deliver(id, value / 127.0)); }
    // The host enters the controller; answers the calls it was handed.
    std::vector<std::string> hostRuns()
    {
        controller->ctrl.get_parameter_count(controller.get());
        return std::exchange(handler->calls, {});
    }

    // Part 1's volume, the parameter the first observer watches.
    static constexpr v3_param_id kVolume = 37012000;
    HostFakes::RecordingHandler* handler = nullptr;
};

// A user steps through two host presets and sets, through the host, the
// first one's value again: for every parameter it is taken, saved and read
// back, and the host is told of the loads by restarts from the view's timer,
// never by edits.
TEST_F(HostValues, AValueOfAnEarlierStateSetThroughTheHostIsTakenForEveryParameter)
{
    std::vector<v3_param_id> const ids = automatable();
    ASSERT_EQ(ids.size(), 224u);
    Controller& c = Object::of<Controller>(controller.get());
    ASSERT_EQ(load(ids, 10), Result::kOk);
    EXPECT_EQ(hostRuns(), std::vector<std::string>{}) << "a load is no edit, and no restart inside a host's call";
    c.tick();
    EXPECT_EQ(handler->calls, std::vector<std::string>{"restart 4"}) << "the view's timer tells the host";
    handler->calls.clear();
    ASSERT_EQ(load(ids, 100), Result::kOk);
    c.tick();
    EXPECT_EQ(hostRuns(), std::vector<std::string>{"restart 4"});
    ASSERT_EQ(load(ids, 100), Result::kOk);
    c.tick();
    EXPECT_EQ(hostRuns(), std::vector<std::string>{}) << "a load that changed nothing";

    for (v3_param_id const id : ids)
        set(id, 10);
    EXPECT_EQ(hostRuns(), std::vector<std::string>{}) << "the host's own value is sent back to it";
    Bytes const bytes = state();
    std::string const text(bytes.begin() + 8, bytes.end());
    for (v3_param_id const id : ids) {
        SCOPED_TRACE(id);
        EXPECT_EQ(bridge->documentValue(id), 10);
        EXPECT_EQ(readBack(id), 10);
        EXPECT_NE(text.find(std::to_string(id) + "=10;"), std::string::npos) << "the saved state";
    }
}

// The controller's values and the processor's reach the document by roads
// of their own, in any order: whatever the order of arrival there, the value
// the host gave last holds the document, the saved state and what the host
// reads back once it is saved, with no block after it and the instance
// switched off.
TEST_F(HostValues, TheValueTheHostGaveLastWinsWhicheverRoadArrivesFirst)
{
    v3_param_id const id = kVolume;
    enum Road { kPosted, kFed };
    struct Case {
        const char* what;
        std::vector<std::pair<bool, int>> calls; // through a block, the value
        int last;
    } const cases[] = {
        {"v1 through the controller and a block, v2 through the controller", {{false, 20}, {true, 20}, {false, 90}}, 90},
        {"v1 through the controller, v2 through a block", {{false, 20}, {true, 90}}, 90},
        {"a block's v1, then v2 through the controller", {{true, 20}, {false, 90}}, 90},
        {"two blocks", {{true, 20}, {true, 90}}, 90},
    };
    // Every interleaving of the two roads, each in its own order.
    std::vector<std::vector<Road>> const orders = {{kPosted, kPosted, kFed}, {kPosted, kFed, kPosted},
                                                  {kFed, kPosted, kPosted}, {kFed, kFed, kPosted}};
    for (Case const& c : cases)
        for (std::vector<Road> const& order : orders) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(::testing::PrintToString(order));
            unplug();
            plugIn();
            bridge->setSavesValues(true);
            bridge->setHoldsDeliveries(true);
            for (auto const& [throughBlock, value] : c.calls)
                if (throughBlock)
                    block(id, value);
                else
                    set(id, value);
            for (Road const road : order)
                road == kPosted ? bridge->deliverPosted() : bridge->deliverProcessorValue();
            processor->comp.set_active(processor.get(), false);
            EXPECT_EQ(saved(id), c.last);
            EXPECT_EQ(bridge->documentValue(id), c.last);
            EXPECT_EQ(readBack(id), c.last);
        }
}

// A save made at once after a block holds the block's value: the values on
// their way from the audio thread to the bridge arrive first.
TEST_F(HostValues, ASaveRightAfterABlockHoldsItsValue)
{
    for (int value = 1; value <= 40; ++value) {
        auto* const changes = ParameterChanges::create();
        Object::of<VstHost_vst_kelta_keltb::ParameterQueue>(changes->add(kVolume, nullptr))
            .addPoint(0, value / 127.0, nullptr);
        process(changes, nullptr);
        changes->release();
        ASSERT_EQ(saved(kVolume), value);
    }
}

// An edit in the editor on a control whose value came from the host's
// project keeps the edit: the project's value is never sent to the host
// again, late echoes of the drag through either road move nothing, and the
// saved state holds the edit.
TEST_F(HostValues, AnEditOfAValueFromTheProjectKeepsTheEdit)
{
    v3_param_id const id = kVolume;
    ASSERT_EQ(load({id}, 100), Result::kOk);
    hostRuns();
    auto* const editor = static_cast<FakeObserver*>(bridge->observers().at(0));
    ASSERT_EQ(editor->getParamID(), id);
    editor->pressed();
    bridge->editorMoves(id, 40);
    bridge->editorMoves(id, 30);
    editor->released();
    std::vector<std::string> edits = hostRuns();
    block(id, 40);
    set(id, 30);
    block(id, 30);
    set(id, 40); // the host's control, late
    Controller& c = Object::of<Controller>(controller.get());
    for (int tick = 0; tick < 3; ++tick) {
        c.tick();
        for (std::string& call : hostRuns())
            edits.push_back(std::move(call));
    }
    for (std::string const& edit : edits) {
        unsigned edited = 0;
        double value = 0;
        if (std::sscanf(edit.c_str(), "perform %u %lf", &edited, &value) == 2)
            EXPECT_NE(c.parameter(id)->plainOf(value), 100) << "the project's value went to the host again";
    }
    EXPECT_EQ(bridge->documentValue(id), 30);
    EXPECT_EQ(readBack(id), 30);
    EXPECT_EQ(saved(id), 30);
}

} // namespace
