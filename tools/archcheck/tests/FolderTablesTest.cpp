/*
 * Checks the folder table reader twice over: against the real docs/architecture.md and the real
 * folders, and against small tables written in the tests. The real notes are read from disk and
 * judged with a lambda that asks the file system. The small tables use a fixed set of folder names
 * instead, so their results do not depend on the repository.
 */
#include "tools/archcheck/FolderTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace ArchitectureCheck {
namespace {

// A file that cannot be opened gives an empty string, which the caller has to test for.
std::string readNotes()
{
    std::ifstream in(std::filesystem::path(KELTA_SOURCE_DIR) / "docs" / "architecture.md");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FolderTablesTest, TheArchitectureNotesNameOnlyFoldersThatExistAndMarkNoneThatDoesAsFuture)
{
    std::string const notes = readNotes();
    ASSERT_FALSE(notes.empty());
    // Notes whose tables are no longer recognised would yield no rows and hence no missing
    // folders; this floor keeps the test from passing that way.
    ASSERT_GT(folderRows(notes).size(), 100u) << "the folder tables were not found";
    auto const exists = [](const std::string& folder) {
        // A plain file of that name does not count as a folder.
        return std::filesystem::is_directory(std::filesystem::path(KELTA_SOURCE_DIR) / folder);
    };
    for (const std::string& line : untrueLines(notes, exists))
        ADD_FAILURE() << "docs/architecture.md " << line;
}

TEST(FolderTablesTest, RowsNameFoldersByPathSiblingOrWildcard)
{
    struct Case {
        const char* cell;
        std::vector<std::string> folders;
        const char* why;
    };
    const Case cases[] = {
        {"`console/midi`", {"console/midi"}, "a path from the root"},
        {"`model/cma/specs`, `trees`, `core`",
         {"model/cma/specs", "model/cma/trees", "model/cma/core"},
         "a name without a slash is a sibling of the name before it"},
        {"`vst/plugin`, `vst/service`", {"vst/plugin", "vst/service"}, "a name with a slash starts again at the root"},
        {"`servers/contsrv/*`", {"servers/contsrv"}, "a wildcard stands for the folder itself"},
        {"`framework/utilities` (`J7R_Utils.h`)", {"framework/utilities"}, "a file in parentheses is no folder"},
        {"`vst/standalone` (staging, instrument library)", {"vst/standalone"}, "nor is a note"},
        {"`console`", {"console"}, "a top folder alone"},
    };
    for (const Case& c : cases) {
        std::string const notes = std::string("| folder | state |\n|---|---|\n| ") + c.cell + " | built |\n";
        std::vector<FolderRow> const rows = folderRows(notes);
        ASSERT_EQ(rows.size(), 1u) << c.why;
        EXPECT_EQ(rows[0].folders, c.folders) << c.why;
        EXPECT_EQ(rows[0].line, 3) << c.why;
    }
}

TEST(FolderTablesTest, AMissingFolderOrAFalseFutureMarkIsUntrue)
{
    // The only folders that exist for these cases. In the first one `b` resolves to built/b as the
    // sibling of built/a, so nothing is missing.
    std::set<std::string> const present = {"built/a", "built/b"};
    auto const exists = [&](const std::string& folder) { return present.count(folder) == 1; };
    struct Case {
        const char* notes;
        std::vector<std::string> untrue;
        const char* why;
    };
    // Each expected list is complete, and an empty one means that the notes must raise nothing. In
    // the last case the blank line ends the table, so gone/c is never looked up.
    const Case cases[] = {
        {"| folder | state |\n|---|---|\n| `built/a`, `b` | built |\n", {}, "both folders exist"},
        {"| folder | state |\n|---|---|\n| `gone/c` | built |\n",
         {"line 3: names gone/c, which does not exist, without marking it as future"},
         "a row names a folder that is not there"},
        {"| folder | state |\n|---|---|\n| `gone/c` | *future* |\n", {}, "a folder still to come may be named as future"},
        {"| folder | state |\n|---|---|\n| `built/a` | built (the pages *future*) |\n",
         {"line 3: marks as future a row whose folders all exist"},
         "a mark on a row of built folders is stale, wherever in the row it stands"},
        {"| folder | state |\n|---|---|\n| `built/a`, `gone/c` | *future* |\n", {},
         "a row that still names a missing folder may carry the mark"},
        {"| library | links |\n|---|---|\n| `gone/c` | — |\n", {}, "a table of another first column is no folder table"},
        {"Rows marked *future* do not exist yet.\n", {}, "the notes may say what the mark means"},
        {"1. *future*: a widget hands the value on.\n",
         {"line 1: a future mark outside the folder tables' rows"},
         "a step of prose cannot be checked, so it must not be marked"},
        {"| folder | state |\n|---|---|\n| `built/a` | built |\n\n| `gone/c` | built |\n",
         {}, "a table ends at the first line that is not one of its rows"},
    };
    // Whole lists are compared, so the wording, the line numbers and the order of the findings are
    // all fixed by these cases.
    for (const Case& c : cases)
        EXPECT_EQ(untrueLines(c.notes, exists), c.untrue) << c.why;
}

} // namespace
} // namespace ArchitectureCheck
