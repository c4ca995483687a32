#pragma once

#include "addons/effects/wlib/graphics/Bitmap.h"

#include <QPixmap>
#include <QString>

namespace WLib_vst_kelta_keltb {

// A picture loaded from a Qt resource path for a resource id; a name Qt
// cannot load gives an empty picture (0 × 0), which draws nothing.
class WJ7RBitmapImp : public WBitmapImp {
public:
    WJ7RBitmapImp(long resourceId, const char* imageName)
        : m_pixmap(QString::fromLatin1(imageName != nullptr ? imageName : "")), m_resourceId(resourceId)
    {
    }

    long GetResourceID() override { return m_resourceId; }
    long GetWidth() override { return m_pixmap.width(); }
    long GetHeight() override { return m_pixmap.height(); }

    const QPixmap& Pixmap() const { return m_pixmap; }

private:
    QPixmap m_pixmap;
    long m_resourceId;
};

} // namespace WLib_vst_kelta_keltb
