#pragma once

#include "orv_appcs_export.h"

#include "servers/contsrv/formats/WaveformData.h"

#include <cstddef>
#include <cstdint>

namespace ContSrv_vst_kelta_keltb {

class Data;

// The keybanks of an older-line waveform: 64-byte records, several of whose
// values are nibble words (eight bytes of one hexadecimal digit each, most
// significant first); a stereo keybank takes two records, the second giving
// only the right wave's start address. Sample positions are modulo 2^32.
class ORV_APPCS_EXPORT QzKeybankConverter {
public:
    static constexpr size_t RecordSize = 64;

    struct Tune {
        uint32_t sampleRate;
        int8_t coarseDelta;
        int8_t fineDelta;
    };

    // Appends the keybanks of the u16 big-endian record count and the records
    // at the data's position; a stereo pair counts once. ContRes_ReadError
    // when the count or a record lies beyond the data (the keybanks before it
    // stay appended); keybanks beyond the waveform's room are dropped.
    static uint32_t convertWaveformForSorelQz(Data& source, WaveformData& waveform);
    // Fills every field of the keybank from one record; answers whether the
    // record is the left half of a stereo pair.
    static bool setDetaToWaveformKeybank(WaveformData::Keybank& keybank, const uint8_t* record);
    static void setDetaToWaveformKeybankStereoR(WaveformData::Keybank& keybank, const uint8_t* record);
    // The sampling frequency of the fixed rate nearest to (coarse, fine) and
    // the distance from it; a coarse value 64 or more from every rate gives
    // the first rate and the distance from it.
    static Tune convertTuneToFs(uint8_t coarse, uint8_t fine);
    static uint32_t nibbleWord(const uint8_t* bytes);
};

} // namespace ContSrv_vst_kelta_keltb
