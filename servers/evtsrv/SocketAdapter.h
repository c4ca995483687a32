#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/SocketRecord.h"

#include <sys/socket.h>

#include <cstdint>
#include <string>

namespace EvtSrv_vst_kelta_keltb {

class SocketCarrierManager;

// Network input and output of the socket carrier for one protocol and
// address family, bound to a port of its own. Sockets bind to the loopback
// address unless "EVTSRV_SOCKET_BIND_ADDRESS" names an address of the
// adapter's family; a bind to a port in use moves up to the next free port.
class ORV_SYSSRV_EXPORT SocketAdapter {
public:
    SocketAdapter(SocketCarrierManager* manager, uint32_t kind, uint16_t port);
    virtual ~SocketAdapter();

    virtual void initSocket();
    virtual void cleanupSocket();
    virtual SocketRecordPtr openSocket(const char* address, uint16_t port, uint32_t scope, bool v6only) = 0;
    virtual unsigned int readData(SocketRecord& record, void* buffer, long length, SocketReadExt* ext) = 0;
    virtual unsigned int writeData(SocketRecord& record, const void* buffer, long length) = 0;
    // One event has been read from `record`: a datagram transport drops
    // whatever of the datagram the event did not use.
    virtual void endOfEvent();

    int getAddrFamily() const;
    uint32_t getKind() const { return m_kind; }
    uint16_t getPort() const { return m_port; }
    SocketCarrierManager* getManager() const { return m_manager; }

    // Binds `fd` to the bind address at the adapter's port, moving up while
    // the port is in use; the adapter takes the port actually bound.
    bool bindFromPort(int fd);
    static void setSocketOption(int fd);
    // Cuts `text` at its last '%' and returns what followed ("" for none).
    static std::string removeIfIndex(std::string& text);
    static std::string getIpFromSS(const sockaddr_storage& address);
    static uint16_t getPortNumFromSS(const sockaddr_storage& address);
    static uint32_t getIfIndexFromSS(const sockaddr_storage& address);
    // The socket address of text `address`, `port` and `scope` in `family`.
    static bool toSockaddr(int family, const char* address, uint16_t port, uint32_t scope,
                           sockaddr_storage& out, socklen_t& length);

protected:
    SocketCarrierManager* m_manager;
    uint32_t m_kind;
    uint16_t m_port;
};

} // namespace EvtSrv_vst_kelta_keltb
