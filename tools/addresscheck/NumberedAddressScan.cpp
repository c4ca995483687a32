/*
 * Finds places in the sources where an address is written as a bare number. A text first has its
 * comments and literals blanked and is then matched line by line against a set of patterns, while
 * braces are counted to tell whether a case label belongs to a switch over an address. The outer
 * function does this for the sources in the client folders, apart from test folders and the
 * catalogue, and returns file, line and original text.
 */
#include "tools/addresscheck/NumberedAddressScan.h"

#include "tools/layercheck/SourceFiles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <regex>

namespace AddressCheck {

using LayerCheck::isSource;
using LayerCheck::readAll;

namespace fs = std::filesystem;

namespace {

// The files that hold the catalogue of addresses.
// The plug-in links none of our libraries, so its table of host parameters
// is its own catalogue of the addresses they stand for.
constexpr std::array<std::string_view, 3> catalogueFiles = {"console/addresses/AddressCatalogue.h",
                                                            "console/addresses/InsideAddresses.h",
                                                            "vst/plugin/ParameterTable.h"};

// The top folders whose code stands on the instrument memory API.
constexpr std::array<std::string_view, 4> clientFolders = {"console", "widgets", "addons", "vst"};

// The text with comments and the contents of string and character literals
// blanked; line breaks are kept, so lines keep their numbers.
std::string codeOf(std::string_view text)
{
    std::string code(text);
    enum class State { Code, LineComment, BlockComment, String, Character } state = State::Code;
    for (std::size_t i = 0; i < code.size(); ++i) {
        char const c = code[i];
        // Past the end this is '\0', so the last character needs no check of its own.
        char const next = i + 1 < code.size() ? code[i + 1] : '\0';
        switch (state) {
        case State::Code:
            // A quote right after a hexadecimal digit is taken as a digit separator, as in 1'000,
            // and opens no literal.
            if (c == '/' && next == '/')
                state = State::LineComment;
            else if (c == '/' && next == '*')
                state = State::BlockComment;
            else if (c == '"')
                state = State::String;
            else if (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(code[i - 1]))))
                state = State::Character;
            // Blanks the opening slash only; the character after it is left to the next pass, in
            // the comment's own state.
            if (state == State::LineComment || state == State::BlockComment)
                code[i] = ' ';
            continue;
        case State::LineComment:
            if (c == '\n')
                state = State::Code;
            else
                code[i] = ' ';
            continue;
        case State::BlockComment:
            if (c == '*' && next == '/') {
                // Steps over the slash as well, or it could be read as the start of another
                // comment.
                code[i] = code[i + 1] = ' ';
                ++i;
                state = State::Code;
            } else if (c != '\n') {
                code[i] = ' ';
            }
            continue;
        case State::String:
        case State::Character:
            // An escape takes the next character with it, so \" does not end the string. A line
            // break after the backslash is left in place to keep the line count.
            if (c == '\\') {
                code[i] = ' ';
                if (next != '\n' && next != '\0')
                    code[++i] = ' ';
            } else if ((state == State::String && c == '"') || (state == State::Character && c == '\'')) {
                state = State::Code;
            } else if (c != '\n') {
                code[i] = ' ';
            }
            continue;
        }
    }
    return code;
}

const std::regex& numberedConstant()
{
    // Matches a whole declaration on one line, such as "const short x = 12;" or "constexpr int16_t
    // x{12};". A name or a sum after the equals sign does not match.
    static const std::regex pattern(
        R"((\bconst(expr)?\s+(std::)?(short|int16_t)|\b(short|int16_t)\s+const)\s+\w+\s*)"
        R"((=\s*\d+|\{\s*\d+\s*\})\s*;)");
    return pattern;
}

const std::regex& numberedArray()
{
    // Matches "short a[] = {1, 2}" as well as the end of "std::array<short, 2> a{1, 2}", as long
    // as the list holds nothing but numbers.
    static const std::regex pattern(
        R"(\b(short|int16_t)\s*(,\s*\d+\s*>\s*\w+|\s+\w+\s*\[\s*\d*\s*\])\s*=?\s*\{\s*\d+(\s*,\s*\d+)*\s*,?\s*\})");
    return pattern;
}

const std::regex& numberedComparison()
{
    // Takes the number on either side, as in "element == 12" or "12 < p.param". Zero is let
    // through, because a digit from 1 to 9 is required. A longer name that merely ends in one of
    // the words does not match.
    static const std::regex pattern(
        R"(((^|[^\w])(element|param|parameter)\s*(==|!=|<=|>=|<|>)\s*0*[1-9]\d*\b)|)"
        R"((\b0*[1-9]\d*\s*(==|!=|<=|>=|<|>)\s*(\w+\s*(\.|->)\s*)?(element|param|parameter)\b))");
    return pattern;
}

const std::regex& numberedRange()
{
    // Excluding the semicolon keeps the type and its pair of numbers within one statement.
    static const std::regex pattern(R"(\b(ParameterRange|NumberRange)\b[^;]*\{\s*\d+\s*,\s*\d+\s*\})");
    return pattern;
}

const std::regex& addressSwitch()
{
    static const std::regex pattern(R"(\bswitch\s*\(\s*(\w+\s*(\.|->)\s*)?(element|param|parameter)\s*\))");
    return pattern;
}

const std::regex& anySwitch()
{
    // Switches over other things have to be tracked too, or a case inside a nested one would be
    // counted to the address switch around it.
    static const std::regex pattern(R"(\bswitch\s*\()");
    return pattern;
}

const std::regex& numberedCase()
{
    static const std::regex pattern(R"(\bcase\s+\d+\s*:)");
    return pattern;
}

// Tests and the widget gallery (a test library in no deliverable) bind
// their fixtures to made-up addresses by number.
bool isTestFolder(const fs::path& relative)
{
    // Compares every part of the path, so such a folder counts at any depth.
    return std::any_of(relative.begin(), relative.end(),
                       [](const fs::path& part) { return part == "tests" || part == "gallery"; });
}

} // namespace

std::vector<std::pair<int, std::string>> numberedAddresses(std::string_view text)
{
    std::vector<std::pair<int, std::string>> found;
    std::string const code = codeOf(text);
    std::istringstream lines(code);
    // Read in step with the blanked text, so a finding shows the line as written, comments and
    // strings included. This relies on codeOf keeping every line break.
    std::istringstream originals{std::string(text)};
    std::string line;
    std::string original;
    int lineNumber = 0;
    // The brace depth, and the switches open: the depth each opened at and
    // whether it is over an address.
    int depth = 0;
    std::vector<std::pair<int, bool>> switches;
    // Holds a switch whose opening brace has not come yet, as it may stand on a later line; the
    // value says whether it is over an address.
    std::optional<bool> pendingSwitch;
    while (std::getline(lines, line)) {
        std::getline(originals, original);
        ++lineNumber;
        // Taken before this line's braces are counted: the innermost switch open at the start of
        // the line decides.
        bool const inAddressSwitch = !switches.empty() && switches.back().second;
        // Every pattern needs a digit, so lines without one skip the costly searches.
        bool const hasNumber = std::any_of(line.begin(), line.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        });
        bool const flagged =
            hasNumber &&
            (std::regex_search(line, numberedConstant()) || std::regex_search(line, numberedArray()) ||
             std::regex_search(line, numberedComparison()) || std::regex_search(line, numberedRange()) ||
             (inAddressSwitch && std::regex_search(line, numberedCase())));
        if (std::regex_search(line, anySwitch()))
            pendingSwitch = std::regex_search(line, addressSwitch());
        for (char const c : line) {
            // The first brace after a switch opens its body. The depth is stored before it goes
            // up: a switch at depth 2 is stored as 2, its body is at 3, and the closing brace that
            // brings the depth back to 2 removes it.
            if (c == '{') {
                if (pendingSwitch)
                    switches.emplace_back(depth, *pendingSwitch);
                pendingSwitch.reset();
                ++depth;
            } else if (c == '}') {
                --depth;
                if (!switches.empty() && switches.back().first == depth)
                    switches.pop_back();
            }
        }
        if (flagged)
            found.emplace_back(lineNumber, original);
    }
    return found;
}

std::vector<fs::path> memoryApiClientSources(const fs::path& root)
{
    std::vector<fs::path> sources;
    for (std::string_view const folder : clientFolders) {
        // With an error code the check does not throw, so a client folder that is absent is
        // skipped.
        std::error_code error;
        if (!fs::is_directory(root / folder, error))
            continue;
        for (auto it = fs::recursive_directory_iterator(root / folder);
             it != fs::recursive_directory_iterator(); ++it) {
            // Taken relative to the root, so a folder named "tests" above the root does not shut
            // everything out.
            fs::path const relative = it->path().lexically_relative(root);
            if (it->is_directory() && isTestFolder(relative)) {
                // Keeps the iterator from going down into the folder; continue alone would skip
                // just its own entry.
                it.disable_recursion_pending();
                continue;
            }
            if (it->is_regular_file() && isSource(relative))
                sources.push_back(relative);
        }
    }
    // Directories are listed in no fixed order; sorting makes the findings come out the same each
    // time.
    std::sort(sources.begin(), sources.end());
    return sources;
}

std::vector<NumberedAddress> numberedAddressesOutsideCatalogue(const fs::path& root)
{
    std::vector<NumberedAddress> found;
    for (const fs::path& source : memoryApiClientSources(root)) {
        // Uses forward slashes on every platform, as the catalogue's entries do, so the two can be
        // compared as text.
        std::string const file = source.generic_string();
        if (std::find(catalogueFiles.begin(), catalogueFiles.end(), file) != catalogueFiles.end())
            continue;
        // The sources are relative, so the root is put back for reading. The text can be moved out
        // because the list of findings belongs to this loop alone.
        for (auto& [line, text] : numberedAddresses(readAll(root / source)))
            found.push_back({file, line, std::move(text)});
    }
    return found;
}

} // namespace AddressCheck
