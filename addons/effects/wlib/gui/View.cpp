/*
 * Builds a tree of panes and passes updating, drawing and hit tests down through it. A view draws
 * itself first and then its sub-panes in list order, shifting the canvas origin for each one. The
 * offscreen view sends the same passes through a buffer and copies the result to the canvas. The
 * hover view keeps a second buffer, so its upper layer can be redrawn over a retained base layer.
 */
#include "addons/effects/wlib/gui/View.h"

#include <algorithm>

namespace WLib_vst_kelta_keltb {

WView::WView(WGuiEditor* editor, const WRect& frame) : WPane(editor)
{
    WPane::SetSize(frame);
}

// Panes can outlive the view, so each is detached and keeps no pointer to a destroyed super view.
WView::~WView() { RemoveAllSubPane(); }

bool WView::AddSubPane(WPane* pane)
{
    if (!m_subPanes.AddObject(pane))
        return false;
    pane->SetSuperView(this);
    return true;
}

bool WView::RemoveSubPane(WPane* pane)
{
    // The pane is used again right after this call, so removal must not destroy it; its lifetime
    // stays with whoever created it.
    if (!m_subPanes.RemoveObject(pane, false))
        return false;
    pane->SetSuperView(nullptr);
    return true;
}

void WView::RemoveAllSubPane()
{
    while (GetNumSubPanes() > 0)
        RemoveSubPane(m_subPanes.GetObjectByIndex(GetNumSubPanes() - 1));
}

// Grows the frame to hold the sub-panes and never shrinks it. Sub-pane edges count from the view's
// corner: with left 10, right 110 and a sub-pane ending at 150, the width 100 is too small and
// right becomes 10 + 150 = 160.
void WView::AutoResize()
{
    WRect frame = Frame();
    for (long i = 0; i < GetNumSubPanes(); ++i) {
        WRect const sub = m_subPanes.GetObjectByIndex(i)->Frame();
        if (RectWidth(frame) < sub.right)
            frame.right = frame.left + sub.right;
        if (RectHeight(frame) < sub.bottom)
            frame.bottom = frame.top + sub.bottom;
    }
    SetSize(frame);
}

template <typename Pass> void WView::inSubPaneOrigin(WCanvas* canvas, Pass pass)
{
    // Restores the canvas after the pass. Without it the offsets would add up from one sub-pane to
    // the next: origin 20 and offset 10 must give 30 each time, not 40 for the second.
    WCanvasStateSt state(canvas);
    WPoint origin;
    canvas->GetOrigin(origin);
    WPoint offset;
    GetOffset(offset);
    canvas->SetOrigin({origin.x + offset.x, origin.y + offset.y});
    pass();
}

void WView::UpdateSubPane(WPane* pane, WCanvas* canvas, unsigned long time, const WRect& region)
{
    inSubPaneOrigin(canvas, [&] { pane->DoUpdate(canvas, time, region); });
}

void WView::UpdateAllSubPane(WCanvas* canvas, unsigned long time, const WRect& region)
{
    for (long i = 0; i < GetNumSubPanes(); ++i)
        UpdateSubPane(m_subPanes.GetObjectByIndex(i), canvas, time, region);
}

void WView::DrawSubPane(WPane* pane, WCanvas* canvas, unsigned long time)
{
    inSubPaneOrigin(canvas, [&] { pane->DoDraw(canvas, time); });
}

void WView::DrawAllSubPane(WCanvas* canvas, unsigned long time)
{
    for (long i = 0; i < GetNumSubPanes(); ++i)
        DrawSubPane(m_subPanes.GetObjectByIndex(i), canvas, time);
}

bool WView::DoUpdate(WCanvas* canvas, unsigned long time, const WRect& region)
{
    if (!IsShow())
        return false;
    // Drawing the view paints over its sub-panes, so they must all be drawn again. If the view
    // itself needs nothing, each sub-pane decides on its own.
    if (GetUpdateFlag() || DoUpdateRect(canvas, time, region))
        DoDraw(canvas, time);
    else
        UpdateAllSubPane(canvas, time, region);
    return true;
}

void WView::DoDraw(WCanvas* canvas, unsigned long time)
{
    if (IsShow()) {
        WPane::DoDraw(canvas, time);
        DrawAllSubPane(canvas, time);
    }
    WantUpdate(false);
}

WPane* WView::DoHitTest(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    // A miss on the view's own area ends the search, so parts of sub-panes outside it cannot be
    // hit.
    if (WPane::DoHitTest(event, point, buttons, modifiers, time) == nullptr)
        return nullptr;
    // Runs backwards because later panes are drawn on top and must be asked first. If none is hit
    // the result is null, never the view itself.
    for (long i = GetNumSubPanes() - 1; i >= 0; --i) {
        if (WPane* hit = m_subPanes.GetObjectByIndex(i)->DoHitTest(event, point, buttons, modifiers, time))
            return hit;
    }
    return nullptr;
}

WOffscreenView::~WOffscreenView() = default;

void WOffscreenView::CreateOffscreenCanvas(WCanvas* target, const WRect& rect)
{
    // A buffer fits one rectangle only, so a moved or resized view gets a new one. An unchanged
    // rectangle keeps the buffer and its picture.
    if (!(rect == m_rect))
        DisposeOffscreenCanvas();
    if (m_canvas)
        return;
    m_rect = rect;
    m_source = {rect.left, rect.top};
    m_canvas = std::make_unique<WOffscreenCanvas>(target, rect);
    // The new buffer holds none of the view's picture yet, so a full draw is requested.
    WantUpdate(true);
}

void WOffscreenView::DisposeOffscreenCanvas()
{
    m_canvas.reset();
    m_rect = kKVP_Rect0000;
    m_source = kKVP_Point00;
}

template <typename Pass> void WOffscreenView::throughBuffer(WCanvas* canvas, Pass pass)
{
    CreateOffscreenCanvas(canvas, Frame());
    WCanvas* buffer = m_canvas.get();
    // Draws directly when the view is hidden, when the buffer has no implementation, or when the
    // target is the buffer itself, which must not be copied onto itself. The pass runs either way,
    // so update flags are still handled.
    if (IsShow() && buffer != canvas && buffer->GetCanvasImp() != nullptr) {
        pass(buffer);
        canvas->DrawCanvas(buffer, m_rect, m_source);
    } else {
        pass(canvas);
    }
}

bool WOffscreenView::DoUpdate(WCanvas* canvas, unsigned long time, const WRect& region)
{
    bool updated = false;
    // The pass returns nothing, so the result comes out through the captured variable. The buffer
    // is copied to the canvas even when nothing in it changed.
    throughBuffer(canvas, [&](WCanvas* target) { updated = WView::DoUpdate(target, time, region); });
    return updated;
}

void WOffscreenView::DoDraw(WCanvas* canvas, unsigned long time)
{
    throughBuffer(canvas, [&](WCanvas* target) { WView::DoDraw(target, time); });
}

WHoverView::WHoverView(WGuiEditor* editor, const WRect& frame)
    : WView(editor, frame), m_base(std::make_unique<WView>(editor, frame)),
      m_hover(std::make_unique<WView>(editor, frame))
{
    // The base is added first, so it is drawn beneath the hover layer and asked after it in hit
    // tests.
    AddSubPane(m_base.get());
    AddSubPane(m_hover.get());
}

WHoverView::~WHoverView()
{
    DisposeOffscreenCanvas();
    m_hover.reset();
    m_base.reset();
}

void WHoverView::CreateOffscreenCanvas(WCanvas* target, const WRect& rect)
{
    if (!(rect == m_rect))
        DisposeOffscreenCanvas();
    m_rect = rect;
    m_source = {rect.left, rect.top};
    if (!m_baseCanvas) {
        m_baseCanvas = std::make_unique<WOffscreenCanvas>(target, rect);
        WantUpdate(true);
    }
    if (!m_hoverCanvas) {
        m_hoverCanvas = std::make_unique<WOffscreenCanvas>(target, rect);
        WantUpdate(true);
    }
}

void WHoverView::DisposeOffscreenCanvas()
{
    m_baseCanvas.reset();
    m_hoverCanvas.reset();
    m_rect = kKVP_Rect0000;
    m_source = kKVP_Point00;
}

bool WHoverView::usesBuffers(WCanvas* canvas) const
{
    // Both buffers are dereferenced here, so CreateOffscreenCanvas must have run before.
    return IsShow() && m_baseCanvas.get() != canvas && m_hoverCanvas.get() != canvas &&
           m_baseCanvas->GetCanvasImp() != nullptr && m_hoverCanvas->GetCanvasImp() != nullptr;
}

bool WHoverView::DoUpdate(WCanvas* canvas, unsigned long time, const WRect& region)
{
    CreateOffscreenCanvas(canvas, Frame());
    if (!usesBuffers(canvas))
        return WView::DoUpdate(canvas, time, region);
    // The hover view's own look only, not its layers.
    if (GetUpdateFlag() || DoUpdateRect(m_baseCanvas.get(), time, region))
        WPane::DoDraw(m_baseCanvas.get(), time);
    // The base buffer keeps its picture between updates, so only what needs it is redrawn. The
    // copy that follows wipes the old hover picture, which is why the hover layer is then drawn in
    // full each time.
    m_base->WView::DoUpdate(m_baseCanvas.get(), time, region);
    m_hoverCanvas->DrawCanvas(m_baseCanvas.get(), m_rect, m_source);
    m_hover->WView::DoDraw(m_hoverCanvas.get(), time);
    canvas->DrawCanvas(m_hoverCanvas.get(), m_rect, m_source);
    return true;
}

void WHoverView::DoDraw(WCanvas* canvas, unsigned long time)
{
    CreateOffscreenCanvas(canvas, Frame());
    if (usesBuffers(canvas)) {
        // Draws the view's own look and the base layer without asking whether they changed, then
        // stacks the hover layer as DoUpdate does.
        WPane::DoDraw(m_baseCanvas.get(), time);
        m_base->WView::DoDraw(m_baseCanvas.get(), time);
        m_hoverCanvas->DrawCanvas(m_baseCanvas.get(), m_rect, m_source);
        m_hover->WView::DoDraw(m_hoverCanvas.get(), time);
        canvas->DrawCanvas(m_hoverCanvas.get(), m_rect, m_source);
    } else {
        WView::DoDraw(canvas, time);
    }
    // The buffered branch does not pass through this view's WView::DoDraw, so the request is
    // cleared here for both branches.
    WantUpdate(false);
}

} // namespace WLib_vst_kelta_keltb
