#include "widgets/frames/CBgFrame.h"

#include <utility>

CBgFrame_vst_kelta_keltb::CBgFrame_vst_kelta_keltb(QWidget* parent, const char* name)
    : DoubleBuffered<QFrame>(parent)
{
    setObjectName(QString::fromLatin1(name));
}

QPixmap CBgFrame_vst_kelta_keltb::backgroundPixmap() const
{
    takeAwaitedBackground();
    return m_backgroundPixmap;
}

void CBgFrame_vst_kelta_keltb::repaintScreenPrimitive(QPainter& painter)
{
    takeAwaitedBackground();
    painter.drawPixmap(0, 0, m_backgroundPixmap);
}

void CBgFrame_vst_kelta_keltb::setBackgroundPixmap(const QPixmap& pixmap)
{
    m_awaitedBackground = nullptr;
    m_backgroundPixmap = pixmap;
    setDoubleBufferUpdate(true);
    update();
}

void CBgFrame_vst_kelta_keltb::setBackgroundAtPaint(std::function<QPixmap()> picture)
{
    m_awaitedBackground = std::move(picture);
    setDoubleBufferUpdate(true);
    update();
}

void CBgFrame_vst_kelta_keltb::takeAwaitedBackground() const
{
    if (m_awaitedBackground)
        m_backgroundPixmap = std::exchange(m_awaitedBackground, nullptr)();
}
