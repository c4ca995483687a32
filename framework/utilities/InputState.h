#pragma once

#include "utilities_export.h"

#include <Qt>

namespace NS_Utilities_vst_kelta_keltb {

// The keyboard modifiers held at this moment, also outside event handlers:
// Shift, Alt, and Control for either Control or Meta (the command key);
// MetaModifier is never reported. Any thread.
UTILITIES_EXPORT Qt::KeyboardModifiers modifierState();

// The editor's reading of the modifiers Qt reports held.
UTILITIES_EXPORT Qt::KeyboardModifiers editorModifiers(Qt::KeyboardModifiers held);

// Puts the calling thread to sleep for ms milliseconds (none when negative).
UTILITIES_EXPORT void milisecondDelay(int ms);

} // namespace NS_Utilities_vst_kelta_keltb
