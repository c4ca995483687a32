/*
 * Connects the leaves of the remote model to updaters that turn their changes into
 * system-exclusive messages. The constructor does all the wiring; afterwards the updaters act when
 * a watched leaf changes. They share one edit flag, one message buffer and one destination, and
 * send parameter changes only. The controller's number string has its own updater because it
 * travels as one message, not as separate characters.
 */
#include "model/cma/transmit/RemoteParameterUpdater.h"

#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/RemoteParameterModel.h"

#include <cstring>

namespace CMA_vst_kelta_keltb {

namespace {

using ModelSrv_vst_kelta_keltb::ModelPart;

// A controller's number string goes out whole, nine characters padded with
// 0, in one message at its first address.
class RemoteControllerIdConvertUpdater : public StringUpdaterToSendMIDIMeassage {
public:
    static constexpr uint16_t IdLength = 9;

    using StringUpdaterToSendMIDIMeassage::StringUpdaterToSendMIDIMeassage;

protected:
    // The character index is ignored, since a change to any character sends the whole string
    // again. Each early return leaves before the bridge is called, so a partly built message is
    // never sent.
    void sendMidiMessage(ModelPart* part, const char* text, uint16_t) override
    {
        uint8_t device = 0;
        if (!sysExDeviceByte(m_hub, device))
            return;
        const uint32_t state = m_hub.generalState();
        // The spec is set to this part and state before it is asked for the address and the mid
        // number.
        m_spec.init(part, state);
        const SysExAddress* entry = m_spec.sentAddress(state, 0);
        if (entry == nullptr)
            return;
        m_message.setHeader(device, entry->high, static_cast<uint8_t>(entry->mid + m_spec.midNumber(0)), entry->low);
        // A null text counts as empty, and the scan stops at nine characters even without a
        // terminator. "74" therefore gives two characters and seven zeros, each still passed
        // through convertValue().
        const std::size_t length = text == nullptr ? 0 : strnlen(text, IdLength);
        for (uint16_t k = 0; k < IdLength; ++k) {
            const auto character = static_cast<unsigned char>(k < length ? text[k] : 0);
            if (!writeSysExData(m_message, m_spec.convertValue(part, state, 0, character), 1))
                return;
        }
        // 0xF7 ends a system-exclusive message, so it must follow the last data byte.
        m_message.setData(static_cast<unsigned char>(0xF7));
        m_message.addMIDIData(SysExMessageBuffer::Kind_CommonMessage);
        m_hub.bridge().sendMIDICommonMessage(m_message, m_destination);
    }
};

} // namespace

RemoteParameterUpdater::RemoteParameterUpdater(TransmitHub& hub, SysExMessageBuffer& message,
                                               RemoteParameterModel& remote, AdditionalParameterModel& additional)
{
    const EditFlag editFlag(additional.remote.param8, ADD::RemoteParam8::ModeEdit);
    BlockUpdaters& u = m_updaters;
    u.watch(remote.common.templateName, u.make<StringUpdaterToSendMIDIMeassage>(hub, m_templateNameSpec, message,
                                                                                editFlag, BulkMask_MidiOnly, Destination));
    u.watch(remote.common.vstiName, u.make<StringUpdaterToSendMIDIMeassage>(hub, m_vstiNameSpec, message, editFlag,
                                                                            BulkMask_MidiOnly, Destination));
    u.watch(remote.common.param8, u.make<UpdaterToSendMIDIMeassage<unsigned char>>(
                                      hub, m_commonSpec, message, editFlag, BulkMask_MidiOnly, Destination));
    auto& name = u.make<StringUpdaterToSendMIDIMeassage>(hub, m_controllerNameSpec, message, editFlag,
                                                         BulkMask_MidiOnly, Destination);
    auto& id = u.make<RemoteControllerIdConvertUpdater>(hub, m_controllerIdSpec, message, editFlag, BulkMask_MidiOnly,
                                                        Destination);
    auto& param8 = u.make<UpdaterToSendMIDIMeassage<unsigned char>>(hub, m_controllerSpec, message, editFlag,
                                                                    BulkMask_MidiOnly, Destination);
    // One updater per kind serves all controllers; the mid number added to the address tells them
    // apart. Only controllers present at construction are watched.
    for (uint16_t c = 0; c < remote.getControllerSum(); ++c) {
        u.watch(remote.controller(c).parameterName, name);
        u.watch(remote.controller(c).parameterId, id);
        u.watch(remote.controller(c).param8, param8);
    }
}

} // namespace CMA_vst_kelta_keltb
