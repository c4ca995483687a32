#pragma once

#include <Qt>

#include <cstdint>

namespace VstStandalone_vst_kelta_keltb {

// A key as the plug-in's view takes it (onKeyDown, onKeyUp): the character,
// the VST 3 virtual key (0 for none) and the VST 3 modifier bits.
struct HostKey {
    char16_t character = 0;
    std::int16_t virtualKey = 0;
    std::int16_t modifiers = 0;

    bool operator==(const HostKey&) const = default;
};

// A Qt key event's key and modifiers as the plug-in's view takes them. A key
// of the VST 3 virtual-key table gives its row's virtual key and character
// (where several rows name one Qt key, the last row: Qt's unknown key is
// virtual key 64); any other key gives its own code as the character, with
// virtual key code + 80 for "0" to "9" and "A" to "Z", 7 for a space, else
// 0. Shift, Alt, Control and Meta become the modifier bits 1, 2, 4 and 8.
HostKey hostKey(int qtKey, Qt::KeyboardModifiers modifiers);

// The view's wheel distance of a wheel event's angle delta: whole notches of
// 120 (truncated toward zero).
float wheelDistance(int angleDelta);

} // namespace VstStandalone_vst_kelta_keltb
