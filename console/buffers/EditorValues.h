#pragma once

// The inside values of the memory API that buffer and job operations read
// and write: the edit flags (element 201) and the editor state (element 202).
namespace ConsoleBuffers {

struct InsideAddress {
    short element;
    short param;
};

inline constexpr InsideAddress kEditFlagAll{201, 1};
inline constexpr InsideAddress kEditFlagGlobal{201, 2};
inline constexpr InsideAddress kEditFlagMulti{201, 3};
// Channel: the part.
inline constexpr InsideAddress kEditFlagVoice{201, 4};
inline constexpr InsideAddress kEditorMode{202, 1};
// 0 offline, 1 online, 2 online and ready.
inline constexpr InsideAddress kEditorOnline{202, 3};
inline constexpr int kOnlineAndReady = 2;

inline constexpr int kPartCount = 16;

inline constexpr bool isPart(int part)
{
    return part >= 0 && part < kPartCount;
}

} // namespace ConsoleBuffers
