#pragma once

// What every table of drawn pictures must give a person, checked row by
// row: the picture has the row's size and whole cells; neither it nor any
// of its cells is a single flat colour (except a plain area and the blank
// of a font strip); its words never show its file name; a knob's pointer
// and a fader's handle move one way with the frame; a button's, lamp's,
// tab's or entry's states all look different; labels lie inside the
// picture; a picture drawn without an alpha channel looks as it does on a
// transparent ground. A table's paths are unique and none is in the common table.
// Used by the tests of every table's owner.
#include "widgets/pictures/CommonPictures.h"
#include "widgets/pictures/PictureCaptions.h"
#include "widgets/pictures/PictureDrawing.h"

#include <QImage>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace PictureChecks {

using namespace Pictures_vst_kelta_keltb;

inline QImage cellOf(const QImage& picture, const PictureRow& row, int frame, int category = 0)
{
    const int width = row.size.width() / std::max(1, row.categories);
    const int height = row.size.height() / std::max(1, row.frames);
    return picture.copy(category * width, frame * height, width, height);
}

inline bool isFlat(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

// The direction of the knob's pointer: the angle (clockwise from the
// knob's start at 7:30) of the white pixels' centre around the cell's centre.
inline std::optional<double> pointerAngle(const QImage& cell)
{
    double sx = 0;
    double sy = 0;
    int count = 0;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) {
            const QColor colour = QColor::fromRgba(cell.pixel(x, y));
            if (colour.alpha() > 200 && colour.red() > 228 && colour.green() > 228 && colour.blue() > 228) {
                sx += x;
                sy += y;
                ++count;
            }
        }
    if (count == 0)
        return std::nullopt;
    const double dx = sx / count - (cell.width() - 1) / 2.0;
    const double dy = (cell.height() - 1) / 2.0 - sy / count;
    const double counterclockwise = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    double clockwise = 225.0 - counterclockwise;
    while (clockwise < -45)
        clockwise += 360;
    while (clockwise >= 315)
        clockwise -= 360;
    return clockwise;
}

// The fader's handle: the middle of its light pixels along the fader
// (upright faders rise, so there the distance from the bottom).
inline double handlePlace(const QImage& cell)
{
    const bool horizontal = cell.width() >= cell.height();
    double sum = 0;
    int count = 0;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (qAlpha(cell.pixel(x, y)) > 200 && qGray(cell.pixel(x, y)) > 170) {
                sum += horizontal ? x : cell.height() - 1 - y;
                ++count;
            }
    return count > 0 ? sum / count : -1;
}

inline bool hasStates(PictureKind kind)
{
    return kind == PictureKind::Button || kind == PictureKind::Lamp || kind == PictureKind::Tab ||
           kind == PictureKind::Entry || kind == PictureKind::Spin || kind == PictureKind::Arrow ||
           kind == PictureKind::WaveShape || kind == PictureKind::Status;
}

// A row drawn without an alpha channel looks as it does on a transparent
// ground, which it covers with opaque paint everywhere.
inline void expectOpaqueAsOnClearGround(const PictureRow& row, const QImage& picture)
{
    if (picture.hasAlphaChannel())
        return;
    const QImage clear = drawPicture(row, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < clear.height(); ++y)
        for (int x = 0; x < clear.width(); ++x)
            if (qAlpha(clear.pixel(x, y)) != 255 || clear.pixel(x, y) != picture.pixel(x, y)) {
                ADD_FAILURE() << "drawn opaque, but (" << x << ", " << y << ") is " << std::hex
                              << clear.pixel(x, y) << " on a clear ground and " << picture.pixel(x, y);
                return;
            }
}

inline void expectRowReadable(const PictureRow& row)
{
    const QString path = QString::fromLatin1(row.path);
    SCOPED_TRACE(row.path);
    const QImage picture = drawPicture(row);
    ASSERT_EQ(picture.size(), row.size);
    expectOpaqueAsOnClearGround(row, picture);
    EXPECT_EQ(row.size.height() % std::max(1, row.frames), 0) << "frames of whole pixels";
    EXPECT_EQ(row.size.width() % std::max(1, row.categories), 0) << "categories of whole pixels";
    if (row.kind != PictureKind::Plain) {
        EXPECT_FALSE(isFlat(picture)) << "one flat colour";
        // Each state and value a person is shown, not only the whole strip.
        for (int category = 0; category < std::max(1, row.categories); ++category)
            for (int frame = 0; frame < std::max(1, row.frames); ++frame) {
                const bool blank = row.kind == PictureKind::Words &&
                                   frameCaption(captionOf(row), frame).trimmed().isEmpty();
                if (!blank) {
                    EXPECT_FALSE(isFlat(cellOf(picture, row, frame, category)))
                        << "frame " << frame << " of category " << category << " is one flat colour";
                }
            }
    }

    // The name as the files have it: with its underscores or its ".png".
    const QString stem = path.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
    QStringList words{captionOf(row)};
    for (const PictureLabel& label : row.labels)
        words << QString::fromUtf8(label.text);
    for (const QString& text : words) {
        if (stem.contains(QLatin1Char('_'))) {
            EXPECT_FALSE(text.contains(stem, Qt::CaseInsensitive)) << text.toStdString();
        }
        EXPECT_FALSE(text.contains(QLatin1String("img/"), Qt::CaseInsensitive)) << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String(".png"), Qt::CaseInsensitive)) << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String("srdn"), Qt::CaseInsensitive)) << text.toStdString();
    }
    for (const PictureLabel& label : row.labels)
        EXPECT_TRUE(QRect(QPoint(), row.size).contains(label.place)) << label.text;

    if (row.kind == PictureKind::Knob || row.kind == PictureKind::CentreKnob ||
        row.kind == PictureKind::PointerKnob || row.kind == PictureKind::PopupKnob) {
        double previous = -90;
        for (int frame = 0; frame < row.frames; frame += std::max(1, row.frames / 12)) {
            const std::optional<double> angle = pointerAngle(cellOf(picture, row, frame));
            ASSERT_TRUE(angle.has_value()) << "frame " << frame << " shows no pointer";
            EXPECT_GE(*angle, previous) << "frame " << frame;
            previous = *angle;
        }
        const std::optional<double> last = pointerAngle(cellOf(picture, row, row.frames - 1));
        ASSERT_TRUE(last.has_value());
        EXPECT_GT(*last, *pointerAngle(cellOf(picture, row, 0)) + 180)
            << "the pointer turns through the range";
    }
    if (row.kind == PictureKind::Fader && row.frames > 1) {
        double previous = -1;
        for (int frame = 0; frame < row.frames; ++frame) {
            const double place = handlePlace(cellOf(picture, row, frame));
            ASSERT_GE(place, 0) << "frame " << frame << " shows no handle";
            EXPECT_GE(place, previous) << "frame " << frame;
            previous = place;
        }
        EXPECT_GT(previous, handlePlace(cellOf(picture, row, 0))) << "the handle moves";
    }
    if (hasStates(row.kind) && row.frames > 1) {
        for (int category = 0; category < std::max(1, row.categories); ++category)
            for (int a = 0; a < row.frames; ++a)
                for (int b = a + 1; b < row.frames; ++b)
                    EXPECT_NE(cellOf(picture, row, a, category), cellOf(picture, row, b, category))
                        << "states " << a << " and " << b << " of category " << category << " look alike";
    }
}

// Every button of a window's table shows its words or symbol: none is so
// small for them that a dot stands in their stead (the frame would look
// as it does with words far too long for any button).
inline void expectButtonWordsFit(PictureTable table)
{
    for (const PictureRow& row : table) {
        if (row.kind != PictureKind::Button)
            continue;
        SCOPED_TRACE(row.path);
        const QImage picture = drawPicture(row);
        const QString caption = captionOf(row);
        QStringList tooLong;
        for (int frame = 0; frame < std::max(1, row.frames); ++frame)
            tooLong << QString(200, QLatin1Char('W'));
        const QByteArray overflow = tooLong.join(QLatin1Char('|')).toUtf8();
        PictureRow dotted = row;
        dotted.caption = overflow.constData();
        const QImage dots = drawPicture(dotted);
        for (int category = 0; category < std::max(1, row.categories); ++category)
            for (int frame = 0; frame < std::max(1, row.frames); ++frame)
                if (!frameCaption(caption, frame).isEmpty()) {
                    EXPECT_NE(cellOf(picture, row, frame, category), cellOf(dots, row, frame, category))
                        << "the words \"" << frameCaption(caption, frame).toStdString() << "\" of frame " << frame
                        << " do not fit: a dot stands in their stead";
                }
    }
}

// Every row of a table, and its paths unique and apart from the common ones.
inline void expectTableReadable(PictureTable table)
{
    QSet<QString> paths;
    for (const PictureRow& row : commonPictures())
        paths.insert(QString::fromLatin1(row.path));
    if (table.data() == commonPictures().data())
        paths.clear();
    for (const PictureRow& row : table) {
        const QString path = QString::fromLatin1(row.path);
        EXPECT_TRUE(path.startsWith(QLatin1String(":/img/"))) << row.path;
        EXPECT_FALSE(paths.contains(path)) << row.path << " named twice";
        paths.insert(path);
        expectRowReadable(row);
    }
}

} // namespace PictureChecks
