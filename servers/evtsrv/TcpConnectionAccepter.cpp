/*
 * Runs the accepting side of the TCP adapters. init() opens a listening socket for each added
 * adapter, creates the wake pipe and starts a thread that polls them together; each accepted
 * connection is checked, wrapped in a SocketRecord and given to the manager from that thread.
 * Adapters have to be added before init(), because the thread walks m_adapters without a lock.
 * cleanup() wakes and joins the thread before it closes any descriptor, and the destructor calls
 * it too.
 */
#include "servers/evtsrv/TcpConnectionAccepter.h"

#include "foundation/wstd/WDebug.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/evtsrv/PeerCredentials.h"
#include "servers/evtsrv/ProcessId.h"
#include "servers/evtsrv/SocketCarrierManager.h"
#include "servers/evtsrv/TcpAdapter.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

using WSTD_vst_kelta_keltb::WDebug;

namespace EvtSrv_vst_kelta_keltb {

TcpConnectionAccepter::TcpConnectionAccepter(SocketCarrierManager* manager) : m_manager(manager), m_wake{-1, -1}
{
}

TcpConnectionAccepter::~TcpConnectionAccepter()
{
    cleanup();
}

// Does nothing without adapters. The pipe has to exist before the thread starts, since the thread
// copies m_wake[0] into its poll list once. If the thread can't start, the pipe stays open until
// cleanup().
void TcpConnectionAccepter::init()
{
    if (m_adapters.empty() || !initAcceptConnection())
        return;
    if (pipe2(m_wake, O_NONBLOCK | O_CLOEXEC) != 0) {
        m_wake[0] = m_wake[1] = -1;
        WDebug::dumpError("!!! TcpConnectionAccepter:init) pid = %d pthread create failure.\n", processId());
        closeListeners();
        return;
    }
    try {
        m_thread = std::thread([this] { acceptConnection(); });
    } catch (const std::system_error&) {
        WDebug::dumpError("!!! TcpConnectionAccepter:init) pid = %d pthread create failure.\n", processId());
        closeListeners();
    }
}

// Stops at the first socket() failure. Listeners opened up to then are already stored in their
// adapters, so closeListeners() can find them.
bool TcpConnectionAccepter::initAcceptConnection()
{
    for (TcpAdapter* adapter : m_adapters) {
        const int fd = socket(adapter->getAddrFamily(), SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            WDebug::dumpError("!!! TcpConnectionAccepter::acceptConnection) pid = %d socket error.\n",
                              processId());
            return false;
        }
        adapter->setListenFd(fd);
        const int on = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
        // Has to precede the bind, as IPv6-only can't be changed afterwards. It lets an IPv4 and
        // an IPv6 listener use the same port side by side.
        TcpAdapter::setSocketOption(fd, true);
        if (!adapter->bindFromPort(fd))
            WDebug::dumpError(
                "!!! TcpConnectionAccepter::acceptConnection) pid = %d bind error = %s ( address = %s "
                "port = %d ).\n",
                processId(), std::strerror(errno), "loopback", adapter->getPort());
        listen(fd, Backlog);
    }
    return true;
}

void TcpConnectionAccepter::acceptConnection()
{
    // Entry i belongs to m_adapters[i] and the pipe comes last: with two adapters, entries 0 and 1
    // are listeners and entry 2 is the pipe.
    std::vector<pollfd> watched;
    for (TcpAdapter* adapter : m_adapters)
        watched.push_back({adapter->getListenFd(), POLLIN, 0});
    watched.push_back({m_wake[0], POLLIN, 0});
    for (;;) {
        if (poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // The pipe is tested before the listeners, so a request to stop wins over connections that
        // are waiting.
        if (watched.back().revents != 0)
            break;
        for (std::size_t i = 0; i < m_adapters.size(); ++i) {
            if (watched[i].revents & POLLIN) {
                acceptOn(m_adapters[i]);
                // One connection per round. Others still pending keep their listener readable, so
                // the next poll() returns at once for them.
                break;
            }
        }
    }
}

void TcpConnectionAccepter::acceptOn(TcpAdapter* adapter)
{
    sockaddr_storage peer{};
    socklen_t length = sizeof(peer);
    const int fd = accept4(adapter->getListenFd(), reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
    if (fd < 0) {
        WDebug::dumpError("!!! TcpConnectionAccepter::acceptConnection) pid = %d accept error = %s.\n",
                          processId(), std::strerror(errno));
        return;
    }
    // Taken before the ownership check because the refusal message prints it.
    const std::string address = SocketAdapter::getIpFromSS(peer);
    if (!PeerCredentials::isOwnTcpPeer(fd)) {
        WDebug::dumpError(
            "!!! TcpConnectionAccepter::acceptConnection) pid = %d refused a connection from %s port "
            "%d: not a socket of this user on this host.\n",
            processId(), address.c_str(), SocketAdapter::getPortNumFromSS(peer));
        close(fd);
        return;
    }
    TcpAdapter::setSocketOption(fd, false);
    auto record = std::make_shared<SocketRecord>();
    record->adapter = adapter;
    record->fd = fd;
    std::strncpy(record->address, address.c_str(), SocketRecord::Address_Size - 1);
    // The far end's port is the client's own port, so it goes into clientEndPort and peerPort
    // stays unknown.
    record->peerPort = SocketRecord::Port_Unknown;
    record->clientEndPort = SocketAdapter::getPortNumFromSS(peer);
    record->scope = SocketAdapter::getIfIndexFromSS(peer);
    m_manager->addAcceptedRecord(record);
}

void TcpConnectionAccepter::closeListeners()
{
    for (TcpAdapter* adapter : m_adapters) {
        if (adapter->getListenFd() > 0)
            close(adapter->getListenFd());
        // Back to 0, so a second call, for instance from the destructor after an explicit
        // cleanup(), doesn't close a descriptor number that may have been reused.
        adapter->setListenFd(0);
    }
}

// May be called repeatedly: after the first run the thread is no longer joinable, the listeners
// are 0 and the pipe ends are -1.
void TcpConnectionAccepter::cleanup()
{
    if (m_thread.joinable()) {
        const char wake = 0;
        if (write(m_wake[1], &wake, 1) != 1)
            WDebug::dumpError("!!! TcpConnectionAccepter::cleanup) pid = %d can't wake the accept thread.\n",
                              processId());
        // The thread polls the listeners and the pipe, so they may be closed only after it has
        // ended.
        m_thread.join();
    }
    closeListeners();
    for (int& fd : m_wake) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
}

} // namespace EvtSrv_vst_kelta_keltb
