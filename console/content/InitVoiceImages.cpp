/*
 * Builds voice images from one scratch model that is kept between calls. make either initialises
 * the scratch voice and writes its whole layout, or, for a named voice of the type made last,
 * writes only the name and puts the common block over the start of m_payload. m_initialised,
 * m_layout and m_payload describe the same last voice, so they must change together.
 */
#include "console/content/InitVoiceImages.h"

#include "model/cma/core/TemporaryCoreModel.h"
#include "model/cma/jobs/ContentLayouts.h"
#include "model/cma/jobs/JobTools.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/ModelLeafStr.h"
#include "model/cma/transmit/TransmitHub.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include "servers/contsrv/clients/Work.h"
#include "servers/contsrv/files/Data.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPortManager.h"

#include <cstring>

namespace ConsoleContent_vst_kelta_keltb {

using CMA_vst_kelta_keltb::JobTools;

// The model is built on the manager's pointer; the member order creates the manager first and
// destroys it after the model.
InitVoiceImages::InitVoiceImages()
    : m_manager(std::make_unique<EvtSrv_vst_kelta_keltb::EventPortManager>(
          EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly)),
      m_model(std::make_unique<CMA_vst_kelta_keltb::TemporaryCoreModel>(m_manager.get()))
{
    JobTools::initTemporaryMultiModel(m_model.get(), CMA_vst_kelta_keltb::StateTyp_GeneralVoice);
    JobTools::initTemporaryArpeggioModel(m_model.get());
}

// Defined here, where the types behind the unique pointers are complete.
InitVoiceImages::~InitVoiceImages() = default;

InitVoiceImages::Image InitVoiceImages::make(bool normal, const std::string& name)
{
    // An empty optional equals neither true nor false, so the first call initialises. So does an
    // unnamed request, because an earlier rename has overwritten the initial name: make(true, "B")
    // and then make(true) must start afresh.
    const bool renamed = m_initialised == normal && !name.empty();
    if (!renamed) {
        JobTools::initTemporaryVoiceModel(m_model.get(), 0, normal);
        m_initialised = normal;
        // Taken after the initialisation, because the element count follows from the voice type.
        m_layout = std::make_unique<CMA_vst_kelta_keltb::ContentLayout>(
            CMA_vst_kelta_keltb::voiceContentLayout(*m_model, 0));
    }
    CMA_vst_kelta_keltb::VoiceParameterModel& voice = *JobTools::getTemporaryVoiceModel(m_model.get(), 0);
    if (!name.empty())
        CMA_vst_kelta_keltb::writeText(voice.common.name, name.c_str(), false);

    std::unique_ptr<JobTools::Data> data = JobTools::newContentData();
    if (renamed) {
        // The name is all that changed: the common block, first in the
        // layout and of one size for the type, replaces its old bytes.
        CMA_vst_kelta_keltb::writeContentBlock(*data, voice.common);
        m_payload.replace(0, data->payloadSize(), reinterpret_cast<const char*>(data->payload()),
                          data->payloadSize());
    } else {
        m_layout->write(*data);
        m_payload.assign(reinterpret_cast<const char*>(data->payload()), data->payloadSize());
    }
    Image image;
    image.payload = m_payload;

    char text[21] = {};
    voice.common.name.getFromServer(text, ModelSrv_vst_kelta_keltb::ModelPartIndex_All, voice.common.name.getRoot(),
                                    false);
    // The buffer holds 20 characters and a closing zero, so the search for the end stops at 20.
    image.contentName.assign(text, strnlen(text, sizeof text - 1));
    namespace Common = CMA_vst_kelta_keltb::VoiceCommonParam8;
    ContSrv_vst_kelta_keltb::Work::addCategoryString(image.contentName,
                                                     voice.common.param8.value(Common::VoiceCategoryMain),
                                                     voice.common.param8.value(Common::VoiceCategorySub),
                                                     0xFFFFFFFF, 0xFFFFFFFF);
    return image;
}

} // namespace ConsoleContent_vst_kelta_keltb
