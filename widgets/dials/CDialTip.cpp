/*
 * Sets up a hidden, yellow sibling label of the dial that has no size until its first text
 * arrives.
 */
#include "widgets/dials/CDialTip.h"

#include <QFontMetrics>

CDialTip::CDialTip(QWidget* dial) : QLabel(dial->parentWidget())
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 255, 60));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // For a dial at y 100, 40 high, the top is 139, overlapping its last row.
    setGeometry(dial->x(), dial->y() + dial->height() - 1, 0, 0);
    hide();
}

void CDialTip::setTipText(const QString& text)
{
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(text) + 2, metrics.height() + 2);
    setText(text);
}
