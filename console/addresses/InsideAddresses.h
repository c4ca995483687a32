#pragma once

// The inside values, editor-side values with no model leaf: the edit flags
// (element 201) and the editor state (element 202). The address table
// registers them from these names.
namespace ConsoleAddresses_vst_kelta_keltb {

namespace EditFlag {
inline constexpr short element = 201;
inline constexpr short kAll = 1;
inline constexpr short kGlobal = 2;
inline constexpr short kMulti = 3;
// One flag per part.
inline constexpr short kVoice = 4;
inline constexpr short kVST = 5;
} // namespace EditFlag

namespace EditorState {
inline constexpr short element = 202;
inline constexpr short kMode = 1;
inline constexpr short kModeOnHardwareSide = 2;
// 0 offline, 1 online, 2 online and ready.
inline constexpr short kOnline = 3;
inline constexpr short kTempoInternalExternal = 4;
inline constexpr short kSelectTab = 5;
inline constexpr short kSelectPartBar = 6;
inline constexpr short kSelectAudioInputPartBar = 7;
inline constexpr short kSelectPart = 8;
inline constexpr short kSelectAudioInputPart = 9;
inline constexpr short kSelectElement = 10;
inline constexpr short kInitialized = 11;
inline constexpr short kSelectQuickSetup = 12;
inline constexpr short kColorHue = 14;
inline constexpr short kColorHueHandle = 15;
// One flag per part: a voice change is under way.
inline constexpr short kVoiceChange = 16;
} // namespace EditorState

namespace Online {
inline constexpr int Offline = 0;
inline constexpr int Online = 1;
inline constexpr int Ready = 2;
} // namespace Online

} // namespace ConsoleAddresses_vst_kelta_keltb
