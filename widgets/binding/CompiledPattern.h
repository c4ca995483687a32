#pragma once

// The regular expressions of the widgets' unit and replacement patterns. The
// widgets of every editor in the process share a few patterns; each is
// compiled once, and the copies handed out share the compiled form, so a
// text shaped by a pattern compiles nothing. Any thread: one mutex guards
// the store, which lives as long as the process.

#include "widgets_export.h"

#include <QRegularExpression>
#include <QString>

namespace Widgets_vst_kelta_keltb {

WIDGETS_EXPORT QRegularExpression compiledPattern(const QString& pattern,
                                                  Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);

} // namespace Widgets_vst_kelta_keltb
