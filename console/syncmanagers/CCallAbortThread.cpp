/*
 * Ends a manager's run from a thread of its own, with the result that setResult stored before the
 * start.
 */
#include "console/syncmanagers/CCallAbortThread.h"

#include "console/syncmanagers/CSyncManager.h"

#include "framework/utilities/ThreadJoin.h"

namespace J7REditorMidi_vst_kelta_keltb {

CCallAbortThread::CCallAbortThread(CSyncManager& manager) : m_manager(manager)
{
    NS_Utilities_vst_kelta_keltb::announceEnds(*this);
}

CCallAbortThread::~CCallAbortThread()
{
    NS_Utilities_vst_kelta_keltb::joinThread(*this);
}

void CCallAbortThread::run()
{
    // If this ends the run, the abort() after it finds none and does nothing; if not, abort()
    // drops the remaining steps.
    m_manager.endSyncAbort(m_ok);
    m_manager.abort();
}

} // namespace J7REditorMidi_vst_kelta_keltb
