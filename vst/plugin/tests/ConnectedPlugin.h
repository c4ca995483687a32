/*
 * Sets up a controller and a processor from the same fake loader and the same host context, joins
 * them through their connection points, and takes them down again after the case. Cases then work
 * the pair through the interface tables a host would use, with helpers that carry state in and
 * out, run one processing block, or wait until a value has gone through the processor's feed. The
 * order matters: both parts are initialised before they are connected, and disconnected before
 * either is terminated.
 */
#pragma once

#include "vst/abi/MemoryStream.h"
#include "vst/abi/Results.h"
#include "vst/host/EventList.h"
#include "vst/host/ParameterChanges.h"
#include "vst/plugin/tests/PluginFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>
#include <vector>

namespace PluginFixture {

using Bytes = std::vector<std::uint8_t>;

// A controller and a processor connected as a host connects them.
class ConnectedPlugin : public ::testing::Test {
protected:
    void SetUp() override { plugIn(); }
    void TearDown() override { unplug(); }
    // A new instance: a controller and a processor, initialised and connected.
    void plugIn()
    {
        // The reference that create hands out passes to the Ref, so nothing here releases it by
        // hand.
        controller = Ref<v3_edit_controller_cpp>::adopt(Controller::create(loader)->controller());
        ASSERT_EQ(controller->base.initialize(controller.get(), context()), VstAbi_vst_kelta_keltb::Result::kOk);
        processor = Ref<v3_component_cpp>::adopt(Processor::create(loader)->component());
        ASSERT_EQ(processor->base.initialize(processor.get(), context()), VstAbi_vst_kelta_keltb::Result::kOk);
        connect();
        // Borrowed from the controller, not owned. The cast holds because the fixture's loader is
        // the fake one.
        bridge = static_cast<FakeBridge*>(Object::of<Controller>(controller.get()).bridge());
    }
    // The instance goes as a host ends it.
    void unplug()
    {
        // A fatal assertion in plugIn leaves the later references null and TearDown still runs, so
        // each is tested first. It also lets a case unplug early: the second call finds nothing to
        // do.
        if (controllerPoint) {
            controllerPoint->point.disconnect(controllerPoint.get(), nullptr);
            controller->base.terminate(controller.get());
        }
        if (processor)
            processor->base.terminate(processor.get());
        controllerPoint.reset();
        controller.reset();
        processor.reset();
        // The bridge may be gone once the controller has terminated, so the borrowed pointer must
        // not outlive the instance.
        bridge = nullptr;
    }
    v3_funknown** context() { return static_cast<v3_funknown**>(host.context.get()); }
    void connect()
    {
        controllerPoint = controller.query<v3_connection_point_cpp>(v3_connection_point_iid);
        auto const processorPoint = processor.query<v3_connection_point_cpp>(v3_connection_point_iid);
        // Only the controller's side is told of its peer here, and unplug disconnects that same
        // side.
        controllerPoint->point.connect(controllerPoint.get(), static_cast<v3_connection_point**>(processorPoint.get()));
    }
    Processor& theProcessor() { return Object::of<Processor>(processor.get()); }
    Bytes state()
    {
        auto* memory = VstAbi_vst_kelta_keltb::MemoryStream::create();
        auto const ref = Ref<VstAbi_vst_kelta_keltb::StreamTable>::adopt(memory->stream());
        // A failed call answers a single byte, which cannot pass for a state with the eight-byte
        // header that project() builds.
        if (processor->comp.get_state(processor.get(), memory->stream()) != VstAbi_vst_kelta_keltb::Result::kOk)
            return {0xFF};
        return memory->bytes();
    }
    v3_result setState(const Bytes& bytes)
    {
        auto* memory = VstAbi_vst_kelta_keltb::MemoryStream::create(bytes);
        auto const ref = Ref<VstAbi_vst_kelta_keltb::StreamTable>::adopt(memory->stream());
        return processor->comp.set_state(processor.get(), memory->stream());
    }
    // Runs one processing block with the given inputs; answers the output events.
    std::vector<v3_event> process(VstHost_vst_kelta_keltb::ParameterChanges* changes, VstHost_vst_kelta_keltb::EventList* events)
    {
        auto const processing = processor.query<v3_audio_processor_cpp>(v3_audio_processor_iid);
        auto* const out = VstHost_vst_kelta_keltb::EventList::create();
        // Zeroed, so the block has no frames and no audio buses: only parameter changes and events
        // travel through it.
        v3_process_data data{};
        data.input_params = changes != nullptr ? changes->changes() : nullptr;
        data.input_events = events != nullptr ? events->list() : nullptr;
        data.output_events = out->list();
        // EXPECT rather than ASSERT, as a fatal assertion cannot be used in a function that
        // returns a value; the output list is released either way.
        EXPECT_EQ(processing->proc.process(processing.get(), &data), VstAbi_vst_kelta_keltb::Result::kOk);
        // The events are copied out before the list that holds them is released.
        std::vector<v3_event> const delivered = out->events();
        out->release();
        return delivered;
    }

    // Hands one value to the processor as the last point of its queue and
    // waits until the feed has passed it on.
    bool deliver(v3_param_id id, double value)
    {
        auto* const changes = VstHost_vst_kelta_keltb::ParameterChanges::create();
        auto& points = Object::of<VstHost_vst_kelta_keltb::ParameterQueue>(changes->add(id, nullptr));
        points.addPoint(0, value, nullptr);
        // Read before the block runs. Read after it, the count might already include this value,
        // and the wait would look for one more that never comes.
        std::uint64_t const handled = theProcessor().feed().handled();
        process(changes, nullptr);
        changes->release();
        // Waits for exactly one more: from 4 handled it wants 5. Other values still on their way
        // through the feed would upset the count, so deliver them one at a time.
        return eventually([&] { return theProcessor().feed().handled() == handled + 1; });
    }


    // Declared before the references below, so it is destroyed after them: the controller and the
    // processor are created on this loader.
    FakeLoader loader;
    Host host;
    Ref<v3_edit_controller_cpp> controller;
    Ref<v3_connection_point_cpp> controllerPoint;
    Ref<v3_component_cpp> processor;
    FakeBridge* bridge = nullptr;
};

// A project state as the processor keeps it: version, length, document.
inline Bytes project(std::int32_t version, std::int32_t length, std::string_view bytes)
{
    // Two 32-bit numbers in the machine's byte order, then the text. The length is written as
    // given, not measured, so a case can state one that disagrees with the bytes: version 2,
    // length 3 and "abc" make 11 bytes.
    Bytes out(8);
    std::memcpy(out.data(), &version, 4);
    std::memcpy(out.data() + 4, &length, 4);
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

} // namespace PluginFixture
