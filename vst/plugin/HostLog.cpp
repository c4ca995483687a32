#include "vst/plugin/HostLog.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace VstPlugin_vst_kelta_keltb::HostLog {

namespace {

// The lines already written, shared by every instance in the process.
struct Written {
    std::mutex lock;
    std::set<std::string> lines;
};

Written& written()
{
    static Written process;
    return process;
}

} // namespace

bool once(const std::string& line)
{
    Written& log = written();
    std::lock_guard guard(log.lock);
    if (!log.lines.insert(line).second)
        return false;
    std::fprintf(stderr, "KELTA_KELTB: %s\n", line.c_str());
    return true;
}

} // namespace VstPlugin_vst_kelta_keltb::HostLog
