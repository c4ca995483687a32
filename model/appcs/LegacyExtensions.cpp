/*
 * Recognises older project files by the last four characters of their name. Spellings are
 * normalised once in the constructor and names on each match, both through upperTail, so the
 * comparison ignores case.
 */
#include "model/appcs/LegacyExtensions.h"

#include <algorithm>
#include <cctype>

#ifndef KELTA_LEGACY_PROJECT_EXTENSIONS
#define KELTA_LEGACY_PROJECT_EXTENSIONS ""
#endif

namespace ContSrv_vst_kelta_keltb {

namespace {

std::string upperTail(const std::string& name)
{
    std::string tail = name.size() < 4 ? std::string() : name.substr(name.size() - 4);
    // std::toupper is undefined for negative values other than EOF, hence the cast to unsigned
    // char.
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    return tail;
}

} // namespace

LegacyExtensions::LegacyExtensions(Spellings spellings) : m_spellings(std::move(spellings))
{
    for (std::string& spelling : m_spellings)
        spelling = upperTail(spelling);
}

LegacyExtensions LegacyExtensions::fromBuild()
{
    Spellings spellings;
    const std::string list = KELTA_LEGACY_PROJECT_EXTENSIONS;
    size_t start = 0;
    for (std::string& spelling : spellings) {
        if (start > list.size())
            break;
        // Without a further comma the rest of the list is taken, and the next start lies past the
        // end. An empty field between two commas still uses up its position.
        const size_t end = std::min(list.find(',', start), list.size());
        spelling = list.substr(start, end - start);
        start = end + 1;
    }
    return LegacyExtensions(spellings);
}

bool LegacyExtensions::matches(LegacyFile file, const std::string& name) const
{
    const std::string& spelling = m_spellings[static_cast<size_t>(file)];
    // The size test keeps an empty spelling from matching a name under four characters, whose tail
    // is empty too.
    return spelling.size() == 4 && upperTail(name) == spelling;
}

} // namespace ContSrv_vst_kelta_keltb
