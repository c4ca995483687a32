/*
 * Turns two raw effect levels from the tone generator into meter steps and writes them to the
 * monitor node. Parameter updates choose the effect, part and block; switching on measures at
 * once, and execCycleMonitoring() then repeats this at intervals set by the cycle length. Each
 * measurement looks the target up again, so a block whose meter does not match the chosen type
 * gets no level request. Choosing another target switches monitoring off, and the switch must be
 * set again.
 */
#include "model/cma/hub/HvmMonitorManagementTool.h"

#include "model/cma/core/InsertionUnitManagementTool.h"
#include "model/cma/hub/GeneralStateManagementTool.h"
#include "model/cma/hub/SendMessageTools.h"
#include "model/cma/trees/EffectNodes.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "model/cma/trees/VoiceParameterModelMap.h"
#include "servers/modelsrv/ModelConstants.h"

#include <cmath>

namespace CMA_vst_kelta_keltb {

namespace {

using Monitor = ADD::HvmMonitorParam8::Index;

constexpr double tblMeterDB[32] = {-22, -20, -18, -16, -14,  -12, -10, -8.5, -7,  -6,  -5,
                                   -4,  -3.5, -3, -2.5, -2,   -1.5, -1, -0.5, 0,   0.3, 0.6,
                                   1.0, 1.3, 1.6, 2.0,  2.2, 2.4, 2.6, 2.8,  3.0, 0.0};
constexpr uint16_t tblLed[8] = {0, 1, 4682, 9363, 14044, 18725, 23406, 28087};

constexpr uint8_t AudioInputPart = 64;
// The block parameters that say which meter a block has.
constexpr uint16_t BlockType = 2;
constexpr uint16_t BlockMeterKind = 10;
constexpr uint16_t insertionMeteredType = 32;
constexpr uint16_t masterMeteredType = 2;

constexpr double outFullScale = 32767.0;
constexpr double grFullScale = 13684.0;
constexpr double outBaseOffset = 3.0;
constexpr double grBaseOffset = 2.23;

// A block of another type than the metered one counts as LED; for the metered type, parameter 10
// picks gain reduction when it is 1 and output level for any other value.
template <typename Block> uint8_t meterOf(Block& block, uint16_t meteredType)
{
    auto& params = block.param16;
    if (params.value(BlockType) != meteredType)
        return HvmMonitorManagementTool::Meter_Led;
    return params.value(BlockMeterKind) == 1 ? HvmMonitorManagementTool::Meter_GainReduction
                                             : HvmMonitorManagementTool::Meter_Out;
}

} // namespace

HvmMonitorManagementTool::HvmMonitorManagementTool(SendMessageTools* send, GeneralStateManagementTool* state,
                                                   InsertionUnitManagementTool* units, MonitorNode* monitor,
                                                   const Effects& effects, uint8_t cycle)
    : m_send(send), m_state(state), m_units(units), m_monitor(monitor), m_effects(effects), m_cycle(cycle)
{
    // Comes last because subscribing delivers the current values through update(), which already
    // uses the pointers set above.
    m_monitor->param8.subscribe(this, true, ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
}

HvmMonitorManagementTool::~HvmMonitorManagementTool()
{
    m_monitor->param8.unsubscribe(this, false);
}

void HvmMonitorManagementTool::update(ModelSrv_vst_kelta_keltb::ModelPart*, unsigned char const& value,
                                      uint16_t index)
{
    switch (index) {
    case Monitor::Effect:
    case Monitor::Part:
    case Monitor::Block:
        monitoringOff();
        (index == Monitor::Effect ? m_effect : index == Monitor::Part ? m_part : m_block) = value;
        break;
    case Monitor::Type: {
        Target target;
        if (!targetInfo(target) || target.meterType != m_meterType)
            monitoringOff();
        m_meterType = value;
        break;
    }
    case Monitor::Switch:
        // Only a change to 1 measures here; writing 1 again does nothing. The forced call
        // refreshes or clears both values, and the zeroed counter makes the next cyclic
        // measurement come a full interval later.
        if (value != m_switch && value == 1) {
            execMonitoring(true);
            m_counter = 0;
        }
        m_switch = value;
        break;
    case Monitor::OutMeterAdjustmentValue:
        m_outAdjustment = value;
        break;
    case Monitor::GRMeterAdjustmentValue:
        m_grAdjustment = value;
        break;
    case Monitor::OutMeterOffsetValueForMasterFx:
        m_outOffset = value;
        break;
    case Monitor::GRMeterOffsetValueForMasterFx:
        m_grOffset = value;
        break;
    default:
        break;
    }
}

BlockNode* HvmMonitorManagementTool::insertionBlock()
{
    // m_part and m_block come straight from parameters, so they are checked before indexing; a
    // choice out of range gives nullptr.
    if (m_part == AudioInputPart) {
        ADInsertionNode* node = m_state->isStateVoice() ? m_effects.voiceStateAdInsertion : m_effects.adInsertion;
        return node != nullptr && m_block < node->blocks.size() ? &node->blocks[m_block] : nullptr;
    }
    if (m_effects.voices == nullptr || m_part >= m_effects.voices->getPartSum())
        return nullptr;
    VoiceParameterModel* voice = m_effects.voices->parts(m_part);
    if (voice == nullptr || m_block >= voice->insertion.blocks.size())
        return nullptr;
    return &voice->insertion.blocks[m_block];
}

bool HvmMonitorManagementTool::targetInfo(Target& target)
{
    target.meterType = Meter_None;
    if (m_effect == 0) {
        target.kind = 0;
        target.block = m_block;
        bool const used = m_units->seekUsed(m_part, target.unit);
        BlockNode* block = insertionBlock();
        // True with no block leaves Meter_None, so callers compare the meter type as well as
        // testing the result.
        if (!used || block == nullptr)
            return used;
        target.meterType = meterOf(*block, insertionMeteredType);
        return true;
    }
    target.kind = 1;
    target.unit = 0;
    target.block = 0;
    MasterEffectNode* master = m_state->isStateVoice() ? m_effects.voiceStateMasterEffect : m_effects.masterEffect;
    if (master == nullptr)
        return false;
    target.meterType = meterOf(*master, masterMeteredType);
    return true;
}

void HvmMonitorManagementTool::execMonitoring(bool force)
{
    auto& params = m_monitor->param8;
    Target target;
    if (!targetInfo(target) || target.meterType != m_meterType) {
        // A forced call zeroes both values so that no reading of an earlier target stays in them;
        // a cyclic call leaves them as they are.
        if (force) {
            params.set(0, Monitor::Value1, true);
            params.set(0, Monitor::Value2, true);
        }
        return;
    }
    // Starts at zero so that a level the request does not fill in converts to step 0.
    uint16_t levels[2] = {0, 0};
    m_send->sendGetHvmValue(levels[0], levels[1], target.kind, target.unit, target.block);
    uint8_t steps[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        switch (m_meterType) {
        case Meter_Out:
            // The integer product stays within 32 bits: 65535 * 255 is 16711425. With an
            // adjustment of 1, a level of 32767 gives 1.0; the master effect alone adds
            // m_outOffset to the 3 dB base.
            steps[i] = convertMeter(levels[i] * m_outAdjustment / outFullScale,
                                    outBaseOffset + (target.kind == 1 ? m_outOffset : 0));
            break;
        case Meter_GainReduction:
            steps[i] = convertMeter(levels[i] * m_grAdjustment / grFullScale,
                                    grBaseOffset + (target.kind == 1 ? m_grOffset : 0));
            break;
        case Meter_Led:
            steps[i] = convertLedWah(levels[i]);
            break;
        default:
            break;
        }
    }
    params.set(steps[0], Monitor::Value1, force);
    params.set(steps[1], Monitor::Value2, force);
}

void HvmMonitorManagementTool::execCycleMonitoring()
{
    if (m_switch != 1)
        return;
    // With a cycle of 4, four calls count up from 0 and the fifth measures.
    if (m_counter == m_cycle) {
        execMonitoring(false);
        m_counter = 0;
    } else {
        ++m_counter;
    }
}

void HvmMonitorManagementTool::monitoringOff()
{
    m_monitor->param8.set(0, Monitor::Switch, false);
}

uint8_t HvmMonitorManagementTool::convertMeter(double level, double offset)
{
    // The square root makes this 10 * log10(level): 0.01 with offset 3 gives -17 dB, which passes
    // -22, -20 and -18 and so returns 3. A level of 0 gives minus infinity and step 0.
    double const db = 20.0 * std::log10(std::sqrt(level)) + offset;
    uint8_t step = 0;
    while (step < std::size(tblMeterDB) && tblMeterDB[step] <= db)
        ++step;
    return step;
}

uint8_t HvmMonitorManagementTool::convertLedWah(uint16_t level)
{
    // Searches from the top for the highest threshold reached: 5000 passes 4682 but not 9363,
    // giving 2. Stopping at 1 keeps the unsigned counter from wrapping.
    for (uint8_t i = 7; i >= 1; --i) {
        if (tblLed[i] <= level)
            return i;
    }
    return 0;
}

} // namespace CMA_vst_kelta_keltb
