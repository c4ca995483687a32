/*
 * Joins undo and redo to the memory API: calls on the face go to the engine's UndoHistory, which
 * reaches back through the UndoAdapter for parameter names and Qt signals. createUndo() has to run
 * first, because pushing, performing and querying use m_undo without a null test. Clients can
 * subscribe to the signals only once the Qt object exists. The type-change registry is changed and
 * notified under the memory API's lock.
 */
#include "console/memapi/EncodedMemberConnection.h"
#include "console/memapi/J7RMemAPIEngine.h"
#include "console/memapi/J7RUndoAdapter.h"
#include "console/qobject/J7RQObject.h"
#include "console/undo/TypeChangeRegistry.h"
#include "console/undo/UndoHistory.h"

#include "framework/memapi/MemAPIResults.h"

#include <QBuffer>

using Console_vst_kelta_keltb::TypeChangeRegistry;
using Console_vst_kelta_keltb::UndoHistory;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

bool J7RMemAPIEngine_vst_kelta_keltb::UndoAdapter::isNamedParam(short element, short param, short channel)
{
    return m_memapi.isNamedParam(element, param, channel);
}

bool J7RMemAPIEngine_vst_kelta_keltb::isNamedParam(short element, short param, short channel) const
{
    QString name;
    // Starts as false, so a query that leaves it untouched counts as an unknown parameter; the
    // fetched name is dropped.
    bool known = false;
    m_face.MAPI_getParamName(element, param, channel, name, &known);
    return known;
}

void J7RMemAPIEngine_vst_kelta_keltb::UndoAdapter::emitUpdateUndoRedoStatus()
{
    if (J7RQObject* object = m_memapi.qObject())
        emit object->updateUndoRedoStatus();
}

void J7RMemAPIEngine_vst_kelta_keltb::UndoAdapter::emitPerformedUndoRedo(bool undo, const Addresses& addresses)
{
    if (J7RQObject* object = m_memapi.qObject())
        object->emitPerformedUndoRedo(undo, addresses);
}

void J7RMemAPIEngine_vst_kelta_keltb::createUndo()
{
    // The port comes first because the history is built on a reference to it. The members are
    // declared in the same order, so on destruction the history goes before its port.
    m_undoPort = std::make_unique<UndoAdapter>(*this);
    m_undo = std::make_unique<UndoHistory>(*m_undoPort);
    m_typeChanges = std::make_unique<TypeChangeRegistry>();
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_performUndoRedo(bool undo) { return m_engine->m_undo->performUndoRedo(undo); }

int J7RIMemAPI_vst_kelta_keltb::MAPI_save4undo(MemAPI_vst_kelta_keltb::TMemProxy* proxy)
{
    if (proxy == nullptr)
        return MemAPI_Failure;
    m_engine->m_undo->pushUserRecord(Console_vst_kelta_keltb::save4undo(proxy));
    return MemAPI_Success;
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_pushUndoObject(QBuffer* record)
{
    // Takes ownership: the record must come from new, and the caller must not delete it
    // afterwards.
    m_engine->m_undo->pushUserRecord(std::unique_ptr<QBuffer>(record));
    return MemAPI_Success;
}

// Owns the record from the call on, even when the answer is false. The unnamed last flag has no
// effect.
bool J7RMemAPIEngine_vst_kelta_keltb::pushUndoObject(QBuffer* record, bool toUndoStack, bool clearRedo, bool)
{
    return m_undo->pushUndoObject(std::unique_ptr<QBuffer>(record), toUndoStack, clearRedo);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_flushUndoBuffers()
{
    m_engine->flushUndoBuffers();
    return MemAPI_Success;
}

void J7RMemAPIEngine_vst_kelta_keltb::flushUndoBuffers()
{
    // The teardown guard m_undoFlush calls this too, whether or not createUndo() ever ran.
    if (m_undo != nullptr)
        m_undo->flush();
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_canUndoRedo(bool undo) { return m_engine->m_undo->canUndoRedo(undo); }

int J7RIMemAPI_vst_kelta_keltb::MAPI_connectPerformedUndoRedo(const QObject* receiver, const char* member)
{
    if (m_engine->m_qObject == nullptr)
        return MemAPI_Failure;
    return Console_vst_kelta_keltb::connectEncodedMember(
               m_engine->m_qObject, QMetaMethod::fromSignal(&J7RQObject::performedUndoRedo), receiver, member)
               ? MemAPI_Success
               : MemAPI_Failure;
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_connectUpdateUndoRedoStatus(const QObject* receiver, const char* member)
{
    if (m_engine->m_qObject == nullptr)
        return MemAPI_Failure;
    // The connection is made by signature string, so member must come from SLOT() or SIGNAL().
    return QObject::connect(m_engine->m_qObject, SIGNAL(updateUndoRedoStatus()), receiver, member) ? MemAPI_Success
                                                                                         : MemAPI_Failure;
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_connectBeforeTypeChange(MemAPI_vst_kelta_keltb::TMemProxy* proxy, const QObject* receiver,
                                                             const char* member)
{
    if (m_engine->m_qObject == nullptr)
        return MemAPI_Failure;
    ScopedLock lock(*this);
    m_engine->m_typeChanges->connect(proxy, receiver, member);
    return MemAPI_Success;
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_disconnectBeforeTypeChange(MemAPI_vst_kelta_keltb::TMemProxy* proxy)
{
    // Needs no Qt object, unlike connecting: only the registry's entry is concerned.
    ScopedLock lock(*this);
    return m_engine->m_typeChanges->disconnect(proxy) ? MemAPI_Success : MemAPI_Failure;
}

void J7RMemAPIEngine_vst_kelta_keltb::newUndoAction() { m_undo->newUndoAction(); }

// The order here is element, channel, param, while beforeTypeChange() takes element, param,
// channel. All are shorts, so the compiler accepts a swap silently.
void J7RMemAPIEngine_vst_kelta_keltb::notifyBeforeTypeChange(short element, short channel, short param)
{
    if (m_qObject == nullptr)
        return;
    // Held through the whole notification, so connect and disconnect calls from other threads wait
    // until it is over.
    ScopedLock lock(m_face);
    J7RQObject* object = m_qObject;
    m_typeChanges->notify(element, channel, param, object, SIGNAL(beforeTypeChange()),
                          [object] { emit object->beforeTypeChange(); });
}
