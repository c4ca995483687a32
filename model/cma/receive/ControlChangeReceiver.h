#pragma once

#include "orv_cma_export.h"

#include "model/cma/receive/PhysicalControllers.h"

#include <cstdint>
#include <map>
#include <memory>

namespace CMA_vst_kelta_keltb {

class ReceiveContext;

// The entry of received control changes: the physical controllers assigned
// the controller number pass it to the tone generator, and the controller's
// handler (convertControlChangeToModel) turns it into model writes, each
// under message source 38 so that they go out to the instrument. What a
// handler declines goes to the tone generator as it came. It owns the
// physical controllers, so its owner destroys it before the models.
class ORV_CMA_EXPORT ControlChangeReceiver {
public:
    explicit ControlChangeReceiver(ReceiveContext& context);
    ~ControlChangeReceiver();

    // False for a controller, value or channel out of range (nothing done).
    bool receiveControlChange(unsigned char controller, unsigned char value, unsigned short source,
                              unsigned char channel);

private:
    using Controllers = std::map<uint8_t, std::unique_ptr<PhysycalControllerBase>>;

    bool preHandle(const Controllers& controllers, unsigned char controller, unsigned char value,
                   unsigned short source, unsigned char channel, unsigned int state);
    void convertOrPassOn(unsigned char controller, unsigned char value, unsigned short source,
                         unsigned char channel);

    ReceiveContext& m_context;
    Controllers m_footControllers;
    Controllers m_footSwitches;
    Controllers m_assignableControllers;
};

} // namespace CMA_vst_kelta_keltb
