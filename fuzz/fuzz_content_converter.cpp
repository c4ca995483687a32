// Older records through the content converter: the first byte chooses the
// conversion (and, by its top bit, whether user waveforms can be kept), the
// rest is the record or content data.
#include "QuietErrors.h"

#include "model/appcs/ContentConverter.h"
#include "servers/contsrv/files/ContConstants.h"
#include "servers/contsrv/files/Data.h"
#include "servers/contsrv/formats/WaveformData.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPortManager.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

using namespace ContSrv_vst_kelta_keltb;

// Built once: the converter's models take long to build, and one converter
// serves one conversion at a time, as here.
struct Converters {
    Converters()
        : manager(EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly), withoutWaveforms(&manager, 0),
          withWaveforms(&manager, 8)
    {
    }
    EvtSrv_vst_kelta_keltb::EventPortManager manager;
    ContentConverter_vst_kelta_keltb withoutWaveforms;
    ContentConverter_vst_kelta_keltb withWaveforms;
};

constexpr unsigned ConversionSum = static_cast<unsigned>(Conversion::SystemForSorelHx) + 1;
constexpr unsigned FirstConversion = static_cast<unsigned>(Conversion::MultiForSorelQz);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Converters converters;
    if (size == 0)
        return 0;
    ContentConverter_vst_kelta_keltb& converter = data[0] & 0x80 ? converters.withWaveforms : converters.withoutWaveforms;
    const unsigned choice = data[0] & 0x7F;
    const size_t length = std::min<size_t>(size - 1, 1 << 20);
    Data source(OpenMode_ReadWrite, static_cast<uint32_t>(length));
    std::copy(data + 1, data + 1 + length, source.payload());
    Data destination(OpenMode_Write, 0);
    const unsigned operations = ConversionSum - FirstConversion + 5;
    switch (const unsigned operation = choice % operations; operation + FirstConversion) {
    case ConversionSum: {
        WaveformData waveform;
        converter.convertWaveformForSorelQz(source, waveform);
        break;
    }
    case ConversionSum + 1:
        converter.exchangeWaveformNumber(source, {{1, 2}, {5, 0x10009}});
        break;
    case ConversionSum + 2:
        converter.exchangeVoiceName(source, "Fuzzed voice name, long");
        break;
    case ConversionSum + 3:
        converter.exchangeMultiName(source, "Multi");
        break;
    case ConversionSum + 4:
        converter.isUserVoiceInPerformance(source);
        break;
    default:
        converter.convert(static_cast<Conversion>(operation + FirstConversion), source, destination);
        break;
    }
    return 0;
}
