#pragma once

#include "orv_contsrv_export.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/clients/ContentsServiceModel.h"
#include "servers/contsrv/files/ContConstants.h"
#include "servers/contsrv/formats/ContentInfo.h"
#include "servers/evtsrv/EventPort.h"
#include "servers/evtsrv/MemoryHolder.h"
#include "servers/modelsrv/ModelUpdater.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

using EvtSrv_vst_kelta_keltb::EventPortManager;
using EvtSrv_vst_kelta_keltb::MemoryHolder;

// The content service as server and clients share it: an event port that
// serves ("Port_ContentsService", server side) or joins (client side) the
// contents model "Model_ContentsService", with every read and write of a
// content record, the naming of data files, voice numbering and size
// measurement. Without a model (a client whose connection failed) every
// operation that needs it answers ContRes_ModelError; naming keeps working.
// No operation takes a lock of its own.
class ORV_CONTSRV_EXPORT Interface : public EvtSrv_vst_kelta_keltb::EventPort {
public:
    static constexpr const char* PortName = "Port_ContentsService";
    static constexpr const char* ModelName = "Model_ContentsService";

    enum _VoiceType : uint32_t {
        VoiceType_UserVoice = 1,
        VoiceType_Song = 2,
        VoiceType_Pattern = 3,
        VoiceType_Sequencer = 4,
        VoiceType_Multi = 5,
        VoiceType_PresetSong = 6,
        VoiceType_PresetMulti = 7,
        VoiceType_InitialMulti = 8,
    };

    // Keeps the owner's voice-number map in step with the "ContentNumber"
    // leaves of "UserVoices".
    class ORV_CONTSRV_EXPORT VoiceContentNumberUpdater : public ModelSrv_vst_kelta_keltb::ModelUpdater<unsigned int> {
    public:
        explicit VoiceContentNumberUpdater(Interface& owner) : m_owner(owner) {}
        void update(ModelPart* part, const unsigned int& value, uint16_t index) override;

    private:
        Interface& m_owner;
    };

    // Server side: the twelve user-table capacities in size-table order; the
    // preset counts come from the index files below `presetDirectory`.
    Interface(EventPortManager* manager, uint16_t multiTemplateCapacity, uint16_t masterCapacity,
              uint16_t performanceCapacity, uint16_t normalVoiceCapacity, uint16_t drumVoiceCapacity,
              uint16_t mixingVoiceCapacity, uint16_t sampleVoiceCapacity, uint16_t waveformCapacity,
              uint16_t arpeggioCapacity, uint16_t patternCapacity, uint16_t songCapacity, uint16_t remoteCapacity,
              const char* presetDirectory, bool localServer);
    // Client side: connects to the server under `address`.
    Interface(EventPortManager* manager, const char* address);
    ~Interface() override;

    // Answers a connecting client with the size table and the block-size mode.
    unsigned int receiveConnection(const char* client, MemoryHolder* in, MemoryHolder* out) override;
    virtual void setClientPortIndex(uint32_t index, const char* client);

    // Naming.
    virtual uint32_t createDataFilename(uint32_t type, uint32_t number, std::string& out);
    virtual uint32_t createTemporaryFilename(uint32_t type, std::string& out);
    virtual int getContentNumberFromFilename(uint32_t type, const char* fileName);
    static const char* getConfigurationName(uint32_t type);
    static const char* getSubDirectoryName(uint32_t type);
    static const char* getDataFileExtension(uint32_t type);
    const char* getEmptyContnetName(uint32_t type, uint16_t index) const;

    // Content records; `index` is the slot of the type's user table.
    uint16_t getContentId(uint32_t type, uint32_t number);
    uint32_t getContentInformation(uint32_t type, uint16_t index, _ContentInfo& info);
    uint32_t getContentName(uint32_t type, uint16_t index, std::string& out);
    // Appends the slot's file name to `out`.
    uint32_t getFilename(uint32_t type, uint16_t index, std::string& out);
    uint32_t getContentNumber(uint32_t type, uint16_t index, uint32_t& number);
    uint32_t getContentInfoList(UserContentsTable& table, std::vector<_ContentInfo>& out, bool includeEmpty,
                                uint16_t first, uint16_t last);
    uint32_t setContentName(uint32_t type, uint16_t index, const char* name);
    // Writes `info` into `content`, a file name made for it first when it
    // has none.
    uint32_t setContentInformation(uint32_t type, Content& content, _ContentInfo& info, uint16_t index);
    // Writes `info` into a slot: its own number's, a free one's when it has
    // ContentNumber_Unused (the number then becomes the slot's), or the
    // voice-number map's. Answers the slot, or ModelPartId_Void.
    uint16_t addContentInformation(uint32_t type, _ContentInfo& info, uint32_t& result);
    // As above for a record that stays as it is: copied only when it has no
    // number of its own (ContentNumber_Unused).
    uint16_t addContentInformation(uint32_t type, const _ContentInfo& info, uint32_t& result);
    uint16_t getUnusedContentId(UserContentsTable& table, uint16_t first, uint16_t last);
    uint32_t addSongPatternInformation(const _ContentInfo& info);
    uint32_t removeContent(uint32_t type, uint16_t index, bool clearFavorite);
    uint32_t removeContentFromModel(uint32_t type, uint16_t index, UserContentsTable& table, bool clearFavorite);

    // Favourites of performances and of normal and drum voices.
    uint32_t setContentFavoriteFlag(uint32_t type, uint16_t index, uint32_t flag);
    uint32_t overwriteFavoriteEditFlag(uint32_t type);
    uint32_t clearFavoriteEditFlag();

    // Related files of a content (a voice's waveform files).
    void getRelatedFiles(Content& content, std::vector<std::string>& out);
    uint32_t addRelatedFile(Content& content, const std::string& file);
    uint32_t setRelatedFiles(Content& content, const std::vector<std::string>& files, bool rebuild);
    uint32_t setRelatedFiles(uint32_t type, uint16_t index, const std::vector<std::string>& files, bool rebuild);

    // Settings leaves.
    uint32_t getWorkDirectory(std::string& out);
    uint32_t setWorkDirectory(const char* directory);
    uint32_t getPresetDirectory(std::string& out);
    uint32_t setPresetDirectory(const char* directory);
    uint32_t getStorageDirectory(std::string& out);
    uint32_t setStorageDirectory(const char* directory);
    uint32_t getFirmwareVersion(std::string& out);
    uint32_t setFirmwareVersion(const char* version);
    uint32_t getKernelVersion(std::string& out);
    uint32_t setKernelVersion(const char* version);
    uint32_t getContentsVersion(std::string& out);
    uint32_t setContentsVersion(const char* version);
    uint32_t getIdentifyVersion(uint8_t& version);
    uint32_t setIdentifyVersion(uint8_t version);
    // Always notifies, also with an unchanged id.
    uint32_t setMessageId(uint16_t id);
    uint32_t getClavierType(uint8_t& type);
    uint32_t setClavierType(uint8_t type);

    // Voice numbering (24-bit numbers MSB, LSB, program).
    virtual uint32_t updateVoiceIncrease(uint16_t index, uint32_t number);
    virtual uint32_t updateVoiceDecrease(uint16_t index);
    uint16_t getUserVoiceIdMin(uint32_t number) const;
    uint16_t getUserVoiceIdMax(uint32_t number) const;
    uint16_t getVoiceUnusedContentId(UserContentsTable& table, uint32_t number);
    void getPerformanceContentNumberLimit(uint32_t code, uint32_t& min, uint32_t& max) const;
    void getVoiceContentNumberLimit(_VoiceType type, uint32_t number, uint32_t& min, uint32_t& max) const;
    uint32_t setCurrentSongNumber(uint32_t n);
    uint32_t setCurrentMultiNumber(uint32_t n);
    uint32_t setCurrentPatternNumber(uint32_t n);
    uint32_t setCurrentPresetSongNumber(uint32_t n);
    uint32_t setCurrentPresetMultiNumber(uint32_t n);
    uint32_t setCurrentInitialMultiNumber(uint32_t n);
    // Resolves numbers relative to the current song into absolute ones.
    uint32_t getVoiceContentNumber(uint32_t number);
    uint32_t getSampleVoiceNumber(uint32_t type, uint32_t index, uint32_t k) const;
    uint32_t getMixingVoiceNumber(uint32_t type, uint32_t index, uint32_t part) const;
    uint16_t getSampleVoiceCapacity(uint32_t type) const;
    uint16_t getMixingVoiceCapacity(uint32_t type) const;
    uint32_t getSequencerVoiceSum(unsigned long& mixing, unsigned long& sample, uint32_t exclude);
    uint32_t getSequencerVoiceSum(unsigned long& mixing, unsigned long& sample, uint32_t type, uint32_t index);
    uint32_t getSampleVoiceContainer(uint32_t type, uint32_t index, std::set<uint32_t>& used);
    uint32_t getUnusedSampleVoiceNumber(uint32_t type, uint32_t index, std::vector<uint32_t>& out);
    uint32_t getSampleVoiceInfoList(UserContentsTable& table, std::vector<_ContentInfo>& out);
    uint32_t getVoiceInfoListForWork(UserContentsTable& table, std::vector<_ContentInfo>& out);

    // Sizes on the real file system, in 512-byte blocks, reported in KiB
    // rounded up.
    unsigned long getAlignmentFileSize(const struct stat& record) const;
    unsigned long getFileSize(const char* path) const;
    unsigned long getContentSize(uint32_t type, std::string& path) const;
    unsigned long getContentsFileSize(const char* directory) const;
    unsigned long getFixedDataFileSize(uint32_t type, const std::string& directory) const;
    unsigned long getContentsSize(uint32_t type, const std::string& directory) const;
    unsigned long getContentsCapacity(uint32_t type) const;

    // Each string as a u32 byte count (no terminator) and its bytes padded to
    // 4, then an empty string as end mark.
    static void encodeStringList(MemoryHolder& buffer, const std::vector<std::string>& list);
    // Appends strings to `list` up to the first empty one; stops at the end
    // of the buffer's data.
    static void decodeStringList(MemoryHolder& buffer, std::vector<std::string>& list);

    ContentsServiceModel* model() const { return m_model; }
    const _ContentsSizeTable& sizeTable() const { return m_sizeTable; }
    bool isServerSide() const { return m_serverSide != 0; }
    uint8_t blockSizeMode() const { return m_blockSizeMode; }
    void setBlockSizeMode(uint8_t mode) { m_blockSizeMode = mode; }
    const std::map<uint32_t, uint16_t>& voiceNumberMap() const { return m_voiceNumberMap; }

    // The user table of types 1-9; nullptr for others or without a model.
    UserContentsTable* userTable(uint32_t type) const;
    // Subscribes the voice-number updater to every "UserVoices" slot.
    void subscribeVoiceNumbers();

protected:
    // The slot node for a record operation, or nullptr (bad type, index
    // beyond the table, waveform slot 0, no model).
    Content* contentAt(uint32_t type, uint16_t index) const;
    // The slot node when it holds a content: ContRes_EmptyContent for an
    // empty slot, ContRes_ModelError where contentAt() finds none.
    uint32_t usedContentAt(uint32_t type, uint16_t index, Content*& content) const;
    // Whether the slot keeps its number and file name when removed
    // (performances, normal and drum voices).
    bool isFixedSlot(uint32_t type, uint16_t index) const;
    uint16_t firstMixingSlot() const;
    uint16_t firstSampleSlot() const;
    uint16_t voiceSlotEnd() const;
    uint32_t setVoiceOffsets(uint32_t mixing, uint32_t sample);
    uint32_t voiceOffset(uint16_t element);
    // Counts the mixing and the sample slots whose numbers lie in
    // [first, last] and differ from `exclude`.
    void countSequencerVoices(uint32_t first, uint32_t last, uint32_t exclude, unsigned long& mixing,
                              unsigned long& sample);

private:
    // The table records of `type` are added to, `result` set to
    // ContRes_DoNothing; null when there is none (ContRes_ModelError without
    // a model).
    UserContentsTable* tableToAddTo(uint32_t type, uint32_t& result);
    // The slot `number` goes to in `table` (for ContentNumber_Unused a free
    // slot), or ModelPartId_Void.
    uint16_t slotForContent(uint32_t type, UserContentsTable& table, uint32_t number);
    // Writes `info` into `content`, with `fileName` as its file name.
    uint32_t writeContentInformation(uint32_t type, Content& content, const _ContentInfo& info,
                                     std::string_view fileName, uint16_t index);
    void unsubscribeVoiceNumbers();
    // Takes the number slot `index` holds in the voice-number map out of it,
    // unless that number is `kept`.
    void dropSlotNumber(uint16_t index, std::optional<uint32_t> kept);

    ContentsServiceModel* m_model = nullptr;
    _ContentsSizeTable m_sizeTable;
    VoiceContentNumberUpdater m_voiceNumberUpdater{*this};
    uint8_t m_serverSide = 0;
    uint8_t m_blockSizeMode = 0;
    std::map<uint32_t, uint16_t> m_voiceNumberMap;
    // Slot -> the one number it holds in m_voiceNumberMap (a slot holds at
    // most one), so that a slot's change finds it without a walk of the map.
    std::vector<std::optional<uint32_t>> m_slotNumbers;
    bool m_voiceNumbersSubscribed = false;
};

} // namespace ContSrv_vst_kelta_keltb
