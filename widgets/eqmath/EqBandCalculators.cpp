#include "widgets/eqmath/EqBandCalculators.h"

#include "widgets/eqmath/EqResponseFormulas.h"
#include "widgets/eqmath/EqTables.h"

#include <algorithm>
#include <cstdlib>

namespace EqMath_vst_kelta_keltb {

namespace {

// Where one band lands on a curve: its centre point (which may lie outside
// the curve), the frequency steps per point and the sign of its values.
struct Placement {
    std::int32_t* gains;
    int count;
    int centre;
    float step;
    int sign;

    void apply(long long point, int value) const
    {
        if (point >= 0 && point < count)
            gains[point] += sign * value;
    }

    // The table position of point offset k from the centre; far below the
    // table every position reads alike.
    int position(long long k) const
    {
        return static_cast<int>(std::max(float(kTableCentre) - float(k) * step, -float(kTableCentre)));
    }
};

Placement place(const T_GAINGRAPH_AREA& curve, const T_EQ_BAND& band, std::uint8_t mode, bool gainTurns)
{
    float const span = float(int(curve.lastStep) - int(curve.firstStep));
    float const points = float(curve.pointCount - 1);
    int sign = mode == 1 ? 1 : -1;
    if (gainTurns && band.gain < 0)
        sign = -sign;
    return {curve.gains, curve.pointCount,
            static_cast<int>(float(int(band.frequency) - int(curve.firstStep)) * points / span), span / points, sign};
}

bool drawsNothing(const T_EQ_BAND& band)
{
    return band.bypass == 1 || band.enable == 0;
}

long long magnitude(std::int32_t gain)
{
    return std::llabs(static_cast<long long>(gain));
}

// Symmetric tables: offset k reads position 240 - k x step on both sides of
// the centre, until the position falls below the table's first one.
template <typename Scale>
void drawSymmetric(const Placement& at, const std::int16_t* table, Scale scale)
{
    int const first = table[1];
    const std::int16_t* entries = table + 2;
    for (long long k = 0; k < at.count; ++k) {
        int const t = at.position(k);
        if (t < first)
            break;
        int const value = scale(entries[t - first]);
        at.apply(at.centre - k, value);
        if (k > 0)
            at.apply(at.centre + k, value);
    }
}

// One-sided tables: the near side runs from the centre point outwards in the
// direction `near` (-1 towards lower points) reading position 240 - k x step
// (entry 0 below the table); the far side runs the other way reading the
// mirrored position until it passes the table's end. Only the offsets whose
// points lie on the curve are visited.
void drawOneSided(const Placement& at, const std::int16_t* table, int near)
{
    int const count = table[1];
    const std::int16_t* entries = table + 2;
    auto entry = [&](int t) { return t < 0 ? entries[0] : t < count ? entries[t] : 0; };
    long long const last = at.count - 1;
    long long const c = at.centre;
    // Near side: point c + near x k for k >= 0.
    long long const nearFrom = std::max(0LL, near < 0 ? c - last : -c);
    long long const nearTo = near < 0 ? c : last - c;
    for (long long k = nearFrom; k <= nearTo; ++k)
        at.apply(c + near * k, entry(at.position(k)));
    // Far side: point c - near x k for k >= 1.
    long long const farFrom = std::max(1LL, near < 0 ? -c : c - last);
    long long const farTo = near < 0 ? last - c : c;
    for (long long k = farFrom; k <= farTo; ++k) {
        int const mirrored = 2 * kTableCentre - at.position(k);
        if (mirrored >= count)
            break;
        at.apply(c - near * k, entries[mirrored]);
    }
}

int roundedScale(float product)
{
    return static_cast<std::int16_t>(static_cast<int>(double(product) + 0.5));
}

int drawHighOrLowPass(T_GAINGRAPH_AREA* curve, const T_EQ_BAND* band, std::uint8_t mode, int near)
{
    if (!isDrawableCurve(*curve) || band == nullptr)
        return 0;
    if (drawsNothing(*band))
        return 1;
    if (band->kind > 1 || band->q >= kHighPassRows)
        return 0;
    const std::int16_t* table = hpf_table[band->kind * kHighPassRows + band->q];
    if (table == nullptr)
        return 0;
    drawOneSided(place(*curve, *band, mode, false), table, near);
    return 1;
}

int drawShelf(T_GAINGRAPH_AREA* curve, const T_EQ_BAND* band, std::uint8_t mode, int near)
{
    if (!isDrawableCurve(*curve) || band == nullptr)
        return 0;
    if (drawsNothing(*band) || band->gain == 0)
        return 1;
    bool const second = band->kind == 1;
    long long const gain = magnitude(band->gain);
    if (gain > (second ? kShelf2GainLimit : kShelfGainLimit))
        return 0;
    int const step = int((gain - 1) / 50);
    const std::int16_t* table = second ? low_shelving2_table[step] : low_shelving_table[step];
    if (table == nullptr)
        return 0;
    drawOneSided(place(*curve, *band, mode, true), table, near);
    return 1;
}

} // namespace

bool isDrawableCurve(const T_GAINGRAPH_AREA& curve)
{
    return curve.gains != nullptr && curve.pointCount >= 2 && curve.pointCount <= kMaxCurvePoints &&
           curve.lastStep > curve.firstStep;
}

int CalcThru(T_GAINGRAPH_AREA*, const T_EQ_BAND*, std::uint8_t)
{
    return 1;
}

int CalcPEQ(T_GAINGRAPH_AREA* curve, const T_EQ_BAND* band, std::uint8_t mode)
{
    if (!isDrawableCurve(*curve) || band == nullptr)
        return 0;
    if (drawsNothing(*band) || band->gain == 0)
        return 1;
    long long const gain = magnitude(band->gain);
    if (gain > kPeakingGainLimit || band->q >= kPeakingRows)
        return 0;
    int const step = int((gain - 1) / 100);
    const std::int16_t* table = peq_table[band->q * kPeakingSteps + step];
    if (table == nullptr)
        return 0;
    float const whole = float((step + 1) * 100);
    drawSymmetric(place(*curve, *band, mode, true), table, [gain, whole](std::int16_t entry) {
        return roundedScale(float(entry) * float(gain) / whole);
    });
    return 1;
}

int CalcHPF(T_GAINGRAPH_AREA* curve, const T_EQ_BAND* band, std::uint8_t mode)
{
    return drawHighOrLowPass(curve, band, mode, -1);
}

int CalcLPF(T_GAINGRAPH_AREA* curve, const T_EQ_BAND* band, std::uint8_t mode)
{
    return drawHighOrLowPass(curve, band, mode, +1);
}

int CalcHShelf(T_GAINGRAPH_AREA* curve, const T_EQ_BAND* band, std::uint8_t mode)
{
    return drawShelf(curve, band, mode, +1);
}

int CalcLShelf(T_GAINGRAPH_AREA* curve, const T_EQ_BAND* band, std::uint8_t mode)
{
    return drawShelf(curve, band, mode, -1);
}

int CalcNotch(T_GAINGRAPH_AREA* curve, const T_EQ_BAND* band, std::uint8_t mode)
{
    if (!isDrawableCurve(*curve) || band == nullptr)
        return 0;
    if (drawsNothing(*band))
        return 1;
    if (band->q >= kNotchTableCount || notch_table[band->q] == nullptr)
        return 0;
    drawSymmetric(place(*curve, *band, mode, false), notch_table[band->q],
                  [](std::int16_t entry) { return int(entry); });
    return 1;
}

int CalcBPFParallel(T_GAINGRAPH_AREA* curve, const T_EQ_BAND* band, std::uint8_t mode)
{
    if (!isDrawableCurve(*curve) || band == nullptr)
        return 0;
    if (drawsNothing(*band) || band->gain == 0)
        return 1;
    long long const gain = magnitude(band->gain);
    if (gain > kBandPassGainLimit || band->q >= kBandPassTableCount || bpf_parallel_table[band->q] == nullptr)
        return 0;
    float const scale = float(gain) / 100.0f;
    drawSymmetric(place(*curve, *band, mode, true), bpf_parallel_table[band->q],
                  [scale](std::int16_t entry) { return roundedScale(float(entry) * scale); });
    return 1;
}

} // namespace EqMath_vst_kelta_keltb

extern "C" {

const EqBandFunction EqFuncTbl[8] = {
    EqMath_vst_kelta_keltb::CalcThru,   EqMath_vst_kelta_keltb::CalcPEQ,    EqMath_vst_kelta_keltb::CalcHPF,
    EqMath_vst_kelta_keltb::CalcLPF,    EqMath_vst_kelta_keltb::CalcHShelf, EqMath_vst_kelta_keltb::CalcLShelf,
    EqMath_vst_kelta_keltb::CalcNotch,  EqMath_vst_kelta_keltb::CalcBPFParallel,
};

} // extern "C"
