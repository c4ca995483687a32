#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace LayerCheck {

// A quoted include of a repository file; both paths are relative to the
// repository root.
struct Include {
    std::string file;
    int line;
    std::string included;
};

// The targets of the quoted includes in a source text, with their lines.
std::vector<std::pair<int, std::string>> quotedIncludes(std::string_view text);

// Every quoted include of a repository file in the production sources
// (.h, .hpp, .cpp) below root. Test code is left out: tests/ folders, the
// benchmarks and the fuzz targets, and build trees and hidden folders at the
// top. An include resolves against the root first, then against the
// including file's folder; one that resolves to no file (a generated header)
// is left out.
std::vector<Include> productionIncludes(const std::filesystem::path& root);

} // namespace LayerCheck
