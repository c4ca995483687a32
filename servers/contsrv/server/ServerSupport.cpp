// Keeping the contents model and the index files in step: reloading tables,
// rewriting index files, registering extracted contents, voice checks and
// selections.
#include "servers/contsrv/server/Server.h"

#include "servers/contsrv/clients/ModelValues.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/File.h"
#include "servers/contsrv/formats/Configuration.h"
#include "servers/contsrv/server/PresetIndexImages.h"

#include <algorithm>
#include <cstdio>

namespace ContSrv_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPartId_Void;
namespace Values = ModelValues;

namespace {

uint32_t numberOf(const _ContentInfo& record)
{
    return record.number;
}

uint32_t numberOf(const ProjectFile::EntryElement& entry)
{
    return entry.number;
}

} // namespace

void Server::getWorkDirectory(std::string& out, uint32_t type)
{
    out = m_workDirectory + getSubDirectoryName(type);
}

int Server::getContentNumberFromFilename(uint32_t type, const char* fileName)
{
    return Interface::getContentNumberFromFilename(type, fileName);
}

void Server::getSampleVoiceName(std::string& name, uint32_t waveformNumber)
{
    char text[32];
    std::snprintf(text, sizeof text, "272:Waveform %04u", waveformNumber);
    name = text;
}

void Server::reloadConfiguration(PresetContentsTable& table, const std::string& path)
{
    if (!File::exists(path.c_str()))
        return;
    // The image may be shared with the other servers of the process: its
    // elements are copied into this server's own table.
    const std::shared_ptr<const PresetTableImage> image = PresetIndexImages::process().image(path);
    const auto count = static_cast<uint16_t>(std::min<size_t>(image->size(), table.getElementSum()));
    table.setElements(image->data(), count);
}

void Server::reloadConfiguration(uint32_t type, const std::string& path)
{
    if (!File::exists(path.c_str()))
        return;
    // A file that holds the bytes of its last reading is not parsed again.
    const std::shared_ptr<const IndexReadings::Records> records = m_indexReadings.read(path);
    std::lock_guard<std::recursive_mutex> lock(m_modelMutex);
    for (const _ContentInfo& record : *records) {
        uint32_t result = 0;
        if (addContentInformation(type, record, result) == ModelPartId_Void)
            break;
    }
}

void Server::reloadFavoriteFile()
{
    if (!model())
        return;
    PresetContentsTable& voices = model()->presetVoices;
    DataFile file((m_workDirectory + contentTypeNames(ContType_Favorite).dataFilePattern).c_str(), OpenMode_Read);
    const std::unique_ptr<Data> data = file.isOpen() ? file.openData() : nullptr;
    const uint16_t count = voices.getElementSum();
    for (uint16_t i = 0; i < count; ++i) {
        _PresetContentInfo element;
        voices.get(element, i, false);
        element.favoriteFlag = data && i < data->payloadSize() ? data->payload()[i] : 0;
        voices.currentIndex = i;
        voices.set(element, i, false);
    }
    overwriteFavoriteEditFlag(ContType_Voice);
}

uint32_t Server::findContentRecord(uint32_t type, uint32_t number, uint16_t& row, _ContentInfo& record)
{
    row = getContentId(type, number);
    if (row == ModelPartId_Void)
        return ContRes_DoNothing;
    return getContentInformation(type, row, record);
}

uint32_t Server::getContentInfoList(uint32_t type, std::vector<_ContentInfo>& list)
{
    if (!model())
        return ContRes_ModelError;
    UserContentsTable* table = userTable(type);
    if (!table)
        return ContRes_DoNothing;
    return getContentInfoList(*table, list, false, 0, ModelPartId_Void);
}

uint32_t Server::overwriteConfigurationFile(uint32_t type)
{
    std::vector<_ContentInfo> list;
    if (type < ContType_MultiTemplate || type > ContType_Remote || getContentInfoList(type, list) != ContRes_Success)
        return ContRes_DoNothing;
    // The list is handed to the file, not copied.
    Configuration_vst_kelta_keltb index((m_workDirectory + getConfigurationName(type)).c_str(), OpenMode_Write);
    return index.setContentInfo(&list);
}

void Server::overwriteConfiguration(uint32_t type, bool lockSend)
{
    if (overwriteConfigurationFile(type) != ContRes_Success)
        return;
    MemoryHolder payload(MemoryHolder::PayloadSize_Default);
    payload.write(type);
    if (lockSend) {
        std::lock_guard<std::recursive_mutex> lock(m_modelMutex);
        sendToClient(EvtSrv_vst_kelta_keltb::EvtPortIndex_Max, EvtTyp_UpdateContents, &payload);
    } else {
        sendToClient(EvtSrv_vst_kelta_keltb::EvtPortIndex_Max, EvtTyp_UpdateContents, &payload);
    }
}

uint32_t Server::removeContentAll(uint32_t type, bool)
{
    removeContentFiles(type);
    std::lock_guard<std::recursive_mutex> lock(m_modelMutex);
    return Interface::removeContent(type, ModelPartId_Void, true);
}

void Server::removeContentFiles(uint32_t type)
{
    if (*getConfigurationName(type))
        File::remove((m_workDirectory + getConfigurationName(type)).c_str());
    File::remove((m_workDirectory + getSubDirectoryName(type) + "*").c_str());
}

uint32_t Server::removeSampleVoiceContent()
{
    if (!model())
        return ContRes_ModelError;
    const _ContentsSizeTable& sizes = sizeTable();
    const uint16_t first = static_cast<uint16_t>(sizes.normalVoiceCapacity + sizes.drumVoiceCapacity +
                                                 sizes.mixingVoiceCapacity);
    uint32_t result = ContRes_Success;
    for (uint32_t index = first; index < uint32_t(first) + sizes.sampleVoiceCapacity; ++index) {
        _ContentInfo record;
        if (getContentInformation(ContType_Voice, static_cast<uint16_t>(index), record) != ContRes_Success)
            continue;
        removeDataFile((getSubDirectoryName(ContType_Voice) + record.fileName).c_str());
        std::lock_guard<std::recursive_mutex> lock(m_modelMutex);
        if ((result = Interface::removeContent(ContType_Voice, static_cast<uint16_t>(index), true)) != ContRes_Success)
            return result;
    }
    return result;
}

void Server::reloadAllConfiguration()
{
    constexpr uint32_t Types[] = {1, 2, 3, 4, 6, 7, 8, 9, 5};
    std::vector<std::string> paths;
    for (uint32_t type : Types)
        paths.push_back(m_workDirectory + getConfigurationName(type));
    paths.push_back(m_workDirectory + contentTypeNames(ContType_Favorite).dataFilePattern);
    {
        std::lock_guard<std::recursive_mutex> lock(m_modelMutex);
        if (model() && m_configurationStamp.isCurrent(*model(), paths))
            return;
    }
    // Taken before the files are read: a file rewritten meanwhile differs
    // from its stamp, and the next reload reads it again.
    ConfigurationStamp::Sources sources = ConfigurationStamp::readSources(paths);
    {
        std::lock_guard<std::recursive_mutex> lock(m_modelMutex);
        for (uint32_t type : Types)
            Interface::removeContent(type, ModelPartId_Void, true);
    }
    for (size_t i = 0; i < std::size(Types); ++i)
        reloadConfiguration(Types[i], paths[i]);
    reloadFavoriteFile();
    std::lock_guard<std::recursive_mutex> lock(m_modelMutex);
    if (model())
        m_configurationStamp.note(*model(), model()->changeCount(), std::move(sources));
}

uint32_t Server::setEntryInformation(uint32_t type, ProjectFile::EntryElement& entry)
{
    if (type < ContType_MultiTemplate || type > ContType_Remote) {
        if (entry.number == ContentNumber_Unused)
            return ContRes_DoNothing;
        createDataFilename(type, entry.number, entry.fileName);
        return ContRes_Success;
    }
    if (entry.number == ContentNumber_Temporary) {
        createTemporaryFilename(type, entry.fileName);
        return ContRes_Success;
    }
    _ContentInfo record{entry.number, entry.name, "", entry.favoriteFlag, entry.relatedNames};
    uint32_t result = ContRes_Void;
    std::lock_guard<std::recursive_mutex> lock(m_modelMutex);
    if (addContentInformation(type, record, result) != ModelPartId_Void) {
        entry.fileName = record.fileName;
        entry.number = record.number;
        if (type == ContType_Voice)
            if (const uint32_t owner = addSongPatternInformation(record); owner != 0)
                overwriteConfiguration(owner, false);
    }
    return result;
}

template <typename Record>
uint32_t Server::checkVoiceContentSum(const std::vector<Record>& records, _VoiceType voiceType, uint32_t number)
{
    if (!model())
        return ContRes_ModelError;
    unsigned long mixing = 0;
    unsigned long sample = 0;
    for (const Record& record : records) {
        const uint32_t c = numberOf(record);
        if ((c & 0xFFFF8000) == 0x3F8000)
            ++((c & 0x80) ? mixing : sample);
    }
    if (mixing == 0 && sample == 0)
        return ContRes_Success;
    uint32_t low = 0;
    uint32_t high = 0;
    getVoiceContentNumberLimit(voiceType, number, low, high);
    const auto staysOutside = [&](uint32_t c) {
        return (c >= 0x3F8000 && c < low) || (c > high && c <= 0x3FFFFF);
    };
    UserContentsTable& voices = model()->userVoices;
    const _ContentsSizeTable& sizes = sizeTable();
    const uint32_t firstMixing = sizes.normalVoiceCapacity + sizes.drumVoiceCapacity;
    const uint32_t firstSample = firstMixing + sizes.mixingVoiceCapacity;
    const uint32_t end = firstSample + sizes.sampleVoiceCapacity;
    for (uint32_t slot = firstMixing; slot < end && slot < voices.size(); ++slot)
        if (staysOutside(Values::read<unsigned int>(voices[static_cast<uint16_t>(slot)].contentNumber)))
            ++(slot < firstSample ? mixing : sample);
    if (mixing > getMixingVoiceCapacity(0))
        return ContRes_MixingVoiceFull;
    if (sample > getSampleVoiceCapacity(0))
        return ContRes_SampleVoiceFull;
    return ContRes_Success;
}

template ORV_CONTSRV_EXPORT uint32_t Server::checkVoiceContentSum<_ContentInfo>(const std::vector<_ContentInfo>&,
                                                                                _VoiceType, uint32_t);
template ORV_CONTSRV_EXPORT uint32_t Server::checkVoiceContentSum<ProjectFile::EntryElement>(
    const std::vector<ProjectFile::EntryElement>&, _VoiceType, uint32_t);

void Server::getUnusedWaveformList(std::deque<uint32_t>& out)
{
    if (!model())
        return;
    UserContentsTable& waveforms = model()->userWaveforms;
    for (uint16_t k = 1; k < waveforms.size(); ++k)
        if (Values::read<unsigned int>(waveforms[k].contentNumber) == ContentNumber_Void)
            out.push_back(k);
}

uint32_t Server::selectVoiceWave(std::vector<_ContentInfo>& voices, std::vector<_ContentInfo>& waves,
                                 _VoiceType voiceType, uint32_t number)
{
    if (!model())
        return ContRes_ModelError;
    getContentInfoList(model()->userVoices, voices, false, 0, ModelPartId_Void);
    getContentInfoList(model()->userWaveforms, waves, false, 0, ModelPartId_Void);
    uint32_t low = 0;
    uint32_t high = 0;
    getVoiceContentNumberLimit(voiceType, number, low, high);
    std::erase_if(voices, [&](const _ContentInfo& voice) { return voice.number < low || voice.number > high; });
    std::set<uint32_t> used;
    for (_ContentInfo& voice : voices) {
        std::erase_if(voice.relatedFiles, [&](const std::string& name) {
            const auto found = std::find_if(waves.begin(), waves.end(),
                                            [&](const _ContentInfo& wave) { return wave.fileName == name; });
            if (found == waves.end())
                return true;
            used.insert(found->number);
            return false;
        });
    }
    std::erase_if(waves, [&](const _ContentInfo& wave) { return !used.count(wave.number); });
    return ContRes_Success;
}

} // namespace ContSrv_vst_kelta_keltb
