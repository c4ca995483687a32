#include "servers/utilsrv/Command.h"

#include "servers/utilsrv/UtilResult.h"

#include <algorithm>

namespace UtilSrv_vst_kelta_keltb {

Command::~Command() = default;

bool Command::execute()
{
    return true;
}

bool Command::unexecute()
{
    return true;
}

bool Command::prepareUnexecute()
{
    return true;
}

CommandContainer::~CommandContainer()
{
    while (!m_commands.empty()) {
        delete m_commands.back();
        m_commands.pop_back();
    }
}

bool CommandContainer::execute()
{
    bool all = true;
    for (Command* command : m_commands)
        all = command->execute() && all;
    return all;
}

bool CommandContainer::prepareUnexecute()
{
    bool all = true;
    for (Command* command : m_commands)
        all = command->prepareUnexecute() && all;
    return all;
}

bool CommandContainer::unexecute()
{
    bool all = true;
    for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it)
        all = (*it)->unexecute() && all;
    return all;
}

void CommandContainer::add(Command* command)
{
    m_commands.push_back(command);
}

bool CommandContainer::executeToAdd(Command* command)
{
    const bool prepared = command->prepareUnexecute();
    const bool executed = command->execute();
    add(command);
    return prepared && executed;
}

CommandManager::CommandManager(unsigned int maxUndo) : m_maxUndo(std::max(maxUndo, 1u)), m_undone(0) {}

void CommandManager::add(Command* command)
{
    if (m_commands.size() >= m_maxUndo) {
        delete m_commands.front();
        m_commands.pop_front();
        m_undone = std::min<unsigned int>(m_undone, static_cast<unsigned int>(m_commands.size()));
    }
    for (; m_undone > 0 && !m_commands.empty(); --m_undone) {
        delete m_commands.back();
        m_commands.pop_back();
    }
    m_undone = 0;
    m_commands.push_back(command);
}

bool CommandManager::canUndo() const
{
    return m_undone < m_commands.size();
}

bool CommandManager::canRedo() const
{
    return m_undone != 0;
}

unsigned int CommandManager::undo()
{
    if (!canUndo())
        return UtilRes_NoCommand;
    // The newest command not yet undone; the count moves only when it is.
    Command* command = m_commands[m_commands.size() - 1 - m_undone];
    if (!command->unexecute())
        return UtilRes_UnexecuteError;
    ++m_undone;
    return UtilRes_Success;
}

unsigned int CommandManager::redo()
{
    if (!canRedo())
        return UtilRes_NoCommand;
    Command* command = m_commands[m_commands.size() - m_undone];
    --m_undone;
    return command->execute() ? UtilRes_Success : UtilRes_ExecuteError;
}

} // namespace UtilSrv_vst_kelta_keltb
