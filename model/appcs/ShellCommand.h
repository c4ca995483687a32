#pragma once

#include "orv_appcs_export.h"

#include <string>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

// One program run: its argument vector (the program first, found on PATH when
// it has no slash) and variables added to the inherited environment. No shell
// ever reads it, so nothing in an argument is interpreted.
struct ORV_APPCS_EXPORT CommandLine {
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    bool operator==(const CommandLine&) const = default;
};

struct ORV_APPCS_EXPORT CommandOutcome {
    bool started = false;
    // The program's exit status; 127 when it could not start, 128 + the
    // signal number when a signal ended it.
    int exitStatus = 127;
    std::string output;
};

// Runs command lines; tests replace it to see the argument vectors.
class ORV_APPCS_EXPORT CommandRunner {
public:
    virtual ~CommandRunner() = default;
    virtual CommandOutcome run(const CommandLine& command, bool withErrors) = 0;
};

// Starts the program with posix_spawn, standard input from /dev/null, and
// collects its standard output (and standard error, when asked) through a
// pipe until it ends.
class ORV_APPCS_EXPORT SpawnRunner : public CommandRunner {
public:
    CommandOutcome run(const CommandLine& command, bool withErrors) override;
};

// One command of the station: run at most once, then read line by line.
class ORV_APPCS_EXPORT ShellCommand {
public:
    ShellCommand(CommandLine command, CommandRunner& runner);

    // Runs the command the first time; later calls answer the first run.
    const CommandOutcome& execute(bool withErrors = false);
    int getCommandResult() const { return m_outcome.exitStatus; }
    // Every line of the output, the last one too when it has no line feed;
    // line feeds are dropped.
    std::vector<std::string> outputLines() const;

private:
    CommandLine m_command;
    CommandRunner& m_runner;
    CommandOutcome m_outcome;
    bool m_executed = false;
};

} // namespace ContSrv_vst_kelta_keltb
