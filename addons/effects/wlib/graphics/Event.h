#pragma once

#include "addons/effects/wlib/graphics/Geometry.h"

namespace WLib_vst_kelta_keltb {

// Mouse buttons; kKVP_DoubleClick is added by the pane that takes a second
// press within the double-click time, and kept until the button is up.
enum : long { kKVP_LeftButton = 1, kKVP_MiddleButton = 2, kKVP_RightButton = 4, kKVP_DoubleClick = 8 };
// Modifier keys.
enum : long { kKVP_Shift = 1, kKVP_Control = 2, kKVP_Alt = 4, kKVP_Meta = 8 };
// Keys without a character of their own (0 for all others).
enum : long {
    kKVP_KeyBackspace = 1,
    kKVP_KeyClear,
    kKVP_KeyDelete,
    kKVP_KeyEnd,
    kKVP_KeyEnter,
    kKVP_KeyEscape,
    kKVP_KeyHelp,
    kKVP_KeyHome,
    kKVP_KeyInsert,
    kKVP_KeyPageDown,
    kKVP_KeyPageUp,
    kKVP_KeyReturn,
    kKVP_KeySpace,
    kKVP_KeyTab,
    kKVP_KeyLeft,
    kKVP_KeyUp,
    kKVP_KeyRight,
    kKVP_KeyDown,
    kKVP_KeyDigit0,                      // 19 … 28: digits 0 … 9
    kKVP_KeyEquals = kKVP_KeyDigit0 + 10, // 29
    kKVP_KeyPlus,
    kKVP_KeyMinus,
    kKVP_KeyMultiply,
    kKVP_KeyDivide,
    kKVP_KeyPoint,
    kKVP_KeyComma,
    kKVP_KeyF1, // 36 … 51: F1 … F16
};

// The platform side of one input. Positions are the host widget's.
class WEventImp {
public:
    virtual ~WEventImp() = default;
    virtual void GetMouseLocation(WPoint& p) = 0;
    virtual long GetMouseButtons() = 0;
    virtual long GetModifiers() = 0;
    virtual unsigned long GetTime() = 0;
    virtual unsigned long GetDoubleClickTime() = 0;
    virtual void InitCursor() = 0;
    virtual void SetCursor(long shape) = 0;
    virtual void ShowCursor() = 0;
    virtual void HideCursor() = 0;
    virtual void SetCursorPos(const WPoint& p) = 0;
    virtual void GetCursorPos(WPoint& p) = 0;
};

// One input as its handlers see it: positions in the handling pane's
// coordinates (editor position − origin).
class WEvent {
public:
    explicit WEvent(WEventImp* imp) : m_imp(imp) {}
    WEvent(const WEvent&) = delete;
    WEvent& operator=(const WEvent&) = delete;
    virtual ~WEvent() = default;

    virtual WEventImp* GetEventImp() { return m_imp; }
    virtual void SetOrigin(const WPoint& origin) { m_origin = origin; }
    virtual void GetOrigin(WPoint& origin) { origin = m_origin; }
    virtual void ConvertGlobalToLocalPoint(WPoint& p);
    virtual void ConvertLocalToGlobalPoint(WPoint& p);
    virtual void ConvertGlobalToLocalRect(WRect& r);
    virtual void ConvertLocalToGlobalRect(WRect& r);
    virtual void GetMouseLocation(WPoint& p);
    virtual long GetMouseButtons() { return m_imp->GetMouseButtons(); }
    virtual long GetModifiers() { return m_imp->GetModifiers(); }
    virtual unsigned long GetTime() { return m_imp->GetTime(); }
    // 0 returns to the platform's time.
    virtual void SetDoubleClickTime(unsigned long ms) { m_doubleClickTime = ms; }
    virtual unsigned long GetDoubleClickTime();
    virtual void InitCursor() { m_imp->InitCursor(); }
    // Shape 0 is the normal cursor.
    virtual void SetCursor(long shape);
    virtual void ShowCursor() { m_imp->ShowCursor(); }
    virtual void HideCursor() { m_imp->HideCursor(); }
    virtual void SetCursorPos(const WPoint& p);
    virtual void GetCursorPos(WPoint& p);

private:
    WEventImp* m_imp; // not owned
    WPoint m_origin = kKVP_Point00;
    unsigned long m_doubleClickTime = 0;
};

// Keeps an event's origin for the time of one handler call.
class WEventStateSt {
public:
    explicit WEventStateSt(WEvent* event) : m_event(event), m_origin{} { m_event->GetOrigin(m_origin); }
    WEventStateSt(const WEventStateSt&) = delete;
    WEventStateSt& operator=(const WEventStateSt&) = delete;
    virtual ~WEventStateSt() { m_event->SetOrigin(m_origin); }

private:
    WEvent* m_event;
    WPoint m_origin;
};

// Wheel notches of a platform angle delta (120 a notch, toward zero).
inline long WheelNotches(long angleDelta)
{
    return angleDelta / 120;
}

// The character a key passes: its text's first character when that is at
// most 255, else 0.
inline char KeyCharacter(unsigned int firstCharacter)
{
    return firstCharacter <= 255 ? static_cast<char>(firstCharacter) : '\0';
}

} // namespace WLib_vst_kelta_keltb
