/*
 * Turns pointer, key and wheel input into a value and keeps the thumb in step with it. A press is
 * moved into slide coordinates and, by mode, starts a drag, a jump, a timed ramp or paging. Later
 * moves go through moveSlider, or through fineMove while Shift is held, and endPointerAction
 * closes the gesture. Three numbers must agree at rest: value(), m_sliderVal as the value last
 * shown, and m_sliderPos as the thumb's pixel. They may differ during a drag, and m_preciseValue
 * carries the fractions of fine movement.
 */
#include "widgets/sliders/CSlider.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using Widgets_vst_kelta_keltb::cursorService;

namespace {

constexpr int kRampDelayMs = 500;
constexpr int kRepeatFirstMs = 300;
constexpr int kRepeatMs = 100;
constexpr double kFineFactor = 0.25;

// Shift together with Ctrl, Alt, Meta or the keypad does not count, so such combinations leave
// fine movement off.
bool onlyShift(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier |
                         Qt::KeypadModifier)) == Qt::ShiftModifier;
}

// The wheel's running sum, shared by the sliders of the GUI thread: a run of
// small steps on one slider adds up; another slider starts afresh.
struct WheelAccumulator {
    // Becomes null when its slider is destroyed, so a new slider at the same address is not taken
    // for the old one.
    QPointer<QObject> last;
    double sum = 0;
};

WheelAccumulator& wheelAccumulator()
{
    thread_local WheelAccumulator accumulator;
    return accumulator;
}

} // namespace

CSlider_vst_kelta_keltb::CSlider_vst_kelta_keltb(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    init();
}

CSlider_vst_kelta_keltb::CSlider_vst_kelta_keltb(Qt::Orientation orientation, QWidget* parent,
                                                 const char* name)
    : QWidget(parent), m_orientation(orientation)
{
    setObjectName(QString::fromLatin1(name));
    init();
}

CSlider_vst_kelta_keltb::CSlider_vst_kelta_keltb(int minValue, int maxValue, int pageStep, int value,
                                                 Qt::Orientation orientation, QWidget* parent,
                                                 const char* name)
    : QWidget(parent), RangeControl(minValue, maxValue, 1, pageStep, value), m_orientation(orientation)
{
    setObjectName(QString::fromLatin1(name));
    init();
    // valueChange compares against m_sliderVal, so it must start at the value that RangeControl
    // really holds.
    m_sliderVal = RangeControl::value();
}

CSlider_vst_kelta_keltb::~CSlider_vst_kelta_keltb() = default;

void CSlider_vst_kelta_keltb::init()
{
    setFocusPolicy(Qt::StrongFocus);
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    if (m_orientation == Qt::Horizontal)
        policy.transpose();
    setSizePolicy(policy);
    // setSizePolicy marks the policy as the caller's own. Clearing the mark keeps it a default
    // that setOrientation may transpose.
    setAttribute(Qt::WA_WState_OwnSizePolicy, false);
}

void CSlider_vst_kelta_keltb::setOrientation(Qt::Orientation orientation)
{
    if (orientation == m_orientation)
        return;
    // A policy set from outside is left alone; only the default one is turned with the slider.
    if (!testAttribute(Qt::WA_WState_OwnSizePolicy)) {
        QSizePolicy policy = sizePolicy();
        policy.transpose();
        setSizePolicy(policy);
        setAttribute(Qt::WA_WState_OwnSizePolicy, false);
    }
    m_orientation = orientation;
    if (orientation == Qt::Horizontal)
        m_horDir = true;
    // The travel now runs along the other side of the widget, so the same value needs a new pixel.
    rangeChange();
    update();
}

void CSlider_vst_kelta_keltb::setTickmarks(TickSetting setting)
{
    m_tickmarks = setting;
    update();
}

void CSlider_vst_kelta_keltb::setTickInterval(int interval)
{
    m_tickInterval = std::max(interval, 0);
    update();
}

namespace {

QStyleOptionSlider styleOption(const CSlider_vst_kelta_keltb& slider)
{
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minValue();
    option.maximum = slider.maxValue();
    option.sliderPosition = slider.value();
    option.sliderValue = slider.value();
    option.singleStep = slider.lineStep();
    option.pageStep = slider.pageStep();
    option.tickInterval = slider.tickInterval();
    // The cast relies on the tick settings having the same numbers as QSlider's tick positions.
    option.tickPosition = static_cast<QSlider::TickPosition>(slider.tickmarks());
    option.subControls = QStyle::SC_All;
    return option;
}

} // namespace

QRect CSlider_vst_kelta_keltb::sliderRect() const
{
    const QStyleOptionSlider option = styleOption(*this);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

int CSlider_vst_kelta_keltb::getSlideLength() const
{
    return style()->pixelMetric(QStyle::PM_SliderLength, nullptr, this);
}

int CSlider_vst_kelta_keltb::getSlideThickness() const
{
    return style()->pixelMetric(QStyle::PM_SliderThickness, nullptr, this);
}

int CSlider_vst_kelta_keltb::available() const
{
    const QStyleOptionSlider option = styleOption(*this);
    return style()->pixelMetric(QStyle::PM_SliderSpaceAvailable, &option, this);
}

int CSlider_vst_kelta_keltb::positionFromValue(int value) const
{
    const int position = RangeControl::positionFromValue(value, available());
    // Right-to-left layouts count from the other end: with 100 pixels available, 30 becomes 70.
    if (m_orientation == Qt::Horizontal && layoutDirection() == Qt::RightToLeft)
        return available() - position;
    return position;
}

int CSlider_vst_kelta_keltb::valueFromPosition(int position) const
{
    const int value = RangeControl::valueFromPosition(position, available());
    // Mirrors within the range: for 10 to 50, 15 becomes 45.
    if (m_orientation == Qt::Horizontal && layoutDirection() == Qt::RightToLeft)
        return maxValue() - value + minValue();
    return value;
}

QSize CSlider_vst_kelta_keltb::sizeHint() const
{
    ensurePolished();
    constexpr int kLength = 84;
    constexpr int kTickSpace = 5;
    int thickness = getSlideThickness();
    if ((m_tickmarks & Above) != 0)
        thickness += kTickSpace;
    if ((m_tickmarks & Below) != 0)
        thickness += kTickSpace;
    const QSize size =
        m_orientation == Qt::Horizontal ? QSize(kLength, thickness) : QSize(thickness, kLength);
    const QStyleOptionSlider option = styleOption(*this);
    return style()->sizeFromContents(QStyle::CT_Slider, &option, size, this);
}

QSize CSlider_vst_kelta_keltb::minimumSizeHint() const
{
    QSize size = sizeHint();
    if (m_orientation == Qt::Horizontal)
        size.setWidth(getSlideLength());
    else
        size.setHeight(getSlideLength());
    return size;
}

// A size with both sides set is used as it is, with its origin. Otherwise the rectangle starts at
// 0, 0 and a zero side is taken from the widget: a size of 0 by 40 in a widget of 30 by 200 gives
// 30 by 40.
QRect CSlider_vst_kelta_keltb::getWidgetRect() const
{
    if (m_entireSliderSize.width() != 0 && m_entireSliderSize.height() != 0)
        return m_entireSliderSize;
    return {0, 0, m_entireSliderSize.width() != 0 ? m_entireSliderSize.width() : width(),
            m_entireSliderSize.height() != 0 ? m_entireSliderSize.height() : height()};
}

QPoint CSlider_vst_kelta_keltb::globalCenterPos() const
{
    const QPoint centre((width() - 1) / 2, (height() - 1) / 2);
    // A hidden slider uses its remembered origin, where (-1, -1) means that none is known.
    if (isHidden() && m_globalOrigin != QPoint(-1, -1))
        return m_globalOrigin + centre;
    return mapToGlobal(centre);
}

void CSlider_vst_kelta_keltb::valueChange()
{
    // moveSlider sets m_sliderVal before it calls setValue, so a dragged thumb stays on the
    // pointer's pixel here instead of being moved to the value's own pixel. The signals go out
    // either way.
    if (m_sliderVal != value()) {
        m_sliderVal = value();
        reallyMoveSlider(positionFromValue(value()));
    }
    emit changePos(positionFromValue(value()));
    emit valueChanged(value());
}

void CSlider_vst_kelta_keltb::rangeChange()
{
    const int position = positionFromValue(value());
    if (position != m_sliderPos)
        reallyMoveSlider(position);
}

void CSlider_vst_kelta_keltb::resizeEvent(QResizeEvent* event)
{
    rangeChange();
    QWidget::resizeEvent(event);
}

void CSlider_vst_kelta_keltb::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QStyleOptionSlider option = styleOption(*this);
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

// Fills out even when it returns false, and mouseMoveEvent relies on that to continue a drag
// outside the range. With a range starting at 10, a vertical position of 50 becomes 40. A press
// outside the range can still start a ramp towards it.
bool CSlider_vst_kelta_keltb::offsetMousePosition(const QPoint& p, QPoint& out, bool pressing)
{
    if (m_slideRange.width() == 0 && m_slideRange.height() == 0) {
        out = p;
        return true;
    }
    out = m_orientation == Qt::Horizontal ? QPoint(p.x() - m_slideRange.left(), p.y())
                                          : QPoint(p.x(), p.y() - m_slideRange.top());
    if (m_slideRange.contains(p))
        return true;
    if (m_state != Dragging && pressing && m_sliderMode == Ramp)
        startRamp(out);
    return false;
}

void CSlider_vst_kelta_keltb::startRamp(const QPoint& target)
{
    m_rampTarget = target;
    m_rampActive = true;
    // The first step is immediate, and the timer continues the ramp if the button stays down.
    // Releasing the button does not cancel the timer, so slideTimer must check that the ramp is
    // still active.
    moveRamp();
    QTimer::singleShot(kRampDelayMs, this, [this] { slideTimer(); });
}

void CSlider_vst_kelta_keltb::moveSlider(int position)
{
    // available() can be negative, and std::clamp needs an upper limit that is not below the lower
    // one.
    position = std::clamp(position, 0, std::max(available(), 0));
    const int newValue = valueFromPosition(position);
    if (style()->styleHint(QStyle::SH_Slider_SnapToValue, nullptr, this) != 0)
        position = positionFromValue(newValue);
    if (position != m_sliderPos)
        reallyMoveSlider(position);
    if (newValue != m_sliderVal) {
        // Stored before the signal and setValue, so valueChange sees no difference and leaves the
        // thumb alone.
        m_sliderVal = newValue;
        emit sliderMoved(newValue);
    }
    // Without tracking, value() keeps its old number during the drag, and resetState commits the
    // new one.
    if (m_tracking && m_sliderVal != value())
        setValue(m_sliderVal);
}

void CSlider_vst_kelta_keltb::resetState()
{
    if (m_repeatTimer != nullptr) {
        m_repeatTimer->stop();
        // pageBesideThumb connects the timer anew for each press; connections left behind would
        // fire as well.
        m_repeatTimer->disconnect();
    }
    switch (m_state) {
    case Dragging:
        // After fine movement the precise value counts, as the thumb's pixel is too coarse to give
        // it back.
        if (m_fineMode || m_fineEnded) {
            setValue(static_cast<int>(m_preciseValue));
            // The difference on the right is the thumb's position at the press. If the thumb has
            // not left it, the value stays untouched, because converting the pixel back could
            // round it to a neighbour.
            m_fineEnded = false;
        } else if (m_sliderPos != m_pressAxisPos - m_clickOffset) {
            setValue(valueFromPosition(m_sliderPos));
        }
        emit sliderReleased();
        break;
    case Idle:
    case RepeatingUp:
    case RepeatingDown:
        break;
    default:
        qWarning("CSlider: (%s) in wrong state",
                 objectName().isEmpty() ? "unnamed" : qPrintable(objectName()));
        break;
    }
    m_state = Idle;
}

void CSlider_vst_kelta_keltb::knobJump(const QPoint& out)
{
    const int axis = goodPart(out);
    // Centres the thumb on the pointer: a press at 100 with a thumb of 20 asks for position 90. In
    // fine mode the thumb stays put and the precise value starts from the current one.
    if (!m_fineMode) {
        const QRect thumb = sliderRect();
        moveSlider(axis - (m_orientation == Qt::Horizontal ? thumb.width() : thumb.height()) / 2);
    } else {
        m_preciseValue = value();
    }
    m_state = Dragging;
    // Taken after the move, so a thumb clamped at the end keeps its real grip: a press at 5 leaves
    // it at 0 with an offset of 5.
    m_clickOffset = axis - m_sliderPos;
}

void CSlider_vst_kelta_keltb::knobComenear(const QPoint& out)
{
    startRamp(out);
}

// Grips the thumb from a distance without moving it. A press at 150 with the thumb at 40 gives an
// offset of 110, so moving to 160 puts it at 50.
void CSlider_vst_kelta_keltb::knobRelative(const QPoint& out)
{
    m_clickOffset = goodPart(out) - m_sliderPos;
    m_state = Dragging;
}

// Takes one step towards the ramp target, by a whole value or, in fine mode, by a fraction kept in
// m_preciseValue. On a vertical slider a target further down lowers the value, and one further up
// raises it. The ramp ends when the thumb's centre is exactly on the target.
void CSlider_vst_kelta_keltb::moveRamp()
{
    if (!m_rampActive)
        return;
    int direction = m_orientation == Qt::Vertical ? -1 : 1;
    const int current = getRealPosition();
    const int target = goodPart(m_rampTarget);
    if (target > current) {
        m_rampForward = true;
    } else if (target < current) {
        direction = -direction;
        m_rampForward = false;
    } else {
        m_rampActive = false;
    }
    // Shift was pressed while the ramp ran, so it goes on in fine steps from the current value.
    if (m_finePending) {
        m_preciseValue = value();
        m_finePending = false;
        m_fineMode = true;
        if (!m_rampActive)
            return;
    } else if (!m_fineMode) {
        if (m_rampActive)
            setValue(value() + direction);
        return;
    }
    if (!m_rampActive || available() == 0)
        return;
    // A quarter of the value change per pixel: 1023 over 180 pixels gives about 1.42. No available
    // pixels would mean a division by zero, hence the return above.
    double step = double(maxValue() - minValue()) / available() * kFineFactor;
    if ((m_orientation == Qt::Horizontal && !m_rampForward) ||
        (m_orientation == Qt::Vertical && m_rampForward))
        step = -step;
    m_preciseValue = std::clamp(m_preciseValue + step, double(minValue()), double(maxValue()));
    setValue(static_cast<int>(m_preciseValue));
}

void CSlider_vst_kelta_keltb::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Read anew at each press, so a changed preference applies from the next gesture.
    m_sliderMode = getSlidermodeMemAPI();
    const QPoint p = hotSpot(event->position());
    QPoint out(0, 0);
    const bool shiftOnly = onlyShift(event->modifiers());
    if (shiftOnly)
        m_shiftPressPoint = p;
    // Outside the slide range there is nothing to grab, though a ramp may just have been started.
    if (!offsetMousePosition(p, out, true))
        return;
    const int axis = goodPart(out);
    m_pressAxisPos = axis;
    // These offsets make m_sliderPos equal to the press position less the grip, so outside fine
    // mode resetState takes no value from the pixel.
    if (sliderRect().contains(out)) {
        m_state = Dragging;
        m_clickOffset = axis - m_sliderPos;
    }
    m_fineEnded = false;
    resetState();
    m_pressStartValue = m_sliderVal;
    // The pointer is hidden and parked in the centre, so a drag cannot run into the screen's edge.
    // m_warpOffset is subtracted from later positions to hide the jump: pressed at 300 with the
    // centre at 250 it is -50, and 250 - (-50) is 300 again.
    if (m_sliderMode == Relative && m_hidePointer) {
        m_globalPressPos = event->globalPosition().toPoint();
        m_blankCursor.push(QCursor(Qt::BlankCursor));
        const QPoint centre = globalCenterPos();
        m_warpOffset = centre - m_globalPressPos;
        cursorService().warpPointer(centre);
    }
    emit alternativeDisplayBegin();
    // Announces the value although it has not changed; a bound CFader also writes it to its
    // parameter at this point.
    valueChange();
    // Must come before the mode is chosen below, because knobJump leaves the thumb in place once
    // fine mode is on.
    if (shiftOnly && m_sliderMode == Jump && !m_fineMode) {
        m_fineMode = true;
        m_preciseValue = value();
    }
    // Measured again, since slots of the signals above may have moved the thumb.
    const QRect thumb = sliderRect();
    if (thumb.contains(out)) {
        m_state = Dragging;
        m_clickOffset = axis - m_sliderPos;
        emit sliderPressed();
    } else {
        const bool before = m_orientation == Qt::Horizontal ? out.x() < thumb.left() : out.y() < thumb.top();
        const bool after =
            m_orientation == Qt::Horizontal ? out.x() > thumb.right() : out.y() > thumb.bottom();
        // A press level with the thumb along the axis, but beside it across the axis, has no
        // effect.
        if (before || after) {
            if (pagesBesideThumb())
                pageBesideThumb(before);
            else
                branchProcessingModeSlider(out);
        }
    }
    update(sliderRect());
}

void CSlider_vst_kelta_keltb::pageBesideThumb(bool beforeThumb)
{
    const bool rightToLeft = m_orientation == Qt::Horizontal && layoutDirection() == Qt::RightToLeft;
    // The near side lowers the value from left to right and raises it from right to left, and the
    // far side does the opposite.
    if (beforeThumb != rightToLeft) {
        subtractPage();
        m_state = RepeatingDown;
    } else {
        addPage();
        m_state = RepeatingUp;
    }
    if (m_repeatTimer == nullptr) {
        m_repeatTimer = new QTimer(this);
        m_repeatTimer->setSingleShot(true);
    }
    connect(m_repeatTimer, &QTimer::timeout, this, &CSlider_vst_kelta_keltb::repeatTimeout);
    m_repeatTimer->start(kRepeatFirstMs);
}

void CSlider_vst_kelta_keltb::repeatTimeout()
{
    // The first timeout only swaps this slot for the stepping one, which then repeats at the
    // shorter interval until resetState stops the timer.
    m_repeatTimer->disconnect();
    if (m_state == RepeatingUp)
        connect(m_repeatTimer, &QTimer::timeout, this, &CSlider_vst_kelta_keltb::addStep);
    else if (m_state == RepeatingDown)
        connect(m_repeatTimer, &QTimer::timeout, this, &CSlider_vst_kelta_keltb::subtractStep);
    else
        return;
    m_repeatTimer->setSingleShot(false);
    m_repeatTimer->start(kRepeatMs);
}

void CSlider_vst_kelta_keltb::restorePointer()
{
    // Put back before the blank cursor is popped, so the pointer does not show up in the centre
    // first.
    if (cursorService().pointerPosition() != m_globalPressPos)
        cursorService().warpPointer(m_globalPressPos);
    m_blankCursor.pop();
}

bool CSlider_vst_kelta_keltb::beyondDragDistance(const QPoint& p) const
{
    const int m = std::max(style()->pixelMetric(QStyle::PM_MaximumDragDistance, nullptr, this), 0);
    if (m == 0)
        return false;
    // The tolerance is lopsided across the axis: for m = 30 a vertical slider allows 20 pixels on
    // the left, 70 on the right, and 30 above and below.
    const QRect area = m_orientation == Qt::Horizontal
                           ? rect().adjusted(-m, -2 * m / 3, m, 3 * m - 2 * m / 3)
                           : rect().adjusted(-2 * m / 3, -m, 3 * m - 2 * m / 3, m);
    return !area.contains(p);
}

void CSlider_vst_kelta_keltb::mouseMoveEvent(QMouseEvent* event)
{
    const bool relativeDrag = m_sliderMode == Relative && m_state == Dragging && m_hidePointer;
    // No left button means that the release was missed or the pointer merely hovers, so a gesture
    // still open is ended here.
    if ((event->buttons() & Qt::LeftButton) == 0) {
        endPointerAction();
        return;
    }
    QPoint p = event->position().toPoint();
    if (relativeDrag) {
        // The offset grows by what each warp takes away, which keeps the path continuous. With the
        // centre at 250 and an offset of -50, a move to 257 reads as 307; the offset becomes -57,
        // and the warped pointer at 250 reads as 307 again.
        p -= m_warpOffset;
        const QPoint centre = globalCenterPos();
        const QPoint global = event->globalPosition().toPoint();
        m_warpOffset += centre - global;
        if (global != centre)
            cursorService().warpPointer(centre);
    }
    p = hotSpot(p);
    QPoint out;
    offsetMousePosition(p, out, false);
    m_lastPointerPos = out;
    m_fineEnded = false;
    if (m_state == Dragging && onlyShift(event->modifiers())) {
        fineMove(out);
        return;
    }
    if (m_rampActive)
        autoMovingMousemove(out);
    if (m_state != Dragging)
        return;
    // Straying too far from a paging slider returns the thumb to where the press found it, while
    // the drag itself stays open.
    if (pagesBesideThumb() && beyondDragDistance(p)) {
        moveSlider(positionFromValue(m_pressStartValue));
        return;
    }
    const int axis = goodPart(out);
    if (m_pressAxisPos != axis)
        moveSlider(axis - m_clickOffset);
    // Past either end the grip is moved along, so turning back takes effect at once. With 180
    // pixels available and an offset of 110, an axis of 300 sets the offset to 120, and 299 then
    // gives position 179.
    if (relativeDrag) {
        if (axis - m_clickOffset < 0)
            m_clickOffset = axis;
        else if (axis - m_clickOffset > available())
            m_clickOffset = axis - available();
    }
}

// Moves a precise value by a quarter of the normal rate, adding up the distance since the previous
// event. It works in steps because hidden pointers and the ends of the range both shift the point
// to measure from.
void CSlider_vst_kelta_keltb::fineMove(const QPoint& out)
{
    // Entering fine mode starts from the present pointer and value, so the thumb does not jump.
    if (!m_fineMode || m_finePending) {
        m_pressAxisPos = goodPart(out);
        m_fineMode = true;
        m_preciseValue = m_fineRefValue = value();
        m_finePending = false;
        m_fineRefPoint = m_shiftPressPoint != QPoint(-1, -1) ? m_shiftPressPoint : out;
    }
    if (available() == 0)
        return;
    const bool horizontal = m_orientation == Qt::Horizontal;
    const double step = double(maxValue() - minValue()) / available() * kFineFactor;
    const double reference = horizontal ? m_fineRefPoint.x() : m_fineRefPoint.y();
    const double sign = horizontal ? 1 : -1;
    // The pixels at which the range would run out. On a horizontal slider with 0 to 200 over 100
    // pixels the step is 0.5; from 190 at pixel 50 the maximum lies at 50 + 10 / 0.5 = 70.
    const int maxPoint = static_cast<int>(reference + sign * (maxValue() - m_fineRefValue) / step);
    const int minPoint = static_cast<int>(reference - sign * (m_fineRefValue - minValue()) / step);
    const int axis = goodPart(out);
    const bool relativeHidden = m_sliderMode == Relative && m_hidePointer;
    const bool beyondMax = horizontal ? axis > maxPoint : axis < maxPoint;
    const bool beyondMin = horizontal ? axis < minPoint : axis > minPoint;
    // Holds the value at its end until a visible pointer has come back to the pixel where it was
    // reached.
    if (!relativeHidden &&
        ((m_preciseValue >= maxValue() && beyondMax) || (m_preciseValue <= minValue() && beyondMin)))
        return;
    const int moved = axis - m_pressAxisPos;
    m_preciseValue = std::clamp(m_preciseValue + sign * moved * step, double(minValue()), double(maxValue()));
    m_pressAxisPos = axis;
    // At an end the anchor is set to the limit pixel instead of the pointer, so distance travelled
    // beyond it is not counted on the way back.
    if (m_sliderMode != Jump && !relativeHidden) {
        if (m_preciseValue >= maxValue())
            m_pressAxisPos = maxPoint;
        else if (m_preciseValue <= minValue())
            m_pressAxisPos = minPoint;
    }
    // The value gets the whole part, while m_preciseValue keeps the fraction; without it, steps
    // smaller than 1 would be lost.
    setValue(static_cast<int>(m_preciseValue));
}

void CSlider_vst_kelta_keltb::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    endPointerAction();
}

void CSlider_vst_kelta_keltb::endPointerAction()
{
    // Has to precede resetState, which sets the state to Idle and so hides that a drag was
    // running.
    if (m_sliderMode == Relative && m_state == Dragging && m_hidePointer)
        restorePointer();
    m_rampActive = false;
    m_rampTarget = QPoint(-1, -1);
    m_shiftPressPoint = QPoint(-1, -1);
    resetState();
    emit alternativeDisplayEnd();
    update(sliderRect());
}

void CSlider_vst_kelta_keltb::keyPressEvent(QKeyEvent* event)
{
    const int previousState = m_state;
    // Slots and overrides reached by the key's change see a drag in progress, just as with the
    // pointer; the former state returns at the end.
    m_state = Dragging;
    switch (event->key()) {
    case Qt::Key_Home:
        setValue(minValue());
        break;
    case Qt::Key_End:
        setValue(maxValue());
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        subtractLine();
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        addLine();
        break;
    case Qt::Key_PageUp:
        addPage();
        break;
    case Qt::Key_PageDown:
        subtractPage();
        break;
    case Qt::Key_Shift:
        // Shift is merely noted here; the next ramp step or fine move turns it into fine mode.
        if (!m_fineMode)
            m_finePending = true;
        break;
    default:
        event->ignore();
        break;
    }
    m_state = previousState;
}

void CSlider_vst_kelta_keltb::keyReleaseEvent(QKeyEvent* event)
{
    m_finePending = false;
    if ((event->key() & Qt::Key_Shift) == Qt::Key_Shift) {
        if (m_fineMode) {
            m_fineMode = false;
            // If the button is released before another move, resetState still commits the precise
            // value; a move clears the mark.
            m_fineEnded = true;
            // The grip is taken anew from the last pointer position, as fine movement has let
            // pointer and thumb drift apart.
            if (m_sliderMode == Relative)
                m_clickOffset = goodPart(m_lastPointerPos) - m_sliderPos;
        }
        return;
    }
    QWidget::keyReleaseEvent(event);
}

// The override cursor is popped only when this slider pushed it.
void CSlider_vst_kelta_keltb::focusOutEvent(QFocusEvent* event)
{
    m_fineMode = false;
    m_fineEnded = false;
    m_blankCursor.pop();
    // Set directly instead of through resetState, so losing the focus commits no value and emits
    // no sliderReleased.
    m_state = Idle;
    QWidget::focusOutEvent(event);
}

void CSlider_vst_kelta_keltb::wheelEvent(QWheelEvent* event)
{
    const QPoint p = hotSpot(event->position());
    if (!getWidgetRect().contains(p)) {
        event->ignore();
        return;
    }
    WheelAccumulator& accumulator = wheelAccumulator();
    // The remainder left by another slider must not move this one.
    if (accumulator.last != this) {
        accumulator.last = this;
        accumulator.sum = 0;
    }
    const int notches = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    // A notch counts as the larger of the line and page steps, and m_horDir decides which way it
    // goes.
    accumulator.sum += std::max(lineStep(), pageStep()) * (m_horDir ? notches : -notches);
    // Without a whole step the event is ignored, so a parent can scroll instead.
    if (std::abs(accumulator.sum) < 1) {
        event->ignore();
        return;
    }
    const int step = static_cast<int>(accumulator.sum);
    accumulator.sum -= step;
    // The step is added in flipped terms and then turned back, which works because the flip undoes
    // itself. In a flipped CFader of 0 to 1023, value 500 is 523; a step of -10 makes 513, and the
    // new value is 510.
    setValue(applyFlipedTransformation(applyFlipedTransformation(value(), minValue(), maxValue()) + step,
                                       minValue(), maxValue()));
    event->accept();
}
