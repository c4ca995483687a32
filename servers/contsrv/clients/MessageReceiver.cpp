#include "servers/contsrv/clients/MessageReceiver.h"

namespace ContSrv_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPartIndex_All;

void MessageReceiver::MessageIdUpdater::update(ModelPart*, const unsigned short& value, uint16_t)
{
    m_receiver.updateMessageId(value);
}

MessageReceiver::MessageReceiver(EventPortManager* manager) : Interface(manager, nullptr)
{
    if (model())
        model()->messageId.subscribe(&m_messageIdUpdater, false, ModelPartIndex_All);
}

MessageReceiver::~MessageReceiver()
{
    // The updater is a member: the leaf must not delete it.
    if (model())
        model()->messageId.unsubscribe(&m_messageIdUpdater, false);
}

} // namespace ContSrv_vst_kelta_keltb
