#pragma once

#include "addons/effects/wlib/graphics/Event.h"

class QElapsedTimer;
class QWidget;

namespace WLib_vst_kelta_keltb {

// One Qt input as the W library reads it: the position, buttons and
// modifiers the host widget stored, and the time on the host's clock.
// The cursor operations act on the widget. Lives for one event handler.
class WJ7REventImp : public WEventImp {
public:
    WJ7REventImp(QWidget* widget, const QElapsedTimer* clock, const WPoint& position, long buttons, long modifiers)
        : m_widget(widget), m_clock(clock), m_position(position), m_buttons(buttons), m_modifiers(modifiers)
    {
    }

    void GetMouseLocation(WPoint& p) override { p = m_position; }
    long GetMouseButtons() override { return m_buttons; }
    long GetModifiers() override { return m_modifiers; }
    unsigned long GetTime() override;
    unsigned long GetDoubleClickTime() override { return 200; }
    void InitCursor() override {}
    void SetCursor(long) override {}
    void ShowCursor() override;
    void HideCursor() override;
    void SetCursorPos(const WPoint& p) override;
    void GetCursorPos(WPoint& p) override;

private:
    QWidget* m_widget;             // not owned
    const QElapsedTimer* m_clock;  // not owned
    WPoint m_position;
    long m_buttons;
    long m_modifiers;
};

} // namespace WLib_vst_kelta_keltb
