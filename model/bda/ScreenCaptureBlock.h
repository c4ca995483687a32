#pragma once

#include "orv_bda_export.h"

#include "model/bda/BulkExecuter.h"

namespace BDA_vst_kelta_keltb {

// The instrument's display, 160 by 64 pixels. A request is answered with one
// message that gives the size and carries no pixels: the editor holds no
// picture of the display. A received capture is refused.
class ORV_BDA_EXPORT BulkExecuterScreenCap : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;

    static constexpr unsigned Width = 160;
    static constexpr unsigned Height = 64;

    uint32_t getBulkDumpMessage(std::vector<std::vector<unsigned char>>& messages) override;
    // The pixel bytes of the display: none.
    uint32_t getScreenData(std::vector<unsigned char>& pixels);
};

} // namespace BDA_vst_kelta_keltb
