#pragma once

#include "console/addresses/AddressCounts.h"
#include "console/addresses/InsideAddresses.h"

// The inside values of the memory API that buffer and job operations read
// and write: the edit flags (element 201) and the editor state (element 202).
namespace ConsoleBuffers_vst_kelta_keltb {

struct InsideAddress {
    short element;
    short param;
};

inline constexpr InsideAddress kEditFlagAll{ConsoleAddresses_vst_kelta_keltb::EditFlag::element,
                                            ConsoleAddresses_vst_kelta_keltb::EditFlag::kAll};
inline constexpr InsideAddress kEditFlagGlobal{ConsoleAddresses_vst_kelta_keltb::EditFlag::element,
                                               ConsoleAddresses_vst_kelta_keltb::EditFlag::kGlobal};
inline constexpr InsideAddress kEditFlagMulti{ConsoleAddresses_vst_kelta_keltb::EditFlag::element,
                                              ConsoleAddresses_vst_kelta_keltb::EditFlag::kMulti};
// Channel: the part.
inline constexpr InsideAddress kEditFlagVoice{ConsoleAddresses_vst_kelta_keltb::EditFlag::element,
                                              ConsoleAddresses_vst_kelta_keltb::EditFlag::kVoice};
inline constexpr InsideAddress kEditorMode{ConsoleAddresses_vst_kelta_keltb::EditorState::element,
                                           ConsoleAddresses_vst_kelta_keltb::EditorState::kMode};
// 0 offline, 1 online, 2 online and ready.
inline constexpr InsideAddress kEditorOnline{ConsoleAddresses_vst_kelta_keltb::EditorState::element,
                                             ConsoleAddresses_vst_kelta_keltb::EditorState::kOnline};
inline constexpr int kOnlineAndReady = ConsoleAddresses_vst_kelta_keltb::Online::Ready;

inline constexpr bool isPart(int part)
{
    return ConsoleAddresses_vst_kelta_keltb::partChannels.holds(part);
}

} // namespace ConsoleBuffers_vst_kelta_keltb
