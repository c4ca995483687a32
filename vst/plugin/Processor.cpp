#include "vst/plugin/Processor.h"

#include "vst/abi/Results.h"
#include "vst/abi/StreamIo.h"
#include "vst/abi/Tables.h"
#include "vst/abi/Utf16.h"
#include "vst/plugin/ArrivalOrder.h"
#include "vst/plugin/ConnectMessages.h"
#include "vst/plugin/HostLog.h"
#include "vst/plugin/PluginClasses.h"
#include "vst/plugin/ProjectState.h"

#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace VstPlugin_vst_kelta_keltb {

namespace Result = VstAbi_vst_kelta_keltb::Result;
namespace StreamIo = VstAbi_vst_kelta_keltb::StreamIo;
namespace Messages = ConnectMessages;

namespace {

Processor& self(void* s)
{
    return Object::of<Processor>(s);
}

const v3_component_cpp kComponentTable{
    Object::kUnknown,
    {[](void* s, v3_funknown** context) { return self(s).initialize(context); },
     [](void* s) { return self(s).terminate(); }},
    {
        [](void* s, v3_tuid out) { return self(s).controllerClassId(out); },
        [](void*, std::int32_t mode) { return mode == V3_SIMPLE ? Result::kOk : Result::kNotImplemented; },
        [](void* s, std::int32_t type, std::int32_t direction) { return self(s).busCount(type, direction); },
        [](void* s, std::int32_t type, std::int32_t direction, std::int32_t index, v3_bus_info* info) {
            return self(s).busInfo(type, direction, index, info);
        },
        [](void*, v3_routing_info*, v3_routing_info*) { return Result::kFalse; },
        [](void* s, std::int32_t type, std::int32_t direction, std::int32_t index, v3_bool) {
            return self(s).busCount(type, direction) > index && index >= 0 ? Result::kOk : Result::kInvalidArgument;
        },
        [](void* s, v3_bool active) { return self(s).setActive(active != 0); },
        [](void* s, v3_bstream** stream) { return self(s).setState(stream); },
        [](void* s, v3_bstream** stream) { return self(s).getState(stream); },
    }};

// How long a save waits for the blocks' values still on their way to the bridge.
constexpr std::chrono::milliseconds kFeedWait{500};

constexpr v3_speaker_arrangement kStereo = V3_SPEAKER_L | V3_SPEAKER_R;

const v3_audio_processor_cpp kProcessorTable{
    Object::kUnknown,
    {
        [](void*, v3_speaker_arrangement*, std::int32_t inputs, v3_speaker_arrangement* outputs, std::int32_t count) {
            bool const ours = inputs == 0 && count == 2 && outputs != nullptr && outputs[0] == kStereo &&
                              outputs[1] == kStereo;
            return ours ? Result::kTrue : Result::kFalse;
        },
        [](void*, std::int32_t direction, std::int32_t index, v3_speaker_arrangement* out) {
            if (direction != V3_OUTPUT || index < 0 || index > 1 || out == nullptr)
                return Result::kFalse;
            *out = kStereo;
            return Result::kTrue;
        },
        [](void*, std::int32_t size) { return size == V3_SAMPLE_32 ? Result::kTrue : Result::kFalse; },
        [](void* s) { return self(s).latencySamples(); },
        [](void* s, v3_process_setup* setup) { return self(s).setupProcessing(setup); },
        [](void*, v3_bool) { return Result::kOk; },
        [](void* s, v3_process_data* data) { return self(s).process(data); },
        [](void*) { return 0u; },
    }};

const v3_connection_point_cpp kConnectionTable{
    Object::kUnknown,
    {
        [](void*, v3_connection_point**) { return Result::kOk; },
        [](void*, v3_connection_point**) { return Result::kOk; },
        [](void* s, v3_message** message) { return self(s).notify(message); },
    }};

// The buses by media type and direction, in index order.
struct BusRecord {
    std::int32_t mediaType;
    std::int32_t direction;
    std::int32_t channels;
    const char* suffix; // after the product name, or a whole name
    bool productName;
};
constexpr BusRecord kBuses[] = {
    {V3_AUDIO, V3_OUTPUT, 2, " 1", true},
    {V3_AUDIO, V3_OUTPUT, 2, " 2", true},
    {V3_EVENT, V3_INPUT, 16, "Midi In", false},
    {V3_EVENT, V3_OUTPUT, 16, "Midi Out", false},
};

const v3_message& messageCalls(v3_message** message)
{
    return VstAbi_vst_kelta_keltb::tableOf<v3_message_cpp>(message).msg;
}

const v3_attribute_list& attributeCalls(v3_attribute_list** list)
{
    return VstAbi_vst_kelta_keltb::tableOf<v3_attribute_list_cpp>(list).attrlist;
}

// A host note as the bridge takes it; nothing for a pitch outside MIDI's range.
std::optional<std::uint8_t> midiPitch(std::int16_t pitch)
{
    if (pitch < 0 || pitch > 127)
        return std::nullopt;
    return static_cast<std::uint8_t>(pitch);
}

std::optional<BridgeTokens::Token> tokenIn(v3_attribute_list** list, const char* name)
{
    const void* data = nullptr;
    std::uint32_t size = 0;
    if (list == nullptr || attributeCalls(list).get_binary(list, name, &data, &size) != V3_OK || data == nullptr ||
        size != sizeof(BridgeTokens::Token))
        return std::nullopt;
    BridgeTokens::Token token = 0;
    std::memcpy(&token, data, sizeof token);
    return token;
}

// The instrument's sound reaches the host through its own ports: the outputs
// are silence, written so, as a host that reuses its buffers would hear
// whatever they held before.
void silenceOutputs(const v3_process_data& data)
{
    if (data.outputs == nullptr || data.nframes <= 0)
        return;
    bool const doubles = data.symbolic_sample_size == V3_SAMPLE_64;
    std::size_t const bytes = static_cast<std::size_t>(data.nframes) * (doubles ? sizeof(double) : sizeof(float));
    for (std::int32_t bus = 0; bus < data.num_output_buses; ++bus) {
        v3_audio_bus_buffers& buffers = data.outputs[bus];
        // Both members of the union are arrays of channel pointers.
        void* const* const channels = doubles ? reinterpret_cast<void* const*>(buffers.channel_buffers_64)
                                              : reinterpret_cast<void* const*>(buffers.channel_buffers_32);
        std::uint64_t silent = 0;
        for (std::int32_t channel = 0; channel < buffers.num_channels && channel < 64; ++channel) {
            if (channels != nullptr && channels[channel] != nullptr)
                std::memset(channels[channel], 0, bytes);
            silent |= std::uint64_t{1} << channel;
        }
        buffers.channel_silence_bitset = silent;
    }
}

} // namespace

Processor::Processor(BridgeLoader& loader)
    : m_loader(loader), m_component(makeFace(&kComponentTable)), m_processor(makeFace(&kProcessorTable)),
      m_connection(makeFace(&kConnectionTable))
{
}

Processor::~Processor()
{
    // A host that never disconnected must not leave the bridge calling us.
    forgetBridge();
}

Face* Processor::faceFor(const v3_tuid iid)
{
    return find({{v3_component_iid, &m_component},
                 {v3_plugin_base_iid, &m_component},
                 {v3_funknown_iid, &m_component},
                 {v3_audio_processor_iid, &m_processor},
                 {v3_connection_point_iid, &m_connection}},
                iid);
}

template <class Use>
bool Processor::withBridge(Use&& use)
{
    BridgeTokens::Token const token = m_token.load(std::memory_order_acquire);
    return token != 0 && BridgeTokens::process().withBridge(token, use);
}

void Processor::forgetBridge()
{
    withBridge([](Bridge& bridge) { bridge.setVstEffectInterface(nullptr); });
    m_token.store(0, std::memory_order_release);
    m_feed.setToken(0);
}

v3_result Processor::initialize(v3_funknown**)
{
    if (auto const why = m_loader.unavailable()) {
        HostLog::once("the plug-in's editor library cannot be loaded, so the plug-in refuses to start and the host "
                      "keeps what it saved of each instance until the library loads again: " +
                      *why);
        m_refusedStart = true;
        return Result::kFalse;
    }
    m_refusedStart = false;
    return Result::kOk;
}

v3_result Processor::terminate()
{
    return Result::kOk;
}

v3_result Processor::controllerClassId(v3_tuid out) const
{
    if (out == nullptr)
        return Result::kInvalidArgument;
    if (m_refusedStart)
        return Result::kFalse;
    PluginClasses::kControllerId.copyTo(out);
    return Result::kOk;
}

std::int32_t Processor::busCount(std::int32_t mediaType, std::int32_t direction) const
{
    std::int32_t count = 0;
    for (BusRecord const& bus : kBuses)
        count += bus.mediaType == mediaType && bus.direction == direction;
    return count;
}

v3_result Processor::busInfo(std::int32_t mediaType, std::int32_t direction, std::int32_t index,
                             v3_bus_info* info) const
{
    if (info == nullptr)
        return Result::kInvalidArgument;
    std::int32_t at = 0;
    for (BusRecord const& bus : kBuses) {
        if (bus.mediaType != mediaType || bus.direction != direction)
            continue;
        if (at++ != index)
            continue;
        *info = {};
        info->media_type = mediaType;
        info->direction = direction;
        info->channel_count = bus.channels;
        std::string const name = bus.productName ? std::string(PluginClasses::kProductName) + bus.suffix : bus.suffix;
        VstAbi_vst_kelta_keltb::Utf16::fromUtf8(name, info->bus_name);
        info->bus_type = V3_MAIN;
        info->flags = V3_DEFAULT_ACTIVE;
        return Result::kOk;
    }
    return Result::kInvalidArgument;
}

v3_result Processor::setActive(bool active)
{
    m_active.store(active, std::memory_order_release);
    return Result::kOk;
}

v3_result Processor::setState(v3_bstream** stream)
{
    if (stream == nullptr)
        return Result::kInvalidArgument;
    auto hostType = VSTHostType_vst_kelta_keltb::kOtherHost;
    if (!withBridge([&](Bridge& bridge) { hostType = bridge.getVSTHostType(); })) {
        // Nothing to load it into: kept as it came, for the next save.
        std::string const bytes = StreamIo::readUpTo(stream, ProjectState::kMaxStateSize + 1);
        if (bytes.size() > ProjectState::kMaxStateSize)
            return Result::kFalse;
        m_unboundState.emplace(bytes.begin(), bytes.end());
        return Result::kOk;
    }
    if (hostType == VSTHostType_vst_kelta_keltb::kStandaloneHost)
        return setPath(stream);

    std::uint64_t const order = ArrivalOrder::next();
    ProjectState::Read const read = ProjectState::read(stream);
    switch (read.outcome) {
    case ProjectState::Outcome::Ignored:
        refused(read.reason);
        return Result::kOk;
    case ProjectState::Outcome::Refused:
        refused(read.reason);
        return Result::kFalse;
    case ProjectState::Outcome::Loaded:
        break;
    }
    withBridge([&](Bridge& bridge) {
        bridge.setLoadData(read.document.data(), static_cast<unsigned>(read.document.size()), order);
    });
    return Result::kOk;
}

// The standalone host passes the UTF-16 path of an editor document.
v3_result Processor::setPath(v3_bstream** stream)
{
    auto const path = ProjectState::readPath(stream);
    if (!path) {
        refused("the document path is not a whole text of at most " +
                std::to_string(ProjectState::kMaxPathBytes / 2) + " characters");
        return Result::kFalse;
    }
    int loaded = -1;
    withBridge([&](Bridge& bridge) { loaded = bridge.loadEditorFileFromPath(path->data()); });
    return loaded == 0 ? Result::kOk : Result::kFalse;
}

void Processor::refused(const std::string& reason)
{
    withBridge([&](Bridge& bridge) { bridge.hostStateRefused(reason.c_str()); });
}

v3_result Processor::getState(v3_bstream** stream)
{
    if (stream == nullptr)
        return Result::kInvalidArgument;
    // The values of the blocks run so far are in the document before it is saved.
    m_feed.waitHandled(kFeedWait);
    std::optional<std::vector<char>> document;
    bool const bound = withBridge([&](Bridge& bridge) {
        if (const std::vector<char>* data = bridge.getSaveData())
            document = *data;
    });
    if (!bound) {
        if (!m_unboundState)
            return Result::kFalse;
        auto const size = static_cast<std::int32_t>(m_unboundState->size());
        return StreamIo::writeAll(stream, m_unboundState->data(), size) ? Result::kOk : Result::kFalse;
    }
    // A document that could not be saved is no state: the host keeps its last one.
    if (!document)
        return Result::kFalse;
    return ProjectState::write(stream, *document) ? Result::kOk : Result::kFalse;
}

std::uint32_t Processor::latencySamples()
{
    if (!m_unicodeHost.load(std::memory_order_acquire))
        return 0;
    int type = -1;
    if (!withBridge([&](Bridge& bridge) { type = bridge.getConnectType(); }))
        return 0;
    int const milliseconds = type == 0 || type == 1 ? 1 : type == 2 ? 5 : 0;
    return static_cast<std::uint32_t>(milliseconds * m_sampleRate.load(std::memory_order_acquire) / 1000.0);
}

v3_result Processor::setupProcessing(const v3_process_setup* setup)
{
    if (setup == nullptr)
        return Result::kInvalidArgument;
    m_sampleRate.store(setup->sample_rate, std::memory_order_release);
    return Result::kOk;
}

v3_result Processor::process(v3_process_data* data)
{
    if (data == nullptr)
        return Result::kInvalidArgument;
    if (m_token.load(std::memory_order_acquire) != 0) {
        if (v3_param_changes** const changes = data->input_params) {
            auto const& calls = VstAbi_vst_kelta_keltb::tableOf<v3_param_changes_cpp>(changes).changes;
            std::int32_t const count = calls.get_param_count(changes);
            // The block's values arrived together: one stamp for them all.
            std::uint64_t const order = count > 0 ? ArrivalOrder::next() : 0;
            for (std::int32_t i = 0; i < count; ++i) {
                v3_param_value_queue** const queue = calls.get_param_data(changes, i);
                if (queue == nullptr)
                    continue;
                auto const& points = VstAbi_vst_kelta_keltb::tableOf<v3_param_value_queue_cpp>(queue).queue;
                std::int32_t const last = points.get_point_count(queue) - 1;
                std::int32_t offset = 0;
                double value = 0;
                if (last >= 0 && points.get_point(queue, last, &offset, &value) == V3_OK)
                    m_feed.pushValue(points.get_param_id(queue), value, order);
            }
        }
        if (v3_event_list** const events = data->input_events) {
            auto const& calls = VstAbi_vst_kelta_keltb::tableOf<v3_event_list_cpp>(events).list;
            std::uint32_t const count = calls.get_event_count(events);
            for (std::uint32_t i = 0; i < count; ++i) {
                v3_event event{};
                if (calls.get_event(events, static_cast<std::int32_t>(i), &event) != V3_OK)
                    continue;
                if (event.type == V3_EVENT_NOTE_ON) {
                    auto const velocity = static_cast<std::uint8_t>(event.note_on.velocity > 0 ? 127 : 0);
                    if (auto const pitch = midiPitch(event.note_on.pitch))
                        m_feed.pushNote(static_cast<std::uint8_t>(0x90 | (event.note_on.channel & 0x0F)), *pitch,
                                        velocity);
                } else if (event.type == V3_EVENT_NOTE_OFF) {
                    if (auto const pitch = midiPitch(event.note_off.pitch))
                        m_feed.pushNote(static_cast<std::uint8_t>(0x80 | (event.note_off.channel & 0x0F)), *pitch, 0);
                }
            }
        }
    }
    m_notes.deliver(data->output_events);
    silenceOutputs(*data);
    return Result::kOk;
}

v3_result Processor::notify(v3_message** message)
{
    if (message == nullptr)
        return Result::kInvalidArgument;
    const char* id = messageCalls(message).get_message_id(message);
    v3_attribute_list** const attributes = messageCalls(message).get_attributes(message);
    if (id == nullptr)
        return Result::kOk;
    if (std::strcmp(id, Messages::kConnect) == 0) {
        auto const token = tokenIn(attributes, Messages::kConnectToken);
        if (!token)
            return Result::kOk;
        forgetBridge();
        m_unboundState.reset();
        m_token.store(*token, std::memory_order_release);
        m_feed.setToken(*token);
        withBridge([this](Bridge& bridge) {
            bridge.setVstEffectInterface(this);
            bridge.setStartMode(false);
        });
    } else if (std::strcmp(id, Messages::kDisconnect) == 0) {
        forgetBridge();
    } else if (std::strcmp(id, Messages::kUnicodeHost) == 0) {
        std::int64_t flag = 0;
        if (attributes != nullptr && attributeCalls(attributes).get_int(attributes, Messages::kUnicodeHostFlag, &flag) == V3_OK)
            m_unicodeHost.store(flag != 0, std::memory_order_release);
    }
    return Result::kOk;
}

void Processor::writeMidi(const void* data, int size)
{
    if (!m_active.load(std::memory_order_acquire))
        return;
    m_notes.add(static_cast<const std::uint8_t*>(data), size);
}

} // namespace VstPlugin_vst_kelta_keltb
