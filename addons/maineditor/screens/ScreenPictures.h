#pragma once

// The pictures of the blocking screens, painted once per change and before
// their conversion to the editor's colour hue.

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace MainEditor_vst_kelta_keltb::ScreenPictures {

// The picture of a screen's message (the picture maker's: the resource,
// else the words drawn on a plate).
QPixmap message(const QString& resource);

// A screen of the size tinted with the colour, the picture centred on it.
QPixmap covered(QSize size, const QColor& tint, const QPixmap& picture);

// The sync screen: the percentage (clamped to 0-100) of the bar filled.
QPixmap syncProgress(QSize size, int percent);
// The sync screen with the whole bar filled and "Complete".
QPixmap syncComplete(QSize size);
// The sync screen with an empty bar and the error's text.
QPixmap syncError(QSize size, const QString& text);
// The initial-error screen: no picture, the bar with the text.
QPixmap initialError(QSize size, const QString& text);

// The text of a synchronisation error code.
QString syncErrorText(int error);

} // namespace MainEditor_vst_kelta_keltb::ScreenPictures
