#pragma once

#include "addons/effects/wlib/graphics/Event.h"

namespace WLib_vst_kelta_keltb {

// The cursor of a control's drag. A drag that hides it puts it back at the
// press point after every step, so the next step measures from there, and
// shows it there again when the drag ends.
class WDragCursor {
public:
    void Press(const WPoint& home)
    {
        m_shown = true;
        m_home = home;
    }
    void Hide(WEvent* event)
    {
        event->HideCursor();
        m_shown = false;
    }
    // The point the next step of the drag measures from.
    WPoint AfterStep(WEvent* event, const WPoint& point) const
    {
        if (m_shown)
            return point;
        event->SetCursorPos(m_home);
        WPoint back;
        event->GetCursorPos(back);
        return back;
    }
    void Release(WEvent* event)
    {
        if (m_shown)
            return;
        event->SetCursorPos(m_home);
        event->ShowCursor();
        m_shown = true;
    }

private:
    bool m_shown = true;
    WPoint m_home = kKVP_Point00;
};

} // namespace WLib_vst_kelta_keltb
