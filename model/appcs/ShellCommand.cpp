#include "model/appcs/ShellCommand.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ContSrv_vst_kelta_keltb {

namespace {

// Owns the spawn attributes for one run.
class SpawnActions {
public:
    SpawnActions() { posix_spawn_file_actions_init(&m_actions); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&m_actions); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    posix_spawn_file_actions_t* get() { return &m_actions; }

private:
    posix_spawn_file_actions_t m_actions;
};

std::vector<char*> pointersTo(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> environmentWith(const std::vector<std::string>& additions)
{
    std::vector<std::string> variables;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        bool replaced = false;
        for (const std::string& addition : additions)
            replaced = replaced || addition.substr(0, addition.find('=')) == name;
        if (!replaced)
            variables.push_back(variable);
    }
    variables.insert(variables.end(), additions.begin(), additions.end());
    return variables;
}

int statusOf(int waitStatus)
{
    if (WIFEXITED(waitStatus))
        return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus))
        return 128 + WTERMSIG(waitStatus);
    return 127;
}

} // namespace

CommandOutcome SpawnRunner::run(const CommandLine& command, bool withErrors)
{
    CommandOutcome outcome;
    if (command.arguments.empty())
        return outcome;
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return outcome;
    SpawnActions actions;
    posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(actions.get(), pipeEnds[1], STDOUT_FILENO);
    if (withErrors)
        posix_spawn_file_actions_adddup2(actions.get(), pipeEnds[1], STDERR_FILENO);
    else
        posix_spawn_file_actions_addopen(actions.get(), STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<std::string> arguments = command.arguments;
    std::vector<std::string> variables = environmentWith(command.environment);
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<char*> envp = pointersTo(variables);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], actions.get(), nullptr, argv.data(), envp.data());
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return outcome;
    }
    outcome.started = true;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
        if (n > 0)
            outcome.output.append(buffer, static_cast<size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(pipeEnds[0]);
    int waitStatus = 0;
    while (waitpid(child, &waitStatus, 0) < 0 && errno == EINTR) {
    }
    outcome.exitStatus = statusOf(waitStatus);
    return outcome;
}

ShellCommand::ShellCommand(CommandLine command, CommandRunner& runner)
    : m_command(std::move(command)), m_runner(runner)
{
}

const CommandOutcome& ShellCommand::execute(bool withErrors)
{
    if (!m_executed) {
        m_outcome = m_runner.run(m_command, withErrors);
        m_executed = true;
    }
    return m_outcome;
}

std::vector<std::string> ShellCommand::outputLines() const
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < m_outcome.output.size()) {
        const size_t end = m_outcome.output.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(m_outcome.output.substr(start));
            break;
        }
        lines.push_back(m_outcome.output.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

} // namespace ContSrv_vst_kelta_keltb
