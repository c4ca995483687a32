/*
 * Draws one frame of a vertical film strip for the slider's current value and turns drags and
 * wheel steps into new values. Changes from outside arrive through showValue, which sets the range
 * first and then the value; changes from the mouse go straight to setValue. Both paths meet in
 * valueChange, which writes to the binding only when the binding holds a different value, and
 * marks the picture for redrawing. A drag runs from startDrag through the moves to the release,
 * sharing the start value, the accumulated offset and the pointer position.
 */
#include "widgets/pixmapsliders/CPixmapSlider.h"

#include "framework/memapi/TMemSilentHelper.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

using namespace MemAPI_vst_kelta_keltb;
using Widgets_vst_kelta_keltb::cursorService;
using Widgets_vst_kelta_keltb::ValueUpdate;

CPixmapSlider_vst_kelta_keltb::CPixmapSlider_vst_kelta_keltb(QWidget* parent)
    : DoubleBuffered<QAbstractSlider>(parent),
      m_binding(*this, *this, [this](const ValueUpdate& update) { showValue(update); })
{
    setFocusPolicy(Qt::StrongFocus);
    m_binding.setAltDefaultRule([this](int) { return m_binding.alternativeDefault(); });
    // The int signal is named through QAbstractSlider because this class has a valueChanged of its
    // own that carries text.
    connect(this, &QAbstractSlider::valueChanged, this, &CPixmapSlider_vst_kelta_keltb::valueChange);
}

CPixmapSlider_vst_kelta_keltb::~CPixmapSlider_vst_kelta_keltb() = default;

void CPixmapSlider_vst_kelta_keltb::stale()
{
    setDoubleBufferUpdate(true);
    update();
}

void CPixmapSlider_vst_kelta_keltb::setCombinedImage(const QPixmap& strip)
{
    m_strip = strip;
    stale();
}

void CPixmapSlider_vst_kelta_keltb::setnSubImages(int frames)
{
    m_frames = frames;
    stale();
}

// A refresh shows the value without writing; a reset or paste writes it
// through valueChange.
void CPixmapSlider_vst_kelta_keltb::showValue(const ValueUpdate& update)
{
    {
        // setRange can clamp the current value and so emit valueChanged by itself; the silence
        // covers only this step and ends before the new value is set.
        const TMemSilentHelper silence(m_silent, kProcessModelChanged);
        setRange(m_binding.minimum(), m_binding.maximum());
    }
    // setValue emits nothing when the value is unchanged, so the signal is then sent by hand and
    // valueChange still redraws the frame.
    if (update.value != value())
        setValue(update.value);
    else
        emit QAbstractSlider::valueChanged(update.value);
    emit valueChanged(m_binding.displayString(update.value, m_tableId));
}

void CPixmapSlider_vst_kelta_keltb::valueChange(int newValue)
{
    // A value that came from the binding compares equal here and is not written back to it.
    if (m_binding.isBound() && m_binding.value() != newValue)
        m_binding.write(newValue);
    stale();
}

void CPixmapSlider_vst_kelta_keltb::repaintScreenPrimitive(QPainter& painter)
{
    // Without frames the division below would be by zero.
    if (m_frames <= 0 || m_strip.isNull())
        return;
    const int frameHeight = m_strip.height() / m_frames;
    // Frames count from the minimum: with a range from -5 to 4 and a strip 640 high of 10 frames,
    // value -2 gives index 3 and the frame starting at 192.
    const int index = value() - minimum();
    painter.drawPixmap(QPoint(0, 0), m_strip, QRect(0, index * frameHeight, m_strip.width(), frameHeight));
}

// Small ranges need about 64 pixels end to end: 8 steps at 0.125, 16 at 0.25 and 32 at 0.5 each
// take 64. Shift matters only from 1000 up.
double CPixmapSlider_vst_kelta_keltb::sensitivity(bool shift) const
{
    const int range = maximum() - minimum();
    if (range < 9)
        return 0.125;
    if (range < 17)
        return 0.25;
    if (range < 33)
        return 0.5;
    if (range >= 1000)
        return shift ? 1.0 : 10.0;
    return 1.0;
}

void CPixmapSlider_vst_kelta_keltb::startDrag(const QPoint& global)
{
    m_dragging = true;
    m_startValue = value();
    m_dragOffset = 0;
    m_blankCursor.push(QCursor(Qt::BlankCursor));
    // Kept in global coordinates so that the release can put the pointer back where the drag
    // began.
    m_pressPosition = global;
    const QPoint middle = mapToGlobal(centre());
    if (cursorService().pointerPosition() != middle)
        cursorService().warpPointer(middle);
    m_lastPosition = centre();
}

void CPixmapSlider_vst_kelta_keltb::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
    startDrag(event->globalPosition().toPoint());
}

void CPixmapSlider_vst_kelta_keltb::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) == 0)
        return;
    if (!m_dragging)
        startDrag(event->globalPosition().toPoint());
    const QPoint position = event->position().toPoint();
    // Fractions add up across moves: at 0.125 per pixel, seven pixels up give 0.875 and no step,
    // the eighth gives 1. Up is positive because y grows downwards.
    m_dragOffset += (m_lastPosition.y() - position.y()) * sensitivity(event->modifiers() & Qt::ShiftModifier);
    // Clamping the offset keeps overshoot from piling up, so turning back acts at once: from 5 in
    // a range of 0 to 8 the offset stops at 3, and 8 pixels down then give 7.
    if (m_startValue + m_dragOffset < minimum())
        m_dragOffset = minimum() - m_startValue;
    else if (m_startValue + m_dragOffset > maximum())
        m_dragOffset = maximum() - m_startValue;
    setValue(m_startValue + static_cast<int>(m_dragOffset));
    // Back to the centre after each move, so the screen's edge never stops a drag; the move event
    // the warp may cause lies at m_lastPosition and adds nothing.
    cursorService().warpPointer(mapToGlobal(centre()));
    m_lastPosition = centre();
}

void CPixmapSlider_vst_kelta_keltb::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = false;
    if (!m_dragging)
        return;
    cursorService().warpPointer(m_pressPosition);
    m_blankCursor.pop();
    m_dragging = false;
}

// The blank cursor is popped only when this slider pushed it.
void CPixmapSlider_vst_kelta_keltb::focusOutEvent(QFocusEvent* event)
{
    m_blankCursor.pop();
    QAbstractSlider::focusOutEvent(event);
}

void CPixmapSlider_vst_kelta_keltb::wheelEvent(QWheelEvent* event)
{
    const QPoint hotSpot = event->position().toPoint() - QPoint(1, 3);
    if (!rect().contains(hotSpot)) {
        event->ignore();
        return;
    }
    const int delta = event->angleDelta().y();
    const bool up = invertedControls() ? delta < 0 : delta > 0;
    // setValue clamps to the range, so a step past either end changes nothing, yet the event is
    // still accepted.
    setValue(value() + (up ? 1 : -1));
    event->accept();
}

void CPixmapSlider_vst_kelta_keltb::enterEvent(QEnterEvent* event)
{
    QAbstractSlider::enterEvent(event);
    showInformation();
}

void CPixmapSlider_vst_kelta_keltb::leaveEvent(QEvent* event)
{
    QAbstractSlider::leaveEvent(event);
    hideInformation();
}
