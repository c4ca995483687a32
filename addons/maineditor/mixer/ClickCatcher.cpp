/*
 * Turns a left press into an immediate click, passes other presses on to the parent and takes no
 * keyboard focus itself.
 */
#include "addons/maineditor/mixer/ClickCatcher.h"

#include <QMouseEvent>

ClickCatcher::ClickCatcher(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ClickCatcher::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    click();
}

void ClickCatcher::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}
