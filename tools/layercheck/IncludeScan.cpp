/*
 * Walks a repository tree and turns the quoted include lines of its production sources into
 * root-relative pairs of including and included file. The walk prunes test and build folders,
 * reads each remaining source whole, scans it line by line and looks each name up on disk. Results
 * come in the order of the directory walk, which the library leaves unspecified.
 */
#include "tools/layercheck/IncludeScan.h"

#include "tools/layercheck/SourceFiles.h"


namespace LayerCheck {

namespace fs = std::filesystem;

namespace {

bool isTestOrBuildFolder(const fs::path& relative)
{
    // relative needs at least one component. "build" is tested as a prefix, so build-asan at the
    // top is left out, while src/build is kept.
    std::string const top = relative.begin()->string();
    if (top == "bench" || top == "fuzz" || top.starts_with("build") || top.starts_with("."))
        return true;
    for (const fs::path& part : relative) {
        if (part == "tests")
            return true;
    }
    return false;
}

// The included file relative to root, or empty when it is no repository file.
std::string resolve(const fs::path& root, const fs::path& includingFolder, const std::string& included)
{
    std::error_code error;
    if (fs::is_regular_file(root / included, error))
        return fs::path(included).lexically_normal().generic_string();
    // Normalising folds "..": from high, "../low/Low.h" becomes "low/Low.h", the spelling a lookup
    // by folder name needs.
    fs::path const beside = (includingFolder / included).lexically_normal();
    if (fs::is_regular_file(root / beside, error))
        return beside.generic_string();
    return {};
}

} // namespace

std::vector<std::pair<int, std::string>> quotedIncludes(std::string_view text)
{
    std::vector<std::pair<int, std::string>> found;
    int lineNumber = 0;
    while (!text.empty()) {
        std::size_t const end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;

        // A blank line gives npos here; min cuts it to the line's size, since removing more than
        // that is undefined.
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        if (!line.starts_with('#'))
            continue;
        line.remove_prefix(1);
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        if (!line.starts_with("include"))
            continue;
        line.remove_prefix(std::string_view("include").size());
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        if (!line.starts_with('"'))
            continue;
        std::size_t const close = line.find('"', 1);
        if (close != std::string_view::npos)
            found.emplace_back(lineNumber, std::string(line.substr(1, close - 1)));
    }
    return found;
}

std::vector<Include> productionIncludes(const fs::path& root)
{
    std::vector<Include> includes;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        fs::path const relative = it->path().lexically_relative(root);
        if (it->is_directory() && isTestOrBuildFolder(relative)) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || !isSource(relative) || isTestOrBuildFolder(relative))
            continue;
        // The scan copies each name into its own string, so the file's text may be gone before the
        // loop body runs.
        for (auto& [line, included] : quotedIncludes(readAll(it->path()))) {
            std::string target = resolve(root, relative.parent_path(), included);
            if (!target.empty())
                includes.push_back({relative.generic_string(), line, std::move(target)});
        }
    }
    return includes;
}

} // namespace LayerCheck
