#include "fuzz/FuzzBytes.h"
#include "fuzz/QuietErrors.h"

#include "model/cma/core/TemporaryCoreModel.h"
#include "model/cma/jobs/ContentLayouts.h"
#include "model/cma/jobs/JobTools.h"

#include "servers/contsrv/files/ContConstants.h"
#include "servers/contsrv/files/Data.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPortManager.h"

#include <algorithm>
#include <memory>

using namespace CMA_vst_kelta_keltb;
using ContSrv_vst_kelta_keltb::Data;

namespace {

// Scratch trees of the live model's shape, built once.
TemporaryCoreModel& scratchModel()
{
    static EvtSrv_vst_kelta_keltb::EventPortManager manager(EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly);
    static TemporaryCoreModel model(&manager, CoreModelSpec::instrument());
    return model;
}

} // namespace

// Reads the input as stored content data into scratch trees, then writes
// them back.
//
// Input: the kind (0 multi, 1 voice of part 0, 2 metronome voice, 3 master,
// 4 remote, 5 system, 6 the search for every block of a multi and a voice
// content, stepping over the block found), then the content data.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes input(data, size);
    const uint8_t kind = input.byte() % 7;
    const std::string bytes = input.rest();
    auto content = std::make_unique<Data>(ContSrv_vst_kelta_keltb::OpenMode_Read, bytes.size());
    std::copy(bytes.begin(), bytes.end(), content->payload());
    TemporaryCoreModel& model = scratchModel();
    auto written = JobTools::newContentData();
    uint32_t parts = 0;
    switch (kind) {
    case 0:
        JobTools::deserializeMultiDataToTemporaryModel(&model, content.get(), parts);
        JobTools::serializeMultiDataFromTemporaryModel(&model, written.get(), std::min<uint32_t>(parts, 16));
        break;
    case 1:
    case 2: {
        const uint16_t part = kind == 1 ? 0 : 16;
        JobTools::deserializeVoiceDataToTemporaryModel(&model, content.get(), part);
        JobTools::serializeVoiceDataFromTemporaryModel(&model, written.get(), part);
        break;
    }
    case 3:
        JobTools::deserializeMasterDataToTemporaryModel(&model, content.get());
        JobTools::serializeMasterDataFromTemporaryModel(&model, written.get());
        break;
    case 4:
        JobTools::deserializeRemoteDataToTemporaryModel(&model, content.get());
        JobTools::serializeRemoteDataFromTemporaryModel(&model, written.get());
        break;
    case 6:
        for (unsigned position = JobTools::Search_Common; position <= JobTools::Search_Element + 1; ++position) {
            for (uint16_t index = 0; index < 18; ++index) {
                const auto at = static_cast<JobTools::SearchPos>(position);
                if (JobTools::multiSearchHead(content.get(), at, index))
                    skipContentBlock(*content);
                if (JobTools::voiceSearchHead(content.get(), at, index))
                    skipContentBlock(*content);
            }
        }
        break;
    default:
        systemContentLayout(*model.system()).read(*content);
        systemContentLayout(*model.system()).write(*written);
        break;
    }
    return 0;
}
