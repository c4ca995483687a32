#include "addons/effects/wlib/gui/Slider.h"

#include <algorithm>
#include <cmath>

namespace WLib_vst_kelta_keltb {

namespace {

long defaultDirection(const WRect& frame)
{
    return RectWidth(frame) >= RectHeight(frame) ? 5 : 10;
}

} // namespace

WPicture::WPicture(WGuiEditor* editor, const WRect& frame, long tag) : WControl(editor, frame, tag)
{
    SetMouseEnabled(false);
}

WBitmapPicture* WBitmapPicture::Create(WGuiEditor* editor, const WRect& rect, long tag, WBitmap* back,
                                       const WPoint& backPoint)
{
    auto* picture = new WBitmapPicture(editor, rect, tag);
    picture->SetBackBitmap(back, backPoint);
    return picture;
}

void WBitmapPicture::Draw(WCanvas* canvas, unsigned long time)
{
    DrawOverBack(*this, canvas, time, false, [](const WRect&) {});
}

void WBitmapPicture::DisableDraw(WCanvas* canvas, unsigned long time)
{
    DrawOverBack(*this, canvas, time, true, [](const WRect&) {});
}

WAnimPicture* WAnimPicture::Create(WGuiEditor* editor, const WRect& rect, long tag, WBitmap* strip, long frameCount,
                                   long frameHeight, const WPoint& stripPoint)
{
    auto* picture = new WAnimPicture(editor, rect, tag);
    picture->SetAnimBitmap(strip, frameCount, frameHeight, stripPoint);
    return picture;
}

void WAnimPicture::Draw(WCanvas* canvas, unsigned long time)
{
    DrawBackAndFrame(*this, canvas, time, false, GetItemizedValue());
}

void WAnimPicture::DisableDraw(WCanvas* canvas, unsigned long time)
{
    DrawBackAndFrame(*this, canvas, time, true, GetItemizedValue());
}

WSlider_vst_kelta_keltb::WSlider_vst_kelta_keltb(WGuiEditor* editor, const WRect& frame, long tag)
    : WControl(editor, frame, tag), m_direction(defaultDirection(frame))
{
    long const s = Horizontal() ? RectHeight(frame) : RectWidth(frame);
    m_knobSize = {0, 0, s, s};
}

WSlider_vst_kelta_keltb* WSlider_vst_kelta_keltb::Create(WGuiEditor* editor, const WRect& rect, const WRect& knobSize,
                                                         long tag, long direction)
{
    auto* slider = new WSlider_vst_kelta_keltb(editor, rect, tag);
    slider->SetEditMode(kKVP_SliderHideLinear);
    slider->SetKnobSize(knobSize);
    slider->SetDirection(direction);
    return slider;
}

long WSlider_vst_kelta_keltb::GetBackWidth() const
{
    return Horizontal() ? RectWidth(Frame()) : RectHeight(Frame());
}

long WSlider_vst_kelta_keltb::GetKnobWidth() const
{
    return Horizontal() ? RectWidth(m_knobSize) : RectHeight(m_knobSize);
}

long WSlider_vst_kelta_keltb::GetMouseMoveWidth() const { return GetBackWidth() - GetKnobWidth(); }

void WSlider_vst_kelta_keltb::GetKnobSize(WRect& knob) const
{
    long const t = GetMouseMoveWidth();
    float const v = m_direction & kKVP_Reversed ? 1.0f - GetValue() : GetValue();
    long const p = std::clamp(static_cast<long>(static_cast<float>(t) * v + 0.5f), 0L, std::max(t, 0L));
    WRect const frame = Frame();
    knob = Horizontal() ? OffsetRect(m_knobSize, {frame.left + p, frame.top})
                        : OffsetRect(m_knobSize, {frame.left, frame.top + p});
}

WRect WSlider_vst_kelta_keltb::KnobRect() const
{
    WRect knob;
    GetKnobSize(knob);
    return knob;
}

bool WSlider_vst_kelta_keltb::HitTest(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                      unsigned long time)
{
    return hitTest(event, point, buttons, modifiers, time) != kMiss;
}

long WSlider_vst_kelta_keltb::hitTest(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                      unsigned long time)
{
    if (!WControl::HitTest(event, point, buttons, modifiers, time))
        return kMiss;
    return PointInRect(point, KnobRect()) ? kKnob : kTrack;
}

float WSlider_vst_kelta_keltb::PointToValue_Jump(WEvent*, const WPoint& point, long, long, unsigned long)
{
    WRect const frame = Frame();
    long const c = Horizontal() ? point.x - frame.left : point.y - frame.top;
    long const t = GetMouseMoveWidth();
    float const f = static_cast<float>(c - (GetBackWidth() - t) / 2) / static_cast<float>(t);
    return clampUnit(m_direction & kKVP_Reversed ? 1.0f - f : f);
}

bool WSlider_vst_kelta_keltb::MouseDown(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                        unsigned long time)
{
    long const hit = hitTest(event, point, buttons, modifiers, time);
    m_fine = IsFineMode(modifiers);
    m_startValue = m_originValue = GetValue();
    m_lastPoint = point;
    m_distanceAccumulator = m_fineOffset = m_rampState = 0;
    m_nextRampTime = 0;
    m_cursor.Press(point);
    if (!(buttons & kKVP_LeftButton))
        return MouseDragged(event, point, buttons, modifiers, time);
    float const jump = PointToValue_Jump(event, point, buttons, modifiers, time);
    switch (m_editMode) {
    case kKVP_SliderHideLinear:
        m_cursor.Hide(event);
        return MouseDragged(event, point, buttons, modifiers, time);
    case kKVP_SliderJump:
        m_originValue = jump;
        if (m_fine)
            return true;
        m_startValue = jump;
        Broadcast(jump);
        return true;
    case kKVP_SliderKnobOnly:
        return hit == kKnob && MouseDragged(event, point, buttons, modifiers, time);
    case kKVP_SliderRamp:
        m_rampState = hit == kClickArea ? 3 : hit == kKnob ? 0 : jump > m_startValue ? 1 : 2;
        return MouseDragged(event, point, buttons, modifiers, time);
    default:
        return MouseDragged(event, point, buttons, modifiers, time);
    }
}

bool WSlider_vst_kelta_keltb::MouseDragged(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                           unsigned long time)
{
    if (!(buttons & kKVP_LeftButton))
        return MouseUp(event, point, buttons, modifiers, time);
    if (IsFineMode(modifiers) != m_fine) {
        m_fine = IsFineMode(modifiers);
        if (m_editMode == kKVP_SliderHideLinear) {
            m_startValue = GetValue();
            m_distanceAccumulator = 0;
        } else if (m_fine) {
            m_startValue = GetValue();
            m_fineOffset = m_distanceAccumulator;
        } else {
            m_startValue = m_originValue;
            m_fineOffset = 0;
        }
    }
    float const v = PointToValue(event, point, buttons, modifiers, time);
    if (v != GetValue())
        Broadcast(v);
    m_lastPoint = m_cursor.AfterStep(event, point);
    return true;
}

bool WSlider_vst_kelta_keltb::MouseUp(WEvent* event, const WPoint&, long, long, unsigned long)
{
    m_cursor.Release(event);
    return false;
}

float WSlider_vst_kelta_keltb::PointToValue(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                            unsigned long time)
{
    if (m_editMode == kKVP_SliderHideLinear)
        return PointToValue_HideLinear(event, point, buttons, modifiers, time);
    if (m_rampState != 0)
        return PointToValue_Ramp(event, point, buttons, modifiers, time);
    return PointToValue_Linear(event, point, buttons, modifiers, time);
}

float WSlider_vst_kelta_keltb::PointToValue_Linear(WEvent*, const WPoint& point, long, long, unsigned long)
{
    long const delta = Horizontal() ? point.x - m_lastPoint.x : point.y - m_lastPoint.y;
    if (delta == 0)
        return GetValue();
    m_distanceAccumulator += delta;
    float f = static_cast<float>(m_distanceAccumulator - m_fineOffset) / static_cast<float>(GetMouseMoveWidth()) *
              Factor();
    if (m_direction & kKVP_Reversed)
        f = -f;
    return clampUnit(m_startValue + f);
}

float WSlider_vst_kelta_keltb::PointToValue_HideLinear(WEvent* event, const WPoint& point, long buttons,
                                                       long modifiers, unsigned long time)
{
    float const v = PointToValue_Linear(event, point, buttons, modifiers, time);
    if ((v <= 0.0f && m_distanceAccumulator < 0) || (v >= 1.0f && m_distanceAccumulator > 0)) {
        m_startValue = v;
        m_distanceAccumulator = 0;
    }
    return v;
}

float WSlider_vst_kelta_keltb::PointToValue_Ramp(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                                 unsigned long time)
{
    float const current = GetValue();
    if (m_rampState == 3 || time <= m_nextRampTime)
        return current;
    float const jump = PointToValue_Jump(event, point, buttons, modifiers, time);
    float result = current;
    if (m_rampState == 1 && jump > current)
        result = IncrementNormalizedValue(current, 1);
    else if (m_rampState == 2 && jump < current)
        result = IncrementNormalizedValue(current, -1);
    else
        m_rampState = 3;
    m_nextRampTime = m_nextRampTime == 0 ? time + 500
                                         : static_cast<unsigned long>(static_cast<float>(time) + 30.0f / Factor());
    return result;
}

WKnobSlider* WKnobSlider::Create(WGuiEditor* editor, const WRect& rect, const WRect& knobSize, long tag,
                                 WBitmap* back, const WPoint& backPoint, WBitmap* knob, const WPoint& knobPoint,
                                 long direction)
{
    auto* slider = new WKnobSlider(editor, rect, tag);
    slider->SetDirection(direction);
    slider->SetKnobSize(knobSize);
    slider->SetBackBitmap(back, backPoint);
    slider->SetKnobBitmap(knob, knobPoint);
    return slider;
}

void WKnobSlider::Draw(WCanvas* canvas, unsigned long time)
{
    DrawOverBack(*this, canvas, time, false, [&](const WRect&) { Draw_DrawKnob(canvas, time, KnobRect()); });
}

void WKnobSlider::DisableDraw(WCanvas* canvas, unsigned long time)
{
    DrawOverBack(*this, canvas, time, true, [&](const WRect&) { DisableDraw_DrawKnob(canvas, time, KnobRect()); });
}

WAnimSlider* WAnimSlider::Create(WGuiEditor* editor, const WRect& rect, const WRect& knobSize, long tag,
                                 WBitmap* strip, long frameCount, long frameHeight, const WPoint& stripPoint,
                                 long direction)
{
    auto* slider = new WAnimSlider(editor, rect, tag);
    slider->SetDirection(direction);
    slider->SetKnobSize(knobSize);
    slider->SetAnimBitmap(strip, frameCount, frameHeight, stripPoint);
    return slider;
}

void WAnimSlider::Draw(WCanvas* canvas, unsigned long time)
{
    DrawBackAndFrame(*this, canvas, time, false, static_cast<long>(GetValue() * static_cast<float>(frameCount(false))));
}

void WAnimSlider::DisableDraw(WCanvas* canvas, unsigned long time)
{
    DrawBackAndFrame(*this, canvas, time, true, static_cast<long>(GetValue() * static_cast<float>(frameCount(true))));
}

WSlideSwitch::WSlideSwitch(WGuiEditor* editor, const WRect& frame, long tag) : WSlider_vst_kelta_keltb(editor, frame, tag)
{
    WSlider_vst_kelta_keltb::SetEditMode(kKVP_SliderJump);
}

WSlideSwitch* WSlideSwitch::Create(WGuiEditor* editor, const WRect& rect, const WRect& knobSize, long tag,
                                   long direction)
{
    auto* slide = new WSlideSwitch(editor, rect, tag);
    slide->SetKnobSize(knobSize);
    slide->SetDirection(direction);
    return slide;
}

long WSlideSwitch::hitTest(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    if (PointToClickRectValue(event, point, buttons, modifiers, time) != -1)
        return kClickArea;
    return WSlider_vst_kelta_keltb::hitTest(event, point, buttons, modifiers, time);
}

bool WSlideSwitch::MouseDown(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    long const clicked = PointToClickRectValue(event, point, buttons, modifiers, time);
    if (clicked != -1)
        Broadcast(ValueOfPosition(clicked));
    return WSlider_vst_kelta_keltb::MouseDown(event, point, buttons, modifiers, time);
}

float WSlideSwitch::PointToValue(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    long const position = PositionOf(PointToValue_Jump(event, point, buttons, modifiers, time));
    return position == GetItemizedValue() ? GetValue() : ValueOfPosition(position);
}

WAnimSlideSwitch* WAnimSlideSwitch::Create(WGuiEditor* editor, const WRect& rect, const WRect& knobSize, long tag,
                                           WBitmap* strip, long frameCount, long frameHeight,
                                           const WPoint& stripPoint, long direction)
{
    auto* slide = new WAnimSlideSwitch(editor, rect, tag);
    slide->SetDirection(direction);
    slide->SetKnobSize(knobSize);
    slide->SetAnimBitmap(strip, frameCount, frameHeight, stripPoint);
    return slide;
}

void WAnimSlideSwitch::Draw(WCanvas* canvas, unsigned long time)
{
    DrawBackAndFrame(*this, canvas, time, false, GetItemizedValue());
}

void WAnimSlideSwitch::DisableDraw(WCanvas* canvas, unsigned long time)
{
    DrawBackAndFrame(*this, canvas, time, true, GetItemizedValue());
}

WToggleSwitch::WToggleSwitch(WGuiEditor* editor, const WRect& frame, long tag)
    : WControl(editor, frame, tag), m_direction(defaultDirection(frame))
{
    long const length = m_direction & kKVP_Horizontal ? RectWidth(frame) : RectHeight(frame);
    m_lower = length / 3;
    m_upper = 2 * (length / 3);
}

WToggleSwitch* WToggleSwitch::Create(WGuiEditor* editor, const WRect& rect, long tag, long direction, long lower,
                                     long upper)
{
    auto* toggle = new WToggleSwitch(editor, rect, tag);
    toggle->SetDirection(direction);
    if (lower != upper)
        toggle->SetBorder(lower, upper);
    return toggle;
}

void WToggleSwitch::SetBorder(long lower, long upper)
{
    m_lower = lower;
    m_upper = upper;
}

long WToggleSwitch::along(const WPoint& point) const { return m_direction & kKVP_Horizontal ? point.x : point.y; }

long WToggleSwitch::axisStart() const { return m_direction & kKVP_Horizontal ? Frame().left : Frame().top; }

bool WToggleSwitch::inMiddleBand(const WPoint& point) const
{
    long const c = along(point);
    return axisStart() + m_lower < c && c < axisStart() + m_upper;
}

long WToggleSwitch::PointToItemizedValue(WEvent*, const WPoint& point, long, long, unsigned long)
{
    long const rev = m_direction & kKVP_Reversed ? 1 : 0;
    long const c = along(point);
    if (c == along(m_lastPoint))
        return GetItemizedValue();
    if (c <= axisStart() + m_lower)
        return rev;
    if (c >= axisStart() + m_upper)
        return 1 - rev;
    return GetItemizedValue();
}

bool WToggleSwitch::MouseDown(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    long const rev = m_direction & kKVP_Reversed ? 1 : 0;
    WRect const frame = Frame();
    m_lastPoint = GetItemizedValue() == rev ? WPoint{frame.left, frame.top} : WPoint{frame.right, frame.bottom};
    return MouseDragged(event, point, buttons, modifiers, time);
}

bool WToggleSwitch::MouseDragged(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                 unsigned long time)
{
    if (!(buttons & kKVP_LeftButton))
        return MouseUp(event, point, buttons, modifiers, time);
    long const next = PointToItemizedValue(event, point, buttons, modifiers, time);
    if (next != GetItemizedValue())
        Broadcast(ValueOfPosition(next));
    m_lastPoint = point;
    return true;
}

bool WToggleSwitch::MouseUp(WEvent*, const WPoint& point, long, long, unsigned long)
{
    if (inMiddleBand(point))
        Broadcast(ValueOfPosition(GetItemizedValue() == 0 ? 1 : 0));
    return false;
}

const long kKVP_AnimToggleSwitch_AnimationIndexList[2][3] = {{0, -1, 1}, {0, 1, 2}};

WAnimToggleSwitch::WAnimToggleSwitch(WGuiEditor* editor, const WRect& frame, long tag)
    : WToggleSwitch(editor, frame, tag)
{
}

WAnimToggleSwitch* WAnimToggleSwitch::Create(WGuiEditor* editor, const WRect& rect, long tag, WBitmap* strip,
                                             long frameCount, long frameHeight, const WPoint& stripPoint,
                                             long animationType, long direction, long lower, long upper)
{
    auto* toggle = new WAnimToggleSwitch(editor, rect, tag);
    toggle->SetDirection(direction);
    if (lower != upper)
        toggle->SetBorder(lower, upper);
    toggle->SetAnimationType(animationType);
    toggle->SetAnimBitmap(strip, frameCount, frameHeight, stripPoint);
    return toggle;
}

void WAnimToggleSwitch::SetAnimationType(long type)
{
    if (type < 0 || type > 1)
        return;
    const long* row = kKVP_AnimToggleSwitch_AnimationIndexList[type];
    SetAnimIndexList(row[0], row[1], row[2]);
}

void WAnimToggleSwitch::SetAnimIndexList(long off, long pressed, long on)
{
    m_frames[0] = off;
    m_frames[1] = pressed;
    m_frames[2] = on;
}

void WAnimToggleSwitch::SetDisableAnimationType(long type)
{
    if (type < 0 || type > 1)
        return;
    const long* row = kKVP_AnimToggleSwitch_AnimationIndexList[type];
    SetDisableAnimIndexList(row[0], row[1], row[2]);
}

void WAnimToggleSwitch::SetDisableAnimIndexList(long off, long pressed, long on)
{
    m_disabledFrames[0] = off;
    m_disabledFrames[1] = pressed;
    m_disabledFrames[2] = on;
}

long WAnimToggleSwitch::frameOf(const long (&frames)[3]) const
{
    long state = m_pressState;
    if (state < 0 || state > 2 || (state == 1 && frames[1] == -1))
        state = GetItemizedValue() != 0 ? 2 : 0;
    return frames[state];
}

void WAnimToggleSwitch::Draw(WCanvas* canvas, unsigned long time)
{
    DrawBackAndFrame(*this, canvas, time, false, frameOf(m_frames));
}

void WAnimToggleSwitch::DisableDraw(WCanvas* canvas, unsigned long time)
{
    DrawBackAndFrame(*this, canvas, time, true, frameOf(m_disabledFrames));
}

void WAnimToggleSwitch::setPressState(long state)
{
    if (state == m_pressState)
        return;
    m_pressState = state;
    WantUpdate(true);
}

bool WAnimToggleSwitch::MouseDown(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                  unsigned long time)
{
    m_pressState = -1;
    return WToggleSwitch::MouseDown(event, point, buttons, modifiers, time);
}

bool WAnimToggleSwitch::MouseDragged(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                     unsigned long time)
{
    setPressState(inMiddleBand(point) ? 1 : -1);
    return WToggleSwitch::MouseDragged(event, point, buttons, modifiers, time);
}

bool WAnimToggleSwitch::MouseUp(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    setPressState(-1);
    return WToggleSwitch::MouseUp(event, point, buttons, modifiers, time);
}

} // namespace WLib_vst_kelta_keltb
