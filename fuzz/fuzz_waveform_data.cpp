#include "fuzz/FuzzInput.h"
#include "servers/contsrv/formats/WaveformData.h"

#include <algorithm>

using namespace ContSrv_vst_kelta_keltb;

// Takes the input as a waveform file, reads every keybank, then edits the
// table of a writable copy with indices taken from the input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    WaveformFile file(FuzzInput::Path, OpenMode_Read);
    auto waveform = file.makeData<WaveformData>(file.length(), 0, 0);
    if (!waveform)
        return 0;
    std::vector<WaveformData::Keybank> keybanks;
    waveform->getKeybanks(keybanks, 0, std::min<uint16_t>(waveform->getKeybankSum(), 300));
    volatile uint32_t sink = waveform->getFreeKeybankSum() + waveform->getPitchOffsetTableNumber();
    (void)sink;

    WaveformData edit(OpenMode_ReadWrite, static_cast<uint32_t>(size));
    std::copy(data, data + size, edit.payload());
    const uint16_t index = size > 0 ? data[0] : 0;
    WaveformData::Keybank keybank;
    edit.insertKeybank(keybank, index);
    edit.removeKeybank(index / 2);
    edit.copyKeybanks(index / 3, index / 4, index);
    edit.addKeybank(keybank);
    edit.adjustMemorySize();
    return 0;
}
