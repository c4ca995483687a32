/*
 * Passes every request of the late synchronisation straight to the memory API given at
 * construction. Nothing is queued or remembered here, so the order of the calls is entirely the
 * caller's.
 */
#include "addons/maineditor/clipboard/MemAPILateSync.h"

#include "console/memapi/J7RIMemAPI.h"

void MemAPILateSync::setStopSendMidi(bool stop) { m_memapi.MAPI_setStopSendMidi(stop); }
// Asked afresh on each call, never cached.
bool MemAPILateSync::isEditorReady() const { return m_memapi.isOnline(); }
void MemAPILateSync::emitWaitBulk(bool on) { m_memapi.MAPI_emitWaitBulk(on); }
void MemAPILateSync::parameterChangeSend(const J7REditorMidi_vst_kelta_keltb::Address& address)
{
    m_memapi.MAPI_parameterChangeSend(address);
}
void MemAPILateSync::abortBulk() { m_memapi.MAPI_abortBulk(); }
void MemAPILateSync::prepareBulk(Bulk_vst_kelta_keltb::BulkType type) { m_memapi.MAPI_prepareBulk(type); }
void MemAPILateSync::sendNextBulk() { m_memapi.MAPI_sendNextBulk(); }
