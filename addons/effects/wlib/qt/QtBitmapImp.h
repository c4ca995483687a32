#pragma once

#include "addons/effects/wlib/graphics/Bitmap.h"
#include "addons/effects/wlib/qt/EffectEditorPictures.h"

#include <QPixmap>
#include <QString>

namespace WLib_vst_kelta_keltb {

// The picture of a resource path for a resource id (the loaded resource,
// else the picture maker's drawing); an unknown name gives an empty
// picture (0 × 0), which draws nothing.
class WJ7RBitmapImp : public WBitmapImp {
public:
    WJ7RBitmapImp(long resourceId, const char* imageName)
        : m_pixmap(effectEditorPicture(QString::fromLatin1(imageName != nullptr ? imageName : ""))),
          m_resourceId(resourceId)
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
