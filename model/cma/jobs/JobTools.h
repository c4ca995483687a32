#pragma once

#include "orv_cma_export.h"

#include "model/cma/core/CoreModel.h"
#include "model/cma/jobs/JobHub.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ContSrv_vst_kelta_keltb {
class Data;
class DataFile;
class WaveformData;
class WaveformFile;
class Work;
} // namespace ContSrv_vst_kelta_keltb

namespace ModelSrv_vst_kelta_keltb {
class ModelPart;
} // namespace ModelSrv_vst_kelta_keltb

namespace EvtSrv_vst_kelta_keltb {
class EventPort;
class EventPortManager;
class MemoryHolder;
} // namespace EvtSrv_vst_kelta_keltb

namespace CMA_vst_kelta_keltb {

class TemporaryCoreModel;

// The one toolbox of the jobs, the hub and the bulk engine: the way to the
// served model, the content server and the hub's tools. It owns nothing but
// its scratch and keeps no state except the stop-event client.
//
// Content files: open, catch (the whole file as a buffer), release (the
// buffer's payload becomes the file) and close, in that order. Content data
// layouts: ContentLayouts.h. Results are JOB::Result_* codes.
class ORV_CMA_EXPORT JobTools {
public:
    using Data = ContSrv_vst_kelta_keltb::Data;
    using DataFile = ContSrv_vst_kelta_keltb::DataFile;
    using Work = ContSrv_vst_kelta_keltb::Work;
    using EventPort = EvtSrv_vst_kelta_keltb::EventPort;
    using EventPortManager = EvtSrv_vst_kelta_keltb::EventPortManager;
    using MemoryHolder = EvtSrv_vst_kelta_keltb::MemoryHolder;

    JobTools(CoreModel* model, JobHub* hub, JobMessages* messages, Work* work, EventPortManager* manager);
    ~JobTools();

    JobTools(const JobTools&) = delete;
    JobTools& operator=(const JobTools&) = delete;

    CoreModel* coreModel() const { return m_model; }
    Work* work() const { return m_work; }
    JobMessages* messages() const { return m_messages; }
    EventPortManager* manager() const { return m_manager; }

    // ---- content files -------------------------------------------------
    // Null when the path is unknown or a file to be read does not exist.
    DataFile* openContentDataFile(uint32_t type, uint32_t number, uint32_t mode);
    DataFile* openContentDataFile(const char* path, uint32_t mode);
    // The whole file as a buffer positioned at its start, the caller's; null
    // when the file is not open or cannot be read.
    Data* catchContentData(DataFile* file);
    // A written buffer's payload becomes the file's whole content; the buffer
    // is released in every mode. The close's result: a write beyond the
    // type's budget fails.
    uint32_t releaseContentData(DataFile* file, Data* data);
    uint32_t closeContentDataFile(DataFile* file);
    // Writes `content`'s payload as the whole content of (type, number);
    // JOB::Result_OpenContentsError when the file cannot be written.
    uint32_t writeContent(uint32_t type, uint32_t number, const Data& content);
    // Reads the content of (type, number) into a new buffer positioned at
    // its start; null when it cannot be read.
    std::unique_ptr<Data> readContent(uint32_t type, uint32_t number);
    static std::unique_ptr<Data> newContentData();

    // Waveform files: null when the waveform has no file.
    ContSrv_vst_kelta_keltb::WaveformFile* openWaveformDataFile(uint32_t number, uint32_t mode);
    // The whole file's data, or null when it cannot be read.
    std::unique_ptr<ContSrv_vst_kelta_keltb::WaveformData> catchWaveformData(
        ContSrv_vst_kelta_keltb::WaveformFile* file);
    uint32_t closeWaveformDataFile(ContSrv_vst_kelta_keltb::WaveformFile* file);
    static uint32_t correctUserWaveformContentNumber(uint32_t number, unsigned char) { return number; }
    void storeTgPresetWaveform(uint16_t part, uint16_t element, uint16_t wave);

    // ---- content numbers -----------------------------------------------
    static uint32_t getVoiceContentNumber(unsigned char msb, unsigned char lsb, unsigned char program);
    static uint32_t getVoiceContentNumber(unsigned char bankIndex, unsigned char program);
    // ContentNumber_Temporary for a bank that is not a performance bank.
    static uint32_t getPerfContentNumber(unsigned char msb, unsigned char lsb, unsigned char program);
    static uint32_t getPerfContentNumber(unsigned char bankIndex, unsigned char program);

    // ---- content names -------------------------------------------------
    uint32_t getVoiceContentName(uint32_t number, std::string& name);
    uint32_t getWaveformContentName(uint32_t number, unsigned char bank, std::string& name);
    uint32_t getArpeggioContentName(uint32_t number, std::string& name);
    uint32_t getArpeggioContentName(uint32_t number, unsigned char bank, std::string& name);
    uint32_t getLastSampleVoiceNumber(uint32_t& number);
    // A null name takes the served node's name (and categories).
    uint32_t setVoiceContentName(uint32_t number, uint16_t part, const char* name, unsigned char mainCategory,
                                 unsigned char subCategory, unsigned char, unsigned char);
    // The voice's own name and categories name the content.
    uint32_t setVoiceContentName(uint32_t number, VoiceParameterModel& voice);
    uint32_t setPerformanceContentName(uint32_t number, const char* name, unsigned char mainCategory,
                                       unsigned char subCategory);
    uint32_t setTemplateName(uint32_t number, const char* name);
    uint32_t setMasterContentName(uint32_t number, const char* name);
    // Fixed-width fields of 13 and 12 bytes; null takes the served leaf.
    uint32_t setRemoteContentName(uint32_t number, const char* templateName, const char* vstiName);
    uint32_t setRelatedWaveformFile(uint32_t number, std::vector<uint32_t>& waveforms);
    // The user waveforms that the voice's used elements play.
    uint32_t setRelatedWaveformFile(uint32_t number, VoiceParameterModel& voice);
    // The 26-byte name field of a remote content: zeros become spaces, the
    // last byte stays 0.
    static std::string remoteContentName(const char* templateName, const char* vstiName);

    // ---- mixing voices -------------------------------------------------
    uint32_t copyMixingVoice(uint32_t srcType, uint32_t srcNumber, uint32_t srcPart, uint32_t dstType,
                             uint32_t dstNumber, uint32_t dstPart);
    uint32_t copyMixingVoiceAll(uint32_t srcType, uint32_t srcNumber, uint32_t dstType, uint32_t dstNumber);
    uint32_t removeMixingVoice(uint32_t type, uint32_t number, uint32_t part);
    uint32_t checkMixingVoiceStoreSpace(bool showNotice);
    uint32_t checkPresenceOfMixVoiceContent(uint32_t number);
    uint32_t setCurrentMultiNumber(uint32_t number);
    uint32_t checkCopyVoiceInMultiStore();

    // ---- edit flags and output suspension ------------------------------
    void setEditFlagToMulti();
    void clearEditFlagToMulti();
    void setEditFlagToVoice(uint16_t part);
    void clearEditFlagToVoice(uint16_t part);
    void setEditFlagToMaster();
    void clearEditFlagToMaster();
    void setEditFlagToRemote();
    void clearEditFlagToRemote();
    // Message-source id 39 (or `id`) current until the paired resume.
    void suspendOutputMidi();
    void suspendOutputMidi(uint16_t id);
    void resumeOutputMidi();
    uint16_t currentGroupId();
    unsigned char getPartChorusSendLevel(uint16_t part);
    unsigned char getPartReverbSendLevel(uint16_t part);

    // ---- single nodes (layouts: ContentLayouts.h) ----------------------
    // Where a block stands in a content.
    enum SearchPos : unsigned {
        Search_Common = 0,
        Search_Reverb = 1,
        Search_Chorus = 2,
        Search_Insertion = 3,
        Search_PartEq = 4,
        Search_MasterEq = 5,
        Search_MasterEffect = 6,
        Search_Part = 7,
        Search_AudioPart = 8,
        Search_ArpeggioCommon = 9,
        Search_ArpeggioPart = 10,
        Search_Element = 11,
    };
    // The voice model of part 0-15, the metronome voice for 16 and above.
    VoiceParameterModel* partVoice(uint16_t part);
    // Readers of one block at the position, set forced; false (nothing set
    // or consumed) when the block's size does not fit the node or the data.
    bool deserializeDataToNode(Data* data, ModelSrv_vst_kelta_keltb::ModelPart& node);
    bool deserializeDataToMultiReverbNode(Data* data, uint16_t part);
    bool deserializeDataToMultiChorusNode(Data* data, uint16_t part);
    bool deserializeDataToMultiPartEqNode(Data* data, uint16_t part);
    bool deserializeDataToMultiCommonNode(Data* data);
    bool deserializeDataToMultiInsertionNode(Data* data);
    bool deserializeDataToMultiMasterEqNode(Data* data);
    bool deserializeDataToMultiMasterEffectNode(Data* data);
    bool deserializeDataToMultiPartNode(Data* data, uint16_t part);
    bool deserializeDataToMultiAudioInputPartNode(Data* data, uint16_t audioPart);
    // The arpeggio blocks, loaded with the common "Reflect" flag up.
    bool deserializeDataToArpeggioCommonNode(Data* data);
    bool deserializeDataToArpeggioPartNode(Data* data, uint16_t part);
    bool deserializeDataToVoiceInsertionNode(Data* data, uint16_t part);
    bool deserializeDataToVoiceElementNode(Data* data, uint16_t part, uint16_t element);
    // Initial values, forced.
    void initializeDataToMultiReverbNode(uint16_t part);
    void initializeDataToMultiChorusNode(uint16_t part);
    void initializeDataToVoiceCommonNode(uint16_t part, unsigned char type);
    void initializeDataToVoiceInsertionNode(uint16_t part);
    // Keeps the wave (select and number) unless `initWave` is set.
    void initializeDataToVoiceElementNode(uint16_t part, uint16_t element, unsigned char initWave);
    // Steps over the block (none when `data` is null) and announces the
    // node's current values again, as a load would have.
    void skipDataToMultiReverbNode(Data* data, uint16_t part);
    void skipDataToMultiChorusNode(Data* data, uint16_t part);
    void skipDataToVoiceCommonNode(Data* data, uint16_t part);
    void skipDataToVoiceInsertionNode(Data* data, uint16_t part);
    void skipDataToVoiceElementNode(Data* data, uint16_t part, uint16_t element);
    // Moves the read position to the start of the block; false when the
    // content has no such block.
    static bool multiSearchHead(Data* data, SearchPos position, uint16_t index);
    static bool voiceSearchHead(Data* data, SearchPos position, uint16_t index);

    // ---- a part's voice changed -----------------------------------------
    // The part's parameters follow the new voice (voice type 0 normal, 1
    // drum): in voice state they are set from it, in multi and performance
    // state rewritten while a multi is reflected, else copied. Answers the
    // tone-generator store's answer for the metronome voice (part 16).
    unsigned char storeTgBulkVoice(uint16_t part, unsigned char voiceType, bool);
    unsigned char storeTgBulkVoice(uint16_t part, bool);
    void initPartParameterWithNormalVoiceChange(uint16_t part);
    void initPartParameterWithDrumVoiceChange(uint16_t part);
    void rewritePartParamWithNormalVoiceChange(uint16_t part);
    void rewritePartParamWithDrumVoiceChange(uint16_t part);
    void copyPartParamWithNormalVoiceChange(uint16_t part);
    void copyPartParamWithDrumVoiceChange(uint16_t part);
    // Before a mixing-voice store the voice takes the part's settings back.
    void copyPartParamWithNormalVoiceStore(uint16_t part);
    void copyPartParamWithDrumVoiceStore(uint16_t part);
    void initPhysicalControllerForVoiceMode(uint16_t part);
    void initPhysicalControllerForMultiMode(uint16_t);

    // ---- mode-change resets --------------------------------------------
    void turnoffAllInsertionSwitch();
    void turnoffAllArpeggioSwitch();
    void turnoffMultiMuteSoloSwitch();
    void turnoffVoiceMuteSoloSwitch(uint16_t part);
    void turnoffAssignableFuncSwitch(uint16_t part);
    void turnoffAssignableFuncSwitch();
    void changeoverControllerReset(uint16_t part, bool reannounceOnly);
    void changeoverControllerReset(bool reannounceOnly);

    // ---- action status and state ---------------------------------------
    void changeStatusSendTgiType(bool on);
    void changeStatusSendTgiTypeToWaveform(bool on);
    void changeStatusReflectMasterExecut(bool on);
    void changeStatusReflectRemoteExecut(bool on);
    void changeStatusReflectMultiExecut(bool on);
    void changeStatusReflectVoiceExecut(bool on);
    void changeStatusReflectWaveformExecut(bool on);
    bool isStatusSendTgiType();
    bool isStatusSendTgiTypeToWaveform();
    bool isStatusReflectMultiExecut();
    bool isStatusReflectVoiceExecut();
    bool isStatusReflectWaveformExecut();
    bool isStatusReflectMasterExecut();
    uint32_t currentState() { return m_hub->currentState(); }
    bool isStateVoice() { return m_hub->isStateVoice(); }
    bool isStatePerformance() { return m_hub->isStatePerformance(); }
    bool isStateMulti() { return m_hub->isStateMulti(); }
    bool isStateDemo() { return m_hub->isStateDemo(); }
    bool isStateMaster() { return m_hub->isStateMaster(); }
    bool isStateRemote() { return m_hub->isStateRemote(); }
    bool setCompareStateFlag(bool on);

    // ---- updater and correction switches -------------------------------
    void enableRemoteChangeFromParamUpdate(bool on);
    void enablePerfChangeFromParamUpdate(bool on);
    void enableProgramChangeFromParamUpdate(uint16_t part, bool on);
    void enableMetronomeChangeFromParamUpdate(bool on);
    void enableMasterProgramChangeFromParamUpdate(bool on);
    void enableCurrentNumberParamCorrect(bool on);
    void enableWaveformChangeFromParamUpdate(uint16_t part, uint16_t element, bool on);

    // ---- general-operate messages (sent only when their condition holds) --
    void sendSysExGeneralOperateStoreInformationMessage(unsigned char first, unsigned char second,
                                                        unsigned char third);
    void sendSysExGeneralOperateStoreSystem();
    void sendSysExGeneralOperateStoreMultiCurrent();
    void sendSysExGeneralOperateStoreMultiNumber(unsigned char number);
    void sendSysExGeneralOperateCopyMixVoice(unsigned char part);
    void sendSysExGeneralOperateChangeVoice();
    void sendSysExGeneralOperateChangePerf();
    void sendSysExGeneralOperateChangeMulti();
    void sendSysExGeneralOperateChangeDemo();
    void sendSysExGeneralOperateChangeMaster();

    // ---- stop events to the playback client ----------------------------
    void initMmsEventPort(EventPort* port, uint32_t clientId);
    bool isConnectMmsEventPort() const { return m_mmsPort != nullptr; }
    void sendMmsEventPortStopAllPlay(bool wantReply, MemoryHolder* args);
    void sendMmsEventPortStopArpeggio(bool wantReply, MemoryHolder* args);

    // ---- temporary models ----------------------------------------------
    // Shaped like the served model; the caller's, freed with destroy.
    TemporaryCoreModel* createTemporaryModel();
    static void destroyTemporaryModel(TemporaryCoreModel* model);
    static VoiceParameterModel* getTemporaryVoiceModel(TemporaryCoreModel* model, uint16_t part);
    static MultiParameterModel* initTemporaryMultiModel(TemporaryCoreModel* model, uint32_t state);
    static VoiceParameterModel* initTemporaryVoiceModel(TemporaryCoreModel* model, uint16_t part, bool normal);
    static ArpeggioParameterModel* initTemporaryArpeggioModel(TemporaryCoreModel* model);
    // With `onePart` only the common node and the part's arpeggio (for a
    // normal or a drum voice) are initialised, every part's switch off and
    // the common switch on; without it the whole model.
    static ArpeggioParameterModel* initTemporaryArpeggioModel(TemporaryCoreModel* model, bool onePart, uint16_t part,
                                                              bool normal);
    static SystemParameterModel* initTemporarySystemModel(TemporaryCoreModel* model);
    static MasterParameterModel* initTemporaryMasterModel(TemporaryCoreModel* model);
    static RemoteParameterModel* initTemporaryRemoteModel(TemporaryCoreModel* model);

    // Whole contents of a (temporary or served) core model; layouts in
    // ContentLayouts.h. The writers leave the data rewound; the readers
    // refuse a content that does not fit the model with
    // JOB::Result_UnknownError and change nothing.
    static uint32_t serializeMultiDataFromTemporaryModel(CoreModel* model, Data* data, uint32_t partCount);
    static uint32_t deserializeMultiDataToTemporaryModel(CoreModel* model, Data* data, uint32_t& partCount);
    static uint32_t serializeVoiceDataFromTemporaryModel(CoreModel* model, Data* data, uint16_t part);
    static uint32_t deserializeVoiceDataToTemporaryModel(CoreModel* model, Data* data, uint16_t part);
    static uint32_t serializeMasterDataFromTemporaryModel(CoreModel* model, Data* data);
    static uint32_t deserializeMasterDataToTemporaryModel(CoreModel* model, Data* data);
    static uint32_t serializeRemoteDataFromTemporaryModel(CoreModel* model, Data* data);
    static uint32_t deserializeRemoteDataToTemporaryModel(CoreModel* model, Data* data);

    // A temporary model's content stored as (type, number) and named; a
    // voice also records the user waveforms it plays.
    uint32_t storeVoiceFromTemporaryModel(TemporaryCoreModel* model, uint32_t number, uint16_t part);
    uint32_t storeMultiFromTemporaryModel(TemporaryCoreModel* model, uint32_t type, uint32_t number,
                                          uint32_t partCount);
    uint32_t storeMasterFromTemporaryModel(TemporaryCoreModel* model, uint32_t number);
    uint32_t storeRemoteFromTemporaryModel(TemporaryCoreModel* model, uint32_t number);
    // The content stored as (type, number). When none is stored, with
    // `makeDefault` fresh data that `writeDefault` fills from a fresh
    // temporary model (answering its result), else JOB::Result_OpenContentsError.
    using DefaultWriter = std::function<uint32_t(TemporaryCoreModel*, Data*)>;
    uint32_t readStoredOrDefault(uint32_t type, uint32_t number, std::unique_ptr<Data>& data,
                                 bool makeDefault, const DefaultWriter& writeDefault);
    // A content read into a temporary model.
    uint32_t loadMultiFromTemporaryModel(TemporaryCoreModel* model, uint32_t type, uint32_t number);
    uint32_t loadVoiceFromTemporaryModel(TemporaryCoreModel* model, uint32_t number, uint16_t part);
    uint32_t loadMasterFromTemporaryModel(TemporaryCoreModel* model, uint32_t number);
    uint32_t loadRemoteFromTemporaryModel(TemporaryCoreModel* model, uint32_t number);
    // A temporary model's content put into the served model.
    uint32_t reflectMasterFromTemporaryModel(TemporaryCoreModel* model);
    uint32_t reflectRemoteFromTemporaryModel(TemporaryCoreModel* model);
    // The multi of `partCount` parts with each part's voice loaded from the
    // voice content it names, the multi marked edited.
    uint32_t reflectMultiFromTemporaryModel(TemporaryCoreModel* model, uint32_t partCount);
    // The part's voice with its waveforms, the voice marked edited.
    uint32_t reflectVoiceFromTemporaryModel(TemporaryCoreModel* model, uint16_t part);

    // ---- received bulk -------------------------------------------------
    uint32_t checkBulkCtrlTarget(unsigned char bank, unsigned char number);
    uint32_t checkModeForReceivedSysExBulk(TemporaryCoreModel* model, unsigned char high, unsigned char bank,
                                           unsigned char number);

private:
    void sendMmsEvent(uint32_t eventId, bool wantReply, MemoryHolder* args);
    uint32_t storeContentName(uint32_t type, uint32_t number, std::string name);
    // Success for a stored content and for an existing empty slot.
    uint32_t contentName(uint32_t type, uint32_t number, std::string& name);
    // Bank 0 names the preset type, 1 the user type, others are refused.
    uint32_t bankedContentName(uint32_t number, unsigned char bank, uint32_t presetType, uint32_t userType,
                               std::string& name);
    uint32_t mapMixingVoiceResult(uint32_t result, bool showNotice);
    bool isCompareOff();
    // The part's send levels (and a normal voice's mono/poly mode) go into
    // its voice, off the tone-generator road.
    void sendLevelsIntoVoice(uint16_t part, bool normal);
    void copyPartParamWithVoiceChange(uint16_t part, bool normal);
    uint32_t checkFreeMixingVoice();
    // Writes a temporary content through `serialize` into (type, number);
    // JOB::Result_UnknownError when the model it comes from is null.
    template <typename Serialize>
    uint32_t storeTemporary(const void* model, uint32_t type, uint32_t number, Serialize&& serialize);
    // Reads the content of (type, number) through `deserialize` into a
    // temporary model.
    template <typename Deserialize>
    uint32_t loadTemporary(TemporaryCoreModel* model, uint32_t type, uint32_t number, Deserialize&& deserialize);

    CoreModel* m_model;
    JobHub* m_hub;
    JobMessages* m_messages;
    Work* m_work;
    EventPortManager* m_manager;
    EventPort* m_mmsPort = nullptr;
    uint32_t m_mmsClientId = 0;
};

} // namespace CMA_vst_kelta_keltb
