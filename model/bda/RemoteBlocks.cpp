/*
 * Carries a remote-control template's common block and controller blocks to and from the remote
 * model. Each method refuses a missing model or a wrong length first, then lists its fields once
 * for both directions through BlockFields.
 */
#include "model/bda/RemoteBlocks.h"

#include "model/bda/BlockFields.h"

#include "model/cma/core/CoreModel.h"
#include "model/cma/specs/RemoteSpecTables.h"
#include "model/cma/trees/RemoteParameterModel.h"

namespace BDA_vst_kelta_keltb {

using namespace CMA_vst_kelta_keltb;

namespace {

constexpr const char* RemoteLogUnit = "BulkExecuterRemote";

} // namespace

uint32_t BulkExecuterRemoteCommon::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    RemoteParameterModel* remote = model() ? model()->remote() : nullptr;
    if (!remote)
        return refuseMissingModel(RemoteLogUnit, __LINE__);
    if (length != getDataSize())
        return refuseLength(RemoteLogUnit, __LINE__,
                            "error : wrong data length. (Remote Common): Correct = [%02x], Data = [%02x]",
                            getDataSize(), length);

    BlockFields fields(data, direction);
    fields.text(0, remote->common.templateName);
    // The offsets leave bytes 0 to 12 for the template name and 13 to 24 for this one; the two
    // settings then fill bytes 25 and 26.
    fields.text(13, remote->common.vstiName);
    fields.bytes(25, remote->common.param8, RemoteCommonParam8::KnobSliderOutSelect,
                 RemoteCommonParam8::SliderRemotePolarity);
    return BDA_SUCCESS;
}

uint32_t BulkExecuterRemoteController::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    RemoteParameterModel* remote = model() ? model()->remote() : nullptr;
    // The controller number comes from the block's index, so it is checked here before it selects
    // an entry below.
    if (!remote || getControllerNum() >= remote->controllers.size())
        return refuseMissingModel(RemoteLogUnit, __LINE__);
    if (length != getDataSize())
        return refuseLength(RemoteLogUnit, __LINE__,
                            "error : wrong data length. (Remote Controller): Correct = [%02x], Data = [%02x]",
                            getDataSize(), length);

    BlockFields fields(data, direction);
    auto& controller = remote->controllers[getControllerNum()];
    fields.text(0, controller.parameterId);
    fields.text(9, controller.parameterName);
    // The id has bytes 0 to 8 and the name 9 to 23, which leaves the last two of the 26 bytes for
    // these settings.
    fields.bytes(24, controller.param8, RemoteControllerParam8::ControlChangeNumber,
                 RemoteControllerParam8::ParameterDisplayType);
    return BDA_SUCCESS;
}

} // namespace BDA_vst_kelta_keltb
