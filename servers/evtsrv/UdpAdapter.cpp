/*
 * Sends and receives events as UDP datagrams through one socket that all peers share. initSocket
 * binds that socket and registers a record for it; openSocket then adds records for single peers,
 * which carry the same descriptor with the peer's address, port and scope. Outgoing data goes
 * straight to the socket, while an incoming datagram is held in m_receive and handed out by
 * readData in pieces of the size the caller asks for. endOfEvent has to follow each event: until
 * it clears m_inEvent, no further datagram is taken.
 */
#include "servers/evtsrv/UdpAdapter.h"

#include "foundation/wstd/WDebug.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/evtsrv/PeerCredentials.h"
#include "servers/evtsrv/ProcessId.h"
#include "servers/evtsrv/SocketCarrierManager.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

using WSTD_vst_kelta_keltb::WDebug;

namespace EvtSrv_vst_kelta_keltb {

UdpAdapter::UdpAdapter(SocketCarrierManager* manager, uint32_t kind, uint16_t port)
    : SocketAdapter(manager, kind, port), m_inEvent(false), m_fd(0)
{
}

UdpAdapter::~UdpAdapter()
{
    cleanupSocket();
}

void UdpAdapter::setSocketOption(int fd, int family)
{
    SocketAdapter::setSocketOption(fd);
    const int on = 1;
    // Keeps an IPv6 socket off IPv4 traffic, so that an IPv4 socket can use the same port beside
    // it. The option must be set before bind; a failure is logged but does not stop the start.
    if (family == AF_INET6 && setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof(on)) != 0)
        WDebug::dumpError("!!! SocketAdapter::setSocketOption) can't set IPv6 only.\n");
}

void UdpAdapter::initSocket()
{
    const int fd = socket(getAddrFamily(), SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        WDebug::dumpError("!!! UdpAdapter::initSocket) pid = %d socket error = %s.\n", processId(),
                          std::strerror(errno));
        return;
    }
    setSocketOption(fd, getAddrFamily());
    if (!bindFromPort(fd)) {
        // Logged before close, which may overwrite errno.
        WDebug::dumpError("!!! UdpAdapter::initSocket) pid = %d bind error = %s ( address = * port = %d ).\n",
                          processId(), std::strerror(errno), m_port);
        close(fd);
        return;
    }
    // Reached only after a successful bind, so a failed start leaves m_fd unchanged and adds no
    // record.
    m_fd = fd;
    auto record = std::make_shared<SocketRecord>();
    record->adapter = this;
    record->fd = fd;
    record->peerPort = m_port;
    m_manager->addRecord(record);
}

void UdpAdapter::cleanupSocket()
{
    // Drops a half-read datagram, so its rest can't be delivered as data from a socket set up
    // later.
    endOfEvent();
    m_fd = 0;
}

void UdpAdapter::endOfEvent()
{
    m_receive.datagram.clear();
    m_receive.readPosition = 0;
    m_inEvent = false;
}

// Opens no new descriptor: the result is a record that pairs the shared socket with one peer. The
// v6only argument is ignored, because that option was settled before the socket was bound.
SocketRecordPtr UdpAdapter::openSocket(const char* address, uint16_t port, uint32_t scope, bool)
{
    if (m_fd == CarrierManager::Fd_Void) {
        WDebug::dumpError("!!! UdpAdapter::openSocket) pid = %d invalid fd = %d.\n", processId(), m_fd);
        return nullptr;
    }
    auto record = std::make_shared<SocketRecord>();
    record->adapter = this;
    record->borrowed = 1;
    record->fd = m_fd;
    std::strncpy(record->address, address, SocketRecord::Address_Size - 1);
    record->peerPort = port;
    record->scope = scope;
    m_manager->addRecord(record);
    return record;
}

// A record made for an earlier socket no longer matches m_fd, and its data is then not sent at
// all.
unsigned int UdpAdapter::writeData(SocketRecord& record, const void* buffer, long length)
{
    if (record.fd != m_fd || m_fd == CarrierManager::Fd_Void) {
        WDebug::dumpError("!!! UdpAdapter::writeData) pid = %d invalid fd = %d.\n", processId(), record.fd);
        return EvtRes_DoNothing;
    }
    return sendTo(buffer, length, record.address, record.peerPort, record.scope);
}

// Sends the whole buffer as one datagram. The address is converted once, before the loop, so the
// retries after an interruption or a full send buffer reuse it.
unsigned int UdpAdapter::sendTo(const void* buffer, long length, const char* address, uint16_t port,
                                uint32_t scope)
{
    sockaddr_storage to{};
    socklen_t toLength = 0;
    if (!toSockaddr(getAddrFamily(), address, port, scope, to, toLength)) {
        WDebug::dumpError("!!! UdpAdapter::wrietData) pid = %d invalid hostname = %s.\n", processId(),
                          address);
        return EvtRes_NetworkPortError;
    }
    for (;;) {
        if (sendto(m_fd, buffer, length, MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&to), toLength) == length)
            return EvtRes_Success;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // The send buffer is full: wait in the port manager until the socket is writable, then
            // try again. A wait that fails ends the send with its own result.
            const unsigned int waited = m_manager->getPortManager()->waitWriteAvailable(m_fd);
            if (waited != EvtRes_Success)
                return waited;
            continue;
        }
        if (errno == EPIPE)
            WDebug::dumpError("!!! UdpAdapter::wrietData) pid = %d write buffer broken = %s.\n", processId(),
                              std::strerror(errno));
        else
            WDebug::dumpError("!!! UdpAdapter::wrietData) pid = %d write error = %s.\n", processId(),
                              std::strerror(errno));
        return EvtRes_NetworkPortError;
    }
}

int UdpAdapter::receiveFrom()
{
    // Tells an empty socket (0) from a real error (-1). It reads errno, so it has to run before
    // another call can change it.
    const auto failed = [] {
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        WDebug::dumpError("!!! UdpAdapter::receiveFrom) pid = %d read socket error = %s\n", processId(),
                          std::strerror(errno));
        return -1;
    };
    // The size of the next datagram, looked at without taking it: datagrams
    // leave the socket only here, under the port manager's lock, so the one
    // looked at is the one taken next, whole, even when it arrived just after
    // a look at an empty socket. An empty datagram still has to be taken off.
    const ssize_t pending = recv(m_fd, nullptr, 0, MSG_PEEK | MSG_TRUNC);
    if (pending < 0)
        return failed();
    // An empty datagram reports 0 and is raised to 1, so the buffer has a byte to offer; recvfrom
    // then returns 0 and the resize below empties the buffer again. A 300-byte datagram gets
    // exactly 300 bytes.
    const long size = std::clamp<long>(pending, 1, Datagram_Max);
    m_receive.datagram.resize(size);
    sockaddr_storage from{};
    socklen_t fromLength = sizeof(from);
    const ssize_t got = recvfrom(m_fd, m_receive.datagram.data(), size, 0, reinterpret_cast<sockaddr*>(&from),
                                 &fromLength);
    if (got < 0) {
        m_receive.datagram.clear();
        return failed();
    }
    m_receive.datagram.resize(got);
    m_receive.readPosition = 0;
    const std::string sender = getIpFromSS(from);
    // The check comes after recvfrom, so a refused datagram is already off the socket and can't
    // hold up those behind it.
    if (!PeerCredentials::isOwnUdpPeer(from, m_fd)) {
        WDebug::dumpError(
            "!!! UdpAdapter::receiveFrom) pid = %d refused a datagram from %s port %d: not a socket of "
            "this user on this host.\n",
            processId(), sender.c_str(), getPortNumFromSS(from));
        m_receive.datagram.clear();
        return -1;
    }
    // The array starts zeroed and its last byte is never written, so the text stays terminated.
    // strncpy also pads with zeros, which wipes a longer earlier address.
    std::strncpy(m_receive.address, sender.c_str(), SocketRecord::Address_Size - 1);
    m_receive.scope = getIfIndexFromSS(from);
    return 1;
}

// Delivers the next bytes of the held datagram, taking a new one only when none is held. With 100
// bytes held, a read of 16 moves readPosition to 16, a read of 84 moves it to 100, and a further
// read gets EvtRes_ContinuousReceive.
unsigned int UdpAdapter::readData(SocketRecord& record, void* buffer, long length, SocketReadExt* ext)
{
    if (record.fd != m_fd || m_fd == CarrierManager::Fd_Void) {
        WDebug::dumpError("!!! UdpAdapter::readData) pid = %d invalid fd = %d.\n", processId(), record.fd);
        return EvtRes_DoNothing;
    }
    auto* at = static_cast<unsigned char*>(buffer);
    long delivered = 0;
    unsigned int result = EvtRes_Success;
    while (delivered < length) {
        if (!m_inEvent) {
            const int taken = receiveFrom();
            if (taken <= 0) {
                // Nothing waiting gives EvtRes_DoNothing; a socket error or a refused sender gives
                // EvtRes_ContinuousReceive. m_inEvent stays false in both cases, so the next call
                // tries the socket again.
                result = taken == 0 ? EvtRes_DoNothing : EvtRes_ContinuousReceive;
                break;
            }
            m_inEvent = true;
        }
        const long available = static_cast<long>(m_receive.datagram.size()) - m_receive.readPosition;
        if (available <= 0) {
            // The event runs past the datagram that carried its start.
            result = EvtRes_ContinuousReceive;
            break;
        }
        const long take = std::min(available, length - delivered);
        std::memcpy(at + delivered, m_receive.datagram.data() + m_receive.readPosition, take);
        m_receive.readPosition += take;
        delivered += take;
    }
    // Taken from the held datagram, so all reads of one event report the same sender.
    if (ext) {
        std::memcpy(ext->address, m_receive.address, sizeof(ext->address));
        ext->scope = m_receive.scope;
    }
    return result;
}

} // namespace EvtSrv_vst_kelta_keltb
