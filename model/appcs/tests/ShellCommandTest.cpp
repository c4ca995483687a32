/*
 * Runs commands through two runners: SpawnRunner starts real programs, and ScriptedRunner hands
 * out prepared answers and records what it was asked to run.
 */
#include "model/appcs/ShellCommand.h"
#include "model/appcs/tests/StationFixture.h"

namespace StationTest {

// Shell characters come back unchanged because the arguments go straight to printf and no shell
// reads them.
TEST(ShellCommandTest, ArgumentsReachTheProgramUninterpreted)
{
    SpawnRunner runner;
    ShellCommand command({{"printf", "%s|%s", "a; rm -rf x", "$(id) `id` \"q\" \\"}, {}}, runner);
    const CommandOutcome& outcome = command.execute();
    EXPECT_TRUE(outcome.started);
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_EQ(outcome.output, "a; rm -rf x|$(id) `id` \"q\" \\");
}

// Error output is included only when the second argument of run is true. A program that cannot be
// started reports 127, the status shells use for an unknown command.
TEST(ShellCommandTest, ExitStatusErrorsAndEnvironmentComeBack)
{
    SpawnRunner runner;
    const CommandLine script{{"sh", "-c", "printf '%s\\n' \"$PASSWD\"; echo oops >&2; exit 3"}, {"PASSWD=se cret"}};
    EXPECT_EQ(runner.run(script, false).output, "se cret\n");
    const CommandOutcome withErrors = runner.run(script, true);
    EXPECT_EQ(withErrors.exitStatus, 3);
    EXPECT_EQ(withErrors.output, "se cret\noops\n");

    const CommandOutcome missing = runner.run({{"/nonexistent/tool"}, {}}, false);
    EXPECT_FALSE(missing.started);
    EXPECT_EQ(missing.exitStatus, 127);
    EXPECT_FALSE(runner.run({}, false).started);
}

// The second prepared answer would show up if execute ran the tool again. Empty lines between
// others are kept.
TEST(ShellCommandTest, ACommandRunsOnceAndKeepsItsLastUnterminatedLine)
{
    ScriptedRunner runner;
    runner.answer(0, "first\n\nlast");
    runner.answer(5, "never");
    ShellCommand command({{"tool"}, {}}, runner);
    command.execute();
    EXPECT_EQ(command.execute().output, "first\n\nlast");
    EXPECT_EQ(runner.commands.size(), 1u);
    EXPECT_EQ(command.outputLines(), (std::vector<std::string>{"first", "", "last"}));
    EXPECT_EQ(command.getCommandResult(), 0);
}

} // namespace StationTest
