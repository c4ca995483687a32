#pragma once

#include "orv_appcs_export.h"

#include <cstdint>
#include <map>

namespace ContSrv_vst_kelta_keltb {

class Data;
class WaveformData;

// The entry points of the content converter that the station server's
// conversion hooks choose by content type and older instrument line.
enum class Conversion : uint8_t {
    None, // ContRes_DoNothing, nothing written
    Copy, // the source's payload appended unchanged
    Done, // ContRes_Success, nothing written
    MultiForSorelQz,
    MultiForQ57Qz,
    MultiForSorelVJ,
    MasterForSorelQz,
    MasterForQ57Qz,
    MasterForSorelVJ,
    PerformanceForSorelQz,
    PerformanceForSorelVJ,
    NormalVoiceForSorelQz,
    NormalVoiceForQ57Qz,
    DrumVoiceForSorelQz,
    SampleVoiceForSorelQz,
    VoiceForSorelVJ,
    ArpeggioForSorelQz,
    PatternForSorelQz,
    SongForSorelQz,
    SystemForSorelQz,
    SystemForQ57Qz,
    SystemForSorelVJ,
    SystemForSorelHx,
};

// What the station server needs of the content converter. A conversion
// stops at its first failure and answers that code.
class ORV_APPCS_EXPORT ContentConversions {
public:
    virtual ~ContentConversions() = default;
    // Converts one older record (`source`) into this instrument's content
    // data (`destination`); `conversion` is never None, Copy or Done.
    virtual uint32_t convert(Conversion conversion, Data& source, Data& destination) = 0;
    virtual uint32_t convertWaveformForSorelQz(Data& source, WaveformData& destination) = 0;
    virtual uint32_t exchangeWaveformNumber(Data& voice, const std::map<uint32_t, uint32_t>& numbers) = 0;
    virtual uint32_t exchangeVoiceName(Data& voice, const char* name) = 0;
    virtual uint32_t exchangeMultiName(Data& multi, const char* name) = 0;
    virtual bool isUserVoiceInPerformance(Data& performance) = 0;
};

} // namespace ContSrv_vst_kelta_keltb
