#pragma once

#include "transport_export.h"

#include <string>

namespace Transport_vst_kelta_keltb {

// Whether a JACK server of that name listens, found by the socket it makes
// for its clients, without a client of libjack: a client open of JACK's
// own libjack makes the user's metadata database even when no server runs.
// Where the socket lies depends on the libjack the process runs
// (loadedJackImplementation): jackd's is "/dev/shm/jack_<server>_<uid>_0"
// (the folder fixed in libjack); PipeWire's daemon listens in its runtime
// folder ($PIPEWIRE_RUNTIME_DIR, else $XDG_RUNTIME_DIR) on the remote its
// clients take: "default" is $PIPEWIRE_REMOTE, else "pipewire-0"; another
// name is a remote of that name (an absolute path as it is). An empty name
// is the server libjack would take ($JACK_DEFAULT_SERVER, else "default").
// A socket left by a server that was killed still counts; the client open
// that follows finds it dead.
class TRANSPORT_EXPORT JackServerSocket {
public:
    static std::string serverName(const std::string& asked = {});
    // The socket of the implementation the process runs; empty when it has
    // no place to be (PipeWire without a runtime folder).
    static std::string path(const std::string& server = {});
    // The socket a jackd server of that name makes, whichever libjack runs.
    static std::string jackdPath(const std::string& server = {});
    static bool listening(const std::string& server = {});
};

} // namespace Transport_vst_kelta_keltb
