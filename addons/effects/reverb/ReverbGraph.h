#pragma once

#include "addons/effects/reverbmodel/ReverbEnvelope.h"
#include "addons/effects/wlib/gui/Slider.h"

namespace HvmReverb_vst_kelta_keltb {

using namespace WLib_vst_kelta_keltb;
using ReverbModel_vst_kelta_keltb::SReverbParam;

// The model's starting values of the two reverb editors.
extern const SReverbParam kHallGraphStart;
extern const SReverbParam kRoomGraphStart;

// The reverb's energy envelope drawn as a grid of 60 × 9 LED dots over the
// graph window. It keeps its own model, fed with every parameter value the
// editor offers its controls, and asks to be redrawn only when a value
// changed what it draws (diffusion and repeated values change nothing).
class WHVM_ReverbGraph : public WBitmapPicture {
public:
    WHVM_ReverbGraph(WGuiEditor* editor, const WRect& rect, long tag, const SReverbParam& start);
    // The window is drawn from `back` at backPoint, the dots are frames of
    // `dot`, each of the size of dotRect, the first at dotRect.
    static WHVM_ReverbGraph* Create(WGuiEditor* editor, const WRect& rect, long tag, const SReverbParam& start,
                                    WBitmap* back, const WPoint& backPoint, WBitmap* dot, const WRect& dotRect,
                                    long dotFrames);

    void Draw(WCanvas* canvas, unsigned long time) override;
    void SetValueByTag(long tag, float value) override;

    virtual void SetDotBitmap(WBitmap* bitmap) { m_dot = bitmap; }
    virtual void SetDotSize(const WRect& rect) { m_dotRect = rect; }
    virtual void SetDotAnimNum(long frames) { m_dotFrames = frames; }
    virtual void DrawGraphEnv(WCanvas* canvas, unsigned long time);

    // The rows lit in one column of the envelope: h, and the rows between
    // the previous height and h filled into the column before.
    static int ColumnHeight(float level) { return int(8.0f * level + 0.5f); }
    const ReverbModel_vst_kelta_keltb::cSRevEnvelope& Model() const { return m_model; }

private:
    void drawDot(WCanvas* canvas, long column, long row, long frame);

    WBitmap* m_dot = nullptr;
    WRect m_dotRect = kKVP_Rect0000;
    long m_dotFrames = 0;
    ReverbModel_vst_kelta_keltb::cSRevEnvelope m_model;
};

} // namespace HvmReverb_vst_kelta_keltb
