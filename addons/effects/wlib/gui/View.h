#pragma once

#include "addons/effects/wlib/gui/Collections.h"
#include "addons/effects/wlib/gui/Pane.h"

#include <memory>

namespace WLib_vst_kelta_keltb {

// A pane that holds other panes (not owned) in z-order: index 0 is drawn
// first, the last index is hit-tested first. Its sub-panes' (0, 0) is its
// frame corner. A view is never itself the result of a hit test.
class WView : public WPane {
public:
    WView(WGuiEditor* editor, const WRect& frame);
    // Removes its sub-panes, last first, without destroying them.
    ~WView() override;

    bool DoUpdate(WCanvas* canvas, unsigned long time, const WRect& region) override;
    void DoDraw(WCanvas* canvas, unsigned long time) override;
    WPane* DoHitTest(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;

    virtual bool AddSubPane(WPane* pane);
    virtual bool RemoveSubPane(WPane* pane);
    virtual void RemoveAllSubPane();
    virtual bool HasSubPane(WPane* pane) const { return m_subPanes.HasObject(pane); }
    virtual long GetNumSubPanes() const { return m_subPanes.GetNumObjects(); }
    virtual void GetSubPaneOffset(WPoint& p) const { GetOffset(p); }
    // Grows the frame to cover every sub-pane; never shrinks it.
    virtual void AutoResize();
    virtual void UpdateSubPane(WPane* pane, WCanvas* canvas, unsigned long time, const WRect& region);
    virtual void UpdateAllSubPane(WCanvas* canvas, unsigned long time, const WRect& region);
    virtual void DrawSubPane(WPane* pane, WCanvas* canvas, unsigned long time);
    virtual void DrawAllSubPane(WCanvas* canvas, unsigned long time);

private:
    template <typename Pass> void inSubPaneOrigin(WCanvas* canvas, Pass pass);

    WTemplatePaneCollection<WPane> m_subPanes;
};

// A view that keeps its whole content in one offscreen buffer, made on its
// first pass and remade when its frame changes, and copies the buffer to the
// target on every pass.
class WOffscreenView : public WView {
public:
    using WView::WView;
    ~WOffscreenView() override;

    bool DoUpdate(WCanvas* canvas, unsigned long time, const WRect& region) override;
    void DoDraw(WCanvas* canvas, unsigned long time) override;
    virtual void CreateOffscreenCanvas(WCanvas* target, const WRect& rect);
    virtual void DisposeOffscreenCanvas();

private:
    // Runs the pass into the buffer and copies it, or on the target itself.
    template <typename Pass> void throughBuffer(WCanvas* canvas, Pass pass);

    std::unique_ptr<WOffscreenCanvas> m_canvas;
    WRect m_rect = kKVP_Rect0000;
    WPoint m_source = kKVP_Point00;
};

// A view of two layers: the base view, drawn into a cached base buffer, and
// the hover view, redrawn completely on every pass over a fresh copy of the
// base layer. Input reaches the hover view's panes first.
class WHoverView : public WView {
public:
    WHoverView(WGuiEditor* editor, const WRect& frame);
    ~WHoverView() override;

    bool DoUpdate(WCanvas* canvas, unsigned long time, const WRect& region) override;
    void DoDraw(WCanvas* canvas, unsigned long time) override;
    virtual WView* GetBaseView() const { return m_base.get(); }
    virtual WView* GetHoverView() const { return m_hover.get(); }
    virtual void CreateOffscreenCanvas(WCanvas* target, const WRect& rect);
    virtual void DisposeOffscreenCanvas();

private:
    bool usesBuffers(WCanvas* canvas) const;

    std::unique_ptr<WView> m_base;
    std::unique_ptr<WView> m_hover;
    std::unique_ptr<WOffscreenCanvas> m_baseCanvas;
    std::unique_ptr<WOffscreenCanvas> m_hoverCanvas;
    WRect m_rect = kKVP_Rect0000;
    WPoint m_source = kKVP_Point00;
};

} // namespace WLib_vst_kelta_keltb
