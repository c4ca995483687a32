#pragma once

// Recording fakes of the platform surface, picture and input for the tests
// of the effect editor library: every call becomes one line of text.

#include "addons/effects/wlib/graphics/Bitmap.h"
#include "addons/effects/wlib/graphics/Canvas.h"
#include "addons/effects/wlib/graphics/Event.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace WLib_vst_kelta_keltb::testing {

inline std::string text(const WRect& r)
{
    std::ostringstream out;
    out << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    return out.str();
}

inline std::string text(const WPoint& p)
{
    std::ostringstream out;
    out << p.x << "," << p.y;
    return out.str();
}

inline std::string text(const WColor& c)
{
    std::ostringstream out;
    out << int(c.red) << "/" << int(c.green) << "/" << int(c.blue);
    return out.str();
}

class RecordingBitmapImp : public WBitmapImp {
public:
    RecordingBitmapImp(long id, long width, long height) : m_id(id), m_width(width), m_height(height) {}
    long GetResourceID() override { return m_id; }
    long GetWidth() override { return m_width; }
    long GetHeight() override { return m_height; }

private:
    long m_id, m_width, m_height;
};

// A surface whose calls, and those of the offscreen surfaces it makes, go to
// one shared log; offscreen surfaces are named "off<n>" in it.
class RecordingCanvasImp : public WCanvasImp {
public:
    explicit RecordingCanvasImp(std::shared_ptr<std::vector<std::string>> log = {}, std::string name = "screen")
        : log(log ? log : std::make_shared<std::vector<std::string>>()), name(std::move(name))
    {
    }

    std::shared_ptr<std::vector<std::string>> log;
    std::string name;
    bool refuseOffscreen = false;
    int offscreenCount = 0;

    void record(const std::string& line) { log->push_back(line); }
    // The lines that start with the prefix.
    std::vector<std::string> lines(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const std::string& line : *log) {
            if (line.rfind(prefix, 0) == 0)
                found.push_back(line);
        }
        return found;
    }

    WCanvasImp* CreateOffscreenCanvasImp(const WRect& r) override
    {
        record(name + " CreateOffscreen " + text(r));
        if (refuseOffscreen)
            return nullptr;
        return new RecordingCanvasImp(log, "off" + std::to_string(++offscreenCount));
    }
    void BeginDrawing() override { record(name + " Begin"); }
    void EndDrawing() override { record(name + " End"); }
    void SetClipRect(const WRect& r) override { record(name + " Clip " + text(r)); }
    void ResetClip() override { record(name + " ResetClip"); }
    void SetColor(const WColor& c) override { record(name + " Color " + text(c)); }
    void SetPenWidth(long w) override { record(name + " PenWidth " + std::to_string(w)); }
    void SetPenStyle(long s) override { record(name + " PenStyle " + std::to_string(s)); }
    void MoveTo(const WPoint& p) override { record(name + " MoveTo " + text(p)); }
    void LineTo(const WPoint& p) override { record(name + " LineTo " + text(p)); }
    void FrameRect(const WRect& r) override { record(name + " FrameRect " + text(r)); }
    void FillRect(const WRect& r) override { record(name + " FillRect " + text(r)); }
    void FramePoly(const WPoint* p, long n) override { record(name + " FramePoly " + poly(p, n)); }
    void FillPoly(const WPoint* p, long n) override { record(name + " FillPoly " + poly(p, n)); }
    void SetFont(long f, long s) override { record(name + " Font " + std::to_string(f) + "," + std::to_string(s)); }
    long GetFontHeight() override { return 10; }
    long GetTextWidth(const char* t) override { return 6 * static_cast<long>(std::string(t).size()); }
    void DrawText(const char* t, const WRect& r, long a) override
    {
        record(name + " Text \"" + t + "\" " + text(r) + " " + std::to_string(a));
    }
    void DrawCanvasCopy(WCanvasImp* s, const WRect& r, const WPoint& p) override
    {
        record(name + " CanvasCopy " + nameOf(s) + " " + text(r) + " " + text(p));
    }
    void DrawCanvasTransparent(WCanvasImp* s, const WRect& r, const WPoint& p, const WColor& k) override
    {
        record(name + " CanvasKey " + nameOf(s) + " " + text(r) + " " + text(p) + " " + text(k));
    }
    void DrawCanvasAlphablend(WCanvasImp* s, const WRect& r, const WPoint& p, unsigned char a) override
    {
        record(name + " CanvasAlpha " + nameOf(s) + " " + text(r) + " " + text(p) + " " + std::to_string(a));
    }
    void DrawBitmapCopy(WBitmapImp* b, const WRect& r, const WPoint& p) override
    {
        record(name + " Bitmap " + std::to_string(b->GetResourceID()) + " " + text(r) + " " + text(p));
    }
    void DrawBitmapTransparent(WBitmapImp* b, const WRect& r, const WPoint& p, const WColor& k) override
    {
        record(name + " BitmapKey " + std::to_string(b->GetResourceID()) + " " + text(r) + " " + text(p) + " " +
               text(k));
    }
    void DrawBitmapAlphablend(WBitmapImp* b, const WRect& r, const WPoint& p, unsigned char a) override
    {
        record(name + " BitmapAlpha " + std::to_string(b->GetResourceID()) + " " + text(r) + " " + text(p) + " " +
               std::to_string(a));
    }

private:
    static std::string poly(const WPoint* p, long n)
    {
        std::string out = std::to_string(n);
        for (long i = 0; i < n; ++i)
            out += " " + text(p[i]);
        return out;
    }
    static std::string nameOf(WCanvasImp* s) { return static_cast<RecordingCanvasImp*>(s)->name; }
};

// One input with settable state; cursor calls are recorded.
class RecordingEventImp : public WEventImp {
public:
    WPoint location{0, 0};
    long buttons = 0;
    long modifiers = 0;
    unsigned long time = 0;
    WPoint cursor{0, 0};
    std::vector<std::string> calls;

    void GetMouseLocation(WPoint& p) override { p = location; }
    long GetMouseButtons() override { return buttons; }
    long GetModifiers() override { return modifiers; }
    unsigned long GetTime() override { return time; }
    unsigned long GetDoubleClickTime() override { return 200; }
    void InitCursor() override { calls.push_back("InitCursor"); }
    void SetCursor(long shape) override { calls.push_back("SetCursor " + std::to_string(shape)); }
    void ShowCursor() override { calls.push_back("ShowCursor"); }
    void HideCursor() override { calls.push_back("HideCursor"); }
    void SetCursorPos(const WPoint& p) override
    {
        cursor = p;
        calls.push_back("SetCursorPos " + text(p));
    }
    void GetCursorPos(WPoint& p) override { p = cursor; }
};

} // namespace WLib_vst_kelta_keltb::testing
