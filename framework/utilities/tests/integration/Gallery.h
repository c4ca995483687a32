#pragma once

// The folder bin/../gallery, where the tests on X keep what they grabbed
// for a person to look at; made when missing. On a scaled desktop the
// pictures hold more pixels than the 1x ones: they go to a folder of the
// density's own (bin/../gallery-1.5x, bin/../gallery-2x), so that a run at
// each density keeps the 1x pictures as they are.
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

namespace UtilitiesTest {

// What the name of a folder of pictures grabbed on this desktop ends in:
// nothing at 1x, else the scale ("-1.5x", "-2x").
inline QString densitySuffix()
{
    const qreal ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
    return ratio == 1.0 ? QString() : QStringLiteral("-%1x").arg(ratio);
}

inline QDir gallery()
{
    QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../gallery") + densitySuffix());
    folder.mkpath(QStringLiteral("."));
    return folder;
}

} // namespace UtilitiesTest
