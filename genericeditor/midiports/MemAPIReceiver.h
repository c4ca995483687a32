#pragma once

#include "genericeditor/midiports/ProxyReceiver.h"
#include "genericeditor_export.h"

namespace MemAPI_vst_kelta_keltb {
class IMemAPI;
}
class J7RIMemAPI_vst_kelta_keltb;

namespace GenericEditor_vst_kelta_keltb {

// A memory API as a proxy's receiver. MIDI thru is wanted only of the
// instrument memory API in the standalone host whose preferences switch it
// on (item MidiThru), read without the memory API's lock: the preferences
// guard their own items. Whether it is the instrument's is asked once, as
// the receiver is made, not on every message.
class GENERICEDITOR_EXPORT MemAPIReceiver : public ProxyReceiver {
public:
    explicit MemAPIReceiver(MemAPI_vst_kelta_keltb::IMemAPI& memapi);

    int readMIDIFromPort(int port, const void* data, int length, bool prependF0, bool channel) override;
    int readMIDIPacketFromPort(int port, std::span<const QByteArray> messages) override;
    bool wantsThru() const override;
    // The instrument's memory API takes its port preferences again, as at
    // the start: the user's ports, else the first free instrument's; the
    // device number and edit flags stay as a restored state left them.
    void serviceCame() override;
    // The instrument's memory API goes offline at once, as when the
    // instrument falls silent, so that the instrument's next message brings
    // it online and synchronises whatever was edited meanwhile.
    void serviceWent() override;
    void serviceChanged() override;

private:
    MemAPI_vst_kelta_keltb::IMemAPI& m_memapi;
    const J7RIMemAPI_vst_kelta_keltb* m_instrument;
};

} // namespace GenericEditor_vst_kelta_keltb
