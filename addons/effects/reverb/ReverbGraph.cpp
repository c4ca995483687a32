#include "addons/effects/reverb/ReverbGraph.h"

#include "addons/effects/wlib/graphics/Canvas.h"
#include "addons/effects/wlib/gui/GuiEditor.h"
#include "addons/effects/wlib/storage/ParameterStorage.h"

#include <algorithm>
#include <cmath>

namespace HvmReverb_vst_kelta_keltb {

const SReverbParam kHallGraphStart{0, 26, 0, 10, 30, 51, 0, 43, 8, 12, 32, 64};
const SReverbParam kRoomGraphStart{1, 2, 0, 9, 19, 26, 8, 50, 7, 10, 32, 64};

namespace {

constexpr long kColumns = 60;
constexpr long kRows = 9;

// One column of the envelope every 66.67 ms: 15 columns a second.
constexpr float kColumnStepMs = 66.666664f;

} // namespace

WHVM_ReverbGraph::WHVM_ReverbGraph(WGuiEditor* editor, const WRect& rect, long tag, const SReverbParam& start)
    : WBitmapPicture(editor, rect, tag), m_diffusion(start.diffusion)
{
    m_model.mSetSReverbParamAll(&start);
}

WHVM_ReverbGraph* WHVM_ReverbGraph::Create(WGuiEditor* editor, const WRect& rect, long tag,
                                           const SReverbParam& start, WBitmap* graph0, WBitmap* graph1,
                                           WBitmap* graph2, const WPoint& backPoint, WBitmap* dot,
                                           const WRect& dotRect, long dotFrames)
{
    auto* graph = new WHVM_ReverbGraph(editor, rect, tag, start);
    graph->SetBackBitmap(graph0, backPoint);
    graph->SetDotBitmap(dot);
    graph->SetDotSize(dotRect);
    graph->SetDotAnimNum(dotFrames);
    graph->SetGraphBitmap(0, graph0);
    graph->SetGraphBitmap(1, graph1);
    graph->SetGraphBitmap(2, graph2);
    return graph;
}

void WHVM_ReverbGraph::SetGraphBitmap(long index, WBitmap* bitmap)
{
    if (index >= 0 && index < long(m_graphs.size()))
        m_graphs[std::size_t(index)] = bitmap;
}

void WHVM_ReverbGraph::SetValueByTag(long tag, float value)
{
    WParameterStorageBase* storage = GetGuiEditor() != nullptr ? GetGuiEditor()->ParameterStorage() : nullptr;
    if (tag < 0 || tag > 8 || storage == nullptr) {
        WBitmapPicture::SetValueByTag(tag, value);
        return;
    }
    const auto w = static_cast<short>(std::trunc(storage->NormalizedToWLib(tag, value)));
    switch (tag) {
    case 0:
        m_model.mSetReverbTimeParam(w);
        break;
    case 1:
        m_diffusion = w;
        break;
    case 2:
        m_model.mSetInitialDelayParam(w);
        m_initialDelay = w;
        break;
    case 3:
        m_model.mSetHPFParam(w);
        break;
    case 4:
        m_model.mSetLPFParam(w);
        break;
    case 5:
        m_model.mSetRoomSizeParam(w);
        break;
    case 6:
        m_model.mSetHighRatioParam(w);
        break;
    case 7:
        m_model.mSetLowRatioParam(w);
        break;
    case 8:
        m_model.mSetDecayParam(w);
        break;
    }
    WantUpdate(true);
}

void WHVM_ReverbGraph::Draw(WCanvas* canvas, unsigned long time)
{
    WRect frame{};
    GetSize(frame);
    WOffscreenCanvas offscreen(canvas, frame);
    if (offscreen.GetCanvasImp() == nullptr)
        return;
    {
        // The offscreen surface's corner is the graph's: it draws in page coordinates.
        WCanvasStateSt drawing(&offscreen);
        Draw_DrawBack(&offscreen, time, frame);
        DrawGraphEnv(&offscreen, time);
    }
    canvas->DrawCanvas(&offscreen, frame, kKVP_Point00);
}

void WHVM_ReverbGraph::drawDot(WCanvas* canvas, long column, long row, long frame)
{
    if (m_dot == nullptr)
        return;
    const long pitch = m_dotRect.right + 1 - m_dotRect.left;
    const WRect dot{m_dotRect.left + column * pitch, m_dotRect.top - row * pitch, m_dotRect.right + column * pitch,
                    m_dotRect.bottom - row * pitch};
    const long size = m_dotRect.bottom - m_dotRect.top;
    canvas->DrawBitmap(m_dot, dot, WPoint{0, frame * size});
}

void WHVM_ReverbGraph::DrawGraphEnv(WCanvas* canvas, unsigned long)
{
    float levels[kColumns];
    m_model.mGetTimeEnvelope(levels, kColumnStepMs, short(kColumns));
    const long frame = m_dotFrames - 1;
    int previous = ColumnHeight(levels[0]);
    for (long c = 0; c < kColumns; ++c) {
        const int h = ColumnHeight(levels[c]);
        if (h - previous >= 2)
            for (int r = previous + 1; r <= h - 1; ++r)
                drawDot(canvas, c - 1, r, frame);
        if (previous - h >= 2)
            for (int r = previous - 1; r >= h + 1; --r)
                drawDot(canvas, c - 1, r, frame);
        drawDot(canvas, c, h, frame);
        previous = h;
    }
}

void WHVM_ReverbGraph::DrawGraphTime(WCanvas* canvas, unsigned long)
{
    float values[kRows];
    m_model.mGetReverbTimeCurve(values, short(kRows));
    const long from = long(std::trunc(float(m_initialDelay) / 4000.0f * 60.0f + 0.5f));
    for (long r = 0; r < kRows; ++r) {
        const long to = std::min(kColumns - 1, long(std::trunc(values[r] / 4000.0f * 60.0f + 0.5f)));
        for (long c = from; c <= to; ++c)
            drawDot(canvas, c, r, GetLEDTone());
    }
}

void WHVM_ReverbGraph::DrawGraphFreq(WCanvas* canvas, unsigned long)
{
    float values[kColumns];
    m_model.mGetFilterCurve(values, kColumns);
    for (long c = 0; c < kColumns; ++c)
        drawDot(canvas, c, ColumnHeight(values[c]), 7);
}

long WHVM_ReverbGraph::GetLEDTone() const
{
    static constexpr long kTones[] = {2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7};
    return m_diffusion >= 0 && m_diffusion <= 10 ? kTones[m_diffusion] : 7;
}

} // namespace HvmReverb_vst_kelta_keltb
