/*
 * Names, as compile-time constants, the three-byte addresses that arriving messages are compared
 * with and outgoing requests carry. They hold no behaviour: CMidiReceive matches messages against
 * them, builds its mode request from one and derives its table of handled high bytes from others
 * during compilation. Some are used as whole addresses, others as the start of a block whose
 * middle or low byte varies with the part, the bank or the entry. The last few add a bulk kind for
 * use in bulk lists.
 */
#pragma once

#include "console/midi/Address.h"

// The instrument parameter addresses that the editors and the MIDI protocol
// classes reach by their raw three bytes (high, mid, low), in the order of
// the instrument's address map.
namespace J7REditorMidi_vst_kelta_keltb {

// All three bytes are zero, so this equals a default-constructed Address. A default Address
// therefore cannot stand for "no address": it compares equal to this one.
inline constexpr Address kMasterVolumeAdrs{0x00, 0x00, 0x00};
inline constexpr Address kStoreToFlashAdrs{0x11, 0x00, 0x00};
// The receiver compares only the high and middle bytes and hands the low byte to
// initialVoiceParam, so 0F 30 05 is an edit buffer footer as well. Comparing whole addresses would
// match low byte 00 alone.
inline constexpr Address kEditBufferFooterAdrs{0x0F, 0x30, 0x00};
// The mode request carries this address. rcvModeChange takes a mode from here and from
// kModeWithoutChangeAdrs in the same way.
inline constexpr Address kModeChangeAdrs{0x0A, 0x00, 0x01};
inline constexpr Address kCompareModeAdrs{0x0A, 0x00, 0x02};
inline constexpr Address kMultiModeVoiceBankMSBAdrs{0x37, 0x00, 0x01};
inline constexpr Address kMultiModeVoiceBankLSBAdrs{0x37, 0x00, 0x02};
// The middle byte is the part. rcvVoiceChange puts the received middle byte in place of the zero,
// so 37 05 03 is the voice number of part 5.
inline constexpr Address kMultiModeVoiceNumberAdrs{0x37, 0x00, 0x03};
inline constexpr Address kPartVolumeAdrs{0x37, 0x00, 0x0E};
inline constexpr Address kMultiModeArpChangeAdrs{0x38, 0x00, 0x3C};
inline constexpr Address kVoiceModeNormArpChangeAdrs{0x40, 0x30, 0x4A};
inline constexpr Address kVoiceModeDrumArpChangeAdrs{0x46, 0x30, 0x4A};
// Mute, solo and part select share the high byte 64. The receiver's table of handled blocks goes
// by that byte, so a part select passes the handler chain too, although no handler compares with
// it.
inline constexpr Address kMuteAdrs{0x64, 0x00, 0x00};
inline constexpr Address kSoloAdrs{0x64, 0x01, 0x00};
inline constexpr Address kPartSelectAdrs{0x64, 0x03, 0x00};
inline constexpr Address kVoiceModeVoiceBankMSBAdrs{0x65, 0x00, 0x00};
inline constexpr Address kVoiceModeVoiceBankLSBAdrs{0x65, 0x00, 0x01};
// There is no part in this address; rcvVoiceChange treats a change here as one of part 0.
inline constexpr Address kVoiceModeVoiceNumberAdrs{0x65, 0x00, 0x02};
inline constexpr Address kVoiceStoreAdrs{0x70, 0x00, 0x00};
inline constexpr Address kMixVoiceChangeAdrs{0x70, 0x00, 0x03};
inline constexpr Address kMixChangeAdrs{0x70, 0x00, 0x04};
inline constexpr Address kVoiceChangeAdrs{0x70, 0x00, 0x05};
inline constexpr Address kActiveSenseAdrs{0x70, 0x00, 0x06};
inline constexpr Address kOfflineAdrs{0x70, 0x00, 0x0A};
inline constexpr Address kSequencerTempoAdrs{0x70, 0x00, 0x0B};
// rcvHeartBeat accepts this address and kActiveSenseAdrs alike as the sign that the instrument is
// there.
inline constexpr Address kHeartBeatAdrs{0x70, 0x01, 0x00};
inline constexpr Address kQuickSetupAdrs{0x70, 0x02, 0x00};
inline constexpr Address kAssignableSwitchAdrs{0x70, 0x05, 0x00};
inline constexpr Address kModeWithoutChangeAdrs{0x70, 0x06, 0x00};
inline constexpr Address kTempoInternalExternalAdrs{0x70, 0x07, 0x00};
// The low byte numbers a dump of 16 names, so the receiver clears it before comparing. 70 10 02
// brings arpeggio names 32 to 47; wave names count from one, so 70 20 02 brings 33 to 48.
inline constexpr Address kUserArpNameAdrs{0x70, 0x10, 0x00};
inline constexpr Address kUserWaveNameAdrs{0x70, 0x20, 0x00};
inline constexpr Address kAudioConnectionModeAdrs{0x00, 0x00, 0x0E};
inline constexpr Address kDirectMonitorSwitchADInPartAdrs{0x00, 0x00, 0x0F};
inline constexpr Address kDirectMonitorSwitchPart{0x00, 0x00, 0x10};
inline constexpr Address kADInputInsertionConnectTypeAdrs{0x00, 0x00, 0x23};
inline constexpr Address kARPMIDIOutSwitchAdrs{0x00, 0x00, 0x28};
inline constexpr Address kARPMIDIOutChannelAdrs{0x00, 0x00, 0x29};
inline constexpr Address kRBControlNumberAdrs{0x00, 0x00, 0x2A};
inline constexpr Address kFSAssignAdrs{0x00, 0x00, 0x2B};
inline constexpr Address kAssign1ControlNumberAdrs{0x00, 0x00, 0x2C};
inline constexpr Address kAssign2ControlNumberAdrs{0x00, 0x00, 0x2D};
inline constexpr Address kBCControlNumberAdrs{0x00, 0x00, 0x2E};
inline constexpr Address kFC1ControlNumberAdrs{0x00, 0x00, 0x2F};
inline constexpr Address kFC2ControlNumberAdrs{0x00, 0x00, 0x30};
inline constexpr Address kAssignableSwitch1AssignAdrs{0x00, 0x00, 0x31};
inline constexpr Address kAssignableSwitch2AssignAdrs{0x00, 0x00, 0x32};
inline constexpr Address kSystemInsertionAAdrs{0x00, 0x03, 0x00};
inline constexpr Address kSystemInsertionBAdrs{0x00, 0x04, 0x00};
inline constexpr Address kSystemMasterEQAdrs{0x00, 0x20, 0x00};
inline constexpr Address kSystemMasterEffectAdrs{0x00, 0x21, 0x00};
inline constexpr Address kSystemAudioInputADAdrs{0x00, 0x40, 0x00};
inline constexpr Address kSystemStoreAdrs{0x70, 0x00, 0x07};
inline constexpr Address kCurrentMultiStoreAdrs{0x70, 0x00, 0x08};
inline constexpr Address kMasterNoteShiftAdrs{0x00, 0x00, 0x01};
inline constexpr Address kMasterTuneAdrs{0x00, 0x00, 0x02};
inline constexpr Address kControllerResetAdrs{0x00, 0x00, 0x06};
inline constexpr Address kLocalSwitchAdrs{0x00, 0x00, 0x09};
inline constexpr Address kBasicReceiveChannelAdrs{0x00, 0x00, 0x0A};
inline constexpr Address kBasicTransmitChannelAdrs{0x00, 0x00, 0x0B};
inline constexpr Address kReceiveTransmitBankSelectAdrs{0x00, 0x00, 0x14};
inline constexpr Address kReceiveTransmitProgramChangeAdrs{0x00, 0x00, 0x15};
inline constexpr Address kPoweronModeAdrs{0x00, 0x00, 0x1E};
inline constexpr Address kMidiSyncAdrs{0x00, 0x05, 0x0B};
inline constexpr Address kMidiClockOutAdrs{0x00, 0x05, 0x0C};
inline constexpr Address kQuickSetupTable1Adrs{0x00, 0x50, 0x00};
inline constexpr Address kQuickSetupTable2Adrs{0x00, 0x51, 0x00};
inline constexpr Address kQuickSetupTable3Adrs{0x00, 0x52, 0x00};
inline constexpr Address kQuickSetupTable4Adrs{0x00, 0x53, 0x00};
inline constexpr Address kQuickSetupTable5Adrs{0x00, 0x54, 0x00};
inline constexpr Address kQuickSetupTable6Adrs{0x00, 0x55, 0x00};
// The receiver knows the favourite flags by the high byte 71 alone, and the middle byte tells the
// banks apart. A further bank under 71 is taken without a new test there.
inline constexpr Address kNormalVoicePreset1Adrs{0x71, 0x00, 0x00};
inline constexpr Address kNormalVoicePreset2Adrs{0x71, 0x01, 0x00};
inline constexpr Address kNormalVoicePreset3Adrs{0x71, 0x02, 0x00};
inline constexpr Address kNormalVoicePreset4Adrs{0x71, 0x03, 0x00};
inline constexpr Address kNormalVoicePreset5Adrs{0x71, 0x04, 0x00};
inline constexpr Address kNormalVoicePreset6Adrs{0x71, 0x05, 0x00};
inline constexpr Address kNormalVoicePreset7Adrs{0x71, 0x06, 0x00};
inline constexpr Address kNormalVoicePreset8Adrs{0x71, 0x07, 0x00};
inline constexpr Address kNormalVoicePreset9Adrs{0x71, 0x08, 0x00};
inline constexpr Address kNormalVoiceGMAdrs{0x71, 0x09, 0x00};
inline constexpr Address kNormalVoiceUser1Adrs{0x71, 0x0A, 0x00};
inline constexpr Address kNormalVoiceUser2Adrs{0x71, 0x0B, 0x00};
inline constexpr Address kNormalVoiceUser3Adrs{0x71, 0x0C, 0x00};
inline constexpr Address kDrumVoicePresetAdrs{0x71, 0x20, 0x00};
inline constexpr Address kDrumVoiceGMAdrs{0x71, 0x21, 0x00};
inline constexpr Address kDrumVoiceUserAdrs{0x71, 0x28, 0x00};

// The bulk lists' addresses with their kind: the current multi, the current
// normal and drum voice, and the store marker that ends a list whose data
// the instrument is to keep (the store-to-flash address, no kind).
inline constexpr AddressHasBulktype kMultiDataAdrs{0x0E, 0x5F, 0x00, Bulk_vst_kelta_keltb::kCurrentMulti};
// This is the address of a set's header. The answer ends at the footer with the same middle and
// low bytes under 0F: 0F 0F 00 here, 0F 2F 00 for the drum voice.
inline constexpr AddressHasBulktype kVoiceNormalDataAdrs{0x0E, 0x0F, 0x00,
                                                         Bulk_vst_kelta_keltb::kCurrentVoice};
inline constexpr AddressHasBulktype kVoiceDrumDataAdrs{0x0E, 0x2F, 0x00, Bulk_vst_kelta_keltb::kCurrentVoice};
inline constexpr AddressHasBulktype kHasBulkTypeDrumVoiceDataAdrs{kStoreToFlashAdrs,
                                                                  Bulk_vst_kelta_keltb::kPlainAddress};

} // namespace J7REditorMidi_vst_kelta_keltb
