/*
 * Packs each outcome of a content operation into one 32-bit word, so a plain uint32_t can be
 * returned, stored and compared. Bit 31 separates failures from the two neutral codes, Void and
 * Success, which leave it clear. The codes written as literals carry 0x10 in bits 16 to 30, while
 * those built by contResError carry 0x15, so equal low numbers in the two groups never collide.
 */
#pragma once

#include <cstdint>

namespace ContSrv_vst_kelta_keltb {

// Result codes of the content server. The first six share the values of the
// event server's codes of the same names; the others carry the content
// server's category (21) in bits 16 to 30.
constexpr uint32_t ContSrv_ErrCategory = 21;

// The parts are joined by OR, so n must stay below 0x10000; a larger value would run into the
// category bits. For n = 0x1C the result is 0x80000000 | 0x00150000 | 0x1C = 0x8015001C.
constexpr uint32_t contResError(uint32_t n)
{
    return 0x80000000u | (ContSrv_ErrCategory << 16) | n;
}

constexpr uint32_t ContRes_Void = 0x00100000;
constexpr uint32_t ContRes_Success = 0x00100001;
constexpr uint32_t ContRes_UnknownError = 0x80100000;
constexpr uint32_t ContRes_CanNotConnect = 0x8010000A;
constexpr uint32_t ContRes_TimeOut = 0x8010001E;
// Bit 31 is set here too, so a test of that bit alone counts this code as a failure.
constexpr uint32_t ContRes_DoNothing = 0x80100032;

// Number 0 is a real error, 0x80150000; only the category tells it from ContRes_UnknownError,
// 0x80100000.
constexpr uint32_t ContRes_EmptyContent = contResError(0x00);
constexpr uint32_t ContRes_SequencerMemoryFull = contResError(0x01);
constexpr uint32_t ContRes_ArpeggioMemoryFull = contResError(0x02);
constexpr uint32_t ContRes_WaveMemoryFull = contResError(0x03);
constexpr uint32_t ContRes_KeybankFull = contResError(0x04);
constexpr uint32_t ContRes_WaveformFull = contResError(0x05);
constexpr uint32_t ContRes_MixingVoiceFull = contResError(0x06);
constexpr uint32_t ContRes_SampleVoiceFull = contResError(0x07);
constexpr uint32_t ContRes_BadFileFormat = contResError(0x08);
constexpr uint32_t ContRes_WmdReadError = contResError(0x09);
constexpr uint32_t ContRes_WmdWriteError = contResError(0x0A);
constexpr uint32_t ContRes_CloseError = contResError(0x0B);
constexpr uint32_t ContRes_ModelError = contResError(0x0C);
constexpr uint32_t ContRes_NoEmptyNumber = contResError(0x0D);
constexpr uint32_t ContRes_OpenError = contResError(0x0E);
constexpr uint32_t ContRes_ReadError = contResError(0x0F);
constexpr uint32_t ContRes_SeekError = contResError(0x10);
constexpr uint32_t ContRes_WriteError = contResError(0x11);
constexpr uint32_t ContRes_RemoveError = contResError(0x12);
constexpr uint32_t ContRes_RenameError = contResError(0x13);
constexpr uint32_t ContRes_MountError = contResError(0x14);
constexpr uint32_t ContRes_SymlinkError = contResError(0x15);
constexpr uint32_t ContRes_MakeDirError = contResError(0x16);
constexpr uint32_t ContRes_ChmodError = contResError(0x17);
constexpr uint32_t ContRes_StatError = contResError(0x18);
constexpr uint32_t ContRes_BadDisk = contResError(0x19);
constexpr uint32_t ContRes_DiskFull = contResError(0x1A);
constexpr uint32_t ContRes_DiskWriteProtected = contResError(0x1B);
constexpr uint32_t ContRes_FileNotFound = contResError(0x1C);
constexpr uint32_t ContRes_NotDirectory = contResError(0x1D);
constexpr uint32_t ContRes_IllegalFileName = contResError(0x1E);
constexpr uint32_t ContRes_NotEmptyDirectory = contResError(0x1F);
constexpr uint32_t ContRes_PermissionDenied = contResError(0x20);
constexpr uint32_t ContRes_FileNameTooLong = contResError(0x21);
constexpr uint32_t ContRes_InvalidParameter = contResError(0x22);
constexpr uint32_t ContRes_NoDimmInstalled = contResError(0x23);
constexpr uint32_t ContRes_LoginFailure = contResError(0x24);
constexpr uint32_t ContRes_WaveImageTooLong = contResError(0x25);
constexpr uint32_t ContRes_UseUserVoice = contResError(0x26);
// The numbering jumps from 0x26 to 0x29, so this value cannot be derived by counting on from the
// line before.
constexpr uint32_t ContRes_FileAlreadyExist = contResError(0x29);

} // namespace ContSrv_vst_kelta_keltb
