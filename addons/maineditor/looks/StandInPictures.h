#pragma once

// Generated stand-ins for the pictures the build does not hold. A table
// names each picture by resource path with its size, its cells (frames
// stacked from top to bottom, image categories side by side) and the colour
// of its first cell; the table's look says how the cells are told apart.
// picture() gives the resource when it is there, otherwise the table's
// stand-in, drawn once and then shared through QPixmapCache under the
// table's own cache name (one path may look different in two tables). An
// unknown path gives a null picture. Paths are taken as forms write them:
// ":img/x" names ":/img/x". GUI thread only.

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QtGui/qrgb.h>

#include <span>

namespace Looks_vst_kelta_keltb {

struct StandInPicture {
    const char* path;
    QSize size;     // the whole picture
    int frames;     // cells stacked from top to bottom
    int categories; // cells side by side
    QRgb colour;    // the first cell's colour
};

// Frame f of n in category c is filled with the colour made lighter by
// 100 + frameSpread * f / d + categoryStep * c percent, where d is n - 1
// when spreadToLastFrame (the last frame takes the whole spread) and n
// otherwise.
struct StandInLook {
    int frameSpread;
    bool spreadToLastFrame;
    int categoryStep;
    bool outlined; // every cell outlined in the first cell's colour made 160 percent darker
};

// Plain bands, each frame a shade lighter than the one above.
inline constexpr StandInLook BandedLook{60, false, 0, false};

struct StandInTable {
    const char* cacheName;
    StandInLook look;
    std::span<const StandInPicture> pictures;
};

QPixmap picture(const QString& path, const StandInTable& table);

// ":x" becomes ":/x"; other paths are returned unchanged.
QString resourcePath(const QString& path);

} // namespace Looks_vst_kelta_keltb
