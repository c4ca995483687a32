// The content server's construction and teardown, its client registry, the
// save/load worker and the progress events.
#include "servers/contsrv/server/Server.h"

#include "servers/contsrv/server/ContentSnapshot.h"

#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/File.h"
#include "servers/contsrv/formats/GenericWaveFile.h"
#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/EvtResult.h"

#include <filesystem>

namespace ContSrv_vst_kelta_keltb {

using EvtSrv_vst_kelta_keltb::EvtBehave_Void;
using EvtSrv_vst_kelta_keltb::EvtPortIndex_Max;

namespace {

bool isFinalProgress(uint32_t progress)
{
    return progress == ProgressValue_End || progress == ProgressValue_CancelEnd ||
           progress == ProgressValue_ErrorEnd;
}

} // namespace

Server::LoadProjectParameter::LoadProjectParameter(uint32_t clientPortIndex, ProjectFile* data, bool ownsData)
    : DataTypeParameter(clientPortIndex, data, ownsData)
{
}

Server::LoadProjectParameter::~LoadProjectParameter() = default;

Server::SaveWaveParameter::SaveWaveParameter(uint32_t clientPortIndex, GenericWaveFile* file,
                                             uint32_t waveformNumber, uint32_t keybankIndex)
    : DataTypeParameter(clientPortIndex, file, true), waveformNumber(waveformNumber), keybankIndex(keybankIndex)
{
}

Server::LoadWaveParameter::LoadWaveParameter(uint32_t clientPortIndex, GenericWaveFile* file,
                                             uint32_t waveformNumber, uint32_t first, uint32_t second)
    : DataTypeParameter(clientPortIndex, file, true), waveformNumber(waveformNumber), first(first), second(second)
{
}

Server::SharedDirectoryListParameter::SharedDirectoryListParameter(uint32_t clientPortIndex, std::string host,
                                                                   std::string user, std::string password)
    : Parameter(clientPortIndex), host(std::move(host)), user(std::move(user)), password(std::move(password))
{
}

Server::FormatParameter::FormatParameter(uint32_t clientPortIndex, const StorageDevice& device,
                                         const std::string& label)
    : Parameter(clientPortIndex), devicePath(device.devicePath), mountPoint(device.mountPoint),
      fileSystem(device.fileSystem), volumeLabel(label)
{
}

Server::Server(EventPortManager* manager, uint16_t multiTemplateCapacity, uint16_t masterCapacity,
               uint16_t performanceCapacity, uint16_t normalVoiceCapacity, uint16_t drumVoiceCapacity,
               uint16_t mixingVoiceCapacity, uint16_t sampleVoiceCapacity, uint16_t waveformCapacity,
               uint16_t arpeggioCapacity, uint16_t patternCapacity, uint16_t songCapacity, uint16_t remoteCapacity,
               const char* presetBaseDirectory, const char* baseDirectory, bool localServer)
    : Interface(manager, multiTemplateCapacity, masterCapacity, performanceCapacity, normalVoiceCapacity,
                drumVoiceCapacity, mixingVoiceCapacity, sampleVoiceCapacity, waveformCapacity, arpeggioCapacity,
                patternCapacity, songCapacity, remoteCapacity, presetBaseDirectory, localServer),
      m_mmsClientPortIndex(EvtPortIndex_Max), m_cmsClientPortIndex(EvtPortIndex_Max),
      m_workDirectory(std::string(baseDirectory ? baseDirectory : "") + "/contents/current/"),
      m_storageDirectory(std::string(baseDirectory ? baseDirectory : "") + "/contents/storage/")
{
    if (model()) {
        clearFavoriteEditFlag();
        setCurrentSongNumber(0);
        setWorkDirectory(m_workDirectory.c_str());
        setStorageDirectory(m_storageDirectory.c_str());
        setPresetDirectory((std::string(presetBaseDirectory ? presetBaseDirectory : "") + "/contents/").c_str());
        setClavierType(1);
        startTables();
    }
    m_storageDeviceManager = std::make_unique<StorageDeviceManager>(m_storageDirectory.c_str());
    m_saveLoadWorker = std::make_unique<UtilSrv_vst_kelta_keltb::Thread>(saveLoadThread, this);
    readFirmwareVersion();
}

Server::~Server()
{
    stopSaveLoadThread();
    m_openProjects.clear();
}

void Server::stopSaveLoadThread()
{
    if (!m_saveLoadWorker)
        return;
    wakeupSaveLoadThread(new Parameter(EvtPortIndex_Max));
    m_saveLoadWorker->join(nullptr);
    m_saveLoadWorker.reset();
}

void Server::startTables()
{
    ContentsServiceModel& contents = *model();
    for (uint16_t i = 0; i < contents.userPerformances.size(); ++i)
        contents.userPerformances[i].contentNumber.set(i, false);
    const _ContentsSizeTable& sizes = sizeTable();
    for (uint16_t i = 0; i < contents.userVoices.size(); ++i) {
        const int drum = i - sizes.normalVoiceCapacity;
        const uint32_t number = i < sizes.normalVoiceCapacity ? 0x3F0900 + (i % 128) + 256 * (i / 128)
                                : drum < sizes.drumVoiceCapacity ? (drum % 128) | 0x3F2800
                                                                 : ContentNumber_Void;
        contents.userVoices[i].contentNumber.set(number, false);
    }
    subscribeVoiceNumbers();
    std::string presets;
    getPresetDirectory(presets);
    const std::pair<PresetContentsTable*, const char*> presetTables[] = {
        {&contents.clickVoices, "click_voice.cfg"},
        {&contents.presetVoices, getConfigurationName(ContType_Voice)},
        {&contents.presetWaveforms, getConfigurationName(ContType_PresetWaveform)},
        {&contents.presetArpeggios, getConfigurationName(ContType_PresetArpeggio)},
        {&contents.presetPatterns, getConfigurationName(ContType_PresetPattern)},
        {&contents.presetSongs, getConfigurationName(ContType_PresetSong)},
        {&contents.presetMultiTemplates, getConfigurationName(ContType_PresetMultiTemplate)},
        {&contents.initialMultiTemplates, getConfigurationName(ContType_InitialMultiTemplate)},
    };
    for (const auto& [table, file] : presetTables)
        reloadConfiguration(*table, presets + file);
    reloadFavoriteFile();
    // Each table is emptied once; a type without an index file loses its
    // data files and gets the index of its empty table.
    for (uint32_t type : {1u, 2u, 3u, 4u, 6u, 7u, 8u, 9u}) {
        Interface::removeContent(type, ModelSrv_vst_kelta_keltb::ModelPartId_Void, true);
        const std::string index = m_workDirectory + getConfigurationName(type);
        if (File::exists(index.c_str())) {
            reloadConfiguration(type, index);
        } else {
            removeContentFiles(type);
            overwriteConfiguration(type, false);
        }
    }
    removeContentAll(ContType_Waveform, false);
    overwriteConfiguration(ContType_Waveform, false);
    removeSampleVoiceContent();
}

uint32_t Server::readFirmwareVersion()
{
    // No firmware release file exists on a desktop host: the text reader of
    // the store yields no line.
    TextFile release("/etc/firmware-release", OpenMode_Read);
    char line[64] = {};
    const auto next = [&] { return release.fgetc(line, sizeof line) ? std::string(line) : std::string(); };
    setFirmwareVersion(next().c_str());
    setKernelVersion(next().c_str());
    setContentsVersion(next().c_str());
    const int n = std::atoi(next().c_str());
    setIdentifyVersion(static_cast<uint8_t>(n < 11 ? 0 : n <= 137 ? n - 10 : 127));
    return ContRes_Success;
}

uint32_t Server::clientId(const char* clientName) const
{
    std::lock_guard<std::mutex> lock(m_clientsMutex);
    for (const auto& [id, name] : m_clients)
        if (clientName && name == clientName)
            return id;
    return 0;
}

unsigned int Server::receiveConnection(const char* client, MemoryHolder* in, MemoryHolder* out)
{
    {
        std::lock_guard<std::mutex> lock(m_clientsMutex);
        m_clients[++m_lastClientId] = client ? client : "";
    }
    return Interface::receiveConnection(client, in, out);
}

void Server::receiveDisconnection(const char* client, MemoryHolder* holder)
{
    {
        // A client that leaves waits for an event on its way to it.
        std::lock_guard<std::recursive_mutex> sending(m_sendMutex);
        std::lock_guard<std::mutex> lock(m_clientsMutex);
        std::erase_if(m_clients, [&](const auto& entry) { return client && entry.second == client; });
    }
    Interface::receiveDisconnection(client, holder);
}

void Server::setClientPortIndex(uint32_t, const char* clientName)
{
    if (!clientName)
        return;
    const uint32_t id = clientId(clientName);
    if (std::string(clientName) == mmsName) {
        m_mmsClientPortIndex = id;
        sendToClient(id, EvtTyp_PostLoadSongChain, nullptr);
        sendToClient(id, EvtTyp_PostLoadSeqChain, nullptr);
    } else if (std::string(clientName) == cmsName) {
        m_cmsClientPortIndex = id;
        MemoryHolder payload(MemoryHolder::PayloadSize_Default);
        payload.write(uint32_t{0});
        sendToClient(id, EvtTyp_PostLoadSystem, &payload);
    }
}

void Server::sendToClient(uint32_t id, uint32_t type, MemoryHolder* payload)
{
    std::lock_guard<std::recursive_mutex> sending(m_sendMutex);
    if (id == EvtPortIndex_Max) {
        sendClientPort(type, payload, nullptr, EvtBehave_Void);
        return;
    }
    std::string name;
    {
        std::lock_guard<std::mutex> lock(m_clientsMutex);
        const auto found = m_clients.find(id);
        if (found == m_clients.end())
            return;
        name = found->second;
    }
    const unsigned int index = getClientPortIndex(name.c_str());
    if (index != EvtPortIndex_Max)
        sendClientPort(index, type, payload, nullptr, EvtBehave_Void);
}

uint32_t Server::nextRequestNumber()
{
    std::lock_guard<std::mutex> lock(m_requestsMutex);
    return ++m_requestNumber;
}

bool Server::isRequestActive(uint32_t requestNumber) const
{
    std::lock_guard<std::mutex> lock(m_requestsMutex);
    return m_activeRequests.count(requestNumber) != 0;
}

void Server::startRequest(uint32_t requestNumber, Parameter* job)
{
    {
        std::lock_guard<std::mutex> lock(m_requestsMutex);
        m_activeRequests.insert(requestNumber);
    }
    wakeupSaveLoadThread(job);
}

void Server::finishRequest(uint32_t requestNumber)
{
    std::lock_guard<std::mutex> lock(m_requestsMutex);
    m_activeRequests.erase(requestNumber);
    m_cancelRequests.erase(requestNumber);
}

bool Server::getCancelFlag(uint32_t requestId)
{
    std::lock_guard<std::mutex> lock(m_requestsMutex);
    return m_cancelRequests.count(requestId) != 0;
}

void Server::sendLoadProgress(uint32_t clientPortIndex, uint32_t requestNumber, uint32_t progress, uint32_t result,
                              uint32_t contentNumber, bool lockSend)
{
    MemoryHolder payload(MemoryHolder::PayloadSize_Default);
    payload.write(requestNumber);
    payload.write(progress);
    payload.write(contentNumber);
    payload.write(result);
    // The request is over before the client hears of it, so that the client
    // may at once close its project or ask again.
    if (isFinalProgress(progress))
        finishRequest(requestNumber);
    if (lockSend) {
        std::lock_guard<std::recursive_mutex> lock(m_modelMutex);
        sendToClient(clientPortIndex, EvtTyp_ProgressLoad, &payload);
    } else {
        sendToClient(clientPortIndex, EvtTyp_ProgressLoad, &payload);
    }
}

void Server::addSampleSave(uint32_t requestNumber, const std::string& temporary, const std::string& target)
{
    std::lock_guard<std::mutex> lock(m_requestsMutex);
    m_sampleSaves[requestNumber] = {temporary, target};
}

std::string Server::sampleSavePath(const std::string& target, uint32_t requestNumber)
{
    return target + "." + std::to_string(requestNumber) + ".part";
}

bool Server::settleSampleSave(uint32_t requestNumber, bool complete)
{
    std::pair<std::string, std::string> paths;
    {
        std::lock_guard<std::mutex> lock(m_requestsMutex);
        const auto found = m_sampleSaves.find(requestNumber);
        if (found == m_sampleSaves.end())
            return true;
        paths = found->second;
        m_sampleSaves.erase(found);
    }
    if (complete && File::replace(paths.first.c_str(), paths.second.c_str()))
        return true;
    File::remove(paths.first.c_str());
    return !complete;
}

void Server::sendSaveProgress(uint32_t clientPort, uint32_t requestId, uint32_t progress, uint32_t result,
                              bool lockSend)
{
    // A sample file is in place (or gone) before the client hears the end.
    if (isFinalProgress(progress) &&
        !settleSampleSave(requestId, progress == ProgressValue_End && result == ContRes_Success)) {
        progress = ProgressValue_ErrorEnd;
        result = ContRes_RenameError;
    }
    MemoryHolder payload(MemoryHolder::PayloadSize_Default);
    payload.write(requestId);
    payload.write(progress);
    payload.write(result);
    if (isFinalProgress(progress))
        finishRequest(requestId);
    if (lockSend) {
        std::lock_guard<std::recursive_mutex> lock(m_modelMutex);
        sendToClient(clientPort, EvtTyp_ProgressSave, &payload);
    } else {
        sendToClient(clientPort, EvtTyp_ProgressSave, &payload);
    }
}

uint32_t Server::sendEventToMmsClientPort(uint32_t eventType, uint32_t clientPortIndex, uint32_t requestNumber,
                                          const char* path, uint32_t a, uint32_t b)
{
    if (m_mmsClientPortIndex == EvtPortIndex_Max)
        return ContRes_DoNothing;
    std::string name;
    {
        std::lock_guard<std::mutex> lock(m_clientsMutex);
        const auto found = m_clients.find(m_mmsClientPortIndex);
        if (found == m_clients.end())
            return ContRes_CanNotConnect;
        name = found->second;
    }
    MemoryHolder payload(MemoryHolder::PayloadSize_Default);
    payload.write(clientPortIndex);
    payload.write(requestNumber);
    payload.writeString(path ? path : "", false);
    payload.write(a);
    payload.write(b);
    std::lock_guard<std::recursive_mutex> sending(m_sendMutex);
    return sendClientPort(getClientPortIndex(name.c_str()), eventType, &payload, nullptr, EvtBehave_Void);
}

void Server::wakeupSaveLoadThread(Parameter* job)
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_parameterQueue.emplace_back(job);
    }
    m_queueCondition.notify_one();
}

void* Server::saveLoadThread(void* argument)
{
    Server& server = *static_cast<Server*>(argument);
    for (;;) {
        std::unique_ptr<Parameter> job;
        {
            std::unique_lock<std::mutex> lock(server.m_queueMutex);
            server.m_queueCondition.wait(lock, [&] { return !server.m_parameterQueue.empty(); });
            job = std::move(server.m_parameterQueue.front());
            server.m_parameterQueue.pop_front();
        }
        if (!job)
            continue;
        const bool stop = !(job->isSaveProjectParameter() || job->isLoadProjectParameter() ||
                            job->isSaveWaveParameter() || job->isLoadWaveParameter() || job->isHostListParameter() ||
                            job->isSharedDirectoryListParameter() || job->isFormatParameter());
        if (stop)
            return nullptr;
        server.runJob(*job);
    }
}

void Server::runJob(Parameter& job)
{
    if (job.isSaveProjectParameter()) {
        auto& save = static_cast<SaveProjectParameter&>(job);
        save.data->setClientPortId(save.clientPortIndex);
        // Deleting the file writes it.
        delete save.data;
        save.data = nullptr;
    } else if (job.isLoadProjectParameter()) {
        load(static_cast<LoadProjectParameter&>(job));
    } else if (job.isSaveWaveParameter()) {
        auto& save = static_cast<SaveWaveParameter&>(job);
        uint32_t progress = 0;
        const uint32_t result =
            saveWaveImage(save.clientPortIndex, save.data, save.waveformNumber, save.keybankIndex, progress);
        if (result != ContRes_Success || progress != ProgressValue_End) {
            // The half-written file goes; a hook that gave up without a final
            // progress leaves the client waiting, so it hears the end here.
            const std::string path = save.data->path();
            const uint32_t requestNumber = save.data->projectId();
            delete save.data;
            save.data = nullptr;
            File::remove(path.c_str());
            if (isRequestActive(requestNumber))
                sendSaveProgress(save.clientPortIndex, requestNumber, ProgressValue_ErrorEnd,
                                 result == ContRes_Success ? ContRes_WriteError : result, true);
        }
    } else if (job.isLoadWaveParameter()) {
        auto& wave = static_cast<LoadWaveParameter&>(job);
        const uint32_t result = loadWaveImage(wave.clientPortIndex, wave.data, wave.leftWaveId, wave.rightWaveId,
                                              wave.waveformNumber, wave.first, wave.second);
        // A hook that ended without a final progress still ends the request.
        if (const uint32_t requestNumber = wave.data->projectId(); isRequestActive(requestNumber))
            sendLoadProgress(wave.clientPortIndex, requestNumber,
                             result == ContRes_Success ? ProgressValue_End : ProgressValue_ErrorEnd, result,
                             wave.waveformNumber, true);
        overwriteConfiguration(ContType_Waveform, true);
        std::lock_guard<std::recursive_mutex> lock(m_modelMutex);
        sendToClient(m_cmsClientPortIndex, EvtTyp_PostLoadWaveform, nullptr);
    } else if (job.isHostListParameter()) {
        getHostList(static_cast<HostListParameter&>(job));
    } else if (job.isSharedDirectoryListParameter()) {
        getSharedDirectoryList(static_cast<SharedDirectoryListParameter&>(job));
    } else if (job.isFormatParameter()) {
        executeStorageDeviceFormat(static_cast<FormatParameter&>(job));
    }
}

} // namespace ContSrv_vst_kelta_keltb
