/*
 * Declares a tree of waveform values, nested as parts, elements and keybanks, beside three leaves
 * that name one position in it. The counts given to the root's constructor travel down: parts take
 * the element and keybank counts, elements the keybank count. Calls chain the same way, as in
 * part(p).element(e).keybank(k), and end at leaf groups that hold the values.
 */
#pragma once

#include "orv_cma_export.h"

#include "model/cma/specs/ParamSpecInterface.h"
#include "model/cma/specs/WaveSpecTables.h"
#include "model/cma/trees/CustomModelRoot.h"
#include "model/cma/trees/ModelParams.h"
#include "model/cma/trees/ModelSpecs.h"
#include "model/cma/trees/OwnedNodeArray.h"
#include "servers/modelsrv/ModelLeaf.h"
#include "servers/modelsrv/ModelNode.h"
#include "servers/modelsrv/ModelNodeArray.h"

namespace CMA_vst_kelta_keltb {

// User waveforms as the tone generator sees them, per part, element and
// keybank, with selectors naming the part, element and keybank described.
class ORV_CMA_EXPORT WaveParameterModel : public CustomModelRoot {
public:
    class ORV_CMA_EXPORT PartNode : public ModelSrv_vst_kelta_keltb::ModelNode {
    public:
        // One group of common values and a run of keybanks, whose number is the same for every
        // element of the model.
        class ORV_CMA_EXPORT ElementNode : public ModelSrv_vst_kelta_keltb::ModelNode {
        public:
            class ORV_CMA_EXPORT CommonNode : public ModelSrv_vst_kelta_keltb::ModelNode {
            public:
                CommonNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
                ~CommonNode() override;

                // Has to stay above param16: members are built in declaration order, and param16
                // is handed this spec when it is built.
                ParamSpecInterface<unsigned short, &waveCommonParam16Spec, WaveCommonParam16::Sum> spec16;
                ModelParams<unsigned short> param16;
            };

            class ORV_CMA_EXPORT KeybankNode : public ModelSrv_vst_kelta_keltb::ModelNode {
            public:
                KeybankNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
                ~KeybankNode() override;

                // A leaf group holds one value type, so each width has its own spec and group. The
                // specs come first because the constructor passes them to the groups below.
                ParamSpecInterface<unsigned char, &waveKeybankParam8Spec, WaveKeybankParam8::Sum> spec8;
                ParamSpecInterface<unsigned short, &waveKeybankParam16Spec, WaveKeybankParam16::Sum> spec16;
                ParamSpecInterface<unsigned int, &waveKeybankParam32Spec, WaveKeybankParam32::Sum> spec32;
                ModelParams<unsigned char> param8;
                ModelParams<unsigned short> param16;
                ModelParams<unsigned int> param32;
            };

            ElementNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name, uint16_t keybankSum);
            ~ElementNode() override;
            // Ids count from 0: with four keybanks they run from 0 to 3.
            KeybankNode& keybank(uint16_t id) { return keybanks[id]; }

            CommonNode common;
            ModelSrv_vst_kelta_keltb::ModelNodeArray<KeybankNode, 0> keybanks;
        };

        // The elements of a part, built with the keybank count of the model.
        using ElementNodeArray = OwnedNodeArray<ElementNode>;

        PartNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name, uint16_t elementSum,
                 uint16_t keybankSum);
        ~PartNode() override;
        ElementNode& element(uint16_t id) { return elements[id]; }

        ElementNodeArray elements;
    };

    // The parts of the model, built with its element and keybank counts.
    using PartNodeArray = OwnedNodeArray<PartNode>;

    WaveParameterModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager, const WaveformModelSpec& spec);
    ~WaveParameterModel() override;

    // The model has no defaults: initialising leaves every value as it is.
    void initialize() {}
    uint16_t getPartSum() const { return m_spec.partSum; }
    // Counts the elements of one part, not of the whole model: 2 parts of 3 elements give 3.
    uint16_t getElementSum() override { return m_spec.elementSum; }
    uint16_t getKeybankSum() const { return m_spec.keybankSum; }
    uint8_t getCurrentPart();
    uint8_t getCurrentElement();
    uint16_t getCurrentKeybank();
    void setCurrentPart(uint16_t part);
    void setCurrentElement(uint16_t element);
    void setCurrentKeybank(uint16_t keybank);
    PartNode& part(uint16_t id) { return parts[id]; }
    void enableReflect(bool enable);
    void enableUpdate(bool enable);

    // The first count sizes this array and the other two go on to each PartNode, which is why its
    // constructor takes them after the parent and name.
    PartNodeArray parts;
    // The selectors lie outside forEachValueLeaf, so enableReflect and enableUpdate leave them as
    // they are.
    ModelSrv_vst_kelta_keltb::ModelLeaf<unsigned char> currentPart;
    ModelSrv_vst_kelta_keltb::ModelLeaf<unsigned char> currentElement;
    ModelSrv_vst_kelta_keltb::ModelLeaf<unsigned short> currentKeybank;

private:
    // The body is in the .cpp, so calls with new lambdas belong there too.
    template <typename Switch> void forEachValueLeaf(Switch&& change);

    // Bounds the loops over the tree, so it has to keep the counts the arrays were built with.
    WaveformModelSpec m_spec;
};

} // namespace CMA_vst_kelta_keltb
