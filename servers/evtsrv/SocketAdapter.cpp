/*
 * Holds what the socket transports share: binding to a port and converting between address text
 * and socket addresses. A derived adapter supplies opening, reading and writing, while the hooks
 * here do nothing by default. The kind bits given at construction fix the address family, and
 * bindFromPort() updates the port to the one in use, so getPort() is final only after a bind.
 */
#include "servers/evtsrv/SocketAdapter.h"

#include "servers/evtsrv/SocketCarrierManager.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace EvtSrv_vst_kelta_keltb {

SocketAdapter::SocketAdapter(SocketCarrierManager* manager, uint32_t kind, uint16_t port)
    : m_manager(manager), m_kind(kind), m_port(port)
{
}

SocketAdapter::~SocketAdapter() = default;

void SocketAdapter::initSocket() {}

void SocketAdapter::cleanupSocket() {}

void SocketAdapter::endOfEvent() {}

int SocketAdapter::getAddrFamily() const
{
    // A kind without the IPv6 bit counts as IPv4.
    return (m_kind & SocketCarrierManager::ProtocolKind_IPv6) ? AF_INET6 : AF_INET;
}

// Fails when the text is not a numeric address of `family`; host names are not looked up. `out`
// and `length` are already written by then, and `scope` has no effect for IPv4.
bool SocketAdapter::toSockaddr(int family, const char* address, uint16_t port, uint32_t scope,
                               sockaddr_storage& out, socklen_t& length)
{
    out = {};
    if (family == AF_INET6) {
        auto& in6 = reinterpret_cast<sockaddr_in6&>(out);
        in6.sin6_family = AF_INET6;
        in6.sin6_port = htons(port);
        in6.sin6_scope_id = scope;
        length = sizeof(in6);
        return inet_pton(AF_INET6, address, &in6.sin6_addr) == 1;
    }
    auto& in4 = reinterpret_cast<sockaddr_in&>(out);
    in4.sin_family = AF_INET;
    in4.sin_port = htons(port);
    length = sizeof(in4);
    return inet_pton(AF_INET, address, &in4.sin_addr) == 1;
}

bool SocketAdapter::bindFromPort(int fd)
{
    const int family = getAddrFamily();
    const char* configured = std::getenv("EVTSRV_SOCKET_BIND_ADDRESS");
    sockaddr_storage address{};
    socklen_t length = 0;
    for (;;) {
        // Built anew on each pass, because m_port may have moved. A configured address that does
        // not parse in this family falls back to loopback, so one setting can serve an IPv4
        // adapter while the IPv6 one stays on "::1".
        if (!configured || !toSockaddr(family, configured, m_port, 0, address, length))
            toSockaddr(family, family == AF_INET6 ? "::1" : "127.0.0.1", m_port, 0, address, length);
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0)
            break;
        // Just a port in use is worth another try. From 7000, with 7000 and 7001 taken, the loop
        // binds 7002; it gives up at 65535 or on another error.
        if (errno != EADDRINUSE || m_port == 0 || m_port >= 65535)
            return false;
        ++m_port;
    }
    socklen_t boundLength = sizeof(address);
    // With m_port 0 the system picked the port, and this is where the adapter learns it.
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &boundLength) == 0)
        m_port = getPortNumFromSS(address);
    return true;
}

void SocketAdapter::setSocketOption(int fd)
{
    // Reads of an idle socket return at once.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

std::string SocketAdapter::removeIfIndex(std::string& text)
{
    // "::1%lo" leaves "::1" in `text` and returns "lo". A text ending in '%' also returns "", so a
    // caller that must know whether something was cut compares the length of `text`.
    const std::size_t percent = text.rfind('%');
    if (percent == std::string::npos)
        return "";
    std::string interface = text.substr(percent + 1);
    text.resize(percent);
    return interface;
}

std::string SocketAdapter::getIpFromSS(const sockaddr_storage& address)
{
    // Stays empty for a family other than IPv4 or IPv6.
    char text[SocketRecord::Address_Size] = {};
    if (address.ss_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof(text));
    else if (address.ss_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text, sizeof(text));
    return text;
}

uint16_t SocketAdapter::getPortNumFromSS(const sockaddr_storage& address)
{
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return SocketRecord::Port_Unknown;
}

uint32_t SocketAdapter::getIfIndexFromSS(const sockaddr_storage& address)
{
    return address.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(address).sin6_scope_id : 0;
}

} // namespace EvtSrv_vst_kelta_keltb
