#pragma once

#include "orv_cma_export.h"

#include "model/cma/specs/ParamSpecInterface.h"
#include "model/cma/specs/SystemSpecTables.h"
#include "model/cma/trees/ValueTableSpec.h"

namespace CMA_vst_kelta_keltb {

// "Basic Receive Channel" and "Keyboard Transmit Channel" through their
// channel tables; performance-creator programs limited by their bank.
class ORV_CMA_EXPORT SystemParam8SpecInterface
    : public ValueTableSpec<ParamSpecInterface<unsigned char, &systemParam8Spec, SystemParam8::Sum>> {
public:
    bool correct(Block& block, uint16_t p, unsigned char& value) override;

protected:
    const ValueTable* valueTable(uint16_t p) override;
};

// "USB Audio Output Select" through the table of the audio-input part that
// owns the block.
class ORV_CMA_EXPORT SystemAudioInputPartParam8SpecInterface
    : public ValueTableSpec<ParamSpecInterface<unsigned char, &systemAudioInputPartParam8Spec,
                                               AudioInputPartParam8::InsertionSwitch>> {
public:
    void init(Block* block) override { m_block = block; }

protected:
    const ValueTable* valueTable(uint16_t p) override;

private:
    Block* m_block = nullptr;
};

// "Click Output Select" through its one-value table.
class ORV_CMA_EXPORT SystemSeqParam8SpecInterface
    : public ValueTableSpec<ParamSpecInterface<unsigned char, &systemSeqParam8Spec, SystemSeqParam8::Sum>> {
protected:
    const ValueTable* valueTable(uint16_t p) override;
};

} // namespace CMA_vst_kelta_keltb
