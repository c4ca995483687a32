/*
 * Holds up to four host objects: the mixer and its selection from start to stop, and the selected
 * track's output and channel as the selection moves. The host reports changes to update, which
 * finds out which held object changed and takes up or drops the track's values to match; a channel
 * learnt this way goes out through m_follow. In the other direction, runAskedPart takes the part
 * left by askForPart and followPart looks for a track to select. The channel is watched only while
 * the output is, and both must be let go before another track's values can be held.
 */
#include "vst/plugin/RoutingWatch.h"

#include "vst/abi/ServiceInterfaces.h"
#include "vst/plugin/HostText.h"

namespace VstPlugin_vst_kelta_keltb {

namespace Abi = VstAbi_vst_kelta_keltb;

namespace {

constexpr const char* kMixerClass = "Mixer";
constexpr const char* kSelectedValue = "selected";
constexpr const char* kOutputValue = "output";
constexpr const char* kChannelValue = "channel";
constexpr const char* kEffectTypeValue = "effectType";
constexpr const char* kMidiTrackType = "MidiChannel";
constexpr const char* kInstrumentTrackType = "Synth";
constexpr const char* kInstrumentMixerClass = "VST Mixer";
constexpr const char* kProjectInstrumentsType = "VST Project Instruments";
constexpr const char* kInstrumentName = "KELTA/KELTB VST";
constexpr const char* kRoutedOutputName = " - KELTA/KELTB VST";
constexpr unsigned kLastChannel = 15;

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

// The interface asked for depends on the host's text width, so m_host has to be set before the
// first device or value is fetched.
RoutingWatch::Device RoutingWatch::asDevice(v3_funknown** object) const
{
    auto const iid = m_host.unicodeTexts ? Abi::kDeviceIid.bytes() : Abi::kDevice8BitIid.bytes();
    return Ref::share(object).query<Abi::DeviceTable>(iid);
}

RoutingWatch::Value RoutingWatch::asValue(v3_funknown** object) const
{
    auto const iid = m_host.unicodeTexts ? Abi::kValueIid.bytes() : Abi::kValue8BitIid.bytes();
    return Ref::share(object).query<Abi::ValueTable>(iid);
}

// An empty device gives an empty value, as childOf gives an empty device, so lookups can be
// chained and only the last result tested.
RoutingWatch::Value RoutingWatch::valueOf(const Device& device, const char* name) const
{
    if (!device)
        return {};
    Ref const value = Ref::adopt(device->getValue(device.get(), name));
    return value ? asValue(static_cast<v3_funknown**>(value.get())) : Value{};
}

RoutingWatch::Device RoutingWatch::childOf(const Device& device, std::int32_t index) const
{
    if (!device || index < 0 || index >= device->getChildCount(device.get()))
        return {};
    Ref const child = Ref::adopt(device->getChild(device.get(), index));
    return child ? asDevice(static_cast<v3_funknown**>(child.get())) : Device{};
}

std::string RoutingWatch::typeOf(const Device& device) const
{
    return device ? HostText::read(device->getTypeName, device.get(), m_host.unicodeTexts, Abi::kDeviceTextUnits) : std::string();
}

std::string RoutingWatch::textOf(const Value& value) const
{
    return value ? HostText::read(value->getText, value.get(), m_host.unicodeTexts, Abi::kDeviceTextUnits) : std::string();
}

void RoutingWatch::start(const Ref& context, Host host, v3_funknown** dependent)
{
    // Starting again first removes the earlier dependencies, which would otherwise stay with the
    // host after their values were replaced.
    stop();
    m_host = host;
    auto const classes = context.query<v3_funknown>(Abi::kHostClassesIid.bytes());
    m_updates = classes.query<Abi::UpdateHandlerTable>(Abi::kUpdateHandlerIid.bytes());
    m_devices = classes.query<Abi::DeviceListTable>(Abi::kDeviceListIid.bytes());
    if (!m_updates || !m_devices)
        return;
    Ref const mixer = Ref::adopt(m_devices->getDevice(m_devices.get(), kMixerClass, 0));
    m_mixer = mixer ? asDevice(static_cast<v3_funknown**>(mixer.get())) : Device{};
    m_selection = valueOf(m_mixer, kSelectedValue);
    // Both or neither: update and watching test only m_selection and then rely on the mixer being
    // there too.
    if (!m_mixer || !m_selection) {
        m_mixer = {};
        m_selection = {};
        return;
    }
    m_dependent = dependent;
    // The starting count against which update notices that tracks have gone.
    m_trackCount = m_mixer->getChildCount(m_mixer.get());
    m_updates->addDependent(m_updates.get(), static_cast<v3_funknown**>(m_mixer.get()), m_dependent);
    m_updates->addDependent(m_updates.get(), static_cast<v3_funknown**>(m_selection.get()), m_dependent);
}

void RoutingWatch::stop()
{
    // The track values go first, because unwatch still needs m_updates and m_dependent, which are
    // cleared below.
    unwatchBoth();
    if (m_updates && m_dependent != nullptr) {
        if (m_selection)
            m_updates->removeDependent(m_updates.get(), static_cast<v3_funknown**>(m_selection.get()), m_dependent);
        if (m_mixer)
            m_updates->removeDependent(m_updates.get(), static_cast<v3_funknown**>(m_mixer.get()), m_dependent);
    }
    m_selection = {};
    m_mixer = {};
    m_devices = {};
    m_updates = {};
    m_dependent = nullptr;
    m_trackCount = 0;
}

bool RoutingWatch::isWatchedTrack(const Device& track) const
{
    // An empty track has an empty type name and so is not watched, which spares the callers a
    // check of their own.
    const std::string type = typeOf(track);
    return type == kMidiTrackType || (m_host.newerHost && type == kInstrumentTrackType);
}

RoutingWatch::Device RoutingWatch::selectedTrack() const
{
    if (!m_selection)
        return {};
    // The value is 64 bits wide, so it is checked before it is narrowed; an index past the last
    // track is turned down by childOf.
    std::int64_t const index = m_selection->getInteger(m_selection.get());
    if (index < 0 || index > INT32_MAX)
        return {};
    return childOf(m_mixer, std::int32_t(index));
}

void RoutingWatch::watch(const Device& track, const char* name, Value& held)
{
    // A value already held is kept, even if track is another one, so callers unwatch before they
    // move to a new track.
    if (held || !isWatchedTrack(track))
        return;
    held = valueOf(track, name);
    if (held)
        m_updates->addDependent(m_updates.get(), static_cast<v3_funknown**>(held.get()), m_dependent);
}

void RoutingWatch::unwatch(Value& held)
{
    if (held && m_updates)
        m_updates->removeDependent(m_updates.get(), static_cast<v3_funknown**>(held.get()), m_dependent);
    held = {};
}

void RoutingWatch::unwatchBoth()
{
    unwatch(m_output);
    unwatch(m_channel);
}

// Older hosts name the plug-in in the output's text. For newer ones the output is not read: the
// search goes from the instrument mixer to its project instruments folder, then to the instrument
// whose first child is connected to the track, and that instrument's effect type must contain the
// plug-in's name.
bool RoutingWatch::routedHere(const Value& output, const Device& track) const
{
    if (!m_host.newerHost)
        return output && contains(textOf(output), kRoutedOutputName);
    if (!track)
        return false;
    Ref const found = Ref::adopt(m_devices->getDevice(m_devices.get(), kInstrumentMixerClass, 0));
    Device const instrumentMixer = found ? asDevice(static_cast<v3_funknown**>(found.get())) : Device{};
    Device folder;
    // The loop ends at the first child of the right type, since folder is then no longer empty.
    for (std::int32_t i = 0; !folder && instrumentMixer && i < instrumentMixer->getChildCount(instrumentMixer.get()); ++i)
        if (Device child = childOf(instrumentMixer, i); typeOf(child) == kProjectInstrumentsType)
            folder = std::move(child);
    for (std::int32_t i = 0; folder && i < folder->getChildCount(folder.get()); ++i) {
        Device const instrument = childOf(folder, i);
        Device const port = childOf(instrument, 0);
        auto const connector = Ref::share(port.get()).query<Abi::ConnectorTable>(Abi::kConnectorIid.bytes());
        // The first connected instrument decides: if it is another plug-in the answer is false,
        // and later instruments are not asked.
        if (connector && connector->isConnectedTo(connector.get(), static_cast<v3_funknown**>(track.get())))
            return contains(textOf(valueOf(instrument, kEffectTypeValue)), kInstrumentName);
    }
    return false;
}

void RoutingWatch::followSelectedTrack()
{
    Device const track = selectedTrack();
    if (!m_output || !routedHere(m_output, track))
        return;
    // Does nothing if the channel is already held; either way its present value is passed on
    // below.
    watch(track, kChannelValue, m_channel);
    if (m_channel && m_follow)
        m_follow(m_channel->getInteger(m_channel.get()));
}

void RoutingWatch::update(v3_funknown** changed, std::int32_t message)
{
    if (!m_selection || changed == nullptr)
        return;
    bool const destroyed = message == Abi::kDestroyedMessage;
    // The changed object is asked for the same interfaces as the held ones, so that the pointers
    // can be compared.
    Value const value = asValue(changed);
    Device const device = asDevice(changed);
    if (value && value.get() == m_selection.get()) {
        if (destroyed)
            return;
        // Both must be empty before the new track is watched, or watch would keep the old track's
        // values.
        unwatchBoth();
        watch(selectedTrack(), kOutputValue, m_output);
        followSelectedTrack();
    } else if (device && device.get() == m_mixer.get()) {
        if (destroyed)
            return;
        std::int32_t const count = m_mixer->getChildCount(m_mixer.get());
        // With fewer tracks the watched one may be gone, so its values are dropped until the
        // selection changes again. Going from 5 tracks to 4 drops them; going from 4 to 5 only
        // updates the count.
        if (m_trackCount > count)
            unwatchBoth();
        m_trackCount = count;
    } else if (value && m_output && value.get() == m_output.get()) {
        // The channel is watched only for the sake of this output, so it goes with it.
        if (destroyed) {
            unwatchBoth();
            return;
        }
        // The new output may lead elsewhere: the channel is dropped first and taken up again only
        // if the track still plays here.
        unwatch(m_channel);
        followSelectedTrack();
    } else if (value && m_channel && value.get() == m_channel.get()) {
        if (!destroyed && m_follow)
            m_follow(m_channel->getInteger(m_channel.get()));
    }
}

void RoutingWatch::followPart(unsigned channel)
{
    // If the selected track already has this channel the selection stays, even when an earlier
    // track would match too.
    if (m_channel && m_channel->getInteger(m_channel.get()) == std::int64_t(channel))
        return;
    if (!m_mixer || channel > kLastChannel)
        return;
    std::int32_t const tracks = m_mixer->getChildCount(m_mixer.get());
    for (std::int32_t i = 0; i < tracks; ++i) {
        Device const track = childOf(m_mixer, i);
        if (!isWatchedTrack(track))
            continue;
        Value const output = valueOf(track, kOutputValue);
        if (!output || !routedHere(output, track))
            continue;
        Value const trackChannel = valueOf(track, kChannelValue);
        if (trackChannel && trackChannel->getInteger(trackChannel.get()) == std::int64_t(channel)) {
            // Only the host's selection moves here; the track's output and channel are taken up
            // when the host reports that change to update.
            m_selection->setInteger(m_selection.get(), i, 1);
            return;
        }
    }
}

void RoutingWatch::runAskedPart()
{
    // Taking the part and leaving kNoPart is one step, so a part stored meanwhile is kept for the
    // next run. If 3 and then 5 are asked for before a run, only 5 is followed.
    unsigned const part = m_askedPart.exchange(kNoPart, std::memory_order_acq_rel);
    if (part != kNoPart)
        followPart(part);
}

} // namespace VstPlugin_vst_kelta_keltb
