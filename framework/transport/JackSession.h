#pragma once

#include "transport_export.h"

#include <jack/jack.h>

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Transport_vst_kelta_keltb {

// What one port of a session does in each process cycle, on JACK's process
// thread: it must not wait, lock or allocate.
class JackCycleUser {
public:
    virtual void process(jack_nframes_t frames, jack_port_t* port) = 0;

protected:
    ~JackCycleUser() = default;
};

// The one JACK client of a MIDI service of ours, named for the product and
// the service (JackClients::productClientName), with a port for each
// connection.
//
// Contract:
// - The client is opened, and opened again after a refusal or after the
//   server went away, by the session's keeper thread, never on the caller's:
//   at once, whenever `retryNow` asks, and every `lookInterval`; it is
//   tried only while the server's socket is there (JackServerSocket), so
//   looking for a server that does not run touches none of JACK's files.
// - `changed` runs on the keeper thread, without the session's lock, after
//   each try and each look (the hot-plug watch of its owner): every
//   `lookInterval`, and at once when a port of the server came or went; it
//   is told whether one did since the last call (a port may come and go
//   between two looks), and may call any member but the destructor. A
//   client lost is looked at once while the session is offline, before it
//   is opened again, so that no outage is too short to be told.
// - `problem` says what keeps the session offline, empty while it is
//   online; each change of it goes to standard error in one line, named for
//   the client.
// - Ports are made and removed on the caller's thread (no wait for a cycle:
//   removal waits at most for the process call under way). A port made
//   before the server went away stays a dead port of no client: it is
//   processed no more, and removing it asks nothing of JACK.
// - The client is in the server's cycle only while a port is in use, so an
//   idle session costs no wake-up a cycle: the first port of an idle
//   session waits until the server took the client into its cycle (about
//   two cycles), and the keeper takes it out again within `lookInterval`
//   after the last port went.
// - Destruction returns at once: the keeper thread closes the client and
//   ends on its own; the process's list of ending keepers (JackClients)
//   joins each, so that every client is closed before the process (or the
//   library) ends.
//   Every port must be gone first.
class TRANSPORT_EXPORT JackSession {
public:
    static constexpr auto lookInterval = std::chrono::milliseconds(500);
    static constexpr int maxPorts = 64;

    // `server` empty: the one libjack would take.
    JackSession(std::string server, std::function<void(bool portsCameOrWent)> changed);
    ~JackSession();
    JackSession(const JackSession&) = delete;
    JackSession& operator=(const JackSession&) = delete;

private:
    struct Core; // shared with the keeper thread and the ports

public:
    // The name JACK gave the client; empty while offline.
    QString clientName() const;
    bool online() const;
    QString problem() const;
    void retryNow();
    // Blocks until the session is online or `bound` has passed (for tests
    // and tools); true when online.
    bool waitOnline(std::chrono::milliseconds bound) const;

    // "client:port" of every MIDI port of `flags` (JackPortIsOutput:
    // sources, JackPortIsInput: destinations); empty while offline.
    std::vector<std::string> ports(unsigned long flags) const;

    class Port {
    public:
        ~Port();
        Port(const Port&) = delete;
        Port& operator=(const Port&) = delete;
        // False once the client it belongs to is gone.
        bool live() const;
        // Connects this port with another (in the direction of its flags).
        bool connect(const std::string& other) const;

    private:
        friend class JackSession;
        Port(std::shared_ptr<Core> core, int slot, jack_port_t* port, unsigned long flags,
             uint64_t generation);
        std::shared_ptr<Core> m_core;
        int m_slot;
        jack_port_t* m_port;
        unsigned long m_flags;
        uint64_t m_generation;
    };
    // A MIDI port named `shortName` (with " 2", " 3"… when taken) whose
    // cycles `user` takes; null while offline or when JACK refuses it.
    std::unique_ptr<Port> addPort(const std::string& shortName, unsigned long flags, JackCycleUser& user);

private:
    std::shared_ptr<Core> m_core;
    std::thread m_thread; // the keeper
};

} // namespace Transport_vst_kelta_keltb
