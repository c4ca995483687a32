#pragma once

#include "console/addresses/AddressCounts.h"
#include "console/addresses/InsideAddresses.h"

// The inside values of the memory API that buffer and job operations read
// and write: the edit flags (element 201) and the editor state (element 202).
namespace ConsoleBuffers {

struct InsideAddress {
    short element;
    short param;
};

inline constexpr InsideAddress kEditFlagAll{ConsoleAddresses::EditFlag::element, ConsoleAddresses::EditFlag::kAll};
inline constexpr InsideAddress kEditFlagGlobal{ConsoleAddresses::EditFlag::element, ConsoleAddresses::EditFlag::kGlobal};
inline constexpr InsideAddress kEditFlagMulti{ConsoleAddresses::EditFlag::element, ConsoleAddresses::EditFlag::kMulti};
// Channel: the part.
inline constexpr InsideAddress kEditFlagVoice{ConsoleAddresses::EditFlag::element, ConsoleAddresses::EditFlag::kVoice};
inline constexpr InsideAddress kEditorMode{ConsoleAddresses::EditorState::element, ConsoleAddresses::EditorState::kMode};
// 0 offline, 1 online, 2 online and ready.
inline constexpr InsideAddress kEditorOnline{ConsoleAddresses::EditorState::element, ConsoleAddresses::EditorState::kOnline};
inline constexpr int kOnlineAndReady = ConsoleAddresses::Online::Ready;

inline constexpr bool isPart(int part)
{
    return ConsoleAddresses::partChannels.holds(part);
}

} // namespace ConsoleBuffers
