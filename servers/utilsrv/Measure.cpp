#include "servers/utilsrv/Measure.h"

#include <fcntl.h>
#include <sys/time.h>
#include <sys/times.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace UtilSrv_vst_kelta_keltb {

Measure measureObject;

namespace {

constexpr const char* defaultReport = "utilmeas.dat";
constexpr char fatalBlock[] = "fatal error!\n";
constexpr long readStep = 8192;

std::string reportPath(const char* given)
{
    if (given)
        return given;
    const char* configured = std::getenv("MEASURE_REPORT_FILE");
    return configured ? configured : defaultReport;
}

uint64_t envNumber(const char* name, uint64_t fallback)
{
    const char* text = std::getenv(name);
    return text ? std::strtoull(text, nullptr, 10) : fallback;
}

long microsecondsBetween(const _MeasureInfo& from, const _MeasureInfo& to)
{
    return static_cast<long>((to.seconds - from.seconds) * 1000000 + to.microseconds - from.microseconds);
}

bool writeAll(int fd, const void* data, std::size_t length)
{
    const auto* at = static_cast<const unsigned char*>(data);
    while (length > 0) {
        const ssize_t n = write(fd, at, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        length -= n;
    }
    return true;
}

void reportFileError(const char* step, const std::string& path)
{
    std::cerr << "Measure::~Measure:: can't " << step << " report file. [" << path << "/" << std::strerror(errno)
              << "]" << std::endl;
}

} // namespace

Measure::Measure()
    : m_buffer(nullptr), m_capacity(0), m_growthStep(0), m_used(0), m_recordCount(0), m_growthCount(0),
      m_debug(false)
{
    if (std::getenv("MEASURE_MEMORY_SIZE")) {
        m_capacity = envNumber("MEASURE_MEMORY_SIZE", 0);
        m_growthStep = envNumber("MEASURE_MEMORY_EXPAND_SIZE", m_capacity);
        m_reportFile = reportPath(nullptr);
        if (m_capacity != 0) {
            m_buffer = static_cast<unsigned char*>(std::malloc(m_capacity));
            if (!m_buffer)
                std::cerr << "Measure::Measure:: memory allocate error." << std::endl;
            if (unlink(m_reportFile.c_str()) != 0 && errno != ENOENT)
                std::cerr << "Measure::Measure:: remove \"" << m_reportFile << "\" error. [" << std::strerror(errno)
                          << "]" << std::endl;
        }
    }
    const char* debug = std::getenv("MEASURE_DEBUG");
    if (debug && std::strcmp(debug, "ON") == 0) {
        m_debug = true;
        std::cout << "Measure class uses ..." << std::endl
                  << "    memory size [ initial: " << m_capacity << " bytes / expand: " << m_growthStep << " bytes ]"
                  << std::endl
                  << "    report file [ " << m_reportFile << " ]" << std::endl;
    }
}

Measure::Measure(const char* reportFile)
    : m_buffer(nullptr), m_capacity(0), m_growthStep(0), m_used(0), m_recordCount(0),
      m_reportFile(reportPath(reportFile)), m_growthCount(0), m_debug(false)
{
}

Measure::~Measure()
{
    dump();
    std::free(m_buffer);
}

bool Measure::isRecording() const
{
    std::lock_guard lock(m_mutex);
    return m_buffer != nullptr;
}

uint64_t Measure::getRecordCount() const
{
    std::lock_guard lock(m_mutex);
    return m_recordCount;
}

bool Measure::getTime(_MeasureInfo& info)
{
    timeval now{};
    if (gettimeofday(&now, nullptr) != 0) {
        std::cerr << "Measure::getTime:: gettimeofday error." << std::endl;
        return false;
    }
    tms usage{};
    const clock_t ticks = times(&usage);
    if (ticks == static_cast<clock_t>(-1)) {
        std::cerr << "Measure::getTime:: times error." << std::endl;
        return false;
    }
    info.seconds = static_cast<uint64_t>(now.tv_sec);
    info.microseconds = static_cast<uint64_t>(now.tv_usec);
    info.ticks = static_cast<uint64_t>(ticks);
    info.userTicks = static_cast<uint64_t>(usage.tms_utime);
    info.systemTicks = static_cast<uint64_t>(usage.tms_stime);
    return true;
}

void Measure::check(_InfoType type, const char* label)
{
    std::lock_guard lock(m_mutex);
    if (!m_buffer)
        return;
    _MeasureInfo info;
    if (!getTime(info))
        return;
    info.type = type;
    info.pid = m_debug ? static_cast<uint64_t>(getpid()) : 0;
    saveLocked(label, info);
}

void Measure::saveMeasureData(const char* label, const _MeasureInfo& info)
{
    std::lock_guard lock(m_mutex);
    saveLocked(label, info);
}

void Measure::saveLocked(const char* label, const _MeasureInfo& info)
{
    if (!m_buffer)
        return;
    const std::size_t labelBytes = std::strlen(label ? label : "") + 1;
    const uint64_t needed = labelBytes + sizeof(_MeasureInfo);
    if (m_used + needed >= m_capacity) {
        const uint64_t grown = m_capacity + m_growthStep;
        if (m_used + needed >= grown)
            return; // too large even after one step: dropped
        auto* moved = static_cast<unsigned char*>(std::realloc(m_buffer, grown));
        if (!moved) {
            std::cerr << "Measure::saveMeasureData:: memory reallocate error." << std::endl;
            std::free(m_buffer);
            m_buffer = nullptr;
            return;
        }
        m_buffer = moved;
        m_capacity = grown;
        ++m_growthCount;
    }
    std::memcpy(m_buffer + m_used, label ? label : "", labelBytes);
    std::memcpy(m_buffer + m_used + labelBytes, &info, sizeof(info));
    m_used += needed;
    ++m_recordCount;
}

void Measure::changePriorityHigh(int, _SchedInfo&) const {}

void Measure::changePriorityOriginal(int, _SchedInfo&) const {}

void Measure::start()
{
    std::lock_guard lock(m_mutex);
    if (!m_buffer)
        return;
    const int pid = static_cast<int>(getpid());
    auto it = m_processes.find(pid);
    _InfoType type = InfoType_StartNested;
    if (it != m_processes.end() && it->second.nesting > 0) {
        ++it->second.nesting;
    } else {
        if (it == m_processes.end()) {
            it = m_processes.emplace(pid, _SchedInfo{}).first;
            type = InfoType_Start;
        }
        it->second.nesting = 1;
        changePriorityHigh(pid, it->second);
    }
    if (m_debug) {
        _MeasureInfo info;
        info.type = type;
        info.seconds = static_cast<uint64_t>(pid);
        saveLocked("", info);
    }
}

void Measure::stop()
{
    std::lock_guard lock(m_mutex);
    if (!m_buffer)
        return;
    const int pid = static_cast<int>(getpid());
    auto it = m_processes.find(pid);
    if (it == m_processes.end()) {
        std::cerr << "Measure::stop:: can't find SchedInfo." << std::endl;
        return;
    }
    const int before = it->second.nesting--;
    if (before < 2)
        changePriorityOriginal(pid, it->second);
    if (m_debug) {
        _MeasureInfo info;
        info.type = before < 2 ? InfoType_Stop : InfoType_StopNested;
        info.seconds = static_cast<uint64_t>(pid);
        saveLocked("", info);
    }
}

long Measure::measureCost(bool withStartStop)
{
    _MeasureInfo before, after;
    getTime(before);
    if (withStartStop) {
        // Measured without recording: the cost of the calls themselves.
        const bool debug = m_debug;
        m_debug = false;
        start();
        stop();
        m_debug = debug;
    }
    getTime(after);
    return microsecondsBetween(before, after);
}

void Measure::dump()
{
    std::lock_guard lock(m_mutex);
    if (m_capacity == 0)
        return;
    const int fd = open(m_reportFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) {
        reportFileError("open", m_reportFile);
        return;
    }
    bool written = true;
    if (!m_buffer) {
        written = writeAll(fd, fatalBlock, sizeof(fatalBlock));
    } else {
        const int64_t header[] = {static_cast<int64_t>(m_growthCount), measureCost(true), measureCost(false),
                                  static_cast<int64_t>(sysconf(_SC_CLK_TCK)), static_cast<int64_t>(m_recordCount)};
        written = writeAll(fd, header, sizeof(header)) && writeAll(fd, m_buffer, m_used);
    }
    if (!written) {
        reportFileError("write", m_reportFile);
        close(fd);
        return;
    }
    if (close(fd) != 0) {
        reportFileError("close", m_reportFile);
        return;
    }
    m_recordCount = 0;
    m_used = 0;
    if (m_debug)
        std::cout << "Measure class generate a report file." << std::endl;
}

void Measure::loadMeasureData()
{
    std::vector<unsigned char> data;
    {
        std::lock_guard lock(m_mutex);
        const int fd = open(m_reportFile.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            std::cerr << "Measure::loadMeasureData:: can't open report file. [" << m_reportFile << "/"
                      << std::strerror(errno) << "]" << std::endl;
            return;
        }
        for (;;) {
            const std::size_t at = data.size();
            data.resize(at + readStep);
            ++m_growthCount;
            const ssize_t got = read(fd, data.data() + at, readStep);
            if (got < 0) {
                std::cerr << "Measure::loadMeasureData:: read error." << std::endl;
                data.resize(at);
                break;
            }
            data.resize(at + got);
            if (got == 0)
                break;
        }
        if (close(fd) != 0)
            std::cerr << "Measure::loadMeasureData:: can't close report file. [" << m_reportFile << "/"
                      << std::strerror(errno) << "]" << std::endl;
    }
    std::size_t at = 0;
    const auto take = [&data, &at](void* out, std::size_t n) {
        if (data.size() - at < n)
            return false;
        std::memcpy(out, data.data() + at, n);
        at += n;
        return true;
    };
    while (at < data.size()) {
        if (data.size() - at >= sizeof(fatalBlock) && std::memcmp(data.data() + at, fatalBlock, sizeof(fatalBlock)) == 0) {
            at += sizeof(fatalBlock); // a block whose buffer was lost
            continue;
        }
        int64_t header[5];
        if (!take(header, sizeof(header))) {
            std::cerr << "Measure::loadMeasureData:: data format error." << std::endl;
            return;
        }
        std::vector<std::string> labels;
        std::vector<_MeasureInfo> infos;
        for (int64_t i = 0; i < header[4]; ++i) {
            const auto* start = data.data() + at;
            const auto* end = static_cast<const unsigned char*>(std::memchr(start, '\0', data.size() - at));
            _MeasureInfo info;
            if (!end || (at += end - start + 1, !take(&info, sizeof(info)))) {
                std::cerr << "Measure::loadMeasureData:: data format error." << std::endl;
                return;
            }
            labels.emplace_back(reinterpret_cast<const char*>(start), end - start);
            infos.push_back(info);
        }
        long growth = header[0], startStop = header[1], clock = header[2], ticks = header[3];
        processMeasureData(growth, startStop, clock, ticks, labels, infos);
    }
}

void Measure::processMeasureData(long&, long&, long&, long&, std::vector<std::string>&, std::vector<_MeasureInfo>&)
{
}

} // namespace UtilSrv_vst_kelta_keltb
