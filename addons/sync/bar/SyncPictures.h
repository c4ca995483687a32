#pragma once

// The pictures of the sync and setup add-on's dialogs: read from the
// resources when they are there, otherwise generated stand-ins of the same
// size (bands of flat colour, the bar's bands see-through so the fill shows).

#include <QPixmap>
#include <QString>

#include "sync_addon_export.h"

namespace SyncInit_vst_kelta_keltb::SyncPictures {

// The progress bar's three bands stacked (nothing done, running without
// text, complete), 571 by 3 x 35; sending, receiving or synchronising look.
enum class BarLook { Sending, Receiving, Synchronizing };
SYNC_ADDON_EXPORT QPixmap barStrip(BarLook look);

// The bar's picture for an error of the bulk engine (1 to 6); null for any
// other value. Errors 2 and 3 share one picture.
SYNC_ADDON_EXPORT QPixmap errorPicture(int error);

// The frame behind a dialog's default button, 45 by 21.
SYNC_ADDON_EXPORT QPixmap enterPicture();

// An alert line of a dialog, 406 by 16; the stand-in reads text.
SYNC_ADDON_EXPORT QPixmap alertLine(const char* resource, const char* text);

// A direction arrow in two rows (item off, item on), 76 by 2 x 17:
// towards the instrument or towards the computer.
SYNC_ADDON_EXPORT QPixmap arrowStrip(bool towardsInstrument);

// Any other picture of the dialogs by resource path; when the resource is
// missing a stand-in of the given frame size, each frame outlined in a
// lighter line: a dark backdrop for one frame, one brighter band per frame
// for buttons, none of them the colour of a backdrop.
SYNC_ADDON_EXPORT QPixmap picture(const char* resource, QSize frame, int frames = 1);

} // namespace SyncInit_vst_kelta_keltb::SyncPictures
