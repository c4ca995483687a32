/*
 * Describes each synchronisation step as data: a table row with its weight, transfer kind and
 * option group, and two functions that expand a step into the parameter addresses or the bulk
 * types to exchange. A step fills at most one of the two lists: the address function returns
 * nothing for rows marked bulk, and the bulk function nothing for the others. Both take the voice
 * mode because some steps exchange different data in voice mode than outside it.
 */
#include "console/syncmanagers/SyncFeatures.h"

#include "console/midi/AddressConstants.h"

#include <algorithm>

namespace J7REditorMidi_vst_kelta_keltb {

// The table is built on the first call and never changes afterwards, so references to it and
// pointers to its rows stay valid between calls. The all-voices row weighs 50 and the five
// single-bank rows 48 together (10 + 10 + 10 + 8 + 10), although both ways cover the same five
// bulk types.
const std::vector<SyncFeatureRow>& syncFeatureTable()
{
    // feature                weight  bulk   option group
    static const std::vector<SyncFeatureRow> table = {
        {kSyncMode,               1,  false, kGroupFixed},
        {kSyncSystemParameters,   1,  false, kGroupFixed},
        {kSyncUserNames,          2,  true,  kGroupFixed},
        {kSyncQuickSetupTables,   1,  true,  kGroupFixed},
        {kSyncSystemBlock,        3,  true,  kGroupGlobal},
        {kSyncGlobalParameters,   3,  false, kGroupGlobal},
        {kSyncCurrentData,        5,  true,  kGroupCurrent},
        {kSyncCurrentSelection,   1,  false, kGroupCurrent},
        {kSyncAllVoices,          50, true,  kGroupAllVoices},
        {kSyncUserVoiceBank1,     10, true,  kGroupBank1},
        {kSyncUserVoiceBank2,     10, true,  kGroupBank2},
        {kSyncUserVoiceBank3,     10, true,  kGroupBank3},
        {kSyncUserDrumVoices,     8,  true,  kGroupDrumVoices},
        {kSyncFavoriteFlags,      10, true,  kGroupFavorites},
    };
    return table;
}

const SyncFeatureRow* syncFeatureRow(SyncFeature feature)
{
    const auto& table = syncFeatureTable();
    // Compares the feature field instead of indexing with the number, so a value such as 14 or -1
    // runs to the end and gives null rather than reading outside the table.
    const auto row = std::find_if(table.begin(), table.end(), [feature](const SyncFeatureRow& r) {
        return r.feature == feature;
    });
    return row == table.end() ? nullptr : &*row;
}

std::vector<Address> syncFeatureAddresses(SyncFeature feature, bool voiceMode)
{
    // The controller assignments both modes share, after their own leading addresses.
    static const std::vector<Address> controllerAssigns = {
        kRBControlNumberAdrs,      kFSAssignAdrs,         kAssign1ControlNumberAdrs,
        kAssign2ControlNumberAdrs, kBCControlNumberAdrs,  kFC1ControlNumberAdrs,
        kFC2ControlNumberAdrs,     kAssignableSwitch1AssignAdrs, kAssignableSwitch2AssignAdrs,
    };
    std::vector<Address> addresses;
    switch (feature) {
    case kSyncMode:
        return {kModeChangeAdrs};
    case kSyncSystemParameters:
        return {kQuickSetupAdrs,
                kMasterNoteShiftAdrs,
                kMasterTuneAdrs,
                kControllerResetAdrs,
                kLocalSwitchAdrs,
                kBasicReceiveChannelAdrs,
                kBasicTransmitChannelAdrs,
                kReceiveTransmitBankSelectAdrs,
                kReceiveTransmitProgramChangeAdrs,
                kPoweronModeAdrs,
                kMidiSyncAdrs,
                kMidiClockOutAdrs,
                kTempoInternalExternalAdrs,
                kAudioConnectionModeAdrs,
                kDirectMonitorSwitchADInPartAdrs,
                kDirectMonitorSwitchPart};
    case kSyncGlobalParameters:
        // Both modes give 14 addresses, but not the same ones: voice mode has 4 leading addresses,
        // the 9 shared ones and the insertion connection, while the other mode has 5 leading
        // addresses and the 9 shared ones.
        if (voiceMode) {
            addresses = {kMasterVolumeAdrs, kAssignableSwitchAdrs, kARPMIDIOutSwitchAdrs, kARPMIDIOutChannelAdrs};
            addresses.insert(addresses.end(), controllerAssigns.begin(), controllerAssigns.end());
            addresses.push_back(kADInputInsertionConnectTypeAdrs);
        } else {
            addresses = {kMasterVolumeAdrs, kAssignableSwitchAdrs, kMuteAdrs, kSoloAdrs, kPartSelectAdrs};
            addresses.insert(addresses.end(), controllerAssigns.begin(), controllerAssigns.end());
        }
        return addresses;
    case kSyncCurrentSelection:
        if (voiceMode)
            return {kVoiceModeVoiceBankMSBAdrs, kVoiceModeVoiceBankLSBAdrs, kVoiceModeVoiceNumberAdrs};
        return {kSequencerTempoAdrs};
    // Reached by the bulk features and by unknown numbers. A new parameter feature needs its own
    // case above, otherwise it silently exchanges nothing.
    default:
        return {};
    }
}

std::vector<Bulk_vst_kelta_keltb::BulkType> syncFeatureBulkTypes(SyncFeature feature, bool voiceMode)
{
    switch (feature) {
    case kSyncUserNames:
        return {Bulk_vst_kelta_keltb::kUserWaveNames, Bulk_vst_kelta_keltb::kUserArpeggioNames};
    case kSyncQuickSetupTables:
        return {Bulk_vst_kelta_keltb::kQuickSetupTables};
    case kSyncSystemBlock:
        // Outside voice mode this bulk feature has nothing to transfer, so an empty list does not
        // show that a feature is a parameter one; the bulk flag in its row does.
        if (voiceMode)
            return {Bulk_vst_kelta_keltb::kSystemBlock};
        return {};
    case kSyncCurrentData:
        return {voiceMode ? Bulk_vst_kelta_keltb::kCurrentVoice : Bulk_vst_kelta_keltb::kCurrentMulti};
    case kSyncAllVoices:
        // The same five types that the single-bank cases below return one at a time. A run with
        // this step and those steps would list each type twice.
        return {Bulk_vst_kelta_keltb::kUserVoiceBank1, Bulk_vst_kelta_keltb::kUserVoiceBank2,
                Bulk_vst_kelta_keltb::kUserVoiceBank3, Bulk_vst_kelta_keltb::kUserDrumVoices,
                Bulk_vst_kelta_keltb::kPresetFavoriteFlags};
    case kSyncUserVoiceBank1:
        return {Bulk_vst_kelta_keltb::kUserVoiceBank1};
    case kSyncUserVoiceBank2:
        return {Bulk_vst_kelta_keltb::kUserVoiceBank2};
    case kSyncUserVoiceBank3:
        return {Bulk_vst_kelta_keltb::kUserVoiceBank3};
    case kSyncUserDrumVoices:
        return {Bulk_vst_kelta_keltb::kUserDrumVoices};
    case kSyncFavoriteFlags:
        return {Bulk_vst_kelta_keltb::kPresetFavoriteFlags};
    default:
        return {};
    }
}

} // namespace J7REditorMidi_vst_kelta_keltb
