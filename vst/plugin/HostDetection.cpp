/*
 * Turns a host's name and version text into a product kind and three numbers, and answers
 * questions by comparing them. The constructor does all the reading: the first matching name test
 * sets the kind, then the version text is split at its dots. The later questions only read these
 * members, which stay kUnknown and -1 where the texts gave nothing.
 */
#include "vst/plugin/HostDetection.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace VstPlugin_vst_kelta_keltb {

namespace {

struct NameTest {
    // Must be lower case: only the host's text is lowered for the comparison.
    std::string_view text;
    HostDetection::Kind kind;
};

// In the order they are tried: longer product names before the names they contain.
constexpr NameTest kNameTests[] = {
    {"cubase studio", HostDetection::kStudio},      {"cubase artist", HostDetection::kStudio},
    {"cubase essential", HostDetection::kEssential}, {"cubase elements", HostDetection::kEssential},
    {"cubase ai", HostDetection::kAi},              {"cubase le", HostDetection::kLe},
    {"cubase", HostDetection::kFull},               {"nuendo", HostDetection::kNuendo},
};

bool containsIgnoringCase(std::string_view text, std::string_view part)
{
    auto const found = std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
        // std::tolower is undefined for negative values, which a plain char above 127 can have;
        // hence the cast.
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
    return found != text.end();
}

// The leading decimal number of a part; -1 when it has none.
int number(std::string_view part)
{
    // std::from_chars leaves the value alone when no digit leads, and stops at the first other
    // character: "20 beta" gives 20.
    int value = -1;
    std::from_chars(part.data(), part.data() + part.size(), value);
    return value;
}

int compare(int host, int given)
{
    return host > given ? 1 : host < given ? -1 : 0;
}

} // namespace

HostDetection::HostDetection(std::string_view name, std::string_view version)
{
    for (NameTest const& test : kNameTests) {
        if (containsIgnoringCase(name, test.text)) {
            m_kind = test.kind;
            break;
        }
    }
    readVersion(version);
}

void HostDetection::readVersion(std::string_view text)
{
    auto const start = text.find_first_of("0123456789");
    if (start == std::string_view::npos)
        return;
    // Drops words before the number, so "Version 7.5.20" is read as "7.5.20".
    text.remove_prefix(start);
    // A part is taken only when the "." that ends the part before it exists:
    // "7" sets nothing, "7.5" the major number, "7.5.20" all three.
    auto const first = text.find('.');
    if (first == std::string_view::npos)
        return;
    m_major = number(text.substr(0, first));
    std::string_view const rest = text.substr(first + 1);
    auto const second = rest.find('.');
    if (second == std::string_view::npos)
        return;
    m_minor = number(rest.substr(0, second));
    // Whatever follows a third dot is ignored: the rest "20.1" still gives 20.
    m_revision = number(rest.substr(second + 1));
}

int HostDetection::compareVersion(int major, int minor, int revision) const
{
    for (auto const& [host, given] : {std::pair{m_major, major}, {m_minor, minor}, {m_revision, revision}}) {
        if (given < 0)
            continue;
        // The first part that differs decides. Host 7.5.20 against 7.4.30 gives 1 from the minor
        // number, and the revisions are not looked at.
        if (int const order = compare(host, given))
            return order;
    }
    return 0;
}

bool HostDetection::isNewerHost() const
{
    if (m_kind == kLe)
        return false;
    return compareVersion(m_kind == kNuendo ? 6 : 7, 5, -1) >= 0;
}

bool HostDetection::needsAudioPortConnection(bool standalone) const
{
    if (m_kind == kUnknown)
        return !standalone;
    // True for hosts below 5.1.0, or below 5.0.0 for kNuendo. A known host whose version could not
    // be read has major -1 and so counts as older.
    return compareVersion(5, m_kind == kNuendo ? 0 : 1, 0) < 0;
}

} // namespace VstPlugin_vst_kelta_keltb
