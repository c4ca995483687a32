#include "model/appcs/QzKeybankConverter.h"

#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/Data.h"

#include <cstdlib>

namespace ContSrv_vst_kelta_keltb {

namespace {

struct FixedRate {
    uint8_t coarse;
    uint8_t fine;
    uint32_t frequency;
};

constexpr FixedRate FixedRateTable[] = {
    {65, 123, 48000}, {53, 123, 24000}, {41, 123, 12000}, {29, 123, 6000}, {64, 64, 44100},
    {52, 64, 22050},  {40, 64, 11025},  {28, 64, 5513},   {28, 63, 5512},  {58, 121, 32000},
    {46, 121, 16000}, {34, 121, 8000},  {22, 121, 4000},
};

// Byte positions in an older keybank record.
enum RecordByte : size_t {
    Attenuation = 0,
    CenterNote = 1,
    SampleFineTune = 2,
    LoopTune = 4,
    StartDistance = 6,
    LoopEndDistance = 14,
    WaveStart = 22,
    PlayMode = 30,
    Coefficient = 31,
    LoopFraction = 32,
    NoteLow = 33,
    NoteHigh = 35,
    VelocityLow = 36,
    VelocityHigh = 37,
    TuneCoarse = 38,
    TuneFine = 39,
    LoopStart = 40,
    EndDistance = 48,
    Format = 56,
    Pan = 58,
    Stereo = 59,
    Protect = 60,
};

// Keybank bytes 12 to 18 and 19 (the byte after the byte parameters).
enum KeybankByte : size_t { LoopTuneByte = 12, FormatByte, PlayModeByte, LoopFractionByte, LpcCoefByte, EndMark = 19 };

} // namespace

uint32_t QzKeybankConverter::nibbleWord(const uint8_t* bytes)
{
    uint32_t value = 0;
    for (size_t k = 0; k < 8; ++k)
        value = value * 16 + bytes[k];
    return value;
}

QzKeybankConverter::Tune QzKeybankConverter::convertTuneToFs(uint8_t coarse, uint8_t fine)
{
    for (const FixedRate& rate : FixedRateTable)
        if (rate.coarse == coarse && rate.fine == fine)
            return {rate.frequency, 0, 0};
    const FixedRate* chosen = &FixedRateTable[0];
    int best = 64;
    for (const FixedRate& rate : FixedRateTable)
        if (const int distance = std::abs(int(coarse) - int(rate.coarse)); distance < best) {
            best = distance;
            chosen = &rate;
        }
    return {chosen->frequency, static_cast<int8_t>(coarse - chosen->coarse), static_cast<int8_t>(fine - chosen->fine)};
}

bool QzKeybankConverter::setDetaToWaveformKeybank(WaveformData::Keybank& keybank, const uint8_t* record)
{
    keybank = WaveformData::Keybank{};
    const bool stereo = record[Stereo] != 0;
    keybank.lowKey = record[NoteLow];
    keybank.highKey = record[NoteHigh];
    keybank.lowVelocity = record[VelocityLow] == 0 ? 1 : record[VelocityLow];
    keybank.highVelocity = record[VelocityHigh];
    const auto volume = static_cast<uint8_t>((63 - record[Attenuation]) * 2);
    keybank.level = volume != 0 ? static_cast<uint8_t>(volume | 1) : 0;
    keybank.pan = stereo ? 64 : record[Pan];
    keybank.reserved0[0] = record[Protect];
    keybank.centerKey = record[CenterNote];
    keybank.channels = stereo ? 2 : 1;
    uint8_t* bytes = reinterpret_cast<uint8_t*>(&keybank);
    bytes[LoopTuneByte] = record[LoopTune];
    bytes[FormatByte] = record[Format];
    bytes[PlayModeByte] = static_cast<uint8_t>((record[PlayMode] & 1) * 2 + ((record[Coefficient] >> 6) & 1));
    bytes[LoopFractionByte] = static_cast<uint8_t>(record[LoopFraction] >> 5);
    bytes[LpcCoefByte] = static_cast<uint8_t>((record[Coefficient] >> 1) & 31);
    bytes[EndMark] = 255;

    const Tune tune = convertTuneToFs(record[TuneCoarse], record[TuneFine]);
    keybank.sampleRate = tune.sampleRate;
    const int paired = (record[SampleFineTune] & 0x7F) * 128 + (record[SampleFineTune + 1] & 0x7F);
    const int e = static_cast<uint8_t>((paired - 128) / 2 + 64);
    const int s = e + tune.fineDelta / 2;
    const int coarseOffset = s < 0 ? 63 : s < 128 ? 64 : 65;
    keybank.coarseTune = static_cast<uint8_t>(tune.coarseDelta + coarseOffset);
    keybank.fineTune = static_cast<uint8_t>(s < 0 ? s + 128 : s < 128 ? s : s - 128);

    const uint32_t loopStart = nibbleWord(record + LoopStart);
    keybank.reserved3 = loopStart - nibbleWord(record + StartDistance);
    keybank.loopStartPoint = loopStart;
    keybank.loopEndPoint = loopStart + nibbleWord(record + LoopEndDistance);
    keybank.sampleLength = loopStart + nibbleWord(record + EndDistance);
    keybank.waveAddress[0] = nibbleWord(record + WaveStart);
    return stereo;
}

void QzKeybankConverter::setDetaToWaveformKeybankStereoR(WaveformData::Keybank& keybank, const uint8_t* record)
{
    keybank.waveAddress[1] = nibbleWord(record + WaveStart);
}

uint32_t QzKeybankConverter::convertWaveformForSorelQz(Data& source, WaveformData& waveform)
{
    uint16_t count = 0;
    if (source.read(&count, 1) != 1)
        return ContRes_ReadError;
    for (uint32_t i = 0; i < count; ++i) {
        if (source.payloadSize() - source.payloadPosition() < RecordSize)
            return ContRes_ReadError;
        WaveformData::Keybank keybank;
        const uint8_t* record = source.payload() + source.payloadPosition();
        const bool stereo = setDetaToWaveformKeybank(keybank, record);
        source.seekPayload(source.payloadPosition() + RecordSize);
        if (stereo) {
            if (source.payloadSize() - source.payloadPosition() < RecordSize)
                return ContRes_ReadError;
            setDetaToWaveformKeybankStereoR(keybank, source.payload() + source.payloadPosition());
            source.seekPayload(source.payloadPosition() + RecordSize);
            --count;
        }
        waveform.addKeybank(keybank);
    }
    return ContRes_Success;
}

} // namespace ContSrv_vst_kelta_keltb
