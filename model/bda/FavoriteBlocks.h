#pragma once

#include "orv_bda_export.h"

#include "model/bda/BulkExecuter.h"

namespace ContSrv_vst_kelta_keltb {
class Work;
} // namespace ContSrv_vst_kelta_keltb

namespace BDA_vst_kelta_keltb {

// The favourite flags of one voice bank, one byte per voice, kept by the
// content store. The block covers the contents from `first` up to, not
// including, `end`; the low address byte moves its start.
class ORV_BDA_EXPORT BulkExecuterFavorite : public BulkExecuter {
public:
    BulkExecuterFavorite(const BulkExecuterContext& context, uint32_t dataSize, ContSrv_vst_kelta_keltb::Work* work,
                         uint32_t contentType, uint32_t first, uint32_t end);

    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
    uint32_t execBulkBlockForBulkDump(unsigned char* data, unsigned int length);
    uint32_t execBulkBlockForBulkReq(unsigned char* data, unsigned int length);

private:
    ContSrv_vst_kelta_keltb::Work* m_work;
    uint32_t m_contentType;
    uint32_t m_first;
    uint32_t m_end;
};

} // namespace BDA_vst_kelta_keltb
