#pragma once

#include "orv_wstd_export.h"

#include <cstdint>
#include <iosfwd>
#include <string>

namespace WSTD_vst_kelta_keltb {

// An unsigned 32-bit time count with its unit. Arithmetic saturates at 0 and
// 0xFFFFFFFF and reports it through WDebug instead of wrapping; arithmetic
// results are always in milliseconds. Values of different units are neither
// added nor ordered.
class ORV_WSTD_EXPORT WTime {
public:
    enum WTIME_UNIT : uint32_t {
        WTIME_UNIT_TIMES = 0,
        WTIME_UNIT_USEC = 1,
        WTIME_UNIT_MSEC = 2,
        WTIME_UNIT_SEC = 3,
        WTIME_UNIT_MIN = 4,
        WTIME_UNIT_HOUR = 5,
    };

    WTime(unsigned int time, WTIME_UNIT unit);
    WTime(const WTime&) = default;
    virtual ~WTime() = default;

    void setTime(unsigned int time);
    void setTime(const WTime& other); // the time only; the unit stays
    unsigned int getTime() const;
    WTIME_UNIT getUnit() const;
    operator unsigned int() const;

    WTime& operator=(unsigned int time); // the time only
    WTime& operator=(const WTime&) = default;

    // Return 1 when the result had to be clamped, 0 otherwise.
    int add(unsigned int n);
    int sub(unsigned int n);

    // now - time, modulo 2^32.
    unsigned int getElapse(unsigned int now) const;

    WTime operator+(unsigned int n) const;
    WTime operator-(unsigned int n) const;
    WTime operator+(const WTime& other) const;
    WTime operator-(const WTime& other) const;

    bool operator<(const WTime& other) const;
    bool operator>(const WTime& other) const;
    bool operator==(const WTime& other) const;

    std::string getString() const;
    void dump() const;

private:
    bool hasUnitOf(const WTime& other) const;

    uint32_t m_time;
    WTIME_UNIT m_unit;
};

ORV_WSTD_EXPORT WTime operator+(unsigned int n, const WTime& t);
ORV_WSTD_EXPORT WTime operator-(unsigned int n, const WTime& t);
ORV_WSTD_EXPORT std::ostream& operator<<(std::ostream& out, const WTime& t);

} // namespace WSTD_vst_kelta_keltb
