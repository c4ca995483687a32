#pragma once

#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPort.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/evtsrv/MemoryHolder.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace EvtSrvTest {

using namespace EvtSrv_vst_kelta_keltb;

// Sets (or, with nullopt, removes) environment variables for one scope.
class ScopedEnv {
public:
    ScopedEnv(std::initializer_list<std::pair<const char*, std::optional<std::string>>> values)
    {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name);
            m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            set(name, value);
        }
    }
    ~ScopedEnv()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it)
            set(it->first, it->second);
    }

private:
    static void set(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

// A manager with the direct carrier only, as the editor runs it, for a
// fixture that starts none of the servers its clients look for (a hub's
// contents server, say): a connection to one fails at its first attempt,
// where ten attempts 100 ms apart would cost each case a second.
inline std::unique_ptr<EventPortManager> makeManagerWithoutServers()
{
    const ScopedEnv oneAttempt({{"EVTSRV_CONNECT_RETRY_TIMES", "1"}, {"EVTSRV_CONNECT_RETRY_SLEEP_TIME", "0"}});
    return std::make_unique<EventPortManager>(ConBehave_UseDirectOnly);
}

// The product's set-up: only the direct carrier, and short retry pauses.
struct DirectOnlyEnv : ScopedEnv {
    DirectOnlyEnv()
        : ScopedEnv({{"EVTSRV_STOP_DIRECT", std::nullopt},
                     {"EVTSRV_STOP_THREAD", "0"},
                     {"EVTSRV_STOP_FIFO", "0"},
                     {"EVTSRV_STOP_SOCKET", "0"},
                     {"EVTSRV_STOP_CGCP", std::nullopt},
                     {"EVTSRV_CONNECT_RETRY_TIMES", "3"},
                     {"EVTSRV_CONNECT_RETRY_SLEEP_TIME", "1"},
                     {"EVTSRV_SEND_SYNC_RETRY_TIMES", std::nullopt}})
    {
    }
};

struct Received {
    std::string sender;
    unsigned int type;
    uint32_t value;
    bool sync;
};

// A port that records what reaches it and answers a synchronous event with
// its value plus one.
class RecordingPort : public EventPort {
public:
    using EventPort::EventPort;

    unsigned int receiveMain(const char* sender, unsigned int type, MemoryHolder* in,
                             MemoryHolder* out) override
    {
        uint32_t value = 0;
        in->read(value);
        received.push_back({sender, type, value, out != nullptr});
        if (onReceive)
            onReceive(type);
        if (out) {
            out->clear();
            out->write<uint32_t>(value + 1);
        }
        return answer;
    }
    unsigned int receiveConnection(const char* client, MemoryHolder* in, MemoryHolder* out) override
    {
        connections.push_back(client);
        return connectionAnswer ? connectionAnswer : EventPort::receiveConnection(client, in, out);
    }
    void receiveDisconnection(const char* client, MemoryHolder* holder) override
    {
        disconnections.push_back(client);
        EventPort::receiveDisconnection(client, holder);
    }
    void notifyDisconnectionFromServer(const char* server, MemoryHolder* holder) override
    {
        droppedBy.push_back(server);
        EventPort::notifyDisconnectionFromServer(server, holder);
    }

    std::vector<Received> received;
    std::vector<std::string> connections;
    std::vector<std::string> disconnections;
    std::vector<std::string> droppedBy;
    unsigned int answer = EvtRes_Success;
    unsigned int connectionAnswer = 0;
    std::function<void(unsigned int)> onReceive;
};

inline uint32_t firstValue(MemoryHolder& holder)
{
    holder.rewind();
    uint32_t value = 0;
    holder.read(value);
    return value;
}

} // namespace EvtSrvTest
