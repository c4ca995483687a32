#pragma once

#include "orv_syssrv_export.h"

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace UtilSrv_vst_kelta_keltb {

// Kinds of records; marks carry the kind their caller chooses.
enum _InfoType : uint32_t {
    InfoType_Start = 4,
    InfoType_Stop = 5,
    InfoType_StartNested = 6,
    InfoType_StopNested = 7,
};

// One record's times: seven 64-bit slots.
struct _MeasureInfo {
    uint64_t type = 0;
    uint64_t seconds = 0; // the process id in start and stop records
    uint64_t microseconds = 0;
    uint64_t ticks = 0;
    uint64_t userTicks = 0;
    uint64_t systemTicks = 0;
    uint64_t pid = 0;
};
static_assert(sizeof(_MeasureInfo) == 56);

// A diagnostic time recorder: marks store the wall clock, the elapsed ticks
// and the process's processor times in a buffer, which goes to a binary
// report file (appended, one block per dump) at the end. It records only
// when "MEASURE_MEMORY_SIZE" names a buffer size. A second use reads such a
// report back block by block. Every operation holds the recorder's lock, so
// threads may mark at will.
class ORV_SYSSRV_EXPORT Measure {
public:
    // Nesting of start and stop of one process.
    struct _SchedInfo {
        int32_t nesting = 0;
    };

    Measure();
    explicit Measure(const char* reportFile);
    virtual ~Measure();
    Measure(const Measure&) = delete;
    Measure& operator=(const Measure&) = delete;

    void check(_InfoType type, const char* label);
    void start();
    void stop();
    static bool getTime(_MeasureInfo& info);
    void saveMeasureData(const char* label, const _MeasureInfo& info);
    void dump();
    void loadMeasureData();
    virtual void processMeasureData(long& growthCount, long& startStopCost, long& clockCost, long& ticksPerSecond,
                                    std::vector<std::string>& labels, std::vector<_MeasureInfo>& infos);

    bool isRecording() const;
    uint64_t getRecordCount() const;
    const std::string& getReportFile() const { return m_reportFile; }

private:
    void saveLocked(const char* label, const _MeasureInfo& info);
    void changePriorityHigh(int pid, _SchedInfo& info) const;
    void changePriorityOriginal(int pid, _SchedInfo& info) const;
    long measureCost(bool withStartStop);

    mutable std::recursive_mutex m_mutex;
    unsigned char* m_buffer;
    uint64_t m_capacity;
    uint64_t m_growthStep;
    uint64_t m_used;
    uint64_t m_recordCount;
    std::string m_reportFile;
    std::map<int, _SchedInfo> m_processes;
    uint64_t m_growthCount;
    bool m_debug;
};

// The process's recorder, built when the library is loaded.
ORV_SYSSRV_EXPORT extern Measure measureObject;

} // namespace UtilSrv_vst_kelta_keltb
