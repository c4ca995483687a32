#pragma once

// The editor state the synchronisation reads and writes (element 202) and
// the first part's program number.
namespace J7REditorMidi_vst_kelta_keltb::SyncEditorState {

inline constexpr short kElement = 202;
// 0 is the voice mode.
inline constexpr short kMode = 1;
// 0 offline, 1 the instrument answers, 2 synchronised and ready.
inline constexpr short kOnline = 3;
inline constexpr int kOffline = 0;
inline constexpr int kReady = 2;

// kMultiPartVoice/kProgramNumber.
inline constexpr short kMultiPartVoiceElement = 35;
inline constexpr short kProgramNumberParam = 3;

} // namespace J7REditorMidi_vst_kelta_keltb::SyncEditorState
