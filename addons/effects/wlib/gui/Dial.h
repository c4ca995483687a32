#pragma once

#include "addons/effects/wlib/gui/ClickAreas.h"
#include "addons/effects/wlib/gui/Control.h"
#include "addons/effects/wlib/gui/DragCursor.h"
#include "addons/effects/wlib/gui/DrawMixins.h"


namespace WLib_vst_kelta_keltb {

// Direction flags of dials: clockwise (a maximum below the minimum passes
// through 0) or counterclockwise.
enum : long { kKVP_DialClockwise = 4, kKVP_DialCounterclockwise = 8 };
// Dial edit modes.
enum : long { kKVP_DialCircular = 0, kKVP_DialRelativeCircular = 1, kKVP_DialLinear = 2 };

// Whole-degree angles of points around an origin. A screen angle runs
// clockwise from straight down (0 down, 90 left, 180 up, 270 right); a
// converted angle is measured from the base angle, the middle of the dead
// zone, so that the arc runs through increasing converted angles.
class WVectorToDegree {
public:
    virtual ~WVectorToDegree() = default;
    virtual void SetDirection(long direction) { m_direction = direction; }
    virtual long GetDirection() const { return m_direction; }
    virtual void SetOrigin(const WPoint& origin) { m_origin = origin; }
    virtual void GetOrigin(WPoint& origin) const { origin = m_origin; }
    virtual void SetMinMaxDegree(long min, long max);
    virtual long GetMinDegree() const { return m_min; }
    virtual long GetMaxDegree() const { return m_max; }
    virtual long GetBaseDegree() const;
    virtual long GetDegree(const WPoint& p) const;
    virtual long ConvertDegree(long degree) const;
    virtual long RestoreDegree(long converted) const;
    virtual long GetMinDegree_Convert() const { return ConvertDegree(GetMinDegree()); }
    virtual long GetMaxDegree_Convert() const { return ConvertDegree(GetMaxDegree()); }
    virtual long GetDegree_Convert(const WPoint& p) const { return ConvertDegree(GetDegree(p)); }

    static long ConvertRange_0_P360(long degree);
    static long ConvertRange_M180_P180(long degree);

private:
    long m_min = 45;
    long m_max = 315;
    long m_direction = kKVP_DialClockwise;
    WPoint m_origin = kKVP_Point00;
};

// A knob: circular (a click jumps to its angle, then relative dragging),
// relative circular, or linear (drag distance with the cursor hidden). It
// broadcasts new values and shows what the editor sets back.
class WDial_vst_kelta_keltb : public WControl {
public:
    // Hit-test results.
    enum : long { kMiss = 0, kHit = 1, kTailGrab = 2, kIgnore = 3, kClickArea = 4 };

    WDial_vst_kelta_keltb(WGuiEditor* editor, const WRect& frame, long tag);
    static WDial_vst_kelta_keltb* Create(WGuiEditor* editor, const WRect& rect, long tag, long direction,
                                         long minDegree, long maxDegree, long originX, long originY);

    bool MouseDown(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;
    bool MouseDragged(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;
    bool MouseUp(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;
    // Returns one of the hit-test results above (0 is a miss).
    bool HitTest(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;

    virtual void SetEditMode(long mode) { m_editMode = mode; }
    virtual long GetEditMode() const { return m_editMode; }
    virtual void SetDirection(long direction) { m_direction = direction; }
    virtual long GetDirection() const { return m_direction; }
    virtual void SetMinMaxDegree(long min, long max);
    virtual long GetMinDegree() const { return m_minDegree; }
    virtual long GetMaxDegree() const { return m_maxDegree; }
    virtual void SetOrigin(const WPoint& origin) { m_origin = origin; }
    virtual void SetOrigin(long x, long y) { SetOrigin(WPoint{x, y}); }
    virtual void GetOrigin(WPoint& origin) const { origin = m_origin; }
    virtual void SetUseEditReverse(bool use) { m_tailGrabbing = use; }
    virtual bool GetUseEditReverse() const { return m_tailGrabbing; }
    // Kept within 0 … 90 degrees.
    virtual void SetReverseRange(long range);
    virtual long GetReverseRange() const { return m_tailRange; }
    virtual void SetLinearIncrementSpeed(float speed) { m_linearSpeed = speed; }
    // Steps per pixel from the WLIB range (the stored speed is not used).
    virtual float GetLinearIncrementSpeed() const;
    virtual float PointToValue(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time);
    virtual float PointToValue_Circular(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                        unsigned long time);
    virtual float PointToValue_RelativeCircular(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                                unsigned long time);
    virtual float PointToValue_Linear(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                      unsigned long time);
    virtual void CreateVectorToDegree(long mode, bool reversed, WVectorToDegree& mapper);

protected:
    WDial_vst_kelta_keltb(WGuiEditor* editor, const WRect& frame, long tag, float linearSpeed);
    virtual long hitTest(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time);
    // How far a converted angle lies beyond the arc (0 inside it).
    long beyondArc(long degree) const;
    const WVectorToDegree& Mapper() const { return m_mapper; }
    bool TailGrab() const { return m_tailGrab; }

private:
    void restartMeasurement(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time);

    long m_editMode = kKVP_DialCircular;
    WVectorToDegree m_mapper;
    long m_direction = kKVP_DialClockwise;
    long m_minDegree = 30;
    long m_maxDegree = 330;
    WPoint m_origin;
    bool m_fine = false;
    float m_fineFactor = 0.25f;
    float m_startValue = 0.0f;
    WPoint m_lastPoint = kKVP_Point00;
    bool m_tailGrab = false;
    bool m_tailGrabbing = false;
    long m_tailRange = 30;
    long m_lastAngle = 0;
    long m_angleAccumulator = 0;
    long m_distanceAccumulator = 0;
    float m_linearSpeed = 1.0f;
    WDragCursor m_cursor;
};

// A dial drawn as a needle line over a background, shaded by a light angle.
class WDrawDial : public WDial_vst_kelta_keltb, public WDrawBack, public WDrawLine {
public:
    WDrawDial(WGuiEditor* editor, const WRect& frame, long tag);
    static WDrawDial* Create(WGuiEditor* editor, const WRect& rect, long tag, WBitmap* back, const WPoint& backPoint,
                             long innerDistance, long outerDistance, long lightDegree, const WColor& lit,
                             const WColor& shaded, long penWidth, long penStyle, long direction, long minDegree,
                             long maxDegree, long originX, long originY);

    void Draw(WCanvas* canvas, unsigned long time) override;
    void DisableDraw(WCanvas* canvas, unsigned long time) override;
    virtual void SetDistance(long inner, long outer);
    virtual void SetLightDegree(long degree) { m_lightDegree = degree; }
    virtual void SetColor(const WColor& lit, const WColor& shaded);
    virtual void SetDisableColor(const WColor& lit, const WColor& shaded);

private:
    void drawNeedle(WCanvas* canvas, unsigned long time, bool disabledLook);

    long m_inner;
    long m_outer;
    long m_lightDegree = 135;
    WColor m_lit{200, 200, 200};
    WColor m_shaded{100, 100, 100};
    WColor m_disabledLit{200, 200, 200};
    WColor m_disabledShaded{100, 100, 100};
};

// A dial that shows one frame of a film strip: value × (frames − 1),
// rounded.
class WAnimDial : public WDial_vst_kelta_keltb, public WDrawBack, public WDrawAnim {
public:
    using WDial_vst_kelta_keltb::WDial_vst_kelta_keltb;
    static WAnimDial* Create(WGuiEditor* editor, const WRect& rect, long tag, WBitmap* strip, long frameCount,
                             long frameHeight, const WPoint& stripPoint, long direction, long minDegree,
                             long maxDegree, long originX, long originY);

    void Draw(WCanvas* canvas, unsigned long time) override;
    void DisableDraw(WCanvas* canvas, unsigned long time) override;
    // The frame shown for a value with the given number of frames.
    static long FrameOf(float value, long frames);
};

using KVP_RotarySwitch_ClickInfo = KVP_ClickInfo;

// A dial that snaps to positions (the control's itemized values) and can be
// set by clicking areas beside it. A switch of under two positions acts as
// one of a single position.
class WRotarySwitch : public WDial_vst_kelta_keltb {
public:
    WRotarySwitch(WGuiEditor* editor, const WRect& frame, long tag);
    static WRotarySwitch* Create(WGuiEditor* editor, const WRect& rect, long tag, long direction, long minDegree,
                                 long maxDegree, long originX, long originY, const WRect* clickRects, long count);

    bool MouseDown(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;
    float PointToValue(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;
    // Widens the arc by half a position on each side.
    void CreateVectorToDegree(long mode, bool reversed, WVectorToDegree& mapper) override;

    // Value −1 stands for the area's index.
    virtual void AddClickRect(const WRect& rect, long value) { m_clickRects.Add(rect, value); }
    virtual void AddClickRects(const WRect* rects, long count) { m_clickRects.AddAll(rects, count); }
    virtual void ClearClickRects() { m_clickRects.Clear(); }
    // The value of the first area holding the point, or −1.
    virtual long PointToClickRectValue(WEvent*, const WPoint& point, long, long, unsigned long)
    {
        return m_clickRects.ValueAt(Frame(), point);
    }

protected:
    long hitTest(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;

private:
    // The number of positions minus one.
    long lastPosition() const;

    WClickAreas m_clickRects;
};

class WAnimRotarySwitch : public WRotarySwitch, public WDrawBack, public WDrawAnim {
public:
    using WRotarySwitch::WRotarySwitch;
    static WAnimRotarySwitch* Create(WGuiEditor* editor, const WRect& rect, long tag, WBitmap* strip,
                                     long frameCount, long frameHeight, const WPoint& stripPoint, long direction,
                                     long minDegree, long maxDegree, long originX, long originY,
                                     const WRect* clickRects, long count);

    void Draw(WCanvas* canvas, unsigned long time) override;
    void DisableDraw(WCanvas* canvas, unsigned long time) override;
};

} // namespace WLib_vst_kelta_keltb
