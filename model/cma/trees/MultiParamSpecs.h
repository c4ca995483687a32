#pragma once

#include "orv_cma_export.h"

#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/specs/ParamSpecInterface.h"
#include "model/cma/trees/ValueTableSpec.h"

namespace CMA_vst_kelta_keltb {

// The sub category's range follows the stored main category.
class ORV_CMA_EXPORT MultiCommonParam8SpecInterface
    : public ParamSpecInterface<unsigned char, &multiCommonParam8Spec, MultiCommonParam8::Sum> {
public:
    void init(Block* block) override { m_block = block; }
    uint32_t sum(uint16_t p) override;
    ModelSrv_vst_kelta_keltb::ParameterRange<unsigned char> range(uint16_t p) override;

private:
    Block* m_block = nullptr;
};

// Program numbers can be named with their bank group ("001(A01)").
class ORV_CMA_EXPORT PartVoiceSpecInterface
    : public ParamSpecInterface<unsigned char, &multiPartVoiceSpec, MultiPartVoice::Sum> {
public:
    const char* nameFromIndex(uint16_t p, uint8_t option, uint8_t format, uint32_t index) override;
};

// "Receive Channel" and "USB Audio Output Select" through their value tables.
class ORV_CMA_EXPORT PartParam8SpecInterface
    : public ValueTableSpec<ParamSpecInterface<unsigned char, &multiPartParam8Spec, MultiPartParam8::Sum>> {
public:
    void init(Block* block) override { m_block = block; }
    // True when the part's voice comes from a drum bank.
    bool voiceType();

protected:
    const ValueTable* valueTable(uint16_t p) override;

private:
    Block* m_block = nullptr;
};

// "USB Audio Output Select" through the table of the owning audio-input part.
class ORV_CMA_EXPORT AudioInputPartParam8SpecInterface
    : public ValueTableSpec<
          ParamSpecInterface<unsigned char, &audioInputPartParam8Spec, AudioInputPartParam8::Sum>> {
public:
    void init(Block* block) override { m_block = block; }

protected:
    const ValueTable* valueTable(uint16_t p) override;

private:
    Block* m_block = nullptr;
};

} // namespace CMA_vst_kelta_keltb
