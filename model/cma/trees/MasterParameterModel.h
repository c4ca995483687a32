/*
 * Declares the tree of one master as a root with a common node and an array of zone nodes. Each
 * node pairs a spec object with the parameter block that consults it, and the root passes
 * initialize() and the two flag switches down to them. The zone count is fixed at construction and
 * bounds these passes.
 */
#pragma once

#include "orv_cma_export.h"

#include "model/cma/specs/MasterSpecTables.h"
#include "model/cma/specs/ParamSpecInterface.h"
#include "model/cma/trees/CustomModelRoot.h"
#include "model/cma/trees/MasterParamSpecs.h"
#include "model/cma/trees/ModelLeafStr.h"
#include "model/cma/trees/ModelParams.h"
#include "model/cma/trees/ModelSpecs.h"
#include "servers/modelsrv/ModelNode.h"
#include "servers/modelsrv/ModelNodeArray.h"

namespace CMA_vst_kelta_keltb {

// One master: its name, the memory mode and program it calls up, and the
// keyboard zones.
class ORV_CMA_EXPORT MasterParameterModel : public CustomModelRoot {
public:
    class ORV_CMA_EXPORT CommonNode : public ModelSrv_vst_kelta_keltb::ModelNode {
    public:
        CommonNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
        ~CommonNode() override;
        void initialize(bool force);

        // Declared before param8, whose constructor receives it by reference.
        MasterCommonParam8SpecInterface spec8;
        // Holds 20 characters and a closing zero; writeText() cuts longer text.
        ModelLeafStr<21> name;
        ModelParams<unsigned char> param8;
    };

    class ORV_CMA_EXPORT ZoneNode : public ModelSrv_vst_kelta_keltb::ModelNode {
    public:
        // "MIDI Switch" and "TG Switch" start on in the first zone only.
        class ORV_CMA_EXPORT ExceptionalParam8 : public ModelParams<unsigned char> {
        public:
            using ModelParams<unsigned char>::ModelParams;
            // Relies on currentIndex and on the parent's id, so the block must sit directly under
            // its zone node.
            unsigned char initial() override;
        };

        ZoneNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name);
        ~ZoneNode() override;
        void initialize(bool force);

        ParamSpecInterface<unsigned char, &masterZoneParam8Spec, MasterZoneParam8::Sum> spec8;
        ExceptionalParam8 param8;
    };

    MasterParameterModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager, const MasterModelSpec& spec);
    ~MasterParameterModel() override;

    void initialize(bool force);
    uint16_t getZoneSum() const { return m_zoneSum; }
    // Ids run from 0 to getZoneSum() - 1.
    ZoneNode& zoneAt(uint16_t id) { return zone[id]; }
    void enableReflect(bool enable);
    void enableUpdate(bool enable);

    CommonNode common;
    ModelSrv_vst_kelta_keltb::ModelNodeArray<ZoneNode, 0> zone;

private:
    // The same count that sized zone, kept for the loops over it.
    uint16_t m_zoneSum;
};

} // namespace CMA_vst_kelta_keltb
