#include "widgets/pictures/PictureTextFit.h"

#include "widgets/pictures/PictureDrawing.h"
#include "widgets/pictures/PictureLine.h"
#include "widgets/pictures/PictureTextStore.h"

#include <map>
#include <mutex>
#include <tuple>

namespace Pictures_vst_kelta_keltb {

namespace {

// The room one line of the font takes above and below its base line, by
// size and weight, measured once a process and then shared by every editor
// in it. The map is read and written under the mutex; the measuring is
// done outside it, so two threads measuring the same size at once both
// find the same value.
double lineHeight(int pixels, bool bold)
{
    static std::mutex mutex;
    static std::map<std::tuple<int, bool>, double> heights;
    const std::tuple key(pixels, bold);
    {
        const std::lock_guard lock(mutex);
        if (const auto found = heights.find(key); found != heights.end())
            return found->second;
    }
    const QRawFont font = sizedFont(referenceFont(bold), pixels);
    const double height = font.capHeight() + font.descent();
    const std::lock_guard lock(mutex);
    heights.emplace(key, height);
    return height;
}

} // namespace

int fittedPixels(const QRectF& box, const PictureLine& line, int maxPixels, bool bold)
{
    // No words take less than no room.
    if (line.isEmpty() || box.width() < 0)
        return 0;
    int pixels = maxPixels;
    while (pixels >= MinTextPixels && lineHeight(pixels, bold) > box.height() + 1)
        --pixels;
    while (pixels >= MinTextPixels && line.advance(pixels) > box.width())
        --pixels;
    return pixels >= MinTextPixels ? pixels : 0;
}

} // namespace Pictures_vst_kelta_keltb
