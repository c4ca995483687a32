#pragma once

#include <cstdint>

// The result codes of model jobs and of the handlers of received messages.
// Every code at or above Result_UnknownError (compared unsigned) is a failure.
namespace CMA_vst_kelta_keltb::JOB {

inline constexpr uint32_t Result_Void = 0x00100000;
inline constexpr uint32_t Result_Success = 0x00100001;
inline constexpr uint32_t Result_UnknownError = 0x80100000;
// No job, or no handler, took the event.
inline constexpr uint32_t Result_DoNothing = 0x80100032;
inline constexpr uint32_t Result_OpenContentsError = 0x80110000;
inline constexpr uint32_t Result_NoneArgumentBufferError = 0x80110001;
inline constexpr uint32_t Result_ArgumentError = 0x80110002;
inline constexpr uint32_t Result_CurrentStateError = 0x80110003;
inline constexpr uint32_t Result_VoiceTypeError = 0x80110004;
inline constexpr uint32_t Result_EditCompareModeError = 0x80110005;
inline constexpr uint32_t Result_IllegalContentsNumberError = 0x80110006;
inline constexpr uint32_t Result_MixingVoiceContentsError = 0x80110007;
inline constexpr uint32_t Result_SampleVoiceContentsError = 0x80110008;
inline constexpr uint32_t Result_SampleAuditionError = 0x80110009;
inline constexpr uint32_t Result_MixingVoiceFullError = 0x8011000A;

inline constexpr bool isFailure(uint32_t result)
{
    return result >= Result_UnknownError;
}

} // namespace CMA_vst_kelta_keltb::JOB
