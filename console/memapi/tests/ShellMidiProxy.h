#pragma once

#include "console/memapi/J7RIMemAPI.h"

#include "framework/memapi/TMIDIProxyInOut.h"
#include "framework/transport/TMIDIReaderRefConInterface.h"
#include "framework/transport/TMacMIDI.h"

#include <memory>
#include <mutex>

namespace ConsoleMemAPITest {

// A MIDI proxy in the editor shell's place: one input and one output port of
// the MIDI service, opened by GUID through a transport of its own, with the
// ports of the shared accessor offered as its own. What the input receives
// goes to the associated memory API as the shell's proxy hands it on;
// associating null waits for a delivery under way, so that the memory API
// can go then.
class ShellMidiProxy : public MemAPI_vst_kelta_keltb::TMIDIProxyInOut,
                       public Transport_vst_kelta_keltb::IMIDIPortAccessor,
                       public Transport_vst_kelta_keltb::TMIDIReaderRefConInterface {
public:
    ShellMidiProxy(Transport_vst_kelta_keltb::IMIDIPortAccessor& ports,
                   std::shared_ptr<Transport_vst_kelta_keltb::MidiDriver> driver, int index)
        : m_ports(ports), m_transport(new Transport_vst_kelta_keltb::TMacMIDI(&ports, std::move(driver))),
          m_index(index)
    {
        m_transport->registerMIDIobserver(this);
    }
    ~ShellMidiProxy()
    {
        m_transport->closeInput();
        m_transport->closeOutput();
        m_transport->Release();
    }
    ShellMidiProxy(const ShellMidiProxy&) = delete;
    ShellMidiProxy& operator=(const ShellMidiProxy&) = delete;

    void associate(J7RIMemAPI* memapi)
    {
        std::lock_guard lock(m_readMutex);
        m_memapi = memapi;
    }

    // TMIDIProxyInOut
    bool write(int length, const void* data) override { return m_transport->outputData(length, data); }
    void setReceiveChannelMessages(bool on) override { m_channelMessages = on; }
    int selectPorts(const QUuid* ports, int) override
    {
        m_open[1] = open(ports[1], true);
        m_open[0] = open(ports[0], false);
        return 0;
    }
    QUuid portIdentity(int direction) const override { return m_open[direction == 0 ? 0 : 1]; }

    // IMIDIPortAccessor: the shared accessor's ports.
    void Release() override {}
    QUuid portIdentity(const QString& name, bool output) const override { return m_ports.portIdentity(name, output); }
    QString portName(const QUuid& id) const override { return m_ports.portName(id); }
    int numberOfPlugs(bool output) const override { return m_ports.numberOfPlugs(output); }
    const Transport_vst_kelta_keltb::TMIDIPortMap* plugs(bool output) const override { return m_ports.plugs(output); }

    // TMIDIReaderRefConInterface
    int read(int length, const void* data, bool first, bool channel) override
    {
        std::lock_guard lock(m_readMutex);
        if (m_memapi == nullptr || (channel && !m_channelMessages))
            return 0;
        return m_memapi->MAPI_readMIDIFromPort(m_index, data, length, !first, channel) == 0 ? length : 0;
    }
    void readPacket(std::span<const QByteArray> messages) override
    {
        std::lock_guard lock(m_readMutex);
        if (m_memapi != nullptr)
            m_memapi->MAPI_readMIDIPacketFromPort(m_index, messages);
    }

private:
    // The port of that GUID opened, the previous one closed; null when it
    // is not among the service's ports or does not open.
    QUuid open(const QUuid& port, bool output)
    {
        output ? m_transport->closeOutput() : m_transport->closeInput();
        if (port.isNull())
            return {};
        const int number =
            output ? m_transport->getOutDescriptorPort(port) : m_transport->getInpDescriptorPort(port);
        if (number <= 0)
            return {};
        const unsigned int handle = output ? m_transport->openOutput(number) : m_transport->openInput(number);
        return handle != 0 ? port : QUuid();
    }

    Transport_vst_kelta_keltb::IMIDIPortAccessor& m_ports;
    Transport_vst_kelta_keltb::TMacMIDI* m_transport;
    int m_index;
    std::mutex m_readMutex;
    J7RIMemAPI* m_memapi = nullptr;
    bool m_channelMessages = false;
    QUuid m_open[2];
};

} // namespace ConsoleMemAPITest
