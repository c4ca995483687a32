#include "fuzz/FuzzBytes.h"

#include "foundation/wstd/WDebug.h"
#include "servers/evtsrv/CgcpBroker.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPort.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/evtsrv/FifoCarrierManager.h"
#include "servers/evtsrv/MemoryHolder.h"
#include "servers/evtsrv/SocketAdapter.h"
#include "servers/evtsrv/SocketCarrierManager.h"
#include "servers/strmsrv/StreamPortMIDI.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <memory>
#include <mutex>

using namespace EvtSrv_vst_kelta_keltb;

namespace {

// Reads every value of every event it is given, as a service would.
class SinkPort : public EventPort {
public:
    using EventPort::EventPort;

    unsigned int receiveMain(const char*, unsigned int, MemoryHolder* in, MemoryHolder* out) override
    {
        uint32_t value = 0;
        while (in->read(value)) {
        }
        if (out)
            out->write(value);
        return EvtRes_Success;
    }
};

// The process's own network, so that replies to addresses and ports taken
// from the input reach nothing outside it.
bool isolateNetwork()
{
    if (unshare(CLONE_NEWNET) != 0)
        return false;
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq loopback{};
    std::strcpy(loopback.ifr_name, "lo");
    const bool up = ioctl(fd, SIOCGIFFLAGS, &loopback) == 0 && (loopback.ifr_flags |= IFF_UP) &&
                    ioctl(fd, SIOCSIFFLAGS, &loopback) == 0;
    close(fd);
    return up;
}

// A port "Fuzz" public on the FIFO and socket carriers of one manager, and
// the ways into them.
class Carriers {
public:
    Carriers() : m_network(isolateNetwork())
    {
        char folder[] = "/tmp/evtsrv-fuzz-XXXXXX";
        m_folder = mkdtemp(folder);
        setenv("XDG_RUNTIME_DIR", m_folder.c_str(), 1);
        setenv("EVTSRV_SOCKET_PORT", "0", 1);
        setenv("EVTSRV_SYNC_TIME_OUT_TIME", "0", 1);
        setenv("EVTSRV_SEND_SYNC_RETRY_TIMES", "1", 1);
        unsetenv("EVTSRV_STOP_FIFO");
        unsetenv("EVTSRV_STOP_SOCKET");
        CarrierManager::setRestOfEventWait(0);
        unsigned int behave = ConBehave_UseNothing & ~ConBehave_DisableOtherProcess;
        if (m_network)
            behave = (behave & ~ConBehave_DisableOverNetwork) | ConBehave_DisableIPv6;
        m_manager = std::make_unique<EventPortManager>(behave);
        m_port = std::make_unique<SinkPort>(m_manager.get());
        m_port->makePublic("Fuzz", nullptr);
        auto it = m_manager->beginCarrierManagerIterator();
        for (unsigned int i = 0; i < m_manager->getCarrierManagerSum(); ++i, ++it) {
            if (auto* fifo = dynamic_cast<FifoCarrierManager*>(*it))
                m_fifoWriter = open(fifo->getPipePath().c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (auto* sockets = dynamic_cast<SocketCarrierManager*>(*it))
                m_sockets = sockets;
        }
        if (m_sockets)
            openUdpSender();
    }

    ~Carriers()
    {
        m_port.reset();
        m_manager.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    void feedFifo(const std::string& bytes)
    {
        if (m_fifoWriter >= 0 && write(m_fifoWriter, bytes.data(), bytes.size()) < 0)
            return;
        pump();
    }

    // A stream connection, as the accept thread would hand it over.
    void feedTcp(const std::string& bytes)
    {
        int ends[2];
        if (!m_sockets || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            return;
        SocketAdapter::setSocketOption(ends[0]);
        auto record = std::make_shared<SocketRecord>();
        record->adapter = m_sockets->getAdapters().front().get();
        record->fd = ends[0];
        std::strcpy(record->address, "127.0.0.1");
        record->clientEndPort = 40000;
        m_sockets->addRecord(record);
        const ssize_t written = write(ends[1], bytes.data(), bytes.size());
        close(ends[1]);
        if (written >= 0)
            pump();
        m_sockets->endOfStream(*record);
    }

    void feedUdp(FuzzBytes& input)
    {
        if (m_udpSender < 0)
            return;
        while (!input.empty()) {
            const std::string datagram = input.take(input.word());
            sendto(m_udpSender, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&m_udpTarget),
                   sizeof(m_udpTarget));
        }
        pump();
    }

    void forgetClients() { m_port->disconnectClient(nullptr, nullptr); }

    // Bytes as the payload of an event that reaches a MIDI stream port.
    void feedStreamRecords(const std::string& bytes)
    {
        MemoryHolder event(MemoryHolder::PayloadSize_Default);
        fill(event, bytes);
        m_midi.receiveMain("Fuzz", 0, &event, nullptr);
    }

    // A CGCP event of the given type with these bytes as payload, to a
    // broker and to a station, synchronous when `sync`.
    void feedCgcp(uint8_t type, bool sync, const std::string& bytes)
    {
        MemoryHolder toBroker(MemoryHolder::PayloadSize_Default);
        MemoryHolder toStation(MemoryHolder::PayloadSize_Default);
        fill(toBroker, bytes);
        fill(toStation, bytes);
        MemoryHolder out(MemoryHolder::PayloadSize_Default);
        m_broker.receiveMain("Port_Cgcps", type, &toBroker, sync ? &out : nullptr);
        m_station.receiveMain("Broker", type, &toStation, sync ? &out : nullptr);
    }

private:
    void pump()
    {
        std::unique_lock lock(m_manager->getMutex());
        m_manager->receiveEvent(0);
        m_manager->receiveEvent(0);
    }

    void openUdpSender()
    {
        for (const auto& adapter : m_sockets->getAdapters()) {
            if (!(adapter->getKind() & SocketCarrierManager::ProtocolKind_Udp))
                continue;
            m_udpTarget.sin_family = AF_INET;
            m_udpTarget.sin_port = htons(adapter->getPort());
            m_udpTarget.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            m_udpSender = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            sockaddr_in own = m_udpTarget;
            own.sin_port = 0;
            bind(m_udpSender, reinterpret_cast<sockaddr*>(&own), sizeof(own));
        }
    }

    bool m_network;
    std::string m_folder;
    std::unique_ptr<EventPortManager> m_manager;
    std::unique_ptr<SinkPort> m_port;
    static void fill(MemoryHolder& event, const std::string& bytes)
    {
        event.writeBytes(bytes.data(), static_cast<unsigned int>(bytes.size()));
        event.rewind();
    }

    StrmSrv_vst_kelta_keltb::StreamPortMIDI m_midi{nullptr};
    CgcpBroker m_broker{nullptr};
    CgcpBrokerServer m_station{nullptr};
    SocketCarrierManager* m_sockets = nullptr;
    int m_fifoWriter = -1;
    int m_udpSender = -1;
    sockaddr_in m_udpTarget{};
};

Carriers& carriers()
{
    static Carriers instance;
    return instance;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    WSTD_vst_kelta_keltb::WDebug::setErrorMode(false);
    carriers();
    return 0;
}

// Bytes as the input of a carrier: the first byte chooses the way in (0 the
// FIFO carrier's pipe, 1 a TCP connection, 2 UDP datagrams, each a 16-bit
// length and its bytes, 3 the records of a MIDI stream event, 4 a CGCP event
// whose type and kind are the next two bytes); the rest are events, records
// or payloads as peers write them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 60000)
        return 0; // more than a pipe holds without a reader
    FuzzBytes input(data, size);
    Carriers& c = carriers();
    switch (input.byte() % 5) {
    case 0:
        c.feedFifo(input.rest());
        break;
    case 1:
        c.feedTcp(input.rest());
        break;
    case 2:
        c.feedUdp(input);
        break;
    case 3:
        c.feedStreamRecords(input.rest());
        break;
    default: {
        const uint8_t type = input.byte();
        const bool sync = input.byte() & 1;
        c.feedCgcp(type % 40, sync, input.rest());
        break;
    }
    }
    c.forgetClients();
    return 0;
}
