#pragma once

#include "utilities_export.h"

#include <QDir>
#include <QPixmap>

#include <atomic>

class QWidget;

// Small helpers the add-ons and the console share: cutting film strips,
// copying and removing folder trees, and showing a widget from any thread.
// Nothing here keeps state.
namespace J7R_Utils_vst_kelta_keltb {

// Band index (from 0) of a picture made of count equal bands stacked from
// top to bottom: the rows index * h to (index + 1) * h - 1 with h the height
// divided by count (rows below count * h belong to no band). count >= 1.
// GUI thread.
UTILITIES_EXPORT QPixmap extractPixmap(const QPixmap& pixmap, int index, int count);

// Deletes dir with everything in it; true when all of it is gone. Entries
// are visited unsorted, hidden and system entries are left (so dir then
// stays and the answer is false), and the first failure stops the walk,
// keeping what was already deleted. A symbolic link is deleted as a link:
// what it points to is never entered nor touched. Any thread.
UTILITIES_EXPORT bool removeDirRecursive(const QDir& dir);

// Copies the tree below from into to (created with its missing parents),
// replacing files of the same name; a symbolic link is copied as a link with
// the same target text, never followed, and a link standing in to where a
// file or folder goes is replaced, never written through. cancel, when given, is read before
// every entry and may be set by another thread: a copy it stops answers
// false, as does any failure (what was copied stays). True when everything
// was copied. Any thread.
UTILITIES_EXPORT bool copyDirRecursive(const QDir& from, QDir& to, const std::atomic<bool>* cancel);

// Shows widget on its own (the GUI) thread the next time that thread's event
// loop runs, also when called there; nothing when the widget is gone by
// then. Any thread.
UTILITIES_EXPORT void widgetShow(QWidget& widget);

} // namespace J7R_Utils_vst_kelta_keltb
namespace J7R_Utils = J7R_Utils_vst_kelta_keltb;
