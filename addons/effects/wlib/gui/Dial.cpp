/*
 * Turns mouse positions into the value of a dial or rotary switch and draws the result as a needle
 * or a strip frame. A press builds a WVectorToDegree for the current frame and arc and records the
 * start value, angle and point. Drags then add up angles or pixels from that start, and a changed
 * value is broadcast. The value itself is read back through GetValue, so a drag relies on the
 * editor setting it. The switch reuses this path with a wider arc, click areas and results snapped
 * to positions.
 */
#include "addons/effects/wlib/gui/Dial.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace WLib_vst_kelta_keltb {

long WVectorToDegree::ConvertRange_0_P360(long degree)
{
    // The remainder takes the sign of the dividend: -90 % 360 is -90, which becomes 270.
    long const d = degree % 360;
    return d < 0 ? d + 360 : d;
}

// The result runs from -180 to 179, so 350 becomes -10 and 180 becomes -180.
long WVectorToDegree::ConvertRange_M180_P180(long degree)
{
    long const d = ConvertRange_0_P360(degree);
    return d >= 180 ? d - 360 : d;
}

void WVectorToDegree::SetMinMaxDegree(long min, long max)
{
    m_min = min;
    m_max = max;
}

// The base is the middle of the gap that the arc leaves open. Degrees counted from there do not
// wrap inside the arc, so they can be compared and subtracted. Clockwise from 45 to 315 the middle
// is 180 and the base 0; clockwise from 270 to 90 the arc passes 0 and the base is 180.
// Counterclockwise from 45 to 315 the arc is the short way through 0, so the base moves to 180 as
// well.
long WVectorToDegree::GetBaseDegree() const
{
    long const mid = (m_min + m_max) / 2;
    long base = m_max < m_min && (m_direction & kKVP_DialClockwise) ? mid : mid + 180;
    if ((m_direction & kKVP_DialCounterclockwise) && m_min < m_max)
        base -= 180;
    return ConvertRange_0_P360(base);
}

long WVectorToDegree::GetDegree(const WPoint& p) const
{
    // Screen y grows downward, so it is flipped for atan2.
    float const dy = static_cast<float>(m_origin.y - p.y);
    float const dx = static_cast<float>(p.x - m_origin.x);
    long const a = static_cast<long>(std::trunc(std::atan2(double(dy), double(dx)) * 360.0 / (2.0 * std::numbers::pi)));
    // atan2 counts counterclockwise from the right; this makes 0 point straight down and degrees
    // grow clockwise. Left (180) becomes 90, up (90) becomes 180 and right (0) becomes 270.
    return ConvertRange_0_P360(270 - a);
}

// Converted degrees grow from the minimum to the maximum in either direction, which lets the
// callers treat both alike. With base 180 and clockwise travel, 270 becomes 90 and 90 becomes 270.
long WVectorToDegree::ConvertDegree(long degree) const
{
    long const base = GetBaseDegree();
    return ConvertRange_0_P360(m_direction & kKVP_DialCounterclockwise ? base + 360 - degree : degree - base);
}

// The inverse of ConvertDegree for the same arc and direction: with base 180 clockwise, 90 goes
// back to 270.
long WVectorToDegree::RestoreDegree(long converted) const
{
    long const base = GetBaseDegree();
    return ConvertRange_0_P360(m_direction & kKVP_DialCounterclockwise ? 360 - converted + base : base + converted);
}

WDial_vst_kelta_keltb::WDial_vst_kelta_keltb(WGuiEditor* editor, const WRect& frame, long tag)
    : WDial_vst_kelta_keltb(editor, frame, tag, 1.0f)
{
}

// The origin is relative to the frame's corner and starts at its centre; CreateVectorToDegree adds
// the corner when it builds a mapper.
WDial_vst_kelta_keltb::WDial_vst_kelta_keltb(WGuiEditor* editor, const WRect& frame, long tag, float linearSpeed)
    : WControl(editor, frame, tag), m_origin{RectWidth(frame) / 2, RectHeight(frame) / 2}, m_linearSpeed(linearSpeed)
{
}

WDial_vst_kelta_keltb* WDial_vst_kelta_keltb::Create(WGuiEditor* editor, const WRect& rect, long tag, long direction,
                                                     long minDegree, long maxDegree, long originX, long originY)
{
    auto* dial = new WDial_vst_kelta_keltb(editor, rect, tag);
    dial->SetDirection(direction);
    dial->SetMinMaxDegree(minDegree, maxDegree);
    dial->SetOrigin(originX, originY);
    return dial;
}

void WDial_vst_kelta_keltb::SetMinMaxDegree(long min, long max)
{
    m_minDegree = min;
    m_maxDegree = max;
}

// The range counts to each side of the tail, so the limit of 90 covers at most the half turn
// opposite the needle.
void WDial_vst_kelta_keltb::SetReverseRange(long range) { m_tailRange = std::clamp(range, 0L, 90L); }

float WDial_vst_kelta_keltb::GetLinearIncrementSpeed() const
{
    return LinearIncrementSpeedOfRange(GetWLibMaxValue() - GetWLibMinValue());
}

void WDial_vst_kelta_keltb::CreateVectorToDegree(long, bool reversed, WVectorToDegree& mapper)
{
    // Turning both ends by 180 degrees makes a point on the needle's tail read as the degree of
    // the needle itself. An arc of 45 to 315 becomes -135 to 135, and its converted ends are again
    // 45 and 315.
    long const turn = reversed ? 180 : 0;
    mapper.SetMinMaxDegree(m_minDegree - turn, m_maxDegree - turn);
    mapper.SetDirection(m_direction);
    WRect const frame = Frame();
    // Mouse points come in the same coordinates as the frame, so the origin has to be moved there
    // too. A mapper built earlier does not follow a later move of the frame.
    mapper.SetOrigin({frame.left + m_origin.x, frame.top + m_origin.y});
}

bool WDial_vst_kelta_keltb::HitTest(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                    unsigned long time)
{
    return hitTest(event, point, buttons, modifiers, time) != kMiss;
}

long WDial_vst_kelta_keltb::hitTest(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                    unsigned long time)
{
    if (!WControl::HitTest(event, point, buttons, modifiers, time))
        return kMiss;
    // The tail can be grabbed just in circular editing.
    if (m_editMode != kKVP_DialCircular || !m_tailGrabbing)
        return kHit;
    WVectorToDegree reversed;
    CreateVectorToDegree(kKVP_DialCircular, true, reversed);
    long const d = reversed.GetDegree_Convert(point);
    long const cmin = reversed.GetMinDegree_Convert();
    long const cmax = reversed.GetMaxDegree_Convert();
    // On a converted arc of 45 to 315 a value of 0.5 puts the needle at 180; with a range of 20, a
    // point that reads 160 to 200 in the turned mapper grabs the tail.
    long const needle = static_cast<long>(cmin + static_cast<float>(cmax - cmin) * GetValue());
    return needle - m_tailRange <= d && d <= needle + m_tailRange ? kTailGrab : kHit;
}

// Signed degrees past the nearer end, 0 inside the arc. For 45 to 315, a degree of 330 gives 15
// and 30 gives -15.
long WDial_vst_kelta_keltb::beyondArc(long degree) const
{
    long const cmin = m_mapper.GetMinDegree_Convert();
    long const cmax = m_mapper.GetMaxDegree_Convert();
    return degree < cmin ? degree - cmin : degree > cmax ? degree - cmax : 0;
}

bool WDial_vst_kelta_keltb::MouseDown(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                      unsigned long time)
{
    long const hit = hitTest(event, point, buttons, modifiers, time);
    // Leaves before any drag state is touched, so an ignored press changes nothing.
    if (hit == kIgnore)
        return false;
    m_fine = IsFineMode(modifiers);
    m_startValue = GetValue();
    m_lastPoint = point;
    m_tailGrab = hit == kTailGrab;
    // The mapper must be ready before the angle below is read from it, and it is kept for the
    // whole drag.
    CreateVectorToDegree(m_editMode, m_tailGrab, m_mapper);
    m_lastAngle = m_mapper.GetDegree_Convert(point);
    m_angleAccumulator = 0;
    m_distanceAccumulator = 0;
    m_cursor.Press(point);
    // Without the left button MouseDragged goes straight to MouseUp, which releases the cursor and
    // returns false.
    if (!(buttons & kKVP_LeftButton))
        return MouseDragged(event, point, buttons, modifiers, time);
    if (m_editMode == kKVP_DialLinear) {
        m_cursor.Hide(event);
        // The point equals m_lastPoint, so this first step finds no motion and broadcasts nothing
        // unless the mouse state changes the fine mode.
        return MouseDragged(event, point, buttons, modifiers, time);
    }
    if (m_editMode != kKVP_DialCircular)
        return MouseDragged(event, point, buttons, modifiers, time);
    // A fine press leaves the value where it is; the drag moves on from m_startValue.
    if (m_fine)
        return true;
    m_startValue = PointToValue_Circular(event, point, buttons, modifiers, time);
    // A press past an end is clamped to that end, and the surplus is kept here. Pressed at 330
    // with the arc ending at 315, the value is 1 and the first 15 degrees back leave it at 1, so
    // it moves again when the pointer re-enters the arc.
    m_angleAccumulator = beyondArc(m_lastAngle);
    // For a click area WRotarySwitch::MouseDown has already broadcast the area's value, which a
    // second broadcast would overwrite.
    if (hit != kClickArea)
        Broadcast(m_startValue);
    return true;
}

// Switching fine mode changes the factor applied to the whole accumulated motion, so the motion so
// far has to be folded into a new start or the value would jump. Leaving fine mode in circular
// editing takes the start from the pointer's place; the other cases go on from the current value.
void WDial_vst_kelta_keltb::restartMeasurement(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                               unsigned long time)
{
    CreateVectorToDegree(m_editMode, m_tailGrab, m_mapper);
    if (m_editMode == kKVP_DialCircular && !m_fine) {
        m_startValue = PointToValue_Circular(event, point, buttons, modifiers, time);
        m_angleAccumulator = beyondArc(m_mapper.GetDegree_Convert(point));
    } else if (m_editMode == kKVP_DialLinear) {
        m_startValue = GetValue();
        m_distanceAccumulator = 0;
    } else {
        m_startValue = GetValue();
        m_angleAccumulator = 0;
    }
}

bool WDial_vst_kelta_keltb::MouseDragged(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                         unsigned long time)
{
    // A drag event without the left button ends the drag, even if no mouse-up arrived.
    if (!(buttons & kKVP_LeftButton))
        return MouseUp(event, point, buttons, modifiers, time);
    if (IsFineMode(modifiers) != m_fine) {
        m_fine = IsFineMode(modifiers);
        restartMeasurement(event, point, buttons, modifiers, time);
    }
    float const v = PointToValue(event, point, buttons, modifiers, time);
    // The value functions return GetValue() itself when nothing moved, so the exact comparison is
    // enough to keep idle drag events silent.
    if (v != GetValue())
        Broadcast(v);
    // The next linear step is measured from the point that AfterStep returns. This has to follow
    // PointToValue, which still needs the previous point.
    m_lastPoint = m_cursor.AfterStep(event, point);
    return true;
}

bool WDial_vst_kelta_keltb::MouseUp(WEvent* event, const WPoint&, long, long, unsigned long)
{
    m_cursor.Release(event);
    return false;
}

// Circular editing drags relatively as well; PointToValue_Circular serves presses and restarts.
// Adding up small turns keeps the value at its end when the pointer crosses the gap, where an
// absolute reading would leap to the other end.
float WDial_vst_kelta_keltb::PointToValue(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                          unsigned long time)
{
    return m_editMode == kKVP_DialLinear ? PointToValue_Linear(event, point, buttons, modifiers, time)
                                         : PointToValue_RelativeCircular(event, point, buttons, modifiers, time);
}

float WDial_vst_kelta_keltb::PointToValue_Circular(WEvent*, const WPoint& point, long, long, unsigned long)
{
    long const d = m_mapper.GetDegree_Convert(point);
    long const cmin = m_mapper.GetMinDegree_Convert();
    long const cmax = m_mapper.GetMaxDegree_Convert();
    // On a converted arc of 45 to 315, a degree of 180 gives 135 / 270 = 0.5. A point in the gap
    // is clamped to the end on its side of the base.
    return clampUnit(static_cast<float>(d - cmin) / static_cast<float>(cmax - cmin));
}

float WDial_vst_kelta_keltb::PointToValue_RelativeCircular(WEvent*, const WPoint& point, long, long, unsigned long)
{
    long const d = m_mapper.GetDegree_Convert(point);
    if (d == m_lastAngle)
        return GetValue();
    // Takes the short way round: from 355 to 5 the difference is -350, which counts as 10 degrees
    // forward. The sum is not limited to the arc, so turning past an end has to be turned back
    // first.
    m_angleAccumulator += WVectorToDegree::ConvertRange_M180_P180(d - m_lastAngle);
    float const factor = m_fine ? m_fineFactor : 1.0f;
    float const arc = static_cast<float>(m_mapper.GetMaxDegree_Convert() - m_mapper.GetMinDegree_Convert());
    m_lastAngle = d;
    return clampUnit(m_startValue + static_cast<float>(m_angleAccumulator) / arc * factor);
}

float WDial_vst_kelta_keltb::PointToValue_Linear(WEvent*, const WPoint& point, long, long, unsigned long)
{
    if (point == m_lastPoint)
        return GetValue();
    // Up and right both raise the value: 3 pixels up and 2 to the right add 5, while equal motion
    // up and left cancels out.
    m_distanceAccumulator += (m_lastPoint.y - point.y) + (point.x - m_lastPoint.x);
    float const factor = m_fine ? m_fineFactor : 1.0f;
    // LinearDragValue may rewrite both the start value and the accumulator when the drag pushes
    // against an end.
    return LinearDragValue(m_startValue, m_distanceAccumulator, GetLinearIncrementSpeed() * factor);
}

// For a frame of 60 by 60 the needle runs from 10 to 20 pixels from the origin. m_outer is
// computed from m_inner, so m_inner has to be declared first in the class.
WDrawDial::WDrawDial(WGuiEditor* editor, const WRect& frame, long tag)
    : WDial_vst_kelta_keltb(editor, frame, tag), m_inner((RectWidth(frame) + RectHeight(frame)) / 12),
      m_outer(2 * m_inner)
{
}

WDrawDial* WDrawDial::Create(WGuiEditor* editor, const WRect& rect, long tag, WBitmap* back, const WPoint& backPoint,
                             long innerDistance, long outerDistance, long lightDegree, const WColor& lit,
                             const WColor& shaded, long penWidth, long penStyle, long direction, long minDegree,
                             long maxDegree, long originX, long originY)
{
    auto* dial = new WDrawDial(editor, rect, tag);
    dial->SetDirection(direction);
    dial->SetMinMaxDegree(minDegree, maxDegree);
    dial->SetOrigin(originX, originY);
    dial->SetDistance(innerDistance, outerDistance);
    dial->SetLightDegree(lightDegree);
    dial->SetColor(lit, shaded);
    // The black is a placeholder: drawNeedle writes the shaded colour into the line info on each
    // draw.
    dial->SetLineInfo(kKVP_BlackColor, penWidth, penStyle);
    dial->SetBackBitmap(back, backPoint);
    return dial;
}

void WDrawDial::SetDistance(long inner, long outer)
{
    m_inner = inner;
    m_outer = outer;
}

void WDrawDial::SetColor(const WColor& lit, const WColor& shaded)
{
    m_lit = lit;
    m_shaded = shaded;
}

void WDrawDial::SetDisableColor(const WColor& lit, const WColor& shaded)
{
    m_disabledLit = lit;
    m_disabledShaded = shaded;
}

void WDrawDial::drawNeedle(WCanvas* canvas, unsigned long time, bool disabledLook)
{
    long const min = GetMinDegree();
    long const max = GetMaxDegree();
    // The span is signed and follows the direction of travel. Clockwise from 270 to 90 it is 90 +
    // 360 - 270 = 180; counterclockwise from 45 to 315 it is 270 - 360 = -90. In the other cases
    // the plain difference already has the right sign.
    long span = max - min;
    if (max < min && (GetDirection() & kKVP_DialClockwise))
        span = max + 360 - min;
    if ((GetDirection() & kKVP_DialCounterclockwise) && min < max)
        span = max - min - 360;
    float const angle = static_cast<float>(min) + GetValue() * static_cast<float>(span);
    long const a = static_cast<long>(angle);
    // Reverses the step in GetDegree: degree 0 becomes 270, which points straight down once y is
    // flipped below.
    float const theta = static_cast<float>((270 - a) * std::numbers::pi / 180.0);
    WRect const frame = Frame();
    WPoint origin;
    GetOrigin(origin);
    auto end = [&](long distance) {
        return WPoint{frame.left + origin.x + static_cast<long>(distance * std::cos(double(theta))),
                      frame.top + origin.y + static_cast<long>(-distance * std::sin(double(theta)))};
    };
    long const b = static_cast<long>(angle - static_cast<float>(m_lightDegree) - 90.0f);
    // The angles cancel to the cosine of the needle's distance from the light, scaled to 0 to 1: k
    // is 1 when the needle points along the light degree, 0.5 at a right angle to it and 0
    // opposite.
    float const k = static_cast<float>((std::cos((270 - b) * std::numbers::pi / 180.0) + 1.0) * 0.5);
    WColor const& lit = disabledLook ? m_disabledLit : m_lit;
    WColor const& shaded = disabledLook ? m_disabledShaded : m_shaded;
    // Blends from shaded to lit: 200 and 100 at k = 0.5 give 150. The difference is taken as int,
    // so a lit channel may be darker than the shaded one.
    auto channel = [k](uint8_t l, uint8_t s) { return static_cast<uint8_t>(s + (l - s) * k); };
    KVP_DrawLine_DrawInfo line{};
    disabledLook ? GetDisableLineDrawInfo(line) : GetLineDrawInfo(line);
    line.color = {channel(lit.red, shaded.red), channel(lit.green, shaded.green), channel(lit.blue, shaded.blue)};
    // The drawing calls below take no colour, so the blend has to be stored in the pane's line
    // info before them.
    disabledLook ? SetDisableLineDrawInfo(line) : SetLineDrawInfo(line);
    WRect const rect = GetCanvasEnableRect_SuperViewOrigin();
    if (disabledLook) {
        DisableDraw_DrawBack(canvas, time, rect);
        DisableDraw_DrawLine(canvas, time, end(m_inner), end(m_outer));
    } else {
        Draw_DrawBack(canvas, time, rect);
        Draw_DrawLine(canvas, time, end(m_inner), end(m_outer));
    }
}

void WDrawDial::Draw(WCanvas* canvas, unsigned long time) { drawNeedle(canvas, time, false); }
void WDrawDial::DisableDraw(WCanvas* canvas, unsigned long time) { drawNeedle(canvas, time, true); }

WAnimDial* WAnimDial::Create(WGuiEditor* editor, const WRect& rect, long tag, WBitmap* strip, long frameCount,
                             long frameHeight, const WPoint& stripPoint, long direction, long minDegree,
                             long maxDegree, long originX, long originY)
{
    auto* dial = new WAnimDial(editor, rect, tag);
    dial->SetDirection(direction);
    dial->SetMinMaxDegree(minDegree, maxDegree);
    dial->SetOrigin(originX, originY);
    dial->SetAnimBitmap(strip, frameCount, frameHeight, stripPoint);
    return dial;
}

long WAnimDial::FrameOf(float value, long frames)
{
    // Rounds to the nearest frame: with 128 frames, 0.5 gives 63.5 + 0.5 = 64, and 1.0 gives 127,
    // the last one.
    return static_cast<long>(value * static_cast<float>(frames - 1) + 0.5f);
}

void WAnimDial::Draw(WCanvas* canvas, unsigned long time)
{
    DrawBackAndFrame(*this, canvas, time, false, FrameOf(GetValue(), frameCount(false)));
}

void WAnimDial::DisableDraw(WCanvas* canvas, unsigned long time)
{
    DrawBackAndFrame(*this, canvas, time, true, FrameOf(GetValue(), frameCount(true)));
}

WRotarySwitch::WRotarySwitch(WGuiEditor* editor, const WRect& frame, long tag)
    : WDial_vst_kelta_keltb(editor, frame, tag, 0.05f)
{
}

WRotarySwitch* WRotarySwitch::Create(WGuiEditor* editor, const WRect& rect, long tag, long direction,
                                     long minDegree, long maxDegree, long originX, long originY,
                                     const WRect* clickRects, long count)
{
    auto* rotary = new WRotarySwitch(editor, rect, tag);
    rotary->SetDirection(direction);
    rotary->SetMinMaxDegree(minDegree, maxDegree);
    rotary->SetOrigin(originX, originY);
    rotary->AddClickRects(clickRects, count);
    return rotary;
}

// The highest position index, counted as in PositionOf: 3 for a resolution of 0.25 and 0 for a
// resolution of 1.
long WRotarySwitch::lastPosition() const
{
    double const r = GetResolution();
    return static_cast<long>(std::min(std::max(std::trunc(1.0 / r), 0.0), std::trunc(1.0 / r + 0.5 - 1.0)));
}

void WRotarySwitch::CreateVectorToDegree(long mode, bool reversed, WVectorToDegree& mapper)
{
    WDial_vst_kelta_keltb::CreateVectorToDegree(mode, reversed, mapper);
    long const cmin = mapper.GetMinDegree_Convert();
    long const cmax = mapper.GetMaxDegree_Convert();
    // PositionOf cuts the arc into equal slices, which would leave the first and last marks on the
    // edge of theirs. Widening the arc gives these positions room on both sides: 45 to 315 with
    // four positions has h = 270 / 8 = 33 and becomes 12 to 348.
    long const h = (cmax - cmin) / (2 * lastPosition() + 2);
    long lo = cmin - h;
    // Converted ends are held to 1 and 359, since 0 and 360 are the same degree at the base and
    // would make the arc wrap.
    if (lo <= 0)
        lo = 1;
    long const hi = std::min(cmax + h, 359L);
    // Both ends are restored before SetMinMaxDegree runs, because they are counted from the base
    // of the old arc.
    mapper.SetMinMaxDegree(mapper.RestoreDegree(lo), mapper.RestoreDegree(hi));
}

long WRotarySwitch::hitTest(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    // Click areas come first because they may lie outside the frame, where the control's own test
    // would miss.
    if (PointToClickRectValue(event, point, buttons, modifiers, time) != -1)
        return kClickArea;
    if (!WControl::HitTest(event, point, buttons, modifiers, time))
        return kMiss;
    if (GetEditMode() != kKVP_DialCircular)
        return kHit;
    // Half a position of the arc; a switch of one position (or none) counts
    // its whole arc as one step.
    long const m = std::max(lastPosition(), 1L);
    if (GetUseEditReverse()) {
        WVectorToDegree reversed;
        CreateVectorToDegree(kKVP_DialCircular, true, reversed);
        long const d = reversed.GetDegree_Convert(point);
        long const cmin = reversed.GetMinDegree_Convert();
        long const cmax = reversed.GetMaxDegree_Convert();
        long const h2 = (cmax - cmin) / (2 * m);
        float const along = static_cast<float>(d - cmin) / static_cast<float>(cmax - cmin);
        // The tail is grabbed when the point, read in the turned mapper, falls on the position now
        // set. PositionOf holds points slightly past an end to the end position.
        if (cmin - h2 <= d && d <= cmax + h2 && PositionOf(along) == GetItemizedValue())
            return kTailGrab;
    }
    WVectorToDegree normal;
    CreateVectorToDegree(kKVP_DialCircular, false, normal);
    long const d = normal.GetDegree_Convert(point);
    long const cmin = normal.GetMinDegree_Convert();
    long const cmax = normal.GetMaxDegree_Convert();
    long const h2 = (cmax - cmin) / (2 * m);
    // An arc of 90 to 270 with four positions widens to 68 to 292, and h2 is 224 / 6 = 37, so
    // degrees below 31 or above 329 are ignored. HitTest still reports such a point as hit, but
    // MouseDown refuses it.
    return d < cmin - h2 || d > cmax + h2 ? kIgnore : kHit;
}

bool WRotarySwitch::MouseDown(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time)
{
    long const clicked = PointToClickRectValue(event, point, buttons, modifiers, time);
    // Broadcasting before the base call lets the base read its start value after the listeners
    // have had the chance to set the new one.
    if (clicked != -1)
        Broadcast(ValueOfPosition(clicked));
    return WDial_vst_kelta_keltb::MouseDown(event, point, buttons, modifiers, time);
}

float WRotarySwitch::PointToValue(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                  unsigned long time)
{
    float const v = GetEditMode() == kKVP_DialLinear
                        ? PointToValue_Linear(event, point, buttons, modifiers, time)
                        : PointToValue_RelativeCircular(event, point, buttons, modifiers, time);
    long const position = PositionOf(v);
    // Within the current position the exact old value is returned, so MouseDragged broadcasts
    // nothing. At a resolution of 0.25 and a value of 0.5, a drag to 0.7 stays at 0.5 and one to
    // 0.8 gives 0.875. The start value and accumulators stay unsnapped, so small motions still add
    // up.
    return position == GetItemizedValue() ? GetValue() : ValueOfPosition(position);
}

WAnimRotarySwitch* WAnimRotarySwitch::Create(WGuiEditor* editor, const WRect& rect, long tag, WBitmap* strip,
                                             long frameCount, long frameHeight, const WPoint& stripPoint,
                                             long direction, long minDegree, long maxDegree, long originX,
                                             long originY, const WRect* clickRects, long count)
{
    auto* rotary = new WAnimRotarySwitch(editor, rect, tag);
    rotary->SetDirection(direction);
    rotary->SetMinMaxDegree(minDegree, maxDegree);
    rotary->SetOrigin(originX, originY);
    rotary->AddClickRects(clickRects, count);
    rotary->SetAnimBitmap(strip, frameCount, frameHeight, stripPoint);
    return rotary;
}

void WAnimRotarySwitch::Draw(WCanvas* canvas, unsigned long time)
{
    // The position is the frame number itself, so the strip needs one frame per position; unlike
    // WAnimDial, nothing is scaled to the frame count.
    DrawBackAndFrame(*this, canvas, time, false, GetItemizedValue());
}

void WAnimRotarySwitch::DisableDraw(WCanvas* canvas, unsigned long time)
{
    DrawBackAndFrame(*this, canvas, time, true, GetItemizedValue());
}

} // namespace WLib_vst_kelta_keltb
