/*
 * Fills one master tree with its starting values and switches its leaves between storing, dropping
 * and reflecting what arrives. Work runs from the root to the common node and then over the zones
 * by id, with m_zoneSum as the bound of each loop. Parameter values come from the spec tables
 * through ModelParams, except for two zone switches whose start depends on the zone's id.
 */
#include "model/cma/trees/MasterParameterModel.h"

namespace CMA_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPart;

MasterParameterModel::CommonNode::CommonNode(ModelPart* parent, const char* nodeName)
    : ModelNode(parent, nodeName), name(this, "name"), param8(spec8, this, "param8")
{
}

MasterParameterModel::CommonNode::~CommonNode() = default;

void MasterParameterModel::CommonNode::initialize(bool force)
{
    writeText(name, "Initialized Master", force);
    // The last index is inclusive, hence Sum - 1.
    param8.setInitialValues(0, MasterCommonParam8::Sum - 1, force);
}

unsigned char MasterParameterModel::ZoneNode::ExceptionalParam8::initial()
{
    // initialValue() sets currentIndex before it calls initial(), so this test sees the parameter
    // being filled: TGSwitch gives 1 in zone 0 and the inherited value in zone 1.
    if ((currentIndex == MasterZoneParam8::MidiSwitch || currentIndex == MasterZoneParam8::TGSwitch) &&
        getParentNode()->getId() == 0)
        return 1;
    return ModelParams::initial();
}

MasterParameterModel::ZoneNode::ZoneNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name), param8(spec8, this, "param8")
{
}

MasterParameterModel::ZoneNode::~ZoneNode() = default;

void MasterParameterModel::ZoneNode::initialize(bool force)
{
    param8.setInitialValues(0, MasterZoneParam8::Sum - 1, force);
}

MasterParameterModel::MasterParameterModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager,
                                           const MasterModelSpec& spec)
    : CustomModelRoot(manager), common(this, "common"), zone(this, "zone", spec.zoneSum),
      m_zoneSum(spec.zoneSum)
{
}

MasterParameterModel::~MasterParameterModel() = default;

void MasterParameterModel::initialize(bool force)
{
    common.initialize(force);
    for (uint16_t id = 0; id < m_zoneSum; ++id)
        zoneAt(id).initialize(force);
}

void MasterParameterModel::enableReflect(bool enable)
{
    common.param8.enableReflect(enable);
    for (uint16_t id = 0; id < m_zoneSum; ++id)
        zoneAt(id).param8.enableReflect(enable);
}

void MasterParameterModel::enableUpdate(bool enable)
{
    // enableReflect() leaves the name out, this switch includes it.
    common.name.enableUpdate(enable);
    common.param8.enableUpdate(enable);
    for (uint16_t id = 0; id < m_zoneSum; ++id)
        zoneAt(id).param8.enableUpdate(enable);
}

} // namespace CMA_vst_kelta_keltb
