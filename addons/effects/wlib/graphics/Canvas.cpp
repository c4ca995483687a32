#include "addons/effects/wlib/graphics/Canvas.h"

#include <vector>

namespace WLib_vst_kelta_keltb {

WRect WCanvas::global(WRect r)
{
    ConvertLocalToGlobalRect(r);
    return r;
}

WPoint WCanvas::global(WPoint p)
{
    ConvertLocalToGlobalPoint(p);
    return p;
}

void WCanvas::SetOrigin(const WPoint& origin) { m_origin = origin; }
void WCanvas::GetOrigin(WPoint& origin) { origin = m_origin; }

void WCanvas::ConvertGlobalToLocalPoint(WPoint& p) { p = OffsetPoint(p, NegatePoint(m_origin)); }
void WCanvas::ConvertLocalToGlobalPoint(WPoint& p) { p = OffsetPoint(p, m_origin); }
void WCanvas::ConvertGlobalToLocalRect(WRect& r) { r = OffsetRect(r, NegatePoint(m_origin)); }
void WCanvas::ConvertLocalToGlobalRect(WRect& r) { r = OffsetRect(r, m_origin); }

void WCanvas::SetTransparentColor(const WColor& color)
{
    m_transparentColor = color;
    m_transparentMode = true;
}

void WCanvas::GetTransparentColor(WColor& color) { color = m_transparentColor; }
void WCanvas::SetTransparentMode(bool mode) { m_transparentMode = mode; }
bool WCanvas::GetTransparentMode() { return m_transparentMode; }
void WCanvas::BeginDrawing() { GetCanvasImp()->BeginDrawing(); }
void WCanvas::EndDrawing() { GetCanvasImp()->EndDrawing(); }
void WCanvas::SetClipRect(const WRect& rect) { GetCanvasImp()->SetClipRect(global(rect)); }
void WCanvas::ResetClip() { GetCanvasImp()->ResetClip(); }
void WCanvas::SetColor(const WColor& color) { GetCanvasImp()->SetColor(color); }
void WCanvas::SetPenWidth(long width) { GetCanvasImp()->SetPenWidth(width); }
void WCanvas::SetPenStyle(long style) { GetCanvasImp()->SetPenStyle(style); }
void WCanvas::MoveTo(const WPoint& p) { GetCanvasImp()->MoveTo(global(p)); }
void WCanvas::MoveTo(long x, long y) { MoveTo(WPoint{x, y}); }
void WCanvas::LineTo(const WPoint& p) { GetCanvasImp()->LineTo(global(p)); }
void WCanvas::LineTo(long x, long y) { LineTo(WPoint{x, y}); }
void WCanvas::FrameRect(const WRect& rect) { GetCanvasImp()->FrameRect(global(rect)); }
void WCanvas::FillRect(const WRect& rect) { GetCanvasImp()->FillRect(global(rect)); }

template <typename Draw> void WCanvas::drawPoly(const WPoint* points, long count, Draw draw)
{
    if (count < 1) {
        draw(points, count);
        return;
    }
    std::vector<WPoint> converted(points, points + count);
    for (WPoint& p : converted)
        ConvertLocalToGlobalPoint(p);
    draw(converted.data(), count);
}

void WCanvas::FramePoly(const WPoint* points, long count)
{
    drawPoly(points, count, [this](const WPoint* p, long n) { GetCanvasImp()->FramePoly(p, n); });
}

void WCanvas::FillPoly(const WPoint* points, long count)
{
    drawPoly(points, count, [this](const WPoint* p, long n) { GetCanvasImp()->FillPoly(p, n); });
}

void WCanvas::SetFont(long font, long size) { GetCanvasImp()->SetFont(font, size); }
long WCanvas::GetFontHeight() { return GetCanvasImp()->GetFontHeight(); }
long WCanvas::GetTextWidth(const char* text) { return GetCanvasImp()->GetTextWidth(text); }

void WCanvas::DrawText(const char* text, const WRect& rect, long alignment)
{
    GetCanvasImp()->DrawText(text, global(rect), alignment);
}

void WCanvas::DrawCanvas(WCanvas* source, const WRect& destination, const WPoint& sourcePoint)
{
    if (source->GetTransparentMode()) {
        WColor key;
        source->GetTransparentColor(key);
        DrawCanvasTransparent(source, destination, sourcePoint, key);
    } else {
        DrawCanvasCopy(source, destination, sourcePoint);
    }
}

void WCanvas::DrawCanvasCopy(WCanvas* source, const WRect& destination, const WPoint& sourcePoint)
{
    GetCanvasImp()->DrawCanvasCopy(source->GetCanvasImp(), global(destination), source->global(sourcePoint));
}

void WCanvas::DrawCanvasTransparent(WCanvas* source, const WRect& destination, const WPoint& sourcePoint,
                                    const WColor& key)
{
    GetCanvasImp()->DrawCanvasTransparent(source->GetCanvasImp(), global(destination), source->global(sourcePoint),
                                          key);
}

void WCanvas::DrawCanvasAlphablend(WCanvas* source, const WRect& destination, const WPoint& sourcePoint,
                                   unsigned char alpha)
{
    GetCanvasImp()->DrawCanvasAlphablend(source->GetCanvasImp(), global(destination), source->global(sourcePoint),
                                         alpha);
}

void WCanvas::DrawBitmap(WBitmap* bitmap, const WRect& destination, const WPoint& sourcePoint)
{
    if (bitmap->GetTransparentMode()) {
        WColor key;
        bitmap->GetTransparentColor(key);
        DrawBitmapTransparent(bitmap, destination, sourcePoint, key);
    } else {
        DrawBitmapCopy(bitmap, destination, sourcePoint);
    }
}

void WCanvas::DrawBitmapCopy(WBitmap* bitmap, const WRect& destination, const WPoint& sourcePoint)
{
    GetCanvasImp()->DrawBitmapCopy(bitmap->GetBitmapImp(), global(destination), sourcePoint);
}

void WCanvas::DrawBitmapTransparent(WBitmap* bitmap, const WRect& destination, const WPoint& sourcePoint,
                                    const WColor& key)
{
    GetCanvasImp()->DrawBitmapTransparent(bitmap->GetBitmapImp(), global(destination), sourcePoint, key);
}

void WCanvas::DrawBitmapAlphablend(WBitmap* bitmap, const WRect& destination, const WPoint& sourcePoint,
                                   unsigned char alpha)
{
    GetCanvasImp()->DrawBitmapAlphablend(bitmap->GetBitmapImp(), global(destination), sourcePoint, alpha);
}

WOffscreenCanvas::WOffscreenCanvas(WCanvas* parent, const WRect& rect)
    : m_imp(parent->CreateOffscreenCanvasImp({0, 0, RectWidth(rect), RectHeight(rect)}))
{
    SetOrigin({-rect.left, -rect.top});
}

WCanvasStateSt::WCanvasStateSt(WCanvas* canvas) : m_canvas(canvas), m_origin{}
{
    m_canvas->GetOrigin(m_origin);
    m_canvas->BeginDrawing();
}

WCanvasStateSt::~WCanvasStateSt()
{
    m_canvas->EndDrawing();
    m_canvas->SetOrigin(m_origin);
}

} // namespace WLib_vst_kelta_keltb
