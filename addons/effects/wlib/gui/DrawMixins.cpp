#include "addons/effects/wlib/gui/DrawMixins.h"

#include <algorithm>
#include <cstring>

namespace WLib_vst_kelta_keltb {

void WDrawBack::SetBackBitmap(WBitmap* bitmap, const WPoint& point, KVP_DrawBack_DrawInfo& info)
{
    info.mode = kModeBitmap;
    info.bitmap = bitmap;
    info.point = point;
}

void WDrawBack::SetBackColor(const WColor& color, KVP_DrawBack_DrawInfo& info)
{
    info.mode = kModeColor;
    info.color = color;
}

void WDrawBack::Draw_DrawBack(WCanvas* canvas, unsigned long, const WRect& rect, const KVP_DrawBack_DrawInfo& info)
{
    if (info.mode == kModeColor) {
        canvas->SetColor(info.color);
        canvas->FillRect(rect);
    } else if (info.mode == kModeBitmap && info.bitmap != nullptr) {
        canvas->DrawBitmap(info.bitmap, rect, info.point);
    }
}

void WDrawLine::SetLineInfo(const WColor& color, long width, long style, KVP_DrawLine_DrawInfo& info)
{
    info = {1, color, width, style};
}

void WDrawLine::Draw_DrawLine(WCanvas* canvas, unsigned long, const WPoint& from, const WPoint& to,
                              const KVP_DrawLine_DrawInfo& info)
{
    if (info.mode != 1)
        return;
    canvas->SetColor(info.color);
    canvas->SetPenWidth(info.width);
    canvas->SetPenStyle(info.style);
    canvas->MoveTo(from);
    canvas->LineTo(to);
}

void WDrawText::SetTextInfo(const WColor& color, long alignment, long font, long size, KVP_DrawText_DrawInfo& info)
{
    info = {1, color, alignment, font, size};
}

void WDrawText::Draw_DrawText(WCanvas* canvas, unsigned long, const WRect& rect, const char* text,
                              const KVP_DrawText_DrawInfo& info)
{
    if (info.mode != 1)
        return;
    canvas->SetColor(info.color);
    canvas->SetFont(info.font, info.size);
    canvas->DrawText(text, rect, info.alignment);
}

void WDrawKnob::SetKnobBitmap(WBitmap* bitmap, const WPoint& point, KVP_DrawKnob_DrawInfo& info)
{
    info = {1, bitmap, point};
}

void WDrawKnob::Draw_DrawKnob(WCanvas* canvas, unsigned long, const WRect& rect, const KVP_DrawKnob_DrawInfo& info)
{
    if (info.mode == 1 && info.bitmap != nullptr)
        canvas->DrawBitmap(info.bitmap, rect, info.point);
}

void WDrawFont::SetFontBitmap(WBitmap* bitmap, const char* characters, long width, long height, long alignment,
                              const WPoint& point, KVP_DrawFont_DrawInfo& info)
{
    info.mode = 1;
    info.bitmap = bitmap;
    std::memset(info.characters, 0, sizeof info.characters);
    if (characters != nullptr)
        std::strncpy(info.characters, characters, sizeof info.characters - 1);
    info.width = width;
    info.height = height;
    info.alignment = alignment;
    info.point = point;
}

void WDrawFont::Draw_DrawFont(WCanvas* canvas, unsigned long, const WRect& rect, const char* text,
                              const KVP_DrawFont_DrawInfo& info)
{
    if (info.mode != 1 || info.bitmap == nullptr || text == nullptr)
        return;
    long const n = static_cast<long>(std::strlen(text));
    long const w = info.width;
    long const h = info.height;
    long x = info.alignment & kKVP_AlignLeft      ? rect.left
             : info.alignment & kKVP_AlignHCenter ? (rect.left - n * w + rect.right) / 2
                                                  : rect.right - n * w;
    long const y = info.alignment & kKVP_AlignTop       ? rect.top
                   : info.alignment & kKVP_AlignVCenter ? (rect.bottom + rect.top - h) / 2
                                                        : rect.bottom - h;
    for (const char* c = text; *c != '\0'; ++c) {
        const char* found = std::strchr(info.characters, *c);
        long const glyph = found != nullptr ? static_cast<long>(found - info.characters) : 0;
        canvas->DrawBitmap(info.bitmap, {x, y, x + w, y + h}, {info.point.x, info.point.y + glyph * h});
        x += w;
    }
}

void WDrawAnim::SetAnimBitmap(WBitmap* bitmap, long frames, long frameHeight, const WPoint& point,
                              KVP_DrawAnim_DrawInfo& info)
{
    info = {1, bitmap, frames, frameHeight, point};
}

void WDrawAnim::Draw_DrawAnim(WCanvas* canvas, unsigned long, const WRect& rect, long frame,
                              const KVP_DrawAnim_DrawInfo& info)
{
    if (info.mode != 1 || info.bitmap == nullptr)
        return;
    long const f = std::min(std::max(frame, 0L), info.frames - 1);
    long const h = info.frameHeight != 0 ? info.frameHeight : RectHeight(rect);
    canvas->DrawBitmap(info.bitmap, rect, {info.point.x, info.point.y + h * std::max(f, 0L)});
}

void WDrawPile::SetPileBitmap(WBitmap* first, const WPoint& firstPoint, WBitmap* second, const WPoint& secondPoint,
                              KVP_DrawPile_DrawInfo& info)
{
    info = {1, first, firstPoint, second, secondPoint};
}

void WDrawPile::Draw_DrawPile(WCanvas* canvas, unsigned long, const WRect& rect, long direction, long amount,
                              const KVP_DrawPile_DrawInfo& info)
{
    if (info.mode != 1 || info.first == nullptr || info.second == nullptr)
        return;
    WRect a = rect;
    WRect b = rect;
    WPoint sourceA = info.firstPoint;
    WPoint sourceB = info.secondPoint;
    bool const horizontal = direction & 1;
    bool const farEnd = direction & 8;
    if (horizontal && !farEnd) {
        b.right = rect.left + amount;
        a.left = rect.left + amount;
        sourceA.x += amount;
    } else if (horizontal) {
        a.right = rect.right - amount;
        b.left = rect.right - amount;
        sourceB.x += rect.right - amount - rect.left;
    } else if (!farEnd) {
        b.bottom = rect.top + amount;
        a.top = rect.top + amount;
        sourceA.y += amount;
    } else {
        a.bottom = rect.bottom - amount;
        b.top = rect.bottom - amount;
        sourceB.y += rect.bottom - amount - rect.top;
    }
    canvas->DrawBitmap(info.first, a, sourceA);
    canvas->DrawBitmap(info.second, b, sourceB);
}

} // namespace WLib_vst_kelta_keltb
