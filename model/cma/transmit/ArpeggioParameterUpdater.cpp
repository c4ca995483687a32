/*
 * Connects the blocks of the arpeggio model to updaters that turn their changes into messages. The
 * constructor does all the work: it gives the specs their reference voice, builds one edit flag
 * for all updaters, then sets the updaters to watch the common blocks and those of each part.
 */
#include "model/cma/transmit/ArpeggioParameterUpdater.h"

#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"

namespace CMA_vst_kelta_keltb {

ArpeggioParameterUpdater::ArpeggioParameterUpdater(TransmitHub& hub, SysExMessageBuffer& message,
                                                   ArpeggioParameterModel& arpeggio,
                                                   VoiceParameterModel* firstPartVoice,
                                                   AdditionalParameterModel& additional)
{
    m_common8Spec.setReferenceVoice(firstPartVoice);
    m_common16Spec.setReferenceVoice(firstPartVoice);
    m_part8Spec.setReferenceVoice(firstPartVoice);
    m_part16Spec.setReferenceVoice(firstPartVoice);

    // Without parts there is no parts[0] to take an address from, so the edit flag gets null for
    // the first part.
    auto* firstPartFlags = additional.parts.size() > 0 ? &additional.parts[0].param8 : nullptr;
    const EditFlag editFlag(hub, additional.common.param8, ADD::CommonParam8::ModeEditCompare, firstPartFlags,
                            ADD::PartParam8::ModeEditCompare);
    // The header declares m_updaters after the specs, so it is destroyed before the specs its
    // updaters were given.
    BlockUpdaters& u = m_updaters;
    u.watch(arpeggio.common.param8, u.make<UpdaterToSendMIDIMeassage<unsigned char>>(hub, m_common8Spec, message, editFlag));
    u.watch(arpeggio.common.param16,
            u.make<UpdaterToSendMIDIMeassage<unsigned short>>(hub, m_common16Spec, message, editFlag));
    // One updater for each value width serves all parts.
    auto& part8 = u.make<UpdaterToSendMIDIMeassage<unsigned char>>(hub, m_part8Spec, message, editFlag);
    auto& part16 = u.make<UpdaterToSendMIDIMeassage<unsigned short>>(hub, m_part16Spec, message, editFlag);
    for (uint16_t p = 0; p < arpeggio.parts.size(); ++p) {
        u.watch(arpeggio.parts[p].param8, part8);
        u.watch(arpeggio.parts[p].param16, part16);
    }
}

} // namespace CMA_vst_kelta_keltb
