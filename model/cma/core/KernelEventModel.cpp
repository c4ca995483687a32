/*
 * Shares two flags between components through one named model. The server form publishes the model
 * and then sets the flags' start values, while the client form takes the model found by the proxy
 * lookup or starts its own as a client of that name. A receiver subscribes an updater that passes
 * changes on to the virtual param8Update.
 */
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
    : m_model(nullptr)
{
    if (server) {
        m_model = new KernelEventModel(manager);
        m_model->startAsServer(KernelEventModelName, true, nullptr);
        for (uint16_t index = 0; index < 2; ++index)
            setParam8(index, kernelEventParam8limit[index].reserved);
        return;
    }
    // Null covers both no model found and a root of another type, whose reference servedModel has
    // already given back.
    m_model = servedModel<KernelEventModel>(ModelRoot::getModelClientProxy(manager, KernelEventModelName));
    if (m_model == nullptr) {
        m_model = new KernelEventModel(manager);
        m_model->startAsClient(KernelEventModelName, ModelRoot::CachePeriod_Stop,
                               EvtSrv_vst_kelta_keltb::ConBehave_Void);
    }
}

KernelEventModelInterface::~KernelEventModelInterface()
{
    ModelRoot::releaseModel(m_model);
}

uint32_t KernelEventModelInterface::setParam8(uint16_t index, unsigned char value)
{
    m_model->param8.currentIndex = index;
    return m_model->param8.set(value, index, true);
}

void KernelEventReceiver::Param8Updater::update(ModelSrv_vst_kelta_keltb::ModelPart*,
                                                const unsigned char& value, uint16_t idx)
{
    m_receiver.param8Update(idx, value);
}

KernelEventReceiver::KernelEventReceiver(EvtSrv_vst_kelta_keltb::EventPortManager* manager)
    : KernelEventModelInterface(manager, false), m_updater(new Param8Updater(*this))
{
    // A change delivered before this constructor ends reaches the empty param8Update below,
    // because a derived override is not active yet.
    m_model->param8.subscribe(m_updater, false, ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
}

KernelEventReceiver::~KernelEventReceiver()
{
    // This has to precede the base destructor, which gives up the model reference used here.
    m_model->param8.unsubscribe(m_updater, true);
}

void KernelEventReceiver::param8Update(uint16_t, unsigned char) {}

} // namespace CMA_vst_kelta_keltb
