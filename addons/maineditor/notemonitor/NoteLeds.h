#pragma once

namespace MainEditor_vst_kelta_keltb {

// The note LEDs of one mixer panel, as the note monitor lights them: the
// sixteen part LEDs of a mixing mixer, or the one voice LED of a voice mixer
// (which takes part 0 and ignores other parts). The monitor calls these on
// the GUI thread only: what the instrument plays arrives on the receive
// thread and is posted there first.
class NoteLeds {
public:
    virtual ~NoteLeds() = default;

    // Part 0 to 15: a note-on (on) lights the part's LED; a note-off counts
    // towards darkening it.
    virtual void updateNoteOn(int part, bool on) = 0;
    // Forgets the part's counted notes at once, without a repaint.
    virtual void noteStatusClear(int part) = 0;
};

} // namespace MainEditor_vst_kelta_keltb
