#pragma once

#include "orv_cma_export.h"

#include "model/cma/specs/ParamSpecTableInterface.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/trees/ValueTableSpec.h"
#include "servers/modelsrv/ModelParameters.h"

namespace CMA_vst_kelta_keltb {

// The voice common block: the sub category follows the main one, controller
// sources (and a drum voice's destinations) take table values, and the LFO
// tempo speed counts from its minimum. A drum voice refuses only the
// destinations in the gap of its table; others are limited to the range.
class ORV_CMA_EXPORT CommonParam8SpecInterface
    : public ValueTableSpec<ParamSpecTableInterface<unsigned char, &voiceCommonParam8SpecTable, voiceTypeSum,
                                                    VoiceCommonParam8::Sum>> {
public:
    void init(Block* block) override { m_block = block; }
    uint32_t sum(uint16_t p) override;
    ModelSrv_vst_kelta_keltb::ParameterRange<unsigned char> range(uint16_t p) override;
    uint32_t indexFromValue(uint16_t p, const unsigned char& value) override;
    bool correct(Block& block, uint16_t p, unsigned char& value) override;

protected:
    const ValueTable* valueTable(uint16_t p) override;

private:
    using TableSpec = ParamSpecTableInterface<unsigned char, &voiceCommonParam8SpecTable, voiceTypeSum,
                                              VoiceCommonParam8::Sum>;

    bool isDrumDestination(uint16_t p);

    Block* m_block = nullptr;
};

// The voice element block: output select and filter type take table values;
// the non-default name variant gives the short filter and mode names.
class ORV_CMA_EXPORT ElementParam8SpecInterface
    : public ValueTableSpec<ParamSpecTableInterface<unsigned char, &voiceElementParam8SpecTable, voiceTypeSum,
                                                    VoiceElementParam8::Sum>> {
public:
    const char* nameFromIndex(uint16_t p, uint8_t option, uint8_t format, uint32_t index) override;

protected:
    const ValueTable* valueTable(uint16_t p) override;
};

} // namespace CMA_vst_kelta_keltb
