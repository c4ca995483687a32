#pragma once

#include <array>

class J7RIMemAPI_vst_kelta_keltb;

namespace MainEditor_vst_kelta_keltb {

class KeyboardNotes;
class NoteLeds;

// What the note monitor needs of the main window. GUI thread.
class NoteMonitorWindow {
public:
    virtual ~NoteMonitorWindow() = default;

    // Null before the window was bound.
    virtual J7RIMemAPI_vst_kelta_keltb* memapi() const = 0;
    virtual bool isVoiceMode() const = 0;
    virtual int currentPart() const = 0;
    // The LEDs of the large and then the small voice mixer (voice) or
    // mixing mixer; null for a panel the window lacks.
    virtual std::array<NoteLeds*, 2> noteLeds(bool voice) const = 0;
    // Null without the keyboard panel.
    virtual KeyboardNotes* keyboardNotes() const = 0;
};

} // namespace MainEditor_vst_kelta_keltb
