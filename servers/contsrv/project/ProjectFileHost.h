#pragma once

#include "servers/contsrv/project/ProjectFile.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

class Data;
class WaveformData;

// What a project file needs of the content server: where data files live,
// registering extracted contents, save progress and cancellation, and the
// instrument's hooks for voice data and wave memory.
class ProjectFileHost {
public:
    virtual ~ProjectFileHost() = default;

    // The work directory of `type`'s data files, ending in '/'.
    virtual void getWorkDirectory(std::string& out, uint32_t type) = 0;
    // Registers the content of an entry; may give it another number and file
    // name. Anything but ContRes_Success stops the extraction.
    virtual uint32_t setEntryInformation(uint32_t type, ProjectFile::EntryElement& entry) = 0;
    virtual void getSampleVoiceName(std::string& name, uint32_t waveformNumber) = 0;
    virtual int getContentNumberFromFilename(uint32_t type, const char* fileName) = 0;
    virtual void sendSaveProgress(uint32_t clientPort, uint32_t requestId, uint32_t progress, uint32_t result,
                                  bool lock) = 0;
    virtual bool getCancelFlag(uint32_t requestId) = 0;

    virtual uint32_t exchangeWaveformNumber(Data& voice, const std::map<uint32_t, uint32_t>& numbers) = 0;
    virtual uint32_t exchangeVoiceName(Data& voice, const char* name) = 0;
    virtual bool isUserVoiceInPerformance(Data& performance) = 0;
    virtual uint32_t setWaveInfoToKeybank(WaveformData& waveform, const std::vector<ProjectFile::_WaveInfo>& waves) = 0;
    virtual uint32_t getWaveInfoFromKeybank(WaveformData& waveform, std::vector<ProjectFile::_WaveInfo>& waves) = 0;
    virtual uint32_t sendWaveImageToMemory(void* bytes, unsigned long size, uint32_t waveId, unsigned long offset) = 0;
    virtual uint32_t receiveWaveImageFromMemory(void* bytes, unsigned long size, uint32_t waveId,
                                                unsigned long offset) = 0;
};

} // namespace ContSrv_vst_kelta_keltb
