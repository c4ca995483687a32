#pragma once

// The sync and setup add-on's rows of the picture maker
// (widgets/pictures/PictureMaker.h): the dialogs' backgrounds with their
// headings and captions, the progress bars and error bars, the alert lines,
// the dialogs' push, switch and arrow pictures. GUI thread.

#include <QPixmap>
#include <QString>

#include "sync_addon_export.h"
#include "widgets/pictures/PictureRow.h"

namespace SyncInit_vst_kelta_keltb::SyncPictures {

// The progress bar's three bands stacked (nothing done, running, complete),
// 571 by 3 x 35; sending, receiving or synchronising look.
enum class BarLook { Sending, Receiving, Synchronizing };
SYNC_ADDON_EXPORT QPixmap barStrip(BarLook look);

// The bar's picture for an error of the bulk engine (1 to 6); null for any
// other value. Errors 2 and 3 share one picture.
SYNC_ADDON_EXPORT QPixmap errorPicture(int error);

// The frame behind a dialog's default button, 45 by 21.
SYNC_ADDON_EXPORT QPixmap enterPicture();

// A direction arrow in two rows (item off, item on), 76 by 2 x 17:
// towards the instrument or towards the computer.
SYNC_ADDON_EXPORT QPixmap arrowStrip(bool towardsInstrument);

// Any picture of the dialogs by resource path, from the add-on's rows or
// the common ones.
SYNC_ADDON_EXPORT QPixmap picture(const char* resource);

SYNC_ADDON_EXPORT Pictures_vst_kelta_keltb::PictureTable pictureRows();

} // namespace SyncInit_vst_kelta_keltb::SyncPictures
