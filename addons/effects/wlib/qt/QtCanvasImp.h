#pragma once

#include "addons/effects/wlib/graphics/Canvas.h"

#include <QPainter>
#include <QPixmap>

namespace WLib_vst_kelta_keltb {

// A drawing surface over a pixmap of its own, painted through a QPainter
// that is active between BeginDrawing and EndDrawing. The pixmap starts
// fully transparent. Copies draw their source with its alpha channel;
// the transparent and alpha-blended forms draw exactly as the copies (the
// pictures carry their own alpha). Pen width and style, frames, polygons
// and fonts are not offered: they do nothing, and text measures 0.
// GUI thread only.
class WJ7RCanvasImp : public WCanvasImp {
public:
    explicit WJ7RCanvasImp(const WRect& rect);
    ~WJ7RCanvasImp() override;

    WCanvasImp* CreateOffscreenCanvasImp(const WRect& rect) override;
    void BeginDrawing() override;
    void EndDrawing() override;
    void SetClipRect(const WRect& rect) override;
    void ResetClip() override;
    void SetColor(const WColor& color) override;
    void SetPenWidth(long) override {}
    void SetPenStyle(long) override {}
    void MoveTo(const WPoint& p) override;
    void LineTo(const WPoint& p) override;
    void FrameRect(const WRect&) override {}
    void FillRect(const WRect& rect) override;
    void FramePoly(const WPoint*, long) override {}
    void FillPoly(const WPoint*, long) override {}
    void SetFont(long, long) override {}
    long GetFontHeight() override { return 0; }
    long GetTextWidth(const char*) override { return 0; }
    void DrawText(const char* text, const WRect& rect, long alignment) override;
    void DrawCanvasCopy(WCanvasImp* source, const WRect& destination, const WPoint& sourcePoint) override;
    void DrawCanvasTransparent(WCanvasImp* source, const WRect& destination, const WPoint& sourcePoint,
                               const WColor&) override
    {
        DrawCanvasCopy(source, destination, sourcePoint);
    }
    void DrawCanvasAlphablend(WCanvasImp* source, const WRect& destination, const WPoint& sourcePoint,
                              unsigned char) override
    {
        DrawCanvasCopy(source, destination, sourcePoint);
    }
    void DrawBitmapCopy(WBitmapImp* source, const WRect& destination, const WPoint& sourcePoint) override;
    void DrawBitmapTransparent(WBitmapImp* source, const WRect& destination, const WPoint& sourcePoint,
                               const WColor&) override
    {
        DrawBitmapCopy(source, destination, sourcePoint);
    }
    void DrawBitmapAlphablend(WBitmapImp* source, const WRect& destination, const WPoint& sourcePoint,
                              unsigned char) override
    {
        DrawBitmapCopy(source, destination, sourcePoint);
    }

    const QPixmap& Pixmap() const { return m_pixmap; }
    bool IsDrawing() const { return m_painter.isActive(); }

private:
    // Draws a part of the source into the pixmap, painting for this copy
    // alone when no drawing is under way.
    void copyFrom(const QPixmap& source, const WRect& destination, const WPoint& sourcePoint);

    // Declared before the painter, which paints on it: the painter ends first.
    QPixmap m_pixmap;
    QPainter m_painter;
    WPoint m_pen = kKVP_Point00;
};

// The surface the host widget shows.
class WJ7ROnscreenCanvasImp : public WJ7RCanvasImp {
public:
    using WJ7RCanvasImp::WJ7RCanvasImp;
};

// A surface made for an offscreen canvas.
class WJ7ROffscreenCanvasImp : public WJ7RCanvasImp {
public:
    using WJ7RCanvasImp::WJ7RCanvasImp;
};

} // namespace WLib_vst_kelta_keltb
