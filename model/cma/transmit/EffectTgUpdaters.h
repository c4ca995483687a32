#pragma once

#include "orv_cma_export.h"

#include "model/cma/specs/AudioInputPartParam8.h"
#include "model/cma/specs/EffectNodeSpecTables.h"
#include "model/cma/transmit/TgRoadUpdaters.h"

namespace CMA_vst_kelta_keltb {

class AdditionalParameterModel;

// The effect updaters that the multi and the system blocks share: what they
// add to the framework is on the tone-generator road only.

// The master EQ: while the editor bypasses it, a change records the
// parameter's initial value instead of the new one.
class ORV_CMA_EXPORT MasterEqParam8ConvertUpdater : public UpdaterToSendMeassage<unsigned char, MasterEqParam8::Sum> {
public:
    MasterEqParam8ConvertUpdater(AdditionalParameterModel& additional, TransmitHub& hub,
                                 MeassageSpecInterface<unsigned char>& spec, const TgiTable<MasterEqParam8::Sum>& table,
                                 TGInterfaceBuffer& buffer, SysExMessageBuffer& message, EditFlag editFlag);

protected:
    bool drawUpTgIParameterCode(ModelPart* part, unsigned char value, uint16_t index) override;

private:
    AdditionalParameterModel& m_additional;
};

// An effect unit (reverb, chorus, master effect) whose type the editor's
// bypass switch (an element of the additional bypass leaf, or none) turns
// to 0 on the tone-generator road.
class ORV_CMA_EXPORT BypassedEffectParam16ConvertUpdater : public EffectUpdaterToSendMeassage<21> {
public:
    static constexpr uint16_t NoBypass = 0xFFFF;

    BypassedEffectParam16ConvertUpdater(AdditionalParameterModel& additional, uint16_t bypassIndex, TransmitHub& hub,
                                        MeassageSpecInterface<unsigned short>& spec, const TgiTable<21>& table,
                                        TGInterfaceBuffer& buffer, SysExMessageBuffer& message, EditFlag editFlag);

protected:
    uint16_t tgiFxTypeData(ModelPart* part) override;

    AdditionalParameterModel& m_additional;
    uint16_t m_bypassIndex;
};

// An A/D-input insertion block: its records go to the unit the audio-input
// part holds (none without one), with the part's number 64 in the command.
class ORV_CMA_EXPORT AdInsParam16ConvertUpdater : public BypassedEffectParam16ConvertUpdater {
public:
    AdInsParam16ConvertUpdater(AdditionalParameterModel& additional, TransmitHub& hub,
                               MeassageSpecInterface<unsigned short>& spec, const TgiTable<21>& table,
                               TGInterfaceBuffer& buffer, SysExMessageBuffer& message, EditFlag editFlag);

protected:
    bool tgiParamCode(ModelPart* part, uint16_t index, TgCode& code) override;
    uint16_t tgCommandOption(ModelPart*) override;
};

// The audio-input part: its insertion switch takes or gives back an
// insertion unit (part number 64 + the part's index); taking one replays
// the A/D-input insertion's connection type and both blocks under the load
// source. The switch goes out as the mask of every part's switch.
class ORV_CMA_EXPORT AudioInputPartParam8ConvertUpdater
    : public UpdaterToSendMeassage<unsigned char, AudioInputPartParam8::Sum> {
public:
    using UpdaterToSendMeassage::UpdaterToSendMeassage;

protected:
    void execUpdate(ModelPart* part, unsigned char const& value, uint16_t index) override;
    uint16_t tgCommandOption(ModelPart* part) override;

private:
    void updateToInsSwitch(ModelPart* part, unsigned char value);
};

} // namespace CMA_vst_kelta_keltb
