/*
 * Draws the enlarged knob and decides when it should close. Pointer, key and focus events end in
 * the owner's popupAction, which may refuse, and the base dial handles the turning. The owner sets
 * the scale on each animation tick and binds or unbinds the knob; the owner pointer is guarded and
 * tested before use.
 */
#include "widgets/dials/CPopupDialChildPopup.h"

#include "widgets/binding/DevicePixels.h"

#include "widgets/dials/CPopupDial.h"

#include "widgets/binding/AssignedAddress.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using namespace MemAPI_vst_kelta_keltb;

CPopupDialChildPopup::CPopupDialChildPopup(QWidget* parent, CPopupDial_vst_kelta_keltb* owner)
    : CDial_vst_kelta_keltb(parent), m_owner(owner)
{
    // Moves must arrive with no button held, or mouseMoveEvent could not notice the pointer
    // leaving the circle inside the rectangle.
    setAttribute(Qt::WA_MouseTracking);
}

void CPopupDialChildPopup::assignServer(IMemAPI* memapi, short serverChannel,
                                        const IMemAPI::TSingleAddress& single,
                                        const IMemAPI::TCompleteAddress& complete)
{
    Widgets_vst_kelta_keltb::assignAddress(*this, *this, memapi, serverChannel, single, complete);
}

void CPopupDialChildPopup::unbind()
{
    if (m_bound)
        disconnectMemAPI();
    m_memapi = nullptr;
}

void CPopupDialChildPopup::setLabelText(const QString& text)
{
    m_labelText = text;
    // Between 0 and 1 the owner's timer repaints on each tick, so the new text is only stored.
    if (m_scale <= 0 || m_scale >= 1)
        updateDial();
}

bool CPopupDialChildPopup::isEnter(const QPoint& p) const
{
    if (!rect().contains(p))
        return false;
    if (m_owner == nullptr || !m_owner->circlePopup())
        return true;
    const QPoint fromCentre = p - QPoint(width() / 2, height() / 2);
    const int radius = std::min(width(), height()) / 2;
    // Compares squares, so no root is needed. In a 100 by 80 knob the radius is 40: (80, 60) gives
    // 1300, within 1600, while (85, 65) gives 1850 and is outside.
    return fromCentre.x() * fromCentre.x() + fromCentre.y() * fromCentre.y() <= radius * radius;
}

void CPopupDialChildPopup::repaintScreenPrimitive(QPainter& painter)
{
    if (m_scale <= 0 || size().isEmpty())
        return;
    // Face and label are painted at full size first, so that the label shrinks together with the
    // knob.
    QPixmap face = Widgets_vst_kelta_keltb::canvasFor(*this, size());
    {
        QPainter facePainter(&face);
        facePainter.setFont(font());
        facePainter.setRenderHint(QPainter::TextAntialiasing, false);
        drawFrame(facePainter, combinedImage(), 0);
        if (m_owner != nullptr && !m_owner->labelSwitchedOff()) {
            if (m_owner->popupLabelColor().isValid())
                facePainter.setPen(m_owner->popupLabelColor());
            facePainter.drawText(m_owner->popupLabelRect(),
                                 Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, m_labelText);
        }
    }
    if (m_scale >= 1 || m_owner == nullptr) {
        painter.drawPixmap(0, 0, face);
        return;
    }
    const QSize from = m_owner->size();
    // Halfway from a 40 pixel dial to a 100 pixel knob the width is 70, drawn 15 pixels in from
    // the left.
    const QSize scaled(static_cast<int>(from.width() + (width() - from.width()) * m_scale),
                       static_cast<int>(from.height() + (height() - from.height()) * m_scale));
    if (scaled.isEmpty())
        return;
    painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2,
                       face.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void CPopupDialChildPopup::closeOwner()
{
    if (m_owner == nullptr)
        return;
    m_owner->popupAction(false);
    m_owner->hideInformation();
}

void CPopupDialChildPopup::mouseMoveEvent(QMouseEvent* event)
{
    // With a button held the pointer may go outside without closing the knob; the release then
    // checks the place again.
    if (event->buttons() == Qt::NoButton && !isEnter(event->position().toPoint()))
        closeOwner();
    CDial_vst_kelta_keltb::mouseMoveEvent(event);
}

void CPopupDialChildPopup::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton && !isEnter(event->position().toPoint()))
        closeOwner();
    if (m_memapi != nullptr && m_memapi->MAPI_knobMode() == 2 && event->button() == Qt::LeftButton &&
        m_owner != nullptr)
        m_owner->releaseOpenCursor();
    CDial_vst_kelta_keltb::mouseReleaseEvent(event);
}

void CPopupDialChildPopup::keyReleaseEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (m_owner != nullptr) {
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)
            m_owner->popupAction(false);
        // Shift may have been pressed while the dial still had the focus, so its fine mode is
        // ended here too.
        if (key == Qt::Key_Shift)
            m_owner->highPrecisionUpdate(false);
    }
    CDial_vst_kelta_keltb::keyReleaseEvent(event);
}

void CPopupDialChildPopup::focusOutEvent(QFocusEvent* event)
{
    // Both cursors are released before closing, because popupAction refuses while either dial
    // hides the pointer.
    releaseHiddenCursor();
    if (m_owner != nullptr) {
        m_owner->releaseHiddenCursor();
        m_owner->popupAction(false);
    }
    CDial_vst_kelta_keltb::focusOutEvent(event);
}

void CPopupDialChildPopup::enterEvent(QEnterEvent* event)
{
    CDial_vst_kelta_keltb::enterEvent(event);
    if (m_owner != nullptr)
        m_owner->showInformation();
}

void CPopupDialChildPopup::leaveEvent(QEvent*)
{
    if (QApplication::mouseButtons() == Qt::NoButton)
        closeOwner();
}
