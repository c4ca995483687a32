#pragma once

#include "widgets_export.h"

#include <array>
#include <mutex>

namespace Widgets_vst_kelta_keltb {

// The notes the instrument plays on their way from the receive thread to a
// keyboard on the GUI thread. The receive thread queues each note and is
// told whether to ask the GUI thread for a repaint: a request is asked for
// only while none is pending in that direction (note-on or note-off), so a
// burst costs at most one outstanding request per direction. The GUI thread
// takes everything queued when it handles a request, which makes that
// direction's request no longer pending. Only the latest state of each note
// is kept, so the queue never grows. Notes queued before open() are dropped.
//
// Threads: push() on any thread, everything else on the GUI thread; one
// lock, held only inside these members.
class WIDGETS_EXPORT ReceivedNotes {
public:
    enum Direction { NoteOn = 0, NoteOff = 1 };
    static constexpr int NoteCount = 128;
    static constexpr signed char Untouched = -1;

    // What arrived since the last take: per note Untouched, 0 (off) or 1
    // (on), and the last note switched on (-1 for none).
    struct Batch {
        std::array<signed char, NoteCount> latest{};
        int lastNoteOn = -1;
    };

    ReceivedNotes();

    void open();
    // Queues a note (0 to 127; others are dropped); true when the caller
    // must ask for a repaint in that direction.
    bool push(int note, Direction direction);
    // Everything queued; that direction's request is no longer pending.
    Batch take(Direction direction);
    // Drops what is queued; pending requests stay pending.
    void discard();

private:
    mutable std::mutex m_lock;
    bool m_open = false;
    std::array<bool, 2> m_pending{};
    Batch m_queued;
};

} // namespace Widgets_vst_kelta_keltb
