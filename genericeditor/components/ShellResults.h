#pragma once

namespace GenericEditor_vst_kelta_keltb {

// What a shell component answers when it is called in a state it does not
// expect (before it is set up, or after it is closed).
inline constexpr int UnexpectedState = static_cast<int>(0x8000FFFF);

} // namespace GenericEditor_vst_kelta_keltb
