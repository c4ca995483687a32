#include "fuzz/FuzzBytes.h"
#include "widgets/eqmath/EqGain.h"
#include "widgets/eqmath/GeqGain.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// A curve array larger than any valid curve, so that a point count the
// calculation should refuse (up to 1023) stays inside the caller's array
// and only an unchecked write into the scratch or past the count is found.
constexpr int kRoom = 1024;

std::int32_t gainFrom(FuzzBytes& in)
{
    std::uint32_t const high = in.word();
    return static_cast<std::int32_t>(high << 16 | in.word());
}

T_EQ_BAND bandFrom(FuzzBytes& in)
{
    T_EQ_BAND band{};
    band.group = in.byte();
    band.type = in.byte();
    band.gain = gainFrom(in);
    band.frequency = in.word();
    band.q = in.byte();
    band.kind = in.byte();
    band.parallel = in.byte();
    band.enable = in.byte();
    band.bypass = in.byte();
    return band;
}

T_GEQ_DATA graphicFrom(FuzzBytes& in)
{
    T_GEQ_DATA state{};
    state.layout = in.byte();
    state.notchCount = in.byte();
    for (int band = 0; band < kGeqMaxBands; ++band) {
        std::uint8_t const bits = in.byte();
        state.bandBypass[band] = bits & 1;
        // Mostly small gains, now and then any value.
        state.bandGain[band] = bits & 2 ? gainFrom(in) : static_cast<std::int8_t>(in.byte()) * 50;
    }
    for (int notch = 0; notch < kGeqMaxNotches; ++notch) {
        state.notchFrequency[notch] = in.word();
        state.notchQ[notch] = in.byte();
        state.notchBypass[notch] = in.byte();
    }
    state.hpfFrequency = in.word();
    state.lpfFrequency = in.word();
    state.hpfBypass = in.byte();
    state.lpfBypass = in.byte();
    state.changeMark = in.byte();
    return state;
}

} // namespace

// The input: the curve (point count, first and last frequency step), the
// band list (count, folding, then as many bands as the bytes hold), then
// graphic-EQ states drawn one after the other onto one curve.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes in(data, size);
    std::vector<std::int32_t> gains(kRoom, 0);
    T_GAINGRAPH_AREA curve{gains.data(), in.word() % kRoom, in.word(), in.word()};

    T_EQ_BAND_LIST list{};
    list.bandCount = in.byte();
    list.foldNegative = in.byte();
    for (int band = 0; band < kMaxEqBands && !in.empty(); ++band)
        list.bands[band] = bandFrom(in);
    Calc_EQGain(&curve, &list);

    T_GEQ_DATA shown{};
    std::uint8_t const force = in.byte();
    Calc_GEQGain(&curve, force & 1 ? nullptr : &shown, &shown, force);
    while (!in.empty()) {
        T_GEQ_DATA const next = graphicFrom(in);
        Calc_GEQGain(&curve, &shown, &next, in.byte() & 1);
    }
    return 0;
}
