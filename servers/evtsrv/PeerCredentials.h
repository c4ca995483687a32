#pragma once

#include "orv_syssrv_export.h"

#include <sys/socket.h>
#include <sys/types.h>

namespace EvtSrv_vst_kelta_keltb {

// Finds who owns the socket at the other end of a connection or datagram,
// through the kernel's socket diagnostics. Only a socket of this host can be
// found, so a remote peer is never taken for one of ours.
class ORV_SYSSRV_EXPORT PeerCredentials {
public:
    // The user of the TCP socket connected from `peer` to `own`; while `peer`
    // has not taken the connection in, the user of its listener.
    static bool tcpOwner(const sockaddr_storage& peer, const sockaddr_storage& own, uid_t& uid);
    // The user of the UDP socket bound to `peer` that sent to `own`.
    static bool udpOwner(const sockaddr_storage& peer, const sockaddr_storage& own, uid_t& uid);
    // Whether the far end of connected TCP socket `fd` is a socket of our
    // effective user on this host.
    static bool isOwnTcpPeer(int fd);
    static bool isOwnUdpPeer(const sockaddr_storage& peer, int fd);
};

} // namespace EvtSrv_vst_kelta_keltb
