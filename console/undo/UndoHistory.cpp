/*
 * Stores parameter values as byte records on two stacks and swaps them with the live values on
 * undo or redo. Performing a record pops it, reads the present values of the same parameters into
 * an inverse record for the opposite stack, and then writes the old values through the port.
 * Pushes, flushes and performs end in a status check that signals only a change in availability.
 */
#include "console/undo/UndoHistory.h"

#include "framework/memapi/MemAPIResults.h"
#include "framework/memapi/ParamInfoRecords.h"
#include "framework/memapi/TMemProxy.h"

#include <QBuffer>
#include <QDataStream>

#include <cstring>
#include <mutex>
#include <vector>

namespace Console_vst_kelta_keltb {

using namespace MemAPI_vst_kelta_keltb;

std::unique_ptr<QBuffer> save4undo(TMemProxy* proxy)
{
    auto record = std::make_unique<QBuffer>();
    record->open(QIODevice::WriteOnly);
    QDataStream stream(record.get());
    if (proxy != nullptr)
        proxy->copyParameters(stream, 0);
    record->close();
    return record;
}

namespace {

bool sameBytes(const QBuffer& a, const QBuffer& b)
{
    const QByteArray& left = a.data();
    const QByteArray& right = b.data();
    return left.size() == right.size() && std::memcmp(left.constData(), right.constData(), left.size()) == 0;
}

// Every parameter-info record of a record, in order; reading stops at the
// first record the stream cannot give whole.
std::vector<TParamInfo> readRecords(QBuffer& record)
{
    std::vector<TParamInfo> infos;
    record.open(QIODevice::ReadOnly);
    QDataStream stream(&record);
    while (!stream.atEnd()) {
        TParamInfoReader reader(&stream);
        // The status is known only after the reader has run, so a truncated last record is read
        // but not kept.
        if (stream.status() != QDataStream::Ok)
            break;
        infos.push_back(reader);
    }
    record.close();
    return infos;
}

} // namespace

UndoHistory::UndoHistory(UndoPort& port) : m_port(port) {}

UndoHistory::~UndoHistory() = default;

bool UndoHistory::pushUndoObject(std::unique_ptr<QBuffer> record, bool toUndoStack, bool clearRedo)
{
    if (!record || record->size() < 1)
        return false;
    std::lock_guard<UndoPort> locked(m_port);
    // Runs before the duplicate check, so a user's record clears redo even when it merely replaces
    // an identical top.
    if (clearRedo)
        m_redo.clear();
    Stack& target = toUndoStack ? m_undo : m_redo;
    bool answer = true;
    if (toUndoStack && !m_undo.empty() && sameBytes(*m_undo.back(), *record)) {
        m_undo.pop_back();
        answer = false;
    }
    // With 1024 records held, the oldest goes first and the count stays 1024. A replaced duplicate
    // has already made room, so nothing is dropped then.
    if (target.size() >= Capacity)
        target.pop_front();
    target.push_back(std::move(record));
    reportStatus();
    return answer;
}

int UndoHistory::performUndoRedo(bool undo)
{
    Stack& source = undo ? m_undo : m_redo;
    std::unique_ptr<QBuffer> record;
    {
        std::lock_guard<UndoPort> locked(m_port);
        if (!source.empty()) {
            record = std::move(source.back());
            source.pop_back();
        }
    }
    m_beforeImageAtNextMove = true;
    if (!record)
        return MemAPI_Failure;

    const std::vector<TParamInfo> infos = readRecords(*record);
    auto inverse = std::make_unique<QBuffer>();
    inverse->open(QIODevice::WriteOnly);
    {
        QDataStream stream(inverse.get());
        // Iterates by copy: the port fills in the present value here, while infos keeps the
        // recorded values for the write-back below.
        for (TParamInfo info : infos) {
            m_port.getParamInfo(info);
            TParamInfoWriter(info, &stream);
        }
    }
    inverse->close();
    // The inverse must be complete before any value is written, or it would hold the new values.
    // Redo is not cleared, so further redo steps survive. A record that yielded no parameters
    // gives an empty inverse, which is refused.
    pushUndoObject(std::move(inverse), !undo, false);

    for (const TParamInfo& info : infos)
        m_port.setParamInfo(info);

    UndoPort::Addresses named;
    for (const TParamInfo& info : infos) {
        if (m_port.isNamedParam(info.element, info.param, info.channel))
            named.append(IMemAPI::TSingleBaseAddress{info.element, info.channel, info.param});
    }
    if (!infos.empty() && m_port.hasQtObject()) {
        if (!named.isEmpty())
            m_port.emitPerformedUndoRedo(undo, named);
        std::lock_guard<UndoPort> locked(m_port);
        reportStatus();
    }
    return MemAPI_Success;
}

int UndoHistory::canUndoRedo(bool undo) const
{
    return (undo ? m_undo : m_redo).empty() ? MemAPI_Failure : MemAPI_Success;
}

void UndoHistory::flush()
{
    std::lock_guard<UndoPort> locked(m_port);
    m_undo.clear();
    m_redo.clear();
    reportStatus();
}

const QBuffer* UndoHistory::top(bool undo) const
{
    const Stack& stack = undo ? m_undo : m_redo;
    return stack.empty() ? nullptr : stack.back().get();
}

bool UndoHistory::startsNewKeyWheelRecord(QObject* target)
{
    // The guarded pointer becomes null when its object is destroyed, so a new object at the same
    // address still starts a record.
    if (m_lastKeyWheelObject == target)
        return false;
    m_lastKeyWheelObject = target;
    return true;
}

void UndoHistory::reportStatus()
{
    // Returning before the flags are updated keeps the change pending, so it is reported by a
    // later call once a Qt object exists.
    if (!m_port.hasQtObject())
        return;
    const bool canUndo = !m_undo.empty();
    const bool canRedo = !m_redo.empty();
    if (canUndo == m_undoAvailable && canRedo == m_redoAvailable)
        return;
    m_undoAvailable = canUndo;
    m_redoAvailable = canRedo;
    m_port.emitUpdateUndoRedoStatus();
}

} // namespace Console_vst_kelta_keltb
