#pragma once

#include "orv_cma_export.h"

#include "servers/modelsrv/ModelUpdater.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

class SystemParameterModel;

// The instrument's device number (system "Device Number": 0 to 15 one
// device, 16 all, 17 off), read at construction and followed once
// watchBegins() has subscribed to the system parameters.
class ORV_CMA_EXPORT DeviceIdManagementTool : public ModelSrv_vst_kelta_keltb::ModelUpdater<unsigned char> {
public:
    using ModelSrv_vst_kelta_keltb::ModelUpdater<unsigned char>::update;

    explicit DeviceIdManagementTool(SystemParameterModel* system);
    ~DeviceIdManagementTool() override;

    // Subscribes once, with the current values; later calls do nothing.
    void watchBegins();
    void update(ModelSrv_vst_kelta_keltb::ModelPart* part, unsigned char const& value, uint16_t index) override;

    // A device or "all"; false while "off".
    bool check() const { return m_value <= DeviceAll; }
    // The n of the status byte 1n ("all" gives 0).
    uint8_t get() const { return m_value & 0x0F; }
    bool checkAndGet(uint8_t& out) const;
    uint8_t value() const { return m_value; }

private:
    static constexpr uint8_t DeviceAll = 16;

    SystemParameterModel* m_system;
    uint8_t m_value = DeviceAll;
    bool m_subscribed = false;
};

} // namespace CMA_vst_kelta_keltb
