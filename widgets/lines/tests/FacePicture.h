#pragma once

// Reading the face of a drawn widget: a point counts as drawn when a pixel
// within one of it is mostly opaque (antialiased lines spread over two rows).
#include "widgets/binding/tests/WidgetFace.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>

namespace LinesTest {

using WidgetTest::faceOf;
using WidgetTest::looksLike;

inline bool drawnNear(const QImage& face, QPoint point)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p = point + QPoint(dx, dy);
            if (face.valid(p) && qAlpha(face.pixel(p)) > 100)
                return true;
        }
    }
    return false;
}

// The colour of the most opaque pixel within one of the point.
inline QColor colourNear(const QImage& face, QPoint point)
{
    QRgb best = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p = point + QPoint(dx, dy);
            if (face.valid(p) && qAlpha(face.pixel(p)) > qAlpha(best))
                best = face.pixel(p);
        }
    }
    return QColor::fromRgba(best);
}

// A test name made of a case's sentence.
template <class Case> std::string caseName(const testing::TestParamInfo<Case>& info)
{
    std::string name = info.param.name;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    }
    return name;
}

} // namespace LinesTest
