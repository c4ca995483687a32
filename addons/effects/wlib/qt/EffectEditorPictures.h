#pragma once

// The effect editors' rows of the picture maker
// (widgets/pictures/PictureMaker.h): the panels with their captions (the
// effects' parameter names), name plates, knobs, switches, the reverb's
// slider, lights and font strips. The editors ask for their bitmaps by
// resource name (":/img/…"); a loaded picture of the name wins. GUI
// thread.

#include "widgets/pictures/PictureRow.h"

#include <QPixmap>
#include <QString>

namespace WLib_vst_kelta_keltb {

QPixmap effectEditorPicture(const QString& path);

Pictures_vst_kelta_keltb::PictureTable effectEditorPictureRows();

} // namespace WLib_vst_kelta_keltb
