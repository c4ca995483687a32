#include "widgets/pictures/PictureTextFit.h"

#include "widgets/pictures/PictureDrawing.h"
#include "widgets/pictures/PictureText.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

namespace Pictures_vst_kelta_keltb {

namespace {

// Values measured once a process and then shared by every editor in it.
// The map is read and written under the mutex; the measuring is done
// outside it, so two threads measuring the same key at once both find the
// same value.
template <class Key, class Value> class Remembered {
public:
    template <class Measure> Value get(const Key& key, Measure measure)
    {
        {
            const std::lock_guard lock(m_mutex);
            if (const auto found = m_values.find(key); found != m_values.end())
                return found->second;
        }
        const Value value = measure();
        const std::lock_guard lock(m_mutex);
        m_values.emplace(key, value);
        return value;
    }

private:
    std::mutex m_mutex;
    std::map<Key, Value> m_values;
};

// The room one line of the font takes above and below its base line, by
// size and weight.
double lineHeight(int pixels, bool bold)
{
    static Remembered<std::tuple<int, bool>, double> heights;
    return heights.get({pixels, bold}, [&] {
        const QFontMetricsF metrics(pictureFont(pixels, bold));
        return metrics.capHeight() + metrics.descent();
    });
}

double advance(const QString& text, int pixels, bool bold)
{
    return QFontMetricsF(pictureFont(pixels, bold)).horizontalAdvance(text);
}

// The largest size no greater than maxPixels whose line fits the height;
// below MinTextPixels when none does.
int tallestFitting(double height, int maxPixels, bool bold)
{
    int pixels = maxPixels;
    while (pixels >= MinTextPixels && lineHeight(pixels, bold) > height + 1)
        --pixels;
    return pixels;
}

int searchedPixels(double width, double height, const QString& text, int maxPixels, bool bold)
{
    const int tallest = tallestFitting(height, maxPixels, bold);
    if (tallest < MinTextPixels)
        return 0;
    const double widest = advance(text, tallest, bold);
    if (widest <= width)
        return tallest;
    const auto fits = [&](int pixels) { return advance(text, pixels, bold) <= width; };
    // The width scales about with the size: start where it says and move
    // to the largest fitting size, below the one that did not fit.
    int pixels = std::clamp(int(std::floor(tallest * width / widest)), MinTextPixels, tallest - 1);
    if (fits(pixels)) {
        while (pixels + 1 < tallest && fits(pixels + 1))
            ++pixels;
        return pixels;
    }
    while (--pixels >= MinTextPixels)
        if (fits(pixels))
            return pixels;
    return 0;
}

} // namespace

int fittedPixels(const QRectF& box, const QString& text, int maxPixels, bool bold)
{
    // No words take less than no room.
    if (text.isEmpty() || box.width() < 0)
        return 0;
    // The frames of a picture often write the same words in boxes alike.
    static Remembered<std::tuple<QString, double, double, int, bool>, int> fitted;
    return fitted.get({text, box.width(), box.height(), maxPixels, bold},
                      [&] { return searchedPixels(box.width(), box.height(), text, maxPixels, bold); });
}

} // namespace Pictures_vst_kelta_keltb
