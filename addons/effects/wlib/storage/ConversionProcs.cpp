/*
 * Maps normalized values to a parameter's range and back, and writes range values as text. Each
 * named table joins one text procedure with a forward mapping and its inverse, so the two
 * directions have to change together. The logarithmic families share one pair of helpers and
 * differ only in the exponent, while the ToSpeed pair ignores the range. Nothing here keeps state,
 * and the text procedures count on a buffer of kKVP_TextBufferSize characters.
 */
#include "addons/effects/wlib/storage/ConversionProcs.h"

#include "addons/effects/wlib/storage/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace WLib_vst_kelta_keltb {

namespace {

void fixed(double v, int width, int precision, char* text)
{
    formatFixed(v, width, precision, text, kKVP_TextBufferSize);
}

// The value truncated to an integer and kept as a signed 16-bit value.
int shortOf(float v)
{
    double const truncated = std::trunc(static_cast<double>(v));
    // Out of the integer range the conversion has no defined answer: keep
    // the low bits of the nearest representable integer instead.
    double const limited = std::fmin(std::fmax(truncated, -2147483648.0), 2147483647.0);
    // Keeps the low 16 bits: 40000 becomes −25536, and 3e9, limited to 2147483647, becomes −1. NaN
    // leaves fmax as the lower limit, whose low bits give 0.
    return static_cast<int16_t>(static_cast<int32_t>(limited));
}

// ln(max/min) rounded to a 32-bit float, or nothing when the range has no
// logarithmic mapping.
bool logRange(float min, float max, float& range)
{
    // Written as negated comparisons so that a NaN bound is refused too. Equal bounds would give a
    // logarithm of 0, by which the inverse divides.
    if (!(min > 0.0f) || !(max > 0.0f) || max == min)
        return false;
    range = static_cast<float>(std::log(static_cast<double>(max) / min));
    return true;
}

// min × exp(ln(max/min) × n^exponent): the logarithmic families.
float logPowerToWLib(float n, float min, float max, double exponent)
{
    float range = 0.0f;
    if (!logRange(min, max, range))
        return min;
    // At n 0 the power is 0 and the result is min; at 1 it is max. With 1 to 100 and exponent 1, n
    // 0.5 gives 10. A negative n under a fractional exponent gives NaN.
    return static_cast<float>(min * std::exp(range * std::pow(static_cast<double>(n), exponent)));
}

// (ln(w/min) / ln(max/min))^exponent, the inverse of the above.
float logPowerToVST(float w, float min, float max, double exponent)
{
    float range = 0.0f;
    if (!logRange(min, max, range) || !(w > 0.0f))
        return 0.0f;
    // With 1 to 100 and exponent 1, a value of 10 gives ln 10 / ln 100 = 0.5.
    return static_cast<float>(std::pow(std::log(static_cast<double>(w) / min) / range, exponent));
}

} // namespace

void Float2Str10_3(float v, char* text) { fixed(v, 10, 3, text); }
void Float2Str10_2(float v, char* text) { fixed(v, 10, 2, text); }
void Float2Str6_2(float v, char* text) { fixed(v, 6, 2, text); }
void Float2Str5_2(float v, char* text) { fixed(v, 5, 2, text); }
void Float2Str5_1(float v, char* text) { fixed(v, 5, 1, text); }
void Float2StrShort(float v, char* text) { std::snprintf(text, kKVP_TextBufferSize, "%d", shortOf(v)); }
void Float2StrShort3_0(float v, char* text) { std::snprintf(text, kKVP_TextBufferSize, "%03d", shortOf(v)); }
void Float2StrShort2_(float v, char* text) { std::snprintf(text, kKVP_TextBufferSize, "%2d", shortOf(v)); }
void Float2Str5_2_x10(float v, char* text) { fixed(static_cast<double>(v) * 10.0, 5, 2, text); }
// Shows 0 to 1 as 1 to 10, so 0.5 reads 5.50; the stored value is not scaled.
void Float2Str5_2_Bix10(float v, char* text) { fixed(static_cast<double>(v) * 9.0 + 1.0, 5, 2, text); }
void Float2Str10_3_x10(float v, char* text) { fixed(static_cast<double>(v) * 10.0, 10, 3, text); }
void Float2Str10_3_Bix10(float v, char* text) { fixed(static_cast<double>(v) * 9.0 + 1.0, 10, 3, text); }

void Float2Str10_3_Vol(float v, char* text)
{
    // The exact comparison works because −54 has an exact float form and the linear mapping
    // returns min itself at n 0. A value just above it is written as a number.
    if (v == -54.0f)
        std::snprintf(text, kKVP_TextBufferSize, "[]");
    else
        fixed(v, 10, 3, text);
}

float LinearConvVSTtoWLIB(float n, float min, float max)
{
    // Computed in double and rounded to float once. Nothing is clamped, so an n outside 0 to 1
    // lands outside the range.
    return static_cast<float>(static_cast<double>(n) * (static_cast<double>(max) - min) + min);
}

float LinearConvWLIBtoVST(float w, float min, float max)
{
    if (max == min)
        return 0.0f;
    return static_cast<float>((static_cast<double>(w) - min) / (static_cast<double>(max) - min));
}

float ShortConvVSTtoWLIB(float n, float min, float max)
{
    double const y = (static_cast<double>(max) - min) * n + min;
    // Halves round away from zero: 0.25 of 0 to 10 is 2.5 and gives 3. At n 0 the bottom is
    // truncated instead, so a min of 2.7 gives 2.
    double const whole = n == 0.0f ? std::trunc(y) : (y >= 0.0 ? std::trunc(y + 0.5) : std::trunc(y - 0.5));
    // The result wraps to 16 bits, so the range has to lie within −32768 to 32767.
    return static_cast<float>(shortOf(static_cast<float>(whole)));
}

float ShortConvWLIBtoVST(float w, float min, float max)
{
    return LinearConvWLIBtoVST(w, min, max);
}

float LogConvVSTtoWLIB(float n, float min, float max)
{
    return logPowerToWLib(n, min, max, 1.0);
}

float LogConvWLIBtoVST(float w, float min, float max)
{
    return logPowerToVST(w, min, max, 1.0);
}

float ToSpeedConvVSTtoWLIB(float n, float, float)
{
    // Runs from 0.1 at n 0 through 1 at 0.5 to 10 at 1, whatever range is passed.
    return static_cast<float>(std::pow(10.0, 2.0 * (static_cast<double>(n) - 0.5)));
}

float ToSpeedConvWLIBtoVST(float w, float, float)
{
    // Dividing by ln 10 turns the natural logarithm into a decimal one: 10 gives 1 and 0.1 gives
    // 0. The value has to be above 0.
    return static_cast<float>(std::log(static_cast<double>(w)) * 0.5 / 2.302585092994046 + 0.5);
}

float ToBiSpeedConvVSTtoWLIB(float n, float min, float max)
{
    // An exponent below 1 lifts the middle of the curve: for 0.1 to 10, n 0.5 gives about 1.88
    // where the plain logarithmic mapping gives 1.
    return logPowerToWLib(n, min, max, 0.65);
}

float ToBiSpeedConvWLIBtoVST(float w, float min, float max)
{
    // The exponent is 1 / 0.65, which undoes the forward mapping; the two have to change together.
    return logPowerToVST(w, min, max, 1.5384615384615383);
}

float ToSStoneSpeedConvVSTtoWLIB(float n, float min, float max)
{
    return logPowerToWLib(n, min, max, 1.164);
}

float ToSStoneSpeedConvWLIBtoVST(float w, float min, float max)
{
    // The exponent is 1 / 1.164, the reciprocal of the forward one.
    return logPowerToVST(w, min, max, 0.859106529209622);
}

// A const at namespace scope is local to its source file unless declared extern, so each table
// needs its declaration in the header to be linked from elsewhere.
const KVP_ConvProcTable NormalConv{Float2Str10_3, LinearConvVSTtoWLIB, LinearConvWLIBtoVST};
const KVP_ConvProcTable NormalConv10_2{Float2Str10_2, LinearConvVSTtoWLIB, LinearConvWLIBtoVST};
const KVP_ConvProcTable NormalConv6_2{Float2Str6_2, LinearConvVSTtoWLIB, LinearConvWLIBtoVST};
const KVP_ConvProcTable NormalConv5_2{Float2Str5_2, LinearConvVSTtoWLIB, LinearConvWLIBtoVST};
const KVP_ConvProcTable NormalConv5_1{Float2Str5_1, LinearConvVSTtoWLIB, LinearConvWLIBtoVST};
const KVP_ConvProcTable IntConv{Float2StrShort, ShortConvVSTtoWLIB, ShortConvWLIBtoVST};
const KVP_ConvProcTable IntConv3_0{Float2StrShort3_0, ShortConvVSTtoWLIB, ShortConvWLIBtoVST};
const KVP_ConvProcTable IntConv2_{Float2StrShort2_, ShortConvVSTtoWLIB, ShortConvWLIBtoVST};
const KVP_ConvProcTable LogConv{Float2Str10_3, LogConvVSTtoWLIB, LogConvWLIBtoVST};
const KVP_ConvProcTable LogConv5_2{Float2Str5_2, LogConvVSTtoWLIB, LogConvWLIBtoVST};
const KVP_ConvProcTable LogConv6_2{Float2Str6_2, LogConvVSTtoWLIB, LogConvWLIBtoVST};
const KVP_ConvProcTable LogConv10_2{Float2Str10_2, LogConvVSTtoWLIB, LogConvWLIBtoVST};
const KVP_ConvProcTable NormalConv_x10{Float2Str5_2_x10, LinearConvVSTtoWLIB, LinearConvWLIBtoVST};
const KVP_ConvProcTable NormalConv_Bix10{Float2Str5_2_Bix10, LinearConvVSTtoWLIB, LinearConvWLIBtoVST};
const KVP_ConvProcTable ToSpeedConv{Float2Str5_2, ToSpeedConvVSTtoWLIB, ToSpeedConvWLIBtoVST};
const KVP_ConvProcTable VolumeConv{Float2Str10_3_Vol, LinearConvVSTtoWLIB, LinearConvWLIBtoVST};
const KVP_ConvProcTable ToBiSpeedConv{Float2Str5_2, ToBiSpeedConvVSTtoWLIB, ToBiSpeedConvWLIBtoVST};
const KVP_ConvProcTable ToSStoneSpeedConv{Float2Str5_2, ToSStoneSpeedConvVSTtoWLIB, ToSStoneSpeedConvWLIBtoVST};

} // namespace WLib_vst_kelta_keltb
