#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/SocketAdapter.h"

namespace EvtSrv_vst_kelta_keltb {

// Stream sockets of one family: connections this side opens, and (through
// the TcpConnectionAccepter) those it accepts on its listening socket. A
// connection is used only when the socket at its far end belongs to our user
// on this host.
class ORV_SYSSRV_EXPORT TcpAdapter : public SocketAdapter {
public:
    TcpAdapter(SocketCarrierManager* manager, uint32_t kind, uint16_t port);
    ~TcpAdapter() override;

    SocketRecordPtr openSocket(const char* address, uint16_t port, uint32_t scope, bool v6only) override;
    unsigned int readData(SocketRecord& record, void* buffer, long length, SocketReadExt* ext) override;
    unsigned int writeData(SocketRecord& record, const void* buffer, long length) override;

    static void setSocketOption(int fd, bool v6only);
    int getListenFd() const { return m_listenFd; }
    void setListenFd(int fd) { m_listenFd = fd; }

private:
    int m_listenFd;
};

} // namespace EvtSrv_vst_kelta_keltb
