/*
 * Paints a stored picture of the window beneath the label's own translucent pixmap, and drops that
 * picture once its size no longer fits the label.
 */
#include "addons/maineditor/screens/BackdropLabel.h"

#include <QPainter>
#include <QPaintEvent>
#include <QResizeEvent>

namespace MainEditor_vst_kelta_keltb {

void BackdropLabel::setBackdrop(const QPixmap& backdrop)
{
    m_backdrop = backdrop;
    setAttribute(Qt::WA_OpaquePaintEvent, !m_backdrop.isNull());
    update();
}

void BackdropLabel::paintEvent(QPaintEvent* event)
{
    if (!m_backdrop.isNull()) {
        QPainter painter(this);
        const qreal ratio = m_backdrop.devicePixelRatio();
        const QRect shown = event->rect();
        // The source rectangle counts device pixels: at ratio 2, a repaint of (10, 20, 30, 40)
        // reads (20, 40, 60, 80) of the backdrop.
        painter.drawPixmap(shown, m_backdrop, QRect(shown.topLeft() * ratio, shown.size() * ratio));
    }
    QLabel::paintEvent(event);
}


void BackdropLabel::resizeEvent(QResizeEvent* event)
{
    if (!m_backdrop.isNull() && m_backdrop.deviceIndependentSize().toSize() != event->size())
        setBackdrop(QPixmap());
    QLabel::resizeEvent(event);
}

} // namespace MainEditor_vst_kelta_keltb
