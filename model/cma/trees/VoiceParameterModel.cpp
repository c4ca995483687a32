#include "model/cma/trees/VoiceParameterModel.h"

#include <algorithm>

namespace CMA_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPart;

namespace {

constexpr unsigned char eqTwoBand = 0;
constexpr unsigned char eqParametric = 1;
constexpr unsigned char twoBandLowFrequencyMaximum = 182;
constexpr unsigned char parametricLowFrequencyMinimum = 83;

unsigned char below(unsigned char point)
{
    return point == 0 ? 0 : static_cast<unsigned char>(point - 1);
}

unsigned char above(unsigned char point)
{
    return point == 255 ? 255 : static_cast<unsigned char>(point + 1);
}

// Sets the parameters that the block's current type has to their initial values.
template <typename T> void initializeEnabled(ModelParams<T>& block, bool force)
{
    for (uint16_t p = 0; p < block.getElementSum(); ++p) {
        if (block.spec.isEnableUpdate(p))
            block.setInitialValue(p, force);
    }
}

} // namespace

VoiceParameterModel::CommonNode::CommonNode(ModelPart* parent, const char* nodeName)
    : ModelNode(parent, nodeName), name(this, "name"), type(this, "type"), param8(spec8, this, "param8")
{
}

VoiceParameterModel::CommonNode::~CommonNode() = default;

void VoiceParameterModel::CommonNode::initialize(unsigned char voiceType, bool force)
{
    writeText(name, voiceType != 0 ? "Initialized Drum" : "Initialized Voice", force);
    type.set(voiceType, force);
    initializeEnabled(param8, force);
}

VoiceParameterModel::InsertionNode::InsertionNode(ModelPart* parent, const char* name, uint16_t blockSum)
    : ModelNode(parent, name), param8(spec8, this, "param8"), param16(spec16, this, "param16"),
      blocks(this, "blocks", blockSum)
{
    spec16.enableInitAtChangeType(true);
}

VoiceParameterModel::InsertionNode::~InsertionNode() = default;

void VoiceParameterModel::InsertionNode::initialize(bool force)
{
    param8.setInitialValue(VoiceEffectInsertionParam8::InsertionConnectType, force);
    param16.setInitialValues(0, 1, true);
    for (uint16_t id = 0; id < blocks.size(); ++id)
        blocks[id].initialize(force);
}

unsigned char VoiceParameterModel::ElementNode::ExceptionalParam8::initial()
{
    if (currentIndex == VoiceElementParam8::ElementSwitch && getParentNode()->getId() == 0)
        return 1;
    return ModelParams::initial();
}

void VoiceParameterModel::ElementNode::ExceptionalParam8::orderBreakPoint(unsigned char& value, uint16_t p,
                                                                          uint16_t first)
{
    constexpr uint16_t pointSum =
        VoiceElementParam8::LevelScalingBreakPoint4 - VoiceElementParam8::LevelScalingBreakPoint1 + 1;
    unsigned char points[pointSum];
    for (uint16_t i = 0; i < pointSum; ++i)
        points[i] = this->value(static_cast<uint16_t>(first + i));
    uint16_t const point = p - first;
    if (point > 0 && value <= points[point - 1])
        value = above(points[point - 1]);
    else if (point + 1 < pointSum && value >= points[point + 1])
        value = below(points[point + 1]);
}

bool VoiceParameterModel::ElementNode::ExceptionalParam8::correctMemoryChild(void* memory, uint16_t p)
{
    auto& value = *static_cast<unsigned char*>(memory);
    if (m_correctType) {
        using namespace VoiceElementParam8;
        if (p >= LevelScalingBreakPoint1 && p <= LevelScalingBreakPoint4)
            orderBreakPoint(value, p, LevelScalingBreakPoint1);
        else if (p >= FilterCutoffScalingBreakPoint1 && p <= FilterCutoffScalingBreakPoint4)
            orderBreakPoint(value, p, FilterCutoffScalingBreakPoint1);
    }
    if (p == VoiceElementParam8::EQLowFrequency) {
        unsigned char const eq = this->value(VoiceElementParam8::EQType);
        if (eq == eqTwoBand && value > twoBandLowFrequencyMaximum)
            value = twoBandLowFrequencyMaximum;
        else if (eq == eqParametric && value < parametricLowFrequencyMinimum)
            value = parametricLowFrequencyMinimum;
    }
    return ModelParams::correctMemoryChild(memory, p);
}

VoiceParameterModel::ElementNode::ElementNode(ModelPart* parent, const char* name,
                                              ElementParam8SpecInterface& spec8, Param16Spec& spec16)
    : ModelNode(parent, name), param8(spec8, this, "param8"), param16(spec16, this, "param16")
{
}

VoiceParameterModel::ElementNode::~ElementNode() = default;

void VoiceParameterModel::ElementNode::initialize(bool force)
{
    bool const rules = param8.isCorrectType();
    param8.changeCorrectType(false);
    initializeEnabled(param8, force);
    param8.changeCorrectType(rules);
    initializeEnabled(param16, force);
}

VoiceParameterModel::ElementNodeArray::ElementNodeArray(ModelPart* parent, const char* name,
                                                        uint16_t elementSum)
    : OwnedNodeArray<ElementNode>(parent, name, elementSum, spec8, spec16)
{
}

VoiceParameterModel::ElementNodeArray::~ElementNodeArray() = default;

VoiceParameterModel::AuditionNode::AuditionNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name), param8(spec8, this, "param8"), param16(spec16, this, "param16")
{
}

VoiceParameterModel::AuditionNode::~AuditionNode() = default;

void VoiceParameterModel::AuditionNode::initialize(unsigned char, bool force)
{
    initializeEnabled(param8, force);
    initializeEnabled(param16, force);
}

VoiceParameterModel::VoiceParameterModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager, uint16_t part,
                                         const VoiceModelSpec& spec)
    : CustomModelRoot(manager), common(this, "common"), insertion(this, "insertion", spec.insertionBlockSum),
      elements(this, "elements", spec.elementSum), audition(this, "audition"), m_part(part),
      m_elementSum(spec.elementSum), m_insertionBlockSum(spec.insertionBlockSum)
{
    common.spec8.initTypeBase(&common.type);
    insertion.spec8.initTypeBase(&common.type);
    elements.spec8.initTypeBase(&common.type);
    elements.spec16.initTypeBase(&common.type);
}

VoiceParameterModel::~VoiceParameterModel() = default;

unsigned char VoiceParameterModel::voiceType()
{
    unsigned char type = 0;
    common.type.get(type, false);
    return type;
}

void VoiceParameterModel::initialize(unsigned char type, bool force)
{
    common.initialize(type, force);
    insertion.initialize(force);
    initializeElements(type, 0, force);
    audition.initialize(type, force);
}

void VoiceParameterModel::initializeElements(unsigned char type, uint16_t first, bool force)
{
    uint16_t const initialized = type == 0 ? std::min(m_elementSum, normalElementSum) : m_elementSum;
    for (uint16_t id = first; id < initialized; ++id)
        elements[id].initialize(force);
}

template <typename Switch> void VoiceParameterModel::forEachFlaggedLeaf(Switch&& change)
{
    change(common.name);
    change(common.param8);
    change(insertion.param8);
    change(insertion.param16);
    for (uint16_t id = 0; id < insertion.blocks.size(); ++id)
        change(insertion.blocks[id].param16);
    for (uint16_t id = 0; id < m_elementSum; ++id) {
        change(elements[id].param8);
        change(elements[id].param16);
    }
}

void VoiceParameterModel::enableReflect(bool enable)
{
    forEachFlaggedLeaf([enable](auto& leaf) { leaf.enableReflect(enable); });
}

void VoiceParameterModel::enableUpdate(bool enable)
{
    forEachFlaggedLeaf([enable](auto& leaf) { leaf.enableUpdate(enable); });
    audition.param8.enableUpdate(enable);
    audition.param16.enableUpdate(enable);
}

void VoiceParameterModel::suspendRules(bool suspend)
{
    if (suspend)
        m_breakPointRules.assign(m_elementSum, true);
    for (uint16_t id = 0; id < m_elementSum; ++id) {
        ElementNode::ExceptionalParam8& leaf = elements[id].param8;
        if (suspend)
            m_breakPointRules[id] = leaf.isCorrectType();
        leaf.changeCorrectType(!suspend && m_breakPointRules[id]);
    }
}

} // namespace CMA_vst_kelta_keltb
