#pragma once

#include <QPixmap>

// The pictures of the library list, from the picture maker's common rows.
namespace LibraryListPictures {

QPixmap lineImage();     // 3 x 6, tiled as column separator
QPixmap folderImage();   // 15 x 36: closed, open, closed highlighted, open highlighted
QPixmap checkImage();    // 18 x 18: columns normal / on the cursor, rows unchecked / checked
QPixmap allOpenImage();  // 9 x 18: two button states
QPixmap allCloseImage(); // 9 x 18: two button states

} // namespace LibraryListPictures
