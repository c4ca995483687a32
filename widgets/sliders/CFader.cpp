/*
 * Makes the slider edit one bound parameter and paints it from pictures. The base slider handles
 * the gestures and calls back here for the press mode, the thumb's geometry and the conversion
 * between pixels and values. A changed value reaches valueChange, which writes it through the
 * binding, emits its text and marks the buffered picture stale. In the other direction the binding
 * calls showValue, which sets the range before the value. Both conversions rest on available() and
 * on a flip that is its own inverse, so they must be changed together.
 */
#include "widgets/sliders/CFader.h"

#include "widgets/binding/DevicePixels.h"

#include "framework/memapi/TMemSilentHelper.h"
#include "widgets/binding/FilmStrip.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QTimer>

#include <cstdlib>

using namespace MemAPI_vst_kelta_keltb;
using Widgets_vst_kelta_keltb::devicePart;
using Widgets_vst_kelta_keltb::FilmStrip;
using Widgets_vst_kelta_keltb::logicalSize;
using Widgets_vst_kelta_keltb::ValueUpdate;

namespace {

constexpr int kRampStepMs = 30;
constexpr int kBlockedTextDelayMs = 50;

} // namespace

// The callback handed to the binding captures this. m_binding is the last member and is therefore
// destroyed first, while the pictures and flags that the callback may reach still exist.
CFader_vst_kelta_keltb::CFader_vst_kelta_keltb(QWidget* parent, const char* name)
    : DoubleBuffered<CSlider_vst_kelta_keltb>(0, 1023, 10, 0, Qt::Vertical, parent, name),
      m_binding(*this, *this, [this](const ValueUpdate& update) { showValue(update); })
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends moves only while a button is down, and mouseMoveEvent could not
    // show the information on hover.
    setMouseTracking(true);
    m_binding.setAltDefaultRule([this](int) { return m_binding.alternativeDefault(); });
}

CFader_vst_kelta_keltb::~CFader_vst_kelta_keltb() = default;

// The range comes from the parameter silently (a value moved into it is not
// written); the value itself is written for a reset or paste, never for a
// refresh, by valueChange.
void CFader_vst_kelta_keltb::showValue(const ValueUpdate& update)
{
    {
        // Lives just for this block, so setRange runs under the silence and setValue below runs
        // outside it.
        const TMemSilentHelper silence(m_silent, kProcessModelChanged);
        setRange(m_binding.minimum(), m_binding.maximum());
    }
    setValue(update.value);
}

int CFader_vst_kelta_keltb::getCenterValue() const
{
    // Integer division cuts towards zero, which already rounds a negative odd sum up, so only
    // positive odd sums need the extra 1. For 0 to 1023 the sum 1023 gives 511 + 1 = 512; for -64
    // to 63 the sum -1 gives 0.
    const int sum = minValue() + maxValue();
    return sum / 2 + (sum > 0 && sum % 2 != 0 ? 1 : 0);
}

void CFader_vst_kelta_keltb::setnSubImages(int count)
{
    // The count shares m_flags with the flip, disabled and tooltip bits, so only its own five bits
    // are replaced. A count of 33 is kept as 1, and 32 as 0.
    m_flags = static_cast<quint16>((m_flags & ~kSubImageMask) | (count & kSubImageMask));
}

void CFader_vst_kelta_keltb::useDisabledImage(bool use)
{
    if (use == usesDisabledImage())
        return;
    setFlag(kDisabledImageBit, use);
    setDoubleBufferUpdate(true);
    update();
}

void CFader_vst_kelta_keltb::setPixmap(const QPixmap& background)
{
    m_pixmap = background;
    setDoubleBufferUpdate(true);
    update();
}

// Mirrors a value within its range and is its own inverse, since applying it twice with the same
// limits returns the start value. Positions are mirrored with it too, using 0 and the available
// length as limits. For 0 to 1023, 1000 becomes 23; for -64 to 64, 10 becomes -10; for -100 to 0,
// -30 becomes 30 - 100 = -70.
int CFader_vst_kelta_keltb::applyFlipedTransformation(int value, int low, int high) const
{
    if (!flipValues())
        return value;
    if (high > 0)
        return low >= 0 ? high - value : -value;
    return -value - std::abs(high - low);
}

// A thumb picture without sub-images counts as one.
QRect CFader_vst_kelta_keltb::baseThumbRect() const
{
    if (Widgets_vst_kelta_keltb::logicalSize(m_thumbImage).width() != 0 &&
        Widgets_vst_kelta_keltb::logicalSize(m_thumbImage).height() != 0) {
        // The pictures are stacked, so a 20 by 60 image with three of them gives a thumb of 20 by
        // 20.
        const int rows = nSubImages() > 0 ? nSubImages() : 1;
        return {0, 0, Widgets_vst_kelta_keltb::logicalSize(m_thumbImage).width(),
                Widgets_vst_kelta_keltb::logicalSize(m_thumbImage).height() / rows};
    }
    if (m_knobSlider.width() != 0 && m_knobSlider.height() != 0)
        return m_knobSlider;
    // A null rectangle tells sliderRect to fall back on the style's handle.
    return {};
}

QRect CFader_vst_kelta_keltb::sliderRect() const
{
    QRect thumb = baseThumbRect();
    if (thumb.isNull())
        return CSlider_vst_kelta_keltb::sliderRect();
    const QRect area = getWidgetRect();
    // sliderPos moves the thumb along the axis; across it, the thumb is aligned with the widget
    // rectangle.
    if (orientation() == Qt::Horizontal)
        thumb.translate(sliderPos(), area.top());
    else
        thumb.translate(area.left(), sliderPos());
    return thumb;
}

int CFader_vst_kelta_keltb::getSlideLength() const
{
    const QRect thumb = sliderRect();
    return orientation() == Qt::Horizontal ? thumb.width() : thumb.height();
}

int CFader_vst_kelta_keltb::getSlideThickness() const
{
    const QRect thumb = sliderRect();
    return orientation() == Qt::Horizontal ? thumb.height() : thumb.width();
}

int CFader_vst_kelta_keltb::travel() const
{
    const QRect range = slideRange();
    if (orientation() == Qt::Horizontal)
        return range.width() == 0 || range.height() == 0 ? width() : range.width();
    return range.height() == 0 ? height() : range.height();
}

// The number of pixels the thumb's leading edge can move: a travel of 200 with a thumb of 20
// leaves positions 0 to 180. It turns negative when the thumb is longer than the travel, which
// moveSlider allows for when it clamps.
int CFader_vst_kelta_keltb::available() const
{
    return travel() - getSlideLength();
}

QSize CFader_vst_kelta_keltb::sizeHint() const
{
    // The thumb may come from the style, so the style must be applied before it is measured.
    ensurePolished();
    const QSize thumb = sliderRect().size();
    return orientation() == Qt::Horizontal ? QSize(4 * thumb.width(), thumb.height())
                                           : QSize(thumb.width(), 4 * thumb.height());
}

int CFader_vst_kelta_keltb::getRealPosition()
{
    const QRect knob = m_thumbImage.isNull() ? m_knobSlider : m_thumbImage.rect();
    return sliderPos() + (orientation() == Qt::Horizontal ? knob.width() : knob.height()) / 2;
}

int CFader_vst_kelta_keltb::positionFromValue(int value) const
{
    const int span = available();
    // A curve already yields a pixel, so the flip is applied to the position. Without a curve the
    // value is flipped first: in a flipped range of 0 to 1023, 1023 reaches RangeControl as 0.
    if (const std::optional<int> converted = m_binding.curvePosition(value, span))
        return applyFlipedTransformation(*converted, 0, available());
    const int position =
        RangeControl::positionFromValue(applyFlipedTransformation(value, minValue(), maxValue()), span);
    if (orientation() == Qt::Horizontal && layoutDirection() == Qt::RightToLeft)
        return span - position;
    return position;
}

int CFader_vst_kelta_keltb::valueFromPosition(int position) const
{
    const int span = available();
    // Many values can share one pixel, so the middle pixel is tied to the exact centre: with 180
    // pixels and a range of 0 to 1023, position 90 gives 512.
    if (m_stopCenterAbsolutely && position == span / 2)
        return getCenterValue();
    if (const std::optional<int> converted =
            m_binding.curveValue(applyFlipedTransformation(position, 0, span), span))
        return *converted;
    // Undoes positionFromValue in reverse order: pixel to value, then the right-to-left mirror,
    // then the flip.
    int value = RangeControl::valueFromPosition(position, span);
    if (orientation() == Qt::Horizontal && layoutDirection() == Qt::RightToLeft)
        value = maxValue() - value + minValue();
    return applyFlipedTransformation(value, minValue(), maxValue());
}

void CFader_vst_kelta_keltb::valueChange()
{
    // The base moves the thumb and emits its signals first, so directly connected slots run before
    // the parameter is written.
    CSlider_vst_kelta_keltb::valueChange();
    if (m_binding.isBound()) {
        m_binding.write(value());
        // Blocked signals would swallow the text, so it is tried again after the delay. It is then
        // made from the value of that moment, and dropped if signals are still blocked. The timer
        // dies with the fader.
        if (signalsBlocked())
            QTimer::singleShot(kBlockedTextDelayMs, this, &CFader_vst_kelta_keltb::emit_textualValueChange);
        else
            emit_textualValueChange();
    }
    setDoubleBufferUpdate(true);
    update();
}

void CFader_vst_kelta_keltb::emit_textualValueChange()
{
    if (signalsBlocked())
        return;
    emit textualValueChange(m_binding.isBound() ? m_binding.displayString(value(), tableId())
                                                : QString::number(value()));
}

void CFader_vst_kelta_keltb::acceptNum(double number)
{
    if (!m_binding.isBound())
        return;
    const int converted = m_binding.valueOfNumber(number, tableId());
    // The undo state must be saved before setValue, because the resulting valueChange overwrites
    // the parameter.
    if (isUndoEnable())
        m_binding.saveForUndo();
    setValue(converted);
}

int CFader_vst_kelta_keltb::getSlidermodeMemAPI()
{
    return m_binding.sliderMode().value_or(Touch);
}

// Decides what a press beside the thumb does. Touch, the mode used without a binding, falls to the
// default, so such a press leaves the value alone.
void CFader_vst_kelta_keltb::branchProcessingModeSlider(const QPoint& out)
{
    switch (sliderMode()) {
    case Relative:
        knobRelative(out);
        break;
    case Ramp:
        knobComenear(out);
        break;
    case Jump:
        knobJump(out);
        break;
    default:
        break;
    }
}

// Takes one ramp step per call and rearms itself while the target still lies ahead in the ramp's
// direction. Going forward to 100, a step that carries the centre from 98 to 103 starts no further
// timer. A late timer after the ramp was stopped returns at once.
void CFader_vst_kelta_keltb::slideTimer()
{
    if (!isRampActive())
        return;
    moveRamp();
    if (!isRampActive())
        return;
    const int centre = getRealPosition();
    const int target = goodPart(rampTarget());
    if ((rampForward() && target > centre) || (!rampForward() && target < centre))
        QTimer::singleShot(kRampStepMs, this, &CFader_vst_kelta_keltb::slideTimer);
}

// Follows the pointer while a ramp runs. The ramp stops when the pointer is not past the old
// target and the thumb has already reached it; otherwise the pointer becomes the new target. Going
// forward with the centre at 60 and the target at 100, a pointer at 80 or 120 is followed, while
// one at 50 stops the ramp.
void CFader_vst_kelta_keltb::autoMovingMousemove(QPoint pos)
{
    const int target = goodPart(rampTarget());
    const int pointer = goodPart(pos);
    const int centre = getRealPosition();
    if (target == pointer)
        return;
    const bool towardsTarget = rampForward() ? pointer > target : pointer < target;
    const bool behindThumb = rampForward() ? centre >= pointer : pointer >= centre;
    if (!towardsTarget && behindThumb)
        stopRamp();
    else
        setRampTarget(pos);
}

bool CFader_vst_kelta_keltb::pointerInArea(const QPoint& widgetPosition) const
{
    const QPoint p = hotSpot(widgetPosition);
    const QRect area = entireSliderSize();
    if (area.width() != 0 && area.height() != 0)
        return area.contains(p);
    return rect().contains(p);
}

void CFader_vst_kelta_keltb::mouseMoveEvent(QMouseEvent* event)
{
    // Runs first because it may end the drag, and state() below must already show that. During a
    // drag the information stays even outside the area.
    CSlider_vst_kelta_keltb::mouseMoveEvent(event);
    if (pointerInArea(event->position().toPoint()))
        showInformation();
    else if (state() != Dragging)
        hideInformation();
}

void CFader_vst_kelta_keltb::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    if (pointerInArea(event->position().toPoint()))
        showInformation();
}

void CFader_vst_kelta_keltb::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    hideInformation();
}

void CFader_vst_kelta_keltb::mouseDoubleClickEvent(QMouseEvent* event)
{
    // QWidget would treat a double click as another press; accepting it here keeps it from
    // starting a gesture.
    event->accept();
}

void CFader_vst_kelta_keltb::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // The enabled state selects the thumb picture, so the buffered one is stale.
        setDoubleBufferUpdate(true);
        update();
    }
    CSlider_vst_kelta_keltb::changeEvent(event);
}

void CFader_vst_kelta_keltb::polish()
{
    setDoubleBufferUpdate(true);
    emit_textualValueChange();
}

// The frame of the value: frame 0 at the minimum, the last at the maximum;
// a range of one value shows frame 0, a strip shorter than one frame nothing.
void CFader_vst_kelta_keltb::drawFilmStrip(QPainter& painter) const
{
    const QRect area = getWidgetRect();
    const int w = area.width();
    const int h = area.height();
    if (w == 0 || h == 0)
        return;
    const bool horizontal = orientation() == Qt::Horizontal;
    const QSize strip = logicalSize(m_stripPixmap);
    // Horizontal faders have their frames stacked, vertical ones side by side.
    const int frames = horizontal ? strip.height() / h : strip.width() / w;
    if (frames < 1)
        return;
    const int span = maxValue() - minValue();
    // The fraction is cut off, so the last frame appears only at the maximum. With 64 frames over
    // 0 to 1023, 512 gives 31.5 and shows frame 31, and 1022 still shows 62.
    const int frame = span > 0 ? static_cast<int>(double(value() - minValue()) / span * (frames - 1)) : 0;
    const QRect source = horizontal ? QRect(0, frame * h, w, h) : QRect(frame * w, 0, w, h);
    painter.drawPixmap(area.topLeft(), m_stripPixmap, devicePart(m_stripPixmap, source));
}

void CFader_vst_kelta_keltb::repaintScreenPrimitive(QPainter& painter)
{
    // A film strip replaces the background and the thumb altogether.
    if (!m_stripPixmap.isNull()) {
        drawFilmStrip(painter);
        return;
    }
    if (m_thumbImage.isNull())
        return;
    if (!m_pixmap.isNull())
        painter.drawPixmap(0, 0, m_pixmap);
    const QRect area = getWidgetRect();
    const QRect range = slideRange();
    const bool horizontal = orientation() == Qt::Horizontal;
    int position = sliderPos();
    // sliderPos counts from the start of the slide range, so the margin is added for drawing: a
    // range of 180 in an area of 200 shifts the thumb by 10.
    if (range.width() != 0 && range.height() != 0)
        position += horizontal ? area.left() + (area.width() - range.width()) / 2
                               : area.top() + (area.height() - range.height()) / 2;
    const QPoint topLeft =
        horizontal ? QPoint(position, entireSliderSize().top()) : QPoint(entireSliderSize().left(), position);
    const FilmStrip thumbs(m_thumbImage, nSubImages());
    const int row = (!isEnabled() || usesDisabledImage()) ? nSubImages() - 1 : 0;
    const QPixmap thumb = thumbs.cell(row);
    if (!thumb.isNull())
        painter.drawPixmap(topLeft, thumb);
}
