#pragma once

#include "addons/effects/wlib/graphics/Canvas.h"

// The drawing mix-ins that concrete controls inherit beside WControl. Each
// keeps one record for the normal look and one for the disabled look; every
// record starts with its mode (0 draws nothing, 1 draws; a background's 2
// draws a colour). Bitmaps belong to the editor, not to the records.

namespace WLib_vst_kelta_keltb {

template <typename Info> class WDrawRecords {
public:
    virtual ~WDrawRecords() = default;

protected:
    Info& normal() { return m_normal; }
    Info& disabled() { return m_disabled; }

private:
    Info m_normal{};
    Info m_disabled{};
};

struct KVP_DrawBack_DrawInfo {
    long mode;
    WBitmap* bitmap;
    WPoint point;
    WColor color;
};

class WDrawBack : public WDrawRecords<KVP_DrawBack_DrawInfo> {
public:
    enum : long { kModeOff = 0, kModeBitmap = 1, kModeColor = 2 };

    virtual void SetBackBitmap(WBitmap* bitmap, const WPoint& point) { SetBackBitmap(bitmap, point, normal()); }
    virtual void SetDisableBackBitmap(WBitmap* bitmap, const WPoint& point) { SetBackBitmap(bitmap, point, disabled()); }
    virtual void SetBackColor(const WColor& color) { SetBackColor(color, normal()); }
    virtual void SetDisableBackColor(const WColor& color) { SetBackColor(color, disabled()); }
    virtual void SetBackDrawInfo(const KVP_DrawBack_DrawInfo& info) { normal() = info; }
    virtual void SetDisableBackDrawInfo(const KVP_DrawBack_DrawInfo& info) { disabled() = info; }
    virtual void GetBackDrawInfo(KVP_DrawBack_DrawInfo& info) { info = normal(); }
    virtual void GetDisableBackDrawInfo(KVP_DrawBack_DrawInfo& info) { info = disabled(); }
    virtual void DrawBackOff() { normal().mode = kModeOff; }
    virtual void DrawBackBitmap() { normal().mode = kModeBitmap; }
    virtual void DrawBackColor() { normal().mode = kModeColor; }
    virtual void DisableDrawBackOff() { disabled().mode = kModeOff; }
    virtual void DisableDrawBackBitmap() { disabled().mode = kModeBitmap; }
    virtual void DisableDrawBackColor() { disabled().mode = kModeColor; }
    virtual void Draw_DrawBack(WCanvas* canvas, unsigned long time, const WRect& rect)
    {
        Draw_DrawBack(canvas, time, rect, normal());
    }
    virtual void DisableDraw_DrawBack(WCanvas* canvas, unsigned long time, const WRect& rect)
    {
        Draw_DrawBack(canvas, time, rect, disabled());
    }

    static void SetBackBitmap(WBitmap* bitmap, const WPoint& point, KVP_DrawBack_DrawInfo& info);
    static void SetBackColor(const WColor& color, KVP_DrawBack_DrawInfo& info);
    static void Draw_DrawBack(WCanvas* canvas, unsigned long time, const WRect& rect, const KVP_DrawBack_DrawInfo& info);
};

struct KVP_DrawLine_DrawInfo {
    long mode;
    WColor color;
    long width;
    long style;
};

class WDrawLine : public WDrawRecords<KVP_DrawLine_DrawInfo> {
public:
    virtual void SetLineInfo(const WColor& color, long width, long style) { SetLineInfo(color, width, style, normal()); }
    virtual void SetDisableLineInfo(const WColor& color, long width, long style)
    {
        SetLineInfo(color, width, style, disabled());
    }
    virtual void SetLineDrawInfo(const KVP_DrawLine_DrawInfo& info) { normal() = info; }
    virtual void SetDisableLineDrawInfo(const KVP_DrawLine_DrawInfo& info) { disabled() = info; }
    virtual void GetLineDrawInfo(KVP_DrawLine_DrawInfo& info) { info = normal(); }
    virtual void GetDisableLineDrawInfo(KVP_DrawLine_DrawInfo& info) { info = disabled(); }
    virtual void DrawLineOff() { normal().mode = 0; }
    virtual void DrawLineOn() { normal().mode = 1; }
    virtual void DisableDrawLineOff() { disabled().mode = 0; }
    virtual void DisableDrawLineOn() { disabled().mode = 1; }
    virtual void Draw_DrawLine(WCanvas* canvas, unsigned long time, const WPoint& from, const WPoint& to)
    {
        Draw_DrawLine(canvas, time, from, to, normal());
    }
    virtual void DisableDraw_DrawLine(WCanvas* canvas, unsigned long time, const WPoint& from, const WPoint& to)
    {
        Draw_DrawLine(canvas, time, from, to, disabled());
    }

    static void SetLineInfo(const WColor& color, long width, long style, KVP_DrawLine_DrawInfo& info);
    static void Draw_DrawLine(WCanvas* canvas, unsigned long time, const WPoint& from, const WPoint& to,
                              const KVP_DrawLine_DrawInfo& info);
};

struct KVP_DrawText_DrawInfo {
    long mode;
    WColor color;
    long alignment;
    long font;
    long size;
};

class WDrawText : public WDrawRecords<KVP_DrawText_DrawInfo> {
public:
    virtual void SetTextInfo(const WColor& color, long alignment, long font, long size)
    {
        SetTextInfo(color, alignment, font, size, normal());
    }
    virtual void SetDisableTextInfo(const WColor& color, long alignment, long font, long size)
    {
        SetTextInfo(color, alignment, font, size, disabled());
    }
    virtual void SetTextDrawInfo(const KVP_DrawText_DrawInfo& info) { normal() = info; }
    virtual void SetDisableTextDrawInfo(const KVP_DrawText_DrawInfo& info) { disabled() = info; }
    virtual void GetTextDrawInfo(KVP_DrawText_DrawInfo& info) { info = normal(); }
    virtual void GetDisableTextDrawInfo(KVP_DrawText_DrawInfo& info) { info = disabled(); }
    virtual void DrawTextOff() { normal().mode = 0; }
    virtual void DrawTextOn() { normal().mode = 1; }
    virtual void DisableDrawTextOff() { disabled().mode = 0; }
    virtual void DisableDrawTextOn() { disabled().mode = 1; }
    virtual void Draw_DrawText(WCanvas* canvas, unsigned long time, const WRect& rect, const char* text)
    {
        Draw_DrawText(canvas, time, rect, text, normal());
    }
    virtual void DisableDraw_DrawText(WCanvas* canvas, unsigned long time, const WRect& rect, const char* text)
    {
        Draw_DrawText(canvas, time, rect, text, disabled());
    }

    static void SetTextInfo(const WColor& color, long alignment, long font, long size, KVP_DrawText_DrawInfo& info);
    static void Draw_DrawText(WCanvas* canvas, unsigned long time, const WRect& rect, const char* text,
                              const KVP_DrawText_DrawInfo& info);
};

struct KVP_DrawKnob_DrawInfo {
    long mode;
    WBitmap* bitmap;
    WPoint point;
};

class WDrawKnob : public WDrawRecords<KVP_DrawKnob_DrawInfo> {
public:
    virtual void SetKnobBitmap(WBitmap* bitmap, const WPoint& point) { SetKnobBitmap(bitmap, point, normal()); }
    virtual void SetDisableKnobBitmap(WBitmap* bitmap, const WPoint& point) { SetKnobBitmap(bitmap, point, disabled()); }
    virtual void SetKnobDrawInfo(const KVP_DrawKnob_DrawInfo& info) { normal() = info; }
    virtual void SetDisableKnobDrawInfo(const KVP_DrawKnob_DrawInfo& info) { disabled() = info; }
    virtual void GetKnobDrawInfo(KVP_DrawKnob_DrawInfo& info) { info = normal(); }
    virtual void GetDisableKnobDrawInfo(KVP_DrawKnob_DrawInfo& info) { info = disabled(); }
    virtual void DrawKnobOff() { normal().mode = 0; }
    virtual void DrawKnobOn() { normal().mode = 1; }
    virtual void DisableDrawKnobOff() { disabled().mode = 0; }
    virtual void DisableDrawKnobOn() { disabled().mode = 1; }
    virtual void Draw_DrawKnob(WCanvas* canvas, unsigned long time, const WRect& rect)
    {
        Draw_DrawKnob(canvas, time, rect, normal());
    }
    virtual void DisableDraw_DrawKnob(WCanvas* canvas, unsigned long time, const WRect& rect)
    {
        Draw_DrawKnob(canvas, time, rect, disabled());
    }

    static void SetKnobBitmap(WBitmap* bitmap, const WPoint& point, KVP_DrawKnob_DrawInfo& info);
    static void Draw_DrawKnob(WCanvas* canvas, unsigned long time, const WRect& rect, const KVP_DrawKnob_DrawInfo& info);
};

struct KVP_DrawFont_DrawInfo {
    long mode;
    WBitmap* bitmap;
    char characters[256];
    long width;
    long height;
    long alignment;
    WPoint point;
};

// Text from a bitmap font: glyphs stacked vertically in the order of the
// characters string; a character not in it draws glyph 0.
class WDrawFont : public WDrawRecords<KVP_DrawFont_DrawInfo> {
public:
    virtual void SetFontBitmap(WBitmap* bitmap, const char* characters, long width, long height, long alignment,
                               const WPoint& point)
    {
        SetFontBitmap(bitmap, characters, width, height, alignment, point, normal());
    }
    virtual void SetDisableFontBitmap(WBitmap* bitmap, const char* characters, long width, long height, long alignment,
                                      const WPoint& point)
    {
        SetFontBitmap(bitmap, characters, width, height, alignment, point, disabled());
    }
    virtual void SetFontDrawInfo(const KVP_DrawFont_DrawInfo& info) { normal() = info; }
    virtual void SetDisableFontDrawInfo(const KVP_DrawFont_DrawInfo& info) { disabled() = info; }
    virtual void GetFontDrawInfo(KVP_DrawFont_DrawInfo& info) { info = normal(); }
    virtual void GetDisableFontDrawInfo(KVP_DrawFont_DrawInfo& info) { info = disabled(); }
    virtual void DrawFontOff() { normal().mode = 0; }
    virtual void DrawFontOn() { normal().mode = 1; }
    virtual void DisableDrawFontOff() { disabled().mode = 0; }
    virtual void DisableDrawFontOn() { disabled().mode = 1; }
    virtual void Draw_DrawFont(WCanvas* canvas, unsigned long time, const WRect& rect, const char* text)
    {
        Draw_DrawFont(canvas, time, rect, text, normal());
    }
    virtual void DisableDraw_DrawFont(WCanvas* canvas, unsigned long time, const WRect& rect, const char* text)
    {
        Draw_DrawFont(canvas, time, rect, text, disabled());
    }

    static void SetFontBitmap(WBitmap* bitmap, const char* characters, long width, long height, long alignment,
                              const WPoint& point, KVP_DrawFont_DrawInfo& info);
    static void Draw_DrawFont(WCanvas* canvas, unsigned long time, const WRect& rect, const char* text,
                              const KVP_DrawFont_DrawInfo& info);
};

struct KVP_DrawAnim_DrawInfo {
    long mode;
    WBitmap* bitmap;
    long frames;
    long frameHeight; // 0: the target rectangle's height
    WPoint point;     // of the first frame
};

// A film strip: frames stacked vertically in one bitmap.
class WDrawAnim : public WDrawRecords<KVP_DrawAnim_DrawInfo> {
public:
    virtual void SetAnimBitmap(WBitmap* bitmap, long frames, long frameHeight, const WPoint& point)
    {
        SetAnimBitmap(bitmap, frames, frameHeight, point, normal());
    }
    virtual void SetDisableAnimBitmap(WBitmap* bitmap, long frames, long frameHeight, const WPoint& point)
    {
        SetAnimBitmap(bitmap, frames, frameHeight, point, disabled());
    }
    virtual void SetAnimDrawInfo(const KVP_DrawAnim_DrawInfo& info) { normal() = info; }
    virtual void SetDisableAnimDrawInfo(const KVP_DrawAnim_DrawInfo& info) { disabled() = info; }
    virtual void GetAnimDrawInfo(KVP_DrawAnim_DrawInfo& info) { info = normal(); }
    virtual void GetDisableAnimDrawInfo(KVP_DrawAnim_DrawInfo& info) { info = disabled(); }
    virtual void DrawAnimOff() { normal().mode = 0; }
    virtual void DrawAnimOn() { normal().mode = 1; }
    virtual void DisableDrawAnimOff() { disabled().mode = 0; }
    virtual void DisableDrawAnimOn() { disabled().mode = 1; }
    // The frame is limited to 0 … frames − 1.
    virtual void Draw_DrawAnim(WCanvas* canvas, unsigned long time, const WRect& rect, long frame)
    {
        Draw_DrawAnim(canvas, time, rect, frame, normal());
    }
    virtual void DisableDraw_DrawAnim(WCanvas* canvas, unsigned long time, const WRect& rect, long frame)
    {
        Draw_DrawAnim(canvas, time, rect, frame, disabled());
    }

    static void SetAnimBitmap(WBitmap* bitmap, long frames, long frameHeight, const WPoint& point,
                              KVP_DrawAnim_DrawInfo& info);
    static void Draw_DrawAnim(WCanvas* canvas, unsigned long time, const WRect& rect, long frame,
                              const KVP_DrawAnim_DrawInfo& info);

protected:
    long frameCount(bool disabledLook) { return disabledLook ? disabled().frames : normal().frames; }
};

struct KVP_DrawPile_DrawInfo {
    long mode;
    WBitmap* first;
    WPoint firstPoint;
    WBitmap* second;
    WPoint secondPoint;
};

// A bar in two parts: direction bit 1 horizontal, bit 8 the second part at
// the far end; amount in pixels.
class WDrawPile : public WDrawRecords<KVP_DrawPile_DrawInfo> {
public:
    virtual void SetPileBitmap(WBitmap* first, const WPoint& firstPoint, WBitmap* second, const WPoint& secondPoint)
    {
        SetPileBitmap(first, firstPoint, second, secondPoint, normal());
    }
    virtual void SetDisablePileBitmap(WBitmap* first, const WPoint& firstPoint, WBitmap* second,
                                      const WPoint& secondPoint)
    {
        SetPileBitmap(first, firstPoint, second, secondPoint, disabled());
    }
    virtual void SetPileDrawInfo(const KVP_DrawPile_DrawInfo& info) { normal() = info; }
    virtual void SetDisablePileDrawInfo(const KVP_DrawPile_DrawInfo& info) { disabled() = info; }
    virtual void GetPileDrawInfo(KVP_DrawPile_DrawInfo& info) { info = normal(); }
    virtual void GetDisablePileDrawInfo(KVP_DrawPile_DrawInfo& info) { info = disabled(); }
    virtual void DrawPileOff() { normal().mode = 0; }
    virtual void DrawPileOn() { normal().mode = 1; }
    virtual void DisableDrawPileOff() { disabled().mode = 0; }
    virtual void DisableDrawPileOn() { disabled().mode = 1; }
    virtual void Draw_DrawPile(WCanvas* canvas, unsigned long time, const WRect& rect, long direction, long amount)
    {
        Draw_DrawPile(canvas, time, rect, direction, amount, normal());
    }
    virtual void DisableDraw_DrawPile(WCanvas* canvas, unsigned long time, const WRect& rect, long direction,
                                      long amount)
    {
        Draw_DrawPile(canvas, time, rect, direction, amount, disabled());
    }

    static void SetPileBitmap(WBitmap* first, const WPoint& firstPoint, WBitmap* second, const WPoint& secondPoint,
                              KVP_DrawPile_DrawInfo& info);
    static void Draw_DrawPile(WCanvas* canvas, unsigned long time, const WRect& rect, long direction, long amount,
                              const KVP_DrawPile_DrawInfo& info);
};

// The look of a control over its background: the background of the normal
// or disabled look into the control's drawing rectangle, then the part
// drawn with that rectangle.
template <typename Control, typename Part>
void DrawOverBack(Control& control, WCanvas* canvas, unsigned long time, bool disabledLook, Part part)
{
    WRect const rect = control.GetCanvasEnableRect_SuperViewOrigin();
    if (disabledLook)
        control.DisableDraw_DrawBack(canvas, time, rect);
    else
        control.Draw_DrawBack(canvas, time, rect);
    part(rect);
}

// The background, then a film-strip frame.
template <typename Control>
void DrawBackAndFrame(Control& control, WCanvas* canvas, unsigned long time, bool disabledLook, long frame)
{
    DrawOverBack(control, canvas, time, disabledLook, [&](const WRect& rect) {
        if (disabledLook)
            control.DisableDraw_DrawAnim(canvas, time, rect, frame);
        else
            control.Draw_DrawAnim(canvas, time, rect, frame);
    });
}

// The background, then canvas text.
template <typename Control>
void DrawBackAndText(Control& control, WCanvas* canvas, unsigned long time, bool disabledLook, const char* text)
{
    DrawOverBack(control, canvas, time, disabledLook, [&](const WRect& rect) {
        if (disabledLook)
            control.DisableDraw_DrawText(canvas, time, rect, text);
        else
            control.Draw_DrawText(canvas, time, rect, text);
    });
}

} // namespace WLib_vst_kelta_keltb
