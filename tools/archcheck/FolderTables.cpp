/*
 * Reads the folder tables out of Markdown notes and compares them with the folders that exist.
 * folderRows walks the lines once, remembering whether it is inside a table headed "folder", and
 * turns each row into folder paths and a future flag. untrueLines judges those rows through the
 * caller's folderExists, then goes over all lines again for marks that no row accounts for. The
 * file system is not touched here, so a test can supply its own set of folders.
 */
#include "tools/archcheck/FolderTables.h"

#include <algorithm>

namespace ArchitectureCheck {

namespace {

constexpr std::string_view FutureMark = "*future*";
constexpr std::string_view MarkExplained = "marked *future*";

// The views point into the given text, which must outlive them. A final newline adds no empty
// line: "a\n" gives one line, "a\n\nb" gives three, the middle one empty.
std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        auto const end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool isTableLine(std::string_view line)
{
    // The bar must be the very first character; an indented table is not seen as one.
    return line.starts_with('|');
}

// The first cell of a table line, without its bars.
std::string_view firstCell(std::string_view line)
{
    // Drops the leading bar, so the line must not be empty; callers test isTableLine first.
    line.remove_prefix(1);
    return line.substr(0, line.find('|'));
}

bool isFolderHeader(std::string_view line)
{
    std::string_view cell = firstCell(line);
    while (cell.starts_with(' '))
        cell.remove_prefix(1);
    while (cell.ends_with(' '))
        cell.remove_suffix(1);
    return cell == "folder";
}

// The cell without what stands in parentheses.
std::string outsideParentheses(std::string_view cell)
{
    std::string kept;
    int depth = 0;
    for (char c : cell) {
        if (c == '(')
            ++depth;
        else if (c == ')' && depth > 0)
            --depth;
        else if (depth == 0)
            kept += c;
    }
    return kept;
}

// Keeps the slash, so a name can be appended directly: "model/cma/specs" gives "model/cma/", and
// "console" gives an empty string.
std::string parentOf(const std::string& path)
{
    auto const slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::vector<std::string> foldersOf(std::string_view cell)
{
    // Parentheses go first, so a file name quoted inside them is never taken for a folder.
    std::string const text = outsideParentheses(cell);
    std::vector<std::string> folders;
    std::size_t at = 0;
    while ((at = text.find('`', at)) != std::string::npos) {
        auto const end = text.find('`', at + 1);
        // A back quote without a partner ends the search; the names found before it stand.
        if (end == std::string::npos)
            break;
        std::string name = text.substr(at + 1, end - at - 1);
        at = end + 1;
        if (name.ends_with("/*"))
            name.resize(name.size() - 2);
        if (name.empty())
            continue;
        // The parent comes from the last folder already resolved, so siblings chain: after
        // `model/cma/specs`, `trees` becomes model/cma/trees, and a following `core` becomes
        // model/cma/core.
        if (name.find('/') == std::string::npos && !folders.empty())
            name = parentOf(folders.back()) + name;
        folders.push_back(name);
    }
    return folders;
}

// Whether the line carries a future mark other than the explanation of one.
bool carriesMark(std::string_view line)
{
    for (auto at = line.find(FutureMark); at != std::string_view::npos; at = line.find(FutureMark, at + 1)) {
        // The lead is the length of "marked ", 15 - 8 = 7. A mark nearer to the line's start than
        // that cannot be an explanation, and testing this first keeps at - lead from wrapping
        // below 0.
        auto const lead = MarkExplained.size() - FutureMark.size();
        if (at < lead || line.substr(at - lead, MarkExplained.size()) != MarkExplained)
            return true;
    }
    return false;
}

} // namespace

std::vector<FolderRow> folderRows(std::string_view notes)
{
    std::vector<FolderRow> rows;
    std::vector<std::string_view> const lines = linesOf(notes);
    bool inFolderTable = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view const line = lines[i];
        if (!isTableLine(line)) {
            inFolderTable = false;
            continue;
        }
        // A table line is a header when no table line stands directly above it, so a blank line
        // between rows starts a new table whose first line is not read as a row.
        bool const header = i == 0 || !isTableLine(lines[i - 1]);
        if (header) {
            inFolderTable = isFolderHeader(line);
            continue;
        }
        if (!inFolderTable || line.starts_with("|---") || line.starts_with("| ---"))
            continue;
        // Folders come from the first cell alone, but the mark counts in any cell of the row.
        rows.push_back({int(i + 1), foldersOf(firstCell(line)), carriesMark(line)});
    }
    return rows;
}

std::vector<std::string> untrueLines(std::string_view notes,
                                     const std::function<bool(const std::string&)>& folderExists)
{
    std::vector<std::string> untrue;
    std::vector<FolderRow> const rows = folderRows(notes);
    std::vector<int> rowLines;
    for (const FolderRow& row : rows) {
        rowLines.push_back(row.line);
        // Stays true for a row that names no folder, so such a row is reported if it carries the
        // mark.
        bool allExist = true;
        for (const std::string& folder : row.folders) {
            if (folderExists(folder))
                continue;
            allExist = false;
            if (!row.markedFuture)
                untrue.push_back("line " + std::to_string(row.line) + ": names " + folder +
                                 ", which does not exist, without marking it as future");
        }
        // One missing folder is enough to justify the mark for the whole row.
        if (row.markedFuture && allExist)
            untrue.push_back("line " + std::to_string(row.line) +
                             ": marks as future a row whose folders all exist");
    }
    // The second pass reports marks in prose, in headers and in other tables. Its findings follow
    // those of the rows, so the result is not sorted by line number.
    std::vector<std::string_view> const lines = linesOf(notes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        bool const inRow = std::find(rowLines.begin(), rowLines.end(), int(i + 1)) != rowLines.end();
        if (!inRow && carriesMark(lines[i]))
            untrue.push_back("line " + std::to_string(i + 1) + ": a future mark outside the folder tables' rows");
    }
    return untrue;
}

} // namespace ArchitectureCheck
