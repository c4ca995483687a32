#pragma once

namespace MainEditor_vst_kelta_keltb {

// The keys of the keyboard panel, as the note monitor lights them. GUI
// thread only: what the instrument plays is posted there first.
class KeyboardNotes {
public:
    virtual ~KeyboardNotes() = default;

    // Channel 0 to 15, note 21 to 108.
    virtual void noteOnReceive(int channel, int note, int velocity) = 0;
    virtual void noteOffReceive(int channel, int note, int velocity) = 0;
    virtual void allNoteOff() = 0;
};

} // namespace MainEditor_vst_kelta_keltb
