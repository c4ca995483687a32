#pragma once

#include "orv_bda_export.h"

#include "model/bda/MultiBlocks.h"

namespace BDA_vst_kelta_keltb {

// The two blocks that only a performance has; its parameters live in the
// multi model (common node, parts 0-3, audio-input part 0).

// Name, categories, quick-edit values, EQ, split, A/D insertion connection
// and the insertion switches (81 bytes).
class ORV_BDA_EXPORT BulkExecuterPerfCommon : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
};

// One performance part (63 bytes): "Part Switch" in byte 0, "Split Hi/Lo" in
// byte 30, and the multi part's fields with everything from byte 16 on one
// byte later, where the instrument's performance part addresses put them.
class ORV_BDA_EXPORT BulkExecuterPerfPart : public BulkExecuterMultiPart {
public:
    using BulkExecuterMultiPart::BulkExecuterMultiPart;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
};

} // namespace BDA_vst_kelta_keltb
