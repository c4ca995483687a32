#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QSize>

namespace Widgets_vst_kelta_keltb {

// Stand-in pictures of the gallery: generated, never drawn by hand.
// A picture of one colour.
QPixmap filledPicture(QSize size, const QColor& colour);
// A vertical strip of equally high bands, one colour each.
QPixmap bandStrip(QSize band, const QList<QColor>& colours);

} // namespace Widgets_vst_kelta_keltb
