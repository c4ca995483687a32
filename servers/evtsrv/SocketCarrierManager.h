#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/CarrierManager.h"
#include "servers/evtsrv/SocketRecord.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace EvtSrv_vst_kelta_keltb {

class EventPortManager;
class SocketAdapter;
class SocketCarrier;
class TcpConnectionAccepter;

// Carries events over TCP and UDP, IPv6 and IPv4, with the FIFO carrier's
// header and commands (byte order 2 on the wire; a reader swaps for 1). Port
// names become addresses through "EVTSRV_SOCKET_ADDRESS_<name>" and
// "EVTSRV_SOCKET_PORT_<name>" or the port finder of kind 4.
//
// Every socket listens on loopback unless "EVTSRV_SOCKET_BIND_ADDRESS" names
// another address, and a connection or datagram is served only when the
// socket at its far end belongs to our user on this host; others are closed
// and logged. Lengths from the wire are bounded before anything is reserved,
// and a bad event ends its connection (over UDP, only its datagram). A
// connection that ends tells the carriers that use it at the loop's next
// turn: their clients are disconnected, their servers drop them.
class ORV_SYSSRV_EXPORT SocketCarrierManager : public CarrierManager {
public:
    static constexpr uint32_t ProtocolKind_Void = 0;
    static constexpr uint32_t ProtocolKind_Tcp = 1;
    static constexpr uint32_t ProtocolKind_Udp = 2;
    static constexpr uint32_t ProtocolKind_IPv6 = 4;
    static constexpr uint32_t ProtocolKind_IPv4 = 8;
    static constexpr int Socket_Void = Fd_Void;
    static constexpr uint64_t RegId_Void = 0;
    static constexpr uint16_t Default_FirstPort = 10000;

    using _sockaddr_info_t = SocketRecord;
    using read_ext_info_t = SocketReadExt;
    // One peer carrier: its socket and how to address it.
    struct carrier_info_t {
        SocketRecordPtr record;
        uint64_t destId = RegId_Void;
        uint64_t sourceId = 0;
        std::string name;
    };

    SocketCarrierManager(EventPortManager* manager, unsigned int behave);
    SocketCarrierManager(EventPortManager* manager, unsigned int behave, uint16_t firstPort);
    ~SocketCarrierManager() override;

    _CarrierKind getCarrierKind() const override;
    Carrier* createCarrier(EventPort* port, const char* name) override;
    bool canConnectCarrier(const char* serverName, unsigned int behave) override;
    bool addAddress(const char* name, char* address, unsigned short port) override;
    int preSelect(PollSet& set) override;
    int postSelect(const PollSet& set) override;
    unsigned int readData(int fd, void* buffer, long size) override;
    unsigned int readEvent(int fd, MemoryHolder& holder) override;
    unsigned int execEvent(MemoryHolder& holder) override;
    unsigned int execEventInSync(unsigned short command, MemoryHolder& holder) override;
    void flush(int mode) override;
    unsigned int readData(int fd, void* buffer, long size, read_ext_info_t* ext);

    bool getAddress(const char* name, char* address, uint16_t& port, uint32_t& scope);
    SocketRecordPtr useSocket(uint32_t mask, const char* address, uint16_t port, uint16_t clientEndPort,
                              bool ownOnly);
    SocketRecordPtr openSocket(uint32_t mask, const char* address, uint16_t port, uint32_t scope, bool v6only);
    void releaseSocket(const SocketRecordPtr& record);
    void closeSocket(SocketRecord& record);
    unsigned int sendEvent(const char* senderName, const carrier_info_t& info, uint16_t command,
                           unsigned int type, MemoryHolder* in, MemoryHolder* out, unsigned int behave);
    uint64_t getSocketCarrierId(SocketCarrier* carrier);
    void releaseSocketCarrierId(uint64_t id);
    void makeLink(const char* name);
    void destroyLink(const char* name);
    bool isExisting(const char* name) const;

    // Records: adapters add theirs on the loop's thread; the accept thread
    // hands accepted ones over, and the loop takes them up at its next turn.
    void addRecord(const SocketRecordPtr& record);
    void addAcceptedRecord(const SocketRecordPtr& record);
    // End of stream or a bad event on `record`: closes it and takes it off
    // the list at once; the carriers that use it hear of it at the loop's
    // next turn, through a kept event of command StreamEnded. The read that
    // found the end may run inside a send of a carrier (its wait for a
    // return) that hearing of it would delete.
    void endOfStream(SocketRecord& record);

    EventPortManager* getPortManager() const { return m_manager; }
    unsigned int getBehave() const { return m_behave; }
    const std::vector<std::unique_ptr<SocketAdapter>>& getAdapters() const { return m_adapters; }
    std::size_t getRecordSum() const { return m_records.size(); }
    static uint16_t getNextPortNumber() { return nextPortNumber; }

private:
    void initSocket(uint16_t firstPort);
    void cleanupSocket();
    void takeAcceptedRecords();
    SocketRecordPtr findRecord(const SocketRecord& record) const;
    SocketRecordPtr recordFor(int fd) const;
    SocketRecordPtr senderRecord(uint32_t mask, const SocketReadExt& ext, uint16_t peerPort,
                                 uint16_t clientEndPort);
    SocketCarrier* findServer(const std::string& name) const;
    SocketCarrier* findCarrier(uint64_t id) const;
    unsigned int answer(const carrier_info_t& to, unsigned int result);
    unsigned int writeDelayed(SocketRecord& record);
    // Drops a bad event read from `record`, ending a connection with it.
    unsigned int refuseEvent(SocketRecord& record);
    void tellEndedRecords();

    EventPortManager* m_manager;
    unsigned int m_behave;
    std::vector<std::unique_ptr<SocketAdapter>> m_adapters;
    std::unique_ptr<TcpConnectionAccepter> m_accepter;
    std::map<uint64_t, SocketCarrier*> m_carriers;
    std::list<SocketRecordPtr> m_records;
    uint64_t m_nextCarrierId;
    bool m_carrierIdWrapped;
    SocketRecordPtr m_current;
    std::vector<SocketRecordPtr> m_ended; // closed, their carriers not yet told
    std::mutex m_acceptedMutex;
    std::vector<SocketRecordPtr> m_accepted;

    static std::atomic<uint16_t> nextPortNumber;
    static std::atomic<int> selfInstanceCounter;
};

} // namespace EvtSrv_vst_kelta_keltb
