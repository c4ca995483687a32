/*
 * Draws two thumbs and the fill between them on a horizontal track and routes input to one of two
 * hidden slider objects that hold the values. A press gives the chosen thumb priority; moves, the
 * release, wheel turns and keys follow that flag. A thumb's valueChanged comes back here, moves
 * the priority and schedules a repaint. Positions inside a thumb count from moveDomain's left
 * edge, so getSliderPos adds that offset for drawing and hit tests, and translated() subtracts it
 * from pointer events.
 */
#include "widgets/sliders/CTwinSlider.h"

#include "widgets/binding/DevicePixels.h"

#include "framework/memapi/ObserverEvents.h"
#include "framework/memapi/ParamInfoRecords.h"
#include "framework/utilities/GuiThread.h"
#include "widgets/binding/BoundAccessible.h"
#include "widgets/sliders/CSliderChild.h"

#include <QDataStream>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cstdlib>

using namespace MemAPI_vst_kelta_keltb;
using HotSpot = CSlider_vst_kelta_keltb;

namespace {

QDataStream* streamOf(const quint8* data)
{
    // A copy passes a stream's address through the byte pointer, so data must point to a live
    // QDataStream, not to bytes.
    return reinterpret_cast<QDataStream*>(const_cast<quint8*>(data));
}

} // namespace

CTwinSlider_vst_kelta_keltb::CTwinSlider_vst_kelta_keltb(QWidget* parent, const char* name)
    : DoubleBuffered<QWidget>(parent), m_low(std::make_unique<CSliderChild>(this, "low")),
      m_high(std::make_unique<CSliderChild>(this, "high"))
{
    setObjectName(QString::fromLatin1(name));
    Widgets_vst_kelta_keltb::markBoundWidget(*this);
    m_low->setPriority(true);
    // The thumbs paint nothing; should anything show them, the pointer
    // still reaches this widget.
    for (CSliderChild* thumb : {m_low.get(), m_high.get()}) {
        thumb->setAttribute(Qt::WA_TransparentForMouseEvents);
        thumb->hide();
    }
    // Moves without a button must arrive too, since mouseMoveEvent shows and hides the information
    // by pointer position.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(m_low.get(), &CSlider::valueChanged, this, &CTwinSlider_vst_kelta_keltb::valueChangeLow);
    connect(m_high.get(), &CSlider::valueChanged, this, &CTwinSlider_vst_kelta_keltb::valueChangeHigh);
}

// Defined here because unique_ptr needs the complete CSliderChild type, which the header only
// declares. The thumbs are destroyed before the QWidget base and leave its child list, so they are
// not deleted twice.
CTwinSlider_vst_kelta_keltb::~CTwinSlider_vst_kelta_keltb() = default;

void CTwinSlider_vst_kelta_keltb::setLowAddress(const QString& address)
{
    m_lowAddress = address;
    m_low->setNamedAddress(address);
}

void CTwinSlider_vst_kelta_keltb::setHighAddress(const QString& address)
{
    m_highAddress = address;
    m_high->setNamedAddress(address);
}

void CTwinSlider_vst_kelta_keltb::setMoveDomain(const QRect& domain)
{
    m_moveDomain = domain;
    m_low->setGeometry(domain);
    m_high->setGeometry(domain);
}

void CTwinSlider_vst_kelta_keltb::setSliderImage(const QPixmap& thumb)
{
    m_sliderImage = thumb;
    for (CSliderChild* child : {m_low.get(), m_high.get()}) {
        child->setThumbImage(thumb);
        child->setOrientation(Qt::Horizontal);
    }
}

void CTwinSlider_vst_kelta_keltb::setEntireSliderSize(const QRect& size)
{
    m_entireSliderSize = size;
    m_low->setEntireSliderSize(size);
    m_high->setEntireSliderSize(size);
}

void CTwinSlider_vst_kelta_keltb::setPrioritySlider(SLIDER_KIND kind)
{
    givePriority(kind == LowSlider ? *m_low : *m_high);
}

void CTwinSlider_vst_kelta_keltb::givePriority(CSliderChild& thumb)
{
    // Comparing addresses writes both flags at once. The thumb must be one of the two members, or
    // both flags end up cleared and priorityThumb() falls back to low.
    m_low->setPriority(&thumb == m_low.get());
    m_high->setPriority(&thumb == m_high.get());
}

CSliderChild& CTwinSlider_vst_kelta_keltb::priorityThumb() const
{
    return m_high->hasPriority() ? *m_high : *m_low;
}

int CTwinSlider_vst_kelta_keltb::getSliderPos(const CSliderChild* thumb) const
{
    // With moveDomain starting at x 10, a slider position of 25 gives 35.
    return thumb == nullptr ? 0 : m_moveDomain.left() + thumb->sliderPos();
}

void CTwinSlider_vst_kelta_keltb::valueChangeLow()
{
    givePriority(*m_low);
    valueChange();
}

void CTwinSlider_vst_kelta_keltb::valueChangeHigh()
{
    givePriority(*m_high);
    valueChange();
}

void CTwinSlider_vst_kelta_keltb::valueChange()
{
    setDoubleBufferUpdate(true);
    update();
}

bool CTwinSlider_vst_kelta_keltb::ready() const
{
    return m_memapi != nullptr && memAPIReady();
}

unsigned int CTwinSlider_vst_kelta_keltb::observerIdOf(const CSliderChild& thumb) const
{
    return thumb.observerIdOfAddress();
}

void CTwinSlider_vst_kelta_keltb::connectMemAPI()
{
    if (!ready())
        return;
    m_memapi->MAPI_registerObserver(this, observerIdOf(*m_low), nullptr);
    m_memapi->MAPI_registerObserver(this, observerIdOf(*m_high), nullptr);
    // An explicitly hidden child stays hidden when its parent is shown.
    m_low->setVisible(false);
    m_high->setVisible(false);
}

void CTwinSlider_vst_kelta_keltb::disconnectMemAPI()
{
    if (ready()) {
        m_memapi->MAPI_unregisterObserver(this, observerIdOf(*m_low));
        m_memapi->MAPI_unregisterObserver(this, observerIdOf(*m_high));
    }
    m_bound = false;
}

QList<IMemAPI::TSingleAddress*> CTwinSlider_vst_kelta_keltb::getAddressList()
{
    if (!ready() || !m_bound)
        return {};
    return m_low->getAddressList() + m_high->getAddressList();
}

void CTwinSlider_vst_kelta_keltb::process(const quint8* data, int operation, quint32)
{
    if (!ready() || !NS_Utilities_vst_kelta_keltb::mainThreadRunning())
        return;
    // Each thumb is tested for its own binding, so one unbound thumb does not stop the other. In a
    // copy both write to the same stream, low first.
    for (CSliderChild* thumb : {m_low.get(), m_high.get()}) {
        if (!thumb->isBound())
            continue;
        if (operation == kProcessReset) {
            thumb->setValue(m_memapi->MAPI_getIndParamDefault(thumb->element, thumb->param, thumb->channel,
                                                              false, nullptr));
        } else if (operation == kProcessCopy && data != nullptr) {
            const int current =
                m_memapi->MAPI_getIndParam(thumb->element, thumb->param, thumb->channel, false, nullptr);
            TParamInfoWriter(*thumb, current, streamOf(data), -1);
        }
    }
}

void CTwinSlider_vst_kelta_keltb::repaintScreenPrimitive(QPainter& painter)
{
    const bool hasArea = m_entireSliderSize.width() != 0 && m_entireSliderSize.height() != 0;
    const QPoint origin = hasArea ? m_entireSliderSize.topLeft() : QPoint(0, 0);
    if (!m_sliderBackImage.isNull())
        painter.drawPixmap(origin, m_sliderBackImage);
    const int half = Widgets_vst_kelta_keltb::logicalSize(m_sliderImage).width() / 2;
    const int lowX = getSliderPos(m_low.get());
    const int highX = getSliderPos(m_high.get());
    const int lowCentre = lowX + half;
    const int highCentre = highX + half;
    QColor fill = m_fillColor;
    fill.setAlpha(m_fillColorAlpha);
    const int top = origin.y();
    const int height = m_fillRect.height();
    const auto fillSpan = [&](int from, int to) {
        // Both corners are inclusive, hence the minus one: top 5 and height 8 cover rows 5 to 12.
        // A span that ends before it starts is skipped.
        if (to >= from)
            painter.fillRect(QRect(QPoint(from, top), QPoint(to, top + height - 1)), fill);
    };
    // With moveDomain from x 10 to 109, entireSliderSize starting at 10 and half 6, slider
    // positions 20 and 60 give centres 36 and 76 and a fill from 36 to 75. Swapped, low's centre
    // is 76 and high's 36, so the fill runs from 76 to 109 and from 16 to 35. Equal centres leave
    // no fill.
    if (highCentre > lowCentre) {
        fillSpan(lowCentre, highCentre - 1);
    } else if (highCentre < lowCentre) {
        fillSpan(lowCentre, m_entireSliderSize.left() + (m_moveDomain.right() - m_moveDomain.left()));
        fillSpan(m_moveDomain.left() + half, highCentre - 1);
    }
    painter.drawPixmap(lowX, top, m_sliderImage);
    painter.drawPixmap(highX, top, m_sliderImage);
}

bool CTwinSlider_vst_kelta_keltb::inArea(const QPoint& p) const
{
    if (m_entireSliderSize.width() != 0 && m_entireSliderSize.height() != 0)
        return m_entireSliderSize.contains(p);
    return rect().contains(p);
}

QMouseEvent CTwinSlider_vst_kelta_keltb::translated(const QMouseEvent& event) const
{
    // Only the local x shifts: with the domain at 10, x 50 becomes 40. The hot spot is left out
    // because the slider engine applies it itself; doing so here would count it twice.
    const QPointF offset(m_moveDomain.left(), 0);
    return QMouseEvent(event.type(), event.position() - offset, event.scenePosition(), event.globalPosition(),
                       event.button(), event.buttons(), event.modifiers());
}

// The only thumb under the pointer; of two, the one with priority; of none,
// the one whose left edge is nearer (a tie: the one with priority).
CSliderChild& CTwinSlider_vst_kelta_keltb::thumbToPress(const QPoint& p) const
{
    const auto thumbRect = [&](const CSliderChild& thumb) {
        return QRect(QPoint(getSliderPos(&thumb), m_entireSliderSize.top()), m_sliderImage.size());
    };
    const bool onLow = thumbRect(*m_low).contains(p);
    const bool onHigh = thumbRect(*m_high).contains(p);
    if (onLow != onHigh)
        return onLow ? *m_low : *m_high;
    // Here both tests agree, so onLow means that the thumbs overlap under the pointer.
    if (onLow)
        return priorityThumb();
    // With left edges at 30 and 70, a press at x 52 is 22 from low and 18 from high, so high gets
    // it.
    const int lowDistance = std::abs(getSliderPos(m_low.get()) - p.x());
    const int highDistance = std::abs(getSliderPos(m_high.get()) - p.x());
    if (lowDistance == highDistance)
        return priorityThumb();
    return lowDistance < highDistance ? *m_low : *m_high;
}

void CTwinSlider_vst_kelta_keltb::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint p = HotSpot::hotSpot(event->position());
    if (!m_entireSliderSize.contains(p))
        return;
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    m_low->setGlobalOrigin(origin);
    m_high->setGlobalOrigin(origin);
    m_pressed = true;
    m_wheelTargetChosen = false;
    CSliderChild& thumb = thumbToPress(p);
    // Must precede any further event: moves and the release find their thumb by priority and have
    // to reach the one pressed.
    givePriority(thumb);
    QMouseEvent press = translated(*event);
    thumb.mousePressEvent(&press);
    // Asked after the press, because the press is what reads the mode; earlier it would still be
    // the previous one.
    if (thumb.sliderMode() == CSlider::Relative)
        m_blankCursor.push(QCursor(Qt::BlankCursor));
}

void CTwinSlider_vst_kelta_keltb::mouseMoveEvent(QMouseEvent* event)
{
    m_wheelTargetChosen = false;
    if (m_pressed) {
        QMouseEvent move = translated(*event);
        priorityThumb().mouseMoveEvent(&move);
    }
    const QPoint p = HotSpot::hotSpot(event->position());
    // A drag keeps the information up even when the pointer leaves the area.
    const bool dragging = m_low->state() == CSlider::Dragging || m_high->state() == CSlider::Dragging;
    if (inArea(p))
        showInformation();
    else if (!dragging)
        hideInformation();
}

// The blank cursor is popped only when this widget pushed it.
void CTwinSlider_vst_kelta_keltb::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = false;
    m_blankCursor.pop();
    QMouseEvent release = translated(*event);
    priorityThumb().mouseReleaseEvent(&release);
}

void CTwinSlider_vst_kelta_keltb::wheelEvent(QWheelEvent* event)
{
    // The nearer thumb is chosen once, on the first wheel turn after a press or move. Choosing
    // again on each turn could switch thumbs as the turned one moves away from a resting pointer.
    // A tie keeps the current priority but still counts as chosen.
    if (!m_wheelTargetChosen) {
        const int x = event->position().toPoint().x();
        const int lowDistance = std::abs(getSliderPos(m_low.get()) - x);
        const int highDistance = std::abs(getSliderPos(m_high.get()) - x);
        if (lowDistance != highDistance)
            givePriority(lowDistance < highDistance ? *m_low : *m_high);
        m_wheelTargetChosen = true;
    }
    priorityThumb().wheelEvent(event);
}

void CTwinSlider_vst_kelta_keltb::keyPressEvent(QKeyEvent* event)
{
    priorityThumb().keyPressEvent(event);
}

void CTwinSlider_vst_kelta_keltb::keyReleaseEvent(QKeyEvent* event)
{
    priorityThumb().keyReleaseEvent(event);
}

void CTwinSlider_vst_kelta_keltb::focusOutEvent(QFocusEvent* event)
{
    // Losing the focus in the middle of a drag must not leave the pointer blank.
    m_blankCursor.pop();
    priorityThumb().focusOutEvent(event);
}

void CTwinSlider_vst_kelta_keltb::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    // Shows the information without waiting for the first move; entering beside the slider's area
    // shows nothing.
    if (inArea(HotSpot::hotSpot(event->position())))
        showInformation();
}

void CTwinSlider_vst_kelta_keltb::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    hideInformation();
}
