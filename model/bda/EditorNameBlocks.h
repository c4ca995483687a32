#pragma once

#include "orv_bda_export.h"

#include "model/bda/BulkExecuter.h"

namespace BDA_vst_kelta_keltb {

// Name lists of contents, built on request only; a received dump of them is
// refused and changes nothing.
class ORV_BDA_EXPORT BulkExecuterEditorBase : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;
};

// Sixteen names of 28 bytes per block.
inline constexpr unsigned NUM_OF_NAME_IN_EACH_GROUP = 16;

// User waveforms lo × 16 + 1 .. lo × 16 + 16 (448 bytes).
class ORV_BDA_EXPORT BulkExecuterEditorWaveName : public BulkExecuterEditorBase {
public:
    using BulkExecuterEditorBase::BulkExecuterEditorBase;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
};

// User arpeggios lo × 16 .. lo × 16 + 15 (448 bytes).
class ORV_BDA_EXPORT BulkExecuterEditorArpName : public BulkExecuterEditorBase {
public:
    using BulkExecuterEditorBase::BulkExecuterEditorBase;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
};

// The 128 multis, 20 bytes each (2560 bytes).
class ORV_BDA_EXPORT BulkExecuterEditorMultiName : public BulkExecuterEditorBase {
public:
    using BulkExecuterEditorBase::BulkExecuterEditorBase;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
};

} // namespace BDA_vst_kelta_keltb
