#pragma once

#include "transport_export.h"

#include <string>

namespace Transport_vst_kelta_keltb {

// Whether a JACK server of that name listens, found by the socket the
// server makes for its clients ("/dev/shm/jack_<server>_<uid>_0", the
// folder fixed in libjack), without a client of libjack: a client open
// makes the user's metadata database even when no server runs. An
// empty name is the server libjack would take ($JACK_DEFAULT_SERVER, else
// "default"). A socket left by a server that was killed still counts; the
// client open that follows finds it dead.
class TRANSPORT_EXPORT JackServerSocket {
public:
    static std::string serverName(const std::string& asked = {});
    static std::string path(const std::string& server = {});
    static bool listening(const std::string& server = {});
};

} // namespace Transport_vst_kelta_keltb
