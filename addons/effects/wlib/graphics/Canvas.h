#pragma once

#include "addons/effects/wlib/graphics/Bitmap.h"
#include "addons/effects/wlib/graphics/Geometry.h"

#include <memory>

namespace WLib_vst_kelta_keltb {

// Alignment bits of DrawText: one horizontal, one vertical.
enum : long {
    kKVP_AlignLeft = 1,
    kKVP_AlignHCenter = 2,
    kKVP_AlignRight = 4,
    kKVP_AlignTop = 8,
    kKVP_AlignVCenter = 16,
    kKVP_AlignBottom = 32,
};

// A platform drawing surface. Every coordinate is the surface's own;
// rectangles keep the exclusive right and bottom. BeginDrawing must accept
// being called while drawing is under way.
class WCanvasImp {
public:
    virtual ~WCanvasImp() = default;
    // A new surface as large as the rectangle (given at (0, 0)), the
    // caller's; null when none can be made.
    virtual WCanvasImp* CreateOffscreenCanvasImp(const WRect& rect) = 0;
    virtual void BeginDrawing() = 0;
    virtual void EndDrawing() = 0;
    virtual void SetClipRect(const WRect& rect) = 0;
    virtual void ResetClip() = 0;
    virtual void SetColor(const WColor& color) = 0;
    virtual void SetPenWidth(long width) = 0;
    virtual void SetPenStyle(long style) = 0;
    virtual void MoveTo(const WPoint& p) = 0;
    virtual void LineTo(const WPoint& p) = 0;
    virtual void FrameRect(const WRect& rect) = 0;
    virtual void FillRect(const WRect& rect) = 0;
    virtual void FramePoly(const WPoint* points, long count) = 0;
    virtual void FillPoly(const WPoint* points, long count) = 0;
    virtual void SetFont(long font, long size) = 0;
    virtual long GetFontHeight() = 0;
    virtual long GetTextWidth(const char* text) = 0;
    virtual void DrawText(const char* text, const WRect& rect, long alignment) = 0;
    virtual void DrawCanvasCopy(WCanvasImp* source, const WRect& destination, const WPoint& sourcePoint) = 0;
    virtual void DrawCanvasTransparent(WCanvasImp* source, const WRect& destination, const WPoint& sourcePoint,
                                       const WColor& key) = 0;
    virtual void DrawCanvasAlphablend(WCanvasImp* source, const WRect& destination, const WPoint& sourcePoint,
                                      unsigned char alpha) = 0;
    virtual void DrawBitmapCopy(WBitmapImp* source, const WRect& destination, const WPoint& sourcePoint) = 0;
    virtual void DrawBitmapTransparent(WBitmapImp* source, const WRect& destination, const WPoint& sourcePoint,
                                       const WColor& key) = 0;
    virtual void DrawBitmapAlphablend(WBitmapImp* source, const WRect& destination, const WPoint& sourcePoint,
                                      unsigned char alpha) = 0;
};

// A drawing surface with its own origin: callers draw in local coordinates,
// which every operation turns into the surface's (global = local + origin)
// on a copy, so the caller's values stay as they were.
class WCanvas {
public:
    WCanvas() = default;
    WCanvas(const WCanvas&) = delete;
    WCanvas& operator=(const WCanvas&) = delete;
    virtual ~WCanvas() = default;

    virtual bool IsOffscreen() = 0;
    virtual WCanvasImp* GetCanvasImp() = 0;
    virtual WCanvasImp* CreateOffscreenCanvasImp(const WRect& rect) = 0;
    virtual void SetOrigin(const WPoint& origin);
    virtual void GetOrigin(WPoint& origin);
    virtual void ConvertGlobalToLocalPoint(WPoint& p);
    virtual void ConvertLocalToGlobalPoint(WPoint& p);
    virtual void ConvertGlobalToLocalRect(WRect& r);
    virtual void ConvertLocalToGlobalRect(WRect& r);
    // Also switches transparent mode on.
    virtual void SetTransparentColor(const WColor& color);
    virtual void GetTransparentColor(WColor& color);
    virtual void SetTransparentMode(bool mode);
    virtual bool GetTransparentMode();
    virtual void BeginDrawing();
    virtual void EndDrawing();
    virtual void SetClipRect(const WRect& rect);
    virtual void ResetClip();
    virtual void SetColor(const WColor& color);
    virtual void SetPenWidth(long width);
    virtual void SetPenStyle(long style);
    virtual void MoveTo(const WPoint& p);
    virtual void MoveTo(long x, long y);
    virtual void LineTo(const WPoint& p);
    virtual void LineTo(long x, long y);
    virtual void FrameRect(const WRect& rect);
    virtual void FillRect(const WRect& rect);
    // The surface gets converted copies of the points (the array itself
    // when count is below 1).
    virtual void FramePoly(const WPoint* points, long count);
    virtual void FillPoly(const WPoint* points, long count);
    virtual void SetFont(long font, long size);
    virtual long GetFontHeight();
    virtual long GetTextWidth(const char* text);
    virtual void DrawText(const char* text, const WRect& rect, long alignment);
    // Transparent when the source canvas is, with its key colour.
    virtual void DrawCanvas(WCanvas* source, const WRect& destination, const WPoint& sourcePoint);
    virtual void DrawCanvasCopy(WCanvas* source, const WRect& destination, const WPoint& sourcePoint);
    virtual void DrawCanvasTransparent(WCanvas* source, const WRect& destination, const WPoint& sourcePoint,
                                       const WColor& key);
    virtual void DrawCanvasAlphablend(WCanvas* source, const WRect& destination, const WPoint& sourcePoint,
                                      unsigned char alpha);
    // Transparent when the bitmap is, with its key colour. The source point
    // is a position inside the bitmap and is not converted.
    virtual void DrawBitmap(WBitmap* bitmap, const WRect& destination, const WPoint& sourcePoint);
    virtual void DrawBitmapCopy(WBitmap* bitmap, const WRect& destination, const WPoint& sourcePoint);
    virtual void DrawBitmapTransparent(WBitmap* bitmap, const WRect& destination, const WPoint& sourcePoint,
                                       const WColor& key);
    virtual void DrawBitmapAlphablend(WBitmap* bitmap, const WRect& destination, const WPoint& sourcePoint,
                                      unsigned char alpha);

private:
    WRect global(WRect r);
    WPoint global(WPoint p);
    template <typename Draw> void drawPoly(const WPoint* points, long count, Draw draw);

    WPoint m_origin = kKVP_Point00;
    WColor m_transparentColor = kKVP_TransparentColor;
    bool m_transparentMode = false;
};

// A canvas over a surface that somebody else owns.
class WOnscreenCanvas : public WCanvas {
public:
    explicit WOnscreenCanvas(WCanvasImp* imp) : m_imp(imp) {}
    bool IsOffscreen() override { return false; }
    WCanvasImp* GetCanvasImp() override { return m_imp; }
    WCanvasImp* CreateOffscreenCanvasImp(const WRect& rect) override { return m_imp->CreateOffscreenCanvasImp(rect); }

private:
    WCanvasImp* m_imp; // not owned
};

// A canvas over a new surface for a rectangle of its parent, whose corner
// is the surface's (0, 0). Without a surface (the parent could make none)
// nothing may be drawn through it.
class WOffscreenCanvas : public WCanvas {
public:
    WOffscreenCanvas(WCanvas* parent, const WRect& rect);
    bool IsOffscreen() override { return true; }
    WCanvasImp* GetCanvasImp() override { return m_imp.get(); }
    WCanvasImp* CreateOffscreenCanvasImp(const WRect& rect) override
    {
        return m_imp ? m_imp->CreateOffscreenCanvasImp(rect) : nullptr;
    }

private:
    std::unique_ptr<WCanvasImp> m_imp;
};

// Brackets one drawing pass: BeginDrawing on construction; EndDrawing and
// the origin of construction restored on destruction.
class WCanvasStateSt {
public:
    explicit WCanvasStateSt(WCanvas* canvas);
    WCanvasStateSt(const WCanvasStateSt&) = delete;
    WCanvasStateSt& operator=(const WCanvasStateSt&) = delete;
    virtual ~WCanvasStateSt();

private:
    WCanvas* m_canvas;
    WPoint m_origin;
};

} // namespace WLib_vst_kelta_keltb
