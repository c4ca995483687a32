#pragma once

#include "orv_cma_export.h"

#include "servers/evtsrv/EventPort.h"

#include <cstdint>
#include <map>
#include <vector>

namespace ModelSrv_vst_kelta_keltb {
class ModelRoot;
template <typename T> class ModelLeaf;
} // namespace ModelSrv_vst_kelta_keltb

namespace CMA_vst_kelta_keltb {

class AdditionalParameterModel;
class ArpeggioParameterModel;
class MasterParameterModel;
class MultiParameterModel;
class RemoteParameterModel;
class SystemParameterModel;
class VoiceParameterModel;
class WaveParameterModel;

// The parameter model's handle for code outside its hub: a client of the
// hub's port "Port_CoreModelandAssistant" that offers proxies of the served
// model trees (the served root itself when it lives in this process) and
// job requests.
//
// A request packs its fields into one argument record (the command in the
// first 4-byte slot, then one slot per field in host order) and sends it as
// the event of its job id; it waits for the hub's reply and answers the
// job's own result, or the event server's code when the event could not be
// delivered. Requests with a `wait` choice answer the event server's code
// when they do not wait. A few requests write model parameters instead of
// sending an event. Bank indexes out of range answer JOB::Result_ArgumentError
// and send nothing. One thread at a time.
class ORV_CMA_EXPORT ClientInterface : public EvtSrv_vst_kelta_keltb::EventPort {
public:
    using MemoryHolder = EvtSrv_vst_kelta_keltb::MemoryHolder;
    using EventPortManager = EvtSrv_vst_kelta_keltb::EventPortManager;

    ClientInterface(EventPortManager* manager, const char* name);
    ~ClientInterface() override;

    // ---- model proxies (the create forms are the caller's, released with
    // the matching destroy) -------------------------------------------------
    SystemParameterModel* createClientSystemParameterModel();
    MasterParameterModel* createClientMasterParameterModel();
    RemoteParameterModel* createClientRemoteParameterModel();
    MultiParameterModel* createClientMultiParameterModel();
    WaveParameterModel* createClientWaveParameterModel();
    VoiceParameterModel* createClientVoiceParameterModel(uint16_t part);
    ArpeggioParameterModel* createClientArpeggioParameterModel();
    AdditionalParameterModel* createClientAdditionalParameterModel();
    VoiceParameterModel* createClientMetronomeParameterModel();
    // The voices of parts 0 to min(count, 16) - 1; answers how many.
    uint16_t createClientVoiceParameterModel(std::vector<VoiceParameterModel*>& models, uint16_t count);
    uint16_t destroyClientVoiceParameterModel(std::vector<VoiceParameterModel*>& models);
    // Any proxy a create operation gave.
    static void destroyClientModel(ModelSrv_vst_kelta_keltb::ModelRoot* model);

    // Cached proxies, made on first use and kept until destruction.
    AdditionalParameterModel* getAddModel();
    SystemParameterModel* getSysModel();
    MultiParameterModel* getMltModel();
    ArpeggioParameterModel* getArpModel();
    MasterParameterModel* getMstModel();
    RemoteParameterModel* getRmtModel();
    WaveParameterModel* getWvfModel();
    VoiceParameterModel* getMtrModel();
    // Parts 0 to 15.
    VoiceParameterModel* getVceModel(uint16_t part);

    // ---- sending -----------------------------------------------------------
    // With `waitReply` the job's result (null arguments: the command 1
    // alone); without, the event server's code.
    uint32_t sendEvent(bool waitReply, uint32_t eventType, MemoryHolder* args);
    // Sends again a recorded voice-reflect request (event type, content
    // number, part, flag).
    uint32_t reflect(MemoryHolder* message);

    bool checkModeCompare();
    bool checkSequencerPlay();

    // ---- voice ---------------------------------------------------------------
    uint32_t reflectVoice(uint8_t bank, uint8_t number);
    uint32_t reflectVoice(uint8_t msb, uint8_t lsb, uint8_t number);
    uint32_t storeVoice(uint8_t bank, uint8_t number, bool flag);
    uint32_t storeVoice(uint8_t msb, uint8_t lsb, uint8_t number, bool flag);
    uint32_t jobVoiceRecall();
    uint32_t jobVoiceInitNormal();
    uint32_t jobVoiceInitNormal(bool a, bool b, bool m0, bool m1, bool m2, bool m3, bool m4, bool m5, bool m6,
                                bool m7);
    uint32_t jobVoiceInitDrum();
    uint32_t jobVoiceInitDrum(bool a, bool b, bool c, uint8_t d);
    uint32_t jobVoiceBulk();
    uint32_t beginComparisonOfVoice(uint16_t part);
    uint32_t endComparisonOfVoice(uint16_t part);
    uint32_t reflectVoiceForComparison(uint8_t msb, uint8_t lsb, uint8_t number, uint16_t part);
    uint32_t beginCategorySearch(bool a);
    uint32_t endCategorySearch(bool a, bool b);

    // ---- multi ---------------------------------------------------------------
    uint32_t reflectMix(uint8_t number);
    uint32_t storeMix(uint8_t number, bool flag);
    uint32_t reflectMixVoice(uint16_t part, uint8_t bank, uint8_t number);
    uint32_t reflectMixVoice(uint16_t part, uint8_t msb, uint8_t lsb, uint8_t number);
    uint32_t storeMixVoice(uint16_t part, uint8_t bank, uint8_t number, bool flag);
    uint32_t storeMixVoice(uint16_t part, uint8_t msb, uint8_t lsb, uint8_t number, bool flag);
    uint32_t jobMixRecall();
    uint32_t jobMixBulk();
    uint32_t beginComparisonOfMixCopyPart();
    uint32_t endComparisonOfMixCopyPart();
    uint32_t jobMixCopyPart(uint8_t a, uint8_t b, uint8_t c, uint8_t d);
    uint32_t beginComparisonOfMixCopyVoice();
    uint32_t endComparisonOfMixCopyVoice();
    uint32_t jobMixCopyVoice(uint8_t a, uint8_t b, bool c, bool d, bool e, bool f);
    uint32_t beginComparisonOfMixCopyPerf();
    uint32_t endComparisonOfMixCopyPerf();
    uint32_t jobMixCopyPerf(uint8_t a, uint8_t b, bool c, bool d, bool e, bool f, bool g, bool h, uint16_t i);
    uint32_t jobMixInit();
    // `parts` holds the 16 part flags.
    uint32_t jobMixInit(bool a, const bool (&parts)[16], bool z);
    uint32_t beginComparisonOfMulti();
    uint32_t endComparisonOfMulti();
    uint32_t changeComparisonOfMulti(uint8_t on, bool wait);
    uint32_t reflectMultiForComparison(uint8_t number);
    uint32_t beginCategorySearchOfMixVoice(uint16_t part, bool a);
    uint32_t endCategorySearchOfMixVoice(uint16_t part, bool a, bool b);
    uint32_t reflectMixVoiceForCategorySearch(uint8_t msb, uint8_t lsb, uint8_t number, uint16_t part);
    uint32_t reflectMulti(uint8_t number, bool wait);
    uint32_t reflectPresetMulti(uint16_t number, bool wait);
    uint32_t reflectInitialMulti(uint16_t number, bool wait);
    uint32_t reflectMultiCommon(uint8_t number, bool a, bool wait);
    uint32_t reflectMultiPart(uint8_t part, bool a, bool wait);
    uint32_t reflectDemoCommon(uint8_t number, bool wait);
    uint32_t reflectDemoPart(uint8_t part, bool wait);
    uint32_t jobAllBulk();

    // ---- performance -------------------------------------------------------
    uint32_t reflectPerf(uint8_t bank, uint8_t number);
    uint32_t reflectPerf(uint8_t msb, uint8_t lsb, uint8_t number);
    uint32_t storePerf(uint8_t bank, uint8_t number, bool flag);
    uint32_t storePerf(uint8_t msb, uint8_t lsb, uint8_t number, bool flag);
    uint32_t reflectPerfVoice(uint16_t part, uint8_t bank, uint8_t number);
    uint32_t reflectPerfVoice(uint16_t part, uint8_t msb, uint8_t lsb, uint8_t number);
    uint32_t jobPerfRecall();
    uint32_t jobPerfBulk();
    uint32_t beginComparisonOfPerfCopyPart();
    uint32_t endComparisonOfPerfCopyPart();
    uint32_t jobPerfCopyPartCurrent(uint8_t a, uint8_t b);
    uint32_t jobPerfCopyPartUser(uint8_t bank, uint8_t c, uint8_t d, uint8_t e);
    uint32_t jobPerfCopyPartUser(uint8_t msb, uint8_t lsb, uint8_t c, uint8_t d, uint8_t e);
    uint32_t beginComparisonOfPerfCopyVoice();
    uint32_t endComparisonOfPerfCopyVoice();
    uint32_t jobPerfCopyVoice(uint8_t bank, uint8_t c, bool d, bool e, bool f, bool g);
    uint32_t jobPerfCopyVoice(uint8_t msb, uint8_t lsb, uint8_t c, bool d, bool e, bool f, bool g);
    uint32_t jobPerfInit();
    uint32_t jobPerfInit(bool a, bool b, bool c, bool d, bool e, bool f);
    uint32_t beginComparisonOfPerf();
    uint32_t endComparisonOfPerf();
    uint32_t changeComparisonOfPerf(uint8_t on, bool wait);
    uint32_t reflectPerfForComparison(uint8_t msb, uint8_t lsb, uint8_t number);
    uint32_t beginCategorySearchOfPerf(bool a);
    uint32_t endCategorySearchOfPerf(bool a, bool b);
    // `selected` goes out as given and comes back as the selected part.
    uint32_t beginCategorySearchOfPerfVoice(uint16_t part, uint8_t& selected, uint8_t c, uint8_t d);
    uint32_t endCategorySearchOfPerfVoice(bool a);
    uint32_t reflectPerfVoiceForCategorySearch(uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e);
    uint32_t reflectPerformanceCommon(uint8_t msb, uint8_t lsb, uint8_t number, bool a, bool wait);
    uint32_t reflectPerformancePart(uint8_t part, bool a, bool wait);

    // ---- master, remote, system ----------------------------------------------
    uint32_t reflectMaster(uint8_t number);
    uint32_t storeMaster(uint8_t number, bool flag);
    uint32_t jobMasterBulk();
    uint32_t jobMasterInit();
    uint32_t jobMasterInit(bool a, bool b, uint8_t c, uint8_t d, uint8_t e, uint8_t f);
    uint32_t changeLockStateOfMasterModel(bool lock, bool wait);
    uint32_t reflectRemote(uint8_t number);
    uint32_t storeRemote(uint8_t number);
    uint32_t reflectUtility();
    uint32_t storeUtility();
    uint32_t reloadUserWaveform();
    // `contents` is 0xFFFFFFFF when the part has no voice or the request fails.
    uint32_t getVoiceContentsNumber(uint8_t number, uint16_t part, uint32_t& contents);

private:
    uint32_t tryComparison(ModelSrv_vst_kelta_keltb::ModelLeaf<unsigned char>& leaf, bool begin);
    // The served root of `name` in this process, or null.
    template <typename Model> Model* served(const char* name);
    // The counts the hub answers to an information event; empty when it
    // does not answer.
    std::vector<uint16_t> askInfo(uint32_t infoEvent, size_t count);
    template <typename Model, typename... Args> Model* startClient(const char* name, Args&&... args);

    EventPortManager* m_manager;
    AdditionalParameterModel* m_additional = nullptr;
    SystemParameterModel* m_system = nullptr;
    MultiParameterModel* m_multi = nullptr;
    ArpeggioParameterModel* m_arpeggio = nullptr;
    MasterParameterModel* m_master = nullptr;
    RemoteParameterModel* m_remote = nullptr;
    WaveParameterModel* m_wave = nullptr;
    VoiceParameterModel* m_metronome = nullptr;
    std::map<uint16_t, VoiceParameterModel*> m_voices;
};

// The client interface of the instrument's job assistant, with the raw
// initialisation requests.
class ORV_CMA_EXPORT ModelInterface : public ClientInterface {
public:
    using ClientInterface::ClientInterface;
    ~ModelInterface() override;

    uint32_t jobVoiceInitNormal(uint8_t all, uint8_t a, uint8_t b, uint8_t mask);
    uint32_t jobVoiceInitDrum(uint8_t all, uint8_t a, uint8_t b, uint8_t c, uint8_t d);
    uint32_t jobMixInit(uint8_t a1, uint8_t a2, uint8_t a3, uint16_t a4, uint8_t a5);
};

} // namespace CMA_vst_kelta_keltb
