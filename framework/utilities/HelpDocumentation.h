#pragma once

#include "utilities_export.h"

#include <QString>

class QWidget;

namespace NS_Utilities_vst_kelta_keltb {

// Help documents live below the module folder as help/<language>/<document>,
// the language named in English as QLocale names it ("English", "Japanese").

// Opens the help document in the user's language, else the English one,
// with the desktop's default application; when the desktop has none that
// opens it, shows it in a window of the editor's own that parent owns
// (showHelpWindow). When neither language holds the document, says so in a
// warning titled title.
UTILITIES_EXPORT void ShowHelpDocumentation(const QString& title, QWidget* parent, const QString& document,
                                            QString* bundleId);

// Opens one document file with the desktop's default application; true when
// that succeeded. parent is not used.
UTILITIES_EXPORT bool LaunchHelpSystem(const QString& path, QWidget* parent);

} // namespace NS_Utilities_vst_kelta_keltb
