#pragma once

#include "utilities_export.h"

#include <QString>

class QFile;

namespace NS_Utilities_vst_kelta_keltb {

// Opens the file for reading only when it is a regular file: a FIFO, a
// device or a folder that stands in its place is refused at once, without
// being opened (opening a FIFO waits for a writer). The file opened is the
// one looked at, and keeps its name. On refusal *error, when given, tells
// why. Any thread.
UTILITIES_EXPORT bool openRegularFile(QFile& file, QString* error = nullptr);

// Whether nothing, or a regular file, stands at path (a file that may be
// opened, or created, without waiting).
UTILITIES_EXPORT bool isRegularFileOrAbsent(const QString& path);

} // namespace NS_Utilities_vst_kelta_keltb
