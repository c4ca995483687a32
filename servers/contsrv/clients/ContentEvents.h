/*
 * Gives each message of the content service a fixed number. A client passes one of them as the
 * type argument of ContentRequest::sendSync, ask or sendAsync, which hand it to the server port
 * beside the argument buffer. Sender and receiver must be built with the same values, since
 * renumbering one side alone turns a request into a different one. The values are unique but not
 * contiguous: 18, 19, 28, 29, 33 to 39, 59, 71 to 79 and 91 to 99 have no constant.
 */
#pragma once

#include <cstdint>

namespace ContSrv_vst_kelta_keltb {

// Event types of the content service: requests to "Port_ContentsService"
// and the events the server sends to its clients.
inline constexpr uint32_t EvtTyp_RequestHostList = 0;
// The numbering starts at 0 with a real request, so 0 can't stand for "no event".
inline constexpr uint32_t EvtTyp_RequestSharedDirectoryList = 1;
inline constexpr uint32_t EvtTyp_MountSharedDirectory = 2;
inline constexpr uint32_t EvtTyp_RemountSharedDirectory = 3;
inline constexpr uint32_t EvtTyp_RemountAllSharedDirectory = 4;
inline constexpr uint32_t EvtTyp_UnmountSharedDirectory = 5;
inline constexpr uint32_t EvtTyp_UnmountAllSharedDirectory = 6;
inline constexpr uint32_t EvtTyp_RequestStorageDeviceList = 7;
inline constexpr uint32_t EvtTyp_GetStorageDeviceCapacity = 8;
inline constexpr uint32_t EvtTyp_FormatStorageDevice = 9;
inline constexpr uint32_t EvtTyp_CheckDirectory = 10;
inline constexpr uint32_t EvtTyp_RequestFileList = 11;
inline constexpr uint32_t EvtTyp_MakeDirectory = 12;
inline constexpr uint32_t EvtTyp_RemoveDirectory = 13;
inline constexpr uint32_t EvtTyp_RenameDirectory = 14;
inline constexpr uint32_t EvtTyp_RemoveProject = 15;
inline constexpr uint32_t EvtTyp_RenameProject = 16;
inline constexpr uint32_t EvtTyp_CopyProject = 17;
inline constexpr uint32_t EvtTyp_OpenProject = 20;
inline constexpr uint32_t EvtTyp_RequestContentsList = 21;
inline constexpr uint32_t EvtTyp_LoadContent = 22;
inline constexpr uint32_t EvtTyp_CancelLoad = 23;
inline constexpr uint32_t EvtTyp_CloseProject = 24;
inline constexpr uint32_t EvtTyp_LoadGenericFormat = 25;
inline constexpr uint32_t EvtTyp_LoadFactoryData = 26;
inline constexpr uint32_t EvtTyp_LoadDemoData = 27;
inline constexpr uint32_t EvtTyp_SaveContent = 30;
inline constexpr uint32_t EvtTyp_CancelSave = 31;
inline constexpr uint32_t EvtTyp_SaveGenericFormat = 32;
inline constexpr uint32_t EvtTyp_CopyContent = 40;
inline constexpr uint32_t EvtTyp_RenameContent = 41;
inline constexpr uint32_t EvtTyp_RemoveContent = 42;
inline constexpr uint32_t EvtTyp_MoveContentToUndo = 43;
inline constexpr uint32_t EvtTyp_ExecuteUndoContent = 44;
inline constexpr uint32_t EvtTyp_DestroyUndoContent = 45;
inline constexpr uint32_t EvtTyp_OverwriteConfig = 46;
inline constexpr uint32_t EvtTyp_OverwriteFavoriteFile = 47;
inline constexpr uint32_t EvtTyp_RequestKeybankList = 48;
inline constexpr uint32_t EvtTyp_RequestContentsSize = 49;
inline constexpr uint32_t EvtTyp_ReflectNetworkSetup = 50;
inline constexpr uint32_t EvtTyp_FinishSmfSave = 51;
// This and the next constant lie apart from the other Finish events at 65 to 70, so a range test
// on the number can't pick out the Finish events.
inline constexpr uint32_t EvtTyp_FinishSmfLoad = 52;
inline constexpr uint32_t EvtTyp_SetLastSampleVoice = 53;
inline constexpr uint32_t EvtTyp_RequestLastSampleVoice = 54;
inline constexpr uint32_t EvtTyp_RequestLoadSaveFlag = 55;
inline constexpr uint32_t EvtTyp_SetCurrentMultiNumber = 56;
inline constexpr uint32_t EvtTyp_GetSequencerVoiceSum = 57;
// Differs from EvtTyp_RemoveContent (42) by one letter. Both are plain uint32_t values, so the
// compiler accepts either where the other is meant.
inline constexpr uint32_t EvtTyp_RemoveContents = 58;
inline constexpr uint32_t EvtTyp_ProgressLoad = 60;
inline constexpr uint32_t EvtTyp_ProgressSave = 61;
inline constexpr uint32_t EvtTyp_ChangedStorageDevice = 62;
inline constexpr uint32_t EvtTyp_ReceiveHostList = 63;
inline constexpr uint32_t EvtTyp_ReceiveSharedDirectoryList = 64;
inline constexpr uint32_t EvtTyp_FinishStorageDeviceFormat = 65;
inline constexpr uint32_t EvtTyp_FinishRemoveDirectory = 66;
inline constexpr uint32_t EvtTyp_FinishReflectNetwork = 67;
// No fixed offset links a request to its Finish event: mounting is 2 and 68, 66 apart, while
// unmounting is 5 and 69, 64 apart.
inline constexpr uint32_t EvtTyp_FinishMountSharedDirectory = 68;
inline constexpr uint32_t EvtTyp_FinishUnmountSharedDirectory = 69;
inline constexpr uint32_t EvtTyp_FinishCopyProject = 70;
inline constexpr uint32_t EvtTyp_LoadSongFromSmf = 80;
inline constexpr uint32_t EvtTyp_LoadPatternFromSmf = 81;
inline constexpr uint32_t EvtTyp_SaveSongToSmf = 82;
inline constexpr uint32_t EvtTyp_SavePatternToSmf = 83;
inline constexpr uint32_t EvtTyp_UpdateContents = 84;
inline constexpr uint32_t EvtTyp_PostLoadSystem = 85;
inline constexpr uint32_t EvtTyp_PostLoadSongChain = 86;
inline constexpr uint32_t EvtTyp_PostLoadSeqChain = 87;
inline constexpr uint32_t EvtTyp_PostLoadSongPattern = 88;
inline constexpr uint32_t EvtTyp_PostLoadWaveform = 89;
inline constexpr uint32_t EvtTyp_PostLoadArpeggio = 90;
// The highest number; a table indexed directly by event type would need 101 entries, with a
// default for the unused ones.
inline constexpr uint32_t EvtTyp_CheckCopyVoiceInMultiStore = 100;

} // namespace ContSrv_vst_kelta_keltb
