#pragma once

#include "servers/contsrv/project/ProjectFileHost.h"

#include <cstdint>

namespace Console_vst_kelta_keltb {

// The content server as the host of a project image the editor writes or
// reads in memory: every hook goes to the server, except the save progress,
// which no client waits for: it is kept here, so that the writer's outcome
// can be asked after the image is written. Nothing is ever cancelled.
class EditorImageHost : public ContSrv_vst_kelta_keltb::ProjectFileHost {
public:
    explicit EditorImageHost(ContSrv_vst_kelta_keltb::ProjectFileHost& server) : m_server(server) {}

    // Whether the last image written ended complete.
    bool writeSucceeded() const;

    void getWorkDirectory(std::string& out, uint32_t type) override;
    uint32_t setEntryInformation(uint32_t type, ContSrv_vst_kelta_keltb::ProjectFile::EntryElement& entry) override;
    void getSampleVoiceName(std::string& name, uint32_t waveformNumber) override;
    int getContentNumberFromFilename(uint32_t type, const char* fileName) override;
    void sendSaveProgress(uint32_t clientPort, uint32_t requestId, uint32_t progress, uint32_t result,
                          bool lock) override;
    bool getCancelFlag(uint32_t requestId) override;
    uint32_t exchangeWaveformNumber(ContSrv_vst_kelta_keltb::Data& voice,
                                    const std::map<uint32_t, uint32_t>& numbers) override;
    uint32_t exchangeVoiceName(ContSrv_vst_kelta_keltb::Data& voice, const char* name) override;
    bool isUserVoiceInPerformance(ContSrv_vst_kelta_keltb::Data& performance) override;
    uint32_t setWaveInfoToKeybank(ContSrv_vst_kelta_keltb::WaveformData& waveform,
                                  const std::vector<ContSrv_vst_kelta_keltb::ProjectFile::_WaveInfo>& waves) override;
    uint32_t getWaveInfoFromKeybank(ContSrv_vst_kelta_keltb::WaveformData& waveform,
                                    std::vector<ContSrv_vst_kelta_keltb::ProjectFile::_WaveInfo>& waves) override;
    uint32_t sendWaveImageToMemory(void* bytes, unsigned long size, uint32_t waveId, unsigned long offset) override;
    uint32_t receiveWaveImageFromMemory(void* bytes, unsigned long size, uint32_t waveId,
                                        unsigned long offset) override;

private:
    ContSrv_vst_kelta_keltb::ProjectFileHost& m_server;
    uint32_t m_lastProgress = 0;
    uint32_t m_lastResult = 0;
};

} // namespace Console_vst_kelta_keltb
