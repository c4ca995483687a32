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
    if (editRunsHere()) {
        updateLeafHeld(part, index);
        return;
    }
    ScopedLock const lock(*this);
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
        m_pending.queueLeaf(leaf);
        requestCommit();
    }
}

void ModelServiceIMemAPI_vst_kelta_keltb::updateRegisteredLeaf(const TMemLeaf& leaf, const TSingleBaseAddress& address)
{
    if (std::optional<bool> const onGuiThread = atOnceDelivery()) {
        notify(address.element, address.param, address.channel, *onGuiThread);
        return;
    }
    m_pending.queueLeaf(leaf);
    requestCommit();
}

void ModelServiceIMemAPI_vst_kelta_keltb::updateInside(short element, short param, short channel)
{
    ScopedLock const lock(*this);
    if (std::optional<bool> const onGuiThread = atOnceDelivery()) {
        notify(element, param, channel, *onGuiThread);
        return;
    }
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

TObserverProxy* ModelServiceIMemAPI_vst_kelta_keltb::deliver(const TMemLeaf& entry, bool onGuiThread) const
{
    if (entry.part == nullptr) {
        return notifiedObserver(static_cast<short>(entry.index >> 20), static_cast<short>((entry.index >> 8) & 0xFFF),
                                static_cast<short>(entry.index & 0xFF), onGuiThread);
    }
    if (std::optional<TSingleBaseAddress> const address = registeredAddress(entry))
        return notifiedObserver(address->element, address->param, address->channel, onGuiThread);
    return nullptr;
}

void ModelServiceIMemAPI_vst_kelta_keltb::updateCommit()
{
    // The batch's observers are found under the lock and activated after it
    // is released: the widgets read their values (taking the lock for each
    // read) and draw while the receive threads may write. An observer entry
    // lives as long as the memory API.
    std::vector<TObserverProxy*> observers;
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
            if (TObserverProxy* observer = deliver(entry, onGuiThread))
                observers.push_back(observer);
        });
    }
    for (TObserverProxy* observer : observers)
        observer->activate(nullptr);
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
    if (m_task == nullptr) {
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
