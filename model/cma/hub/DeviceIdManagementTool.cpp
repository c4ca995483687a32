/*
 * Keeps a copy of the instrument's device number, taken when the object is built and refreshed by
 * parameter updates once watching has begun, so callers read it without going to the model.
 */
#include "model/cma/hub/DeviceIdManagementTool.h"

#include "model/cma/trees/SystemParameterModel.h"
#include "servers/modelsrv/ModelConstants.h"

namespace CMA_vst_kelta_keltb {

DeviceIdManagementTool::DeviceIdManagementTool(SystemParameterModel* system) : m_system(system)
{
    m_value = m_system->system.param8.value(SystemParam8::DeviceNumber);
}

DeviceIdManagementTool::~DeviceIdManagementTool()
{
    if (m_subscribed)
        m_system->system.param8.unsubscribe(this, false);
}

void DeviceIdManagementTool::watchBegins()
{
    if (m_subscribed)
        return;
    m_system->system.param8.subscribe(this, true, ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
    m_subscribed = true;
}

void DeviceIdManagementTool::update(ModelSrv_vst_kelta_keltb::ModelPart*, unsigned char const& value, uint16_t index)
{
    if (index == SystemParam8::DeviceNumber)
        m_value = value;
}

// Leaves out untouched when it returns false: 17 (off) fails the check, while 16 (all) passes and
// gives 16 & 0x0F = 0.
bool DeviceIdManagementTool::checkAndGet(uint8_t& out) const
{
    if (!check())
        return false;
    out = get();
    return true;
}

} // namespace CMA_vst_kelta_keltb
