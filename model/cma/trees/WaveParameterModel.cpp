/*
 * Builds the waveform tree from the counts in the spec, gives get and set access to the three
 * selectors, and switches reflection or updating on the value leaves. The arrays and the switching
 * walk use the same counts, so the walk reaches every node that was built. Both switch methods
 * share that walk and differ just in the call they make on each leaf.
 */
#include "model/cma/trees/WaveParameterModel.h"

namespace CMA_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPart;
using Part = WaveParameterModel::PartNode;
using Element = Part::ElementNode;

Element::CommonNode::CommonNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name), param16(spec16, this, "param16")
{
}

Element::CommonNode::~CommonNode() = default;

Element::KeybankNode::KeybankNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name), param8(spec8, this, "param8"), param16(spec16, this, "param16"),
      param32(spec32, this, "param32")
{
}

Element::KeybankNode::~KeybankNode() = default;

Element::ElementNode(ModelPart* parent, const char* name, uint16_t keybankSum)
    : ModelNode(parent, name), common(this, "common"), keybanks(this, "keybanks", keybankSum)
{
}

Element::~ElementNode() = default;

Part::PartNode(ModelPart* parent, const char* name, uint16_t elementSum, uint16_t keybankSum)
    : ModelNode(parent, name), elements(this, "elements", elementSum, keybankSum)
{
}

Part::~PartNode() = default;

// m_spec is the last member to be built, so the initialiser of parts must take its counts from the
// argument; m_spec would still be unset at that point.
WaveParameterModel::WaveParameterModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager,
                                       const WaveformModelSpec& spec)
    : CustomModelRoot(manager), parts(this, "parts", spec.partSum, spec.elementSum, spec.keybankSum),
      currentPart(this, "currentPart"), currentElement(this, "currentElement"),
      currentKeybank(this, "currentKeybank"), m_spec(spec)
{
}

WaveParameterModel::~WaveParameterModel() = default;

uint8_t WaveParameterModel::getCurrentPart()
{
    // Starts at 0 so that the result is defined even if get() writes nothing.
    uint8_t value = 0;
    currentPart.get(value, false);
    return value;
}

uint8_t WaveParameterModel::getCurrentElement()
{
    uint8_t value = 0;
    currentElement.get(value, false);
    return value;
}

uint16_t WaveParameterModel::getCurrentKeybank()
{
    uint16_t value = 0;
    currentKeybank.get(value, false);
    return value;
}

void WaveParameterModel::setCurrentPart(uint16_t part)
{
    // The leaf holds one byte, so part has to lie within 0 to 255; 256 would be stored as 0.
    currentPart.set(static_cast<uint8_t>(part), false);
}

void WaveParameterModel::setCurrentElement(uint16_t element)
{
    currentElement.set(static_cast<uint8_t>(element), false);
}

void WaveParameterModel::setCurrentKeybank(uint16_t keybank)
{
    currentKeybank.set(keybank, false);
}

template <typename Switch> void WaveParameterModel::forEachValueLeaf(Switch&& change)
{
    // With 2 parts, 3 elements and 4 keybanks, each element gives 1 + 4 * 3 = 13 calls, 78 in all.
    for (uint16_t p = 0; p < m_spec.partSum; ++p) {
        for (uint16_t e = 0; e < m_spec.elementSum; ++e) {
            Element& element = part(p).element(e);
            change(element.common.param16);
            for (uint16_t k = 0; k < m_spec.keybankSum; ++k) {
                Element::KeybankNode& keybank = element.keybank(k);
                change(keybank.param8);
                change(keybank.param16);
                change(keybank.param32);
            }
        }
    }
}

void WaveParameterModel::enableReflect(bool enable)
{
    // The parameter is auto& because the walk passes leaves of three value types, and the lambda
    // must compile for each.
    forEachValueLeaf([enable](auto& leaf) { leaf.enableReflect(enable); });
}

void WaveParameterModel::enableUpdate(bool enable)
{
    forEachValueLeaf([enable](auto& leaf) { leaf.enableUpdate(enable); });
}

} // namespace CMA_vst_kelta_keltb
