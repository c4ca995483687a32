#pragma once

#include "framework/memapi/IMemAPI.h"
#include "framework/memapi/ParamInfoRecords.h"

#include <QList>
#include <QString>

#include <span>

class ClipboardWindow;
class J7RIMemAPI_vst_kelta_keltb;

// Undo and redo of the main window: a step runs only with a memory API,
// no library shown, no compare on, and a step in the history; the memory
// API applies it and reports it back (performed), which shows what the
// step changed in the information area. GUI thread.
class UndoCommands {
public:
    using Addresses = QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleBaseAddress>;

    explicit UndoCommands(ClipboardWindow& window);

    bool canUndo() const { return canStep(true); }
    bool canRedo() const { return canStep(false); }
    void doUndo() { step(true); }
    void doRedo() { step(false); }
    // The memory API's report of a performed step.
    void performed(bool undo, const Addresses& addresses);

    // "Undo\n" or "Redo\n", then per address its model path when it differs
    // from the one before, its name when it has one, and "  " and its value's
    // text, each on a line of its own.
    static QString undoText(const J7RIMemAPI_vst_kelta_keltb& memapi, bool undo, const Addresses& addresses);

    // Hands the history the current values of the addresses as one step, so
    // that an edit of all of them is undone at once. False for no addresses.
    static bool pushUndoStep(J7RIMemAPI_vst_kelta_keltb& memapi, const Addresses& addresses);
    // Hands the history the given values as one step. False for none.
    static bool pushUndoRecord(J7RIMemAPI_vst_kelta_keltb& memapi,
                               std::span<const MemAPI_vst_kelta_keltb::TParamInfo> values);

private:
    bool canStep(bool undo) const;
    void step(bool undo);

    ClipboardWindow& m_window;
};
