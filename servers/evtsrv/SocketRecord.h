#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace EvtSrv_vst_kelta_keltb {

class SocketAdapter;

// One socket the socket carrier uses: a connection, or a UDP peer. Records
// are shared: carriers keep theirs after end of stream has closed the socket
// and taken the record off the manager's list, and then see a closed
// descriptor instead of freed memory.
struct SocketRecord {
    static constexpr uint16_t Port_Unknown = 0xFFFF;
    static constexpr std::size_t Address_Size = 47;

    SocketAdapter* adapter = nullptr;
    uint32_t borrowed = 0; // 1: the UDP adapter's descriptor, neither watched nor closed here
    int fd = 0;
    char address[Address_Size] = {};
    uint16_t peerPort = Port_Unknown;
    uint16_t clientEndPort = Port_Unknown;
    uint32_t scope = 0;
    int32_t count = 0;
    std::vector<unsigned char> delayed;   // CanDelay events waiting for the next send
    std::vector<std::size_t> delayedEnds; // where each of them ends in `delayed`
};

using SocketRecordPtr = std::shared_ptr<SocketRecord>;

// The sender of a connect event, kept behind its payload (52 bytes).
struct SocketReadExt {
    char address[SocketRecord::Address_Size];
    char padding;
    uint32_t scope;
};
static_assert(sizeof(SocketReadExt) == 52);

} // namespace EvtSrv_vst_kelta_keltb
