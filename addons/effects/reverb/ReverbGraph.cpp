/*
 * Turns parameter values into a picture of how the reverb dies away. SetValueByTag passes a value
 * through kGraphParameters into the graph's own envelope model and asks for a redraw if the stored
 * number moved; Draw later samples that model and paints its columns as dots on an offscreen
 * surface. Entry k of the table serves control tag k, so the table's order has to follow the
 * parameter indices.
 */
#include "addons/effects/reverb/ReverbGraph.h"

#include "addons/effects/wlib/graphics/Canvas.h"
#include "addons/effects/wlib/gui/GuiEditor.h"
#include "addons/effects/wlib/storage/ParameterStorage.h"

#include <iterator>
#include <cmath>

namespace HvmReverb_vst_kelta_keltb {

const SReverbParam kHallGraphStart{0, 26, 0, 10, 30, 51, 0, 43, 8, 12, 32, 64};
const SReverbParam kRoomGraphStart{1, 2, 0, 9, 19, 26, 8, 50, 7, 10, 32, 64};

namespace {

using ReverbModel_vst_kelta_keltb::cSRevEnvelope;

// At 66.67 ms a column, 60 columns cover 4 seconds.
constexpr long kColumns = 60;

// One column of the envelope every 66.67 ms: 15 columns a second.
constexpr float kColumnStepMs = 66.666664f;

// What parameter index (the control tag) k sets in the model: the value it
// keeps and its setter; none for diffusion, which the envelope does not use.
struct GraphParameter {
    short SReverbParam::*value;
    void (cSRevEnvelope::*set)(short);
};
constexpr GraphParameter kGraphParameters[] = {
    {&SReverbParam::reverbTime, &cSRevEnvelope::mSetReverbTimeParam},
    {&SReverbParam::diffusion, nullptr},
    {&SReverbParam::initialDelay, &cSRevEnvelope::mSetInitialDelayParam},
    {&SReverbParam::hpf, &cSRevEnvelope::mSetHPFParam},
    {&SReverbParam::lpf, &cSRevEnvelope::mSetLPFParam},
    {&SReverbParam::roomSize, &cSRevEnvelope::mSetRoomSizeParam},
    {&SReverbParam::highRatio, &cSRevEnvelope::mSetHighRatioParam},
    {&SReverbParam::lowRatio, &cSRevEnvelope::mSetLowRatioParam},
    {&SReverbParam::decay, &cSRevEnvelope::mSetDecayParam},
};
constexpr long kGraphParameterCount = long(std::size(kGraphParameters));

} // namespace

WHVM_ReverbGraph::WHVM_ReverbGraph(WGuiEditor* editor, const WRect& rect, long tag, const SReverbParam& start)
    : WBitmapPicture(editor, rect, tag)
{
    // The single setters rescale a reference envelope that this call builds; without it the model
    // has no points and reads as 0 at any time.
    m_model.mSetSReverbParamAll(&start);
}

WHVM_ReverbGraph* WHVM_ReverbGraph::Create(WGuiEditor* editor, const WRect& rect, long tag,
                                           const SReverbParam& start, WBitmap* back, const WPoint& backPoint,
                                           WBitmap* dot, const WRect& dotRect, long dotFrames)
{
    auto* graph = new WHVM_ReverbGraph(editor, rect, tag, start);
    graph->SetBackBitmap(back, backPoint);
    graph->SetDotBitmap(dot);
    graph->SetDotSize(dotRect);
    graph->SetDotAnimNum(dotFrames);
    return graph;
}

void WHVM_ReverbGraph::SetValueByTag(long tag, float value)
{
    WParameterStorageBase* storage = GetGuiEditor() != nullptr ? GetGuiEditor()->ParameterStorage() : nullptr;
    // The table ends at tag 8, so tag 9 (Graph Select) goes to the base class, as does any tag
    // while there is no storage to convert the value.
    if (tag < 0 || tag >= kGraphParameterCount || storage == nullptr) {
        WBitmapPicture::SetValueByTag(tag, value);
        return;
    }
    const GraphParameter& parameter = kGraphParameters[tag];
    if (parameter.set == nullptr)
        return;
    // Values are compared after the setter has clamped them: an LPF of 20 is stored as 34, and
    // offering it again asks for no redraw.
    const short before = m_model.param().*parameter.value;
    (m_model.*parameter.set)(static_cast<short>(std::trunc(storage->NormalizedToWLib(tag, value))));
    if (m_model.param().*parameter.value != before)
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
    // The extra pixel leaves a gap between dots: a rect from 10 to 14 gives a pitch of 5, so
    // column 3 starts at 25. Rows use the same pitch and go upwards from row 0.
    const long pitch = m_dotRect.right + 1 - m_dotRect.left;
    const WRect dot{m_dotRect.left + column * pitch, m_dotRect.top - row * pitch, m_dotRect.right + column * pitch,
                    m_dotRect.bottom - row * pitch};
    // The frames lie below one another in the bitmap, so frame f starts f dot heights down.
    const long size = m_dotRect.bottom - m_dotRect.top;
    canvas->DrawBitmap(m_dot, dot, WPoint{0, frame * size});
}

void WHVM_ReverbGraph::DrawGraphEnv(WCanvas* canvas, unsigned long)
{
    float levels[kColumns];
    m_model.mGetTimeEnvelope(levels, kColumnStepMs, short(kColumns));
    const long frame = m_dotFrames - 1;
    // Starting from column 0's own height means no fill at c = 0, where c - 1 would be outside the
    // grid.
    int previous = ColumnHeight(levels[0]);
    for (long c = 0; c < kColumns; ++c) {
        const int h = ColumnHeight(levels[c]);
        // A jump of two rows or more is closed in the column before: from height 2 to 6, rows 3, 4
        // and 5 light up in column c - 1. A fall from 6 to 2 lights the same rows there.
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

} // namespace HvmReverb_vst_kelta_keltb
