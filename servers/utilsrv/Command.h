#pragma once

#include "orv_syssrv_export.h"

#include <deque>

namespace UtilSrv_vst_kelta_keltb {

// An action that can be executed, prepared for undoing and undone.
class ORV_SYSSRV_EXPORT Command {
public:
    Command() = default;
    virtual ~Command();
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    virtual bool execute();
    virtual bool unexecute();
    virtual bool prepareUnexecute();
};

// Commands run as one, oldest first (undone newest first); it owns them.
class ORV_SYSSRV_EXPORT CommandContainer : public Command {
public:
    ~CommandContainer() override;

    bool execute() override;
    bool unexecute() override;
    bool prepareUnexecute() override;
    virtual void add(Command* command);
    // prepareUnexecute, execute, then add (through the virtual add), whatever
    // the outcome; true when both steps succeeded.
    bool executeToAdd(Command* command);

protected:
    std::deque<Command*> m_commands;
};

// A bounded history of executed commands, undone and redone in order. A new
// command after undos drops the undone ones.
class ORV_SYSSRV_EXPORT CommandManager : public CommandContainer {
public:
    explicit CommandManager(unsigned int maxUndo);

    void add(Command* command) override;
    bool canUndo() const;
    bool canRedo() const;
    unsigned int undo();
    unsigned int redo();
    unsigned int getHistorySize() const { return static_cast<unsigned int>(m_commands.size()); }
    unsigned int getUndoneCount() const { return m_undone; }

private:
    unsigned int m_maxUndo;
    unsigned int m_undone;
};

// The history length meant for a CommandManager.
inline constexpr unsigned int DefaultMaxUndoNum = 100;

} // namespace UtilSrv_vst_kelta_keltb
