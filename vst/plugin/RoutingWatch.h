#pragma once

#include "vst/abi/DeviceInterfaces.h"
#include "vst/abi/Ref.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace VstPlugin_vst_kelta_keltb {

// Keeps the editor's current part and the MIDI channel of the host's
// selected track in step, through the host's device model (the "Mixer"
// device, its "selected" value and its tracks): the watch follows the
// selected track's "output" and, while that output plays this plug-in, its
// "channel"; each channel it learns goes to the editor. The other way, a
// part the editor chose selects the first track routed here on that
// channel. A host without the device model leaves the watch idle.
//
// Threads: everything but askForPart runs on the host's main thread (the
// controller's host calls and the host's updates); askForPart may come from
// any thread and waits, the latest part only, for runAskedPart there.
class RoutingWatch {
public:
    using Ref = VstAbi_vst_kelta_keltb::Ref<v3_funknown>;
    // Gives the editor the channel of the track routed here (0–15).
    using FollowChannel = std::function<void(std::int64_t channel)>;
    struct Host {
        bool newerHost = false;    // instrument tracks count, routing by the project's instruments
        bool unicodeTexts = true;  // devices and values answer with UTF-16 texts
    };

    explicit RoutingWatch(FollowChannel follow) : m_follow(std::move(follow)) {}
    ~RoutingWatch() { stop(); }
    RoutingWatch(const RoutingWatch&) = delete;
    RoutingWatch& operator=(const RoutingWatch&) = delete;

    // Finds the mixer and its selection through the host context's class
    // registry and depends on both; dependent is the controller's
    // IDependent face, which the host calls with the changes.
    void start(const Ref& context, Host host, v3_funknown** dependent);
    // Drops every dependency and value.
    void stop();
    // The host's change of an object the watch depends on.
    void update(v3_funknown** changed, std::int32_t message);
    // Selects the first track routed here whose channel is channel, unless
    // the watched channel is it already or channel is above 15.
    void followPart(unsigned channel);

    // Any thread: the editor's part, for runAskedPart.
    void askForPart(unsigned channel) { m_askedPart.store(channel, std::memory_order_release); }
    void runAskedPart();

    bool watching() const { return bool(m_selection); }

private:
    using Device = VstAbi_vst_kelta_keltb::Ref<VstAbi_vst_kelta_keltb::DeviceTable>;
    using Value = VstAbi_vst_kelta_keltb::Ref<VstAbi_vst_kelta_keltb::ValueTable>;

    Device asDevice(v3_funknown** object) const;
    Value asValue(v3_funknown** object) const;
    Value valueOf(const Device& device, const char* name) const;
    Device childOf(const Device& device, std::int32_t index) const;
    std::string typeOf(const Device& device) const;
    std::string textOf(const Value& value) const;
    bool isWatchedTrack(const Device& track) const;
    Device selectedTrack() const;
    void watch(const Device& track, const char* name, Value& held);
    void unwatch(Value& held);
    void unwatchBoth();
    bool routedHere(const Value& output, const Device& track) const;
    // Watches the selected track's channel when its output plays here, and follows it.
    void followSelectedTrack();

    static constexpr unsigned kNoPart = ~0u;

    FollowChannel m_follow;
    Host m_host;
    v3_funknown** m_dependent = nullptr;
    VstAbi_vst_kelta_keltb::Ref<VstAbi_vst_kelta_keltb::UpdateHandlerTable> m_updates;
    VstAbi_vst_kelta_keltb::Ref<VstAbi_vst_kelta_keltb::DeviceListTable> m_devices;
    Device m_mixer;
    Value m_selection;
    Value m_output;
    Value m_channel;
    std::int32_t m_trackCount = 0;
    std::atomic<unsigned> m_askedPart{kNoPart};
};

} // namespace VstPlugin_vst_kelta_keltb
