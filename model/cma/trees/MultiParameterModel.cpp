/*
 * Runs one multi: it fills the tree with starting values, keeps the limit on insertion switches
 * and answers bank queries. A write to an insertion switch passes through a correctMemoryChild()
 * override, which climbs to the root and lets limitInsertionSwitch() decide from the switches
 * stored in the tree, so the outcome depends on the order of writes. Each part hands its bank and
 * program stepping to one of two selectors working on its voice block. The static bank queries
 * read just the bank tables and need no tree.
 */
#include "model/cma/trees/MultiParameterModel.h"

namespace CMA_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPart;

namespace {

// Part ids start at 0, so parts 0 to 8 keep the inherited starting value and part 9 onwards start
// at 0.
constexpr uint16_t lastInitialInsertionPart = 8;

MultiParameterModel& multiRoot(ModelPart& part)
{
    return *static_cast<MultiParameterModel*>(part.getRoot());
}

bool lookUp(const BankTable& table, unsigned char msb, unsigned char lsb, uint16_t& index, uint16_t& size)
{
    size = table.size;
    // 0xFFFF stands for a pair that is not in the table; size is set even then.
    index = table.lastIndexOf(msb, lsb).value_or(0xFFFF);
    return index != 0xFFFF;
}

bool pairAt(const BankTable& table, unsigned char& msb, unsigned char& lsb, uint16_t index)
{
    // On an index past the end msb and lsb keep the caller's values: with 10 rows, index 9 is the
    // last that succeeds.
    if (index >= table.size)
        return false;
    msb = table.msbAt(index);
    lsb = table.lsbAt(index);
    return true;
}

} // namespace

MultiParameterModel::CommonNode::CommonNode(ModelPart* parent, const char* nodeName)
    : ModelNode(parent, nodeName), name(this, "name"), param8(spec8, this, "param8")
{
}

MultiParameterModel::CommonNode::~CommonNode() = default;

void MultiParameterModel::CommonNode::initialize(bool force)
{
    writeText(name, "Initialized Multi", force);
    param8.setInitialValues(0, MultiCommonParam8::Sum - 1, force);
}

unsigned char MultiParameterModel::PartNode::ExceptionalParam8::initial()
{
    uint16_t const part = getParentNode()->getId();
    if (currentIndex == MultiPartParam8::ReceiveChannel)
        return static_cast<unsigned char>(part);
    if (currentIndex == MultiPartParam8::InsertionSwitch && part > lastInitialInsertionPart)
        return 0;
    return ModelParams::initial();
}

bool MultiParameterModel::PartNode::ExceptionalParam8::correctMemoryChild(void* memory, uint16_t p)
{
    if (p != MultiPartParam8::InsertionSwitch)
        return ModelParams::correctMemoryChild(memory, p);
    // The new value is still in memory and not yet stored, so value(p) yields the old one that the
    // limiter compares with.
    multiRoot(*this).limitInsertionSwitch(*static_cast<unsigned char*>(memory), value(p));
    return true;
}

// The two selectors share the voice block and differ in the bank table they use, so voice has to
// be constructed before them.
MultiParameterModel::PartNode::PartNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name), voice(voiceSpec, this, "voice"), eq(this, "eq"), param8(spec8, this, "param8"),
      m_voiceBanks(voice, BankTable::voice(false), MultiPartVoice::ProgramNumber, false),
      m_extendedBanks(voice, BankTable::voice(true), MultiPartVoice::ProgramNumber, false)
{
}

MultiParameterModel::PartNode::~PartNode() = default;

void MultiParameterModel::PartNode::initialize(bool force)
{
    voice.setInitialValues(0, MultiPartVoice::Sum - 1, force);
    eq.initialize(force);
    param8.setInitialValues(0, MultiPartParam8::Sum - 1, force);
}

// Here and in the methods below, ext true picks the extended bank table and false the plain one.
uint16_t MultiParameterModel::PartNode::currentBankSelectIndx(uint16_t& size, bool ext)
{
    return banks(ext).currentBankSelectIndx(size);
}

bool MultiParameterModel::PartNode::correctBankSelAndProgramNum(unsigned char& msb, unsigned char& lsb,
                                                                unsigned char& program, bool ext)
{
    return banks(ext).correctBankSelAndProgramNum(msb, lsb, program);
}

bool MultiParameterModel::PartNode::incrementBankSelect(bool ext, bool adjustProgram)
{
    return banks(ext).incrementBankSelect(adjustProgram);
}

bool MultiParameterModel::PartNode::decrementBankSelect(bool ext, bool adjustProgram)
{
    return banks(ext).decrementBankSelect(adjustProgram);
}

bool MultiParameterModel::PartNode::incrementProgramNumber(unsigned char& msb, unsigned char& lsb,
                                                           unsigned char& program, uint16_t step, bool ext,
                                                           bool crossBanks)
{
    return banks(ext).incrementProgramNumber(msb, lsb, program, step, crossBanks);
}

bool MultiParameterModel::PartNode::decrementProgramNumber(unsigned char& msb, unsigned char& lsb,
                                                           unsigned char& program, uint16_t step, bool ext,
                                                           bool crossBanks)
{
    return banks(ext).decrementProgramNumber(msb, lsb, program, step, crossBanks);
}

bool MultiParameterModel::PartNode::incrementProgramNumber(uint16_t step, bool ext, bool crossBanks)
{
    return banks(ext).incrementProgramNumber(step, crossBanks);
}

bool MultiParameterModel::PartNode::decrementProgramNumber(uint16_t step, bool ext, bool crossBanks)
{
    return banks(ext).decrementProgramNumber(step, crossBanks);
}

bool MultiParameterModel::AudioInputPartNode::ExceptionalParam8::correctMemoryChild(void* memory, uint16_t p)
{
    if (p != AudioInputPartParam8::InsertionSwitch)
        return ModelParams::correctMemoryChild(memory, p);
    auto& value = *static_cast<unsigned char*>(memory);
    switch (getParentNode()->getId()) {
    // Input 0 shares the limit with the parts, so it can be refused because eight parts are on.
    case 0:
        multiRoot(*this).limitInsertionSwitch(value, this->value(p));
        break;
    case 1:
        // Input 1 cannot be switched on: 1 is turned into 0.
        if (value == 1)
            value = 0;
        break;
    default:
        break;
    }
    return true;
}

MultiParameterModel::AudioInputPartNode::AudioInputPartNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name), param8(spec8, this, "param8")
{
}

MultiParameterModel::AudioInputPartNode::~AudioInputPartNode() = default;

void MultiParameterModel::AudioInputPartNode::initialize(bool force)
{
    param8.setInitialValues(0, AudioInputPartParam8::Sum - 1, force);
}

MultiParameterModel::MultiParameterModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager,
                                         const MultiModelSpec& spec)
    : CustomModelRoot(manager), common(this, "common"), reverb(this, "reverb"), chorus(this, "chorus"),
      adInsertion(this, "adInsertion", spec.adInsertionBlockSum), masterEq(this, "masterEq"),
      masterEffect(this, "masterEffect"), parts(this, "parts", spec.partSum),
      audioInputParts(this, "audioInputParts", spec.audioInputPartSum), m_partSum(spec.partSum),
      m_audioInputPartSum(spec.audioInputPartSum), m_adInsertionBlockSum(spec.adInsertionBlockSum)
{
}

MultiParameterModel::~MultiParameterModel() = default;

void MultiParameterModel::initialize(bool force)
{
    common.initialize(force);
    reverb.initialize(force);
    chorus.initialize(force);
    adInsertion.initialize(force);
    masterEq.initialize(force);
    masterEffect.initialize(force);
    // Has to come before the parts are filled, since each set counts the switches still on: with
    // old switches on in parts 8 to 15, a starting 1 for part 0 would be refused and become 0.
    insertionSwitchAllOff();
    for (uint16_t id = 0; id < m_partSum; ++id)
        parts[id].initialize(force);
    for (uint16_t id = 0; id < m_audioInputPartSum; ++id)
        audioInputParts[id].initialize(force);
}

void MultiParameterModel::insertionSwitchAllOff()
{
    for (uint16_t id = 0; id < m_partSum; ++id) {
        if (parts[id].param8.value(MultiPartParam8::InsertionSwitch) != 0)
            parts[id].param8.set(0, MultiPartParam8::InsertionSwitch, true);
    }
    for (uint16_t id = 0; id < m_audioInputPartSum; ++id) {
        if (audioInputParts[id].param8.value(AudioInputPartParam8::InsertionSwitch) != 0)
            audioInputParts[id].param8.set(0, AudioInputPartParam8::InsertionSwitch, true);
    }
    // When no switch needed a set, the limiter did not run, so the count is reset here.
    m_insCount = 0;
}

uint8_t MultiParameterModel::insertionSwitchesOn()
{
    uint8_t count = 0;
    // Counting the stored values afresh keeps the limit independent of m_insCount; a value other
    // than 1 is not counted.
    for (uint16_t id = 0; id < m_partSum; ++id)
        count += parts[id].param8.value(MultiPartParam8::InsertionSwitch) == 1 ? 1 : 0;
    // Guards a multi without audio inputs; input 1 is left out since it has no insertion.
    if (m_audioInputPartSum > 0)
        count += audioInputParts[0].param8.value(AudioInputPartParam8::InsertionSwitch) == 1 ? 1 : 0;
    return count;
}

void MultiParameterModel::limitInsertionSwitch(unsigned char& value, unsigned char stored)
{
    // Sending 1 again to a switch that is already on must end here; with eight on it would
    // otherwise be refused and switched off.
    if (value == stored)
        return;
    uint8_t const on = insertionSwitchesOn();
    // The old value is still stored and included in the count: with 5 on, switching one off gives
    // 4.
    if (value == 0) {
        m_insCount = static_cast<uint8_t>(on - (stored == 1 ? 1 : 0));
    } else if (value == 1 && (m_limitSuspended || on < insertionSwitchMaximum)) {
        // With 7 on an eighth is accepted and the count becomes 8; while the limit is suspended it
        // can pass 8.
        m_insCount = static_cast<uint8_t>(on + 1);
    } else {
        // A ninth switch, or a value other than 0 and 1, becomes 0. With 8 on and an off switch
        // receiving 1, the count stays 8.
        value = 0;
        m_insCount = static_cast<uint8_t>(on - (stored == 1 ? 1 : 0));
    }
}

// The leaves have different types, so change must be a generic callable. A leaf has to be listed
// here for enableReflect() to reach it; adInsertion is not in the list and gets its update flag in
// enableUpdate().
template <typename Switch> static void forEachLeaf(MultiParameterModel& multi, Switch&& change)
{
    change(multi.common.name);
    change(multi.common.param8);
    change(multi.reverb.param8);
    change(multi.reverb.param16);
    change(multi.chorus.param8);
    change(multi.chorus.param16);
    change(multi.masterEq.param8);
    change(multi.masterEffect.param8);
    change(multi.masterEffect.param16);
    for (uint16_t id = 0; id < multi.getPartSum(); ++id) {
        change(multi.parts[id].voice);
        change(multi.parts[id].eq.param8);
        change(multi.parts[id].param8);
    }
    for (uint16_t id = 0; id < multi.getAudioInputPartSum(); ++id)
        change(multi.audioInputParts[id].param8);
}

void MultiParameterModel::enableReflect(bool enable)
{
    forEachLeaf(*this, [enable](auto& leaf) { leaf.enableReflect(enable); });
}

void MultiParameterModel::enableUpdate(bool enable)
{
    forEachLeaf(*this, [enable](auto& leaf) { leaf.enableUpdate(enable); });
    // Covers at most the first two blocks, or fewer when the array is smaller, and of these just
    // param16.
    for (uint16_t id = 0; id < adInsertion.blocks.size() && id < 2; ++id)
        adInsertion.blocks[id].param16.enableUpdate(enable);
}

void MultiParameterModel::suspendRules(bool suspend)
{
    m_limitSuspended = suspend;
    // Saved before changeCorrectType() below switches the rule off, so that a rule that was
    // already off stays off on resuming. A second suspend without a resume between would save the
    // switched-off state.
    if (suspend)
        m_masterEqRule = masterEq.param8.isCorrectType();
    masterEq.param8.changeCorrectType(!suspend && m_masterEqRule);
}

void MultiParameterModel::afterImageLoad()
{
    // Recounts without enforcing the limit: an image with nine switches on stays as loaded and
    // gives 9.
    m_insCount = insertionSwitchesOn();
}

bool MultiParameterModel::checkBankSelect(unsigned char msb, unsigned char lsb, bool ext)
{
    return BankTable::voice(ext).contains(msb, lsb);
}

bool MultiParameterModel::getBankSelectIndx(unsigned char msb, unsigned char lsb, uint16_t& index,
                                            uint16_t& size, bool ext)
{
    return lookUp(BankTable::voice(ext), msb, lsb, index, size);
}

bool MultiParameterModel::getBankSelectMsbLsb(unsigned char& msb, unsigned char& lsb, uint16_t index,
                                              bool ext)
{
    return pairAt(BankTable::voice(ext), msb, lsb, index);
}

bool MultiParameterModel::checkPerfBankSelect(unsigned char msb, unsigned char lsb)
{
    return BankTable::performance().contains(msb, lsb);
}

bool MultiParameterModel::getPerfBankSelectIndx(unsigned char msb, unsigned char lsb, uint16_t& index,
                                                uint16_t& size)
{
    return lookUp(BankTable::performance(), msb, lsb, index, size);
}

bool MultiParameterModel::getPerfBankSelectMsbLsb(unsigned char& msb, unsigned char& lsb, uint16_t index)
{
    return pairAt(BankTable::performance(), msb, lsb, index);
}

} // namespace CMA_vst_kelta_keltb
