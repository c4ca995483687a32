#include "console/syncmanagers/CCallAbortThread.h"

#include "console/syncmanagers/CSyncManager.h"

namespace J7REditorMidi_vst_kelta_keltb {

CCallAbortThread::CCallAbortThread(CSyncManager& manager) : m_manager(manager) {}

CCallAbortThread::~CCallAbortThread()
{
    wait();
}

void CCallAbortThread::run()
{
    m_manager.endSyncAbort(m_ok);
    m_manager.abort();
}

} // namespace J7REditorMidi_vst_kelta_keltb
