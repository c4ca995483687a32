#pragma once

#include "orv_contsrv_export.h"

#include "servers/contsrv/clients/ContentEvents.h"
#include "servers/contsrv/clients/Interface.h"
#include "servers/contsrv/formats/IndexReadings.h"
#include "servers/contsrv/project/ProjectFile.h"
#include "servers/contsrv/project/ProjectFileHost.h"
#include "servers/contsrv/server/ConfigurationStamp.h"
#include "servers/contsrv/server/StorageDevice.h"
#include "servers/evtsrv/EvtBehave.h"
#include "servers/utilsrv/Thread.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

class ContentSnapshot;
class GenericWaveFile;
class WaveformData;

// The content server: serves "Port_ContentsService" and the contents model,
// answers the requests of its clients on their threads, and runs project and
// sample loads and saves, host and share listings and storage formatting on
// one save/load worker, which reports progress to the requester by events.
//
// The hooks (virtual operations after setClientPortIndex) are where an
// instrument-specific subclass supplies wave memory, conversions, network
// shares and storage devices; the defaults do nothing, answer
// ContRes_DoNothing, and never format or erase a device.
//
// Paths that clients send are confined to the storage directory. Locks: one
// short lock guards the worker's queue, one the sets of running and
// cancelled requests; a recursive lock serialises changes of the contents
// model between request threads and the worker and is the lock held around
// notifications. No event is sent while the queue or request lock is held.
// docs/threads.md places these in the process's one lock order.
class ORV_CONTSRV_EXPORT Server : public Interface, public ProjectFileHost {
public:
    using _LoadType = uint32_t;
    using _LoadSystemType = uint32_t;
    using _SaveType = uint32_t;

    // Jobs of the save/load worker. A plain Parameter is the stop job.
    class ORV_CONTSRV_EXPORT Parameter {
    public:
        explicit Parameter(uint32_t clientPortIndex) : clientPortIndex(clientPortIndex) {}
        virtual ~Parameter() = default;
        virtual bool isSaveProjectParameter() const { return false; }
        virtual bool isLoadProjectParameter() const { return false; }
        virtual bool isSaveWaveParameter() const { return false; }
        virtual bool isLoadWaveParameter() const { return false; }
        virtual bool isHostListParameter() const { return false; }
        virtual bool isSharedDirectoryListParameter() const { return false; }
        virtual bool isFormatParameter() const { return false; }

        uint32_t clientPortIndex;
    };

    template <typename T> class DataTypeParameter : public Parameter {
    public:
        DataTypeParameter(uint32_t clientPortIndex, T* data, bool ownsData)
            : Parameter(clientPortIndex), data(data), ownsData(ownsData)
        {
        }
        ~DataTypeParameter() override
        {
            if (ownsData)
                delete data;
        }
        T* data;
        bool ownsData;
    };

    class ORV_CONTSRV_EXPORT SaveProjectParameter : public DataTypeParameter<ProjectFile> {
    public:
        using DataTypeParameter::DataTypeParameter;
        bool isSaveProjectParameter() const override { return true; }
    };

    class ORV_CONTSRV_EXPORT LoadProjectParameter : public DataTypeParameter<ProjectFile> {
    public:
        LoadProjectParameter(uint32_t clientPortIndex, ProjectFile* data, bool ownsData);
        ~LoadProjectParameter() override;
        bool isLoadProjectParameter() const override { return true; }

        // The contents before the load changed them.
        std::unique_ptr<ContentSnapshot> snapshot;
        std::map<uint32_t, std::vector<ProjectFile::EntryElement>> loadMap;
        std::map<uint32_t, uint32_t> waveformNumberMap;
        uint32_t contentNumber = ContentNumber_Void;
        _LoadSystemType loadSystemType = 0;
        bool checkSequencerMemory = false;
        bool checkUserVoice = false;
    };

    class ORV_CONTSRV_EXPORT SaveWaveParameter : public DataTypeParameter<GenericWaveFile> {
    public:
        SaveWaveParameter(uint32_t clientPortIndex, GenericWaveFile* file, uint32_t waveformNumber,
                          uint32_t keybankIndex);
        bool isSaveWaveParameter() const override { return true; }
        uint32_t waveformNumber;
        uint32_t keybankIndex;
    };

    class ORV_CONTSRV_EXPORT LoadWaveParameter : public DataTypeParameter<GenericWaveFile> {
    public:
        LoadWaveParameter(uint32_t clientPortIndex, GenericWaveFile* file, uint32_t waveformNumber, uint32_t first,
                          uint32_t second);
        bool isLoadWaveParameter() const override { return true; }
        uint32_t leftWaveId = WaveId_Void;
        uint32_t rightWaveId = WaveId_Void;
        uint32_t waveformNumber;
        uint32_t first;
        uint32_t second;
    };

    class ORV_CONTSRV_EXPORT HostListParameter : public Parameter {
    public:
        using Parameter::Parameter;
        bool isHostListParameter() const override { return true; }
    };

    class ORV_CONTSRV_EXPORT SharedDirectoryListParameter : public Parameter {
    public:
        SharedDirectoryListParameter(uint32_t clientPortIndex, std::string host, std::string user,
                                     std::string password);
        bool isSharedDirectoryListParameter() const override { return true; }
        std::string host;
        std::string user;
        std::string password;
    };

    class ORV_CONTSRV_EXPORT FormatParameter : public Parameter {
    public:
        FormatParameter(uint32_t clientPortIndex, const StorageDevice& device, const std::string& label);
        bool isFormatParameter() const override { return true; }
        std::string devicePath;
        std::string mountPoint;
        StorageDevice::_FileSystem fileSystem;
        std::string volumeLabel;
    };

    static constexpr const char* cmsName = "Port_CmsWork";
    static constexpr const char* mmsName = "Port_MmsWork";
    // The all-data, voice, sequence-chain and voice-editor project files.
    static constexpr const char* ProjectExtension_All = ".V2B";
    static constexpr const char* ProjectExtension_Voice = ".V2V";
    static constexpr const char* ProjectExtension_SeqChain = ".V2C";
    static constexpr const char* ProjectExtension_VoiceEditor = ".V2E";
    static constexpr const char* ProjectName_FactoryData = "Factory.V2B";

    Server(EventPortManager* manager, uint16_t multiTemplateCapacity, uint16_t masterCapacity,
           uint16_t performanceCapacity, uint16_t normalVoiceCapacity, uint16_t drumVoiceCapacity,
           uint16_t mixingVoiceCapacity, uint16_t sampleVoiceCapacity, uint16_t waveformCapacity,
           uint16_t arpeggioCapacity, uint16_t patternCapacity, uint16_t songCapacity, uint16_t remoteCapacity,
           const char* presetBaseDirectory, const char* baseDirectory, bool localServer);
    // Runs every queued job, then stops the worker.
    ~Server() override;

    unsigned int receiveMain(const char* client, unsigned int type, MemoryHolder* request,
                             MemoryHolder* reply) override;
    void setClientPortIndex(uint32_t index, const char* clientName) override;
    unsigned int receiveConnection(const char* client, MemoryHolder* in, MemoryHolder* out) override;
    void receiveDisconnection(const char* client, MemoryHolder* holder) override;

    // Hooks.
    virtual uint32_t convertFromSorelHx(uint32_t type, Data& source, Data& destination);
    virtual uint32_t convertFromSorelQz(uint32_t type, Data& source, Data& destination);
    virtual uint32_t convertFromQ57Qz(uint32_t type, Data& source, Data& destination);
    virtual uint32_t convertFromSorelVJV100(uint32_t type, Data& source, Data& destination);
    virtual uint32_t convertFromSorelVJV110(uint32_t type, Data& source, Data& destination);
    virtual uint32_t convertFromSorelRackVJ(uint32_t type, Data& source, Data& destination);
    virtual uint32_t convertWaveformFromSorelQz(Data& source, WaveformData& destination);
    uint32_t exchangeWaveformNumber(Data& voice, const std::map<uint32_t, uint32_t>& numbers) override;
    uint32_t exchangeVoiceName(Data& voice, const char* name) override;
    virtual uint32_t exchangeMultiName(Data& multi, const char* name);
    bool isUserVoiceInPerformance(Data& performance) override;
    uint32_t setWaveInfoToKeybank(WaveformData& waveform, const std::vector<ProjectFile::_WaveInfo>& waves) override;
    uint32_t getWaveInfoFromKeybank(WaveformData& waveform, std::vector<ProjectFile::_WaveInfo>& waves) override;
    uint32_t sendWaveImageToMemory(void* bytes, unsigned long size, uint32_t waveId, unsigned long offset) override;
    uint32_t receiveWaveImageFromMemory(void* bytes, unsigned long size, uint32_t waveId,
                                        unsigned long offset) override;
    virtual uint32_t mountSharedDirectory(const char* host, const char* share, const char* storageDirectory,
                                          const char* user, const char* password);
    virtual uint32_t remountSharedDirectory(const char* path);
    virtual uint32_t unmountSharedDirectory(const char* host, const char* share, const char* storageDirectory);
    virtual uint32_t getHostList(std::vector<std::string>& hosts);
    virtual uint32_t getSharedDirectoryList(const char* host, const char* user, const char* password,
                                            std::vector<std::string>& shares);
    virtual uint32_t getStorageDeviceCapacity(const char* directory, unsigned long& total, unsigned long& free);
    // The default refuses: formatting a device belongs to the instrument.
    virtual uint32_t executeStorageDeviceFormat(const char* devicePath, const char* mountPoint,
                                                const char* volumeLabel, StorageDevice::_FileSystem fileSystem);
    virtual uint32_t encodeFileListElement(MemoryHolder& reply, const std::string& directory, const char* name);
    virtual ProjectFile* createProjectFile(const char* path, uint32_t openMode, uint32_t requestNumber,
                                           uint32_t& result);
    virtual uint32_t loadWaveImage(uint32_t clientPortIndex, GenericWaveFile* file, uint32_t leftWaveId,
                                   uint32_t rightWaveId, uint32_t waveformNumber, uint32_t first, uint32_t second);
    virtual uint32_t saveWaveImage(uint32_t clientPortIndex, GenericWaveFile* file, uint32_t waveformNumber,
                                   uint32_t keybankIndex, uint32_t& progress);
    virtual unsigned long getDimmSize();
    virtual unsigned long getUnusedDimmSize();
    virtual void clearDimm();
    virtual uint32_t getWaveId(unsigned long byteSize);
    virtual uint32_t getWaveAddress(uint32_t waveId);
    virtual unsigned long getWaveSize(uint32_t waveId);
    virtual void releaseWaveId(uint32_t waveId);
    virtual uint32_t reflectNetworkSetup(bool enable);
    virtual uint32_t initializeFenlinkDriver();

    // Worker and progress.
    void wakeupSaveLoadThread(Parameter* job);
    void sendLoadProgress(uint32_t clientPortIndex, uint32_t requestNumber, uint32_t progress, uint32_t result,
                          uint32_t contentNumber, bool lockSend);
    void sendSaveProgress(uint32_t clientPort, uint32_t requestId, uint32_t progress, uint32_t result,
                          bool lockSend) override;
    bool getCancelFlag(uint32_t requestId) override;
    // A sample file save writes beside its target; its final progress puts
    // the file in place when the save ended complete and drops it otherwise.
    void addSampleSave(uint32_t requestNumber, const std::string& temporary, const std::string& target);
    // The file a sample save of that request number writes before it is
    // put in place.
    static std::string sampleSavePath(const std::string& target, uint32_t requestNumber);
    uint32_t sendEventToMmsClientPort(uint32_t eventType, uint32_t clientPortIndex, uint32_t requestNumber,
                                      const char* path, uint32_t a, uint32_t b);

    // Tables, index files and data files.
    void getWorkDirectory(std::string& out, uint32_t type) override;
    using Interface::getWorkDirectory;
    uint32_t setEntryInformation(uint32_t type, ProjectFile::EntryElement& entry) override;
    void getSampleVoiceName(std::string& name, uint32_t waveformNumber) override;
    int getContentNumberFromFilename(uint32_t type, const char* fileName) override;
    uint32_t removeContentAll(uint32_t type, bool unused);
    // Removes the type's index file and data files, leaving its table.
    void removeContentFiles(uint32_t type);
    void overwriteConfiguration(uint32_t type, bool lockSend);
    uint32_t getContentInfoList(uint32_t type, std::vector<_ContentInfo>& list);
    using Interface::getContentInfoList;
    uint32_t removeSampleVoiceContent();
    // Empties the user tables and fills them again from the index files,
    // then sets the voices' favourite flags from the favourite file; left
    // out when neither the model nor those files changed since the last one.
    void reloadAllConfiguration();
    void reloadConfiguration(PresetContentsTable& table, const std::string& path);
    void reloadConfiguration(uint32_t type, const std::string& path);
    void reloadFavoriteFile();
    template <typename Record>
    uint32_t checkVoiceContentSum(const std::vector<Record>& records, _VoiceType voiceType, uint32_t number);
    void getUnusedWaveformList(std::deque<uint32_t>& out);
    uint32_t selectVoiceWave(std::vector<_ContentInfo>& voices, std::vector<_ContentInfo>& waves,
                             _VoiceType voiceType, uint32_t number);
    uint32_t readFirmwareVersion();

    // The row and record of content `number` of `type`: ContRes_DoNothing
    // when the type has no such content, else what getContentInformation
    // answers (ContRes_EmptyContent for a row that holds none).
    uint32_t findContentRecord(uint32_t type, uint32_t number, uint16_t& row, _ContentInfo& record);

    // Removal and undo.
    uint32_t removeContent(uint32_t type, uint32_t number, bool clearFavorite);
    uint32_t removeVoiceContent(uint32_t first, uint32_t last, bool toUndo);
    uint32_t removePerformanceContent(uint32_t first, uint32_t last);
    uint32_t removeDataFile(const char* path) const;
    // Removes (or moves into the undo store) every content of the type
    // numbered first..last; a voice's waveforms stay.
    uint32_t removeNumberRange(uint32_t type, uint32_t first, uint32_t last, bool toUndo);
    uint32_t moveToUndoDirectory(uint32_t type, uint32_t number);
    // Moves the record's data and companion files into the undo store and
    // adds the record to its index. A corrupt undo index is kept as it is
    // and nothing moves: ContRes_BadFileFormat.
    uint32_t moveContentToUndoDirectory(uint32_t type, const _ContentInfo& record);
    // ContRes_BadFileFormat when the type's undo index exists but does not
    // read (logged); a missing index is an empty undo store.
    uint32_t checkUndoIndex(uint32_t type);
    uint32_t moveToUndoDirectoryAll(uint32_t type);
    uint32_t restoreUndoDirectory(uint32_t type);
    uint32_t clearUndoDirectory(uint32_t type);
    // Real file system. Walks never follow symbolic links: a link is removed
    // as a link. Directories are emptied, never removed.
    // Empties every entry of `directory` but "internal"; a directory that
    // reports no allocated blocks sets the block-size mode.
    uint32_t removeAllStorage(const std::string& directory);
    // `directory` ends in '/'.
    uint32_t removeAllFile(const std::string& directory, bool recursive);
    // As removeAllFile, for files whose names have no extension only.
    uint32_t removeTemporaryFile(const std::string& directory, bool recursive);

    // Saving.
    uint32_t saveSystem(const SaveProjectParameter& request);
    uint32_t saveFavorite(const SaveProjectParameter& request);
    uint32_t saveSeqChain(const SaveProjectParameter& request);
    uint32_t saveContent(const SaveProjectParameter& request, uint32_t type);
    uint32_t saveVoice(const SaveProjectParameter& request, _VoiceType voiceType);
    static void getPairFileExtension(const std::string& path, std::string& companion);
    static void changeFileExtension(std::string& path, const char* extension);

    // Loading.
    uint32_t executeLoadContent(uint32_t clientPortIndex, ProjectFile* project, uint32_t requestNumber,
                                _LoadType loadType, _LoadSystemType systemType, uint32_t source,
                                uint32_t destination, bool ownsProject);
    uint32_t executeLoadWave(uint32_t clientPortIndex, GenericWaveFile* file, uint32_t requestNumber,
                             uint32_t waveformNumber, uint32_t first, uint32_t second);
    uint32_t load(LoadProjectParameter& request);
    static bool isSingleContentNumber(uint32_t number);
    uint32_t setWaveImageId(LoadProjectParameter& request, bool all);
    uint32_t setVoiceContentNumber(LoadProjectParameter& request, _VoiceType voiceType, uint32_t source,
                                   uint32_t destination);
    uint32_t removeContentByLoad(_LoadType loadType, uint32_t destination);
    uint32_t checkSequencerMemorySize(uint32_t type, unsigned long additional);
    // Puts back what a failed or cancelled load changed and gives back its
    // wave ids.
    void undoLoad(LoadProjectParameter& request);
    // Gives back the wave ids of the load's wave images, up to the first
    // image that has none.
    void releaseWaveIds(LoadProjectParameter& request);
    // The first free sample-voice number of the current song.
    uint32_t getUnusedSampleVoiceNumber(uint32_t& out);
    using Interface::getUnusedSampleVoiceNumber;

    // Copy.
    uint32_t copyContent(uint32_t type, uint32_t source, uint32_t destination, bool toUndo);
    uint32_t copyVoiceContent(uint32_t source, uint32_t destination);
    uint32_t copyVoiceContentExchangeWaveformNumber(uint32_t source, uint32_t destination,
                                                    const std::map<uint32_t, uint32_t>& waveformNumbers,
                                                    bool toUndo);
    uint32_t copyWaveformContent(uint32_t source, uint32_t destination);
    uint32_t copySongPatternContent(uint32_t type, _VoiceType voiceType, uint32_t source, uint32_t destination);
    // The kilobytes a type's index and data files take in the store, each
    // file in whole 512-byte blocks.
    unsigned long storedContentsSize(uint32_t type) const;
    // The kilobytes of the first stored data file of the type.
    unsigned long storedFixedDataFileSize(uint32_t type) const;

    // Background jobs.
    uint32_t getHostList(const HostListParameter& request);
    // Sends a string list and the hook's result to the requester.
    uint32_t sendStringList(uint32_t clientId, uint32_t eventType, const std::vector<std::string>& list,
                            uint32_t result);
    uint32_t getSharedDirectoryList(const SharedDirectoryListParameter& request);
    uint32_t executeStorageDeviceFormat(const FormatParameter& request);

    const std::string& workDirectoryPath() const { return m_workDirectory; }
    const std::string& storageDirectoryPath() const { return m_storageDirectory; }
    StorageDeviceManager& storageDeviceManager() { return *m_storageDeviceManager; }
    // The id under which a connected client's requests and events travel
    // (0 for a name that is not connected). Ids stay valid while other
    // clients come and go; event-port indexes do not.
    uint32_t clientId(const char* clientName) const;
    uint32_t cmsClientPortIndex() const { return m_cmsClientPortIndex; }
    uint32_t mmsClientPortIndex() const { return m_mmsClientPortIndex; }
    bool isRequestActive(uint32_t requestNumber) const;

protected:
    // Runs every queued job, then stops the worker. A subclass whose hooks
    // the jobs use calls it from its own destructor, while its hooks are
    // still there.
    void stopSaveLoadThread();

    // Whether `path`, normalised, lies within the storage directory.
    bool isInStorage(const std::string& path) const;

private:
    friend class ServerRequests;
    friend class ProjectLoad;
    static void* saveLoadThread(void* server);
    void runJob(Parameter& job);
    void startTables();
    // Sends to the client of that id, or to every client for
    // EvtPortIndex_Max; a client that has gone gets nothing.
    void sendToClient(uint32_t clientId, uint32_t type, MemoryHolder* payload);
    uint32_t nextRequestNumber();
    // Marks the request running and hands its job to the save/load worker.
    void startRequest(uint32_t requestNumber, Parameter* job);
    void finishRequest(uint32_t requestNumber);
    // Settles the sample save of the request, if it is one: false when a
    // complete save could not be put in place (its file is dropped).
    bool settleSampleSave(uint32_t requestNumber, bool complete);
    uint32_t runSaveOperations(const SaveProjectParameter& request, _SaveType saveType);
    uint32_t overwriteConfigurationFile(uint32_t type);
    // Removes the entries of `directory` that `removes` accepts, emptying
    // subdirectories when `recursive`.
    uint32_t removeFiles(const std::string& directory, bool recursive, bool (*removes)(const std::string& name));
    // Copies waveforms to the lowest free numbers, noting old -> new.
    uint32_t duplicateWaveforms(const std::vector<_ContentInfo>& waveforms, std::map<uint32_t, uint32_t>& numbers);

    // Client ids of the clients registered under mmsName and cmsName;
    // EvtPortIndex_Max while none did.
    uint32_t m_mmsClientPortIndex;
    uint32_t m_cmsClientPortIndex;
    mutable std::mutex m_clientsMutex;
    // Held while an event goes to a client and while a client leaves.
    std::recursive_mutex m_sendMutex;
    std::map<uint32_t, std::string> m_clients;
    uint32_t m_lastClientId = 0;
    uint32_t m_requestNumber = 0;
    std::map<uint32_t, std::unique_ptr<ProjectFile>> m_openProjects;
    std::string m_workDirectory;
    std::string m_storageDirectory;
    std::unique_ptr<StorageDeviceManager> m_storageDeviceManager;
    uint32_t m_lastSampleVoice = ContentNumber_Void;
    // The index files' last readings, taken again while their bytes stay.
    IndexReadings m_indexReadings;
    // What reloadAllConfiguration last reloaded the model from; guarded by
    // m_modelMutex.
    ConfigurationStamp m_configurationStamp;

    mutable std::mutex m_requestsMutex;
    std::set<uint32_t> m_activeRequests;
    std::set<uint32_t> m_cancelRequests;
    // Request number -> (file written, target) of the running sample saves.
    std::map<uint32_t, std::pair<std::string, std::string>> m_sampleSaves;
    // Held while the contents model changes and around notifications;
    // recursive, so that a handler running inside a notification on the same
    // thread may take it again.
    std::recursive_mutex m_modelMutex;
    std::mutex m_projectsMutex;

    // Wave ids taken by the waveform copies of the copy request running.
    std::vector<uint32_t> m_copiedWaveIds;

    // The worker's jobs: request threads and the stop in the destructor
    // append, the worker takes them, each only while it holds m_queueMutex
    // (a leaf lock: no other lock is taken under it); the condition wakes
    // the worker after an append.
    std::mutex m_queueMutex;
    std::condition_variable m_queueCondition;
    std::deque<std::unique_ptr<Parameter>> m_parameterQueue;
    std::unique_ptr<UtilSrv_vst_kelta_keltb::Thread> m_saveLoadWorker;
};

} // namespace ContSrv_vst_kelta_keltb
