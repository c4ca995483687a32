#pragma once

#include "orv_cma_export.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

class AdditionalParameterModel;
class ArpeggioParameterModel;
class InsertionUnitManagementTool;
class MasterParameterModel;
class MultiParameterModel;
class RemoteParameterModel;
class SystemParameterModel;
class VoiceParameterModel;
class VoiceParameterModelMap;
class WaveParameterModel;

// One complete set of parameter trees with their insertion units, and the
// switches of the behaviours that keep them consistent (which do nothing
// unless an implementation has the behaviour).
class ORV_CMA_EXPORT CoreModel {
public:
    virtual ~CoreModel();

    virtual MultiParameterModel* multi() = 0;
    virtual VoiceParameterModelMap* voice() = 0;
    virtual VoiceParameterModel* voice(uint16_t part) = 0;
    virtual VoiceParameterModel* metronome() = 0;
    virtual WaveParameterModel* waveform() = 0;
    virtual ArpeggioParameterModel* arpeggio() = 0;
    virtual SystemParameterModel* system() = 0;
    virtual MasterParameterModel* master() = 0;
    virtual RemoteParameterModel* remote() = 0;
    virtual AdditionalParameterModel* additional() = 0;
    virtual InsertionUnitManagementTool* insUnitTool() = 0;

    virtual void enableRemoteChange(bool) {}
    virtual void enableMasterChange(bool) {}
    virtual void enableMasterProgramChange(bool) {}
    virtual void enablePerfChange(bool) {}
    virtual void enableMultiChange(bool) {}
    virtual void enableDemoChange(bool) {}
    virtual void enableProgramChange(bool) {}
    virtual void enableWaveformChange(bool) {}
    virtual void enableVoiceTypeChange(bool) {}
    virtual void enableMetronomeChange(bool) {}
    virtual void enableMultiCommonParamCorrect(bool) {}
    virtual void enableMultiPartParamCorrect(bool) {}
    virtual void enableVoiceCommonParamCorrect(bool) {}
    virtual void enableVoiceElementParamCorrect(bool) {}
    virtual void enableSystemParamCorrect(bool) {}
    virtual void enableCurrentNumberParamCorrect(bool) {}

    virtual void changeState(uint32_t state, uint32_t subState) = 0;
    virtual uint32_t currentState() = 0;
};

} // namespace CMA_vst_kelta_keltb
