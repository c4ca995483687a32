#pragma once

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
// scheduling, started and stopped by the test; stopped at the latest when
// it goes. Its name holds a tag and a number of the test program's path, the
// same at each run: a server that could not leave the machine's table of
// servers leaves a place that only its name takes again.
class PrivateJackServer {
public:
    static constexpr auto startBound = std::chrono::seconds(20);

    explicit PrivateJackServer(const std::string& tag, int period = 256)
        : m_name("kelta-" + tag + "-" + programNumber()), m_period(period)
    {
    }
    ~PrivateJackServer()
    {
        dropFakeSocket();
        stop();
    }
    PrivateJackServer(const PrivateJackServer&) = delete;
    PrivateJackServer& operator=(const PrivateJackServer&) = delete;

    static bool installed() { return access("/usr/bin/jackd", X_OK) == 0; }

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
            while (!Transport_vst_kelta_keltb::JackServerSocket::listening(m_name)) {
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

    // Ends the server and waits for it; its socket is gone then.
    void stop()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
        unlink(Transport_vst_kelta_keltb::JackServerSocket::path(m_name).c_str());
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
        const std::string path = Transport_vst_kelta_keltb::JackServerSocket::path(m_name);
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        return m_fake >= 0 && bind(m_fake, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    void dropFakeSocket()
    {
        if (m_fake < 0)
            return;
        close(m_fake);
        m_fake = -1;
        unlink(Transport_vst_kelta_keltb::JackServerSocket::path(m_name).c_str());
    }

private:
    // Forks the server; false when no process could be made.
    bool launch()
    {
        const std::string period = std::to_string(m_period);
        const char* const argv[] = {"jackd", "-n", m_name.c_str(), "--no-realtime", "-d", "dummy", "-p",
                                    period.c_str(), nullptr};
        const pid_t parent = getpid();
        m_pid = fork();
        if (m_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent)
                _exit(1);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 1);
            dup2(quiet, 2);
            execv("/usr/bin/jackd", const_cast<char**>(argv));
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
