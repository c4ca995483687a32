/*
 * Builds the drawn LFO curve in stages: a cycle of 256 samples from a fixed table or the user's
 * steps, a hold cycle taken from it, a polygon walked over the pixel columns, and last that
 * polygon scaled by the envelope. Nothing is kept between calls; each stage takes the result of
 * the one before as an argument. Levels run from -256 to 256 until levelY turns them into pixels,
 * which grow downward.
 */
#include "widgets/graphs/LfoWaveShape.h"

#include <algorithm>

namespace Widgets_vst_kelta_keltb::Lfo {

namespace {

// A ramp from v to next over count samples, truncating toward zero.
void pointConnect(Cycle& table, int index, int count, int v, int next)
{
    // The last sample stays one slope short of next, which the following step begins with. From
    // -256 to 0 over 85 samples, k = 10 gives -256 + 2560 / 85 = -226.
    for (int k = 0; k < count; ++k)
        table[index + k] = v + (k * (next - v)) / count;
}

bool isJump(const Cycle& samples, int i)
{
    // The last sample has no neighbour within the cycle, so wavePolygon tests it separately.
    return i + 1 < kSamples && std::abs(samples[i]) == 256 && samples[i + 1] == -samples[i];
}

bool keepsFirstSample(int wave)
{
    return wave == kTriangle || wave == kHalfTriangle || wave == kTrapezoid;
}

int fadeinoutScaling(float factor, int y, int centre)
{
    // Only the distance from the centre is scaled: y 20, centre 40 and factor 0.5 give -10 + 40 =
    // 30.
    return static_cast<int>((static_cast<float>(y - centre) / 20.0F) * ((factor * 20.0F) / 20.0F) * 20.0F +
                            static_cast<float>(centre));
}

} // namespace

Cycle userTable(const UserWave& user)
{
    Cycle table{};
    int const steps = std::min(user.stepCount, kUserSteps);
    if (steps <= 0)
        return table;
    int const n = kSamples / steps;
    int index = 0;
    for (int s = 0; s < steps; ++s) {
        // A step that no full step can follow takes all samples left: with n = 85, index 170 gives
        // 340 > 256 and so a count of 86.
        int const count = index + 2 * n > kSamples ? kSamples - index : n;
        int const v = user.values[static_cast<size_t>(s)];
        // The last step slopes towards the first, as the cycle repeats.
        int const next = user.values[static_cast<size_t>(s + 1 < steps ? s + 1 : 0)];
        bool ramp = false;
        switch (user.slopeMode) {
        case 0:
            break;
        case 1:
            ramp = v < next;
            break;
        case 2:
            ramp = next < v;
            break;
        case 3:
            ramp = true;
            break;
        default:
            // An unknown slope mode leaves at the first step, so the cycle is all zeros.
            return table;
        }
        if (ramp)
            pointConnect(table, index, count, v, next);
        else
            std::fill_n(table.begin() + index, count, v);
        index += count;
    }
    return table;
}

Cycle cycleArray(int wave, int phase, const Cycle& user)
{
    Cycle cycle{};
    if (wave < 0 || wave >= kNoWave)
        return cycle;
    const Cycle& table = wave == kUser ? user : waveTable(wave);
    // The second modulo brings negative sums into range: phase -1 starts at sample 255.
    for (int i = 0; i < kSamples; ++i)
        cycle[i] = table[((phase + i) % kSamples + kSamples) % kSamples];
    return cycle;
}

Cycle holdArray(int wave, int playMode, const Cycle& cycle)
{
    Cycle hold{};
    if (playMode == 1)
        hold.fill(keepsFirstSample(wave) ? cycle[0] : cycle[kSamples - 1]);
    return hold;
}

int levelY(int centre, int v)
{
    float const scaled = static_cast<float>(v) * 0.00390625F;
    // The 0.5 rounds before the cast cuts: for centre 40, level 256 gives 20.5 and so 20, level
    // -256 gives 60.
    return static_cast<int>(static_cast<double>(scaled) * -20.0 + (centre + 0.5));
}

void appendSample(QPolygon& polygon, int wave, int x, int v, int centre)
{
    int const y = levelY(centre, v);
    if (!polygon.isEmpty() && polygon.last().x() == x) {
        if (polygon.last().y() == y)
            return;
        int lowest = 0;
        int highest = 0;
        // Random and user waves have no extremes, so any y that differs from the last point's is
        // added to the column.
        if (waveExtremes(wave, lowest, highest) && v != lowest && v != highest)
            return;
    }
    polygon.append(QPoint(x, y));
}

QPolygon wavePolygon(const WaveShape& shape, const Cycle& cycle, const Cycle& hold, int width, int centre)
{
    QPolygon polygon;
    // Flat user steps at short intervals advance one column every 16 samples, the length of the
    // shortest step, instead of following interval.
    bool const userSteps = shape.wave == kUser && shape.slopeMode == 0 && shape.interval < 20.0F;
    const Cycle* samples = &cycle;
    int p = 0;
    int randomCycle = 0;
    int count = 0;
    while (shape.interval != 0.0F) {
        for (int i = 0; i < kSamples; ++i) {
            int const x = p + 2;
            if (x > width)
                return polygon;
            int const v = isRandomWave(shape.wave) ? (*samples)[randomCycle % kSamples] : (*samples)[i];
            appendSample(polygon, shape.wave, x, v, centre);
            ++count;
            if (userSteps) {
                if ((i + 1) % 16 == 0) {
                    if (shape.playMode == 0 || i != kSamples - 1)
                        appendSample(polygon, shape.wave, x, (*samples)[(i + 1) % kSamples], centre);
                    ++p;
                    count = 0;
                }
            } else if (static_cast<float>(count) >= shape.interval / 2.0F) {
                // A full column stays open at a jump, so the next sample lands on the same x and
                // the edge is vertical; count is not reset, so that sample then closes the column.
                bool const holdX = isSquareWave(shape.wave) && (isJump(*samples, i) || i == kSamples - 1);
                if (!holdX) {
                    ++p;
                    count = 0;
                }
            }
        }
        if (polygon.isEmpty() || width <= polygon.last().x())
            break;
        if (isRandomWave(shape.wave))
            ++randomCycle;
        if (shape.playMode == 1)
            samples = &hold;
    }
    return polygon;
}

QPolygon envelopePolygon(const QPolygon& wave, const std::vector<int>& handleX, int centre)
{
    QPolygon enveloped;
    if (handleX.size() < 2)
        return enveloped;
    bool const fourStages = handleX.size() >= 4;
    int const h0 = handleX[0];
    int const h1 = handleX[1];
    int const h2 = handleX.size() > 2 ? handleX[2] : 0;
    int const h3 = fourStages ? handleX[3] : 0;
    // Both counters move once a column, not once a point, so all points of a vertical edge get the
    // same factor.
    int fadeIn = 0;
    int fadeOut = h3 - h2;
    for (int index = 0; index < wave.size(); ++index) {
        int const x = wave[index].x();
        int y = wave[index].y();
        bool const columnEnds = index + 1 >= wave.size() || wave[index + 1].x() != x;
        if (x < h0)
            continue;
        if (x < h1) {
            if (h1 > h0)
                y = fadeinoutScaling(static_cast<float>(fadeIn) / static_cast<float>(h1 - h0), y, centre);
            if (columnEnds)
                ++fadeIn;
        } else if (fourStages && x >= h2 && h3 > h2) {
            y = fadeinoutScaling(static_cast<float>(fadeOut) / static_cast<float>(h3 - h2), y, centre);
            if (columnEnds)
                --fadeOut;
        }
        enveloped.append(QPoint(x, y));
        if (fourStages && index + 1 < wave.size() && wave[index + 1].x() > h3)
            break;
    }
    return enveloped;
}

} // namespace Widgets_vst_kelta_keltb::Lfo
