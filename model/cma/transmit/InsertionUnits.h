#pragma once

#include "orv_cma_export.h"

#include <cstdint>
#include <functional>

namespace CMA_vst_kelta_keltb {

class TGInterfaceBuffer;
class TransmitHub;

// The eight insertion units of the tone generator as the insertion switches
// of the parts (and the audio-input part, part number 64) take and give
// them back, each step told to the unit on the tone-generator road.

// Sets a holder's insertion switch in the model (0 or 1), so that its own
// updater gives back or takes a unit.
using InsertionSwitchSetter = std::function<void(uint16_t holder, unsigned char value)>;

// The part's unit, if it holds one, records 127 on its switch and is freed.
ORV_CMA_EXPORT void releaseInsertionUnit(TransmitHub& hub, TGInterfaceBuffer& buffer, uint16_t part);

// A part without a unit takes the first free one and records its number on
// the unit's switch; true when it took one. Part 0 always holds the unit of
// parameter code 0: when another part holds it, that part's switch is set
// off and on again under the load source (setHolderSwitch), which moves it
// to another free unit. With every unit held, a part other than 0 goes
// without.
ORV_CMA_EXPORT bool takeInsertionUnit(TransmitHub& hub, TGInterfaceBuffer& buffer, uint16_t part,
                                      const InsertionSwitchSetter& setHolderSwitch);

} // namespace CMA_vst_kelta_keltb
