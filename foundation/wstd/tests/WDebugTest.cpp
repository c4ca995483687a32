#include "foundation/wstd/WDebug.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <sys/wait.h>

using namespace WSTD_vst_kelta_keltb;

namespace {

// The switches are settled once per process, so every case runs in a child
// process with its own environment and reports what reached stderr/stdout.
struct Output {
    std::string out;
    std::string err;
};

template <typename Body>
Output inChild(const char* errorValue, const char* traceValue, Body body)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const pid_t pid = fork();
    if (pid == 0) {
        if (errorValue) setenv("WSTD_ERROR", errorValue, 1); else unsetenv("WSTD_ERROR");
        if (traceValue) setenv("WSTD_TRACE", traceValue, 1); else unsetenv("WSTD_TRACE");
        body();
        fflush(stdout);
        fflush(stderr);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    Output output;
    output.out = testing::internal::GetCapturedStdout();
    output.err = testing::internal::GetCapturedStderr();
    return output;
}

} // namespace

TEST(WDebug, SwitchesFollowTheEnvironmentOnlyForTheExactValueOne)
{
    struct Case {
        const char* value;
        bool written;
    };
    const Case cases[] = {{nullptr, true}, {"1", true}, {"0", false}, {"", false},
                          {"11", false},   {"yes", false}, {"1 ", false}};
    for (const Case& c : cases) {
        const Output o = inChild(c.value, c.value, [] {
            WDebug::dumpError("error %d\n", 7);
            WDebug::dumpTrace("trace %s\n", "x");
        });
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        EXPECT_EQ(c.written ? "error 7\n" : "", o.err);
        EXPECT_EQ(c.written ? "trace x\n" : "", o.out);
    }
}

TEST(WDebug, EnvironmentIsReadOnceAndSettersOverride)
{
    const Output o = inChild("0", "1", [] {
        WDebug::dumpError("hidden\n");
        setenv("WSTD_ERROR", "1", 1);
        WDebug::dumpError("still hidden\n");
        WDebug::setErrorMode(true);
        WDebug::dumpError("shown\n");
        WDebug::setTraceMode(false);
        WDebug::dumpTrace("no trace\n");
    });
    EXPECT_EQ("shown\n", o.err);
    EXPECT_EQ("", o.out);
}

TEST(WDebug, SetterBeforeFirstUseMeansTheVariableIsNeverRead)
{
    const Output o = inChild(nullptr, "0", [] {
        WDebug::setTraceMode(true);
        WDebug::dumpTrace("trace\n");
    });
    EXPECT_EQ("trace\n", o.out);
}

TEST(WDebug, ErrnoTextIsWrittenWithANewline)
{
    const Output o = inChild(nullptr, nullptr, [] { WDebug::dumpErrorError(ENOENT); });
    EXPECT_EQ(std::string(strerror(ENOENT)) + "\n", o.err);
}

TEST(WDebug, TimePrefixHasMinutesSecondsAndMicroseconds)
{
    const Output o = inChild(nullptr, nullptr, [] { WDebug::dumpErrorTime(); });
    EXPECT_TRUE(testing::internal::RE::FullMatch(o.err, "[0-9]+m[0-9][0-9]\\.[0-9]{6}s / ")) << o.err;
}

TEST(WDebug, OutputDestinationKeepsAtMost255Characters)
{
    const Output o = inChild(nullptr, nullptr, [] {
        const std::string name(300, 'n');
        WDebug::setOutputDestination(name.c_str());
        WDebug::useStdout();
        char small[255];
        std::memset(small, 'x', sizeof small);
        char large[256];
        const bool ok = WDebug::getOutputDestinationLength() == 255 &&
                        !WDebug::getOutputDestination(small, sizeof small) && small[0] == 'x' &&
                        WDebug::getOutputDestination(large, sizeof large) &&
                        std::string(large) == std::string(255, 'n');
        WDebug::dumpError(ok ? "ok" : "wrong");
    });
    EXPECT_EQ("ok", o.err);
}
