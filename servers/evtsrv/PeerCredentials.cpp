#include "servers/evtsrv/PeerCredentials.h"

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace EvtSrv_vst_kelta_keltb {

namespace {

void copyEndpoint(const sockaddr_storage& from, __be16& port, __be32* address)
{
    if (from.ss_family == AF_INET6) {
        const auto& in6 = reinterpret_cast<const sockaddr_in6&>(from);
        port = in6.sin6_port;
        std::memcpy(address, &in6.sin6_addr, sizeof(in6.sin6_addr));
    } else {
        const auto& in4 = reinterpret_cast<const sockaddr_in&>(from);
        port = in4.sin_port;
        std::memcpy(address, &in4.sin_addr, sizeof(in4.sin_addr));
    }
}

// One exact look-up: the socket whose id fields are `src`:sport and
// `dst`:dport in the kernel's terms for `protocol`, with its owner and state.
bool lookUp(int protocol, const sockaddr_storage& src, const sockaddr_storage& dst, uid_t& uid, uint8_t& state)
{
    if (src.ss_family != dst.ss_family)
        return false;
    const int fd = socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (fd < 0)
        return false;
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } message{};
    message.header.nlmsg_len = sizeof(message);
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    message.header.nlmsg_flags = NLM_F_REQUEST;
    message.request.sdiag_family = static_cast<__u8>(src.ss_family);
    message.request.sdiag_protocol = static_cast<__u8>(protocol);
    message.request.idiag_states = ~0u;
    copyEndpoint(src, message.request.id.idiag_sport, message.request.id.idiag_src);
    copyEndpoint(dst, message.request.id.idiag_dport, message.request.id.idiag_dst);
    message.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    message.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;

    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    bool found = false;
    if (sendto(fd, &message, sizeof(message), 0, reinterpret_cast<sockaddr*>(&kernel), sizeof(kernel)) ==
        static_cast<ssize_t>(sizeof(message))) {
        alignas(nlmsghdr) unsigned char reply[8192];
        const ssize_t got = recv(fd, reply, sizeof(reply), 0);
        const auto* h = reinterpret_cast<const nlmsghdr*>(reply);
        if (got > 0 && NLMSG_OK(h, static_cast<unsigned int>(got)) && h->nlmsg_type == SOCK_DIAG_BY_FAMILY) {
            const auto* socket = static_cast<const inet_diag_msg*>(NLMSG_DATA(h));
            uid = socket->idiag_uid;
            state = socket->idiag_state;
            found = true;
        }
    }
    close(fd);
    return found;
}

bool endpoints(int fd, sockaddr_storage& own, sockaddr_storage& peer)
{
    socklen_t ownLength = sizeof(own);
    socklen_t peerLength = sizeof(peer);
    return getsockname(fd, reinterpret_cast<sockaddr*>(&own), &ownLength) == 0 &&
           getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) == 0;
}

} // namespace

bool PeerCredentials::tcpOwner(const sockaddr_storage& peer, const sockaddr_storage& own, uid_t& uid)
{
    // TCP looks up the socket whose local end is src and remote end dst.
    uint8_t state = 0;
    if (!lookUp(IPPROTO_TCP, peer, own, uid, state))
        return false;
    if (state != TCP_SYN_RECV)
        return true;
    // The far end has not taken the connection in yet (its last step may
    // still be on its way, or its listener waits for data): it is only a
    // request, reported without an owner. The socket it becomes is its
    // listener's, found with no remote end.
    sockaddr_storage anyRemote{};
    anyRemote.ss_family = own.ss_family;
    return lookUp(IPPROTO_TCP, peer, anyRemote, uid, state) && state == TCP_LISTEN;
}

bool PeerCredentials::udpOwner(const sockaddr_storage& peer, const sockaddr_storage& own, uid_t& uid)
{
    // UDP looks up the socket that would receive from src at dst.
    uint8_t state = 0;
    return lookUp(IPPROTO_UDP, own, peer, uid, state);
}

bool PeerCredentials::isOwnTcpPeer(int fd)
{
    sockaddr_storage own{}, peer{};
    uid_t uid = 0;
    return endpoints(fd, own, peer) && tcpOwner(peer, own, uid) && uid == geteuid();
}

bool PeerCredentials::isOwnUdpPeer(const sockaddr_storage& peer, int fd)
{
    sockaddr_storage own{};
    socklen_t length = sizeof(own);
    uid_t uid = 0;
    return getsockname(fd, reinterpret_cast<sockaddr*>(&own), &length) == 0 && udpOwner(peer, own, uid) &&
           uid == geteuid();
}

} // namespace EvtSrv_vst_kelta_keltb
