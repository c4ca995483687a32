/*
 * Posts message identifiers through a model found by name. Senders call setId, and a receiver's
 * updater hands the new value to the virtual updateMessageId. The model is chosen once, at
 * construction, and the destructor releases it.
 */
#include "model/cma/core/MessageModel.h"

#include "model/cma/core/ServedModel.h"

namespace CMA_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelRoot;

MessageModel::MessageModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager)
    : ModelRoot(manager), messageId(this, "MessageID")
{
}

MessageModel::~MessageModel() = default;

MessageModelInterface::MessageModelInterface(EvtSrv_vst_kelta_keltb::EventPortManager* manager,
                                             const char* name, bool server)
    : m_model(nullptr)
{
    if (server) {
        m_model = new MessageModel(manager);
        m_model->startAsServer(name, true, nullptr);
        return;
    }
    m_model = servedModel<MessageModel>(ModelRoot::getModelClientProxy(manager, name));
    if (m_model == nullptr) {
        m_model = new MessageModel(manager);
        // With this fallback m_model is never null, so setId and subscribe need no check. A server
        // started later under the name is not picked up, since the lookup is not repeated.
        m_model->startAsLocalServer("", false);
    }
}

MessageModelInterface::~MessageModelInterface()
{
    ModelRoot::releaseModel(m_model);
}

uint32_t MessageModelInterface::setId(uint16_t id)
{
    // Posting 5 twice therefore reaches the receivers twice, as two messages.
    return m_model->messageId.set(id, true);
}

void MessageReceiver::MessageIdUpdater::update(ModelSrv_vst_kelta_keltb::ModelPart*,
                                               const unsigned short& value, uint16_t)
{
    m_receiver.updateMessageId(value);
}

MessageReceiver::MessageReceiver(EvtSrv_vst_kelta_keltb::EventPortManager* manager, const char* name)
    : MessageModelInterface(manager, name, false), m_updater(new MessageIdUpdater(*this))
{
    m_model->messageId.subscribe(m_updater, false, ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
}

MessageReceiver::~MessageReceiver()
{
    // Ends the updater's calls into this receiver while the base class still holds the model.
    m_model->messageId.unsubscribe(m_updater, true);
}

void MessageReceiver::updateMessageId(uint16_t) {}

} // namespace CMA_vst_kelta_keltb
