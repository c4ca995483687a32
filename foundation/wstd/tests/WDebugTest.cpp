/*
 * Checks which debug text reaches stdout and stderr under given environment values, and how the
 * output destination is stored. The output cases run in a child process that sets the variables,
 * captures both streams around the body and turns the verdict into an exit code; expectOutput()
 * narrows the check to an exact match. The destination case runs in the test process itself.
 */
#include "foundation/wstd/WDebug.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

using namespace WSTD_vst_kelta_keltb;

namespace {

struct Output {
    std::string out;
    std::string err;
};

// The switches are settled once per process, so every case runs `body` in a
// fresh process of its own (a death test in the threadsafe style re-executes
// the program) with the given environment; that process fails, showing what
// reached stdout and stderr, unless `check` accepts the output.
template <typename Body, typename Check>
void expectInFreshProcess(const char* errorValue, const char* traceValue, Body body, Check check)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A null value removes the variable, so a setting inherited from the parent cannot decide the
    // case, whereas "" leaves it set but empty. _exit() ends the child without running exit
    // handlers. The empty pattern matches any stderr text, so the exit code alone decides.
    EXPECT_EXIT(
        {
            if (errorValue)
                setenv("WSTD_ERROR", errorValue, 1);
            else
                unsetenv("WSTD_ERROR");
            if (traceValue)
                setenv("WSTD_TRACE", traceValue, 1);
            else
                unsetenv("WSTD_TRACE");
            testing::internal::CaptureStdout();
            testing::internal::CaptureStderr();
            body();
            std::fflush(stdout);
            Output output;
            output.out = testing::internal::GetCapturedStdout();
            output.err = testing::internal::GetCapturedStderr();
            if (check(output))
                _exit(0);
            std::fprintf(stderr, "stdout [%s] stderr [%s]", output.out.c_str(), output.err.c_str());
            _exit(1);
        },
        testing::ExitedWithCode(0), "");
}

template <typename Body>
void expectOutput(const char* errorValue, const char* traceValue, Body body, const std::string& out,
                  const std::string& err)
{
    // Both streams are compared, so text that lands on the wrong one fails the case too.
    expectInFreshProcess(errorValue, traceValue, body,
                         [&](const Output& o) { return o.out == out && o.err == err; });
}

} // namespace

TEST(WDebug, SwitchesFollowTheEnvironmentOnlyForTheExactValueOne)
{
    struct Case {
        const char* value;
        bool written;
    };
    // An unset variable counts as on. "11" and "1 " show that the whole string is compared,
    // neither a prefix nor a parsed number.
    const Case cases[] = {{nullptr, true}, {"1", true},    {"0", false}, {"", false},
                          {"11", false},   {"yes", false}, {"1 ", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        expectOutput(
            c.value, c.value,
            [] {
                WDebug::dumpError("error %d\n", 7);
                WDebug::dumpTrace("trace %s\n", "x");
            },
            c.written ? "trace x\n" : "", c.written ? "error 7\n" : "");
    }
}

TEST(WDebug, EnvironmentIsReadOnceAndSettersOverride)
{
    expectOutput(
        "0", "1",
        [] {
            WDebug::dumpError("hidden\n");
            // The first dumpError() has already settled the switch from "0", so this change comes
            // too late; only the setter below turns the output on.
            setenv("WSTD_ERROR", "1", 1);
            WDebug::dumpError("still hidden\n");
            WDebug::setErrorMode(true);
            WDebug::dumpError("shown\n");
            // The variable says "1" here, so the silence that follows comes from the setter alone.
            WDebug::setTraceMode(false);
            WDebug::dumpTrace("no trace\n");
        },
        "", "shown\n");
}

TEST(WDebug, SetterBeforeFirstUseMeansTheVariableIsNeverRead)
{
    expectOutput(
        nullptr, "0",
        [] {
            WDebug::setTraceMode(true);
            WDebug::dumpTrace("trace\n");
        },
        "trace\n", "");
}

TEST(WDebug, ErrnoTextIsWrittenWithANewline)
{
    // Both variables are unset, so output is on. The expected text comes from strerror(), which
    // keeps the test independent of the C library's wording.
    expectOutput(
        nullptr, nullptr, [] { WDebug::dumpErrorError(ENOENT); }, "", std::string(strerror(ENOENT)) + "\n");
}

TEST(WDebug, TimePrefixHasMinutesSecondsAndMicroseconds)
{
    expectInFreshProcess(
        nullptr, nullptr, [] { WDebug::dumpErrorTime(); },
        [](const Output& o) {
            // Minutes may have any number of digits, seconds have two, as in "12m05.000123s / ".
            // The full match also rules out a newline at the end.
            return testing::internal::RE::FullMatch(o.err, "[0-9]+m[0-9][0-9]\\.[0-9]{6}s / ");
        });
}

TEST(WDebug, OutputDestinationKeepsAtMost255Characters)
{
    const std::string name(300, 'n');
    WDebug::setOutputDestination(name.c_str());
    WDebug::useStdout();
    EXPECT_EQ(255, WDebug::getOutputDestinationLength());
    // 255 characters and the terminator need 256 bytes. This buffer is one short, so the call must
    // refuse and leave the first byte as it was.
    char small[255];
    std::memset(small, 'x', sizeof small);
    EXPECT_FALSE(WDebug::getOutputDestination(small, sizeof small));
    EXPECT_EQ('x', small[0]);
    char large[256];
    EXPECT_TRUE(WDebug::getOutputDestination(large, sizeof large));
    EXPECT_EQ(std::string(255, 'n'), large);
}
