#pragma once

#include "orv_appcs_export.h"

#include "model/appcs/ContentConversions.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MasterParameterModel.h"
#include "model/cma/trees/ModelSpecs.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include <cstdint>
#include <map>

namespace EvtSrv_vst_kelta_keltb {
class EventPortManager;
}

namespace ContSrv_vst_kelta_keltb {

// Turns records of older instruments into this instrument's content data,
// and renames and renumbers content data in place.
//
// A conversion fills scratch models of the converter's own (started as
// local servers, so nothing reaches the instrument) and appends the memory
// image of each node as a block: a u32 big-endian byte count and the image.
// Voice content data: common, insertion, reverb and chorus blocks, a u32
// element count and that many element blocks, then the part EQ, arpeggio
// common and arpeggio part blocks. Multi content data: common, reverb,
// chorus, A/D insertion, master EQ and master effect blocks, a u32 part
// count and the part blocks, two audio-input part blocks, the arpeggio
// common block and one arpeggio part block per part.
//
// Older records are outside input: every record is checked against the
// source's size before it is read and a short or malformed one gives
// ContRes_BadFileFormat (a size-prefixed block of the previous generation
// that is cut short gives ContRes_ReadError). A conversion stops at its
// first failure; what it wrote stays. One conversion at a time.
class ORV_APPCS_EXPORT ContentConverter_vst_kelta_keltb : public ContentConversions {
public:
    using MultiParameterModel = CMA_vst_kelta_keltb::MultiParameterModel;
    using VoiceParameterModel = CMA_vst_kelta_keltb::VoiceParameterModel;
    using ArpeggioParameterModel = CMA_vst_kelta_keltb::ArpeggioParameterModel;
    using MasterParameterModel = CMA_vst_kelta_keltb::MasterParameterModel;
    using SystemParameterModel = CMA_vst_kelta_keltb::SystemParameterModel;

    // The system model the station server asks for: one audio-input part,
    // two A/D insertion blocks, one micro tuning, three quick setups. A
    // system model of another spec needs at least one audio-input part and
    // micro tuning and three quick setups.
    static constexpr CMA_vst_kelta_keltb::SystemModelSpec StationSystemSpec{1, 1, 2, 1, 3};

    // `waveformCapacity` is the content server's capacity of user waveforms
    // (content type 5); below 2 an older voice's user waves cannot be kept.
    ContentConverter_vst_kelta_keltb(EvtSrv_vst_kelta_keltb::EventPortManager* manager, uint16_t waveformCapacity,
                                     const CMA_vst_kelta_keltb::SystemModelSpec& systemSpec = StationSystemSpec);
    ~ContentConverter_vst_kelta_keltb() override;

    uint32_t convert(Conversion conversion, Data& source, Data& destination) override;
    uint32_t convertWaveformForSorelQz(Data& source, WaveformData& destination) override;
    uint32_t exchangeWaveformNumber(Data& voice, const std::map<uint32_t, uint32_t>& numbers) override;
    uint32_t exchangeVoiceName(Data& voice, const char* name) override;
    uint32_t exchangeMultiName(Data& multi, const char* name) override;
    bool isUserVoiceInPerformance(Data& performance) override;

    // Voices.
    uint32_t convertVoiceForSorelVJ(Data& source, Data& destination);
    uint32_t convertNormalVoiceForSorelQz(Data& source, Data& destination);
    uint32_t convertNormalVoiceForQ57Qz(Data& source, Data& destination);
    uint32_t convertDrumVoiceForSorelQz(Data& source, Data& destination);
    uint32_t convertSampleVoiceForSorelQz(Data& source, Data& destination);
    // Performances and multis.
    uint32_t convertPerformanceForSorelQz(Data& source, Data& destination);
    uint32_t convertPerformanceForSorelVJ(Data& source, Data& destination);
    uint32_t convertMultiForSorelQz(Data& source, Data& destination);
    uint32_t convertMultiForQ57Qz(Data& source, Data& destination);
    uint32_t convertMultiForSorelVJ(Data& source, Data& destination);
    // Masters.
    uint32_t convertMasterForSorelQz(Data& source, Data& destination);
    uint32_t convertMasterForQ57Qz(Data& source, Data& destination);
    uint32_t convertMasterForSorelVJ(Data& source, Data& destination);
    // System settings.
    uint32_t convertSystemForSorelQz(Data& source, Data& destination);
    uint32_t convertSystemForSorelHx(Data& source, Data& destination);
    uint32_t convertSystemForQ57Qz(Data& source, Data& destination);
    uint32_t convertSystemForSorelVJ(Data& source, Data& destination);

    uint16_t waveformCapacity() const { return m_waveformCapacity; }
    MultiParameterModel& multiModel() { return m_multi; }
    VoiceParameterModel& voiceModel() { return m_voice; }
    ArpeggioParameterModel& arpeggioModel() { return m_arpeggio; }
    MasterParameterModel& masterModel() { return m_master; }
    SystemParameterModel& systemModel() { return m_system; }

    // Where an older-line voice record keeps its blocks and elements.
    struct QzVoiceLayout;
    // Where an older-line system record keeps its parts.
    struct QzSystemLayout;
    // An older-line performance or multi record: its kind, parts and
    // audio-input parts.
    struct QzMultiLayout;

private:
    uint32_t convertQzVoice(Data& source, Data& destination, const QzVoiceLayout& layout);
    // The part EQ as initialised, then the arpeggio common and part nodes,
    // from the record's arpeggio fields when one is given.
    void writeVoiceTail(Data& destination, uint8_t* record);
    uint32_t convertQzMaster(Data& source, Data& destination, bool q57);
    uint32_t convertQzSystem(Data& source, Data& destination, const QzSystemLayout& layout);
    // The first micro tuning as initialised, eight times, named "Init Tuning
    // 1" to "Init Tuning 8"; false when a count cannot be written.
    bool writeInitialMicroTunings(Data& destination);
    void writeQuickSetups(Data& destination);
    uint32_t convertQzMulti(Data& source, Data& destination, const QzMultiLayout& layout);
    // The reverb and chorus blocks of the previous generation.
    uint32_t convertVjEffects(Data& source, Data& destination);
    void initializeVoiceModels();
    void initializeMultiModels();

    uint16_t m_waveformCapacity;
    MultiParameterModel m_multi;
    VoiceParameterModel m_voice;
    ArpeggioParameterModel m_arpeggio;
    MasterParameterModel m_master;
    SystemParameterModel m_system;
};

} // namespace ContSrv_vst_kelta_keltb
