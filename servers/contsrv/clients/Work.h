#pragma once

#include "orv_contsrv_export.h"

#include "servers/contsrv/clients/Interface.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

class DataFile;
class GenericWaveFile;
class WaveformFile;

// One keybank of a waveform as the server lists it.
struct _KeybankListElement {
    uint8_t lowestKey = 0;
    uint8_t highestKey = 0;
    uint8_t lowestVelocity = 0;
    uint8_t highestVelocity = 0;
    uint8_t centerKey = 0;
    uint8_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t sampleLength = 0;
    bool firstFlag = false;
    bool secondFlag = false;
};

enum _ContFavoriteFlag : uint32_t {
    ContFavoriteFlag_Clear = 0,
    ContFavoriteFlag_Set = 1,
};

// The content server's client API: an Interface connected to
// "Port_ContentsService" that answers questions about contents (lists,
// names, ids, sizes) from the contents model on the caller's thread and
// asks the server by events for every change (copy, remove, rename, undo,
// index rewrites). Server events after loads, index rewrites and copy
// checks become calls of the virtual hooks and of registered callbacks.
//
// Every voice operation first turns numbers relative to the current song
// or pattern into absolute ones. `mVoiceIdMap` maps every voice this client
// knows to its id: a preset voice to 0x8000 | its preset table index, a
// user voice to its "UserVoices" slot (below 0x8000).
//
// A Work has no lock of its own: callers serialise their use of one Work
// the way they serialise their use of the model. Failures are result codes
// (ContRes_*); a refusal on the client side is ContRes_DoNothing.
class ORV_CONTSRV_EXPORT Work : public Interface {
public:
    using _LoadSystemType = uint32_t;
    using _callback_func_t = std::pair<void (*)(uint32_t type, void* data), void*>;

    static constexpr uint16_t PresetVoiceFlag = 0x8000;

    // Connects as `clientName` (may be null) and fills the voice map.
    Work(EventPortManager* manager, const char* clientName);
    ~Work() override;

    unsigned int receiveMain(const char* sender, unsigned int type, MemoryHolder* in, MemoryHolder* out) override;

    void registerCallbackFunction(void (*fn)(uint32_t type, void* data), void* data);
    // Removes every entry registered with `data`, whatever its function.
    void deregisterCallbackFunction(void* data);

    // The id of (type, number): a user table slot, a preset table index
    // (then `*table` is set) or ModelPartId_Void. Voice and one-based
    // preset arpeggio numbers are adjusted in place.
    uint16_t getContentId(uint32_t type, uint32_t& number, PresetContentsTable** table);
    using Interface::getContentId;

    uint32_t updateVoiceIncrease(uint16_t id, uint32_t number) override;
    uint32_t updateVoiceDecrease(uint16_t id) override;
    // Drops a mixing or sample voice from the base's map; false for another
    // or an unknown number.
    bool removeUserVoiceId(uint32_t number);

    // Hooks, empty here.
    virtual void postCopyVoiceInMultiStore() {}
    virtual void postLoadSystem(const char* /*path*/, _LoadSystemType /*kind*/) {}
    virtual void postLoadSongChain(const char* /*path*/) {}
    virtual void postLoadSeqChain(const char* /*path*/) {}
    virtual void postLoadSongPattern(_LoadSystemType /*kind*/) {}
    virtual void postLoadWaveform() {}
    virtual void postLoadArpeggio() {}
    virtual void loadSongFromSmf(uint32_t /*port*/, uint32_t /*request*/, const char* /*path*/, uint32_t /*song*/) {}
    virtual void loadPatternFromSmf(uint32_t /*port*/, uint32_t /*request*/, const char* /*path*/,
                                    uint32_t /*pattern*/, uint32_t /*further*/)
    {
    }
    virtual void saveSongToSmf(uint32_t /*port*/, uint32_t /*request*/, const char* /*path*/, uint32_t /*song*/) {}
    virtual void savePatternToSmf(uint32_t /*port*/, uint32_t /*request*/, const char* /*path*/,
                                  uint32_t /*pattern*/, uint32_t /*further*/)
    {
    }

    // Information and names.
    uint32_t getContentInfoList(uint32_t type, std::vector<_ContentInfo>& list);
    void getPresetContentInfoList(PresetContentsTable& table, std::vector<_ContentInfo>& list);
    uint32_t getContentInformation(uint32_t type, uint32_t number, _ContentInfo& info);
    uint32_t getContentName(uint32_t type, uint32_t number, std::string& name);
    uint32_t getMixingVoiceName(uint32_t type, uint32_t number, uint32_t part, std::string& name);
    uint32_t getSampleVoiceName(uint32_t type, uint32_t number, uint32_t index, std::string& name);
    uint32_t getMixingVoiceSumSync(uint64_t& used, uint64_t& capacity);
    uint32_t getMixingVoiceSum(uint32_t type, uint32_t number, uint64_t& used, uint64_t& capacity);
    uint32_t getSampleVoiceSum(uint32_t type, uint32_t number, uint64_t& used, uint64_t& capacity);
    uint32_t getUnusedSampleVoiceNumber(uint32_t type, uint32_t number, uint32_t& index);
    using Interface::getUnusedSampleVoiceNumber;
    uint32_t getUnusedSampleVoiceNumberList(uint32_t type, uint32_t number, std::vector<uint32_t>& list);
    // The lowest free waveform number from 1; 0xFFFFFFFF when all are used
    // or there is no model.
    uint32_t getUnusedWaveformNumber();
    uint32_t getKeybankList(uint32_t waveform, std::vector<_KeybankListElement>& list);
    uint32_t getContentsSize(uint32_t type, uint64_t& used, uint64_t& capacity);
    using Interface::getContentsSize;
    uint32_t getRelatedFileNames(uint32_t type, std::vector<uint32_t>& numbers, std::vector<std::string>& names);
    // Replaces the category prefixes of `name` by main1 × 16 + sub1 and,
    // unless main2 is 0xFFFFFFFF, main2 × 16 + sub2.
    static uint32_t addCategoryString(std::string& name, uint32_t main1, uint32_t sub1, uint32_t main2,
                                      uint32_t sub2);
    uint32_t getLastSampleVoice(uint32_t& number);
    uint32_t setLastSampleVoice(uint32_t number);
    bool getLoadSaveFlag();
    uint32_t getVersionStrings(std::string& firmware, std::string& kernel, std::string& contents);
    uint32_t getVersionValue(uint8_t& value);

    // Copy, remove and undo.
    uint32_t copyContent(uint32_t type, uint32_t source, uint32_t destination);
    uint32_t copyMixingVoice(uint32_t sourceType, uint32_t sourceNumber, uint32_t sourcePart,
                             uint32_t destinationType, uint32_t destinationNumber, uint32_t destinationPart);
    uint32_t copySampleVoice(uint32_t sourceType, uint32_t sourceNumber, uint32_t sourceIndex,
                             uint32_t destinationType, uint32_t destinationNumber, uint32_t destinationIndex);
    uint32_t removeContent(uint32_t type, uint32_t number);
    // Erases from `numbers` what does not resolve; removes the rest.
    uint32_t removeContents(uint32_t type, std::vector<uint32_t>& numbers, bool toUndo);
    uint32_t removeMixingVoice(uint32_t type, uint32_t number, uint32_t part);
    uint32_t removeSampleVoice(uint32_t type, uint32_t number, uint32_t index);
    // Removes every sample voice that plays the waveform.
    uint32_t removeSampleVoice(uint32_t waveform);
    uint32_t moveContentToUndo(uint32_t type, uint32_t number);
    uint32_t executeUndoContent(uint32_t type, uint32_t number);
    uint32_t destroyUndoContent(uint32_t type);
    uint32_t sendCopyContentSync(uint32_t type, uint32_t source, uint32_t destination);
    uint32_t sendCopyContentAsync(uint32_t type, uint32_t source, uint32_t destination);
    uint32_t sendRemoveContentSync(uint32_t type, uint32_t number, bool toUndo);
    uint32_t sendRemoveContentAsync(uint32_t type, uint32_t number, bool toUndo);
    uint32_t sendRemoveContentsSync(uint32_t type, const std::vector<uint32_t>& numbers, bool toUndo);

    // Edits and notices.
    uint32_t setContentName(uint32_t type, uint32_t number, const char* name, bool rewrite);
    using Interface::setContentName;
    uint32_t renameContent(uint32_t type, uint32_t number, const char* name, bool rewrite);
    uint32_t setCurrentMultiNumber(uint32_t type, uint32_t number);
    using Interface::setCurrentMultiNumber;
    uint32_t requestOverWriteConfig(uint32_t type, bool notify = true);
    uint32_t setContentFavoriteFlag(uint32_t type, uint32_t number, _ContFavoriteFlag flag, bool rewrite);
    uint32_t setContentFavoriteFlag(uint32_t type, uint32_t number, bool rewrite);
    using Interface::setContentFavoriteFlag;
    uint32_t clearContentFavoriteFlag(uint32_t type, uint32_t number, bool rewrite);
    uint32_t setRelatedFiles(uint32_t type, uint32_t number, std::vector<std::string>& files, bool rewrite);
    using Interface::setRelatedFiles;
    uint32_t setRelatedWaveformFiles(uint32_t voice, std::vector<uint32_t>& waveforms, bool rewrite);
    uint32_t checkCopyVoiceInMultiStore();
    uint32_t reflectNetworkSetup();
    void finishSmfSave(uint32_t portIndex, uint32_t requestId, uint32_t result);
    void finishSmfLoad(uint32_t portIndex, uint32_t requestId, uint32_t result);

    // Data, waveform and wave files. Handles that the open operations
    // return belong to the caller, who gives them to the matching close.
    uint32_t getDataFilePath(uint32_t type, uint32_t number, std::string& path);
    DataFile* openDataFile(const char* path, uint32_t openMode) const;
    // Closes; a file that brings its type over its budget is removed and
    // the close fails with the type's memory-full code.
    uint32_t closeDataFile(DataFile* file, uint32_t type);
    WaveformFile* openWaveformFile(uint32_t waveform, uint32_t openMode);
    uint32_t closeWaveformFile(WaveformFile* file);
    GenericWaveFile* openWaveFile(const char* path, uint32_t& result);
    GenericWaveFile* createWaveFile(const char* directory, std::string& path, uint32_t& result);
    GenericWaveFile* createGenericWaveFile(const char* path, uint32_t openMode, uint32_t& result);
    uint32_t closeWaveFile(GenericWaveFile* file, bool remove);
    // Backups of real files, kept in the work directory's "backup/"; only
    // paths inside the storage or work directory are touched.
    uint32_t createBackupDataFile(const char* path) const;
    uint32_t restoreBackupDataFile(const char* path) const;
    uint32_t removeBackupDataFile(const char* path) const;
    uint32_t getBackupFileNames(const char* path, std::string& backup) const;
    uint32_t getStorageDeviceFreeSize(const char* path, uint64_t& freeSize);
    uint32_t createDataFilePathOnStorage(std::string& path);
    void sync() const;

    const std::map<uint32_t, uint16_t>& voiceIdMap() const { return mVoiceIdMap; }
    const std::string& workDirectory() const { return mWorkDirectory; }
    const std::string& presetDirectory() const { return mPresetDirectory; }

private:
    // The table of a preset type (10-13, 22-24), or nullptr.
    PresetContentsTable* presetTable(uint32_t type) const;
    // The user voice id of a number after making it absolute, or
    // ModelPartId_Void for a preset or unknown voice.
    uint16_t userVoiceId(uint32_t& number);
    // The id of an owner of mixing or sample voices (any content), or
    // ModelPartId_Void; voice numbers are made absolute.
    uint16_t ownerId(uint32_t type, uint32_t& number);
    // Drops removed mixing and sample voices from the maps.
    void forgetRemovedVoice(uint32_t number);
    // Copies one or all mixing or sample voices between owners.
    uint32_t copySequencerVoices(bool mixing, uint32_t sourceType, uint32_t sourceNumber, uint32_t sourceIndex,
                                 uint32_t destinationType, uint32_t destinationNumber, uint32_t destinationIndex);
    uint32_t removeSequencerVoices(bool mixing, uint32_t type, uint32_t number, uint32_t index);
    uint32_t sequencerVoiceName(bool mixing, uint32_t type, uint32_t number, uint32_t index, std::string& name);
    uint32_t sequencerVoiceSum(bool mixing, uint32_t type, uint32_t number, uint64_t& used, uint64_t& capacity);
    uint32_t removeStoreFile(uint32_t type, const std::string& name) const;
    // The backup name of `path`, which must lie inside the work or storage
    // directory (ContRes_IllegalFileName otherwise).
    uint32_t confinedBackup(const char* path, std::string& backup) const;
    // Whether `path`, normalised, lies inside the work or storage directory.
    bool isConfined(const std::string& path) const;

    // Drops the entry of `mVoiceIdMap` at `entry` and its user-slot pair.
    void eraseVoiceId(std::map<uint32_t, uint16_t>::iterator entry);

    std::map<uint32_t, uint16_t> mVoiceIdMap;
    // The user-voice entries of `mVoiceIdMap` as (slot, number) pairs, so a
    // slot's lowest number is found without walking the preset voices.
    std::set<std::pair<uint16_t, uint32_t>> mUserVoiceNumbers;
    std::string mWorkDirectory;
    std::string mPresetDirectory;
    // The storage directory, ending in '/'.
    std::string mStorageDirectory;
    std::vector<_callback_func_t> mCallbacks;
};

} // namespace ContSrv_vst_kelta_keltb
