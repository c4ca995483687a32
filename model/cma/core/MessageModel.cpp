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
    : model_(nullptr)
{
    if (server) {
        model_ = new MessageModel(manager);
        model_->startAsServer(name, true, nullptr);
        return;
    }
    model_ = servedModel<MessageModel>(ModelRoot::getModelClientProxy(manager, name));
    if (model_ == nullptr) {
        model_ = new MessageModel(manager);
        model_->startAsLocalServer("", false);
    }
}

MessageModelInterface::~MessageModelInterface()
{
    ModelRoot::releaseModel(model_);
}

uint32_t MessageModelInterface::setId(uint16_t id)
{
    return model_->messageId.set(id, true);
}

void MessageReceiver::MessageIdUpdater::update(ModelSrv_vst_kelta_keltb::ModelPart*,
                                               const unsigned short& value, uint16_t)
{
    receiver_.updateMessageId(value);
}

MessageReceiver::MessageReceiver(EvtSrv_vst_kelta_keltb::EventPortManager* manager, const char* name)
    : MessageModelInterface(manager, name, false), updater_(new MessageIdUpdater(*this))
{
    model_->messageId.subscribe(updater_, false, ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
}

MessageReceiver::~MessageReceiver()
{
    model_->messageId.unsubscribe(updater_, true);
}

void MessageReceiver::updateMessageId(uint16_t) {}

} // namespace CMA_vst_kelta_keltb
