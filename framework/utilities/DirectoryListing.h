#pragma once

#include "utilities_export.h"

#include <QDir>
#include <QStringList>

namespace NS_Utilities_vst_kelta_keltb {

// Appends the absolute path of every file in dir (and, when recursive, in
// all its sub-folders) to list. Folders are never listed; symbolic links are
// neither listed nor followed. dir's filter is changed.
UTILITIES_EXPORT void enumDirectory(QDir& dir, QStringList& list, bool recursive);

} // namespace NS_Utilities_vst_kelta_keltb
