/*
 * Declares the controls that show or change one value: pictures that only draw, sliders, snapping
 * switches and two-state toggles. The control classes hold the mouse handling and the conversion
 * from a point to a value, while the animated and bitmap variants add a drawing mixin as a further
 * base and override Draw and DisableDraw. Drag state lives in private members of the slider and
 * toggle bases, so derived classes work through the virtual methods instead of touching it. The
 * Create functions take the bitmaps and geometry that the plain constructors do not.
 */
#pragma once

#include "addons/effects/wlib/gui/ClickAreas.h"
#include "addons/effects/wlib/gui/Control.h"
#include "addons/effects/wlib/gui/DragCursor.h"
#include "addons/effects/wlib/gui/DrawMixins.h"


namespace WLib_vst_kelta_keltb {

// Orientation flags of sliders and toggle switches: horizontal (else
// vertical), and the value growing toward the left or top.
enum : long { kKVP_Horizontal = 1, kKVP_Reversed = 8 };
// Slider edit modes.
enum : long { kKVP_SliderHideLinear = 0, kKVP_SliderJump = 1, kKVP_SliderKnobOnly = 2, kKVP_SliderRamp = 3 };

// A control that only draws; it never takes the mouse.
class WPicture : public WControl {
public:
    WPicture(WGuiEditor* editor, const WRect& frame, long tag);
};

// The inherited constructor has no bitmap parameter, so an object built without Create has to be
// given its background separately.
class WBitmapPicture : public WPicture, public WDrawBack {
public:
    using WPicture::WPicture;
    static WBitmapPicture* Create(WGuiEditor* editor, const WRect& rect, long tag, WBitmap* back,
                                  const WPoint& backPoint);
    void Draw(WCanvas* canvas, unsigned long time) override;
    void DisableDraw(WCanvas* canvas, unsigned long time) override;
};

// A picture showing the film-strip frame of its position.
class WAnimPicture : public WPicture, public WDrawBack, public WDrawAnim {
public:
    using WPicture::WPicture;
    // A strip needs both its frame count and its frame height, since the bitmap alone does not
    // tell where one frame ends. The size of the control comes from rect, independently of the
    // strip.
    static WAnimPicture* Create(WGuiEditor* editor, const WRect& rect, long tag, WBitmap* strip, long frameCount,
                                long frameHeight, const WPoint& stripPoint);
    void Draw(WCanvas* canvas, unsigned long time) override;
    void DisableDraw(WCanvas* canvas, unsigned long time) override;
};

// A linear slider with a knob travelling along its frame. Edit modes: drag
// with the cursor hidden, jump to the click, drag the knob only, or ramp
// toward the click one step at a time while the button is held.
class WSlider_vst_kelta_keltb : public WControl {
public:
    // Hit-test results.
    enum : long { kMiss = 0, kKnob = 1, kTrack = 2, kClickArea = 3 };

    WSlider_vst_kelta_keltb(WGuiEditor* editor, const WRect& frame, long tag);
    static WSlider_vst_kelta_keltb* Create(WGuiEditor* editor, const WRect& rect, const WRect& knobSize, long tag,
                                           long direction);

    bool MouseDown(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;
    bool MouseDragged(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;
    bool MouseUp(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;
    // Answers only yes or no. The protected hitTest below differs from it in the case of one
    // letter and returns which part was met, so an override must copy the spelling exactly.
    bool HitTest(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;

    // Virtual because WSlideSwitch overrides it to hold one fixed mode. The value is stored as
    // given, without a range check.
    virtual void SetEditMode(long mode) { m_editMode = mode; }
    virtual long GetEditMode() const { return m_editMode; }
    // Takes the orientation flags combined with a bitwise or: 0 is plain vertical, 1 horizontal, 8
    // vertical reversed and 9 horizontal reversed. It only stores them and asks for no redraw, so
    // a change on a visible slider needs a separate update request.
    virtual void SetDirection(long direction) { m_direction = direction; }
    virtual long GetDirection() const { return m_direction; }
    // Not the inverse of GetKnobSize. This stores the knob's size, while the getter reports a
    // rectangle placed for the current value, so the getter's result must not be fed back in here.
    virtual void SetKnobSize(const WRect& knob) { m_knobSize = knob; }
    // The knob's rectangle for the current value, in superview coordinates.
    virtual void GetKnobSize(WRect& knob) const;
    virtual long GetBackWidth() const;
    virtual long GetKnobWidth() const;
    virtual long GetMouseMoveWidth() const;
    // Takes the same arguments as the mouse methods, so a handler can pass its own on unchanged.
    // It is virtual because WSlideSwitch replaces it to get snapped values.
    virtual float PointToValue(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time);
    virtual float PointToValue_Jump(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                    unsigned long time);
    virtual float PointToValue_Linear(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                      unsigned long time);
    virtual float PointToValue_HideLinear(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                          unsigned long time);
    virtual float PointToValue_Ramp(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                    unsigned long time);

    WRect KnobRect() const;
    // Tests one bit, so the reversed flag does not disturb it: direction 9 gives 9 & 1 = 1,
    // horizontal, and direction 8 gives 8 & 1 = 0, vertical.
    bool Horizontal() const { return m_direction & kKVP_Horizontal; }

protected:
    // Returns one of kMiss, kKnob, kTrack or kClickArea. Because kMiss is 0, the result can also
    // be tested as a plain condition.
    virtual long hitTest(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time);
    // Scale for a drag step. With the default fine factor of 0.25, a 40 pixel drag counts as 10
    // pixels in fine mode and as 40 otherwise. Derived classes can read the factor but cannot
    // switch the mode, since m_fine is private.
    float Factor() const { return m_fine ? m_fineFactor : 1.0f; }

private:
    long m_editMode = kKVP_SliderHideLinear;
    // Has no initializer here, so the constructor must set it before Horizontal or GetDirection is
    // called.
    long m_direction;
    WRect m_knobSize;
    bool m_fine = false;
    float m_fineFactor = 0.25f;
    // This and the following drag fields start from defined values, so a move that arrives before
    // any press reads zeros and not garbage.
    float m_startValue = 0.0f;
    WPoint m_lastPoint = kKVP_Point00;
    long m_distanceAccumulator = 0;
    float m_originValue = 0.0f;
    long m_fineOffset = 0;
    long m_rampState = 0;
    unsigned long m_nextRampTime = 0;
    WDragCursor m_cursor;
};

// Takes all value and mouse behaviour from the slider and replaces only the drawing. A change to
// the base class's point conversion therefore reaches this class and WAnimSlider alike.
class WKnobSlider : public WSlider_vst_kelta_keltb, public WDrawKnob, public WDrawBack {
public:
    using WSlider_vst_kelta_keltb::WSlider_vst_kelta_keltb;
    // The knob's size and the knob's bitmap are separate arguments, so a bitmap of another size
    // needs a matching knobSize from the caller.
    static WKnobSlider* Create(WGuiEditor* editor, const WRect& rect, const WRect& knobSize, long tag, WBitmap* back,
                               const WPoint& backPoint, WBitmap* knob, const WPoint& knobPoint, long direction);
    void Draw(WCanvas* canvas, unsigned long time) override;
    void DisableDraw(WCanvas* canvas, unsigned long time) override;
};

// A slider showing frame trunc(value × frames).
class WAnimSlider : public WSlider_vst_kelta_keltb, public WDrawBack, public WDrawAnim {
public:
    using WSlider_vst_kelta_keltb::WSlider_vst_kelta_keltb;
    static WAnimSlider* Create(WGuiEditor* editor, const WRect& rect, const WRect& knobSize, long tag, WBitmap* strip,
                               long frameCount, long frameHeight, const WPoint& stripPoint, long direction);
    void Draw(WCanvas* canvas, unsigned long time) override;
    void DisableDraw(WCanvas* canvas, unsigned long time) override;
};

using KVP_SlideSwitch_ClickInfo = KVP_ClickInfo;

// A slider that snaps to positions, always in jump mode, with click areas.
class WSlideSwitch : public WSlider_vst_kelta_keltb {
public:
    WSlideSwitch(WGuiEditor* editor, const WRect& frame, long tag);
    static WSlideSwitch* Create(WGuiEditor* editor, const WRect& rect, const WRect& knobSize, long tag,
                                long direction);

    bool MouseDown(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;
    // Ignores its argument, so any requested mode ends as jump, 1. The call names the base class
    // because an unqualified one would call this override again without end.
    void SetEditMode(long) override { WSlider_vst_kelta_keltb::SetEditMode(kKVP_SliderJump); }
    // Nothing is subtracted for the knob: with a back width of 90 the result is 90, however wide
    // the knob is.
    long GetMouseMoveWidth() const override { return GetBackWidth(); }
    float PointToValue(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;

    // Value −1 stands for the area's index.
    virtual void AddClickRect(const WRect& rect, long value) { m_clickRects.Add(rect, value); }
    virtual void AddClickRects(const WRect* rects, long count) { m_clickRects.AddAll(rects, count); }
    virtual void ClearClickRects() { m_clickRects.Clear(); }
    virtual long PointToClickRectValue(WEvent*, const WPoint& point, long, long, unsigned long)
    {
        // The frame is passed at each lookup, so the answer follows the switch's present frame and
        // not one remembered when the areas were added. Only the point matters here; the unnamed
        // parameters are there for overrides.
        return m_clickRects.ValueAt(Frame(), point);
    }

protected:
    long hitTest(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;

private:
    // Held by value, so each switch has its own list and the list ends with the switch.
    WClickAreas m_clickRects;
};

// Keeps the snapping and the click areas of WSlideSwitch and replaces only how the result is
// drawn.
class WAnimSlideSwitch : public WSlideSwitch, public WDrawBack, public WDrawAnim {
public:
    using WSlideSwitch::WSlideSwitch;
    static WAnimSlideSwitch* Create(WGuiEditor* editor, const WRect& rect, const WRect& knobSize, long tag,
                                    WBitmap* strip, long frameCount, long frameHeight, const WPoint& stripPoint,
                                    long direction);
    void Draw(WCanvas* canvas, unsigned long time) override;
    void DisableDraw(WCanvas* canvas, unsigned long time) override;
};

// A two-state switch: pressing either end sets its state, a click released
// in the middle band toggles.
class WToggleSwitch : public WControl {
public:
    WToggleSwitch(WGuiEditor* editor, const WRect& frame, long tag);
    static WToggleSwitch* Create(WGuiEditor* editor, const WRect& rect, long tag, long direction, long lower,
                                 long upper);

    bool MouseDown(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;
    bool MouseDragged(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;
    bool MouseUp(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;

    virtual void SetDirection(long direction) { m_direction = direction; }
    virtual long GetDirection() const { return m_direction; }
    virtual void SetBorder(long lower, long upper);
    // Gives a whole number, where PointToValue of the sliders gives a float.
    virtual long PointToItemizedValue(WEvent* event, const WPoint& point, long buttons, long modifiers,
                                      unsigned long time);

protected:
    // The point's coordinate along the axis and the frame's start on it.
    long along(const WPoint& point) const;
    long axisStart() const;
    bool inMiddleBand(const WPoint& point) const;

private:
    // Neither the direction nor the two borders have initializers here, so the constructor must
    // set all three before a mouse event can use them.
    long m_direction;
    long m_lower;
    long m_upper;
    WPoint m_lastPoint = kKVP_Point00;
};

// Frames of a toggle switch for the states off, pressed, on; −1: no
// pressed frame.
extern const long kKVP_AnimToggleSwitch_AnimationIndexList[2][3];

class WAnimToggleSwitch : public WToggleSwitch, public WDrawBack, public WDrawAnim {
public:
    WAnimToggleSwitch(WGuiEditor* editor, const WRect& frame, long tag);
    static WAnimToggleSwitch* Create(WGuiEditor* editor, const WRect& rect, long tag, WBitmap* strip,
                                     long frameCount, long frameHeight, const WPoint& stripPoint, long animationType,
                                     long direction, long lower, long upper);

    void Draw(WCanvas* canvas, unsigned long time) override;
    void DisableDraw(WCanvas* canvas, unsigned long time) override;
    // The mouse methods are overridden as well as the drawing ones, because the pressed frame
    // depends on the button and not on the value alone.
    bool MouseDown(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;
    bool MouseDragged(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;
    bool MouseUp(WEvent* event, const WPoint& point, long buttons, long modifiers, unsigned long time) override;

    // Types 0 and 1 only.
    virtual void SetAnimationType(long type);
    // The arguments follow the order of the array, indexes 0, 1 and 2. A strip of two frames
    // without a pressed picture is described by 0, −1, 1.
    virtual void SetAnimIndexList(long off, long pressed, long on);
    virtual void SetDisableAnimationType(long type);
    virtual void SetDisableAnimIndexList(long off, long pressed, long on);

private:
    // The caller chooses the enabled or the disabled list, so one lookup serves both. The
    // reference to an array of exactly three makes a list of another length fail to compile.
    long frameOf(const long (&frames)[3]) const;
    void setPressState(long state);

    // These defaults need a strip of at least three frames. The disabled list starts with the same
    // numbers, so both looks share frames until one list is changed.
    long m_frames[3] = {0, 1, 2};
    long m_disabledFrames[3] = {0, 1, 2};
    // Starts at −1, which lies outside the indexes 0 to 2 of the frame lists.
    long m_pressState = -1;
};

} // namespace WLib_vst_kelta_keltb
