// Keybank wave information and the wave memory the station models.
#include "model/appcs/StationServer.h"

#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/formats/WaveformData.h"

namespace ContSrv_vst_kelta_keltb {

// Hands out the waves to the keybanks in order, two to a stereo keybank and one to any other. With
// four waves and keybanks of 1, 2 and 1 channels, `next` goes 0, 1, 3, 4 and the loop ends.
// Keybanks after the last wave keep their values, and an empty list succeeds without a read.
uint32_t StationServer::setWaveInfoToKeybank(WaveformData& waveform, const std::vector<ProjectFile::_WaveInfo>& waves)
{
    size_t next = 0;
    for (uint16_t index = 0; next < waves.size(); ++index) {
        // Waves are left over but no keybank is, so the list does not belong to this waveform.
        if (index >= waveform.getKeybankSum())
            return ContRes_BadFileFormat;
        WaveformData::Keybank keybank;
        if (const uint32_t result = waveform.getKeybank(keybank, index); result != ContRes_Success)
            return result;
        const size_t used = keybank.channels == 2 ? 2 : 1;
        // A stereo keybank with a single wave left is refused. Keybanks set in earlier rounds stay
        // changed.
        if (next + used > waves.size())
            return ContRes_BadFileFormat;
        for (size_t channel = 0; channel < used; ++channel) {
            keybank.waveAddress[channel] = waves[next + channel].waveAddress;
            keybank.waveId[channel] = waves[next + channel].waveId;
        }
        if (const uint32_t result = waveform.setKeybank(keybank, index); result != ContRes_Success)
            return result;
        next += used;
    }
    return ContRes_Success;
}

uint32_t StationServer::getWaveInfoFromKeybank(WaveformData& waveform, std::vector<ProjectFile::_WaveInfo>& waves)
{
    waves.clear();
    for (uint16_t index = 0; index < waveform.getKeybankSum(); ++index) {
        WaveformData::Keybank keybank;
        if (const uint32_t result = waveform.getKeybank(keybank, index); result != ContRes_Success)
            return result;
        // Counts channels as setWaveInfoToKeybank() does, so a list taken here fits the same
        // keybanks again in the same order.
        for (int channel = 0; channel < (keybank.channels == 2 ? 2 : 1); ++channel) {
            const uint32_t id = keybank.waveId[channel];
            // Size and address are worked out from the id, not read from the keybank. With the
            // methods below, id 4096 gives size 0 and address 4096.
            waves.push_back({getWaveSize(id), id, getWaveAddress(id)});
        }
    }
    return ContRes_Success;
}

uint32_t StationServer::sendWaveImageToMemory(void*, unsigned long, uint32_t, unsigned long)
{
    return ContRes_Success;
}

uint32_t StationServer::receiveWaveImageFromMemory(void*, unsigned long, uint32_t, unsigned long)
{
    return ContRes_Success;
}

unsigned long StationServer::getDimmSize()
{
    return DimmSize;
}

// Equals getDimmSize(), because no wave is ever counted as using the memory.
unsigned long StationServer::getUnusedDimmSize()
{
    return DimmSize;
}

void StationServer::clearDimm()
{
}

// The id is the byte size itself and nothing is reserved for it, which is why releaseWaveId() has
// nothing to give back. Waves of equal size share an id.
uint32_t StationServer::getWaveId(unsigned long byteSize)
{
    return static_cast<uint32_t>(byteSize);
}

uint32_t StationServer::getWaveAddress(uint32_t waveId)
{
    return waveId;
}

unsigned long StationServer::getWaveSize(uint32_t)
{
    return 0;
}

void StationServer::releaseWaveId(uint32_t)
{
}

uint32_t StationServer::initializeFenlinkDriver()
{
    return ContRes_Success;
}

} // namespace ContSrv_vst_kelta_keltb
