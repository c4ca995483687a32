#include "widgets/frames/CBgFrame.h"

CBgFrame_vst_kelta_keltb::CBgFrame_vst_kelta_keltb(QWidget* parent, const char* name)
    : DoubleBuffered<QFrame>(parent)
{
    setObjectName(QString::fromLatin1(name));
}

void CBgFrame_vst_kelta_keltb::repaintScreenPrimitive(QPainter& painter)
{
    painter.drawPixmap(0, 0, m_backgroundPixmap);
}

void CBgFrame_vst_kelta_keltb::setBackgroundPixmap(const QPixmap& pixmap)
{
    m_backgroundPixmap = pixmap;
    setDoubleBufferUpdate(true);
    update();
}
