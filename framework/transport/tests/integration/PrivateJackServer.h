#pragma once

#include "framework/transport/JackImplementation.h"
#include "framework/transport/JackServerSocket.h"

#include <fcntl.h>
#include <glob.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

namespace TransportTest {

// A JACK server of this test's own, on the dummy driver without real-time
// scheduling (under PipeWire's libjack a PipeWire daemon of its own, whose
// dummy driver runs the graph), started and stopped by the test; stopped at the latest when
// it goes. Its name holds a tag and a number of the test program's path, the
// same at each run: a server that could not leave the machine's table of
// servers leaves a place that only its name takes again.
class PrivateJackServer {
public:
    static constexpr auto startBound = std::chrono::seconds(20);

    explicit PrivateJackServer(const std::string& tag, int period = 256)
        : m_name(name(tag)), m_period(period)
    {
    }
    ~PrivateJackServer()
    {
        dropFakeSocket();
        stop();
    }
    PrivateJackServer(const PrivateJackServer&) = delete;
    PrivateJackServer& operator=(const PrivateJackServer&) = delete;

    // Why the test cannot have a server of its own; empty when it can. A
    // process that runs PipeWire's libjack reaches PipeWire daemons only:
    // its server is a daemon of its own, listening in the process's runtime
    // folder on a socket of the server's name.
    static std::string whyUnusable()
    {
        if (!pipeWire() && access("/usr/bin/jackd", X_OK) != 0)
            return "jackd is not installed";
        if (pipeWire() && access("/usr/bin/pipewire", X_OK) != 0)
            return "this process runs PipeWire's libjack, and the PipeWire daemon is not installed";
        if (pipeWire() && Transport_vst_kelta_keltb::JackServerSocket::path(name("probe")).empty())
            return "this process runs PipeWire's libjack without a runtime folder (XDG_RUNTIME_DIR)";
        return {};
    }

    const std::string& name() const { return m_name; }

    // True once the server listens on its socket. The server gets SIGTERM
    // when the test's process ends, however it ends, so that it leaves the
    // machine's table of JACK servers (which has room for eight). A server
    // that ends before it listens, as when other programs' servers fill
    // that table for a moment, is started again until the bound.
    bool start()
    {
        const auto until = std::chrono::steady_clock::now() + startBound;
        while (launch()) {
            while (!listening()) {
                if (std::chrono::steady_clock::now() > until)
                    return false;
                if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                    m_pid = 0;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20)); // the server's own start
            }
            if (m_pid != 0)
                return true;
            if (std::chrono::steady_clock::now() > until)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(200)); // a place in the table to free
        }
        return false;
    }

    bool listening() const { return Transport_vst_kelta_keltb::JackServerSocket::listening(m_name); }

    // Ends the server and waits for it; its socket is gone then.
    void stop()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
        unlink(socketPath().c_str());
        unlink((socketPath() + ".lock").c_str());
        // The semaphores of clients still there when it ended stay behind.
        const std::string semaphores = "/dev/shm/jack_sem." + std::to_string(getuid()) + "_" + m_name + "_*";
        glob_t found{};
        if (glob(semaphores.c_str(), 0, nullptr, &found) == 0)
            for (size_t i = 0; i < found.gl_pathc; ++i)
                unlink(found.gl_pathv[i]);
        globfree(&found);
    }

    // A socket where the server's would be that takes no client: what a
    // server that refuses clients looks like to one. Gone with stop() or
    // start().
    bool fakeRefusingSocket()
    {
        m_fake = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = socketPath();
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        return m_fake >= 0 && bind(m_fake, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    void dropFakeSocket()
    {
        if (m_fake < 0)
            return;
        close(m_fake);
        m_fake = -1;
        unlink(socketPath().c_str());
    }

private:
    static bool pipeWire()
    {
        return Transport_vst_kelta_keltb::loadedJackImplementation() ==
               Transport_vst_kelta_keltb::JackImplementation::PipeWire;
    }
    static std::string name(const std::string& tag) { return "kelta-" + tag + "-" + programNumber(); }
    std::string socketPath() const { return Transport_vst_kelta_keltb::JackServerSocket::path(m_name); }

    // Forks the server (jackd, or the PipeWire daemon whose core takes the
    // server's name); false when no process could be made.
    bool launch()
    {
        const std::string period = std::to_string(m_period);
        const char* const jackd[] = {"jackd", "-n", m_name.c_str(), "--no-realtime", "-d", "dummy", "-p",
                                     period.c_str(), nullptr};
        const char* const daemon[] = {"pipewire", nullptr};
        const bool onPipeWire = pipeWire();
        const pid_t parent = getpid();
        m_pid = fork();
        if (m_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent)
                _exit(1);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 1);
            dup2(quiet, 2);
            if (onPipeWire) {
                setenv("PIPEWIRE_CORE", m_name.c_str(), 1);
                execv("/usr/bin/pipewire", const_cast<char**>(daemon));
            } else {
                execv("/usr/bin/jackd", const_cast<char**>(jackd));
            }
            _exit(127);
        }
        if (m_pid < 0)
            m_pid = 0;
        return m_pid > 0;
    }

    static std::string programNumber()
    {
        char path[4096] = {};
        const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
        return std::to_string(std::hash<std::string>()(std::string(path, length > 0 ? size_t(length) : 0)) % 100000);
    }

    std::string m_name;
    int m_period;
    pid_t m_pid = 0;
    int m_fake = -1;
};

} // namespace TransportTest
