/*
 * Gives each element of the editor window its place in the pane tree, its state flags, and the
 * steps around drawing and input. Most Do methods check the flags, convert the point through local
 * and then call the hook of the same name, which a subclass overrides. Shown, canvas and mouse
 * flags hold only if the pane and all its super views have them set, while one update flag
 * anywhere up that chain is enough to redraw. Changes just set the update flag; a later DoUpdate
 * draws the pane, and DoDraw clears the flag.
 */
#include "addons/effects/wlib/gui/Pane.h"

#include "addons/effects/wlib/gui/GuiEditor.h"
#include "addons/effects/wlib/gui/View.h"

namespace WLib_vst_kelta_keltb {

namespace {

// Rectangles that only share an edge do not intersect: one ending at 10 and one starting at 10
// stay apart.
bool intersects(const WRect& a, const WRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A request for −1 reaches every pane. A pane whose own tag is −1 answers only to that.
bool tagMatches(long tag, long own)
{
    return tag == own || tag == -1;
}

} // namespace

WPane::WPane(WGuiEditor* editor) : m_editor(editor) {}

WPane::~WPane()
{
    // Cleared before the pane leaves its super view, so a call back into this half-destroyed pane
    // finds no editor to notify.
    m_editor = nullptr;
    if (m_superView)
        m_superView->RemoveSubPane(this);
}

void WPane::SetSize(const WRect& frame)
{
    if (frame == m_frame)
        return;
    m_frame = frame;
    WantUpdate(true);
}

void WPane::SetOffset(const WPoint& p)
{
    // Moves the top left corner and keeps the size: (10, 10, 50, 30) moved to (100, 0) becomes
    // (100, 0, 140, 20).
    SetSize({p.x, p.y, p.x + RectWidth(m_frame), p.y + RectHeight(m_frame)});
}

// Adds up the sub-pane offsets of all super views, root first. The pane's own frame is not
// included, so the result is what to add to super view coordinates, such as the frame's, to get
// editor coordinates.
void WPane::GetEditorOffset(WPoint& p) const
{
    if (m_superView == nullptr) {
        p = kKVP_Point00;
        return;
    }
    m_superView->GetEditorOffset(p);
    WPoint sub;
    m_superView->GetSubPaneOffset(sub);
    p.x += sub.x;
    p.y += sub.y;
}

bool WPane::DoUpdate(WCanvas* canvas, unsigned long time, const WRect& region)
{
    if (!IsShow())
        return false;
    // A flagged pane is drawn whatever the region; an unflagged one only if the region touches it.
    if (!GetUpdateFlag() && !DoUpdateRect(canvas, time, region))
        return false;
    DoDraw(canvas, time);
    return true;
}

void WPane::DoDraw(WCanvas* canvas, unsigned long time)
{
    if (IsShow()) {
        WCanvasStateSt state(canvas);
        canvas->SetClipRect(GetCanvasEnableRect_SuperViewOrigin());
        if (GetCanvasEnabled())
            Draw(canvas, time);
        else
            DisableDraw(canvas, time);
    }
    // Comes after Draw, so a sub-pane updated from within Draw still finds this flag set. A hidden
    // pane is cleared too; Show sets the flag again.
    WantUpdate(false);
}

// Replaces any double-click bit that came in with the pane's own finding, made at mouse down and
// kept for the drags and the release that follow.
long WPane::withDoubleClick(long buttons) const
{
    return m_doubleClick ? buttons | kKVP_DoubleClick : buttons & ~kKVP_DoubleClick;
}

bool WPane::DoMouseDown(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    if (!IsShow() || !GetMouseEnabled())
        return false;
    // With a double-click time of 500 and the last press at 1000, a press at 1400 counts as double
    // and one at 1600 does not. Times are kept per pane, so quick clicks on two panes do not
    // combine.
    m_doubleClick = m_lastMouseDown + event->GetDoubleClickTime() >= time;
    m_lastMouseDown = time;
    long const clicked = withDoubleClick(buttons);
    // A pane that takes the focus uses up the click, and MouseDown is not called.
    if (DoTakeFocus(event, point, clicked, modifiers, time))
        return true;
    return local(event, point, [&](const WPoint& p) { return MouseDown(event, p, clicked, modifiers, time); });
}

bool WPane::DoMouseDragged(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    // A pane hidden or disabled during a drag gets a release instead, so it can end the drag. The
    // point goes on unconverted because DoMouseUp converts it.
    if (!IsShow() || !GetMouseEnabled())
        return DoMouseUp(event, point, buttons, modifiers, time);
    long const held = withDoubleClick(buttons);
    return local(event, point, [&](const WPoint& p) { return MouseDragged(event, p, held, modifiers, time); });
}

bool WPane::DoMouseUp(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    // There is no check of the flags here, so the release arrives even if the pane was hidden
    // after the press.
    long const held = withDoubleClick(buttons);
    return local(event, point, [&](const WPoint& p) { return MouseUp(event, p, held, modifiers, time); });
}

bool WPane::DoMouseWheel(WEvent* event, const WPoint& point, long delta, unsigned long time)
{
    return local(event, point, [&](const WPoint& p) { return MouseWheel(event, p, delta, time); });
}

bool WPane::DoKeyDown(WEvent* event, char key, long modifiers, long virtualKey, unsigned long time)
{
    // Keys have no position, so local gets the origin and the converted point is ignored.
    return local(event, kKVP_Point00, [&](const WPoint&) { return KeyDown(event, key, modifiers, virtualKey, time); });
}

bool WPane::DoKeyRepeat(WEvent* event, char key, long modifiers, long virtualKey, unsigned long time)
{
    return local(event, kKVP_Point00,
                 [&](const WPoint&) { return KeyRepeat(event, key, modifiers, virtualKey, time); });
}

bool WPane::DoKeyUp(WEvent* event, char key, long modifiers, long virtualKey, unsigned long time)
{
    return local(event, kKVP_Point00, [&](const WPoint&) { return KeyUp(event, key, modifiers, virtualKey, time); });
}

bool WPane::DoTakeFocus(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    if (!IsShow() || !GetMouseEnabled())
        return false;
    bool const taken =
        local(event, point, [&](const WPoint& p) { return TakeFocus(event, p, buttons, modifiers, time); });
    // Registered only once the hook has agreed; while TakeFocus runs, the editor still names the
    // previous focus pane.
    if (taken && m_editor)
        m_editor->SetFocusPane(this);
    return taken;
}

bool WPane::DoLooseFocus(bool accept)
{
    bool const result = LooseFocus(accept);
    // Done after the hook and whatever it returned, so a false result does not keep the focus.
    if (m_editor)
        m_editor->SetFocusPane(nullptr);
    return result;
}

void WPane::DoBeginMouseOver(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    if (IsShow() && GetMouseEnabled())
        local(event, point, [&](const WPoint& p) { BeginMouseOver(event, p, buttons, modifiers, time); });
}

void WPane::DoEndMouseOver(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    if (IsShow() && GetMouseEnabled())
        local(event, point, [&](const WPoint& p) { EndMouseOver(event, p, buttons, modifiers, time); });
}

void WPane::DoIdleStuff()
{
    if (m_editor)
        m_editor->DoIdleStuff();
}

void WPane::DoIdle(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    local(event, point, [&](const WPoint& p) { Idle(event, p, buttons, modifiers, time); });
}

bool WPane::DoUpdateRect(WCanvas* canvas, unsigned long time, const WRect& region)
{
    // An all-zero region means that none was given; DoUpdate then draws flagged panes only.
    if (!IsShow() || IsRect0000(region))
        return false;
    WCanvasStateSt state(canvas);
    // Works on a copy, as the caller's region has to stay in global coordinates for other panes.
    WRect converted = region;
    canvas->ConvertGlobalToLocalRect(converted);
    return UpdateRect(canvas, time, converted);
}

WPane* WPane::DoHitTest(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    if (!IsShow() || !GetMouseEnabled())
        return nullptr;
    bool const hit =
        local(event, point, [&](const WPoint& p) { return HitTest(event, p, buttons, modifiers, time); });
    return hit ? this : nullptr;
}

void WPane::Show()
{
    // Tests the pane's own flag, not IsShow: a pane can be shown while its super view is hidden
    // and appears along with it.
    if (m_shown)
        return;
    m_shown = true;
    WantUpdate(true);
}

void WPane::Hide()
{
    if (!m_shown)
        return;
    m_shown = false;
    // A hidden pane is not drawn, so a pending update is dropped.
    WantUpdate(false);
}

void WPane::ShowByTag(long tag)
{
    if (tagMatches(tag, m_tag))
        Show();
}

void WPane::HideByTag(long tag)
{
    if (tagMatches(tag, m_tag))
        Hide();
}

// The member pointer lets one walk serve three flags. A control in a hidden view counts as hidden,
// yet its own flag stays true and takes effect again once the view is shown.
bool WPane::ownFlagsAndAncestors(bool WPane::*flag) const
{
    for (const WPane* pane = this; pane != nullptr; pane = pane->m_superView) {
        if (!(pane->*flag))
            return false;
    }
    return true;
}

bool WPane::IsShow() const { return ownFlagsAndAncestors(&WPane::m_shown); }

void WPane::WantUpdateByTag(long tag, bool update)
{
    if (tagMatches(tag, m_tag))
        WantUpdate(update);
}

bool WPane::GetUpdateFlag() const
{
    // One flag suffices here, unlike in ownFlagsAndAncestors, because redrawing a super view can
    // paint over the panes inside it.
    for (const WPane* pane = this; pane != nullptr; pane = pane->m_superView) {
        if (pane->m_update)
            return true;
    }
    return false;
}

void WPane::SetCanvasEnabled(bool enabled)
{
    if (enabled == m_canvasEnabled)
        return;
    m_canvasEnabled = enabled;
    WantUpdate(true);
}

void WPane::SetCanvasEnabledByTag(long tag, bool enabled)
{
    if (tagMatches(tag, m_tag))
        SetCanvasEnabled(enabled);
}

bool WPane::GetCanvasEnabled() const { return ownFlagsAndAncestors(&WPane::m_canvasEnabled); }

void WPane::GetCanvasEnableRect_SuperViewOrigin(WRect& rect) const
{
    // An all-zero rectangle stands for the whole frame. Any other is relative to the frame's
    // corner: (5, 5, 20, 20) in a frame at (100, 50) gives (105, 55, 120, 70).
    rect = IsRect0000(m_canvasRect) ? m_frame : OffsetRect(m_canvasRect, {m_frame.left, m_frame.top});
}

WRect WPane::GetCanvasEnableRect_SuperViewOrigin() const
{
    WRect rect;
    GetCanvasEnableRect_SuperViewOrigin(rect);
    return rect;
}

void WPane::SetMouseEnabledByTag(long tag, bool enabled)
{
    if (tagMatches(tag, m_tag))
        SetMouseEnabled(enabled);
}

bool WPane::GetMouseEnabled() const { return ownFlagsAndAncestors(&WPane::m_mouseEnabled); }

void WPane::GetMouseEnableRect_SuperViewOrigin(WRect& rect) const
{
    // Same rule as for the canvas area, but set apart from it, so a pane can react to the mouse in
    // a smaller or larger area than it draws.
    rect = IsRect0000(m_mouseRect) ? m_frame : OffsetRect(m_mouseRect, {m_frame.left, m_frame.top});
}

bool WPane::UpdateRect(WCanvas*, unsigned long, const WRect& region)
{
    return intersects(GetCanvasEnableRect_SuperViewOrigin(), region);
}

bool WPane::HitTest(WEvent*, const WPoint& point, long, long, unsigned long)
{
    WRect area;
    GetMouseEnableRect_SuperViewOrigin(area);
    // Expects the point in super view coordinates, like the area.
    return PointInRect(point, area);
}

} // namespace WLib_vst_kelta_keltb
