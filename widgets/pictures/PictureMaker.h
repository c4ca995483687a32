#pragma once

// The one picture maker of the editor, shared by the shell and every
// add-on. A picture is asked for by its resource path (":/img/…"; ":img/…"
// names the same one) with the caller's table of rows: a loaded picture of
// that name wins, so that real artwork can be dropped in; otherwise the
// row of the path, in the caller's table or in the common one
// (CommonPictures.h), is drawn. Each picture is made once per process (and
// device pixel ratio) and
// then shared by every editor in it, until the process's Qt application
// goes; the store that holds them is guarded by a mutex. Pictures are
// pixmaps: GUI thread.

#include "widgets/pictures/PictureRow.h"
#include "widgets_export.h"

#include <QPixmap>
#include <QString>

namespace Pictures_vst_kelta_keltb {

// The picture of the path; null for a path that neither the resources nor
// the tables know. A drawn one is made at pictureRatio(), so that it is as
// sharp on the screen as the text beside it; its devicePixelRatio tells.
WIDGETS_EXPORT QPixmap picture(const QString& path, PictureTable table = {});

// The device pixel ratio pictures are drawn at: the highest of the
// screens' (the desktop's scale as Qt reads it: Xft.dpi, QT_SCALE_FACTOR),
// 1 without a GUI application.
WIDGETS_EXPORT qreal pictureRatio();

// The row of the path in the table, else in the common one; null when
// neither has it.
WIDGETS_EXPORT const PictureRow* findRow(const QString& path, PictureTable table = {});

// The words of the path's picture (captionOf its row); empty for a path
// without a row.
WIDGETS_EXPORT QString pictureCaption(const QString& path, PictureTable table = {});

// ":x" becomes ":/x"; other paths are returned unchanged.
WIDGETS_EXPORT QString resourcePath(const QString& path);

// The pictures drawn (not loaded) so far in this process and their bytes.
struct DrawnPictures {
    int count = 0;
    qint64 bytes = 0;
};
WIDGETS_EXPORT DrawnPictures drawnPictures();

} // namespace Pictures_vst_kelta_keltb
