#pragma once

#include "addons/effects/wlib/graphics/Canvas.h"
#include "addons/effects/wlib/graphics/Event.h"
#include "addons/effects/wlib/graphics/Geometry.h"

namespace WLib_vst_kelta_keltb {

class WGuiEditor;
class WView;

// A rectangle of an effect editor with a tag, visibility, enabling, an
// update flag and a fixed set of hooks. Its frame is in its superview's
// content coordinates; handlers get points, and hooks draw, in the pane's
// frame coordinates: the Do handlers move the event and canvas origins to
// the pane's editor offset for the hook's call and restore them after.
// Effective states (shown, enabled, wanting an update) include the
// ancestors'. GUI thread only.
class WPane {
public:
    explicit WPane(WGuiEditor* editor);
    WPane(const WPane&) = delete;
    WPane& operator=(const WPane&) = delete;
    // Leaves the superview.
    virtual ~WPane();

    virtual void SetGuiEditor(WGuiEditor*) {}
    virtual WGuiEditor* GetGuiEditor() const { return m_editor; }
    virtual void SetSuperView(WView* view) { m_superView = view; }
    virtual WView* GetSuperView() const { return m_superView; }
    virtual void SetSize(const WRect& frame);
    virtual void GetSize(WRect& frame) const { frame = m_frame; }
    virtual void SetOffset(const WPoint& p);
    virtual void GetOffset(WPoint& p) const { p = {m_frame.left, m_frame.top}; }
    // Position of the superview's (0, 0) in editor coordinates.
    virtual void GetEditorOffset(WPoint& p) const;
    virtual void SetTag(long tag) { m_tag = tag; }
    virtual long GetTag() const { return m_tag; }

    virtual bool DoUpdate(WCanvas* canvas, unsigned long time, const WRect& region);
    virtual void DoDraw(WCanvas* canvas, unsigned long time);
    virtual bool DoMouseDown(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time);
    virtual bool DoMouseDragged(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time);
    virtual bool DoMouseUp(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time);
    virtual bool DoMouseWheel(WEvent* event, const WPoint& point, long delta, unsigned long time);
    virtual bool DoKeyDown(WEvent* event, char key, long modifiers, long virtualKey, unsigned long time);
    virtual bool DoKeyRepeat(WEvent* event, char key, long modifiers, long virtualKey, unsigned long time);
    virtual bool DoKeyUp(WEvent* event, char key, long modifiers, long virtualKey, unsigned long time);
    virtual bool DoTakeFocus(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time);
    virtual bool DoLooseFocus(bool accept);
    virtual void DoBeginMouseOver(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time);
    virtual void DoEndMouseOver(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time);
    virtual void DoIdleStuff();
    virtual void DoIdle(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time);
    virtual bool DoUpdateRect(WCanvas* canvas, unsigned long time, const WRect& region);
    // This pane when shown, mouse-enabled and hit; null otherwise.
    virtual WPane* DoHitTest(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time);

    virtual void Show();
    virtual void Hide();
    // Tag −1 reaches every pane.
    virtual void ShowByTag(long tag);
    virtual void HideByTag(long tag);
    virtual bool IsShow() const;
    virtual void WantUpdate(bool update) { m_update = update; }
    virtual void WantUpdateByTag(long tag, bool update);
    virtual bool GetUpdateFlag() const;
    virtual void SetCanvasEnabled(bool enabled);
    virtual void SetCanvasEnabledByTag(long tag, bool enabled);
    virtual bool GetCanvasEnabled() const;
    // Relative to the frame corner; all 0 means the whole frame.
    virtual void SetCanvasEnableRect(const WRect& rect) { m_canvasRect = rect; }
    virtual void GetCanvasEnableRect_SuperViewOrigin(WRect& rect) const;
    virtual void SetMouseEnabled(bool enabled) { m_mouseEnabled = enabled; }
    virtual void SetMouseEnabledByTag(long tag, bool enabled);
    virtual bool GetMouseEnabled() const;
    virtual void SetMouseEnableRect(const WRect& rect) { m_mouseRect = rect; }
    virtual void GetMouseEnableRect_SuperViewOrigin(WRect& rect) const;

    // Hooks.
    virtual void Draw(WCanvas*, unsigned long) {}
    virtual void DisableDraw(WCanvas*, unsigned long) {}
    virtual bool MouseDown(WEvent*, const WPoint&, long, long, unsigned long) { return false; }
    virtual bool MouseDragged(WEvent*, const WPoint&, long, long, unsigned long) { return false; }
    virtual bool MouseUp(WEvent*, const WPoint&, long, long, unsigned long) { return false; }
    virtual bool MouseWheel(WEvent*, const WPoint&, long, unsigned long) { return false; }
    virtual bool KeyDown(WEvent*, char, long, long, unsigned long) { return false; }
    virtual bool KeyRepeat(WEvent*, char, long, long, unsigned long) { return false; }
    virtual bool KeyUp(WEvent*, char, long, long, unsigned long) { return false; }
    virtual bool TakeFocus(WEvent*, const WPoint&, long, long, unsigned long) { return false; }
    virtual bool LooseFocus(bool) { return false; }
    virtual void BeginMouseOver(WEvent*, const WPoint&, long, long, unsigned long) {}
    virtual void EndMouseOver(WEvent*, const WPoint&, long, long, unsigned long) {}
    virtual void Idle(WEvent*, const WPoint&, long, long, unsigned long) {}
    virtual bool UpdateRect(WCanvas* canvas, unsigned long time, const WRect& region);
    virtual bool HitTest(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time);

    // The canvas-enable rectangle as a value.
    WRect GetCanvasEnableRect_SuperViewOrigin() const;
    WRect Frame() const { return m_frame; }

protected:
    // Calls the hook with the point in this pane's frame coordinates and the
    // event's origin at the editor offset; the origin is restored after.
    template <typename Hook> auto local(WEvent* event, const WPoint& point, Hook hook)
    {
        WEventStateSt state(event);
        WPoint offset;
        GetEditorOffset(offset);
        event->SetOrigin(offset);
        WPoint converted = point;
        event->ConvertGlobalToLocalPoint(converted);
        return hook(converted);
    }

private:
    long withDoubleClick(long buttons) const;
    bool ownFlagsAndAncestors(bool WPane::*flag) const;

    WGuiEditor* m_editor; // not owned
    WView* m_superView = nullptr;
    WRect m_frame = kKVP_Rect0000;
    long m_tag = -2;
    bool m_shown = true;
    bool m_update = true;
    bool m_canvasEnabled = true;
    WRect m_canvasRect = kKVP_Rect0000;
    bool m_mouseEnabled = true;
    WRect m_mouseRect = kKVP_Rect0000;
    unsigned long m_lastMouseDown = 0;
    bool m_doubleClick = false;
};

} // namespace WLib_vst_kelta_keltb
