#pragma once

#include "EvtSrvTestSupport.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace EvtSrvTest {

// A private runtime folder for one test, so that concurrent test runs never
// see each other's pipes and links.
class PrivateRuntimeDir {
public:
    PrivateRuntimeDir()
    {
        char pattern[] = "/tmp/evtsrv-test-XXXXXX";
        m_path = mkdtemp(pattern);
        m_env.emplace(std::initializer_list<std::pair<const char*, std::optional<std::string>>>{
            {"XDG_RUNTIME_DIR", m_path}});
    }
    ~PrivateRuntimeDir()
    {
        m_env.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    std::optional<ScopedEnv> m_env;
};

// Runs `body` in a forked child; the child ends with its result as exit
// code (and is killed by alarm after 60 s, should it hang).
class ForkedPeer {
public:
    explicit ForkedPeer(std::function<int()> body)
    {
        m_pid = fork();
        if (m_pid == 0) {
            alarm(60);
            _exit(body());
        }
    }
    ~ForkedPeer()
    {
        if (m_pid > 0 && !m_reaped) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    // The child's exit code, or -1 when it did not exit normally.
    int wait()
    {
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_reaped = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    bool m_reaped = false;
};

// Pumps `manager`'s loop until `done` holds or ten seconds passed.
inline bool pumpUntil(EventPortManager& manager, const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::unique_lock lock(manager.getMutex());
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        manager.receiveEvent(10);
    }
    return true;
}

} // namespace EvtSrvTest
