#pragma once

// The folder tables of docs/architecture.md, read as the check reads them.
//
// A folder table is a Markdown table whose first column is headed "folder".
// Its rows name folders in back quotes in the first cell: the first name and
// every name with a "/" are paths from the repository root, a name without
// one is a sibling of the name before it ("`model/cma/specs`, `trees`" names
// model/cma/specs and model/cma/trees), a trailing "/*" stands for the folder
// itself, and what stands in parentheses (a file, a note) is not a folder.
//
// A future mark is the word future in italics ("*future*"); where the notes
// say what the mark means ("marked *future*") it is no mark.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ArchitectureCheck {

struct FolderRow {
    int line; // from 1
    std::vector<std::string> folders;
    bool markedFuture;
};

// The rows of every folder table, in the order of the text.
std::vector<FolderRow> folderRows(std::string_view notes);

// What is untrue, one line each with its line number: a row that names a
// folder that does not exist without marking itself as future, a row marked
// as future whose folders all exist, and a future mark outside a folder
// table's rows (a step of prose cannot be checked against the folders, so
// it must not be marked).
std::vector<std::string> untrueLines(std::string_view notes,
                                     const std::function<bool(const std::string&)>& folderExists);

} // namespace ArchitectureCheck
