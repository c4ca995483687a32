/*
 * Initialises one spare element per part voice through the model, serialises it, and copies that
 * image straight into the part's remaining spares.
 */
#include "console/startup/SpareVoiceElements.h"

#include "model/cma/core/CoreModelServer.h"
#include "model/cma/hub/Assistant.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "servers/modelsrv/ModelConstants.h"

#include <vector>

namespace ConsoleStartup_vst_kelta_keltb {

using CMA_vst_kelta_keltb::VoiceParameterModel;
using ModelSrv_vst_kelta_keltb::ModelPartIndex_All;

void initializeSpareVoiceElements(CMA_vst_kelta_keltb::CoreModelServer& core)
{
    constexpr uint16_t firstSpare = VoiceParameterModel::normalElementSum;
    std::vector<unsigned char> image;
    for (uint16_t part = 0; part < CMA_vst_kelta_keltb::Assistant::partSum; ++part) {
        // The index equals the number of normal elements: with eight of them, index 8 is the ninth
        // element, and a voice of eight or fewer is skipped.
        VoiceParameterModel* voice = core.voice(part);
        if (voice == nullptr || voice->elements.size() <= firstSpare)
            continue;
        VoiceParameterModel::ElementNode& initialized = voice->elements[firstSpare];
        initialized.initialize(false);
        // Sized and zeroed anew for each part, so nothing of the previous part's image is left in
        // it.
        image.assign(initialized.getMemorySize(ModelPartIndex_All), 0);
        initialized.serialize(image.data(), ModelPartIndex_All);
        for (uint16_t e = firstSpare + 1; e < voice->elements.size(); ++e) {
            VoiceParameterModel::ElementNode& spare = voice->elements[e];
            spare.copyMemory(spare.getMemory(ModelPartIndex_All), image.data(), ModelPartIndex_All);
        }
    }
}

} // namespace ConsoleStartup_vst_kelta_keltb
