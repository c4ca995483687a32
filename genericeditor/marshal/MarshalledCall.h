#pragma once

#include "framework/memapi/ComInterfaces.h"

#include "genericeditor_export.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace GenericEditor_vst_kelta_keltb {

// The outcome of a call carried to the GUI thread, shared by the posted
// call and a caller that waits for it: the call's result is stored before
// the completion is marked, so a reader that sees the mark sees the result.
class GENERICEDITOR_EXPORT CallCompletion {
public:
    bool done() const;
    // The result once done, else 0 (the call still runs later).
    int statusNow() const;
    // Off the GUI thread: waits up to timeoutMs and answers the call's
    // result, or 0x80000008 when it did not run in time. On the GUI
    // thread: 0x80000008 at once (it would wait for itself).
    int wait(int timeoutMs = 60001) const;
    void complete(int status);

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_completed;
    int m_status = 0;
    bool m_done = false;
};

// Carries a host call to the GUI thread: the record holds one reference to
// the component it calls (so it cannot go before the call) and the call
// with its copied arguments. Posted to the application server's dispatcher,
// it belongs to its event: it runs on the GUI thread in posting order and
// is deleted there right after its call, also when nobody waits. From any
// thread; the host never waits unless it asks.
GENERICEDITOR_EXPORT std::shared_ptr<const CallCompletion> postCall(MemAPI_vst_kelta_keltb::IUnknown* target,
                                                                    std::function<int()> call);

} // namespace GenericEditor_vst_kelta_keltb
