// Model changes reach the observers on the GUI thread: at once, or queued
// (one entry per leaf, in the order of their latest change) and delivered
// by one commit.
#include "framework/appserver/CAppServer.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/memapi/MemAPITask.h"
#include "framework/memapi/TObserverProxy.h"
#include "framework/modelservice/ModelServiceIMemAPI.h"
#include "framework/modelservice/ModelServiceQObject.h"
#include "framework/utilities/GuiThread.h"

#include <vector>

namespace ModelService_vst_kelta_keltb {

using namespace MemAPI_vst_kelta_keltb;
using NS_Utilities_vst_kelta_keltb::mainThreadRunning;
using QtOptServer_vst_kelta_keltb::CAppServer;
using QtOptServer_vst_kelta_keltb::TMarshallEvent;

namespace {

// An inside value's address packed into a leaf's index.
uint32_t packInside(short element, short param, short channel)
{
    return (uint32_t(uint16_t(element)) << 20) | ((uint32_t(uint16_t(param)) << 8) & 0xFFF00u) |
           (uint32_t(uint16_t(channel)) & 0xFFu);
}

// The wanted facts out of every fact read, as factsHeld answers them.
int pickFacts(const TParamFacts& all, unsigned wanted, TParamFacts& facts)
{
    if ((wanted & (TParamFacts::kValue | TParamFacts::kText)) != 0)
        facts.value = all.value;
    if ((wanted & TParamFacts::kRange) != 0) {
        facts.minimum = all.minimum;
        facts.maximum = all.maximum;
    }
    unsigned const read = all.read & wanted;
    if ((read & TParamFacts::kText) != 0)
        facts.text = all.text;
    if ((read & TParamFacts::kName) != 0)
        facts.name = all.name;
    facts.read |= read;
    return read == wanted ? MemAPI_Success : MemAPI_Failure;
}

} // namespace

bool ModelServiceIMemAPI_vst_kelta_keltb::isModelServiceQObject() const
{
    return qobject_cast<ModelServiceQObject*>(MAPI_qself()) != nullptr;
}

std::optional<bool> ModelServiceIMemAPI_vst_kelta_keltb::atOnceDelivery() const
{
    // The queue is asked first: while changes are queued (a burst from the
    // instrument) the thread is not asked at all.
    if (!m_updatesEnabled || !m_pending.empty() || m_committing)
        return std::nullopt;
    bool const onGuiThread = mainThreadRunning();
    if (!onGuiThread && isModelServiceQObject())
        return std::nullopt;
    return onGuiThread;
}

void ModelServiceIMemAPI_vst_kelta_keltb::updateLeaf(void* part, int index)
{
    // An edit's or a received write's notice runs under the write's take.
    MemAPIHold const hold = holdUnlessHeld();
    updateLeafHeld(part, index);
}

void ModelServiceIMemAPI_vst_kelta_keltb::updateLeafHeld(void* part, int index)
{
    if (m_route != nullptr) {
        m_route->updateLeaf(part, index);
        return;
    }
    TMemLeaf const leaf{part, static_cast<uint32_t>(index)};
    if (std::optional<TSingleBaseAddress> const address = registeredAddress(leaf)) {
        updateRegisteredLeaf(leaf, *address);
    } else if (!atOnceDelivery()) {
        // Queued all the same: the commit delivers it if it is registered by then.
        queueLeaf(leaf);
        requestCommit();
    }
}

void ModelServiceIMemAPI_vst_kelta_keltb::updateRegisteredLeaf(const TMemLeaf& leaf, const TSingleBaseAddress& address)
{
    if (std::optional<bool> const onGuiThread = atOnceDelivery()) {
        notify(address.element, address.param, address.channel, *onGuiThread);
        return;
    }
    queueLeaf(leaf);
    requestCommit();
}

void ModelServiceIMemAPI_vst_kelta_keltb::queueLeaf(const TMemLeaf& leaf)
{
    m_deliveredFactsCurrent.store(false, std::memory_order_relaxed);
    m_pending.queueLeaf(leaf);
}

void ModelServiceIMemAPI_vst_kelta_keltb::updateInside(short element, short param, short channel)
{
    ScopedLock const lock(*this);
    if (std::optional<bool> const onGuiThread = atOnceDelivery()) {
        notify(element, param, channel, *onGuiThread);
        return;
    }
    m_deliveredFactsCurrent.store(false, std::memory_order_relaxed);
    m_pending.queueInside({nullptr, packInside(element, param, channel)});
    requestCommit();
}

void ModelServiceIMemAPI_vst_kelta_keltb::initializeLeaves(void* part)
{
    if (m_route == nullptr)
        return;
    ScopedLock const lock(*this);
    m_route->initializeLeaves(part);
}

void ModelServiceIMemAPI_vst_kelta_keltb::requestCommit()
{
    if (!m_updatesEnabled || m_updateRequested)
        return;
    auto* qtObject = qobject_cast<ModelServiceQObject*>(MAPI_qself());
    if (qtObject == nullptr)
        return;
    m_updateRequested = true;
    emit qtObject->updateRequest();
}

void ModelServiceIMemAPI_vst_kelta_keltb::updateRequest()
{
    ScopedLock const lock(*this);
    requestCommit();
}

ModelServiceIMemAPI_vst_kelta_keltb::Delivery ModelServiceIMemAPI_vst_kelta_keltb::deliver(const TMemLeaf& entry,
                                                                                          bool onGuiThread) const
{
    Delivery delivery;
    if (entry.part == nullptr) {
        delivery.address.element = static_cast<short>(entry.index >> 20);
        delivery.address.param = static_cast<short>((entry.index >> 8) & 0xFFF);
        delivery.address.channel = static_cast<short>(entry.index & 0xFF);
    } else if (std::optional<TSingleBaseAddress> const address = registeredAddress(entry)) {
        delivery.address = *address;
    } else {
        return delivery;
    }
    delivery.observer =
        notifiedObserver(delivery.address.element, delivery.address.param, delivery.address.channel, onGuiThread);
    return delivery;
}

const TParamFacts* ModelServiceIMemAPI_vst_kelta_keltb::deliveredFacts(short element, short param, short channel,
                                                                      int table) const
{
    const Delivery* activated = m_activated.load(std::memory_order_relaxed);
    if (activated == nullptr || table != 0 || !mainThreadRunning() ||
        !m_deliveredFactsCurrent.load(std::memory_order_relaxed))
        return nullptr;
    const TSingleBaseAddress& address = activated->address;
    if (address.element != element || address.param != param || address.channel != channel)
        return nullptr;
    return &activated->facts;
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_getIndParamFacts(short element, short param, short channel,
                                                               unsigned wanted, int table, TParamFacts& facts) const
{
    if (const TParamFacts* delivered = deliveredFacts(element, param, channel, table))
        return pickFacts(*delivered, wanted, facts);
    return StdIMemAPI::MAPI_getIndParamFacts(element, param, channel, wanted, table, facts);
}

void ModelServiceIMemAPI_vst_kelta_keltb::updateCommit()
{
    // The batch's observers are found, and the facts of their addresses
    // read, under the lock; they are activated after it is released: the
    // widgets take what was read and draw while the receive threads may
    // write. An observer entry lives as long as the memory API.
    std::vector<Delivery> deliveries;
    {
        ScopedLock const lock(*this);
        m_updateRequested = false;
        if (!m_updatesEnabled)
            return;
        if (m_committing) {
            // Asked for by an observer of the running batch: once the batch
            // is out, its commit asks for the next.
            m_commitAgain = true;
            return;
        }
        // Changes made while this batch is delivered (an observer that writes)
        // queue behind it and ask for the next commit themselves.
        m_committing = true;
        bool const onGuiThread = mainThreadRunning();
        m_pending.takeAll([&](const TMemLeaf& entry) {
            Delivery delivery = deliver(entry, onGuiThread);
            if (delivery.observer == nullptr)
                return;
            factsHeld(delivery.address.element, delivery.address.param, delivery.address.channel,
                      TParamFacts::kAll, 0, delivery.facts);
            deliveries.push_back(std::move(delivery));
        });
        m_deliveredFactsCurrent.store(true, std::memory_order_relaxed);
    }
    for (const Delivery& delivery : deliveries) {
        m_activated.store(&delivery, std::memory_order_relaxed);
        delivery.observer->activate(nullptr);
    }
    m_activated.store(nullptr, std::memory_order_relaxed);
    m_committing = false;
    if (m_commitAgain.exchange(false)) {
        ScopedLock const lock(*this);
        requestCommit();
    }
}

void ModelServiceIMemAPI_vst_kelta_keltb::update(short element, short param, short channel) const
{
    ScopedLock const lock(*this);
    notify(element, param, channel, mainThreadRunning());
}

void ModelServiceIMemAPI_vst_kelta_keltb::notify(short element, short param, short channel, bool onGuiThread) const
{
    if (TObserverProxy* observer = notifiedObserver(element, param, channel, onGuiThread))
        observer->activate(nullptr);
}

TObserverProxy* ModelServiceIMemAPI_vst_kelta_keltb::notifiedObserver(short element, short param, short channel,
                                                                      bool onGuiThread) const
{
    if (!isSuspendedHeld() && onGuiThread) {
        // The polling task's alertProxy, without taking the held lock again.
        if (MAPI_closingDown(false) != MemAPI_Success && task() != nullptr)
            return observerHeld(observerId(element, param, channel));
        return nullptr;
    }
    QObject* target = isModelServiceQObject() ? MAPI_qself() : nullptr;
    CAppServer::post(new TMarshallEvent(target, triggerMemAPITask_bridge, element, param, channel));
    return nullptr;
}

void ModelServiceIMemAPI_vst_kelta_keltb::triggerMemAPITask(short element, short param, short channel) const
{
    if (MAPI_closingDown(false) == MemAPI_Success)
        return;
    if (MemAPITask* task = MAPI_memApiTaskObject(nullptr))
        task->alertProxy(element, param, channel);
}

void ModelServiceIMemAPI_vst_kelta_keltb::triggerMemAPITask_bridge(QObject* target, int element, int param,
                                                                   int channel)
{
    auto* qtObject = qobject_cast<ModelServiceQObject*>(target);
    if (qtObject == nullptr || qtObject->memoryApi() == nullptr)
        return;
    qtObject->memoryApi()->triggerMemAPITask(static_cast<short>(element), static_cast<short>(param),
                                             static_cast<short>(channel));
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_setUpdatesEnabled(bool enabled)
{
    ScopedLock const lock(*this);
    if (enabled == m_updatesEnabled)
        return MemAPI_Failure;
    m_updatesEnabled = enabled;
    if (!m_pending.empty()) {
        if (mainThreadRunning())
            updateCommit();
        else
            requestCommit();
    }
    return MemAPI_Success;
}

bool ModelServiceIMemAPI_vst_kelta_keltb::MAPI_isUpdatesEnabled() const
{
    return m_updatesEnabled;
}

MemAPITask* ModelServiceIMemAPI_vst_kelta_keltb::MAPI_memApiTaskObject(int* status) const
{
    ScopedLock const lock(*this);
    setStatus(status, task() != nullptr ? MemAPI_Success : MemAPI_Failure);
    return m_task;
}

MemAPITask* ModelServiceIMemAPI_vst_kelta_keltb::task() const
{
    if (m_task == nullptr && !m_taskEnded) {
        m_task = new MemAPITask(const_cast<ModelServiceIMemAPI_vst_kelta_keltb*>(this));
        m_task->start();
    }
    return m_task;
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_setIncomingMidiMsgParamChangeHandle(TResponseHandler*) const
{
    return MemAPI_Success;
}

int ModelServiceIMemAPI_vst_kelta_keltb::emitInformation(Information which, TMemProxy* proxy)
{
    auto* qtObject = qobject_cast<ModelServiceQObject*>(MAPI_qself());
    if (qtObject == nullptr || MAPI_ignoreIntermediateChanges() == MemAPI_Success)
        return MemAPI_Failure;
    switch (which) {
    case Information::Show:
        emit qtObject->showInformation(proxy);
        break;
    case Information::Hide:
        emit qtObject->hideInformation(proxy);
        break;
    case Information::HideAll:
        emit qtObject->hideInformation();
        break;
    }
    return MemAPI_Success;
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_showInformation(TMemProxy* proxy)
{
    return emitInformation(Information::Show, proxy);
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_hideInformation(TMemProxy* proxy)
{
    return emitInformation(Information::Hide, proxy);
}

int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_hideInformation()
{
    return emitInformation(Information::HideAll, nullptr);
}

} // namespace ModelService_vst_kelta_keltb
