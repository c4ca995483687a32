#include "framework/transport/JackServerSocket.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace Transport_vst_kelta_keltb {

std::string JackServerSocket::serverName(const std::string& asked)
{
    if (!asked.empty())
        return asked;
    const char* named = std::getenv("JACK_DEFAULT_SERVER");
    return named && *named ? named : "default";
}

std::string JackServerSocket::path(const std::string& server)
{
    return "/dev/shm/jack_" + serverName(server) + "_" + std::to_string(getuid()) + "_0";
}

bool JackServerSocket::listening(const std::string& server)
{
    struct stat found {};
    return stat(path(server).c_str(), &found) == 0 && S_ISSOCK(found.st_mode);
}

} // namespace Transport_vst_kelta_keltb
