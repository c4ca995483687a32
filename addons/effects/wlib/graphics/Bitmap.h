#pragma once

#include "addons/effects/wlib/graphics/Geometry.h"

#include <memory>

namespace WLib_vst_kelta_keltb {

// A platform picture made for a resource id.
class WBitmapImp {
public:
    virtual ~WBitmapImp() = default;
    virtual long GetResourceID() = 0;
    virtual long GetWidth() = 0;
    virtual long GetHeight() = 0;
};

// A picture over its platform picture (owned), drawn opaquely or, in
// transparent mode, leaving out its key colour.
class WBitmap {
public:
    explicit WBitmap(WBitmapImp* imp) : m_imp(imp) {}
    virtual ~WBitmap() = default;

    virtual WBitmapImp* GetBitmapImp() { return m_imp.get(); }
    // Also switches transparent mode on.
    virtual void SetTransparentColor(const WColor& color)
    {
        m_transparentColor = color;
        m_transparentMode = true;
    }
    virtual void GetTransparentColor(WColor& color) { color = m_transparentColor; }
    virtual void SetTransparentMode(bool mode) { m_transparentMode = mode; }
    virtual bool GetTransparentMode() { return m_transparentMode; }
    virtual long GetResourceID() { return m_imp->GetResourceID(); }
    virtual long GetWidth() { return m_imp->GetWidth(); }
    virtual long GetHeight() { return m_imp->GetHeight(); }

private:
    std::unique_ptr<WBitmapImp> m_imp;
    WColor m_transparentColor = kKVP_TransparentColor;
    bool m_transparentMode = false;
};

} // namespace WLib_vst_kelta_keltb
