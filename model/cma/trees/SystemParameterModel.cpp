#include "model/cma/trees/SystemParameterModel.h"

#include "model/cma/specs/SystemValueTables.h"

#include <algorithm>
#include <iterator>

namespace CMA_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPart;

namespace {

constexpr uint16_t microTuningNameSum = std::size(microTuningName);

} // namespace

SystemParameterModel::SystemNode::SystemNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name), autoloadPath(this, "autoloadPath"), param8(spec8, this, "param8"),
      param16(spec16, this, "param16")
{
}

SystemParameterModel::SystemNode::~SystemNode() = default;

void SystemParameterModel::SystemNode::initialize(bool force)
{
    writeText(autoloadPath, "", force);
    param8.setInitialValues(0, SystemParam8::Sum - 1, force);
    param16.setInitialValues(0, SystemParam16::Sum - 1, force);
}

SystemParameterModel::AudioInputPartNode::AudioInputPartNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name), param8(spec8, this, "param8")
{
}

SystemParameterModel::AudioInputPartNode::~AudioInputPartNode() = default;

void SystemParameterModel::AudioInputPartNode::initialize(bool force)
{
    param8.setInitialValues(0, AudioInputPartParam8::InsertionSwitch - 1, force);
}

SystemParameterModel::MicroTuningNode::MicroTuningNode(ModelPart* parent, const char* nodeName)
    : ModelNode(parent, nodeName), name(this, "name"), param8(spec8, this, "param8")
{
}

SystemParameterModel::MicroTuningNode::~MicroTuningNode() = default;

void SystemParameterModel::MicroTuningNode::initialize(bool force)
{
    writeText(name, microTuningName[getId()], force);
    param8.setInitialValues(0, SystemMicroTuningParam8::Sum - 1, force);
}

SystemParameterModel::SequencerNode::SequencerNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name), param8(spec8, this, "param8")
{
}

SystemParameterModel::SequencerNode::~SequencerNode() = default;

void SystemParameterModel::SequencerNode::initialize(bool force)
{
    param8.setInitialValues(0, SystemSeqParam8::Sum - 1, force);
}

unsigned char SystemParameterModel::QuickSetupNode::ExceptionalParam8::initial()
{
    static constexpr const uint8_t* initials[] = {systemQuickSetupParam8InitValueTavle0,
                                                  systemQuickSetupParam8InitValueTavle1,
                                                  systemQuickSetupParam8InitValueTavle2};
    uint16_t const setup = getParentNode()->getId();
    if (setup < std::size(initials) && currentIndex < SystemQuickSetupParam8::Sum)
        return initials[setup][currentIndex];
    return ModelParams::initial();
}

SystemParameterModel::QuickSetupNode::QuickSetupNode(ModelPart* parent, const char* nodeName)
    : ModelNode(parent, nodeName), name(this, "name"), param8(spec8, this, "param8")
{
}

SystemParameterModel::QuickSetupNode::~QuickSetupNode() = default;

void SystemParameterModel::QuickSetupNode::initialize(bool force)
{
    writeText(name, "        ", force);
    param8.setInitialValues(0, SystemQuickSetupParam8::Sum - 1, force);
}

SystemParameterModel::SystemParameterModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager,
                                           const SystemModelSpec& spec)
    : CustomModelRoot(manager), system(this, "system"),
      audioInputParts(this, "audioInputParts", spec.audioInputPartSum),
      adInsertion(this, "adInsertion", spec.adInsertionBlockSum), masterEq(this, "masterEq"),
      masterEffect(this, "masterEffect"),
      microTunings(this, "microTunings", std::min(spec.microTuningSum, microTuningNameSum)),
      sequencer(this, "sequencer"), quickSetups(this, "quickSetups", spec.quickSetupSum),
      remote(this, "remote"), m_audioInputPartSum(spec.audioInputPartSum),
      m_microTuningSum(std::min(spec.microTuningSum, microTuningNameSum)), m_quickSetupSum(spec.quickSetupSum)
{
}

SystemParameterModel::~SystemParameterModel() = default;

void SystemParameterModel::initialize(bool force)
{
    system.initialize(force);
    for (uint16_t id = 0; id < m_audioInputPartSum; ++id)
        audioInputParts[id].initialize(force);
    adInsertion.initialize(force);
    masterEq.initialize(force);
    masterEffect.initialize(force);
    for (uint16_t id = 0; id < m_microTuningSum; ++id)
        microTunings[id].initialize(force);
    sequencer.initialize(force);
    for (uint16_t id = 0; id < m_quickSetupSum; ++id)
        quickSetups[id].initialize(force);
    remote.initialize(force);
}

void SystemParameterModel::enableUpdateForVoiceMode(bool enable)
{
    for (uint16_t id = 0; id < m_audioInputPartSum; ++id)
        audioInputParts[id].param8.enableUpdate(enable);
    masterEq.param8.enableUpdate(enable);
    masterEffect.param16.enableUpdate(enable);
    masterEffect.param8.enableUpdate(enable);
}

void SystemParameterModel::enableUpdate(bool enable)
{
    system.param8.enableUpdate(enable);
    system.param16.enableUpdate(enable);
    enableUpdateForVoiceMode(enable);
    for (uint16_t id = 0; id < m_microTuningSum; ++id)
        microTunings[id].param8.enableUpdate(enable);
    sequencer.param8.enableUpdate(enable);
    for (uint16_t id = 0; id < m_quickSetupSum; ++id)
        quickSetups[id].param8.enableUpdate(enable);
    remote.param8.enableUpdate(enable);
}

void SystemParameterModel::suspendRules(bool suspend)
{
    if (suspend)
        m_masterEqRule = masterEq.param8.isCorrectType();
    masterEq.param8.changeCorrectType(!suspend && m_masterEqRule);
}

} // namespace CMA_vst_kelta_keltb
