/*
 * Splits the input of a value popup's arrows between the popup and the base spin button. The popup
 * receives confirm, cancel and copy requests and, while it is unbound, each new value; the base
 * class does the stepping and the remaining key handling. While the spin sits in the list window,
 * that window also learns the step direction. keepFocus() has to run while the spin still has the
 * focus, because it records that state for the focus and timer handlers.
 */
#include "widgets/popups/CVPopupPrivateSpin.h"

#include "widgets/binding/AssignedAddress.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/popups/CVPopupPrivatePopup.h"

#include <QKeyEvent>
#include <QTimerEvent>
#include <QWheelEvent>

using namespace MemAPI_vst_kelta_keltb;

namespace {

constexpr int kKeepFocusMs = 100;
// A wheel position the spin's own hit test always passes.
const QPoint kInsideSpin(1, 3);

} // namespace

CVPopupPrivateSpin::CVPopupPrivateSpin(CVPopup_vst_kelta_keltb* popup)
    : CSpinButton_vst_kelta_keltb(popup), m_popup(popup)
{
    // Tab reaches the list, whose keys step it; the spin takes a click.
    setFocusPolicy(Qt::ClickFocus);
    setInvertedControls(false);
    // Named after its list, for a parameter without a name of its own.
    const auto nameAfter = [this](const QString& listName) {
        // An empty list name leaves the present name alone; "Gain" gives "GainArrows".
        if (!listName.isEmpty())
            setObjectName(listName + QStringLiteral("Arrows"));
    };
    // The signal reports later changes only, so a name the popup already has is applied here.
    nameAfter(popup->objectName());
    connect(popup, &QObject::objectNameChanged, this, nameAfter);
}

void CVPopupPrivateSpin::assignServer(IMemAPI* memapi, short serverChannel,
                                      const IMemAPI::TSingleAddress& single,
                                      const IMemAPI::TCompleteAddress& complete)
{
    Widgets_vst_kelta_keltb::assignAddress(*this, *this, memapi, serverChannel, single, complete);
}

bool CVPopupPrivateSpin::isBound() const
{
    return m_memapi != nullptr && m_bound && memAPIReady();
}

void CVPopupPrivateSpin::keepFocus()
{
    m_keepFocus = hasFocus();
    if (m_keepFocus) {
        // A second call restarts the wait, so the full 100 ms count from the latest move.
        if (m_keepFocusTimer != 0)
            killTimer(m_keepFocusTimer);
        m_keepFocusTimer = startTimer(kKeepFocusMs);
    }
}

bool CVPopupPrivateSpin::inListWindow() const
{
    // An existing list window is not enough: the spin must currently be its child.
    return m_popup != nullptr && m_popup->listWindow() != nullptr && parentWidget() == m_popup->listWindow();
}

void CVPopupPrivateSpin::stepBy(int step)
{
    // Set ahead of the step, so the direction is in place for whatever the step triggers. A step
    // of 1 gives upward, -1 gives downward.
    if (inListWindow())
        m_popup->listWindow()->setDirection(step >= 1 ? CVPopupPrivatePopup_vst_kelta_keltb::upward
                                                      : CVPopupPrivatePopup_vst_kelta_keltb::downward);
    CSpinButton_vst_kelta_keltb::stepBy(step);
}

void CVPopupPrivateSpin::process(const quint8* data, int operation, quint32 extra)
{
    if (operation == kProcessCopy && m_popup != nullptr)
        m_popup->process(data, operation, extra);
    else
        CSpinButton_vst_kelta_keltb::process(data, operation, extra);
}

void CVPopupPrivateSpin::valueChange(int v)
{
    CSpinButton_vst_kelta_keltb::valueChange(v);
    if (m_popup != nullptr && !m_popup->isBound())
        m_popup->setValue(v);
}

// Escape writes back what the opening saved, then closes: closing drops
// the saved values, so an Escape on a closed list writes nothing.
void CVPopupPrivateSpin::keyPressEvent(QKeyEvent* event)
{
    if (m_popup != nullptr) {
        const int key = event->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_popup->popupSelected();
        } else if (key == Qt::Key_Escape) {
            m_popup->selectCancel();
            m_popup->popupClose();
        }
    }
    // The base class sees every key, including those acted on above.
    CSpinButton_vst_kelta_keltb::keyPressEvent(event);
}

void CVPopupPrivateSpin::wheelEvent(QWheelEvent* event)
{
    // Accepted before the position test, so a turn outside the popup's rectangle does not
    // propagate to the parent widget either.
    event->accept();
    if (m_popup == nullptr || !m_popup->rect().contains(event->position().toPoint()))
        return;
    QWheelEvent inside(QPointF(kInsideSpin), event->globalPosition(), event->pixelDelta(),
                       event->angleDelta(), event->buttons(), event->modifiers(), event->phase(),
                       event->inverted());
    CSpinButton_vst_kelta_keltb::wheelEvent(&inside);
}

void CVPopupPrivateSpin::focusOutEvent(QFocusEvent* event)
{
    // During the move the base class is not told that the focus went.
    if (!m_keepFocus)
        CSpinButton_vst_kelta_keltb::focusOutEvent(event);
}

void CVPopupPrivateSpin::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_keepFocusTimer || m_keepFocusTimer == 0) {
        CSpinButton_vst_kelta_keltb::timerEvent(event);
        return;
    }
    // Qt timers repeat, so killing it makes this a single shot.
    killTimer(m_keepFocusTimer);
    m_keepFocusTimer = 0;
    if (m_keepFocus) {
        setFocus(Qt::OtherFocusReason);
        m_keepFocus = false;
    }
}

void CVPopupPrivateSpin::enterEvent(QEnterEvent* event)
{
    if (inListWindow())
        m_popup->listWindow()->focusRemove();
    CSpinButton_vst_kelta_keltb::enterEvent(event);
}

void CVPopupPrivateSpin::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
}
