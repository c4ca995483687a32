#include "addons/effects/wlib/graphics/Event.h"

namespace WLib_vst_kelta_keltb {

void WEvent::ConvertGlobalToLocalPoint(WPoint& p) { p = OffsetPoint(p, NegatePoint(m_origin)); }
void WEvent::ConvertLocalToGlobalPoint(WPoint& p) { p = OffsetPoint(p, m_origin); }
void WEvent::ConvertGlobalToLocalRect(WRect& r) { r = OffsetRect(r, NegatePoint(m_origin)); }
void WEvent::ConvertLocalToGlobalRect(WRect& r) { r = OffsetRect(r, m_origin); }

void WEvent::GetMouseLocation(WPoint& p)
{
    m_imp->GetMouseLocation(p);
    ConvertGlobalToLocalPoint(p);
}

unsigned long WEvent::GetDoubleClickTime()
{
    return m_doubleClickTime != 0 ? m_doubleClickTime : m_imp->GetDoubleClickTime();
}

void WEvent::SetCursor(long shape)
{
    if (shape == 0)
        m_imp->InitCursor();
    else
        m_imp->SetCursor(shape);
}

void WEvent::SetCursorPos(const WPoint& p)
{
    WPoint global = p;
    ConvertLocalToGlobalPoint(global);
    m_imp->SetCursorPos(global);
}

void WEvent::GetCursorPos(WPoint& p)
{
    m_imp->GetCursorPos(p);
    ConvertGlobalToLocalPoint(p);
}

} // namespace WLib_vst_kelta_keltb
