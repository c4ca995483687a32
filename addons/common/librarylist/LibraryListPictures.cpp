/*
 * Each function asks the picture maker for one picture by its Qt resource path and returns the
 * result as it comes; nothing is kept here, so the calls need no setup and no order among
 * themselves.
 */
#include "addons/common/librarylist/LibraryListPictures.h"

#include "widgets/pictures/PictureMaker.h"

namespace LibraryListPictures {

QPixmap lineImage()
{
    return Pictures_vst_kelta_keltb::picture(QStringLiteral(":/img/common/srdn_lin_lib.png"));
}

QPixmap folderImage()
{
    return Pictures_vst_kelta_keltb::picture(QStringLiteral(":/img/common/srdn_frd.png"));
}

QPixmap checkImage()
{
    return Pictures_vst_kelta_keltb::picture(QStringLiteral(":/img/common/srdn_nsw_lib_check.png"));
}

QPixmap allOpenImage()
{
    return Pictures_vst_kelta_keltb::picture(QStringLiteral(":/img/common/srdn_nsw_all_open.png"));
}

QPixmap allCloseImage()
{
    return Pictures_vst_kelta_keltb::picture(QStringLiteral(":/img/common/srdn_nsw_all_close.png"));
}

} // namespace LibraryListPictures
