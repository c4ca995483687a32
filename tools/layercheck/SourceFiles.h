#pragma once

// Reading the repository's source files, shared by the checks that scan them.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace LayerCheck {

// A C++ source or header by its extension.
inline bool isSource(const std::filesystem::path& file)
{
    std::filesystem::path const extension = file.extension();
    return extension == ".h" || extension == ".hpp" || extension == ".cpp";
}

// The whole file as bytes; empty when it cannot be read.
inline std::string readAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace LayerCheck
