#pragma once

#include "orv_bda_export.h"

#include "model/bda/BulkExecuter.h"

namespace CMA_vst_kelta_keltb {
class VoiceParameterModel;
} // namespace CMA_vst_kelta_keltb

namespace BDA_vst_kelta_keltb {

// The element blocks of a normal voice (two per element) and the key blocks
// of a drum voice; the element or key is the block index. The voice is the
// one of the shared part number, as for the common blocks.

// An element's oscillator, amplitude and pitch (88 bytes).
class ORV_BDA_EXPORT BulkExecuterNormalVoiceElmOsc : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
    virtual unsigned char getElmNum() const { return getIndex(); }
};

// An element's filter, filter EG, EQ and LFO (74 bytes).
class ORV_BDA_EXPORT BulkExecuterNormalVoiceElmFilter : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
    virtual unsigned char getElmNum() const { return getIndex(); }
};

// One key of a drum voice (46 bytes).
class ORV_BDA_EXPORT BulkExecuterDrumVoiceKey : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
    virtual unsigned char getKeyNum() const { return getIndex(); }
};

} // namespace BDA_vst_kelta_keltb
