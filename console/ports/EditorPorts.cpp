/*
 * Adapts the host's shell objects to the interfaces the port code uses. The adapters keep only the
 * host reference and fetch the shell object again on each call, so one attached or replaced later
 * is picked up without rebuilding. They do not test for null themselves: prefs() and portProxy()
 * check the host first and hand out an adapter only while its shell object exists.
 */
#include "console/ports/EditorPorts.h"

#include "framework/memapi/IPrefsQuery.h"
#include "framework/memapi/TMIDIProxyInOut.h"
#include "framework/transport/IMIDIPortAccessor.h"
#include "framework/utilities/EditorSettings.h"

namespace Console_vst_kelta_keltb {

namespace {

// The items of the current MIDI port (input, output) by host and port kind.
struct CurrentPortItems {
    // Item whose value picks the pair: 2 selects input2 and output2, any other value, or none,
    // selects input and output.
    int kind;
    int input, output;   // kinds 0 and 1
    int input2, output2; // kind 2
};
constexpr CurrentPortItems kStandaloneCurrentPort{573, 569, 570, 582, 583};
constexpr CurrentPortItems kOtherHostCurrentPort{521, 8, 9, 532, 533};

} // namespace

// The shell's preferences as the port code reads them.
class EditorPorts::ShellPreferences : public PortPreferences {
public:
    explicit ShellPreferences(EditorPortsHost& host) : m_host(host) {}

    QVariant getProperty(int item) const override { return m_host.prefsQuery()->getProperty(item); }
    void setProperty(int item, const QVariant& value) override { m_host.prefsQuery()->setProperty(item, value); }
    QUuid getGUID(bool output) const override
    {
        // With host type 0 and item 521 holding 2, the output is read from item 533; with 521
        // holding 0, from item 9.
        const CurrentPortItems& items =
            m_host.vstHostType() == 1 ? kStandaloneCurrentPort : kOtherHostCurrentPort;
        const bool kind2 = getProperty(items.kind).toInt() == 2;
        const int item = kind2 ? (output ? items.output2 : items.input2) : (output ? items.output : items.input);
        return QUuid(getProperty(item).toString());
    }
    void reload() override
    {
        NS_Utilities_vst_kelta_keltb::EditorSettings settings;
        m_host.prefsQuery()->getDefaultPreferences(settings);
    }

private:
    EditorPortsHost& m_host;
};

// One of the shell's MIDI proxies as the port code drives it.
class EditorPorts::ShellProxy : public MidiPortProxy {
public:
    ShellProxy(EditorPortsHost& host, int index) : m_host(host), m_index(index) {}

    int selectPorts(const QUuid* ports, int index) override { return proxy()->selectPorts(ports, index); }
    QUuid portIdentity(int direction) const override { return proxy()->portIdentity(direction); }
    Transport_vst_kelta_keltb::IMIDIPortAccessor* portAccessor() const override
    {
        // Null when the attached proxy does not implement the accessor interface, so callers must
        // test the result.
        return dynamic_cast<Transport_vst_kelta_keltb::IMIDIPortAccessor*>(proxy());
    }

private:
    MemAPI_vst_kelta_keltb::TMIDIProxyInOut* proxy() const { return m_host.midiProxy(m_index); }

    EditorPortsHost& m_host;
    int m_index;
};

// m_preferences receives m_manager and m_audio, so the header must keep declaring it after both.
EditorPorts::EditorPorts(EditorPortsHost& host, PortRegistry& registry)
    : m_host(host), m_shellPreferences(std::make_unique<ShellPreferences>(host)),
      m_shellProxies{std::make_unique<ShellProxy>(host, 0), std::make_unique<ShellProxy>(host, 1)},
      m_manager(*this), m_audio(*this), m_preferences(*this, m_manager, m_audio, registry)
{
}

// Defined here because the unique_ptr members need the complete adapter classes to delete them.
EditorPorts::~EditorPorts() = default;

Transport_vst_kelta_keltb::IMIDIPortAccessor* EditorPorts::portAccessor() const
{
    MidiPortProxy* proxy = portProxy(0);
    return proxy != nullptr ? proxy->portAccessor() : nullptr;
}

PortPreferences* EditorPorts::prefs() const
{
    return m_host.prefsQuery() != nullptr ? m_shellPreferences.get() : nullptr;
}

MidiPortProxy* EditorPorts::portProxy(int index) const
{
    // The index is tested first, so no other value reaches the host or the two-element array.
    if ((index != 0 && index != 1) || m_host.midiProxy(index) == nullptr)
        return nullptr;
    return m_shellProxies[index].get();
}

} // namespace Console_vst_kelta_keltb
