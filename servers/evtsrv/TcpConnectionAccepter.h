#pragma once

#include "orv_syssrv_export.h"

#include <thread>
#include <vector>

namespace EvtSrv_vst_kelta_keltb {

class SocketCarrierManager;
class TcpAdapter;

// Listens on the TCP adapters' ports from a thread of its own and hands
// each accepted connection to the manager as a socket record. A connection
// whose far end is not a socket of our user on this host is closed and
// logged. The thread is woken for its end through a pipe.
class ORV_SYSSRV_EXPORT TcpConnectionAccepter {
public:
    static constexpr int Backlog = 128;

    explicit TcpConnectionAccepter(SocketCarrierManager* manager);
    ~TcpConnectionAccepter();

    void addAdapter(TcpAdapter* adapter) { m_adapters.push_back(adapter); }
    void init();
    bool initAcceptConnection();
    void acceptConnection();
    void cleanup();

private:
    void acceptOn(TcpAdapter* adapter);
    void closeListeners();

    SocketCarrierManager* m_manager;
    std::vector<TcpAdapter*> m_adapters;
    std::thread m_thread;
    int m_wake[2];
};

} // namespace EvtSrv_vst_kelta_keltb
