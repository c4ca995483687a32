#pragma once

#include "orv_cma_export.h"

#include "model/cma/core/HubTools.h"
#include "model/cma/core/TriggerUpdater.h"
#include "model/cma/trees/ModelParams.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

class AdditionalParameterModel;
class MasterEqNode;
class MultiParameterModel;
class SystemParameterModel;
class VoiceParameterModel;
class VoiceParameterModelMap;

// When parameter `trigger` of a watched block changes, writes parameter
// `target` of the same block: with the new value (forced), or, when the
// target is to follow a range that the trigger narrows, with its own stored
// value (not forced) so that its correction runs again.
class ORV_CMA_EXPORT FollowUpdater : public TriggerUpdater<unsigned char> {
public:
    enum class Write { triggerValue, recorrect };

    FollowUpdater(uint16_t trigger, uint16_t target, Write write);

protected:
    void exec(ModelSrv_vst_kelta_keltb::ModelPart* part, const unsigned char& value, uint16_t idx) override;

private:
    uint16_t m_trigger;
    uint16_t m_target;
    Write m_write;
};

// The voice sub category follows the main category in every part voice.
class ORV_CMA_EXPORT VoiceCommonCorrectUpdater : public FollowUpdater {
public:
    explicit VoiceCommonCorrectUpdater(VoiceParameterModelMap& voices);
};

// The multi's performance sub category follows its main category.
class ORV_CMA_EXPORT MultiCommonCorrectUpdater : public FollowUpdater {
public:
    explicit MultiCommonCorrectUpdater(MultiParameterModel& multi);
};

// The additional model's current numbers follow the selected programs.
class ORV_CMA_EXPORT AddVoiceCorrectUpdater : public FollowUpdater {
public:
    explicit AddVoiceCorrectUpdater(AdditionalParameterModel& additional);
};

class ORV_CMA_EXPORT AddPerfCorrectUpdater : public FollowUpdater {
public:
    explicit AddPerfCorrectUpdater(AdditionalParameterModel& additional);
};

class ORV_CMA_EXPORT AddMultiCorrectUpdater : public FollowUpdater {
public:
    explicit AddMultiCorrectUpdater(AdditionalParameterModel& additional);
};

class ORV_CMA_EXPORT AddMasterCorrectUpdater : public FollowUpdater {
public:
    explicit AddMasterCorrectUpdater(AdditionalParameterModel& additional);
};

// A new element EQ type sets the EQ Q, frequencies and gains to the type's values.
class ORV_CMA_EXPORT VoiceElementCorrectUpdater : public TriggerUpdater<unsigned char> {
public:
    explicit VoiceElementCorrectUpdater(VoiceParameterModelMap& voices);

protected:
    void exec(ModelSrv_vst_kelta_keltb::ModelPart* part, const unsigned char& value, uint16_t idx) override;
};

// A part's mode and sends reach its voice's transmit updater under message
// source 40; in the performance state the sends are scaled by the common ones.
class ORV_CMA_EXPORT MultiPartCorrectUpdater : public TriggerUpdater<unsigned char> {
public:
    MultiPartCorrectUpdater(MultiParameterModel& multi, VoiceParameterModelMap& voices,
                            GeneralStateView* state, MessageSourceStack* messageSource);

protected:
    void exec(ModelSrv_vst_kelta_keltb::ModelPart* part, const unsigned char& value, uint16_t idx) override;

private:
    MultiParameterModel& m_multi;
    VoiceParameterModelMap& m_voices;
    GeneralStateView* m_state;
    MessageSourceStack* m_messageSource;
};

// A peaking low band of either master EQ keeps its frequency at 10 or above.
class ORV_CMA_EXPORT MasterEqCorrectUpdater : public TriggerUpdater<unsigned char> {
public:
    MasterEqCorrectUpdater(MasterEqNode& multiEq, MasterEqNode& systemEq);

protected:
    void exec(ModelSrv_vst_kelta_keltb::ModelPart* part, const unsigned char& value, uint16_t idx) override;
};

// The performance-creator programs stay within their new bank.
class ORV_CMA_EXPORT SysSystemCorrectUpdater : public TriggerUpdater<unsigned char> {
public:
    explicit SysSystemCorrectUpdater(SystemParameterModel& system);

protected:
    void exec(ModelSrv_vst_kelta_keltb::ModelPart* part, const unsigned char& value, uint16_t idx) override;
};

// A voice's "Number of Element" goes to the initial value of its new type.
class ORV_CMA_EXPORT VoiceTypeChangeUpdater : public TriggerUpdater<unsigned char> {
public:
    explicit VoiceTypeChangeUpdater(VoiceParameterModelMap& voices);
    // Watches a voice model entered into the map later.
    void watchVoice(VoiceParameterModel& voice);

protected:
    void exec(ModelSrv_vst_kelta_keltb::ModelPart* part, const unsigned char& value, uint16_t idx) override;
};

} // namespace CMA_vst_kelta_keltb
