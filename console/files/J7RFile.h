#pragma once

#include "console_export.h"

class QString;

namespace Console_vst_kelta_keltb::J7RFile {

// The kind of a file given by path: an editor document file is a whole
// path of at least one character, a dot and "V4E" or "v4e".
enum Type { Other = 0, EditorDocument = 1 };

CONSOLE_EXPORT Type typeOf(const QString& path);

} // namespace Console_vst_kelta_keltb::J7RFile
