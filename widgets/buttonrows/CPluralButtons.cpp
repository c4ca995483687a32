/*
 * Turns mouse input on a strip of buttons into on/off states and keeps these in step with the
 * model. setButtonInterval() builds the rectangles and states together and has to run after the
 * picture, count, start point and direction are set, as those setters just store. A mouse event
 * changes m_states first, then setValue() writes them and redraw() repaints. The other way round,
 * a notifier calls valueChange(), which reads the model again and redraws if the drawn states
 * differ. m_silent keeps the two paths from feeding each other.
 */
#include "widgets/buttonrows/CPluralButtons.h"

#include "widgets/binding/DevicePixels.h"

#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/ParamInfoRecords.h"
#include "framework/utilities/GuiThread.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

using namespace MemAPI_vst_kelta_keltb;
using namespace Widgets_vst_kelta_keltb;

namespace {

// The hot spot of the pointer lies this far from the position Qt reports.
QPoint pointerPoint(const QPoint& position)
{
    return position - QPoint(1, 3);
}

} // namespace

CPluralButtons_vst_kelta_keltb::CPluralButtons_vst_kelta_keltb(QWidget* parent, const char* name)
    : DoubleBuffered<QWidget>(parent), m_binding(*this, *this, [](const ValueUpdate&) {})
{
    setObjectName(QString::fromLatin1(name));
    // Without tracking Qt sends no moves while no button is held, and the information display
    // could not follow the hovering pointer.
    setMouseTracking(true);
    m_binding.setCopyRule([this](QDataStream& stream) { writeCopyRecords(stream); });
}

CPluralButtons_vst_kelta_keltb::~CPluralButtons_vst_kelta_keltb() = default;

void CPluralButtons_vst_kelta_keltb::setButtonInterval(int n)
{
    m_buttonInterval = n;
    m_rects.clear();
    m_states.clear();
    const int height =
        m_subImages > 0 ? Widgets_vst_kelta_keltb::logicalSize(m_buttonImage).height() / m_subImages : 0;
    const int width = Widgets_vst_kelta_keltb::logicalSize(m_buttonImage).width();
    for (int i = 0; i < m_buttonCount; ++i) {
        // A column adds the band height to n, a row does not: with bands 12 high, n = 12 puts
        // button 2 of a column 48 below the start, while n = 26 puts button 2 of a row 52 to the
        // right.
        const QPoint topLeft = m_vertical ? m_startButtonPoint + QPoint(0, (height + n) * i)
                                          : m_startButtonPoint + QPoint(n * i, 0);
        m_rects.append(QRect(topLeft, QSize(width, height)));
        m_states.append(false);
    }
    if (!m_buttonImage.isNull() && m_subImages > 0) {
        m_offImageIndex = 0;
        // The on band is the last of an odd number, or the one at half of an even number: 2 bands
        // give 1, 3 give 2, 4 give 2. A single band gives 0, so on and off look alike.
        m_onImageIndex = m_subImages % 2 != 0 ? m_subImages - 1 : m_subImages / 2;
    }
    if (isBound())
        readStates();
    redraw();
}

void CPluralButtons_vst_kelta_keltb::setNamedAddress(const QString& list)
{
    TMemProxy::setNamedAddress(m_notifiers.bind(this, list, &CPluralButtons_vst_kelta_keltb::valueChange));
}

int CPluralButtons_vst_kelta_keltb::addressedCount() const
{
    // 4 addresses and 16 buttons give 4, 18 addresses and 16 buttons give 16, so loops up to this
    // count stay inside m_states.
    return static_cast<int>(std::min<qsizetype>(m_notifiers.size(), m_states.size()));
}

CPluralButtons_vst_kelta_keltb::Notifier* CPluralButtons_vst_kelta_keltb::addressedNotifier(int index) const
{
    return m_notifiers.ready(index, addressedCount());
}

void CPluralButtons_vst_kelta_keltb::readStates()
{
    for (int i = 0; i < addressedCount(); ++i) {
        if (const Notifier* notifier = addressedNotifier(i))
            m_states[i] =
                m_memapi->MAPI_getIndParam(notifier->element, notifier->param, notifier->channel, false, nullptr) !=
                0;
    }
}

void CPluralButtons_vst_kelta_keltb::valueChange()
{
    // While setValue() is writing, a notification must not read the model: buttons later in its
    // loop still have their old values there, which would overwrite the new states before they are
    // written. The signal goes out even then.
    if (isBound() && m_silent == 0) {
        readStates();
        // Compared with what was drawn, not with the states before reading: a bound setOn()
        // changes m_states without a redraw, and the difference shows here.
        if (m_states != m_drawnStates)
            redraw();
    }
    emit onOffChanged();
}

void CPluralButtons_vst_kelta_keltb::polish()
{
    if (isBound())
        readStates();
    else
        updateErasePixmap();
}

void CPluralButtons_vst_kelta_keltb::setValue()
{
    if (!isBound())
        return;
    ++m_silent;
    for (int i = 0; i < addressedCount(); ++i) {
        if (const Notifier* notifier = addressedNotifier(i))
            m_memapi->MAPI_setIndParam(notifier->element, notifier->param, notifier->channel, m_states[i] ? 1 : 0,
                                       m_memapi->MAPI_dirtyAllFlags(), IMemAPI::kPostDefault);
    }
    --m_silent;
}

// The index is not checked, so callers pass one inside m_states. Bound, the new state stays local
// until the caller runs setValue().
void CPluralButtons_vst_kelta_keltb::changeState(int index, bool on)
{
    if (m_states[index] == on)
        return;
    m_states[index] = on;
    if (!isBound())
        valueChange();
}

void CPluralButtons_vst_kelta_keltb::setOn(bool on, int index)
{
    if (index < 0 || index >= m_states.size())
        return;
    changeState(index, on);
    if (isBound())
        setValue();
    else
        redraw();
}

void CPluralButtons_vst_kelta_keltb::setAllButtonOn(bool on)
{
    for (int i = 0; i < m_states.size(); ++i)
        changeState(i, on);
    if (isBound())
        setValue();
    else
        redraw();
}

void CPluralButtons_vst_kelta_keltb::setBoolArrayValue(int index, bool on)
{
    if (index >= 0 && index < m_states.size())
        changeState(index, on);
}

int CPluralButtons_vst_kelta_keltb::imageIndex(int index) const
{
    if (m_buttonImage.isNull() || m_subImages < 1)
        return -1;
    return isOn(index) ? m_onImageIndex : m_offImageIndex;
}

int CPluralButtons_vst_kelta_keltb::buttonAt(const QPoint& point) const
{
    for (int i = 0; i < m_rects.size(); ++i) {
        if (m_rects[i].contains(point))
            return i;
    }
    return -1;
}

void CPluralButtons_vst_kelta_keltb::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = pointerPoint(event->position().toPoint());
    const int index = buttonAt(point);
    if (index >= 0) {
        if (!m_pressed) {
            m_pressed = true;
            m_previousIndex = index;
        }
        m_states[index] = !m_states[index];
        if (!isBound())
            valueChange();
        m_paintState = m_states[index];
        m_lastIndex = index;
    }
    // A press beside the buttons gets here too; it changes no state and does not set m_pressed, so
    // moving on from there paints nothing.
    setValue();
    redraw();
}

void CPluralButtons_vst_kelta_keltb::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = pointerPoint(event->position().toPoint());
    if (!m_pressed) {
        m_dragging = false;
        updateInformation(point);
        return;
    }
    m_dragging = true;
    paintAlong(point);
    showInformation();
    setValue();
    redraw();
}

// Only the position along the row counts: past the ends the first or last
// button is touched, a gap between two buttons touches none.
void CPluralButtons_vst_kelta_keltb::paintAlong(const QPoint& point)
{
    const int count = static_cast<int>(m_rects.size());
    const int c = m_vertical ? point.y() : point.x();
    for (int i = 0; i < count; ++i) {
        const QRect& rect = m_rects[i];
        const int a1 = m_vertical ? rect.top() : rect.left();
        const int a2 = m_vertical ? rect.bottom() : rect.right();
        // bottom() and right() are the last pixel inside, so a2 + 1 lies one past the button. In a
        // column of 12-high buttons without gaps, starting at 0, position 12 touches button 0 (0
        // to 11) and button 1 (12 to 23); the loop does not stop at a hit, so both are set.
        const bool first = i == 0 && c <= a2 + 1;
        const bool last = i == count - 1 && count >= 2 && c >= a1;
        if (first || last || (a1 <= c && c <= a2 + 1))
            setOnOffFlag(i);
    }
}

void CPluralButtons_vst_kelta_keltb::setOnOffFlag(int index)
{
    changeState(index, m_paintState);
    m_lastIndex = index;
    // From 3 to 9, button 9 is set above and the loop fills 3 to 8. From 9 to 3, button 3 is set
    // above and the loop again runs 3 to 8, button 9 having been painted by the step before.
    // Neighbours need no filling.
    if (m_previousIndex >= 0 && std::abs(m_previousIndex - index) >= 2) {
        for (int i = std::min(m_previousIndex, index); i < std::max(m_previousIndex, index); ++i)
            changeState(i, m_paintState);
    }
    m_previousIndex = index;
}

void CPluralButtons_vst_kelta_keltb::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressed = false;
    m_previousIndex = -1;
    m_dragging = false;
    updateInformation(pointerPoint(event->position().toPoint()));
}

void CPluralButtons_vst_kelta_keltb::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    hideInformation();
}

void CPluralButtons_vst_kelta_keltb::infoState(const QPoint& point)
{
    updateInformation(point);
}

void CPluralButtons_vst_kelta_keltb::updateInformation(const QPoint& point)
{
    if (buttonAt(point) >= 0) {
        m_infoPosition = point;
        showInformation();
    } else {
        hideInformation();
    }
}

QList<IMemAPI::TSingleAddress*> CPluralButtons_vst_kelta_keltb::getAddressList()
{
    if (!isBound())
        return {};
    // During a drag the pointer may be off the buttons and m_infoPosition is not updated, so the
    // button painted last answers.
    const int index = m_dragging ? m_lastIndex : buttonAt(m_infoPosition);
    if (Notifier* notifier = addressedNotifier(index))
        return {notifier};
    return {};
}

void CPluralButtons_vst_kelta_keltb::connectMemAPI()
{
    if (isBound())
        m_notifiers.registerObservers(*m_memapi, this, addressedCount());
}

void CPluralButtons_vst_kelta_keltb::disconnectMemAPI()
{
    if (isBound())
        m_notifiers.unregisterObservers(*m_memapi, this, addressedCount());
}

void CPluralButtons_vst_kelta_keltb::process(const quint8* data, int operation, quint32 extra)
{
    if (operation == kProcessCopy && NS_Utilities_vst_kelta_keltb::mainThreadRunning() && isBound())
        m_binding.process(data, operation, extra);
}

void CPluralButtons_vst_kelta_keltb::writeCopyRecords(QDataStream& stream)
{
    m_notifiers.writeCopyRecords(*m_memapi, stream, addressedCount());
}

void CPluralButtons_vst_kelta_keltb::repaintScreenPrimitive(QPainter& painter)
{
    if (m_buttonImage.isNull() || m_subImages < 1)
        return;
    // The source rectangle counts the pixmap's own pixels, whereas the layout uses logicalSize();
    // the two can differ on a high-density pixmap.
    const int height = m_buttonImage.height() / m_subImages;
    if (height < 1)
        return;
    for (int i = 0; i < m_rects.size(); ++i)
        painter.drawPixmap(m_rects[i].topLeft(), m_buttonImage,
                           QRect(0, imageIndex(i) * height, m_buttonImage.width(), height));
}

void CPluralButtons_vst_kelta_keltb::redraw()
{
    m_drawnStates = m_states;
    updateErasePixmap();
    update();
}
