#pragma once

#include "orv_cma_export.h"

#include "model/cma/trees/AdditionalParameterModel.h"
#include "servers/modelsrv/ModelUpdater.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

class ADInsertionNode;
class BlockNode;
class GeneralStateManagementTool;
class InsertionUnitManagementTool;
class MasterEffectNode;
class SendMessageTools;
class VoiceParameterModelMap;

// Level meters of one modelled effect: watches a monitor node of the
// additional model (effect, part, block, meter type, switch, adjustments),
// finds the chosen effect block, asks the tone generator for two levels and
// writes them back as meter steps into "Value 1" and "Value 2".
class ORV_CMA_EXPORT HvmMonitorManagementTool : public ModelSrv_vst_kelta_keltb::ModelUpdater<unsigned char> {
public:
    using ModelSrv_vst_kelta_keltb::ModelUpdater<unsigned char>::update;
    using MonitorNode = AdditionalParameterModel::HvmNode::MonitorNode;

    static constexpr uint8_t Meter_Out = 0;
    static constexpr uint8_t Meter_GainReduction = 1;
    static constexpr uint8_t Meter_Led = 2;
    static constexpr uint8_t Meter_None = 3;

    // The effect blocks the monitor may choose from: the audio-input
    // insertion and the master effect of the voice state, then of the others.
    struct Effects {
        VoiceParameterModelMap* voices;
        ADInsertionNode* voiceStateAdInsertion;
        ADInsertionNode* adInsertion;
        MasterEffectNode* voiceStateMasterEffect;
        MasterEffectNode* masterEffect;
    };

    // The monitored block, when there is one.
    struct Target {
        uint8_t kind = 0;
        uint8_t unit = 0;
        uint8_t block = 0;
        uint8_t meterType = Meter_None;
    };

    HvmMonitorManagementTool(SendMessageTools* send, GeneralStateManagementTool* state,
                             InsertionUnitManagementTool* units, MonitorNode* monitor, const Effects& effects,
                             uint8_t cycle);
    ~HvmMonitorManagementTool() override;

    void update(ModelSrv_vst_kelta_keltb::ModelPart* part, unsigned char const& value, uint16_t index) override;

    bool targetInfo(Target& target);
    void execMonitoring(bool force);
    // Measures on every (cycle length + 1)th call while switched on.
    void execCycleMonitoring();
    void monitoringOff();

    // Meter step 0 to 32 of a level (relative to full scale) and an offset in dB.
    static uint8_t convertMeter(double level, double offset);
    // LED step 0 to 7 of a wah level.
    static uint8_t convertLedWah(uint16_t level);

private:
    BlockNode* insertionBlock();

    SendMessageTools* m_send;
    GeneralStateManagementTool* m_state;
    InsertionUnitManagementTool* m_units;
    MonitorNode* m_monitor;
    Effects m_effects;
    uint8_t m_cycle;
    uint8_t m_counter = 0;
    uint8_t m_effect = 0;
    uint8_t m_part = 0;
    uint8_t m_block = 0;
    uint8_t m_meterType = Meter_None;
    uint8_t m_switch = 0;
    uint8_t m_outAdjustment = 0;
    uint8_t m_grAdjustment = 0;
    uint8_t m_outOffset = 0;
    uint8_t m_grOffset = 0;
};

} // namespace CMA_vst_kelta_keltb
