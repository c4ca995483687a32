#include "model/cma/transmit/SystemParameterUpdater.h"

#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"

namespace CMA_vst_kelta_keltb {

namespace {

using ModelSrv_vst_kelta_keltb::ModelPart;

// Master tune's record carries its four nibbles.
class SystemParam16ConvertUpdater : public UpdaterToSendMeassage<unsigned short, SystemParam16::Sum> {
public:
    using UpdaterToSendMeassage::UpdaterToSendMeassage;

protected:
    bool drawUpTgIParameterCode(ModelPart*, unsigned short value, uint16_t index) override
    {
        m_tgiBuffer.addParameInterfaceType3(*m_tgiTable.codes[index], value);
        return true;
    }
};

// The sequencer's records carry the option 10 in their command word.
class SystemSeqSetupParam8ConvertUpdater : public UpdaterToSendMeassage<unsigned char, SystemSeqParam8::Sum> {
public:
    using UpdaterToSendMeassage::UpdaterToSendMeassage;

protected:
    uint16_t tgCommandOption(ModelPart*) override { return 0x10; }
};

// The autoload path is not sent; a change only raises the edit flag.
class SystemAutoloadPathConvertUpdater : public ModelUpdaterCma<char*> {
public:
    SystemAutoloadPathConvertUpdater(TransmitHub& hub, EditFlag editFlag)
        : ModelUpdaterCma<char*>(hub, 0, 0), m_editFlag(editFlag)
    {
    }

protected:
    void execCharUpdate(ModelPart*, const char*, uint16_t) override
    {
        if (editFlagRoadOpen())
            m_editFlag.raise();
    }

private:
    EditFlag m_editFlag;
};

// The tone-generator road of the blocks that have no records of their own.
template <uint16_t N> constexpr TgiTable<N> withoutTgCodes{TgCommand_Effect, {}};

} // namespace

uint32_t SystemParam16SysExSpecInterfaceTable::convertValue(ModelPart*, uint32_t, uint16_t index, unsigned short value)
{
    if (index != SystemParam16::MasterTune)
        return value;
    return ((value >> 12) & 0x0Fu) << 21 | ((value >> 8) & 0x0Fu) << 14 | ((value >> 4) & 0x0Fu) << 7 |
           (value & 0x0Fu);
}

SystemParameterUpdater::SystemParameterUpdater(TransmitHub& hub, TGInterfaceBuffer& tgiBuffer,
                                               SysExMessageBuffer& message, SystemParameterModel& system,
                                               AdditionalParameterModel& additional)
{
    const EditFlag editFlag(additional.utility.param8, ADD::UtilityParam8::ModeEdit);

    BlockUpdaters& u = m_updaters;
    u.watch(system.system.autoloadPath, u.make<SystemAutoloadPathConvertUpdater>(hub, editFlag));
    u.watch(system.system.param8, u.make<UpdaterToSendMeassage<unsigned char, SystemParam8::Sum>>(
                                      hub, m_param8Spec, tgiSystemParam8Table, tgiBuffer, message, editFlag));
    u.watch(system.system.param16, u.make<SystemParam16ConvertUpdater>(hub, m_param16Spec, tgiSystemParam16Table,
                                                                       tgiBuffer, message, editFlag));
    if (system.getAudioInputPartSum() > 0)
        u.watch(system.audioInputParts[0].param8,
                u.make<UpdaterToSendMeassage<unsigned char, AudioInputPartParam8::Sum>>(
                    hub, m_audioPartSpec, withoutTgCodes<AudioInputPartParam8::Sum>, tgiBuffer, message, editFlag));
    u.watch(system.masterEq.param8, u.make<UpdaterToSendMeassage<unsigned char, 18>>(
                                        hub, m_masterEqSpec, withoutTgCodes<18>, tgiBuffer, message, editFlag));
    u.watch(system.masterEffect.param16,
            u.make<UpdaterToSendMeassage<unsigned short, 21>>(hub, m_masterEffect16Spec, withoutTgCodes<21>, tgiBuffer,
                                                              message, editFlag));
    u.watch(system.masterEffect.param8,
            u.make<UpdaterToSendMeassage<unsigned char, 1>>(hub, m_masterEffect8Spec, withoutTgCodes<1>, tgiBuffer,
                                                            message, editFlag));
    if (system.adInsertion.blocks.size() > 1) {
        u.watch(system.adInsertion.blocks[0].param16,
                u.make<UpdaterToSendMeassage<unsigned short, 21>>(hub, m_adInsASpec, withoutTgCodes<21>, tgiBuffer,
                                                                  message, editFlag));
        u.watch(system.adInsertion.blocks[1].param16,
                u.make<UpdaterToSendMeassage<unsigned short, 21>>(hub, m_adInsBSpec, withoutTgCodes<21>, tgiBuffer,
                                                                  message, editFlag));
    }
    auto& quickSetupName = u.make<StringUpdaterToSendMIDIMeassage>(hub, m_quickSetupNameSpec, message, editFlag);
    auto& quickSetup = u.make<UpdaterToSendMIDIMeassage<unsigned char>>(hub, m_quickSetupSpec, message, editFlag);
    for (uint16_t q = 0; q < system.getQuickSetupSum(); ++q) {
        u.watch(system.quickSetups[q].name, quickSetupName);
        u.watch(system.quickSetups[q].param8, quickSetup);
    }
    u.watch(system.sequencer.param8, u.make<SystemSeqSetupParam8ConvertUpdater>(
                                         hub, m_seqSpec, tgiSystemSequencerParam8Table, tgiBuffer, message, editFlag));
    u.watch(system.remote.param8, u.make<UpdaterToSendMIDIMeassage<unsigned char>>(hub, m_remoteSpec, message, editFlag));
}

SystemParameterUpdater::~SystemParameterUpdater() = default;

} // namespace CMA_vst_kelta_keltb
