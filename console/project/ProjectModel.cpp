/*
 * Gives project image code access to the live parameter model through the hub. A type and entry
 * number are resolved to a model part inside the core model, with null for a pair that has none.
 * The other calls switch value correction, copy the voice selection between its two places and
 * measure the largest voice. Only the hub reference is kept, so a call works on the model as it is
 * at that moment.
 */
#include "console/project/ProjectModel.h"

#include "console/project/EditorContentTypes.h"
#include "model/cma/hub/Assistant.h"
#include "model/cma/jobs/ContentLayouts.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

namespace Console_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPart;
using namespace EditorContent;

namespace {

// The voice selection: bank MSB, bank LSB and program number, the first
// three values of both blocks.
constexpr uint16_t SelectionValues = 3;

// The bound is checked before the number is narrowed to 16 bits; otherwise 65536 would turn into 0
// and pick the first part.
template <typename Array> ModelPart* element(Array& array, uint32_t number)
{
    return number < array.size() ? &array[static_cast<uint16_t>(number)] : nullptr;
}

} // namespace

ModelPart* HubProjectModel::modelPart(uint32_t type, uint32_t number)
{
    CMA_vst_kelta_keltb::CoreModelServer& core = m_hub.getCoreModel();
    const bool single = number == 0;
    // A voice-mode type and its multi-mode counterpart yield the same live part: 25 and 31 both
    // give the multi. The caller has to tell the two sets apart itself.
    switch (type) {
    case MultiModel:
    case VoiceModeMultiModel:
        return single ? core.multi() : nullptr;
    case ArpeggioModel:
    case VoiceModeArpeggioModel:
        return single ? core.arpeggio() : nullptr;
    case VoiceModel:
    case VoiceModeVoiceModel:
        return number < CMA_vst_kelta_keltb::Assistant::partSum ? core.voice(static_cast<uint16_t>(number))
                                                                 : nullptr;
    case SystemModel:
        return single ? &core.system()->system : nullptr;
    case MasterEqModel:
        return single ? &core.system()->masterEq : nullptr;
    case MasterEffectModel:
        return single ? &core.system()->masterEffect : nullptr;
    case AdInsertionModel:
        return single ? &core.system()->adInsertion : nullptr;
    case AudioInputModel:
        return element(core.system()->audioInputParts, number);
    case BypassModel:
        return single ? &core.additional()->bypass : nullptr;
    case AdditionalCommonModel:
        return single ? &core.additional()->common : nullptr;
    case AdditionalPartsModel:
        return element(core.additional()->parts, number);
    default:
        return nullptr;
    }
}

void HubProjectModel::enableMultiCorrection(bool on) { m_hub.enableMultiParamCorrectAndProgramChange(on); }

void HubProjectModel::enableVoiceElementCorrection(uint16_t part, bool on)
{
    CMA_vst_kelta_keltb::VoiceParameterModel* voice = m_hub.getCoreModel().voice(part);
    // A part without a voice is skipped silently, so the caller gets no sign that nothing was
    // switched.
    if (voice == nullptr)
        return;
    for (uint16_t e = 0; e < voice->elements.size(); ++e)
        voice->elements[e].param8.changeCorrectType(on);
}

void HubProjectModel::copyVoiceSelectionToMulti() { copySelection(true); }

void HubProjectModel::copyMultiToVoiceSelection() { copySelection(false); }

void HubProjectModel::copySelection(bool toMulti)
{
    // Both directions share one loop, so value indexes 0 to 2 are copied either way and must mean
    // the same in both blocks.
    CMA_vst_kelta_keltb::CoreModelServer& core = m_hub.getCoreModel();
    auto& selection = core.additional()->voice.param8;
    auto& first = core.multi()->parts[0].voice;
    for (uint16_t p = 0; p < SelectionValues; ++p) {
        if (toMulti)
            first.set(selection.value(p), p, false);
        else
            selection.set(first.value(p), p, false);
    }
}

uint64_t HubProjectModel::largestVoiceContent()
{
    return CMA_vst_kelta_keltb::voiceContentLayout(m_hub.getCoreModel(), 0).largestSize();
}

} // namespace Console_vst_kelta_keltb
