#pragma once

// The constants every source file of the main editor add-on carries. They
// have internal linkage: each source file builds its own copy when the
// library loads, so no file depends on another's initialisation order.

#include <QChar>
#include <QtGlobal>
#include <QColor>
#include <QRect>
#include <QRegularExpression>
#include <QSize>
#include <QString>

namespace MainEditor_vst_kelta_keltb {

// The name of the command modifier in help texts, as this platform's
// keyboards label it.
#ifdef Q_OS_MACOS
const QString ctrlCommandkey = QStringLiteral("Command");
#else
const QString ctrlCommandkey = QStringLiteral("Ctrl");
#endif

// The masks over the bar, mixers and pages while a compare runs.
const QColor MultiCompareColor(255, 255, 255, 128);
const QColor VoiceCompareColor(125, 170, 255, 128);
// The information area's standing text during a compare.
const QString MultiCompareMessage = QStringLiteral("Mixing Compare");
const QString VoiceCompareMessage = QStringLiteral("Voice Compare");
// The frame that flashes round a widget after copy or paste.
const QColor FlashFrameColor(255, 255, 255, 255);
// The mark a label ends with where its text was cut short: an ellipsis,
// which every font the editor draws with holds (a ligature's code point
// would read as letters).
const QChar TrimLabel(0x2026);

// Port names the instrument side marks as incomplete.
const QRegularExpression kIncompletePortRE(QStringLiteral("^! .*"));

// Selection handles.
const QColor insideHandeleColor(0, 0, 0, 255);
constexpr QSize handleOutsideSize(6, 6);
constexpr QSize handleInsideSize(4, 4);

// The list inside the voice, arpeggio and wave libraries.
constexpr QRect LibraryListRect(12, 31, 476, 461);

// Context-menu shortcut texts show "Delete" as "Backspace".
const QRegularExpression regEx(QStringLiteral("Delete"));
const QString bs = QStringLiteral("Backspace");

} // namespace MainEditor_vst_kelta_keltb
