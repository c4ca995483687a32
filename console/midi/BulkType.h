#pragma once

#include <cstdint>

namespace Bulk_vst_kelta_keltb {

// The kind of a bulk address list (0 to 13); 14 is a plain address of no
// kind. 13 stands for the current mode's edit buffer (voice or multi).
enum BulkType : int32_t {
    kCurrentMulti = 0,
    kQuickSetupTables = 1,
    kSystemBlock = 2,
    kCurrentVoice = 3,
    kUserVoiceBank1 = 4,
    kUserVoiceBank2 = 5,
    kUserVoiceBank3 = 6,
    kUserDrumVoices = 7,
    kPresetFavoriteFlags = 8,
    kAllVoiceNames = 9,
    kMixingVoice = 10,
    kUserWaveNames = 11,
    kUserArpeggioNames = 12,
    kCurrentModeData = 13,
    kPlainAddress = 14,
};

// What went wrong in a bulk transfer: 1 the instrument stopped answering,
// 3 a message could not be written.
using Error = int32_t;

} // namespace Bulk_vst_kelta_keltb
