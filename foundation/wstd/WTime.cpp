/*
 * Implements a time count that clamps at the ends of its range instead of wrapping. The member
 * operators with a plain number work on a local copy through add and sub, which do the clamping
 * and logging. The operators between two WTime values first check the units with hasUnitOf and
 * then hand over to the number versions. Only getElapse wraps on purpose.
 */
#include "foundation/wstd/WTime.h"

#include "foundation/wstd/ObjectAddress.h"
#include "foundation/wstd/WDebug.h"

#include <cstdint>
#include <ostream>

namespace WSTD_vst_kelta_keltb {

namespace {

constexpr uint32_t kMaxTime = 0xFFFFFFFF;

// Compares b with the room left above a, since a + b itself could wrap. For a = 0xFFFFFFF0 the
// room is 0x0F, so b = 0x0F still fits and b = 0x10 overflows.
bool sumOverflows(uint32_t a, uint32_t b)
{
    return b > kMaxTime - a;
}

const char* unitWord(WTime::WTIME_UNIT unit)
{
    switch (unit) {
    case WTime::WTIME_UNIT_TIMES:
        return "time(s)";
    case WTime::WTIME_UNIT_USEC:
        return "us";
    case WTime::WTIME_UNIT_MSEC:
        return "ms";
    case WTime::WTIME_UNIT_SEC:
        return "sec";
    case WTime::WTIME_UNIT_MIN:
        return "min";
    case WTime::WTIME_UNIT_HOUR:
        return "hour";
    }
    // Reached when the unit was cast from a number outside the enumeration.
    return nullptr;
}

} // namespace

WTime::WTime(unsigned int time, WTIME_UNIT unit) : m_time(time), m_unit(unit) {}

void WTime::setTime(unsigned int time)
{
    m_time = time;
}
void WTime::setTime(const WTime& other)
{
    m_time = other.m_time;
}
unsigned int WTime::getTime() const
{
    return m_time;
}
WTime::WTIME_UNIT WTime::getUnit() const
{
    return m_unit;
}
WTime::operator unsigned int() const
{
    return m_time;
}

WTime& WTime::operator=(unsigned int time)
{
    m_time = time;
    return *this;
}

int WTime::add(unsigned int n)
{
    if (sumOverflows(m_time, n)) {
        m_time = kMaxTime;
        WDebug::dumpError("[WTime] Overflow : adr=%X\n", objectAddress(this));
        return 1;
    }
    m_time += n;
    return 0;
}

int WTime::sub(unsigned int n)
{
    if (n > m_time) {
        m_time = 0;
        WDebug::dumpError("[WTime] Underflow : adr=%X\n", objectAddress(this));
        return 1;
    }
    m_time -= n;
    return 0;
}

// Unsigned wrap-around keeps the result right when the counter has passed its maximum: from
// 0xFFFFFFF0 to 0x10 gives 0x20, that is 32.
unsigned int WTime::getElapse(unsigned int now) const
{
    return now - m_time;
}

WTime WTime::operator+(unsigned int n) const
{
    WTime result(m_time, WTIME_UNIT_MSEC);
    result.add(n);
    return result;
}

WTime WTime::operator-(unsigned int n) const
{
    WTime result(m_time, WTIME_UNIT_MSEC);
    result.sub(n);
    return result;
}

WTime WTime::operator+(const WTime& other) const
{
    // With different units the left operand comes back unchanged, in its own unit, and the log is
    // the only sign of the refusal.
    if (!hasUnitOf(other))
        return *this;
    return *this + other.m_time;
}

WTime WTime::operator-(const WTime& other) const
{
    if (!hasUnitOf(other))
        return *this;
    return *this - other.m_time;
}

// Different units make both this and operator> false, so neither result implies the opposite
// order.
bool WTime::operator<(const WTime& other) const
{
    return hasUnitOf(other) && m_time < other.m_time;
}
bool WTime::operator>(const WTime& other) const
{
    return hasUnitOf(other) && m_time > other.m_time;
}
// Compares the units directly, so a mismatch is simply unequal and nothing is logged.
bool WTime::operator==(const WTime& other) const
{
    return m_unit == other.m_unit && m_time == other.m_time;
}

// Joins count and unit without a space, as in "1000ms"; an unknown unit leaves the bare number.
std::string WTime::getString() const
{
    std::string text = std::to_string(m_time);
    if (const char* word = unitWord(m_unit))
        text += word;
    else
        WDebug::dumpError("[WTime] Unknown unit : adr=%X\n", objectAddress(this));
    return text;
}

void WTime::dump() const {}

bool WTime::hasUnitOf(const WTime& other) const
{
    if (m_unit == other.m_unit)
        return true;
    WDebug::dumpError("[WTime] Different unit : adr=%X\n", objectAddress(this));
    return false;
}

WTime operator+(unsigned int n, const WTime& t)
{
    if (sumOverflows(n, t.getTime())) {
        WDebug::dumpError("[WTime] Overflow\n");
        return WTime(kMaxTime, WTime::WTIME_UNIT_MSEC);
    }
    return WTime(n + t.getTime(), WTime::WTIME_UNIT_MSEC);
}

// Has the number on the left, so it clamps when t is the larger: 5 minus a count of 7 gives 0.
WTime operator-(unsigned int n, const WTime& t)
{
    if (t.getTime() > n) {
        WDebug::dumpError("[WTime] Underflow\n");
        return WTime(0, WTime::WTIME_UNIT_MSEC);
    }
    return WTime(n - t.getTime(), WTime::WTIME_UNIT_MSEC);
}

std::ostream& operator<<(std::ostream& out, const WTime& t)
{
    return out << t.getString();
}

} // namespace WSTD_vst_kelta_keltb
