/*
 * Keeps the latest state per note in a table and hands the touched ones to m_show through flush(),
 * called straight from note() or by the single-shot timer.
 */
#include "addons/maineditor/keyboard/ReceivedNoteBatch.h"

namespace MainEditor_vst_kelta_keltb {

ReceivedNoteBatch::ReceivedNoteBatch(std::function<void(int, bool)> show, QObject* parent)
    : QObject(parent), m_show(std::move(show))
{
    m_kept.fill(Untouched);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ReceivedNoteBatch::flush);
}

void ReceivedNoteBatch::note(int note, bool on)
{
    if (note < 0 || note >= int(m_kept.size()))
        return;
    m_kept[std::size_t(note)] = on ? 1 : 0;
    m_anyKept = true;
    if (m_timer.isActive())
        return;
    // At 200 ms after a batch the timer gets the remaining 300; before the first batch the note
    // passes at once.
    const qint64 since = m_lastBatch.isValid() ? m_lastBatch.elapsed() : IntervalMs;
    if (since >= IntervalMs)
        flush();
    else
        m_timer.start(int(IntervalMs - since));
}

void ReceivedNoteBatch::clear()
{
    m_kept.fill(Untouched);
    m_anyKept = false;
    m_timer.stop();
}

void ReceivedNoteBatch::flush()
{
    if (!m_anyKept)
        return;
    m_lastBatch.start();
    // Copied and cleared before the calls, so that a note() made from inside m_show stays kept for
    // the next batch.
    std::array<signed char, 128> kept = m_kept;
    clear();
    for (std::size_t note = 0; note < kept.size(); ++note)
        if (kept[note] != Untouched)
            m_show(int(note), kept[note] == 1);
}

} // namespace MainEditor_vst_kelta_keltb
