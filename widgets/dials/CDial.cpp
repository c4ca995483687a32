/*
 * Turns pointer, wheel and key input into the value of a slider drawn as one frame of a film
 * strip, and keeps that value together with a bound parameter. Input ends in setValue(), whose
 * valueChanged signal runs valueChange(), where the parameter is written; changes of the parameter
 * come in through showValue(). A left press stores the references of a drag and the moves build on
 * them. In knob mode 0 the value follows the pointer's angle, in mode 1 the turn since the press,
 * in mode 2 the linear distance with the pointer hidden.
 */
#include "widgets/dials/CDial.h"

#include "framework/memapi/TMemSilentHelper.h"
#include "framework/utilities/PixmapHelpers.h"
#include "widgets/binding/FilmStrip.h"
#include "widgets/binding/PointerDrag.h"
#include "widgets/dials/CDialTip.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace MemAPI_vst_kelta_keltb;
using Widgets_vst_kelta_keltb::cursorService;
using Widgets_vst_kelta_keltb::ValueUpdate;

CDial_vst_kelta_keltb::CDial_vst_kelta_keltb(QWidget* parent)
    : DoubleBuffered<QAbstractSlider>(parent),
      m_binding(*this, *this, [this](const ValueUpdate& update) { showValue(update); })
{
    setFocusPolicy(Qt::StrongFocus);
    m_binding.setAltDefaultRule([this](int) { return m_binding.alternativeDefault(); });
    connect(this, &QAbstractSlider::valueChanged, this, &CDial_vst_kelta_keltb::valueChange);
}

CDial_vst_kelta_keltb::~CDial_vst_kelta_keltb()
{
    delete m_tip.data();
}

void CDial_vst_kelta_keltb::setCombinedImage(const QPixmap& strip)
{
    m_strip = strip;
    updateDial();
}

void CDial_vst_kelta_keltb::setnSubImages(int rows)
{
    m_rows = rows;
    updateDial();
}

void CDial_vst_kelta_keltb::setnImageCategories(int columns)
{
    m_columns = columns;
    updateDial();
}

void CDial_vst_kelta_keltb::setDisabledImageIndex(int row)
{
    m_disabledRow = row;
    updateDial();
}

void CDial_vst_kelta_keltb::setInverted(bool inverted)
{
    m_inverted = inverted;
    updateDial();
}

void CDial_vst_kelta_keltb::setMinimumDegree(double degree)
{
    // Folds the angle round 0: 270 and -90 both become -90. No redraw follows, as the angles serve
    // the pointer only; the frame depends on value and range.
    m_minimumDegree = degreeModulate(degree + 180) - 180;
}

void CDial_vst_kelta_keltb::setMaximumDegree(double degree)
{
    m_maximumDegree = degreeModulate(degree + 180) - 180;
}

void CDial_vst_kelta_keltb::setCurrentImage(int id)
{
    if (id < 0 || id >= m_columns)
        return;
    m_currentImage = id;
    updateDial();
}

bool CDial_vst_kelta_keltb::numberToolTip() const
{
    return m_tip != nullptr;
}

void CDial_vst_kelta_keltb::setNumberToolTip(bool on)
{
    if (!on) {
        // Not reset by hand: the null tests on m_tip rely on a pointer that clears itself when the
        // tip is deleted.
        delete m_tip.data();
        return;
    }
    if (m_tip != nullptr)
        return;
    m_tip = new CDialTip(this);
    if (m_binding.isBound())
        m_tip->setTipText(m_binding.displayString(m_binding.value(), m_tableId));
}

void CDial_vst_kelta_keltb::updateDial()
{
    setDoubleBufferUpdate(true);
    update();
}

// --- angles ---

double CDial_vst_kelta_keltb::degreeModulate(double degree)
{
    // Maps 725 to 5 and -30 to 330. A whole negative turn gives 360, not 0.
    return degree >= 0 ? std::fmod(degree, 360.0) : 360.0 - std::fmod(-degree, 360.0);
}

double CDial_vst_kelta_keltb::sweep() const
{
    return degreeModulate(m_maximumDegree - m_minimumDegree);
}

double CDial_vst_kelta_keltb::degreeFromPosition(const QPoint& position) const
{
    const double w = width();
    const double h = height();
    const double a =
        std::atan2(position.x() - 0.5 * w, 0.5 * h - position.y()) * 360.0 / (2 * std::numbers::pi);
    // Degrees count clockwise from the minimum, and the unused gap is split between both ends.
    // With -135 to 135 half the gap is 45: straight up gives 135, the middle. Just left of the
    // bottom (-170) gives -35 and just right of it (170) gives 305, which valueFromDegree() clamps
    // to the minimum and the maximum.
    const double halfGap = (360.0 - sweep()) * 0.5;
    return degreeModulate(a - m_minimumDegree + halfGap) - halfGap;
}

double CDial_vst_kelta_keltb::degreeFromValue(int value) const
{
    const int range = maximum() - minimum();
    if (range == 0)
        return 0;
    return degreeModulate(static_cast<double>(value - minimum()) * sweep() / range);
}

int CDial_vst_kelta_keltb::valueFromDegree(double degree) const
{
    const int range = maximum() - minimum();
    const double s = sweep();
    if (range == 0 || s == 0)
        return minimum();
    const double step = s / range;
    const double clamped = std::min(std::max(degree, 0.0), s);
    // Comes to rounding to the nearest value: for 0 to 10 over 270 degrees, 148 gives 5, 149 gives
    // 6 and 270 gives 10.
    return minimum() + static_cast<int>(std::trunc((range + 1) * clamped / (s + step) + 0.5));
}

// --- frames ---

int CDial_vst_kelta_keltb::currentIndex() const
{
    const int rows = m_rows;
    const int valueRows = m_disabledRow >= 0 ? rows - 1 : rows;
    if (valueRows <= 0)
        return -1;
    const float range = static_cast<float>(maximum() - minimum());
    int index = 0;
    if (range > 0)
        index = static_cast<int>(static_cast<float>(value() - minimum()) /
                                 (range / static_cast<float>(valueRows)));
    // The maximum falls one past the last band. With 0 to 127, five rows and row 0 for disabled,
    // four bands of 31.75 remain: 64 gives index 2 and so row 3, while 127 gives 4, cut to 3, and
    // so row 4. Inverted, row 3 becomes 1 + 4 - 3 = 2.
    index = std::max(0, std::min(index, valueRows - 1));
    const int first = m_disabledRow == 0 ? 1 : 0;
    const int row = first + index;
    if (!m_inverted)
        return row;
    const int last = first + valueRows - 1;
    return first + last - row;
}

void CDial_vst_kelta_keltb::drawFrame(QPainter& painter, const QPixmap& strip, int column) const
{
    const QPixmap cell =
        Widgets_vst_kelta_keltb::FilmStrip(strip, m_rows, m_columns).cell(currentIndex(), column);
    if (!cell.isNull())
        painter.drawPixmap(0, 0, cell);
}

// Disabled: the disabled frame, or else the value's frame in grey.
void CDial_vst_kelta_keltb::repaintScreenPrimitive(QPainter& painter)
{
    const Widgets_vst_kelta_keltb::FilmStrip strip(m_strip, m_rows, m_columns);
    if (isEnabled()) {
        drawFrame(painter, m_strip, m_currentImage);
    } else if (m_disabledRow >= 0) {
        const QPixmap cell = strip.cell(m_disabledRow, m_currentImage);
        if (!cell.isNull())
            painter.drawPixmap(0, 0, cell);
    } else if (const QPixmap cell = strip.cell(currentIndex(), m_currentImage); !cell.isNull()) {
        painter.drawImage(0, 0, NS_Utilities_vst_kelta_keltb::applyGreyTransformation(cell));
    }
}

void CDial_vst_kelta_keltb::changeEvent(QEvent* event)
{
    DoubleBuffered<QAbstractSlider>::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        updateDial();
}

// --- the parameter ---

void CDial_vst_kelta_keltb::showValue(const ValueUpdate& update)
{
    // The knob is drawn from its value in its range: the same of both draws the same knob.
    const int shownValue = value();
    const int shownMinimum = minimum();
    const int shownMaximum = maximum();
    if (!update.echo) {
        // A narrower range can clamp the value and emit valueChanged; while m_silent is raised,
        // valueChange() does not write that clamped value. For setValue() below the silence is
        // over, and holds() stops a write of what the parameter already has.
        const TMemSilentHelper silence(m_silent, kProcessModelChanged);
        setRange(m_binding.minimum(), m_binding.maximum());
    }
    setValue(update.value);
    emit memoryAPIValueChange(update.value);
    const QString text = m_binding.displayString(update.value, m_tableId);
    emit textualValueChange(text);
    if (m_tip != nullptr)
        m_tip->setTipText(text);
    // setValue() emits nothing for an unchanged value, yet 64 in 0 to 127 and 64 in 0 to 64 can be
    // different frames, so the range is compared too.
    if (value() != shownValue || minimum() != shownMinimum || maximum() != shownMaximum)
        updateDial();
}

void CDial_vst_kelta_keltb::valueChange(int val)
{
    if (m_binding.isBound() && m_silent == 0 && !m_binding.holds(val) && m_binding.write(val)) {
        const int held = m_binding.valueAfterWrite();
        if (held != val) {
            // The parameter may keep another value than the one asked for. Setting it emits
            // valueChanged again, and that inner call does the redrawing; hence the return.
            setValue(held);
            return;
        }
    }
    updateDial();
}

// --- pointer ---

void CDial_vst_kelta_keltb::highPrecisionUpdate(bool on)
{
    if (on == m_precisionActive)
        return;
    // Shift pressed during a drag: the precise angle starts at the present value, so the knob does
    // not jump.
    if (on && m_dragging && m_knobMode <= 1)
        m_precisionDegree = degreeFromValue(value());
    // Each mouse handler clears this at its end. Set by the Shift key, it lasts until the next
    // mouse event, where mouseMove() can see it.
    m_precisionChanged = true;
    m_precisionActive = on;
}

void CDial_vst_kelta_keltb::centrePointer()
{
    m_lastPosition = Widgets_vst_kelta_keltb::holdPointerAtCentre(*this);
}

void CDial_vst_kelta_keltb::mousePress(const QPoint& position)
{
    // Read at the press only, so a drag keeps one mode to its end.
    if (m_memapi != nullptr)
        m_knobMode = m_memapi->MAPI_knobMode();
    const double degree = degreeFromPosition(position);
    if (m_knobMode == 2) {
        m_valueAtPress = value();
    } else if (m_precisionActive) {
        if (m_knobMode <= 1)
            m_precisionDegree = degreeFromValue(value());
    } else if (m_knobMode == 1) {
        // Keeps the value still at the press: grabbed at 130 with the value at 100 the offset is
        // 30, and moving to 140 gives 110.
        m_degreeOffset = degree - degreeFromValue(value());
    } else if (m_knobMode == 0) {
        setValue(valueFromDegree(degree));
    }
    m_lastDegree = degree;
    m_lastPosition = position;
    m_linearAccumulator = 0;
    if (m_knobMode == 2) {
        m_blankCursor.push(QCursor(Qt::BlankCursor));
        m_cursorHidden = true;
        m_pressGlobalPosition = mapToGlobal(position);
        centrePointer();
    }
}

// The accumulator never runs past the range, so a reversed drag acts at
// once. A linearSpeed of 0 holds the value.
void CDial_vst_kelta_keltb::linearStep(double amount)
{
    m_linearAccumulator += Widgets_vst_kelta_keltb::linearDragFactor(maximum() - minimum()) * amount;
    if (m_linearSpeed != 0) {
        const double speed = m_linearSpeed;
        if (m_valueAtPress + speed * m_linearAccumulator < minimum())
            m_linearAccumulator = (minimum() - m_valueAtPress) / speed;
        // With 120 at the press, a speed of 1 and a maximum of 127, an accumulator of 20 is cut to
        // 7.
        if (m_valueAtPress + speed * m_linearAccumulator > maximum())
            m_linearAccumulator = (maximum() - m_valueAtPress) / speed;
    }
    // Counted from the value at the press and not from the present one, so fractions add up: four
    // steps of 0.25 make 1.
    setValue(m_valueAtPress + static_cast<int>(std::trunc(m_linearSpeed * m_linearAccumulator)));
}

void CDial_vst_kelta_keltb::mouseMove(const QPoint& position)
{
    const double degree = degreeFromPosition(position);
    // The shortest way round: from 314 to -44 is a turn of 2, not -358. The sum, 316, lies past a
    // sweep of 270, so the knob stays at its maximum while the pointer crosses the gap.
    const double turn = degreeModulate(degree - m_lastDegree + 180) - 180;
    if (m_precisionActive)
        m_precisionDegree = std::min(std::max(0.0, m_precisionDegree + turn * m_magnification), sweep());
    double unwrapped = m_lastDegree + turn;
    const double moved = (position.x() - m_lastPosition.x()) + (m_lastPosition.y() - position.y());
    if (m_knobMode == 2) {
        linearStep(m_precisionActive ? moved * m_magnification : moved);
    } else if (m_precisionActive && m_knobMode <= 1) {
        setValue(valueFromDegree(m_precisionDegree));
    } else if (m_knobMode == 1) {
        // Shift was just let go: the grip is taken anew at the present value, or the knob would
        // jump to the pointer.
        if (m_precisionChanged) {
            unwrapped = degree;
            m_degreeOffset = degree - degreeFromValue(value());
        }
        setValue(valueFromDegree(unwrapped - m_degreeOffset));
    } else if (m_knobMode == 0) {
        setValue(valueFromDegree(unwrapped));
    }
    m_lastDegree = unwrapped;
    m_lastPosition = position;
    if (m_knobMode == 2)
        centrePointer();
}

void CDial_vst_kelta_keltb::mouseRelease()
{
    if (!m_cursorHidden)
        return;
    if (cursorService().pointerPosition() != m_pressGlobalPosition)
        cursorService().warpPointer(m_pressGlobalPosition);
    // Comes last, so that the pointer is back at the place of the press before it shows again.
    releaseHiddenCursor();
}

void CDial_vst_kelta_keltb::releaseHiddenCursor()
{
    m_blankCursor.pop();
    m_cursorHidden = false;
}

void CDial_vst_kelta_keltb::mousePressEvent(QMouseEvent* event)
{
    highPrecisionUpdate(event->modifiers().testFlag(Qt::ShiftModifier));
    if (event->button() == Qt::LeftButton) {
        mousePress(event->position().toPoint());
        m_dragging = true;
    }
    m_precisionChanged = false;
}

void CDial_vst_kelta_keltb::mouseMoveEvent(QMouseEvent* event)
{
    highPrecisionUpdate(event->modifiers().testFlag(Qt::ShiftModifier));
    if (event->buttons().testFlag(Qt::LeftButton) && m_dragging)
        mouseMove(event->position().toPoint());
    m_precisionChanged = false;
}

void CDial_vst_kelta_keltb::mouseReleaseEvent(QMouseEvent* event)
{
    highPrecisionUpdate(event->modifiers().testFlag(Qt::ShiftModifier));
    if (event->button() == Qt::LeftButton) {
        m_dragging = false;
        mouseRelease();
        if (!rect().contains(event->position().toPoint()))
            hideInformation();
    }
    m_precisionChanged = false;
}

// The wheel counts whole notches of the point 1 left and 3 above the pointer.
void CDial_vst_kelta_keltb::wheelEvent(QWheelEvent* event)
{
    const QPoint point = event->position().toPoint() - QPoint(1, 3);
    if (rect().contains(point))
        setValue(value() + event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep);
    // Accepted even when nothing moved, so that a scrolling parent does not take the wheel.
    event->accept();
}

void CDial_vst_kelta_keltb::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        setValue(value() - singleStep());
        break;
    case Qt::Key_Up:
    case Qt::Key_Right:
        setValue(value() + singleStep());
        break;
    case Qt::Key_PageUp:
        setValue(value() + pageStep());
        break;
    case Qt::Key_PageDown:
        setValue(value() - pageStep());
        break;
    case Qt::Key_Shift:
        highPrecisionUpdate(true);
        break;
    default:
        QAbstractSlider::keyPressEvent(event);
    }
}

void CDial_vst_kelta_keltb::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Shift)
        highPrecisionUpdate(false);
    else
        QWidget::keyReleaseEvent(event);
}

// A focus loss pops the blank cursor only when this dial pushed it.
void CDial_vst_kelta_keltb::focusOutEvent(QFocusEvent* event)
{
    m_blankCursor.pop();
    QAbstractSlider::focusOutEvent(event);
}

void CDial_vst_kelta_keltb::enterEvent(QEnterEvent* event)
{
    if (m_tip != nullptr) {
        m_tip->show();
        m_tip->raise();
    }
    QAbstractSlider::enterEvent(event);
    showInformation();
}

// Hides nothing, so a drag that runs off the dial keeps its information; mouseReleaseEvent() hides
// it on a release outside.
void CDial_vst_kelta_keltb::leaveEvent(QEvent*) {}
