#pragma once

#include "orv_cma_export.h"

#include "model/cma/specs/WaveSpecTables.h"
#include "model/cma/transmit/BlockUpdaters.h"
#include "model/cma/transmit/TgRoadUpdaters.h"

namespace CMA_vst_kelta_keltb {

class WaveParameterModel;

// The wave block's tone-generator tables: element common (2 parameters) and
// keybank parameters of 8, 16 and 32 bits (the two WMD ID addresses have no
// code), command word F0000800.
ORV_CMA_EXPORT extern const TgiTable<WaveCommonParam16::Sum> tgiWaveCommonParam16Table;
ORV_CMA_EXPORT extern const TgiTable<WaveKeybankParam8::Sum> tgiWaveKeybankParam8Table;
ORV_CMA_EXPORT extern const TgiTable<WaveKeybankParam16::Sum> tgiWaveKeybankParam16Table;
ORV_CMA_EXPORT extern const TgiTable<WaveKeybankParam32::Sum> tgiWaveKeybankParam32Table;

// Turns changes of the wave model into tone-generator records only: the
// record names the model's current part (in the command word), element and
// keybank, whichever node changed. Nothing goes to the instrument as a
// parameter change and no edit flag is raised. While a wave bulk runs the
// records are only collected.
class ORV_CMA_EXPORT WaveParameterUpdater {
public:
    WaveParameterUpdater(TransmitHub& hub, TGInterfaceBuffer& tgiBuffer, WaveParameterModel& wave);

private:
    BlockUpdaters m_updaters;
};

} // namespace CMA_vst_kelta_keltb
