#pragma once

#include <cstdint>

namespace BDA_vst_kelta_keltb {

// The kind of a block of the bulk table. Headers are 1-17, footers 19-33
// (the footer of header kind k is k + 18; the two remote kinds frame their
// sets with their own kind), data blocks from 37 on.
enum BulkBlockType : uint32_t {
    BulkBlock_None = 0,
    Header_NormalVoicePreset = 1,   // banks 0x00-0x08
    Header_NormalVoiceGm = 2,       // bank 0x09
    Header_NormalVoiceUser = 3,     // banks 10-12
    Header_NormalVoiceEdit = 4,     // bank 0x0F
    Header_DrumVoicePreset = 5,     // bank 0x20
    Header_DrumVoiceUser = 6,       // bank 0x28
    Header_DrumVoiceGm = 7,         // bank 0x21
    Header_DrumVoiceEdit = 8,       // bank 0x2F
    Header_MultiPartVoice = 9,      // bank 0x30, number = part
    Header_MixingVoice = 10,        // bank 0x31
    Header_MultiEdit = 11,          // bank 0x5F
    Header_Performance = 12,        // banks 0x40, 0x41
    Header_PerformanceEdit = 13,    // bank 0x4F
    Header_Master = 14,             // bank 0x70
    Header_MasterEdit = 15,         // bank 0x7F
    Header_Remote = 16,             // bank 0x60, header and footer
    Header_RemoteEdit = 17,         // bank 0x6F, header and footer
    Footer_First = 19,              // footer of header kind 1; up to 33
    Footer_MultiPartVoice = 27,
    Footer_Last = 33,
    FileDump_First = 37,            // 37-47
    FileDump_Close = 47,
    System_Common = 49,
    System_Ad = 50,
    System_AdInsA = 51,
    System_AdInsB = 52,
    System_Meq = 53,
    System_Mef = 54,
    System_UserQuickSetup = 57,
    System_Seq = 58,
    System_Remote = 59,
    NormalVoice_Common = 61,        // 61-70
    NormalVoice_Rev = 62,
    NormalVoice_Cho = 63,
    NormalVoice_InsA = 64,
    NormalVoice_InsB = 65,
    NormalVoice_InsL = 66,
    NormalVoice_Ctrl = 67,
    NormalVoice_Arp = 68,
    NormalVoice_ElmOsc = 69,
    NormalVoice_ElmFilter = 70,
    DrumVoice_Common = 72,          // 72-80
    DrumVoice_Rev = 73,
    DrumVoice_Cho = 74,
    DrumVoice_InsA = 75,
    DrumVoice_InsB = 76,
    DrumVoice_InsL = 77,
    DrumVoice_Ctrl = 78,
    DrumVoice_Arp = 79,
    DrumVoice_Key = 80,
    Multi_Common = 82,              // 82-92
    Multi_Rev = 83,
    Multi_Cho = 84,
    Multi_InsA = 85,
    Multi_InsB = 86,
    Multi_Meq = 87,
    Multi_Mef = 88,
    Multi_Arp = 89,
    Multi_Part = 90,
    Multi_PartArp = 91,
    Multi_PartAd = 92,
    Perf_Common = 94,               // 94-104
    Perf_Rev = 95,
    Perf_Cho = 96,
    Perf_InsA = 97,
    Perf_InsB = 98,
    Perf_Meq = 99,
    Perf_Mef = 100,
    Perf_Arp = 101,
    Perf_Part = 102,
    Perf_PartArp = 103,
    Perf_PartAd = 104,
    Master_Common = 106,
    Master_Zone = 107,
    Remote_Common = 109,
    Remote_Controller = 110,
    EditorName_Wave = 112,
    EditorName_Arp = 113,
    EditorName_Multi = 114,
    ScreenCapture = 116,
    Favorite_Preset = 118,          // banks 0x00-0x08
    Favorite_User = 119,            // banks 10-12
    Favorite_Gm = 120,              // bank 0x09
    Favorite_DrumPreset = 121,      // bank 0x20
    Favorite_DrumUser = 122,        // bank 0x28
    Favorite_DrumGm = 123,          // bank 0x21
    BulkBlock_Dummy = 125,
};

inline constexpr bool isHeaderKind(uint32_t type) { return type >= 1 && type <= 17; }
inline constexpr bool isFileDumpKind(uint32_t type) { return type >= 37 && type <= 47; }
inline constexpr bool isSystemKind(uint32_t type) { return type >= 49 && type <= 59; }
// The data blocks of a voice, multi, performance, master or remote set,
// found only under the header of their set.
inline constexpr bool isSetDataKind(uint32_t type) { return type >= 61 && type <= 110; }
// The header kinds of the instrument's preset and GM voices, which it never
// takes back.
inline constexpr bool isPresetSetKind(uint32_t header)
{
    return header == Header_NormalVoicePreset || header == Header_NormalVoiceGm || header == Header_DrumVoicePreset ||
           header == Header_DrumVoiceGm;
}

// The bank kind of the voice a part of the multi plays, from its bank selects.
enum MixPartBankType : uint32_t {
    MixPartBank_Unknown = 0,
    MixPartBank_Normal = 1,
    MixPartBank_Drum = 2,
    MixPartBank_MixingVoice = 3,
    MixPartBank_Sample = 4, // 0x3F 0x32: a voice that cannot be dumped
};

// The data sizes of the blocks, in bytes.
enum BulkBlockSize : uint32_t {
    N_VOICE_COMMON_BLOCK_SIZE = 80,
    N_VOICE_COMMON_REV_BLOCK_SIZE = 38,
    N_VOICE_COMMON_CHO_BLOCK_SIZE = 40,
    N_VOICE_COMMON_INS_A_BLOCK_SIZE = 36,
    N_VOICE_COMMON_INS_B_BLOCK_SIZE = 36,
    N_VOICE_COMMON_INS_L_BLOCK_SIZE = 68,
    N_VOICE_COMMON_CTRL_BLOCK_SIZE = 60,
    N_VOICE_COMMON_ARP_BLOCK_SIZE = 86,
    N_VOICE_ELM_OCS_BLOCK_SIZE = 88,
    N_VOICE_ELM_FILTER_BLOCK_SIZE = 74,
    D_VOICE_COMMON_BLOCK_SIZE = 72,
    D_VOICE_COMMON_REV_BLOCK_SIZE = 38,
    D_VOICE_COMMON_CHO_BLOCK_SIZE = 40,
    D_VOICE_COMMON_INS_A_BLOCK_SIZE = 36,
    D_VOICE_COMMON_INS_B_BLOCK_SIZE = 36,
    D_VOICE_COMMON_INS_L_BLOCK_SIZE = 68,
    D_VOICE_COMMON_CTRL_BLOCK_SIZE = 24,
    D_VOICE_COMMON_ARP_BLOCK_SIZE = 86,
    D_VOICE_KEY_BLOCK_SIZE = 46,
    MULTI_COMMON_BLOCK_SIZE = 80,
    MULTI_COMMON_REV_BLOCK_SIZE = 38,
    MULTI_COMMON_CHO_BLOCK_SIZE = 40,
    MULTI_COMMON_INS_A_BLOCK_SIZE = 36,
    MULTI_COMMON_INS_B_BLOCK_SIZE = 36,
    MULTI_COMMON_MEQ_BLOCK_SIZE = 20,
    MULTI_COMMON_MEF_BLOCK_SIZE = 38,
    MULTI_COMMON_ARP_BLOCK_SIZE = 14,
    MULTI_PART_BLOCK_SIZE = 62,
    MULTI_PART_ARP_BLOCK_SIZE = 72,
    MULTI_AD_PART_BLOCK_SIZE = 8,
    PERF_COMMON_BLOCK_SIZE = 81,
    PERF_COMMON_REV_BLOCK_SIZE = 38,
    PERF_COMMON_CHO_BLOCK_SIZE = 40,
    PERF_COMMON_INS_A_BLOCK_SIZE = 36,
    PERF_COMMON_INS_B_BLOCK_SIZE = 36,
    PERF_COMMON_MEQ_BLOCK_SIZE = 20,
    PERF_COMMON_MEF_BLOCK_SIZE = 38,
    PERF_COMMON_ARP_BLOCK_SIZE = 13,
    PERF_PART_BLOCK_SIZE = 63,
    PERF_PART_ARP_BLOCK_SIZE = 72,
    PERF_AD_PART_BLOCK_SIZE = 8,
    MASTER_COMMON_BLOCK_SIZE = 32,
    MASTER_ZONE_BLOCK_SIZE = 16,
    REMOTE_COMMON_BLOCK_SIZE = 27,
    REMOTE_CONTROLLER_BLOCK_SIZE = 26,
    SYSTEM_COMMON_BLOCK_SIZE = 68,
    SYSTEM_AD_PART_BLOCK_SIZE = 8,
    SYSTEM_AD_INS_A_BLOCK_SIZE = 36,
    SYSTEM_AD_INS_B_BLOCK_SIZE = 36,
    SYSTEM_MEQ_SIZE = 20,
    SYSTEM_MEF_SIZE = 38,
    SYSTEM_USER_QUICK_SETUP_SIZE = 10,
    SYSTEM_SEQ_SIZE = 22,
    SYSTEM_REMOTE_SIZE = 5,
    EDITOR_WAVEARP_NAME_SIZE = 448,
    EDITOR_MULTI_NAME_SIZE = 2560,
    SCREEN_CAP_BLOCK_SIZE = 10240,
};

} // namespace BDA_vst_kelta_keltb
