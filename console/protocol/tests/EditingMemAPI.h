#pragma once

#include "console/memapi/J7RIMemAPI.h"
#include "console/memapi/tests/MemAPIFixture.h"

#include "framework/memapi/IMemAPI.h"
#include "framework/memapi/TMIDIProxyInOut.h"
#include "framework/transport/MidiDriver.h"
#include "framework/transport/TMacMIDI.h"

#include <atomic>
#include <memory>
#include <vector>

namespace EditPathTest {

using namespace Transport_vst_kelta_keltb;

// A MIDI service with one destination that takes whatever it is handed
// (in pieces, as JACK does) and keeps the last packet in a buffer of
// fixed capacity, counting packets and bytes.
class TakingDriver : public MidiDriver {
public:
    class Destination : public MidiDestinationLink {
    public:
        explicit Destination(TakingDriver& driver) : m_driver(driver) {}
        MidiSendStatus send(const unsigned char* data, int length) override
        {
            m_driver.last.assign(data, data + length);
            m_driver.packets.fetch_add(1, std::memory_order_relaxed);
            m_driver.bytes.fetch_add(length, std::memory_order_relaxed);
            return MidiSendStatus::Sent;
        }
        QString lastError() const override { return {}; }

    private:
        TakingDriver& m_driver;
    };

    TakingDriver() { last.reserve(TMacMIDI::packetSize); }

    QString name() const override { return QStringLiteral("Taking"); }
    bool available() const override { return true; }
    QList<MidiEndpoint> endpoints(MidiDirection direction) const override
    {
        if (direction == MidiDirection::Source)
            return {};
        return {MidiEndpoint{QStringLiteral("Instrument"), QStringLiteral("Port4")}};
    }
    std::unique_ptr<MidiSourceLink> connectSource(const MidiEndpoint&, MidiPacketHandler) override { return nullptr; }
    std::unique_ptr<MidiDestinationLink> openDestination(const MidiEndpoint&) override
    {
        return std::make_unique<Destination>(*this);
    }
    bool acceptsPieces() const override { return true; }
    int addEndpointsListener(EndpointsListener) override { return 1; }
    void removeEndpointsListener(int) override {}

    std::vector<unsigned char> last;
    std::atomic<long> packets{0};
    std::atomic<long> bytes{0};
};

// The instrument side of the editor shell: what the memory API writes goes
// out through a transport of its own to the MIDI service's driver, as the
// shell's proxy does.
class TransportProxy : public MemAPI_vst_kelta_keltb::TMIDIProxyInOut {
public:
    explicit TransportProxy(std::shared_ptr<MidiDriver> driver) : m_transport(new TMacMIDI(nullptr, std::move(driver)))
    {
        m_transport->openOutput(1);
    }
    ~TransportProxy() { m_transport->Release(); }
    bool write(int length, const void* data) override { return m_transport->outputData(length, data); }
    void setReceiveChannelMessages(bool) override {}

private:
    TMacMIDI* m_transport;
};

// The editor's memory API on the real stack, online and ready, in a multi
// mode as a synchronisation leaves it, its instrument side a transport to
// the taking driver. An edit of a part's volume travels from
// MAPI_setIndParam through the model, its transmission and the memory
// API's MIDI output to the driver. The process's application server must
// exist.
class EditingMemAPI {
public:
    static constexpr short kPart = 37;
    static constexpr short kVolume = 12;
    static constexpr short kChannel = 3;

    EditingMemAPI() : memapi(ConsoleMemAPITest::makeMemAPI(ConsoleMemAPITest::quietProbe()))
    {
        memapi->MAPI_associate(&instrumentSide, &preferences, 1, nullptr);
        memapi->MAPI_setIndParam(202, 3, 0, 2, 0xFFFFFFFF, MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    }
    ~EditingMemAPI() { memapi->MAPI_associate(nullptr, nullptr, 1, nullptr); }

    // A new value of the part's volume, as a user's edit.
    void edit()
    {
        m_value = (m_value + 1) & 0x7F;
        memapi->MAPI_setIndParam(kPart, kVolume, kChannel, m_value, 0xFFFFFFFF,
                                 MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    }
    int value() const { return m_value; }

    std::shared_ptr<TakingDriver> driver = std::make_shared<TakingDriver>();
    ConsoleMemAPITest::ItemPreferences preferences;
    TransportProxy instrumentSide{driver};
    ConsoleMemAPITest::MemAPIHolder memapi;

private:
    int m_value = 0;
};

} // namespace EditPathTest
