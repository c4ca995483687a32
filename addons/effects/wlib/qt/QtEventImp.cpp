/*
 * Reads the host's clock and shows, hides and moves the pointer for the W library, translating
 * between widget and screen coordinates.
 */
#include "addons/effects/wlib/qt/QtEventImp.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QWidget>

namespace WLib_vst_kelta_keltb {

unsigned long WJ7REventImp::GetTime()
{
    // A signed 32-bit count of milliseconds, widened.
    return static_cast<unsigned long>(static_cast<long>(static_cast<int32_t>(m_clock->elapsed())));
}

void WJ7REventImp::ShowCursor()
{
    m_widget->unsetCursor();
}

void WJ7REventImp::HideCursor()
{
    m_widget->setCursor(Qt::BlankCursor);
}

void WJ7REventImp::SetCursorPos(const WPoint& p)
{
    // QCursor works in screen coordinates, so the point, cut to whole pixels, is mapped out of the
    // widget first.
    QCursor::setPos(m_widget->mapToGlobal(QPoint(int(p.x), int(p.y))));
}

void WJ7REventImp::GetCursorPos(WPoint& p)
{
    const QPoint local = m_widget->mapFromGlobal(QCursor::pos());
    p = {local.x(), local.y()};
}

} // namespace WLib_vst_kelta_keltb
