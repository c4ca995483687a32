/*
 * Works out where the server's socket should lie, from the name asked for, the environment and the
 * loaded libjack, then checks the file system for it. No connection is made.
 */
#include "framework/transport/JackServerSocket.h"

#include "framework/transport/JackImplementation.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace Transport_vst_kelta_keltb {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string pipeWirePath(const std::string& server)
{
    // Only "default" consults the variable. A server "studio" with the runtime folder
    // /run/user/1000 gives /run/user/1000/studio.
    std::string remote = server == "default" ? environment("PIPEWIRE_REMOTE") : server;
    if (remote.empty())
        remote = "pipewire-0";
    if (remote.front() == '/')
        return remote;
    std::string folder = environment("PIPEWIRE_RUNTIME_DIR");
    if (folder.empty())
        folder = environment("XDG_RUNTIME_DIR");
    return folder.empty() ? std::string() : folder + "/" + remote;
}

} // namespace

std::string JackServerSocket::serverName(const std::string& asked)
{
    if (!asked.empty())
        return asked;
    const std::string named = environment("JACK_DEFAULT_SERVER");
    return named.empty() ? "default" : named;
}

std::string JackServerSocket::jackdPath(const std::string& server)
{
    return "/dev/shm/jack_" + serverName(server) + "_" + std::to_string(getuid()) + "_0";
}

std::string JackServerSocket::path(const std::string& server)
{
    // `jackdPath` resolves an empty name itself, `pipeWirePath` does not, so it is resolved here
    // first.
    return loadedJackImplementation() == JackImplementation::PipeWire ? pipeWirePath(serverName(server))
                                                                      : jackdPath(server);
}

bool JackServerSocket::listening(const std::string& server)
{
    const std::string socket = path(server);
    struct stat found {};
    // An empty path means there is no place to look and counts as not listening, as does a file of
    // another kind.
    return !socket.empty() && stat(socket.c_str(), &found) == 0 && S_ISSOCK(found.st_mode);
}

} // namespace Transport_vst_kelta_keltb
