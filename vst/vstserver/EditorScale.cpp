#include "vst/vstserver/EditorScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>

#include <cmath>

namespace VstServer_vst_kelta_keltb {

namespace {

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
    return {int(std::ceil(logical.width() * ratio - 1e-6)), int(std::ceil(logical.height() * ratio - 1e-6))};
}

void followHostScale(double factor)
{
    QScreen* screen = primaryScreen();
    if (screen == nullptr || std::abs(screen->devicePixelRatio() - factor) < 1e-3)
        return;
    // The screen's own part of the ratio, from the desktop's dots per inch,
    // as Qt works it out; the process's factor makes up the rest.
    const QPlatformScreen* platform = screen->handle();
    const qreal desktop = platform != nullptr && platform->logicalBaseDpi().first > 0
                              ? QHighDpiScaling::roundScaleFactor(platform->logicalDpi().first /
                                                                  platform->logicalBaseDpi().first)
                              : 1.0;
    QHighDpiScaling::setGlobalFactor(factor / (desktop > 0 ? desktop : 1.0));
}

} // namespace VstServer_vst_kelta_keltb
