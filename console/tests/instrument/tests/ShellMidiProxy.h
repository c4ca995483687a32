#pragma once

#include "console/memapi/tests/MemAPIFixture.h"
#include "console/tests/instrument/SimulatedInstrument.h"
#include "console/tests/instrument/tests/LoadedReaderPace.h"

#include "framework/memapi/IMemAPI.h"
#include "framework/memapi/TMIDIProxyInOut.h"
#include "framework/transport/TMacMIDI.h"

#include <mutex>

namespace InstrumentSimTest {

using namespace InstrumentSim;
using namespace std::chrono_literals;

// The editor shell's MIDI proxy of one memory-API port, in the shell's
// place: a transport with its input and output on one port of the
// instrument; what the memory API writes leaves there, what arrives goes
// to MAPI_readMIDIFromPort of the attached memory API, a packet's
// system-exclusive messages together to MAPI_readMIDIPacketFromPort, at
// the pace that `pace` sets.
class ShellMidiProxy : public MemAPI_vst_kelta_keltb::TMIDIProxyInOut,
                       public Transport_vst_kelta_keltb::TMIDIReaderRefConInterface {
public:
    ShellMidiProxy(const std::shared_ptr<VirtualMidiDriver>& service, int instrumentPort, int memapiPort)
        : m_memapiPort(memapiPort), m_transport(new Transport_vst_kelta_keltb::TMacMIDI(nullptr, service))
    {
        m_transport->registerMIDIobserver(this);
        const MidiEndpoint port = InstrumentSim::SimulatedInstrument::port(instrumentPort);
        const int input = service->endpoints(Transport_vst_kelta_keltb::MidiDirection::Source).indexOf(port) + 1;
        const int output = service->endpoints(Transport_vst_kelta_keltb::MidiDirection::Destination).indexOf(port) + 1;
        m_open = m_transport->openInput(input) != 0 && m_transport->openOutput(output) != 0;
        if (m_open)
            m_identity = QUuid::createUuidV5(QUuid(), port.identifier());
    }
    ~ShellMidiProxy()
    {
        detach();
        m_transport->closeInput();
        m_transport->Release();
    }

    bool isOpen() const { return m_open; }
    // What the transport's input dropped.
    Transport_vst_kelta_keltb::TMIDIInputCounters inputCounters() const { return m_transport->inputCounters(); }
    // The pauses its output took between packets of long messages.
    Transport_vst_kelta_keltb::TMacMIDI::OutputPauses outputPauses() const { return m_transport->outputPauses(); }
    void attach(MemAPI_vst_kelta_keltb::IMemAPI* memapi)
    {
        std::lock_guard lock(m_mutex);
        m_memapi = memapi;
    }
    void detach() { attach(nullptr); }

    bool write(int length, const void* data) override
    {
        pace.editorSends();
        return m_transport->outputData(length, data);
    }
    // The instrument's port, both ways, while it is open: the editor port is connected.
    QUuid portIdentity(int) const override { return m_identity; }
    void setReceiveChannelMessages(bool on) override
    {
        std::lock_guard lock(m_mutex);
        m_channelMessages = on;
    }
    int read(int length, const void* data, bool, bool channel) override
    {
        const QByteArray message = QByteArray::fromRawData(static_cast<const char*>(data), length);
        pace.deliver({&message, 1}, [&] {
            std::lock_guard lock(m_mutex);
            if (m_memapi != nullptr && (!channel || m_channelMessages))
                m_memapi->MAPI_readMIDIFromPort(m_memapiPort, data, length, false, channel);
        });
        return length;
    }
    void readPacket(std::span<const QByteArray> messages) override
    {
        pace.deliver(messages, [&] {
            std::lock_guard lock(m_mutex);
            if (m_memapi != nullptr)
                m_memapi->MAPI_readMIDIPacketFromPort(m_memapiPort, messages);
        });
    }

    LoadedReaderPace pace;

private:
    int m_memapiPort;
    Transport_vst_kelta_keltb::TMacMIDI* m_transport;
    bool m_open = false;
    QUuid m_identity;
    std::mutex m_mutex;
    MemAPI_vst_kelta_keltb::IMemAPI* m_memapi = nullptr;
    bool m_channelMessages = false;
};

// The shell's preferences in the tests: every item 0 until it is set.
using ShellPreferences = ConsoleMemAPITest::ItemPreferences;

} // namespace InstrumentSimTest
