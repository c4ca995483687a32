/*
 * Turns editor sizes into screen pixels and raises Qt's process-wide factor when the host asks for
 * more than the desktop does. Both functions work from the primary screen's device pixel ratio.
 */
#include "vst/vstserver/EditorScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>

#include <algorithm>
#include <cmath>

namespace VstServer_vst_kelta_keltb {

namespace {

// Null when there is no application object or it is not a GUI one; screenPixels then assumes a
// ratio of 1 and followHostScale does nothing.
QScreen* primaryScreen()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
               ? QGuiApplication::primaryScreen()
               : nullptr;
}

} // namespace

QSize screenPixels(QSize logical)
{
    const QScreen* screen = primaryScreen();
    const qreal ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    if (ratio == 1.0)
        return logical;
    // The small subtraction absorbs floating-point error before rounding up: 100 * 1.1 comes out
    // just above 110 and would otherwise give 111.
    return {int(std::ceil(logical.width() * ratio - 1e-6)), int(std::ceil(logical.height() * ratio - 1e-6))};
}

void followHostScale(double factor)
{
    QScreen* screen = primaryScreen();
    if (screen == nullptr)
        return;
    // The screen's own part of the ratio, from the desktop's dots per inch,
    // as Qt works it out, and the process's factor the desktop asked for.
    const QPlatformScreen* platform = screen->handle();
    const qreal dpi = platform != nullptr && platform->logicalBaseDpi().first > 0
                          ? QHighDpiScaling::roundScaleFactor(platform->logicalDpi().first /
                                                              platform->logicalBaseDpi().first)
                          : 1.0;
    const qreal screenPart = dpi > 0 ? dpi : 1.0;
    bool given = false;
    const qreal asked = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    const qreal desktop = screenPart * (given && asked > 0 ? asked : 1.0);
    const qreal wanted = std::max(factor, desktop);
    // Qt multiplies the global factor by the screen's own part, so that part is divided out: for a
    // wanted 2.0 on a 1.5 screen the factor is 1.333. The tolerance avoids setting a ratio already
    // reached.
    if (std::abs(screen->devicePixelRatio() - wanted) >= 1e-3)
        QHighDpiScaling::setGlobalFactor(wanted / screenPart);
}

} // namespace VstServer_vst_kelta_keltb
