/*
 * Translates an older effect into one of this instrument, first its type pair and then its
 * parameters. getConvertionInfomation looks up the new pair and a kind number; convertType stores
 * the pair, and convertParameters lets the kind decide which parameters are moved, rescaled or
 * taken from a template. The lookup has to come before convertType, which overwrites the pair it
 * is given. Equaliser values are matched to the nearest entry of this instrument's scales.
 */
#include "model/appcs/EffectConverter.h"

#include "servers/contsrv/files/ContResult.h"

#include <cmath>
#include <iterator>

namespace ContSrv_vst_kelta_keltb {

namespace {

// The kind travels through ConvertionInfomation to convertKind. The row {5, 9, 3, 0, 2} turns the
// older pair 5, 9 into 3, 0 and has its parameters handled as kind 2.
struct EffectTypeRow {
    uint8_t sourceMsb;
    uint8_t sourceLsb;
    uint8_t msb;
    uint8_t lsb;
    uint16_t kind;
};

// Older type pair -> this instrument's type pair and how the parameters follow.
// Rows of one older MSB are in the order of the older type list.
constexpr EffectTypeRow EffectTypeTable[] = {
    {1, 0, 1, 2, 0}, {1, 1, 1, 2, 0}, {1, 16, 1, 18, 0}, {1, 17, 1, 18, 0}, {1, 18, 1, 18, 0}, {1, 32, 1, 48, 0}, {1, 33, 1, 48, 0}, {1, 48, 1, 32, 1}, {1, 64, 1, 64, 0}, {1, 65, 1, 64, 0}, {1, 66, 1, 64, 0}, {1, 67, 1, 64, 0}, {1, 2, 1, 1, 0}, {1, 19, 1, 17, 0}, {1, 49, 1, 32, 0}, {1, 8, 1, 0, 0}, {1, 9, 1, 0, 0}, {1, 24, 1, 16, 0}, {1, 25, 1, 16, 0}, {1, 56, 1, 32, 1},
    {2, 0, 2, 80, 0}, {2, 16, 2, 64, 0}, {2, 24, 2, 72, 0}, {2, 32, 0, 0, 0}, {2, 48, 2, 0, 0}, {2, 64, 2, 48, 0}, {2, 72, 2, 48, 1}, {2, 80, 2, 32, 0}, {2, 88, 2, 40, 0}, {2, 96, 2, 16, 0},
    {3, 0, 13, 80, 0}, {3, 1, 13, 80, 0}, {3, 16, 0, 0, 0}, {3, 32, 0, 0, 0},
    {4, 0, 0, 0, 0}, {4, 1, 0, 0, 0}, {4, 2, 0, 0, 0},
    {5, 0, 3, 16, 2}, {5, 1, 3, 16, 2}, {5, 2, 3, 16, 2}, {5, 8, 3, 16, 2}, {5, 9, 3, 0, 2}, {5, 16, 3, 32, 0}, {5, 17, 3, 32, 0}, {5, 18, 3, 32, 0}, {5, 24, 3, 32, 0}, {5, 32, 3, 48, 0}, {5, 48, 3, 64, 0},
    {6, 0, 4, 16, 1}, {6, 1, 4, 16, 1}, {6, 8, 4, 16, 1}, {6, 16, 4, 16, 0}, {6, 32, 4, 0, 0}, {6, 33, 4, 0, 0}, {6, 34, 4, 0, 0}, {6, 80, 4, 32, 0}, {6, 96, 4, 48, 0},
    {7, 0, 5, 0, 1}, {7, 8, 5, 0, 1}, {7, 32, 5, 16, 0}, {7, 33, 5, 16, 0}, {7, 48, 5, 0, 0}, {7, 49, 5, 0, 0}, {7, 80, 5, 32, 0}, {7, 96, 5, 48, 0},
    {8, 0, 6, 16, 0}, {8, 16, 6, 0, 1}, {8, 17, 6, 0, 0}, {8, 80, 6, 32, 1}, {8, 81, 6, 32, 1}, {8, 82, 6, 32, 1}, {8, 83, 6, 32, 1}, {8, 96, 6, 32, 1}, {8, 97, 6, 32, 1}, {8, 98, 6, 32, 1}, {8, 99, 6, 32, 1}, {8, 112, 6, 32, 1}, {8, 113, 6, 32, 1}, {8, 114, 6, 32, 0},
    {9, 0, 7, 32, 6}, {9, 1, 7, 32, 0}, {9, 16, 7, 48, 0}, {9, 32, 7, 32, 6}, {9, 48, 7, 32, 7}, {9, 49, 7, 16, 0}, {9, 64, 7, 48, 8}, {9, 65, 7, 48, 8},
    {10, 0, 8, 16, 0}, {10, 32, 0, 0, 0}, {10, 64, 7, 48, 9}, {10, 65, 7, 48, 9}, {10, 80, 8, 32, 1}, {10, 81, 8, 32, 1},
    {11, 0, 13, 64, 1}, {11, 1, 13, 64, 3},
    {12, 0, 10, 0, 1}, {12, 1, 10, 0, 1}, {12, 2, 10, 0, 1}, {12, 32, 10, 0, 0}, {12, 33, 10, 0, 0}, {12, 16, 10, 16, 1}, {12, 17, 10, 16, 1}, {12, 18, 10, 16, 1}, {12, 48, 10, 16, 0}, {12, 49, 10, 16, 0}, {12, 64, 10, 16, 1}, {12, 65, 10, 16, 1},
    {13, 0, 11, 0, 0}, {13, 16, 0, 0, 0}, {13, 32, 11, 16, 0}, {13, 48, 0, 0, 0}, {13, 80, 11, 32, 0},
    {14, 0, 0, 0, 0}, {14, 16, 12, 48, 0}, {14, 32, 12, 96, 0}, {14, 48, 0, 0, 0}, {14, 64, 12, 64, 0}, {14, 80, 12, 80, 0},
    {15, 0, 13, 0, 4}, {15, 1, 13, 0, 5}, {15, 16, 13, 16, 0}, {15, 32, 0, 0, 0}, {15, 48, 0, 0, 0}, {15, 64, 13, 32, 0}, {15, 80, 0, 0, 0}, {15, 96, 13, 48, 0}, {15, 112, 12, 0, 0}, {15, 113, 12, 16, 0}, {15, 120, 12, 32, 0},
};
// Catches a row lost or doubled in an edit. Rows that lead to 0, 0, such as the one for 2, 32,
// still count as found, unlike a pair that has no row.
static_assert(std::size(EffectTypeTable) == 129);

// The older EQ frequencies, in Hz.
constexpr double OlderEqFrequencies[] = {
    20,   22,   25,   28,   32,   36,   40,   45,   50,   56,    63,    70,    80,    90,    100,   110,
    125,  140,  160,  180,  200,  225,  250,  280,  315,  355,   400,   450,   500,   560,   630,   700,
    800,  900,  1000, 1100, 1200, 1400, 1600, 1800, 2000, 2200,  2500,  2800,  3200,  3600,  4000,  4500,
    5000, 5600, 6300, 7000, 8000, 9000, 10000, 11000, 12000, 14000, 16000, 18000, 20000};
// The older parameter is an index into this list, from 0 for 20 Hz to 60 for 20000 Hz, so the
// order and number of entries must stay.
static_assert(std::size(OlderEqFrequencies) == 61);

// One decade of the preferred numbers of this instrument's EQ frequencies.
constexpr double PreferredNumbers[] = {1.00, 1.06, 1.12, 1.18, 1.25, 1.32, 1.40, 1.50, 1.60, 1.70,
                                       1.80, 1.90, 2.00, 2.12, 2.24, 2.36, 2.50, 2.65, 2.80, 3.00,
                                       3.15, 3.35, 3.55, 3.75, 4.00, 4.25, 4.50, 4.75, 5.00, 5.30,
                                       5.60, 6.00, 6.30, 6.70, 7.10, 7.50, 8.00, 8.50, 9.00, 9.50};
constexpr size_t PerDecade = std::size(PreferredNumbers);
// This instrument's EQ frequencies run from 16.0 Hz (the ninth number of the
// decade from 10 Hz) to 40.0 kHz.
constexpr size_t EqFrequencyFirst = 8;
// The last index, 136, is position 144 in the decades: number 24 of the fourth decade, 4.00 × 10 ×
// 1000 = 40000 Hz.
constexpr size_t EqFrequencySum = 137;
// Index 0 is a Q of 0.50, 12 is 1.00 and the last, 60, is 16.00.
constexpr size_t EqQSum = 61;

double eqFrequency(size_t index)
{
    // The remainder picks the preferred number and the whole division picks the decade. Index 72
    // is position 80, so 1.00 × 10 × 100 = 1000 Hz.
    const size_t position = index + EqFrequencyFirst;
    return PreferredNumbers[position % PerDecade] * 10.0 * std::pow(10.0, static_cast<double>(position / PerDecade));
}

// 0.50 × 2^(k/12), to two decimals.
double eqQ(size_t index)
{
    return std::round(0.5 * std::pow(2.0, static_cast<double>(index) / 12.0) * 100.0) / 100.0;
}

// The first index of the entry nearest to value.
int16_t nearest(double value, size_t sum, double (*entry)(size_t))
{
    size_t best = 0;
    for (size_t index = 0; index < sum; ++index) {
        const double distance = std::fabs(entry(index) - value);
        // The strict comparison keeps the lower index on a tie. For 22 Hz, 22.4 at index 6 is
        // nearer than 21.2 at index 5, so 6 wins.
        if (distance < std::fabs(entry(best) - value))
            best = index;
        // An exact hit cannot be bettered, so the rest of the scan is saved.
        if (distance == 0)
            break;
    }
    return static_cast<int16_t>(best);
}

// Parameters numbered 1 to 16 as the conversions name them.
class Parameters {
public:
    // Copies the older values before anything is written. The conversions can then set parameters
    // in any order, even where a target is also the source of a later step.
    Parameters(EffectParameterArea area, const EffectConverter::TemplateValues& templates)
        : m_area(area), m_templates(templates)
    {
        for (uint16_t index = 0; index < EffectParameterArea::Sum; ++index)
            m_before[index] = area.get(index);
    }
    // Reads the copy, so it gives the older value even after set has changed that parameter.
    int16_t p(uint16_t number) const { return m_before[number - 1]; }
    void set(uint16_t number, int16_t value) { m_area.set(number - 1, value); }
    void fromTemplate(std::initializer_list<uint16_t> numbers)
    {
        for (uint16_t number : numbers)
            set(number, m_templates[number - 1]);
    }

private:
    EffectParameterArea m_area;
    // Held by reference, so the template values must outlive this object.
    const EffectConverter::TemplateValues& m_templates;
    std::array<int16_t, EffectParameterArea::Sum> m_before{};
};

// A parameter that a case does not name keeps its older value, and an unknown kind changes
// nothing.
void convertKind(Parameters& q, uint16_t kind)
{
    using C = EffectConverter;
    switch (kind) {
    case C::Kind_Template:
        q.fromTemplate({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
        break;
    // Older parameters 2, 3 and 4 move up by one place. Read from the live area, 4 and 5 would
    // both end up with the older 2.
    case C::Kind_Chorus:
        q.set(3, q.p(2));
        q.set(4, q.p(3));
        q.set(5, q.p(4));
        q.fromTemplate({2});
        break;
    // Parameters 2 and 3 change places here, which works without a temporary because p reads the
    // copy.
    case C::Kind_PitchToChorus:
        q.set(3, q.p(2));
        q.set(2, q.p(3));
        q.set(6, q.p(4));
        q.set(4, q.p(5));
        q.fromTemplate({5, 7, 8});
        break;
    // The three bands are regrouped as frequency and gain pairs at 1 and 2, 7 and 8, and 12 and
    // 13, with the one older Q going to 6. Parameters 15 and 16 stay as they were.
    case C::Kind_Band3Eq:
        q.set(1, C::convertEqFreq(q.p(6)));
        q.set(2, C::convertEqGain(q.p(1)));
        q.set(6, C::convertEqQ(q.p(4)));
        q.set(7, C::convertEqFreq(q.p(2)));
        q.set(8, C::convertEqGain(q.p(3)));
        q.set(12, C::convertEqFreq(q.p(7)));
        q.set(13, C::convertEqGain(q.p(5)));
        q.fromTemplate({3, 4, 5, 9, 10, 11, 14});
        break;
    // There is no older middle band, so 6, 7 and 8 come from the template.
    case C::Kind_Band2Eq:
        q.set(1, C::convertEqFreq(q.p(1)));
        q.set(2, C::convertEqGain(q.p(2)));
        q.set(12, C::convertEqFreq(q.p(3)));
        q.set(13, C::convertEqGain(q.p(4)));
        q.fromTemplate({3, 4, 5, 6, 7, 8, 9, 10, 11, 14});
        break;
    case C::Kind_CompDist1:
        q.set(15, 0);
        q.fromTemplate({12, 13, 14});
        break;
    case C::Kind_CompDist2:
        q.set(4, q.p(3));
        q.set(5, q.p(4));
        q.set(15, 0);
        q.fromTemplate({2, 3, 7, 8, 9, 12, 13, 14});
        break;
    // The older 6 becomes a percentage in 1, and the older 1 to 4 move to 6 to 9. Number 10 is
    // left as it was.
    case C::Kind_CompDistDelay1:
        q.set(1, C::convertPercent(q.p(6)));
        q.set(6, q.p(1));
        q.set(7, q.p(2));
        q.set(8, q.p(3));
        q.set(9, q.p(4));
        q.fromTemplate({2, 3, 4, 5, 11, 12, 13});
        break;
    // The one older value in 1 is spread over 6, 7 and 8.
    case C::Kind_CompDistDelay2:
        q.set(1, C::convertPercent(q.p(4)));
        q.set(6, q.p(1));
        q.set(7, q.p(1));
        q.set(8, q.p(1));
        q.set(9, q.p(2));
        q.fromTemplate({2, 3, 4, 5, 11, 12});
        break;
    default:
        break;
    }
}

} // namespace

int16_t EffectParameterArea::get(uint16_t index) const
{
    if (!m_bytes || index >= Sum)
        return 0;
    // The first byte carries the bits from 7 upwards: bytes 2 and 44 give 2 × 128 + 44 = 300.
    // Without bytes or beyond the last index the answer is 0.
    return static_cast<int16_t>((m_bytes[2 * index] << 7) | m_bytes[2 * index + 1]);
}

void EffectParameterArea::set(uint16_t index, int16_t value)
{
    if (!m_bytes || index >= Sum)
        return;
    // Eight high and seven low bits are stored, so values from 0 to 32767 come back from get
    // unchanged. The unsigned copy keeps the shift free of sign bits.
    const auto v = static_cast<uint16_t>(value);
    m_bytes[2 * index] = static_cast<unsigned char>((v >> 7) & 0xFF);
    m_bytes[2 * index + 1] = static_cast<unsigned char>(v & 0x7F);
}

uint32_t EffectConverter::doNothing()
{
    return ContRes_DoNothing;
}

// An unknown pair gives false and leaves information untouched, so the result must be tested
// before it is used.
bool EffectConverter::getConvertionInfomation(ConvertionInfomation& information, uint8_t msb, uint8_t lsb)
{
    for (const EffectTypeRow& row : EffectTypeTable)
        if (row.sourceMsb == msb && row.sourceLsb == lsb) {
            information = {row.msb, row.lsb, row.kind};
            return true;
        }
    return false;
}

void EffectConverter::convertType(uint8_t& msb, uint8_t& lsb, const ConvertionInfomation& information)
{
    msb = information.msb;
    lsb = information.lsb;
}

// Rewrites the parameters in place and answers ContRes_Success for an unknown kind too. A second
// call on the same bytes would treat converted values as older ones.
uint32_t EffectConverter::convertParameters(unsigned char* parameters, const TemplateValues& templates, uint16_t kind)
{
    Parameters values(EffectParameterArea(parameters), templates);
    convertKind(values, kind);
    return ContRes_Success;
}

int16_t EffectConverter::convertEqFreq(int16_t older)
{
    // An index outside the older list gives 0, which is this instrument's lowest frequency, 16.0
    // Hz. The older index 34 is 1000 Hz and becomes 72.
    if (older < 0 || older >= static_cast<int16_t>(std::size(OlderEqFrequencies)))
        return 0;
    return nearest(OlderEqFrequencies[older], EqFrequencySum, eqFrequency);
}

int16_t EffectConverter::convertEqGain(int16_t older)
{
    // One older step becomes ten and 64 lands on 180, so 52 gives 60 and 76 gives 300.
    return static_cast<int16_t>((older - 64) * 10 + 180);
}

int16_t EffectConverter::convertEqQ(int16_t older)
{
    // The older Q is in tenths: 10 means 1.0 and becomes index 12, and 7 means 0.7 and becomes
    // index 6, whose Q is 0.71.
    return nearest(older / 10.0, EqQSum, eqQ);
}

int16_t EffectConverter::convertPercent(int16_t older)
{
    // Scales 0 to 127 onto 0 to 100. The cast cuts the fraction off, so the added 0.5 rounds: 64
    // is 50.39 and gives 50, and 127 gives 100.
    return static_cast<int16_t>(older / 127.0 * 100.0 + 0.5);
}

} // namespace ContSrv_vst_kelta_keltb
