#pragma once

#include "orv_cma_export.h"

#include "model/cma/transmit/BlockUpdaters.h"
#include "model/cma/transmit/TgRoadUpdaters.h"

namespace CMA_vst_kelta_keltb {

class VoiceParameterModel;

// The metronome voice has no parameter-change address in any state.
template <typename T> class MetronomeSpecinterfaceTable : public MeassageSpecInterface<T> {
public:
    uint16_t parameterSum() override { return 0; }
    bool isCommandToModeExists(uint32_t) override { return false; }
    const SysExAddress* address(uint32_t, uint16_t) override { return nullptr; }
};

// Watches the metronome voice and builds its tone-generator records, most of
// them only while a tone-generator bulk is collected: element times, levels
// and filter go relative to the voice's common values there. No parameter
// change and no edit flag come from this block.
class ORV_CMA_EXPORT MetronomeParameterUpdater {
public:
    MetronomeParameterUpdater(TransmitHub& hub, TGInterfaceBuffer& tgiBuffer, SysExMessageBuffer& message,
                              VoiceParameterModel& metronome);

private:
    MetronomeSpecinterfaceTable<unsigned char> m_commonSpec;
    MetronomeSpecinterfaceTable<unsigned char> m_elementSpec;
    MetronomeSpecinterfaceTable<unsigned short> m_element16Spec;
    BlockUpdaters m_updaters;
};

} // namespace CMA_vst_kelta_keltb
