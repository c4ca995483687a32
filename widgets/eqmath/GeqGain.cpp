/*
 * Keeps a graphic EQ's curve in step with its settings by redrawing only what changed. A changed
 * band, filter or notch goes through the calculator table twice: with mode 0 and the values in
 * `previous` to take it out, then with mode 1 and the new values to add it. This holds only while
 * `previous` matches what the curve shows, so its entries are updated right after the drawing. A
 * full redraw clears the curve and only adds.
 */
#include "widgets/eqmath/GeqGain.h"

#include "widgets/eqmath/EqBandCalculators.h"
#include "widgets/eqmath/EqTables.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

using namespace EqMath_vst_kelta_keltb;

// Q rows by gain range (columns) and layout (rows: 7, 15, 31 bands).
constexpr int kGainRangeEnds[] = {100, 350, 600, 850, 1600, 1700, 1800};
constexpr int kFirstQRow[] = {42, 54, 66};

// The working band of every calculator call, and the state used when the
// caller keeps none.
T_EQ_BAND sEQData;
T_GEQ_DATA sGEQDummyData;

int bandsOf(std::uint8_t layout)
{
    return layout == 7 || layout == 15 ? layout : kGeqMaxBands;
}

// The bands sit at whole multiples of the step: 7 bands at 32 to 224, 15 at 16 to 240, 31 at 8 to
// 248.
int gridStep(int bands)
{
    return bands == 7 ? 32 : bands == 15 ? 16 : 8;
}

void draw(T_GAINGRAPH_AREA* curve, EqBandType type, std::uint16_t frequency, std::int32_t gain, std::uint8_t q,
          std::uint8_t bypass, std::uint8_t mode)
{
    // Kind 0 makes the high-pass and low-pass first order, so their q of 0 has no effect on the
    // shape.
    sEQData = T_EQ_BAND{0, type, gain, frequency, q, 0, 1, 1, bypass};
    EqFuncTbl[type](curve, &sEQData, mode);
}

void drawPeaking(T_GAINGRAPH_AREA* curve, int bands, int band, std::int32_t gain, std::uint8_t bypass,
                 std::uint8_t mode)
{
    // Rows past the tables are held at 61: 31 bands start at 66 and are always clamped, 15 bands
    // from 8.51 dB on (54 + 2 x 4 = 62).
    int const row = std::min(Calc_QforGEQ(std::uint8_t(bands), gain), kPeakingRows - 1);
    draw(curve, Peaking, std::uint16_t((band + 1) * gridStep(bands)), gain, std::uint8_t(row), bypass, mode);
}

// A notch past the count is off.
std::uint8_t notchBypass(const T_GEQ_DATA& state, int notch)
{
    return notch < std::min<int>(state.notchCount, kGeqMaxNotches) ? state.notchBypass[notch] : 1;
}

} // namespace

extern "C" int Calc_QforGEQ(std::uint8_t layout, std::int32_t gain)
{
    // Widened first, as the magnitude of the lowest 32-bit gain does not fit 32 bits.
    long long const magnitude = std::llabs(static_cast<long long>(gain));
    int range = 0;
    // The ends are inclusive: 100 stays in range 0 and 101 moves to range 1, which takes 7 bands
    // from row 42 to 44. Above 1800 the range is 7.
    while (range < int(std::size(kGainRangeEnds)) && magnitude > kGainRangeEnds[range])
        ++range;
    int const bands = bandsOf(layout);
    return kFirstQRow[bands == 7 ? 0 : bands == 15 ? 1 : 2] + 2 * range;
}

extern "C" int Calc_GEQGain(T_GAINGRAPH_AREA* curve, T_GEQ_DATA* previous, const T_GEQ_DATA* current,
                            std::uint8_t force)
{
    // Refused before `previous` is touched, so the differences are still there for the next call.
    if (curve == nullptr || current == nullptr || !isDrawableCurve(*curve))
        return 0;
    if (previous == nullptr) {
        sGEQDummyData = T_GEQ_DATA{};
        previous = &sGEQDummyData;
        force = 1;
    }
    int const bands = bandsOf(current->layout);
    // `previous` holds the resolved band count, so a layout of 0 after one of 31 causes no full
    // redraw.
    bool const full = force == 1 || bands != previous->layout;
    if (full)
        std::fill_n(curve->gains, curve->pointCount, 0);
    previous->layout = std::uint8_t(bands);
    bool changed = full;

    for (int band = 0; band < bands; ++band) {
        std::int32_t const gain = current->bandGain[band];
        std::uint8_t const bypass = current->bandBypass[band];
        if (!full && gain == previous->bandGain[band] && bypass == previous->bandBypass[band])
            continue;
        if (!full)
            drawPeaking(curve, bands, band, previous->bandGain[band], previous->bandBypass[band], 0);
        drawPeaking(curve, bands, band, gain, bypass, 1);
        previous->bandGain[band] = gain;
        previous->bandBypass[band] = bypass;
        changed = true;
    }

    struct Filter {
        EqBandType type;
        std::uint16_t T_GEQ_DATA::*frequency;
        std::uint8_t T_GEQ_DATA::*bypass;
    };
    for (Filter const filter : {Filter{HighPass, &T_GEQ_DATA::hpfFrequency, &T_GEQ_DATA::hpfBypass},
                                Filter{LowPass, &T_GEQ_DATA::lpfFrequency, &T_GEQ_DATA::lpfBypass}}) {
        std::uint16_t const frequency = current->*filter.frequency;
        std::uint8_t const bypass = current->*filter.bypass;
        if (!full && frequency == previous->*filter.frequency && bypass == previous->*filter.bypass)
            continue;
        if (!full)
            draw(curve, filter.type, previous->*filter.frequency, 0, 0, previous->*filter.bypass, 0);
        draw(curve, filter.type, frequency, 0, 0, bypass, 1);
        previous->*filter.frequency = frequency;
        previous->*filter.bypass = bypass;
        changed = true;
    }

    // The larger count is walked so that notches dropped since the last call are still taken out:
    // going from 3 to 1 visits notches 1 and 2, which now count as bypassed. A cleared curve has
    // none to remove.
    int const notches = std::max(std::min<int>(current->notchCount, kGeqMaxNotches),
                                 full ? 0 : std::min<int>(previous->notchCount, kGeqMaxNotches));
    for (int notch = 0; notch < notches; ++notch) {
        std::uint16_t const frequency = current->notchFrequency[notch];
        std::uint8_t const q = current->notchQ[notch];
        std::uint8_t const bypass = notchBypass(*current, notch);
        std::uint8_t const shownBypass = notchBypass(*previous, notch);
        if (!full && frequency == previous->notchFrequency[notch] && q == previous->notchQ[notch] &&
            bypass == shownBypass)
            continue;
        if (!full)
            draw(curve, Notch, previous->notchFrequency[notch], 0, previous->notchQ[notch], shownBypass, 0);
        draw(curve, Notch, frequency, 0, q, bypass, 1);
        previous->notchFrequency[notch] = frequency;
        previous->notchQ[notch] = q;
        previous->notchBypass[notch] = current->notchBypass[notch];
        changed = true;
    }
    // Set only after the loop, because the shown bypass of a notch depends on the old count.
    previous->notchCount = current->notchCount;

    if (current->changeMark != previous->changeMark) {
        previous->changeMark = current->changeMark;
        changed = true;
    }
    return changed ? 1 : 0;
}
