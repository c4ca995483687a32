/*
 * Carries a call to the GUI thread and lets the poster learn its result. postCall wraps the call
 * in a heap record and posts it as an event; the dispatch runs the call, stores its result in the
 * completion and deletes the record. Record and caller share the completion, so it lives as long
 * as either needs it.
 */
#include "genericeditor/marshal/MarshalledCall.h"

#include "framework/appserver/CAppServer.h"
#include "framework/appserver/IWithoutProtection.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/utilities/GuiThread.h"
#include <QObject>

#include <chrono>

namespace GenericEditor_vst_kelta_keltb {

using QtOptServer_vst_kelta_keltb::CAppServer;
using QtOptServer_vst_kelta_keltb::TMarshallEvent;

namespace {

// The record of one posted call. Its event hands it over as it is: it is
// never destroyed but by its own dispatch.
class TSimpleMarshaller final : public QObject, public QtOptServer_vst_kelta_keltb::IWithoutProtection {
public:
    TSimpleMarshaller(MemAPI_vst_kelta_keltb::IUnknown* target, std::function<int()> call)
        : m_target(target), m_call(std::move(call)), m_completion(std::make_shared<CallCompletion>())
    {
        if (m_target != nullptr)
            m_target->AddRef();
    }
    ~TSimpleMarshaller() override
    {
        if (m_target != nullptr)
            m_target->Release();
    }
    std::shared_ptr<const CallCompletion> completion() const { return m_completion; }
    // Without a dispatcher the call never runs: it fails at once.
    void refuse()
    {
        m_completion->complete(MemAPI_vst_kelta_keltb::MemAPI_Failure);
        delete this;
    }

    static void marshall(QObject* object)
    {
        auto* record = dynamic_cast<TSimpleMarshaller*>(object);
        if (record == nullptr)
            return;
        // The result is stored before the record goes: deleting it may drop the last reference to
        // the target, and a waiter need not sit through that teardown.
        record->m_completion->complete(record->m_call());
        delete record;
    }

private:
    MemAPI_vst_kelta_keltb::IUnknown* m_target;
    std::function<int()> m_call;
    std::shared_ptr<CallCompletion> m_completion;
};

} // namespace

bool CallCompletion::done() const
{
    std::lock_guard lock(m_mutex);
    return m_done;
}

int CallCompletion::statusNow() const
{
    std::lock_guard lock(m_mutex);
    return m_done ? m_status : 0;
}

int CallCompletion::wait(int timeoutMs) const
{
    if (NS_Utilities_vst_kelta_keltb::mainThreadRunning())
        return MemAPI_vst_kelta_keltb::MemAPI_Failure;
    std::unique_lock lock(m_mutex);
    // The predicate covers a completion that came before the wait began, and spurious wake-ups. A
    // timeout does not withdraw the call, which may still run later.
    if (!m_completed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_done; }))
        return MemAPI_vst_kelta_keltb::MemAPI_Failure;
    return m_status;
}

void CallCompletion::complete(int status)
{
    {
        std::lock_guard lock(m_mutex);
        m_status = status;
        m_done = true;
    }
    m_completed.notify_all();
}

std::shared_ptr<const CallCompletion> postCall(MemAPI_vst_kelta_keltb::IUnknown* target,
                                               std::function<int()> call)
{
    auto* record = new TSimpleMarshaller(target, std::move(call));
    // Taken before the post: once posted, the record may already have run and been deleted on the
    // GUI thread.
    std::shared_ptr<const CallCompletion> completion = record->completion();
    // A QObject can be moved only from the thread it belongs to, so the record is moved here, by
    // its maker, before the event can reach it.
    if (QObject* dispatcher = CAppServer::s_marshallDispatcher.load())
        record->moveToThread(dispatcher->thread());
    if (!CAppServer::post(new TMarshallEvent(record, &TSimpleMarshaller::marshall)))
        record->refuse();
    return completion;
}

} // namespace GenericEditor_vst_kelta_keltb
