#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/SocketAdapter.h"

#include <vector>

namespace EvtSrv_vst_kelta_keltb {

// Datagram sockets of one family: one socket, bound at start, carries every
// UDP peer; one datagram carries one whole event. A datagram is taken only
// from a socket of our user on this host, checked when it is read: one whose
// sending socket has closed by then cannot be checked and is refused, so a
// peer's last datagrams before it closes may be lost. Pending sizes beyond
// the largest datagram are refused before anything is reserved.
class ORV_SYSSRV_EXPORT UdpAdapter : public SocketAdapter {
public:
    static constexpr long Datagram_Max = 65536;

    // The datagram being read and its sender.
    struct ReceiveBuffer {
        char address[SocketRecord::Address_Size] = {};
        uint32_t scope = 0;
        std::vector<unsigned char> datagram;
        long readPosition = 0;
    };

    UdpAdapter(SocketCarrierManager* manager, uint32_t kind, uint16_t port);
    ~UdpAdapter() override;

    void initSocket() override;
    void cleanupSocket() override;
    SocketRecordPtr openSocket(const char* address, uint16_t port, uint32_t scope, bool v6only) override;
    unsigned int readData(SocketRecord& record, void* buffer, long length, SocketReadExt* ext) override;
    unsigned int writeData(SocketRecord& record, const void* buffer, long length) override;
    void endOfEvent() override;

    static void setSocketOption(int fd, int family);
    int getFd() const { return m_fd; }

private:
    // 1 datagram taken, 0 none waiting, -1 failed.
    int receiveFrom();
    unsigned int sendTo(const void* buffer, long length, const char* address, uint16_t port, uint32_t scope);

    ReceiveBuffer m_receive;
    bool m_inEvent; // the held datagram's event is being read
    int m_fd;
};

} // namespace EvtSrv_vst_kelta_keltb
