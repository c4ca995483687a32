#include "model/cma/core/KernelEventModel.h"

#include "model/cma/core/ServedModel.h"
#include "servers/evtsrv/ConBehave.h"

namespace CMA_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelRoot;

KernelEventModel::KernelEventModel(EvtSrv_vst_kelta_keltb::EventPortManager* manager)
    : ModelRoot(manager), param8(this, "param8")
{
}

KernelEventModel::~KernelEventModel() = default;

KernelEventModelInterface::KernelEventModelInterface(EvtSrv_vst_kelta_keltb::EventPortManager* manager,
                                                     bool server)
    : model_(nullptr)
{
    if (server) {
        model_ = new KernelEventModel(manager);
        model_->startAsServer(KernelEventModelName, true, nullptr);
        for (uint16_t index = 0; index < 2; ++index)
            setParam8(index, kernelEventParam8limit[index].reserved);
        return;
    }
    model_ = servedModel<KernelEventModel>(ModelRoot::getModelClientProxy(manager, KernelEventModelName));
    if (model_ == nullptr) {
        model_ = new KernelEventModel(manager);
        model_->startAsClient(KernelEventModelName, ModelRoot::CachePeriod_Stop,
                              EvtSrv_vst_kelta_keltb::ConBehave_Void);
    }
}

KernelEventModelInterface::~KernelEventModelInterface()
{
    ModelRoot::releaseModel(model_);
}

uint32_t KernelEventModelInterface::setParam8(uint16_t index, unsigned char value)
{
    model_->param8.currentIndex = index;
    return model_->param8.set(value, index, true);
}

void KernelEventReceiver::Param8Updater::update(ModelSrv_vst_kelta_keltb::ModelPart*,
                                                const unsigned char& value, uint16_t idx)
{
    receiver_.param8Update(idx, value);
}

KernelEventReceiver::KernelEventReceiver(EvtSrv_vst_kelta_keltb::EventPortManager* manager)
    : KernelEventModelInterface(manager, false), updater_(new Param8Updater(*this))
{
    model_->param8.subscribe(updater_, false, ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
}

KernelEventReceiver::~KernelEventReceiver()
{
    model_->param8.unsubscribe(updater_, true);
}

void KernelEventReceiver::param8Update(uint16_t, unsigned char) {}

} // namespace CMA_vst_kelta_keltb
