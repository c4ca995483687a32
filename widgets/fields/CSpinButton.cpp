/*
 * Turns mouse, key and wheel input on a two-halved widget into steps of a slider value and shows
 * each step briefly in the picture. Input handlers settle a direction and call stepBy, whose
 * setValue leads through valueChanged to valueChange and so to the bound parameter; showValue
 * brings model changes back the other way. m_heldDirection says what the repeat timer should go on
 * doing, while m_pressedLook says what is drawn, and the click timer ends that look. Releasing the
 * button or losing focus only clears the held direction, and the next repeat tick then stops its
 * own timer.
 */
#include "widgets/fields/CSpinButton.h"

#include "framework/memapi/TMemSilentHelper.h"
#include "widgets/binding/FilmStrip.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

using namespace MemAPI_vst_kelta_keltb;
using Widgets_vst_kelta_keltb::ValueUpdate;

namespace {

constexpr int kClickMs = 100;
constexpr int kFirstRepeatMs = 300;
constexpr int kRepeatMs = 100;
constexpr int kRows = 3;
// The pointer offsets: the halves are judged 3 pixels back along the
// spin's axis, the wheel at the point 1 left and 3 above the pointer.
constexpr int kHalfOffset = 3;
// Subtracted from the pointer position before the bounds test in wheelEvent.
const QPoint kWheelOffset(1, 3);

} // namespace

CSpinButton_vst_kelta_keltb::CSpinButton_vst_kelta_keltb(QWidget* parent)
    : DoubleBuffered<QAbstractSlider>(parent),
      m_binding(*this, *this, [this](const ValueUpdate& update) { showValue(update); })
{
    setFocusPolicy(Qt::StrongFocus);
    setOrientation(Qt::Vertical);
    m_clickTimer.setSingleShot(true);
    connect(&m_clickTimer, &QTimer::timeout, this, &CSpinButton_vst_kelta_keltb::clickOperation);
    connect(&m_repeatTimer, &QTimer::timeout, this, &CSpinButton_vst_kelta_keltb::repeatOperation);
    // The signal is named through QAbstractSlider because this class declares a valueChanged of
    // its own that carries text.
    connect(this, &QAbstractSlider::valueChanged, this, &CSpinButton_vst_kelta_keltb::valueChange);
    m_binding.setAltDefaultRule([this](int) { return m_binding.alternativeDefault(); });
}

CSpinButton_vst_kelta_keltb::~CSpinButton_vst_kelta_keltb() = default;

void CSpinButton_vst_kelta_keltb::setCombinedImage(const QPixmap& strip)
{
    m_strip = strip;
    updateErasePixmap();
    update();
}

void CSpinButton_vst_kelta_keltb::setCurrentImage(int index)
{
    m_currentImage = index;
    updateErasePixmap();
    update();
}

bool CSpinButton_vst_kelta_keltb::invertedControlsMemAPI() const
{
    // Clearing the lowest bit makes modes 2 and 3 both count as inverted, and 0 and 1 as not.
    // Without a memory API, or with the following turned off, Qt's own invertedControls property
    // decides.
    if (m_followMemAPI && m_memapi != nullptr)
        return (m_memapi->MAPI_incDecMode() & ~1) == 2;
    return invertedControls();
}

void CSpinButton_vst_kelta_keltb::stepBy(int n)
{
    // With loop on, a range of 0 to 9 has a span of 10, so one step up from 9 gives 10 - 10 = 0
    // and one down from 0 gives 9. The span is applied once at most; setValue holds whatever
    // remains to the range.
    int v = value() + n;
    if (m_loop) {
        const int span = maximum() - minimum() + 1;
        if (v < minimum())
            v += span;
        if (v > maximum())
            v -= span;
    }
    setValue(v);
}

int CSpinButton_vst_kelta_keltb::halfAt(const QPoint& position) const
{
    // The comparisons are strict, so the exact middle counts as the decrement half, inverted or
    // not. In a vertical widget 16 high, a pointer at y = 10 is judged at 7, below 8, and steps
    // up; y = 11 is judged at 8 and steps down.
    const bool inverted = invertedControlsMemAPI();
    bool increment = false;
    if (orientation() == Qt::Horizontal) {
        const int x = position.x() - kHalfOffset;
        increment = inverted ? x < width() / 2 : x > width() / 2;
    } else if (orientation() == Qt::Vertical) {
        const int y = position.y() - kHalfOffset;
        increment = inverted ? y > height() / 2 : y < height() / 2;
    } else {
        return 0;
    }
    return increment ? stepUp : stepDown;
}

void CSpinButton_vst_kelta_keltb::stepOnce(int direction, bool wrap)
{
    // A refused step returns before the look is set, so callers clear m_pressedLook first and can
    // then tell from it whether a step took place.
    if (direction == stepUp) {
        if (!wrap && value() >= maximum())
            return;
        stepBy(1);
    } else {
        if (!wrap && value() <= minimum())
            return;
        stepBy(-1);
    }
    m_pressedLook = direction;
}

void CSpinButton_vst_kelta_keltb::showStep()
{
    updateErasePixmap();
    update();
    // Starting a running timer restarts it, so during quick steps the look lasts until 100 ms
    // after the last one.
    m_clickTimer.start(kClickMs);
}

void CSpinButton_vst_kelta_keltb::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int half = halfAt(event->position().toPoint());
    if (half == 0)
        return;
    m_pressedLook = noLook;
    stepOnce(half, m_loop);
    m_heldDirection = half;
    updateErasePixmap();
    update();
    // The first wait is 300 ms; repeatOperation shortens the interval to 100 ms on its first tick.
    if (m_autoRepeat)
        m_repeatTimer.start(kFirstRepeatMs);
    if (m_pressedLook != noLook)
        m_clickTimer.start(kClickMs);
    // Sent even when the value was already at its end and did not move.
    emit clicked();
}

// Moving to the other half while holding turns the repeat round.
void CSpinButton_vst_kelta_keltb::mouseMoveEvent(QMouseEvent* event)
{
    // Without auto-repeat clickOperation clears the held direction after 100 ms, so later moves no
    // longer change the look.
    if (m_heldDirection != 0) {
        const int half = halfAt(event->position().toPoint());
        if (half != 0 && half != m_heldDirection) {
            m_heldDirection = half;
            m_pressedLook = half;
            updateErasePixmap();
            update();
        }
    }
    QWidget::mouseMoveEvent(event);
}

void CSpinButton_vst_kelta_keltb::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_heldDirection = 0;
    else
        QWidget::mouseReleaseEvent(event);
}

// The repeat never wraps.
void CSpinButton_vst_kelta_keltb::repeatOperation()
{
    // At the end of the range the look goes out but the timer keeps running, so moving the pointer
    // to the other half starts the steps again without a new press.
    m_pressedLook = m_heldDirection;
    if (m_heldDirection == stepUp || m_heldDirection == pageUp) {
        if (value() < maximum())
            stepBy(1);
        else
            m_pressedLook = noLook;
    } else if (m_heldDirection == stepDown || m_heldDirection == pageDown) {
        if (value() > minimum())
            stepBy(-1);
        else
            m_pressedLook = noLook;
    }
    if (m_heldDirection == 0)
        m_repeatTimer.stop();
    else if (m_repeatTimer.interval() != kRepeatMs)
        m_repeatTimer.setInterval(kRepeatMs);
    showStep();
}

void CSpinButton_vst_kelta_keltb::clickOperation()
{
    // With auto-repeat on and an arrow still held the look stays lit, so it does not flicker
    // between ticks.
    if (!m_autoRepeat) {
        m_heldDirection = 0;
        m_pressedLook = noLook;
    } else if (m_heldDirection == 0) {
        m_pressedLook = noLook;
    }
    updateErasePixmap();
    update();
}

// A key wraps only on its first press: auto-repeated ones stop at the end.
void CSpinButton_vst_kelta_keltb::keyPressEvent(QKeyEvent* event)
{
    const bool inverted = invertedControlsMemAPI();
    int action = noLook;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
        action = inverted ? stepDown : stepUp;
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        action = inverted ? stepUp : stepDown;
        break;
    case Qt::Key_PageUp:
        action = inverted ? pageDown : pageUp;
        break;
    case Qt::Key_PageDown:
        action = inverted ? pageUp : pageDown;
        break;
    default:
        QAbstractSlider::keyPressEvent(event);
        return;
    }
    // With loop on, range 0 to 100, value 95 and a page of 10, a first press gives 105 - 101 = 4.
    // An auto-repeated one moves by min(5, 10) and stops at 100; without that limit stepBy would
    // wrap, since it looks at m_loop alone.
    const bool wrap = m_loop && !event->isAutoRepeat();
    switch (action) {
    case stepUp:
    case stepDown:
        if (!wrap && (action == stepUp ? value() >= maximum() : value() <= minimum()))
            return;
        stepBy(action == stepUp ? 1 : -1);
        break;
    case pageUp:
        if (wrap)
            stepBy(pageStep());
        else if (value() >= maximum())
            return;
        else
            stepBy(std::min(maximum() - value(), pageStep()));
        break;
    case pageDown:
        if (wrap)
            stepBy(-pageStep());
        else if (value() <= minimum())
            return;
        else
            stepBy(-std::min(value() - minimum(), pageStep()));
        break;
    }
    // Reached only after a step; the returns above leave the look as it was.
    m_pressedLook = action;
    showStep();
}

void CSpinButton_vst_kelta_keltb::keyReleaseEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)
        emit editEnd();
    QWidget::keyReleaseEvent(event);
}

// One step per event, whatever the delta.
void CSpinButton_vst_kelta_keltb::wheelEvent(QWheelEvent* event)
{
    // Accepted before the bounds test, so a wheel turn that is ignored here does not scroll a
    // parent either.
    event->accept();
    if (!rect().contains(event->position().toPoint() - kWheelOffset))
        return;
    const int delta = event->angleDelta().y();
    const bool increment = invertedControlsMemAPI() ? delta < 0 : delta >= 1;
    m_pressedLook = noLook;
    stepOnce(increment ? stepUp : stepDown, m_loop);
    showStep();
}

void CSpinButton_vst_kelta_keltb::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    m_heldDirection = 0;
}

void CSpinButton_vst_kelta_keltb::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    showInformation();
}

void CSpinButton_vst_kelta_keltb::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    hideInformation();
}

void CSpinButton_vst_kelta_keltb::valueChange(int v)
{
    // Skipping a value the binding already holds keeps a model change shown here from being
    // written straight back.
    if (m_binding.isBound() && m_silent == 0 && m_binding.value() != v)
        m_binding.write(v);
}

void CSpinButton_vst_kelta_keltb::showValue(const ValueUpdate& update)
{
    {
        // setRange may clamp the current value and emit valueChanged, which runs valueChange. The
        // silence covers just this block, so that a clamped value is not taken for user input and
        // written to the parameter.
        const TMemSilentHelper silence(m_silent, kProcessModelChanged);
        setRange(m_binding.minimum(), m_binding.maximum());
    }
    // setValue emits nothing for an equal value, so the signal is sent by hand and listeners hear
    // of every update.
    if (update.value != value())
        setValue(update.value);
    else
        emit QAbstractSlider::valueChanged(update.value);
    emit valueChanged(m_binding.displayString(update.value, m_tableId));
}

int CSpinButton_vst_kelta_keltb::currentRow() const
{
    // Relies on the order of the Look values, with noLook outside the range. Inversion swaps the
    // lit half: stepUp gives row 1 normally and row 2 when inverted.
    if (m_pressedLook < stepUp || m_pressedLook > pageDown)
        return 0;
    const bool upper = m_pressedLook == stepUp || m_pressedLook == pageUp;
    return upper != invertedControlsMemAPI() ? 1 : 2;
}

void CSpinButton_vst_kelta_keltb::repaintScreenPrimitive(QPainter& painter)
{
    const QPixmap cell =
        Widgets_vst_kelta_keltb::FilmStrip(m_strip, kRows, m_columns).cell(currentRow(), m_currentImage);
    if (!cell.isNull())
        painter.drawPixmap(0, 0, cell);
}
