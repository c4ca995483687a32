/*
 * Switches a mixer row between its wide and narrow highlight pictures and draws the outline for a
 * drop; the widgets' own hidden flags are the only state.
 */
#include "addons/maineditor/mixer/MixerHighlight.h"

#include "addons/maineditor/constants/HeaderConstants.h"

#include "framework/utilities/HueConversion.h"
#include "widgets/frames/CExpress.h"

#include <QPainter>
#include <QPixmap>

namespace MainEditor_vst_kelta_keltb {

bool showHighlight(CExpress* wide, CExpress* narrow, bool stretched, bool on)
{
    // isHidden rather than isVisible: it stays false for a shown picture even while a parent is
    // hidden.
    const bool hidden = wide->isHidden() && narrow->isHidden();
    if (on) {
        // A picture of the other layout counts as showing too; showLayout swaps it.
        if (!hidden)
            return false;
        (stretched ? wide : narrow)->show();
        return true;
    }
    if (hidden)
        return false;
    wide->hide();
    narrow->hide();
    return true;
}

// Shows a picture even if the row had none, so it suits only rows that are on.
void showLayout(CExpress* wide, CExpress* narrow, bool stretched)
{
    (stretched ? wide : narrow)->show();
    (stretched ? narrow : wide)->hide();
}

QPixmap dropOutline(const QSize& size, const QRect& box, int hue)
{
    QPixmap outline(size);
    // A new pixmap's contents are undefined until filled.
    outline.fill(Qt::transparent);
    QPainter painter(&outline);
    painter.setPen(NS_Utilities_vst_kelta_keltb::createConversionColor(FlashFrameColor, hue));
    // A one-pixel pen paints one pixel more than the given size: a box 10 wide passes 9 and covers
    // 10.
    painter.drawRect(box.x(), box.y(), box.width() - 1, box.height() - 1);
    return outline;
}

} // namespace MainEditor_vst_kelta_keltb
