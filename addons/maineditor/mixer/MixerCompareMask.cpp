/*
 * Places and raises the label before filling it with one hue-converted colour; the geometry comes
 * first because the pixmap takes its size from the label.
 */
#include "addons/maineditor/mixer/MixerCompareMask.h"

#include "framework/utilities/HueConversion.h"

#include <QLabel>
#include <QPixmap>

namespace MainEditor_vst_kelta_keltb {

void coverWithCompareMask(QLabel* mask, const QRect& rect, const QColor& colour, int hue)
{
    mask->setGeometry(rect);
    mask->raise();
    QPixmap fill(mask->size());
    fill.fill(NS_Utilities_vst_kelta_keltb::createConversionColor(colour, hue));
    mask->setPixmap(fill);
}

} // namespace MainEditor_vst_kelta_keltb
