#pragma once

#include "console_export.h"

#include "console/undo/UndoPort.h"

#include <QBuffer>
#include <QPointer>

#include <cstddef>
#include <deque>
#include <memory>


class QObject;

namespace MemAPI_vst_kelta_keltb {
class TMemProxy_vst_kelta_keltb;
}

namespace Console_vst_kelta_keltb {

// A new record holding the before-image of proxy: one parameter-info record
// per parameter the bound widget shows (its copyParameters). The caller owns
// it; a null proxy gives an empty record.
CONSOLE_EXPORT std::unique_ptr<QBuffer> save4undo(MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb* proxy);

// The editor's undo and redo history: two stacks of records, each a byte
// buffer of parameter-info records holding the values before one gesture.
// Performing a record writes its values back through the port and puts the
// inverse record (the values it replaced) on the other stack.
//
// Contract:
// - Each stack keeps at most Capacity records; the oldest falls off.
// - A record pushed onto the undo stack that is byte-equal to its top
//   replaces that top (push answers false).
// - The history owns every record handed to push, also one it refuses (an
//   empty record is deleted at once).
// - The status (can undo, can redo) is reported through the port only when
//   it changed, and only when the port has a Qt object.
//
// Threads: push, flush and perform hold the port's lock; the signals are
// emitted on the caller's thread (the GUI thread in practice).
class CONSOLE_EXPORT UndoHistory {
public:
    static constexpr std::size_t Capacity = 1024;

    explicit UndoHistory(UndoPort& port);
    ~UndoHistory();

    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    // The one push operation: false when the record was refused (empty) or
    // replaced the identical top record, true otherwise.
    bool pushUndoObject(std::unique_ptr<QBuffer> record, bool toUndoStack, bool clearRedo);
    // A user's record: clears the redo stack.
    bool pushUserRecord(std::unique_ptr<QBuffer> record) { return pushUndoObject(std::move(record), true, true); }
    // MemAPI_Success when a record was performed, MemAPI_Failure for an empty stack.
    int performUndoRedo(bool undo);
    // MemAPI_Success when the stack holds a record, else MemAPI_Failure.
    int canUndoRedo(bool undo) const;
    void flush();

    std::size_t undoCount() const { return m_undo.size(); }
    std::size_t redoCount() const { return m_redo.size(); }
    // The newest record of a stack, or null.
    const QBuffer* top(bool undo) const;

    // Gesture state of the event filter: a key or wheel event on another
    // object than the last one starts a new record; newUndoAction() forgets
    // the last object so that the next event starts one in any case.
    bool startsNewKeyWheelRecord(QObject* target);
    void newUndoAction() { m_lastKeyWheelObject.clear(); }
    // Set after every perform: take a fresh before-image at the next mouse move.
    bool beforeImageAtNextMove() const { return m_beforeImageAtNextMove; }
    void setBeforeImageAtNextMove(bool on) { m_beforeImageAtNextMove = on; }

private:
    using Stack = std::deque<std::unique_ptr<QBuffer>>;

    void reportStatus();

    UndoPort& m_port;
    Stack m_undo;
    Stack m_redo;
    bool m_undoAvailable = false;
    bool m_redoAvailable = false;
    QPointer<QObject> m_lastKeyWheelObject;
    bool m_beforeImageAtNextMove = false;
};

} // namespace Console_vst_kelta_keltb
