/*
 * Opens outgoing TCP connections and moves bytes over the records that describe them. openSocket()
 * connects, checks who owns the far end, then builds a SocketRecord and registers it with the
 * manager. readData() and writeData() work on such records, including those TcpConnectionAccepter
 * makes for accepted sockets, and both return EvtRes_NetworkPortError at once for a record whose
 * descriptor is Fd_Void. The listening descriptor is merely stored here: the accepter creates and
 * closes it.
 */
#include "servers/evtsrv/TcpAdapter.h"

#include "foundation/wstd/WDebug.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/evtsrv/PeerCredentials.h"
#include "servers/evtsrv/ProcessId.h"
#include "servers/evtsrv/SocketCarrierManager.h"
#include "servers/evtsrv/WriteFully.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

using WSTD_vst_kelta_keltb::WDebug;

namespace EvtSrv_vst_kelta_keltb {

// An m_listenFd of 0 means there is no listening socket; TcpConnectionAccepter::closeListeners()
// relies on that and closes values above 0.
TcpAdapter::TcpAdapter(SocketCarrierManager* manager, uint32_t kind, uint16_t port)
    : SocketAdapter(manager, kind, port), m_listenFd(0)
{
}

TcpAdapter::~TcpAdapter() = default;

void TcpAdapter::setSocketOption(int fd, bool v6only)
{
    const int on = 1;
    if (setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on)) != 0)
        WDebug::dumpError("!!! TcpAdapter::setSocketOption) can't disable the nagle (TCP no delay) algorithm!\n");
    SocketAdapter::setSocketOption(fd);
    if (v6only && setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof(on)) != 0) {
        // The accepter asks for v6only on listeners of either family, and an IPv4 socket rejects
        // this option. The failure is therefore logged just when the socket is IPv6 or its address
        // can't be read.
        sockaddr_storage own{};
        socklen_t length = sizeof(own);
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&own), &length) != 0 || own.ss_family == AF_INET6)
            WDebug::dumpError("!!! SocketAdapter::setSocketOption) can't set IPv6 only.\n");
    }
}

SocketRecordPtr TcpAdapter::openSocket(const char* address, uint16_t port, uint32_t scope, bool)
{
    const int fd = socket(getAddrFamily(), SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        WDebug::dumpError("!!! TcpAdapter::openSocket) pid = %d socket error = %s.\n", processId(),
                          std::strerror(errno));
        return nullptr;
    }
    sockaddr_storage peer{};
    socklen_t length = 0;
    // The order matters: connect() is not tried when the address can't be converted, as peer and
    // length would then not be usable.
    if (!toSockaddr(getAddrFamily(), address, port, scope, peer, length) ||
        connect(fd, reinterpret_cast<sockaddr*>(&peer), length) != 0) {
        WDebug::dumpError(
            "!!! TcpAdapter::openSocket) pid = %d connect error = %s ( peer address = %s port = %d "
            "scope = %d ).\n",
            processId(), std::strerror(errno), address, port, static_cast<int>(scope));
        close(fd);
        return nullptr;
    }
    // Done before a record exists, so a refused peer never reaches the manager. From here on each
    // early return has to close fd itself, since no record holds it yet.
    if (!PeerCredentials::isOwnTcpPeer(fd)) {
        WDebug::dumpError(
            "!!! TcpAdapter::openSocket) pid = %d refused %s port %d: not a socket of this user on "
            "this host.\n",
            processId(), address, port);
        close(fd);
        return nullptr;
    }
    setSocketOption(fd, getAddrFamily() == AF_INET6);
    sockaddr_storage own{};
    socklen_t ownLength = sizeof(own);
    // The accepter stores the port of its peer in clientEndPort too, so both ends note the same
    // number: if the local port here is 50000, the accepted record at the other end also says
    // 50000.
    const uint16_t localPort = getsockname(fd, reinterpret_cast<sockaddr*>(&own), &ownLength) == 0
                                   ? getPortNumFromSS(own)
                                   : SocketRecord::Port_Unknown;
    if (localPort == SocketRecord::Port_Unknown) {
        close(fd);
        return nullptr;
    }
    auto record = std::make_shared<SocketRecord>();
    record->adapter = this;
    record->fd = fd;
    std::strncpy(record->address, address, SocketRecord::Address_Size - 1);
    record->peerPort = port;
    record->clientEndPort = localPort;
    record->scope = scope;
    m_manager->addRecord(record);
    return record;
}

// Collects exactly length bytes over as many recv() calls as it takes. With length 100 and a first
// recv() of 40, the next call asks for 60 at offset 40. A length of 0 or less skips the loop and
// succeeds.
unsigned int TcpAdapter::readData(SocketRecord& record, void* buffer, long length, SocketReadExt* ext)
{
    if (record.fd == CarrierManager::Fd_Void) {
        WDebug::dumpError("!!! TcpAdapter::readData %d) fd is void.\n", processId());
        return EvtRes_NetworkPortError;
    }
    auto* at = static_cast<unsigned char*>(buffer);
    long got = 0;
    unsigned int result = EvtRes_Success;
    while (got < length) {
        const ssize_t n = recv(record.fd, at + got, length - got, 0);
        if (n > 0) {
            got += n;
            continue;
        }
        // A return of 0 is the peer's orderly end of stream. Bytes already collected don't count
        // then, and ext stays unfilled.
        if (n == 0) {
            WDebug::dumpError(
                "!!! TcpAdapter::readData) pid = %d read socket terminated = EOF fd = %d reference "
                "counter = %d\n",
                processId(), record.fd, record.count);
            m_manager->endOfStream(record);
            return EvtRes_Terminated;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            WDebug::dumpError("!!! TcpAdapter::readData) pid = %d read socket error = %s fd = %d\n",
                              processId(), std::strerror(errno), record.fd);
            result = EvtRes_NetworkPortError;
            break;
        }
        // Nothing has been read yet, so no event has begun and the caller can come back later.
        if (got == 0) {
            result = EvtRes_DoNothing;
            break;
        }
        // Part of the data is already taken from the stream, so leaving now would make the next
        // read start in the middle. Wait for the rest; a timeout and a poll() error both end the
        // read as a failure.
        pollfd rest{record.fd, POLLIN, 0};
        if (poll(&rest, 1, CarrierManager::getRestOfEventWait()) <= 0) {
            WDebug::dumpError("!!! TcpAdapter::readData) pid = %d read socket error = %s fd = %d\n",
                              processId(), "event cut short", record.fd);
            result = EvtRes_NetworkPortError;
            break;
        }
    }
    // Also reached after EvtRes_DoNothing and EvtRes_NetworkPortError, so a filled ext is no sign
    // that data arrived.
    if (ext) {
        std::memcpy(ext->address, record.address, sizeof(ext->address));
        ext->scope = record.scope;
    }
    return result;
}

unsigned int TcpAdapter::writeData(SocketRecord& record, const void* buffer, long length)
{
    if (record.fd == CarrierManager::Fd_Void) {
        WDebug::dumpError("!!! TcpAdapter::writeData %d) fd is void.\n", processId());
        return EvtRes_NetworkPortError;
    }
    unsigned int waited = EvtRes_Success;
    const auto writeSome = [&](const unsigned char* at, std::size_t count) {
        // MSG_NOSIGNAL turns a write to a closed connection into an EPIPE error; without it
        // SIGPIPE would by default end the process.
        return send(record.fd, at, count, MSG_NOSIGNAL);
    };
    // A negative length is raised to 0 first, because the cast to size_t would make it a huge
    // count.
    const WriteEnd end = writeFully(
        static_cast<const unsigned char*>(buffer), static_cast<std::size_t>(std::max(length, 0L)), writeSome,
        [&] { return m_manager->getPortManager()->waitWriteAvailable(record.fd); }, waited);
    if (end == WriteEnd::Written)
        return EvtRes_Success;
    if (end == WriteEnd::Failed) {
        if (errno == EPIPE || errno == ECONNRESET)
            WDebug::dumpError("!!! TcpAdapter::writeData) write buffer broken!\n");
        else
            WDebug::dumpError("!!! TcpAdapter::writeData) write error = %s!\n", std::strerror(errno));
    }
    // Any end other than Written comes here; errno is looked at just for Failed, where it belongs
    // to the write.
    return EvtRes_NetworkPortError;
}

} // namespace EvtSrv_vst_kelta_keltb
