#pragma once

#include <cstdint>

namespace ContSrv_vst_kelta_keltb {

// Content numbers.
constexpr uint32_t ContentNumber_Void = 0xFFFFFFFF;
constexpr uint32_t ContentNumber_All = 0xFFFFFFFE;
constexpr uint32_t ContentNumber_Unused = 0xFFFFFFFD;
constexpr uint32_t ContentNumber_Bank1 = 0xFFFFFFFC;
constexpr uint32_t ContentNumber_Bank2 = 0xFFFFFFFB;
constexpr uint32_t ContentNumber_Bank3 = 0xFFFFFFFA;
constexpr uint32_t ContentNumber_Bank4 = 0xFFFFFFF9;
constexpr uint32_t ContentNumber_BankDrum = 0xFFFFFFF8;
constexpr uint32_t ContentNumber_DummyWaveform = 0;
constexpr uint32_t ContentNumber_Temporary = 0x00FFFFFF;

// Progress of a load or save as reported to clients.
constexpr uint32_t ProgressValue_End = 1000;
constexpr uint32_t ProgressValue_CancelEnd = 0xFFFFFFFF;
constexpr uint32_t ProgressValue_ErrorEnd = 0xFFFFFFFE;

// Open modes of content files.
constexpr uint32_t OpenMode_Read = 0;
constexpr uint32_t OpenMode_ReadWrite = 1;
constexpr uint32_t OpenMode_Write = 2;

// A wave image without a place in wave memory.
constexpr uint32_t WaveId_Void = 0xFFFFFFFF;
constexpr uint32_t WaveAddress_Void = 0xFFFFFFFF;

// No project (server request) behind a file.
constexpr uint32_t ProjectId_Void = 0xFFFFFFFF;

} // namespace ContSrv_vst_kelta_keltb
