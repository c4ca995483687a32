#pragma once

#include "console/midi/Address.h"
#include "console/midi/BulkType.h"
#include "console_export.h"

#include <cstdint>
#include <vector>

namespace J7REditorMidi_vst_kelta_keltb {

// One step of a synchronisation: a part of the instrument's data that is
// exchanged either as single parameters or as bulk transfers.
enum SyncFeature : int32_t {
    kSyncMode = 0,
    kSyncSystemParameters = 1,
    kSyncUserNames = 2,
    kSyncQuickSetupTables = 3,
    kSyncSystemBlock = 4,
    kSyncGlobalParameters = 5,
    kSyncCurrentData = 6,
    kSyncCurrentSelection = 7,
    kSyncAllVoices = 8,
    kSyncUserVoiceBank1 = 9,
    kSyncUserVoiceBank2 = 10,
    kSyncUserVoiceBank3 = 11,
    kSyncUserDrumVoices = 12,
    kSyncFavoriteFlags = 13,
};

// The option group that decides whether a feature runs and its direction:
// 0 global, 1 current voice or mix, 2 all voices, 3 to 7 one bank each.
enum SyncOptionGroup : int32_t {
    kGroupGlobal = 0,
    kGroupCurrent = 1,
    kGroupAllVoices = 2,
    kGroupBank1 = 3,
    kGroupBank2 = 4,
    kGroupBank3 = 5,
    kGroupDrumVoices = 6,
    kGroupFavorites = 7,
    kOptionGroupCount = 8,
    // The feature always asks the instrument.
    kGroupFixed = -1,
};

// What one feature is: its weight in the overall progress, whether it is a
// parameter queue or bulk transfers, and the group whose direction it takes.
struct SyncFeatureRow {
    SyncFeature feature;
    int weight;
    bool bulk;
    SyncOptionGroup group;
};

// The table of features in the order of their numbers.
CONSOLE_EXPORT const std::vector<SyncFeatureRow>& syncFeatureTable();
// The feature's row; null for a number outside the table.
CONSOLE_EXPORT const SyncFeatureRow* syncFeatureRow(SyncFeature feature);

// The parameter addresses a parameter feature exchanges in the given mode
// (voice mode or another); empty for a bulk feature.
CONSOLE_EXPORT std::vector<Address> syncFeatureAddresses(SyncFeature feature, bool voiceMode);
// The bulk types a bulk feature transfers, in order, in the given mode;
// empty for a parameter feature and for the system block outside voice mode.
CONSOLE_EXPORT std::vector<Bulk_vst_kelta_keltb::BulkType> syncFeatureBulkTypes(SyncFeature feature,
                                                                                bool voiceMode);

} // namespace J7REditorMidi_vst_kelta_keltb
