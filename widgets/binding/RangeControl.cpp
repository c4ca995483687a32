/*
 * Keeps a bounded integer and converts it to and from pixel positions. Public changes of the value
 * pass through setValue() or setRange(), which store the new state before calling the virtual
 * hooks and stay silent when nothing changed. The constructor bounds its value without calling a
 * hook.
 */
#include "widgets/binding/RangeControl.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Widgets_vst_kelta_keltb {

RangeControl::RangeControl(int minimum, int maximum, int lineStep, int pageStep, int value)
    : m_minimum(minimum), m_maximum(std::max(minimum, maximum)), m_lineStep(lineStep), m_pageStep(pageStep)
{
    m_value = bound(value);
    m_previous = m_value;
}

int RangeControl::bound(int value) const
{
    return std::clamp(value, m_minimum, m_maximum);
}

// Steps saturate at the ends of int instead of wrapping round.
int RangeControl::stepped(int step) const
{
    // The sum is formed in 64 bits, so a large step near INT_MAX cannot overflow before it is
    // clamped.
    const std::int64_t target = std::int64_t{m_value} + step;
    return static_cast<int>(std::clamp<std::int64_t>(target, INT_MIN, INT_MAX));
}

void RangeControl::directSetValue(int value)
{
    m_previous = m_value;
    m_value = value;
}

void RangeControl::setValue(int value)
{
    const int bounded = bound(value);
    if (bounded == m_value)
        return;
    directSetValue(bounded);
    valueChange();
}

void RangeControl::setRange(int minimum, int maximum)
{
    // std::clamp in bound() requires the minimum not to exceed the maximum.
    maximum = std::max(minimum, maximum);
    if (minimum == m_minimum && maximum == m_maximum)
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    const int bounded = bound(m_value);
    // This hook sees the new bounds but still the old value, which is moved inside them only
    // afterwards.
    rangeChange();
    if (bounded != m_value) {
        directSetValue(bounded);
        valueChange();
    }
}

void RangeControl::setSteps(int lineStep, int pageStep)
{
    if (lineStep == m_lineStep && pageStep == m_pageStep)
        return;
    m_lineStep = lineStep;
    m_pageStep = pageStep;
    stepChange();
}

int RangeControl::positionFromValue(int value, int span) const
{
    if (span <= 0 || value <= m_minimum || m_maximum <= m_minimum)
        return 0;
    if (value >= m_maximum)
        return span;
    const std::int64_t range = std::int64_t{m_maximum} - m_minimum;
    const std::int64_t offset = std::int64_t{value} - m_minimum;
    // Adding half the divisor rounds to nearest: with range 0 to 99 and span 50, value 1 gives
    // (100 + 99) / 198 = 1.
    return static_cast<int>((2 * offset * span + range) / (2 * range));
}

int RangeControl::valueFromPosition(int position, int span) const
{
    if (span <= 0 || position <= 0)
        return m_minimum;
    if (position >= span)
        return m_maximum;
    const std::int64_t range = std::int64_t{m_maximum} - m_minimum;
    // With the same range and span, position 1 gives (198 + 50) / 100 = 2.
    return static_cast<int>(m_minimum +
                            (2 * std::int64_t{position} * range + span) / (2 * std::int64_t{span}));
}

} // namespace Widgets_vst_kelta_keltb
