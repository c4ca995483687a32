/*
 * Collects friend declarations line by line: each line is trimmed, must begin with the keyword,
 * and is kept without the keyword and semicolon.
 */
#include "tools/layercheck/FriendScan.h"

#include <cctype>

namespace LayerCheck {

namespace {

bool isWordCharacter(char c)
{
    // The cast matters because isalnum is undefined for negative char values.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

std::string_view trimmed(std::string_view text)
{
    // Includes '\r', so lines ending in CRLF compare the same.
    std::size_t const first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    std::size_t const last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

} // namespace

std::vector<std::string> friendDeclarations(std::string_view text)
{
    constexpr std::string_view keyword = "friend";
    std::vector<std::string> found;
    while (!text.empty()) {
        std::size_t const end = text.find('\n');
        std::string_view const line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // The character after the keyword must end the word, so "friendly();" is passed over.
        if (!line.starts_with(keyword) ||
            (line.size() > keyword.size() && isWordCharacter(line[keyword.size()])))
            continue;
        std::string_view declaration = line.substr(keyword.size());
        // "friend class A;" yields "class A".
        declaration = declaration.substr(0, declaration.find(';'));
        found.emplace_back(trimmed(declaration));
    }
    return found;
}

} // namespace LayerCheck
