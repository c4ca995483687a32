/*
 * Arms a single-shot timer with a fixed interval and runs the given callback when it times out.
 */
#include "addons/maineditor/mixer/NoteOffTimer.h"

namespace MainEditor_vst_kelta_keltb {

NoteOffTimer::~NoteOffTimer() = default;

QtNoteOffTimer::QtNoteOffTimer(std::function<void()> expired)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(IntervalMs);
    QObject::connect(&m_timer, &QTimer::timeout, std::move(expired));
}

} // namespace MainEditor_vst_kelta_keltb
