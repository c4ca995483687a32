/*
 * Hands out the synchronisation managers, starts and cancels the host's total recall, and prepares
 * a bank voice for the instrument. The workers belong to the protocol objects, which may be
 * absent, so each access tests m_protocol first and falls back to null, a failure or no action.
 */
#include "console/addresses/InsideAddresses.h"
#include "console/memapi/J7RMemAPIEngine.h"
#include "console/startup/ProtocolObjects.h"
#include "console/syncmanagers/CSynchronousBulkSender.h"
#include "console/syncmanagers/CTotalRecall.h"

#include "framework/memapi/IMPClientProgressHandler.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/utilities/WideString.h"

// The memory API's synchronisation managers and the host's total recall:
// each is its protocol objects'.

using namespace MemAPI_vst_kelta_keltb;

J7REditorMidi_vst_kelta_keltb::CAutoSyncManager* J7RIMemAPI_vst_kelta_keltb::MAPI_getAutoSyncManager() const
{
    return m_engine->m_protocol != nullptr ? m_engine->m_protocol->autoSyncManager() : nullptr;
}

J7REditorMidi_vst_kelta_keltb::CDataSyncManager* J7RIMemAPI_vst_kelta_keltb::MAPI_getDataSyncManager() const
{
    return m_engine->m_protocol != nullptr ? m_engine->m_protocol->dataSyncManager() : nullptr;
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_totalRecall(void*, bool, unsigned int, IMPClientProgressHandler* handler, int*)
{
    // Null for either of two reasons, no protocol objects or no recall object among them; both end
    // in the failure below.
    J7REditorMidi_vst_kelta_keltb::CTotalRecall* recall = m_engine->m_protocol != nullptr ? m_engine->m_protocol->totalRecall() : nullptr;
    if (recall == nullptr) {
        // No recall can run: the host still gets its one final result.
        if (handler != nullptr)
            handler->finalResult(0, MemAPI_Failure);
        return MemAPI_Failure;
    }
    // Success tells the host that the recall was started, not that it is complete. The handler
    // goes along with the start, and the unnamed arguments are ignored.
    recall->start(handler);
    return MemAPI_Success;
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_recallFeatureSet(unsigned int* a, unsigned short** name, unsigned int* b, bool* c,
                                                      unsigned int* d)
{
    // Each output is optional: a null pointer skips that value, and the remaining ones are still
    // filled with their fixed answers.
    if (a != nullptr)
        *a = 0xFFFFFFFF;
    if (name != nullptr)
        *name = NS_Utilities_vst_kelta_keltb::CreateOLEString(QStringLiteral("According to Editor Setting"));
    if (b != nullptr)
        *b = 0;
    if (c != nullptr)
        *c = false;
    if (d != nullptr)
        *d = 0;
    return MemAPI_Success;
}

void J7RIMemAPI_vst_kelta_keltb::MAPI_cancelRecall()
{
    if (J7REditorMidi_vst_kelta_keltb::CTotalRecall* recall = m_engine->m_protocol != nullptr ? m_engine->m_protocol->totalRecall() : nullptr)
        recall->cancel();
}

void J7RMemAPIEngine_vst_kelta_keltb::queueBankVoiceForInstrument(int bank, int program)
{
    J7REditorMidi_vst_kelta_keltb::CSynchronousBulkSender* sender =
        m_protocol != nullptr ? m_protocol->synchronousBulkSender() : nullptr;
    // While offline the request is dropped and not kept, so going online later does not send it.
    if (sender != nullptr && m_face.isOnline())
        sender->prepare(bank, program);
}
