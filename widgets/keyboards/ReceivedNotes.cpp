/*
 * Merges notes from the receive thread into one slot per note under a lock, so that a take hands
 * the GUI thread the newest states in one copy.
 */
#include "widgets/keyboards/ReceivedNotes.h"

namespace Widgets_vst_kelta_keltb {

ReceivedNotes::ReceivedNotes()
{
    m_queued.latest.fill(Untouched);
}

void ReceivedNotes::open()
{
    const std::lock_guard<std::mutex> hold(m_lock);
    m_open = true;
}

bool ReceivedNotes::push(int note, Direction direction)
{
    if (note < 0 || note >= NoteCount)
        return false;
    const std::lock_guard<std::mutex> hold(m_lock);
    if (!m_open)
        return false;
    m_queued.latest[static_cast<std::size_t>(note)] = direction == NoteOn ? 1 : 0;
    if (direction == NoteOn)
        m_queued.lastNoteOn = note;
    // The note is already stored, so the request still outstanding will deliver it.
    if (m_pending[direction])
        return false;
    m_pending[direction] = true;
    return true;
}

ReceivedNotes::Batch ReceivedNotes::take(Direction direction)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    // Cleared under the same lock as the copy, so a push in this direction that misses this batch
    // asks for a new request.
    m_pending[direction] = false;
    Batch batch = m_queued;
    m_queued.latest.fill(Untouched);
    m_queued.lastNoteOn = -1;
    return batch;
}

void ReceivedNotes::discard()
{
    const std::lock_guard<std::mutex> hold(m_lock);
    m_queued.latest.fill(Untouched);
    m_queued.lastNoteOn = -1;
}

} // namespace Widgets_vst_kelta_keltb
