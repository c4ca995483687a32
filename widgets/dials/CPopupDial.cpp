/*
 * Runs the enlarged knob of a dial through opening, animation, binding and closing. Events of the
 * dial and of the knob meet in popupAction, which flips the open state and starts a timer;
 * timerEvent then scales the knob and, at the end, either hides it or couples it to the parameter.
 * While the animation runs the knob is unbound and only mirrors the dial's value. The knob is a
 * child of the window, so the dial holds it through a guarded pointer and checks it for null.
 */
#include "widgets/dials/CPopupDial.h"

#include "widgets/binding/DevicePixels.h"

#include "framework/utilities/TextTrim.h"
#include "widgets/binding/CompiledPattern.h"
#include "widgets/dials/CPopupDialChildPopup.h"

#include <QCursor>
#include <QMouseEvent>
#include <QTimerEvent>

using Widgets_vst_kelta_keltb::cursorService;

namespace {

// Sets only how often the knob is redrawn: progress comes from the clock, so late ticks skip steps
// instead of lengthening the animation. With punctual ticks the 200 ms end is noticed at 210 ms.
constexpr int kAnimationTickMs = 30;

} // namespace

CPopupDial_vst_kelta_keltb::CPopupDial_vst_kelta_keltb(QWidget* parent) : CDial_vst_kelta_keltb(parent)
{
    connect(this, &CDial_vst_kelta_keltb::textualValueChange, this,
            &CPopupDial_vst_kelta_keltb::setPopupLabelText);
}

CPopupDial_vst_kelta_keltb::~CPopupDial_vst_kelta_keltb()
{
    if (m_animationTimer != 0)
        killTimer(m_animationTimer);
    // The window is the knob's parent, so destroying the dial alone would leave the knob behind.
    // If the window deleted it first, the pointer is null and the delete does nothing.
    delete m_child.data();
}

bool CPopupDial_vst_kelta_keltb::labelSwitchedOff() const
{
    // A default QRect has left 0 and right -1, so a dial whose label rectangle was never set shows
    // no label.
    return m_labelRect.left() > m_labelRect.right() || m_labelRect.top() > m_labelRect.bottom();
}

void CPopupDial_vst_kelta_keltb::setReplaceBefore(const QString& pattern)
{
    // An empty pattern would match at every position of the text; labelText tests for it and skips
    // the replacement.
    m_replaceBefore =
        pattern.isEmpty() ? QRegularExpression() : Widgets_vst_kelta_keltb::compiledPattern(pattern);
}

// Only the open knob shows the label: the text is shaped when it is asked for.
void CPopupDial_vst_kelta_keltb::setPopupLabelText(const QString& text)
{
    // The text is kept even with no knob on screen, because openChild builds the first label from
    // it.
    m_valueText = text;
    if (m_child != nullptr && m_child->isVisible())
        m_child->setLabelText(labelText());
}

QString CPopupDial_vst_kelta_keltb::labelText() const
{
    if (labelSwitchedOff())
        return {};
    QString label = m_valueText;
    if (!m_replaceBefore.pattern().isEmpty())
        label.replace(m_replaceBefore, m_replaceAfter);
    return NS_Utilities_vst_kelta_keltb::trimText(this, font(), label, m_labelRect.width(), m_trimLabel,
                                                  Qt::AlignRight);
}

void CPopupDial_vst_kelta_keltb::updateDial()
{
    // During the animation timerEvent repaints the knob itself, and redraw requests for the dial
    // are dropped.
    if (m_child != nullptr && m_animationTimer != 0)
        return;
    CDial_vst_kelta_keltb::updateDial();
}

void CPopupDial_vst_kelta_keltb::connectMemAPI()
{
    CDial_vst_kelta_keltb::connectMemAPI();
    // The knob works on a copy of the dial's address, so when the dial connects again an open,
    // bound knob must be assigned anew and told that the model changed.
    if (m_child != nullptr && m_popupOpen && m_child->m_bound && m_child->memAPIReady()) {
        bindChild();
        m_child->process(nullptr, MemAPI_vst_kelta_keltb::kProcessModelChanged, 0);
    }
}

void CPopupDial_vst_kelta_keltb::bindChild()
{
    m_child->setUndoEnable(isUndoEnable());
    m_child->setNumDefaultKind(numDefaultKind());
    m_child->assignServer(m_memapi, channel, *this, m_completeAddress);
}

void CPopupDial_vst_kelta_keltb::releaseOpenCursor()
{
    m_openCursor.pop();
    if (m_child != nullptr)
        cursorService().setBlankCursor(*m_child, false);
}

void CPopupDial_vst_kelta_keltb::popupAction(bool open)
{
    // Closing clears m_popup and the end of the shrinking sets it again, so a press in between
    // cannot reopen the knob.
    if (open == m_popupOpen || (open && !m_popup) || m_popupImage.isNull())
        return;
    // A drag that hides the pointer, on the dial or on the knob, blocks closing; callers that must
    // close release the cursor first.
    if (!open && (m_cursorHidden || m_child == nullptr || m_child->isCursorHidden()))
        return;
    QWidget* window = this;
    while (!window->isWindow() && window->parentWidget() != nullptr)
        window = window->parentWidget();
    // The knob is made once and reused; it changes parent if the dial has since moved to another
    // window.
    if (m_child == nullptr)
        m_child = new CPopupDialChildPopup(window, this);
    else if (m_child->parentWidget() != window)
        m_child->setParent(window);
    // Must be set before the focus moves: taking the focus from the knob calls popupAction(false)
    // again through its focusOutEvent, and that nested call ends at the first test.
    m_popupOpen = open;
    if (!open) {
        m_popup = false;
        // The dial itself may be hidden by now, as when hideEvent closes the knob, so the focus
        // goes to the nearest visible widget up the parent chain.
        for (QWidget* widget = this; widget != nullptr; widget = widget->parentWidget()) {
            if (widget->isVisible()) {
                widget->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    } else {
        openChild(window);
    }
    if (m_animationTimer != 0)
        killTimer(m_animationTimer);
    m_animationClock.start();
    m_animationTimer = startTimer(kAnimationTickMs);
    if (open)
        emit popupOpened(this);
    else
        emit popupClosed(this);
}

// The knob takes over the dial's looks and value, centred on the dial.
void CPopupDial_vst_kelta_keltb::openChild(QWidget* window)
{
    CPopupDialChildPopup& knob = *m_child;
    if (m_memapi != nullptr && m_memapi->MAPI_knobMode() == 2) {
        cursorService().setBlankCursor(knob, true);
        m_openCursor.push(QCursor(Qt::BlankCursor));
    }
    const QPoint origin = mapTo(window, QPoint(0, 0));
    const int rows = nSubImages() > 0 ? nSubImages() : 1;
    const QSize size(Widgets_vst_kelta_keltb::logicalSize(m_popupImage).width(),
                     Widgets_vst_kelta_keltb::logicalSize(m_popupImage).height() / rows);
    // Centres one frame over the dial. A 100 by 6400 strip of 64 rows has 100 by 100 frames; over
    // a 40 by 40 dial at (200, 300) the knob is placed at (170, 270).
    knob.setGeometry(origin.x() - (size.width() - width()) / 2, origin.y() - (size.height() - height()) / 2,
                     size.width(), size.height());
    knob.setFocusPolicy(focusPolicy());
    knob.setPalette(palette());
    knob.setFont(font());
    knob.setColorConversionHue(colorConversionHue());
    knob.setCombinedImage(m_popupImage);
    knob.setnSubImages(nSubImages());
    knob.setnImageCategories(1);
    knob.setInverted(inverted());
    knob.setHighPrecision(highPrecision());
    knob.setMagnification(magnification());
    knob.setTableId(tableId());
    // The knob is detached before it takes over the value. The range must come before the value,
    // since a slider clamps: a range of 0 to 99 still in place would cut 120 to 99.
    knob.unbind();
    knob.setRange(minimum(), maximum());
    knob.setValue(value());
    knob.setSingleStep(singleStep());
    knob.setPageStep(pageStep());
    knob.setLabelText(labelText());
    knob.updateErasePixmap();
    knob.raise();
    knob.show();
    knob.setFocus(Qt::OtherFocusReason);
}

void CPopupDial_vst_kelta_keltb::setValueLinked(bool linked)
{
    // Without this test a second call would double the connections. The two-way link does not
    // loop, because valueChanged is emitted only when the value differs.
    if (linked == m_valueLinked || m_child == nullptr)
        return;
    m_valueLinked = linked;
    if (linked) {
        connect(m_child, &QAbstractSlider::valueChanged, this, &QAbstractSlider::setValue);
        connect(this, &QAbstractSlider::valueChanged, m_child, &QAbstractSlider::setValue);
    } else {
        disconnect(m_child, &QAbstractSlider::valueChanged, this, &QAbstractSlider::setValue);
        disconnect(this, &QAbstractSlider::valueChanged, m_child, &QAbstractSlider::setValue);
    }
}

void CPopupDial_vst_kelta_keltb::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_animationTimer && m_child != nullptr) {
        // Drops the coupling left from the open state, so that a shrinking knob follows the dial
        // and no longer drives it.
        setValueLinked(false);
        m_child->unbind();
        const qint64 elapsed = m_animationClock.elapsed();
        const double done = std::min(1.0, static_cast<double>(elapsed) / kAnimationMs);
        updateErasePixmap();
        m_child->setValue(value());
        // At 60 ms done is 0.3, which gives scale 0.3 when opening and 0.7 when closing.
        m_child->setScale(m_popupOpen ? done : 1.0 - done);
        m_child->updateErasePixmap();
        m_child->repaint();
        if (elapsed >= kAnimationMs) {
            if (!m_popupOpen) {
                m_child->hide();
                m_popup = true;
            } else if (m_bound && memAPIReady() && m_memapi != nullptr) {
                bindChild();
            } else {
                // Without a usable parameter the two sliders pass their values to each other
                // directly.
                setValueLinked(true);
            }
            killTimer(m_animationTimer);
            m_animationTimer = 0;
        }
    }
    CDial_vst_kelta_keltb::timerEvent(event);
}

void CPopupDial_vst_kelta_keltb::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressOpened = false;
    if (!m_popupOpen && event->button() != Qt::RightButton) {
        if (m_memapi == nullptr || m_memapi->MAPI_guideMode() != 0)
            popupAction(true);
        // In this mode the press stops here, so opening the knob does not turn it; mouseMoveEvent
        // begins the drag later.
        if (knobMode() == 0) {
            if (event->button() == Qt::LeftButton)
                m_pressOpened = true;
            return;
        }
    }
    CDial_vst_kelta_keltb::mousePressEvent(event);
}

// The press that opened the knob starts the drag at the first move.
void CPopupDial_vst_kelta_keltb::mouseMoveEvent(QMouseEvent* event)
{
    CDial_vst_kelta_keltb::mouseMoveEvent(event);
    // Qt keeps sending moves to the dial that took the press, even with the knob on top. Setting
    // m_dragging keeps the following moves from starting the drag again.
    if (!m_dragging && m_pressOpened && event->buttons().testFlag(Qt::LeftButton)) {
        mousePress(event->position().toPoint());
        m_dragging = true;
    }
}

void CPopupDial_vst_kelta_keltb::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressOpened = false;
    // Once the last button is up, the pointer's place decides: inside the knob's hit area the knob
    // gets the focus, outside it closes.
    if (event->buttons() == Qt::NoButton && m_child != nullptr && m_child->isVisible()) {
        if (m_child->isEnter(m_child->mapFromGlobal(event->globalPosition().toPoint())))
            m_child->setFocus(Qt::OtherFocusReason);
        else
            popupAction(false);
    }
    if (m_memapi != nullptr && m_memapi->MAPI_knobMode() == 2 && m_child != nullptr)
        releaseOpenCursor();
    CDial_vst_kelta_keltb::mouseReleaseEvent(event);
}

void CPopupDial_vst_kelta_keltb::leaveEvent(QEvent*)
{
    // The real pointer position is checked because a widget appearing over the dial also causes a
    // leave event.
    if (!m_dragging && !m_popupOpen && !rect().contains(mapFromGlobal(QCursor::pos())))
        hideInformation();
}

void CPopupDial_vst_kelta_keltb::hideEvent(QHideEvent* event)
{
    popupAction(false);
    CDial_vst_kelta_keltb::hideEvent(event);
}
