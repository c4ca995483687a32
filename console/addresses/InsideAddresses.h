#pragma once

// The inside values that the memory API itself reads and writes by number:
// the edit flags (element 201) and the editor state (element 202).
namespace ConsoleAddresses {

namespace EditFlag {
inline constexpr short element = 201;
inline constexpr short kAll = 1;
inline constexpr short kGlobal = 2;
inline constexpr short kMulti = 3;
inline constexpr short kVoice = 4;
inline constexpr short kVST = 5;
} // namespace EditFlag

namespace EditorState {
inline constexpr short element = 202;
inline constexpr short kMode = 1;
// 0 offline, 1 online, 2 online and ready.
inline constexpr short kOnline = 3;
inline constexpr short kColorHue = 14;
inline constexpr short kColorHueHandle = 15;
} // namespace EditorState

namespace Online {
inline constexpr int Offline = 0;
inline constexpr int Online = 1;
inline constexpr int Ready = 2;
} // namespace Online

} // namespace ConsoleAddresses
