#pragma once

namespace NS_Utilities_vst_kelta_keltb {

// Result codes of the GUI side: 0 is success.
constexpr int Result_Success = 0;
constexpr int Result_Failure = static_cast<int>(0x80000008);
// Both mean that the user cancelled (see aborted()).
constexpr int Result_Cancelled = static_cast<int>(0x80000007);
constexpr int Result_CancelledByUser = 1223;

// True for the two codes that mean a cancel.
constexpr bool aborted(int code)
{
    return code == Result_Cancelled || code == Result_CancelledByUser;
}

} // namespace NS_Utilities_vst_kelta_keltb
