#pragma once

#include "orv_appcs_export.h"

#include "model/appcs/ContentConversions.h"
#include "model/appcs/GenericWaveSaveLoader.h"
#include "model/appcs/LegacyExtensions.h"
#include "model/appcs/NetBrowser.h"
#include "model/appcs/ShellCommand.h"
#include "servers/contsrv/server/Server.h"

#include <array>
#include <memory>

namespace ContSrv_vst_kelta_keltb {

// Voice kinds of older instruments' records, met by the conversion and
// data-file name hooks only (elsewhere these numbers name other types).
constexpr uint32_t ContType_DrumVoice = 25;
constexpr uint32_t ContType_MixingVoice = 26;
constexpr uint32_t ContType_PatternSampleVoice = 27;
constexpr uint32_t ContType_SongSampleVoice = 28;

// The instrument's own content server: answers the content server's hooks
// with this instrument's rules.
//
// Wave memory: the editor has none; the hooks model one of 1 GiB that never
// fills, keeps nothing and moves no byte (a wave id is its byte size, its
// address the id). Conversions go to the content converter; without one
// every conversion hook answers ContRes_DoNothing. Shared directories and
// storage devices belong to the instrument: on this desktop host mounts and
// formats are refused with a log line (ContRes_MountError,
// ContRes_PermissionDenied) and no directory is created for them; the
// factory load's format of the internal storage empties it instead. Command
// lines are argument vectors run by a CommandRunner; `df` gets a path that
// is an absolute directory.
class ORV_APPCS_EXPORT StationServer : public Server {
public:
    // The user table capacities in the content server's order: multi
    // templates, masters, performances, four voice counts, waveforms,
    // arpeggios, patterns, songs, remotes.
    using Capacities = std::array<uint16_t, 12>;
    static constexpr unsigned long DimmSize = 0x40000000;

    // `converter` and `runner` may be null: no conversions; commands through
    // a SpawnRunner of the server's own.
    StationServer(EventPortManager* manager, const Capacities& capacities, const char* presetDirectory,
                  const char* userDirectory, bool localServer, uint8_t keyboardType,
                  std::unique_ptr<ContentConversions> converter = nullptr, CommandRunner* runner = nullptr);
    ~StationServer() override;

    // Conversion hooks.
    uint32_t convertFromSorelHx(uint32_t type, Data& source, Data& destination) override;
    uint32_t convertFromSorelQz(uint32_t type, Data& source, Data& destination) override;
    uint32_t convertFromQ57Qz(uint32_t type, Data& source, Data& destination) override;
    uint32_t convertFromSorelVJV100(uint32_t type, Data& source, Data& destination) override;
    uint32_t convertFromSorelVJV110(uint32_t type, Data& source, Data& destination) override;
    uint32_t convertFromSorelRackVJ(uint32_t type, Data& source, Data& destination) override;
    uint32_t convertWaveformFromSorelQz(Data& source, WaveformData& destination) override;
    uint32_t exchangeWaveformNumber(Data& voice, const std::map<uint32_t, uint32_t>& numbers) override;
    uint32_t exchangeVoiceName(Data& voice, const char* name) override;
    uint32_t exchangeMultiName(Data& multi, const char* name) override;
    bool isUserVoiceInPerformance(Data& performance) override;

    // Data files: the older voice kinds are stored as voices.
    uint32_t createDataFilename(uint32_t type, uint32_t number, std::string& out) override;
    int getContentNumberFromFilename(uint32_t type, const char* fileName) override;

    // Keybanks and wave memory.
    uint32_t setWaveInfoToKeybank(WaveformData& waveform, const std::vector<ProjectFile::_WaveInfo>& waves) override;
    uint32_t getWaveInfoFromKeybank(WaveformData& waveform, std::vector<ProjectFile::_WaveInfo>& waves) override;
    uint32_t sendWaveImageToMemory(void* bytes, unsigned long size, uint32_t waveId, unsigned long offset) override;
    uint32_t receiveWaveImageFromMemory(void* bytes, unsigned long size, uint32_t waveId,
                                        unsigned long offset) override;
    unsigned long getDimmSize() override;
    unsigned long getUnusedDimmSize() override;
    void clearDimm() override;
    uint32_t getWaveId(unsigned long byteSize) override;
    uint32_t getWaveAddress(uint32_t waveId) override;
    unsigned long getWaveSize(uint32_t waveId) override;
    void releaseWaveId(uint32_t waveId) override;
    uint32_t initializeFenlinkDriver() override;

    // Samples: a load adds a keybank at index 0 of the waveform (created, with
    // an empty keybank table, when the number has none; removed again when
    // the load fails or is cancelled); a save exports one keybank. Each ends
    // with one final progress report.
    uint32_t loadWaveImage(uint32_t clientPortIndex, GenericWaveFile* file, uint32_t leftWaveId, uint32_t rightWaveId,
                           uint32_t waveformNumber, uint32_t key, uint32_t unused) override;
    uint32_t saveWaveImage(uint32_t clientPortIndex, GenericWaveFile* file, uint32_t waveformNumber,
                           uint32_t keybankIndex, uint32_t& progress) override;

    // Shares and storage devices.
    uint32_t mountSharedDirectory(const char* host, const char* share, const char* storageDirectory,
                                  const char* user, const char* password) override;
    uint32_t remountSharedDirectory(const char* path) override;
    uint32_t unmountSharedDirectory(const char* host, const char* share, const char* storageDirectory) override;
    uint32_t getHostList(std::vector<std::string>& hosts) override;
    uint32_t getSharedDirectoryList(const char* host, const char* user, const char* password,
                                    std::vector<std::string>& shares) override;
    // total and used in the block unit `df` prints.
    uint32_t getStorageDeviceCapacity(const char* directory, unsigned long& total, unsigned long& used) override;
    uint32_t executeStorageDeviceFormat(const char* devicePath, const char* mountPoint, const char* volumeLabel,
                                        StorageDevice::_FileSystem fileSystem) override;
    using Server::executeStorageDeviceFormat;
    using Server::getHostList;
    using Server::getSharedDirectoryList;

    // Older all-data, voice, arpeggio and voice-editor files are listed too
    // (kinds 1, 2, 4 and 7); the content server lists folders and links itself.
    uint32_t encodeFileListElement(MemoryHolder& reply, const std::string& directory, const char* name) override;

    // This instrument's own project files as the content server opens them;
    // for reading, older project files by their extension too: those of the
    // older lines through a QzProjectFile, those of the previous generation
    // through a VjProjectFile whose category numbers are renewed at once. A
    // reader that fails is destroyed and leaves its code in `result`.
    ProjectFile* createProjectFile(const char* path, uint32_t openMode, uint32_t client, uint32_t& result) override;

    NetBrowser& browser() { return *m_browser; }
    void setLegacyExtensions(const LegacyExtensions& extensions) { m_legacyExtensions = extensions; }

private:
    uint32_t getWaveformFileName(uint32_t number, std::string& path);
    // The entry's number, ContentNumber_Void when none could be made. A name
    // with a byte of 0x80 or above is stored empty.
    uint32_t createWaveform(uint32_t number, const char* name);
    uint32_t removeWaveform(uint32_t number);
    // key ContentNumber_All: the whole keyboard around the file's center note.
    uint32_t createKeybankFromWaveFile(GenericWaveFile& file, uint32_t leftId, uint32_t rightId,
                                       WaveformData& waveform, uint32_t key);
    uint32_t getWaveFileInfoFromKeybank(WaveformData& waveform, uint32_t index, GenericWaveFile& file,
                                        uint32_t& leftId, uint32_t& rightId);
    uint32_t dispatchConversion(Conversion conversion, Data& source, Data& destination);

    std::unique_ptr<ContentConversions> m_converter;
    std::unique_ptr<SpawnRunner> m_ownRunner;
    CommandRunner& m_runner;
    std::unique_ptr<NetBrowser> m_browser;
    std::unique_ptr<GenericWaveSaveLoader> m_waveLoader;
    LegacyExtensions m_legacyExtensions = LegacyExtensions::fromBuild();
};

} // namespace ContSrv_vst_kelta_keltb
