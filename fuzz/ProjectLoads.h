#pragma once

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/project/ProjectFile.h"

#include <vector>

// Loads every waveform of a project file with its wave images, as the content
// server's load does, each image with a wave id of its own.
inline void loadAllWaveforms(ContSrv_vst_kelta_keltb::ProjectFile& file)
{
    using namespace ContSrv_vst_kelta_keltb;
    std::vector<ProjectFile::EntryElement> waveforms, images;
    file.getEntryList(waveforms, ContType_Waveform, ContentNumber_All);
    file.getEntryList(images, ContType_WaveImage, ContentNumber_All);
    uint32_t waveId = 0;
    for (ProjectFile::EntryElement& image : images)
        for (ProjectFile::_WaveInfo& wave : image.waveInfos)
            wave.waveId = waveId++;
    file.loadWaveData(waveforms, images);
}
