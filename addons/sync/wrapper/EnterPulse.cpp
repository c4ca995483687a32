/*
 * Makes a frame's picture pulse by swapping pixmaps on a timer. The faded copies are drawn once in
 * the constructor; each tick then only picks one through pictureAt().
 */
#include "addons/sync/wrapper/EnterPulse.h"

#include "addons/sync/bar/SyncPictures.h"

#include "widgets/frames/CExpress.h"

#include <QImage>
#include <QPainter>
#include <QTimerEvent>

namespace SyncInit_vst_kelta_keltb {

namespace {

// The picture with its alpha scaled by level / 255.
QPixmap faded(const QPixmap& picture, int level)
{
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared before the picture is blended in.
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setOpacity(level / 255.0);
    painter.drawImage(0, 0, image);
    painter.end();
    return QPixmap::fromImage(result);
}

} // namespace

EnterPulse::EnterPulse(CExpress& frame, QObject* parent)
    : QObject(parent), m_frame(frame), m_picture(SyncPictures::enterPicture())
{
    for (int copy = 0; copy < int(m_faded.size()); ++copy)
        m_faded[std::size_t(copy)] = faded(m_picture, fadeLevel(copy));
    m_timer.start(TickMilliseconds, this);
}

// Tick 0 shows the full picture, ticks 1 to 9 run through copies 8 down to 0, tick 10 shows
// nothing, and from tick 11 the copies return from 0 upwards.
QPixmap EnterPulse::pictureAt(int tick) const
{
    if (tick == 0)
        return m_picture;
    if (tick <= 9)
        return m_faded[std::size_t(9 - tick)];
    if (tick == 10)
        return {};
    return m_faded[std::size_t(tick - 11)];
}

void EnterPulse::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // Wraps to 0, the full picture.
    m_tick = (m_tick + 1) % Ticks;
    m_frame.setBackgroundPixmap(pictureAt(m_tick));
}

} // namespace SyncInit_vst_kelta_keltb
