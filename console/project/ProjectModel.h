#pragma once

#include "console_export.h"

#include <cstdint>

namespace ModelSrv_vst_kelta_keltb {
class ModelPart;
}
namespace CMA_vst_kelta_keltb {
class Assistant;
}

namespace Console_vst_kelta_keltb {

// The model parts an editor project image holds, and the switches its
// loading needs. Types and entry numbers are those of EditorContentTypes.h.
class ProjectModel {
public:
    virtual ~ProjectModel() = default;

    // The part of a model type's entry; null for a type or number outside
    // the table. 25 and 31 the multi, 26 and 32 the arpeggio, 27 and 33 the
    // voice of part `number`, 28 and 34 to 36 the system's nodes, 37 the
    // audio-input part, 38 and 41 the additional model's nodes, 42 its part.
    virtual ModelSrv_vst_kelta_keltb::ModelPart* modelPart(uint32_t type, uint32_t number) = 0;
    // The multi's value correction and program change.
    virtual void enableMultiCorrection(bool on) = 0;
    // The value correction of every element of a part's voice.
    virtual void enableVoiceElementCorrection(uint16_t part, bool on) = 0;
    // The voice mode's bank and program: the additional model's voice
    // selection copied into the multi's first part, and back.
    virtual void copyVoiceSelectionToMulti() = 0;
    virtual void copyMultiToVoiceSelection() = 0;
    // The size of the largest voice content the model's voice layout takes
    // (a voice with all its elements).
    virtual uint64_t largestVoiceContent() = 0;
};

// The model of the parameter model's hub.
class CONSOLE_EXPORT HubProjectModel : public ProjectModel {
public:
    explicit HubProjectModel(CMA_vst_kelta_keltb::Assistant& hub) : m_hub(hub) {}

    ModelSrv_vst_kelta_keltb::ModelPart* modelPart(uint32_t type, uint32_t number) override;
    void enableMultiCorrection(bool on) override;
    void enableVoiceElementCorrection(uint16_t part, bool on) override;
    void copyVoiceSelectionToMulti() override;
    void copyMultiToVoiceSelection() override;
    uint64_t largestVoiceContent() override;

private:
    void copySelection(bool toMulti);

    CMA_vst_kelta_keltb::Assistant& m_hub;
};

} // namespace Console_vst_kelta_keltb
