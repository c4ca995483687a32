#pragma once

#include "widgets_export.h"

namespace Widgets_vst_kelta_keltb {

// An integer value in a range with line and page steps, for the sliders.
// Every change of the value goes through the bounds and, when the value
// really changes, calls valueChange() with the previous value kept; a
// change of bounds calls rangeChange() and then, when the value had to be
// moved inside them, valueChange(); a change of steps calls stepChange().
//
// Defaults: range 0 to 99, line step 1, page step 10, value 0. A minimum
// above the maximum makes the range that one value.
class WIDGETS_EXPORT RangeControl {
public:
    RangeControl() = default;
    RangeControl(int minimum, int maximum, int lineStep, int pageStep, int value);
    virtual ~RangeControl() = default;

    int minValue() const { return m_minimum; }
    int maxValue() const { return m_maximum; }
    int lineStep() const { return m_lineStep; }
    int pageStep() const { return m_pageStep; }
    int value() const { return m_value; }
    int prevValue() const { return m_previous; }

    void setMinValue(int minimum) { setRange(minimum, m_maximum < minimum ? minimum : m_maximum); }
    void setMaxValue(int maximum) { setRange(m_minimum > maximum ? maximum : m_minimum, maximum); }
    void setRange(int minimum, int maximum);
    void setSteps(int lineStep, int pageStep);
    void setValue(int value);
    void addLine() { setValue(stepped(m_lineStep)); }
    void subtractLine() { setValue(stepped(-m_lineStep)); }
    void addPage() { setValue(stepped(m_pageStep)); }
    void subtractPage() { setValue(stepped(-m_pageStep)); }

    // The value clamped into the range.
    int bound(int value) const;
    // The pixel position of a value on a travel of span pixels: the minimum
    // at 0, the maximum at span, evenly between, rounded to the nearest.
    int positionFromValue(int value, int span) const;
    // The inverse: the value nearest to a pixel position.
    int valueFromPosition(int position, int span) const;

protected:
    // Sets the value without bounds or notification (the previous value kept).
    void directSetValue(int value);
    virtual void valueChange() {}
    virtual void rangeChange() {}
    virtual void stepChange() {}

private:
    int stepped(int step) const;

    int m_minimum = 0;
    int m_maximum = 99;
    int m_lineStep = 1;
    int m_pageStep = 10;
    int m_value = 0;
    int m_previous = 0;
};

} // namespace Widgets_vst_kelta_keltb
