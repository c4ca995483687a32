/*
 * Passes the requests of a project image's writer or reader on to the server given at construction
 * and returns its answers as they come, so the content rules stay in the server. Progress reports
 * stop here and overwrite two fields. A caller writes an image with this object as the host and
 * then asks writeSucceeded(), which looks at those fields alone, so the question has a meaning
 * only after the writer's last report.
 */
#include "console/files/EditorImageHost.h"

#include "servers/contsrv/files/ContConstants.h"
#include "servers/contsrv/files/ContResult.h"

namespace Console_vst_kelta_keltb {

using namespace ContSrv_vst_kelta_keltb;

bool EditorImageHost::writeSucceeded() const
{
    // Both conditions are needed: an End report can carry an error result, and a success result
    // under another progress value does not tell that the image is whole. The fields are not reset
    // between images, so until a new writer reports, the answer is still about the image before.
    return m_lastProgress == ProgressValue_End && m_lastResult == ContRes_Success;
}

void EditorImageHost::getWorkDirectory(std::string& out, uint32_t type) { m_server.getWorkDirectory(out, type); }

uint32_t EditorImageHost::setEntryInformation(uint32_t type, ProjectFile::EntryElement& entry)
{
    return m_server.setEntryInformation(type, entry);
}

void EditorImageHost::getSampleVoiceName(std::string& name, uint32_t waveformNumber)
{
    m_server.getSampleVoiceName(name, waveformNumber);
}

int EditorImageHost::getContentNumberFromFilename(uint32_t type, const char* fileName)
{
    return m_server.getContentNumberFromFilename(type, fileName);
}

void EditorImageHost::sendSaveProgress(uint32_t, uint32_t, uint32_t progress, uint32_t result, bool)
{
    // A later report replaces an earlier one, so the two fields belong to the same report.
    m_lastProgress = progress;
    m_lastResult = result;
}

bool EditorImageHost::getCancelFlag(uint32_t) { return false; }

uint32_t EditorImageHost::exchangeWaveformNumber(Data& voice, const std::map<uint32_t, uint32_t>& numbers)
{
    return m_server.exchangeWaveformNumber(voice, numbers);
}

uint32_t EditorImageHost::exchangeVoiceName(Data& voice, const char* name)
{
    return m_server.exchangeVoiceName(voice, name);
}

bool EditorImageHost::isUserVoiceInPerformance(Data& performance)
{
    return m_server.isUserVoiceInPerformance(performance);
}

uint32_t EditorImageHost::setWaveInfoToKeybank(WaveformData& waveform, const std::vector<ProjectFile::_WaveInfo>& waves)
{
    return m_server.setWaveInfoToKeybank(waveform, waves);
}

uint32_t EditorImageHost::getWaveInfoFromKeybank(WaveformData& waveform, std::vector<ProjectFile::_WaveInfo>& waves)
{
    return m_server.getWaveInfoFromKeybank(waveform, waves);
}

uint32_t EditorImageHost::sendWaveImageToMemory(void* bytes, unsigned long size, uint32_t waveId,
                                                unsigned long offset)
{
    return m_server.sendWaveImageToMemory(bytes, size, waveId, offset);
}

uint32_t EditorImageHost::receiveWaveImageFromMemory(void* bytes, unsigned long size, uint32_t waveId,
                                                     unsigned long offset)
{
    return m_server.receiveWaveImageFromMemory(bytes, size, waveId, offset);
}

} // namespace Console_vst_kelta_keltb
