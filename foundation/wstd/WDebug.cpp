/*
 * Routes trace and error text to a stdio stream or to the system log, with one on/off switch for
 * each of the two kinds. A dump first asks settle whether its switch is on, then formats its text
 * under the lock. Some helpers call functions that take the lock again while they still hold it,
 * as writeTime does through dumpTrace, so the mutex has to be recursive. Setting a mode in code
 * marks its switch as initialised, so the environment no longer has a say in it.
 */
#include "foundation/wstd/WDebug.h"

#include "foundation/wstd/WThreadMutex.h"
#include "foundation/wstd/WTimeSpec.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <syslog.h>

namespace WSTD_vst_kelta_keltb {

namespace {

// Logger state: guarded by gThreadMutex. The output flag and the name's
// length are atomic as well, since useStdout and getOutputDestinationLength
// do not take the lock.
struct Switch {
    bool enabled = true;
    bool initialized = false;
    const char* variable;
};

Switch m_trace{true, false, "WSTD_TRACE"};
Switch m_error{true, false, "WSTD_ERROR"};
std::atomic<bool> m_useStdoutFlg{false}; // set: output goes to the system log
char m_nameOutputDest[256] = {};
std::atomic<int> m_nameOutputDestLen{0};

WThreadMutex& mutex()
{
    // Built on first use, so loggers called from other libraries' static
    // initialisers find it ready; destroyed at exit.
    static WThreadMutex gThreadMutex(false);
    return gThreadMutex;
}

// Built at library load.
[[maybe_unused]] const bool kMutexBuilt = (mutex(), true);

class Lock {
public:
    Lock() { mutex().lock(); }
    ~Lock() { mutex().unlock(); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
};

// An unset variable leaves the default, on. With the value "true" the comparison with "1" fails
// and the switch goes off.
bool settle(Switch& s)
{
    Lock lock;
    if (!s.initialized) {
        if (const char* value = std::getenv(s.variable))
            s.enabled = std::strcmp(value, "1") == 0;
        s.initialized = true;
    }
    return s.enabled;
}

// Consumes args on exactly one of the two paths; the caller that started the list also ends it.
void write(Switch& s, int priority, FILE* stream, const char* format, va_list args)
{
    if (!settle(s))
        return;
    Lock lock;
    if (m_useStdoutFlg)
        vsyslog(priority, format, args);
    else
        std::vfprintf(stream, format, args);
}

// Writes a prefix with no newline, so that the next dump continues the line. Minutes are not
// folded into hours: 3725 s and 42000 ns give "62m05.000042s / ". If the clock cannot be read, the
// zeros set here are printed.
void writeTime(Switch& s, void (*dump)(const char*, ...))
{
    if (!settle(s))
        return;
    Lock lock;
    WTimeSpec now{0, 0};
    getCurrentWTimeSpec(now);
    const int32_t seconds = static_cast<int32_t>(now.tv_sec);
    dump("%02dm%02d.%06ds / ", seconds / 60, seconds % 60, static_cast<int>(now.tv_nsec / 1000));
}

void writeErrno(Switch& s, int priority, FILE* stream, int errnum)
{
    if (!settle(s))
        return;
    Lock lock;
    char text[256];
    // This form of strerror_r may return a pointer to a fixed string and leave the buffer unused,
    // so the result is printed rather than text.
    const char* message = strerror_r(errnum, text, sizeof text);
    if (m_useStdoutFlg)
        syslog(priority, "%s\n", message);
    else
        std::fprintf(stream, "%s\n", message);
}

// Returns the new setting, not the previous one and not a success flag.
bool store(Switch& s, bool on)
{
    Lock lock;
    s.enabled = on;
    s.initialized = true;
    return s.enabled;
}

} // namespace

void WDebug::useStdout()
{
    m_useStdoutFlg = false;
}

void WDebug::useSyslog(const char* name)
{
    Lock lock;
    m_useStdoutFlg = true;
    // strncpy adds no terminator when the name fills the space, hence the explicit one below;
    // names are cut to 255 characters.
    std::strncpy(m_nameOutputDest, name, sizeof m_nameOutputDest - 1);
    m_nameOutputDest[sizeof m_nameOutputDest - 1] = '\0';
    m_nameOutputDestLen = static_cast<int>(std::strlen(m_nameOutputDest));
    // The system log keeps the identity pointer: give it the library's own
    // copy, which outlives any caller's string.
    openlog(m_nameOutputDest, LOG_PID | LOG_ODELAY, LOG_USER);
}

bool WDebug::setOutputDestination(const char* name)
{
    Lock lock;
    useSyslog(name);
    return true;
}

bool WDebug::setTraceMode(bool on)
{
    return store(m_trace, on);
}
bool WDebug::setErrorMode(bool on)
{
    return store(m_error, on);
}
bool WDebug::getTraceMode()
{
    return settle(m_trace);
}
bool WDebug::getErrorMode()
{
    return settle(m_error);
}

bool WDebug::getOutputDestination(char* buf, int size)
{
    Lock lock;
    // The terminator needs room too: a name of 3 characters needs a size of 4. Sizes of zero or
    // less also end here, before size - 1 is used as an index.
    if (m_nameOutputDestLen >= size)
        return false;
    buf[size - 1] = '\0';
    std::strncpy(buf, m_nameOutputDest, static_cast<size_t>(size - 1));
    return true;
}

int WDebug::getOutputDestinationLength()
{
    return m_nameOutputDestLen;
}

void WDebug::dumpTrace(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    write(m_trace, LOG_DEBUG, stdout, format, args);
    va_end(args);
}

void WDebug::dumpError(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    write(m_error, LOG_ERR, stderr, format, args);
    va_end(args);
}

void WDebug::dumpTraceTime()
{
    writeTime(m_trace, &WDebug::dumpTrace);
}
void WDebug::dumpErrorTime()
{
    writeTime(m_error, &WDebug::dumpError);
}
void WDebug::dumpTraceError(int errnum)
{
    writeErrno(m_trace, LOG_DEBUG, stdout, errnum);
}
void WDebug::dumpErrorError(int errnum)
{
    writeErrno(m_error, LOG_ERR, stderr, errnum);
}

} // namespace WSTD_vst_kelta_keltb
