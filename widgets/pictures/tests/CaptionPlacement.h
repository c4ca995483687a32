#pragma once

// Whether the captions a stand-in background draws belong to the controls
// standing on it, as a person sees them on the grabbed window: each caption
// over or beside the control it names and nearer to it than any other
// caption of its kind, every caption's words drawn (they fit their place)
// and not covered by a control, no caption over another, and a dialog's
// close box in its title band beside the title. Used by the tests of windows whose captions are the picture
// maker's labels.
#include "widgets/pictures/PictureRow.h"
#include "widgets/pictures/tests/TextInk.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

namespace CaptionPlacement {

using Pictures_vst_kelta_keltb::LabelStyle;
using Pictures_vst_kelta_keltb::PictureLabel;

// How far a caption may stand from the control it names.
constexpr int Reach = 8;

struct Named {
    const char* control; // object name of a widget on the frame
    const char* caption; // the words of its label
};

inline bool isWords(const PictureLabel& label)
{
    return label.style == LabelStyle::Heading || label.style == LabelStyle::Caption ||
           label.style == LabelStyle::Beside || label.style == LabelStyle::Column;
}

inline std::optional<PictureLabel> labelOf(std::span<const PictureLabel> labels, std::string_view text)
{
    for (const PictureLabel& label : labels)
        if (text == label.text)
            return label;
    return std::nullopt;
}

// The labels of the picture of the path among the rows; none when no row
// has that path.
inline std::span<const PictureLabel> labelsOf(Pictures_vst_kelta_keltb::PictureTable rows, std::string_view path)
{
    for (const Pictures_vst_kelta_keltb::PictureRow& row : rows)
        if (path == row.path)
            return row.labels;
    return {};
}

// The gap between two rectangles: 0 when they touch or overlap.
inline int gapBetween(const QRect& a, const QRect& b)
{
    const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return std::max(dx, dy);
}

// The smallest rectangle round the words drawn in the place (both in the
// window's pixels, whatever density the grab was made at): the pixels far
// from the ground at its top left corner; empty where there are none.
inline QRect wordsBox(const QImage& grabbed, const QRect& place)
{
    const QRect inside = TextInk::pixelsOf(grabbed, place);
    if (inside.isEmpty())
        return {};
    const int ground = qGray(grabbed.pixel(inside.topLeft()));
    QRect ink;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (std::abs(qGray(grabbed.pixel(x, y)) - ground) >= 70)
                ink |= QRect(x, y, 1, 1);
    if (ink.isEmpty())
        return {};
    const qreal ratio = grabbed.devicePixelRatio();
    return {QPoint(int(ink.left() / ratio), int(ink.top() / ratio)),
            QPoint(int(ink.right() / ratio), int(ink.bottom() / ratio))};
}

// Whether the place shows words: some pixel far from the ground around it.
inline bool showsWords(const QImage& grabbed, const QRect& place)
{
    return !wordsBox(grabbed, place).isEmpty();
}

// Of the pixels of the words the background draws in the place (in the
// window's pixels), the share that the grabbed frame shows otherwise
// (covered by a control); -1 when the background draws no words there
// (they did not fit). Each picture's pixels are read at its own density.
inline double coveredShare(const QImage& background, const QImage& grabbed, const QRect& place)
{
    const QRect inside = TextInk::pixelsOf(background, place);
    if (inside.isEmpty())
        return -1;
    const qreal scale = grabbed.devicePixelRatio() / background.devicePixelRatio();
    const auto grabbedPixel = [&](int x, int y) {
        return grabbed.pixel(std::min(int((x + 0.5) * scale), grabbed.width() - 1),
                             std::min(int((y + 0.5) * scale), grabbed.height() - 1));
    };
    const int ground = qGray(background.pixel(inside.topLeft()));
    int ink = 0;
    int covered = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (std::abs(qGray(background.pixel(x, y)) - ground) >= 70) {
                ++ink;
                covered += std::abs(qGray(background.pixel(x, y)) - qGray(grabbedPixel(x, y))) > 40 ? 1 : 0;
            }
    return ink == 0 ? -1 : double(covered) / ink;
}

// Of the labels of the text (a page may name several controls alike), the
// one nearest to the place; none when no label has the text.
inline std::optional<PictureLabel> nearestLabelOf(std::span<const PictureLabel> labels, std::string_view text,
                                                  const QRect& place)
{
    std::optional<PictureLabel> nearest;
    for (const PictureLabel& label : labels)
        if (text == label.text && (!nearest || gapBetween(label.place, place) < gapBetween(nearest->place, place)))
            nearest = label;
    return nearest;
}

// The words of the caption nearest to the place (the first of those as
// near).
inline std::string_view nearestCaption(std::span<const PictureLabel> labels, const QRect& place)
{
    int nearest = std::numeric_limits<int>::max();
    std::string_view text;
    for (const PictureLabel& label : labels)
        if (gapBetween(label.place, place) < nearest) {
            nearest = gapBetween(label.place, place);
            text = label.text;
        }
    return text;
}

// On the grabbed picture of the background: every caption's words drawn,
// fitting their place and not covered, and no caption over another.
inline void expectCaptionsDrawnApart(const QImage& background, const QImage& grabbed,
                                     std::span<const PictureLabel> labels)
{
    for (const PictureLabel& label : labels) {
        SCOPED_TRACE(label.text);
        const double covered = coveredShare(background, grabbed, label.place);
        EXPECT_GE(covered, 0) << "the words do not fit their place";
        EXPECT_LE(covered, 0.1) << "something covers the words";
        for (const PictureLabel& other : labels)
            if (&other != &label) {
                EXPECT_FALSE(label.place.intersects(other.place)) << "over " << other.text;
            }
    }
}

// Which labels must show their words uncovered: all of the picture's, or
// those the table names (where other frames lie over parts of the picture).
enum class Checked { AllLabels, NamedLabels };

// frame: the widget that shows the background picture whose labels are
// given; grabbed: the frame as drawn; named: controls and their captions.
// A caption is the nearest to its control of the captions of its style.
inline void expectCaptionsBelong(QWidget& frame, const QImage& grabbed, const QImage& background,
                                 std::span<const PictureLabel> labels, std::span<const Named> named,
                                 Checked checked = Checked::AllLabels)
{
    ASSERT_EQ(grabbed.size(), background.size());
    auto placeOf = [&frame](const QWidget& control) {
        return QRect(control.mapTo(&frame, QPoint(0, 0)), control.size());
    };
    for (const Named& entry : named) {
        SCOPED_TRACE(entry.caption);
        const auto* control = frame.findChild<QWidget*>(QString::fromLatin1(entry.control));
        ASSERT_NE(control, nullptr) << entry.control;
        const std::optional<PictureLabel> label = labelOf(labels, entry.caption);
        ASSERT_TRUE(label.has_value()) << "no caption";
        const QRect place = placeOf(*control);
        EXPECT_LE(gapBetween(label->place, place), Reach) << "the caption stands away from " << entry.control;
        EXPECT_FALSE(label->place.intersects(place)) << "the caption lies under " << entry.control;
        int nearest = std::numeric_limits<int>::max();
        const char* nearestText = "";
        for (const PictureLabel& other : labels)
            if (other.style == label->style && gapBetween(other.place, place) < nearest) {
                nearest = gapBetween(other.place, place);
                nearestText = other.text;
            }
        EXPECT_STREQ(nearestText, entry.caption) << "the caption nearest to " << entry.control;
    }
    auto isNamed = [named](const PictureLabel& label) {
        for (const Named& entry : named)
            if (std::string_view(entry.caption) == label.text)
                return true;
        return false;
    };
    for (const PictureLabel& label : labels) {
        if (!isWords(label) || (checked == Checked::NamedLabels && !isNamed(label)))
            continue;
        SCOPED_TRACE(label.text);
        const double covered = coveredShare(background, grabbed, label.place);
        EXPECT_GE(covered, 0) << "the words do not fit their place";
        EXPECT_LE(covered, 0.1) << "a control covers the words";
        for (const PictureLabel& other : labels)
            if (&other != &label && isWords(other)) {
                EXPECT_FALSE(label.place.intersects(other.place)) << "over " << other.text;
            }
    }
}

// A dialog's title: drawn in the band along its panel's top, where its
// close box stands.
inline void expectTitleBesideClose(QWidget& frame, const QImage& grabbed, std::span<const PictureLabel> labels,
                                   const QWidget& close)
{
    ASSERT_FALSE(labels.empty());
    const PictureLabel& title = labels.front();
    ASSERT_EQ(title.style, LabelStyle::Title) << "the title is the picture's first label";
    SCOPED_TRACE(title.text);
    const QRect box(close.mapTo(&frame, QPoint(0, 0)), close.size());
    const QRect band(title.place.left(), title.place.top(), title.place.width(), 32);
    EXPECT_TRUE(band.contains(box)) << "the close box stands outside the title band";
    const QRect words(box.right() + 4, band.top() + 4, 200, band.height() - 8);
    EXPECT_TRUE(showsWords(grabbed, words)) << "no title beside the close box";
}

} // namespace CaptionPlacement
