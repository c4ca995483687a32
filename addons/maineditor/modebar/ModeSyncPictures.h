#pragma once

// The mode bar's pictures: read from the resources when they are there,
// otherwise generated stand-ins of the same size (bands of flat colour).

#include <QPixmap>
#include <QString>

namespace MainEditor_vst_kelta_keltb::ModeSyncPictures {

// The bar's background, 144 by 15.
QPixmap modeBackground();
// The radio buttons' two frames stacked, 47 by 18.
QPixmap radioStrip();
// The online button's four frames stacked (offline, connecting, online,
// synchronising), 76 by 60.
QPixmap onlineStrip();

} // namespace MainEditor_vst_kelta_keltb::ModeSyncPictures
