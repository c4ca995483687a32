/*
 * Checks the undo history, the command container and the command that talks to a server through an
 * event port. The first two are watched through a log string that small commands append to when
 * run, undone and deleted, so one string comparison proves both the order of calls and who deletes
 * what. The last test sets up a server and a client port on one manager and compares what the
 * server received.
 */
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPort.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/evtsrv/MemoryHolder.h"
#include "servers/utilsrv/Command.h"
#include "servers/utilsrv/EventServerCommand.h"
#include "servers/utilsrv/UtilResult.h"

#include <gtest/gtest.h>

#include <string>

using namespace UtilSrv_vst_kelta_keltb;

namespace {

// Writes what happens to it into a shared log: "+A" executed, "-A" undone,
// "~A" deleted.
class LoggedCommand : public Command {
public:
    LoggedCommand(std::string name, std::string& log, bool succeeds = true)
        : m_name(std::move(name)), m_log(log), m_succeeds(succeeds)
    {
    }
    ~LoggedCommand() override { m_log += "~" + m_name; }
    bool execute() override
    {
        m_log += "+" + m_name;
        return m_succeeds;
    }
    bool unexecute() override
    {
        m_log += "-" + m_name;
        return m_succeeds;
    }

private:
    std::string m_name;
    // A reference, so the log must be declared before the manager or container that owns the
    // commands: their destructors still append to it.
    std::string& m_log;
    bool m_succeeds;
};

} // namespace

TEST(CommandManager, HistoryIsBoundedAndNewCommandsDropTheUndoneOnes)
{
    std::string log;
    {
        CommandManager manager(3);
        for (const char* name : {"A", "B", "C", "D"})
            manager.add(new LoggedCommand(name, log));
        // With room for three, adding D pushes out the oldest command, A, which is deleted at
        // once. No "+" appears because add does not execute. The check stands inside the block,
        // before the manager's destructor can touch the log.
        EXPECT_EQ(log, "~A");
        EXPECT_EQ(manager.getHistorySize(), 3u);
    }
    log.clear();
    CommandManager manager(DefaultMaxUndoNum);
    for (const char* name : {"A", "B", "C"})
        manager.executeToAdd(new LoggedCommand(name, log));
    EXPECT_EQ(manager.undo(), UtilRes_Success);
    EXPECT_EQ(manager.undo(), UtilRes_Success);
    EXPECT_EQ(manager.redo(), UtilRes_Success);
    // The undos take C and then B, newest first. The redo runs B again, so C alone is still
    // undone.
    EXPECT_EQ(log, "+A+B+C-C-B+B");
    log.clear();
    // C was waiting to be redone; a new command makes that impossible, so C is deleted. A, B and D
    // remain, hence a size of 3.
    manager.add(new LoggedCommand("D", log));
    EXPECT_EQ(log, "~C");
    EXPECT_EQ(manager.getHistorySize(), 3u);
    EXPECT_FALSE(manager.canRedo());
    EXPECT_TRUE(manager.canUndo());
}

TEST(CommandManager, NothingToUndoOrRedoAndFailuresAreReported)
{
    std::string log;
    CommandManager manager(DefaultMaxUndoNum);
    EXPECT_EQ(manager.undo(), UtilRes_NoCommand);
    EXPECT_EQ(manager.redo(), UtilRes_NoCommand);

    manager.add(new LoggedCommand("F", log, false));
    // A failed undo leaves the command where it was: still to be undone.
    EXPECT_EQ(manager.undo(), UtilRes_UnexecuteError);
    EXPECT_EQ(manager.getUndoneCount(), 0u);
    EXPECT_TRUE(manager.canUndo());
    EXPECT_FALSE(manager.canRedo());

    CommandManager other(DefaultMaxUndoNum);
    other.add(new LoggedCommand("G", log));
    ASSERT_EQ(other.undo(), UtilRes_Success);
    // G is undone and gives way to H, so the size stays 1. H being set to fail does not matter,
    // since add never runs it.
    other.add(new LoggedCommand("H", log, false));
    ASSERT_EQ(other.getHistorySize(), 1u);
}

TEST(CommandContainer, RunsEveryCommandAndOwnsThem)
{
    std::string log;
    {
        CommandContainer container;
        container.add(new LoggedCommand("A", log));
        container.add(new LoggedCommand("B", log, false));
        container.add(new LoggedCommand("C", log));
        // B fails, yet C still runs: a failure only turns the result false and does not end the
        // pass. Undoing goes through the list backwards.
        EXPECT_FALSE(container.execute());
        EXPECT_FALSE(container.unexecute());
        EXPECT_EQ(log, "+A+B+C-C-B-A");
        log.clear();
    }
    EXPECT_EQ(log, "~C~B~A");
    // With no command to fail, the result is success.
    EXPECT_TRUE(CommandContainer().unexecute());
}

TEST(EventServerCommand, SendsItsOwnCopiesToTheServers)
{
    using namespace EvtSrv_vst_kelta_keltb;
    struct Server : EventPort {
        using EventPort::EventPort;
        unsigned int receiveMain(const char*, unsigned int type, MemoryHolder* in, MemoryHolder* out) override
        {
            uint32_t value = 0;
            in->read(value);
            seen += std::to_string(type) + ":" + std::to_string(value) + " ";
            if (out)
                out->write<uint32_t>(type);
            // Type 99 is this test's way to make a request fail.
            return type == 99 ? EvtRes_UnknownError : EvtRes_Success;
        }
        std::string seen;
    };
    EventPortManager manager(ConBehave_UseNothing & ~ConBehave_DisableSameAddressArea);
    Server server(&manager);
    EventPort client(&manager);
    server.makePublic("Undoable", nullptr);
    ASSERT_EQ(client.connect("Undoable", "Editor", nullptr, nullptr, 0), EvtRes_Success);

    MemoryHolder doData(8), undoData(8);
    doData.write<uint32_t>(7);
    undoData.write<uint32_t>(3);
    // Execute sends type 1 with the value 7 and unexecute sends type 2 with 3, which the server
    // writes down as "1:7 2:3 ".
    EventServerCommand command(&client, 1, &doData, 2, &undoData, new MemoryHolder(8));
    doData.clear(); // the command keeps its own copy
    EXPECT_TRUE(command.execute());
    EXPECT_TRUE(command.unexecute());
    EXPECT_EQ(server.seen, "1:7 2:3 ");

    EventServerCommand failing(&client, 99, nullptr, 2, nullptr, nullptr);
    EXPECT_FALSE(failing.execute());
}
