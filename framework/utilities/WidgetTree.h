#pragma once

#include "utilities_export.h"

class QWidget;

namespace NS_Utilities_vst_kelta_keltb {

// The object name of the cover that hideShowWidgets lays over a tree.
inline constexpr const char* CoverWidgetName = "1976_disabled_widget_name_1965";

// 1 plus the number of w's widget descendants at any depth; for null, the
// number of all widgets of the application.
UTILITIES_EXPORT int numberOfWidgets(QWidget* w);

// Greys out a widget tree or undoes it:
//   cover, !discard: lays a pale picture of w over w and hides w's children
//                    (once: a visible cover stays as it is);
//   !cover, !discard: hides the cover and shows w's children again;
//   !cover, discard: deletes the cover and shows w;
//   cover, discard: deletes the cover and schedules w for deletion.
UTILITIES_EXPORT void hideShowWidgets(bool cover, QWidget* w, bool discard);

// Returns w; a check of system limits that always passes.
UTILITIES_EXPORT QWidget* checkForSystemLimit(QWidget* w, const char* name, bool flag);

} // namespace NS_Utilities_vst_kelta_keltb
