#pragma once

#include "orv_bda_export.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {
class JobTools;
class TemporaryCoreModel;
} // namespace CMA_vst_kelta_keltb

namespace BDA_vst_kelta_keltb {

// What a header or footer's bank and number mean for the content store:
// a request of a stored content loads it into the temporary model set; a
// received set is stored as a content or reflected into its edit buffer.
// Both check the pending bulk target first and answer a refusal unchanged.
// A stored content is named as a store job names it.
// Answers are JOB::Result_* codes.
//
//   bank        load (header of a request)       store or reflect (footer)
//   0x00-0x08   voice 0x3F/bank, number          refused (preset)
//   0x09        voice 0x00/0x00, number          refused (preset)
//   10-12       voice 0x3F/(bank - 1), number    voice 0x3F/(bank - 1), number
//   0x0F, 0x2F  -                                into the voice of part 0
//   0x20        voice 0x3F/0x20, number          refused (preset)
//   0x21        voice 0x7F/0x00, number          refused (preset)
//   0x28        voice 0x3F/0x28, number          voice 0x3F/0x28, number
//   0x30        -                                into the voice of part `number`
//   0x31        voice 0x3F/0x3C, number          voice 0x3F/0x3C, number
//   0x40, 0x41  performance (bank-0x40)*128+n    that performance
//   0x4F        -                                into the performance edit buffer
//   0x5F        -                                into the multi edit buffer
//   0x60        remote template, number          that template
//   0x6F        -                                into the remote edit buffer
//   0x70        master, number                   that master
//   0x7F        -                                into the master edit buffer
class ORV_BDA_EXPORT BulkSetStore {
public:
    explicit BulkSetStore(CMA_vst_kelta_keltb::JobTools& tools) : m_tools(tools) {}

    uint32_t loadForReceivedSysExBulk(CMA_vst_kelta_keltb::TemporaryCoreModel* model, unsigned char bank,
                                      unsigned char number);
    uint32_t storeForReceivedSysExBulk(CMA_vst_kelta_keltb::TemporaryCoreModel* model, unsigned char bank,
                                       unsigned char number);

private:
    uint32_t loadVoice(CMA_vst_kelta_keltb::TemporaryCoreModel* model, uint32_t number);

    CMA_vst_kelta_keltb::JobTools& m_tools;
};

} // namespace BDA_vst_kelta_keltb
