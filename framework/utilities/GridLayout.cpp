#include "framework/utilities/GridLayout.h"

#include <QFrame>

namespace NS_Utilities_vst_kelta_keltb {

CGridLayout::CGridLayout(QObject* parent) : QObject(parent) {}

QFrame* CGridLayout::createGroup(QWidget* parent)
{
    if (!parent)
        parent = qobject_cast<QWidget*>(this->parent());
    return createGroup(parent, m_origin, m_kind, m_itemCount, m_itemsPerLine, m_horizontalGap, m_verticalGap,
                       m_horizontal, m_start);
}

QFrame* CGridLayout::createGroup(QWidget* parent, const QPoint& origin, int kind, int count, int perLine,
                                 int hGap, int vGap, bool horizontal, const QPoint& start)
{
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::NoFrame | QFrame::Plain);
    frame->setLineWidth(0);

    QPoint position = start;
    int lastWidth = -1;
    int lastHeight = -1;
    int extent = -1;
    for (int number = 1; number <= count; ++number) {
        QWidget* item = createItem(frame, &position, number, kind);
        emit widgetCreated(item);
        if (!item)
            continue;
        lastWidth = item->width();
        lastHeight = item->height();
        const bool lineFull = perLine > 0 && number % perLine == 0;
        if (!lineFull) {
            if (horizontal)
                position.rx() += lastWidth + hGap;
            else
                position.ry() += lastHeight + vGap;
            continue;
        }
        if (extent < 0)
            extent = horizontal ? position.x() + lastWidth : position.y() + lastHeight;
        if (number == count)
            break;
        if (horizontal) {
            position.ry() += lastHeight + vGap;
            position.setX(start.x());
        } else {
            position.setY(start.y());
            position.rx() += lastWidth + hGap;
        }
    }

    int width = position.x() + lastWidth;
    int height = position.y() + lastHeight;
    if (extent >= 0) {
        if (horizontal)
            width = extent;
        else
            height = extent;
    }
    frame->setGeometry(origin.x(), origin.y(), width, height);
    return frame;
}

} // namespace NS_Utilities_vst_kelta_keltb
