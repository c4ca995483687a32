/*
 * Paints the pixmaps of the blocking screens and maps synchronisation error codes to their texts.
 * The screens start from covered, which tints a pixmap and centres an optional picture on it; the
 * sync and error screens then have paintBar draw a bar, its outlines and a text over that. No
 * state is kept between calls, so a new size, percentage or text means painting a new picture.
 */
#include "addons/maineditor/screens/ScreenPictures.h"

#include "widgets/binding/DevicePixels.h"

#include "addons/maineditor/screens/ScreenConstants.h"
#include "widgets/pictures/PictureMaker.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace MainEditor_vst_kelta_keltb::ScreenPictures {

namespace {

constexpr int TimeOutError = 1;
constexpr int FirmwareVersionError = 4;
constexpr int PortOpenError = 5;
constexpr int IncorrectHardwareError = 6;

QFont messageFont()
{
    QFont font(QStringLiteral("SOREL VJ font 10"));
    font.setPixelSize(10);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferQuality | QFont::NoAntialias));
    return font;
}

// The bar: filled up to width, the rest in the background; two outlines,
// one on the border and one a pixel inside; the text centred.
void paintBar(QPixmap& pixmap, int filled, const QColor& bar, const QColor& background, const QColor& frame,
              const QString& text, const QColor& textColour)
{
    using Screens::SyncBarRect;
    // The bar's coordinates are logical and the painter scales them by the pixmap's device pixel
    // ratio, so its place does not depend on the picture's resolution.
    QPainter painter(&pixmap);
    const int x = SyncBarRect.x();
    if (filled > 0)
        painter.fillRect(x, SyncBarRect.y(), filled, SyncBarRect.height(), bar);
    // The sync screen's bar and background colours are both translucent, so the two fills must not
    // overlap: with 285 of 571 filled, the rest starts at x 505 and is 286 wide.
    if (filled < SyncBarRect.width())
        painter.fillRect(x + filled, SyncBarRect.y(), SyncBarRect.width() - filled, SyncBarRect.height(),
                         background);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    // With a one pixel pen, drawRect covers one pixel more than the rectangle's width and height,
    // hence the shrinking by one to end on the bar's border.
    painter.drawRect(SyncBarRect.adjusted(0, 0, -1, -1));
    painter.drawRect(SyncBarRect.adjusted(1, 1, -2, -2));
    painter.setFont(messageFont());
    painter.setPen(textColour);
    painter.drawText(SyncBarRect, Qt::AlignCenter, text);
}

QPixmap pleaseWait(QSize size)
{
    return covered(size, Screens::PleaseWaitColor, message(Screens::PleaseWaitPicture));
}

} // namespace

QPixmap message(const QString& resource)
{
    return Pictures_vst_kelta_keltb::picture(resource);
}

QPixmap covered(QSize size, const QColor& tint, const QPixmap& picture)
{
    // At the picture's resolution, so that it and the words drawn over it stay sharp.
    const qreal ratio = picture.isNull() ? 1.0 : picture.devicePixelRatio();
    // With a picture of ratio 2, a 1000 by 700 screen gets 2000 by 1400 device pixels; the ratio
    // set next keeps the drawing coordinates below at 1000 by 700.
    QPixmap pixmap(ratio == 1.0 ? size : (QSizeF(size) * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(tint);
    if (!picture.isNull()) {
        const QSize shown = Widgets_vst_kelta_keltb::logicalSize(picture);
        QPainter painter(&pixmap);
        painter.drawPixmap((size.width() - shown.width()) / 2, (size.height() - shown.height()) / 2, picture);
    }
    return pixmap;
}

QPixmap syncProgress(QSize size, int percent)
{
    QPixmap pixmap = pleaseWait(size);
    // The clamp keeps the fill inside the bar and the cast drops the fraction: 50 percent of 571
    // gives 285, and 120 percent gives the full 571.
    const int filled = int(Screens::SyncBarRect.width() * std::clamp(percent, 0, 100) * 0.01);
    paintBar(pixmap, filled, Screens::SyncBarColor, Screens::SyncBackgroundColor, Screens::SyncFrameColor,
             Screens::SyncingText, Screens::SyncTextColor);
    return pixmap;
}

QPixmap syncComplete(QSize size)
{
    QPixmap pixmap = pleaseWait(size);
    paintBar(pixmap, Screens::SyncBarRect.width(), Screens::SyncBarColor, Screens::SyncBackgroundColor,
             Screens::SyncFrameColor, Screens::SyncCompleteText, Screens::SyncTextColor);
    return pixmap;
}

QPixmap syncError(QSize size, const QString& text)
{
    QPixmap pixmap = pleaseWait(size);
    paintBar(pixmap, 0, Screens::SyncBackgroundColor, Screens::SyncBackgroundColor, Screens::SyncErrorColor,
             text, Screens::SyncErrorColor);
    return pixmap;
}

QPixmap initialError(QSize size, const QString& text)
{
    QPixmap pixmap = covered(size, Screens::PleaseWaitColor, QPixmap());
    paintBar(pixmap, 0, Screens::InitialErrorBackgroundColor, Screens::InitialErrorBackgroundColor,
             Screens::InitialErrorColor, text, Screens::InitialErrorColor);
    return pixmap;
}

QString syncErrorText(int error)
{
    switch (error) {
    case TimeOutError:
        return Screens::SyncTimeOutError;
    case FirmwareVersionError:
        return Screens::SyncNoMatchFirm;
    case PortOpenError:
        return Screens::SyncPortOpenError;
    case IncorrectHardwareError:
        return Screens::SyncIncorrectHardware;
    // Codes without a text of their own, such as 2 or 3, get the general error.
    default:
        return Screens::SyncError;
    }
}

} // namespace MainEditor_vst_kelta_keltb::ScreenPictures
