#pragma once

#include "orv_wstd_export.h"

namespace WSTD_vst_kelta_keltb {

// Trace and error output of the server libraries: printf-style text to the
// standard streams (trace to stdout, errors to stderr) or to the system log.
// "WSTD_TRACE" and "WSTD_ERROR" switch the two kinds off when set to anything
// but "1"; each is read once, at the first use of its switch. Every operation
// is serialised by one process-wide recursive mutex.
class ORV_WSTD_EXPORT WDebug {
public:
    static void useStdout();
    static void useSyslog(const char* name);
    static bool setOutputDestination(const char* name);

    static bool setTraceMode(bool on);
    static bool setErrorMode(bool on);
    static bool getTraceMode();
    static bool getErrorMode();

    static bool getOutputDestination(char* buf, int size);
    static int getOutputDestinationLength();

    static void dumpTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void dumpError(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void dumpTraceTime();
    static void dumpErrorTime();
    static void dumpTraceError(int errnum);
    static void dumpErrorError(int errnum);
};

} // namespace WSTD_vst_kelta_keltb
