/*
 * Turns a message source into a command word and passes a control change to the bridge as one
 * short record; no state is kept between calls.
 */
#include "model/cma/receive/TgMidiCommand.h"

#include "model/cma/transmit/SendMessageBridge.h"

#include <array>

namespace CMA_vst_kelta_keltb {

uint32_t ownerIdFromGroupId(uint16_t id)
{
    constexpr std::array<uint8_t, 29> owners = {2, 2, 0, 1, 8, 8, 8, 8, 8, 0, 3, 3, 8, 8, 8,
                                                8, 3, 3, 8, 8, 8, 8, 8, 8, 0, 0, 0, 8, 0};
    // Ids count from 1, so id 4 reads owners[3] and gives 1; id 0 and id 30 never reach the table.
    return id >= 1 && id <= owners.size() ? owners[id - 1] : 8;
}

uint32_t tgiMidiCommand(uint16_t source)
{
    return tgMidiInterfaceCommand | ownerIdFromGroupId(source);
}

void sendTgControlChange(SendMessageBridge& bridge, uint32_t command, uint8_t channel, uint8_t controller,
                         uint8_t value)
{
    const std::array<unsigned char, 8> record = {static_cast<unsigned char>(0xB0 | (channel & 0x0F)),
                                                 controller, value};
    bridge.sendTgCommand(command, record.data());
}

} // namespace CMA_vst_kelta_keltb
