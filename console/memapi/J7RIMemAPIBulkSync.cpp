/*
 * Passes calls from the public face to the engine's m_bulkSync object, which divides the work
 * among a transfer, a gate, a reporter, a command sender and host hooks. A MAPI_ method either
 * reaches one of these parts through m_engine or calls an engine method that does; the engine
 * methods serve code that holds the engine and not the face. Arguments and result codes go through
 * unchanged. receiveMIDI differs: it runs the assistant's routing under one write take of the face
 * and makes its own result code. m_engine and m_bulkSync are used without a test, so both must
 * stand before a call arrives.
 */
#include "console/memapi/J7RBulkSync.h"
#include "console/memapi/J7RMemAPIEngine.h"
#include "console/startup/J7RAssistant.h"

#include "framework/memapi/MemAPIResults.h"

// The memory API's bulk transfers, synchronisation gate, instrument
// commands and host hooks: each operation is its component's.

int J7RIMemAPI_vst_kelta_keltb::MAPI_prepareBulk(Bulk_vst_kelta_keltb::BulkType kind)
{
    return m_engine->m_bulkSync->transfer().prepareBulk(kind);
}

// Names the bulk by bank and number instead of by type. Both overloads end at the one transfer
// object that the request, send, abort and wait calls also use, so a preparation and the steps
// after it share their state there.
int J7RIMemAPI_vst_kelta_keltb::MAPI_prepareBulk(int bank, int number)
{
    return m_engine->m_bulkSync->transfer().prepareBulk(bank, number);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_requestNextBulk()
{
    return m_engine->m_bulkSync->transfer().requestNextBulk();
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_sendNextBulk()
{
    return m_engine->m_bulkSync->transfer().sendNextBulk();
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_abortBulk()
{
    return m_engine->m_bulkSync->transfer().abortBulk();
}

void J7RIMemAPI_vst_kelta_keltb::MAPI_waitBulk()
{
    m_engine->waitBulk();
}

void J7RMemAPIEngine_vst_kelta_keltb::waitBulk()
{
    m_bulkSync->transfer().waitBulk();
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_allReceivedBulkProcess()
{
    return m_engine->allReceivedBulkProcess();
}

int J7RMemAPIEngine_vst_kelta_keltb::allReceivedBulkProcess()
{
    return m_bulkSync->transfer().allReceivedBulkProcess();
}

// Goes with MAPI_isAllReceivedProcessed, which puts its question to the same transfer object;
// MAPI_allReceivedBulkProcess is a separate operation of that object with its own result code.
int J7RIMemAPI_vst_kelta_keltb::MAPI_beginAllReceivedProcess()
{
    return m_engine->bulkSync().transfer().beginAllReceivedProcess();
}

bool J7RIMemAPI_vst_kelta_keltb::MAPI_isAllReceivedProcessed()
{
    return m_engine->bulkSync().transfer().isAllReceivedProcessed();
}

// The length comes before the data here and in MAPI_receiveMIDI, while MAPI_writeMIDI takes the
// data first.
int J7RIMemAPI_vst_kelta_keltb::MAPI_receiveBulk(int length, const void* data)
{
    return m_engine->m_bulkSync->transfer().receiveBulk(length, data);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_synchronousBulkSendStart()
{
    return m_engine->m_bulkSync->transfer().synchronousBulkSendStart();
}

// The answer is itself a bulk type, so a caller must not read it as a success flag or a result
// code.
Bulk_vst_kelta_keltb::BulkType
J7RMemAPIEngine_vst_kelta_keltb::bulkTypeChecker(Bulk_vst_kelta_keltb::BulkType kind) const
{
    return m_bulkSync->transfer().bulkTypeChecker(kind);
}

void J7RMemAPIEngine_vst_kelta_keltb::emitBulkTypeChange(Bulk_vst_kelta_keltb::BulkType kind)
{
    m_bulkSync->reporter().emitBulkTypeChange(kind);
}

void J7RMemAPIEngine_vst_kelta_keltb::emitBulkProgress(int percent)
{
    m_bulkSync->reporter().emitBulkProgress(percent);
}

void J7RMemAPIEngine_vst_kelta_keltb::emitBulkEnd(bool complete)
{
    m_bulkSync->reporter().emitBulkEnd(complete);
}

bool J7RMemAPIEngine_vst_kelta_keltb::isSyncReady() const
{
    return m_bulkSync->gate().isSyncReady();
}

bool J7RIMemAPI_vst_kelta_keltb::MAPI_trySetSyncReadyFlag()
{
    return m_engine->m_bulkSync->gate().trySetSyncReadyFlag();
}

void J7RIMemAPI_vst_kelta_keltb::MAPI_resetSyncReadyFlag()
{
    m_engine->m_bulkSync->gate().resetSyncReadyFlag();
}

// Leaves the ready flag as it is for now, unlike MAPI_resetSyncReadyFlag, which goes to the gate
// at once. This sets a mark on the reporter, the same object that emitBulkEnd goes to, and the
// face offers no argument for taking the mark back.
void J7RIMemAPI_vst_kelta_keltb::MAPI_resetSyncReadyFlagByBulkEnd()
{
    m_engine->m_bulkSync->reporter().setResetAtBulkEnd(true);
}

// The gate receives the three flags in this order. They are plain bools, so swapped arguments
// would compile without a word.
int J7RIMemAPI_vst_kelta_keltb::MAPI_openSyncDialog(bool automatic, bool force, bool ignorePrevention)
{
    return m_engine->m_bulkSync->gate().openSyncDialog(automatic, force, ignorePrevention);
}

void J7RIMemAPI_vst_kelta_keltb::MAPI_preventOpenSyncDialog(bool prevent)
{
    m_engine->preventOpenSyncDialog(prevent);
}

void J7RMemAPIEngine_vst_kelta_keltb::preventOpenSyncDialog(bool prevent)
{
    m_bulkSync->gate().preventOpenSyncDialog(prevent);
}

int J7RMemAPIEngine_vst_kelta_keltb::openSyncDialogOnceAllowed(bool automatic)
{
    return m_bulkSync->gate().openSyncDialogOnceAllowed(automatic);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_sendModeChange()
{
    return m_engine->m_bulkSync->commands().sendModeChange();
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_sendQuickSetup(int number)
{
    return m_engine->m_bulkSync->commands().sendQuickSetup(number);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_sendAudioConnectionModeRequest()
{
    return m_engine->m_bulkSync->commands().sendAudioConnectionModeRequest();
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_parameterChangeSend(const J7REditorMidi_vst_kelta_keltb::Address& address)
{
    return m_engine->m_bulkSync->commands().parameterChangeSend(address);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_sendMIDIReset(int channel)
{
    return m_engine->m_bulkSync->commands().sendMIDIReset(channel);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_receiveMIDI(int length, const void* data)
{
    return m_engine->receiveMIDI(length, data);
}

int J7RMemAPIEngine_vst_kelta_keltb::receiveMIDI(int length, const void* data)
{
    // Taken here too, for a caller that does not hold it: the routing and
    // the edit flags then only re-enter it, and the leaves' notices run
    // under this take.
    return m_face.writeUnderOneTake([&] {
        J7RAssistant* assistant = j7rAssistant();
        // One failure code stands for two cases: no assistant, or an assistant that did not take
        // the message. The null test must stay first, since || stops there and the call is then
        // not made through a null pointer.
        if (assistant == nullptr || !assistant->receiveMIDI(length, data))
            return MemAPI_vst_kelta_keltb::MemAPI_Failure;
        return MemAPI_vst_kelta_keltb::MemAPI_Success;
    });
}

void J7RIMemAPI_vst_kelta_keltb::MAPI_editorPartSyncMidiCh(unsigned int channel)
{
    m_engine->followPartMidiChannel(channel);
}

void J7RMemAPIEngine_vst_kelta_keltb::followPartMidiChannel(unsigned int channel)
{
    m_bulkSync->hostHooks().editorPartSyncMidiCh(channel);
}

void J7RIMemAPI_vst_kelta_keltb::MAPI_writeUserBankToVST(int bank, int number)
{
    m_engine->m_bulkSync->hostHooks().writeUserBankToVST(bank, number);
}

void J7RIMemAPI_vst_kelta_keltb::MAPI_changeLatencyTrigger()
{
    m_engine->m_bulkSync->hostHooks().changeLatencyTrigger();
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_VSTNoScreenSync()
{
    return m_engine->m_bulkSync->hostHooks().VSTNoScreenSync();
}

// The number is unsigned here but an int in MAPI_writeUserBankToVST. A caller that passes -1 hands
// on 4294967295 where unsigned int has 32 bits, so negative markers do not survive this call.
int J7RIMemAPI_vst_kelta_keltb::MAPI_loadUserBankData(int bank, unsigned int number, const void* data,
                                                      unsigned int size, bool wait)
{
    return m_engine->m_bulkSync->hostHooks().loadUserBankData(bank, number, data, size, wait);
}
