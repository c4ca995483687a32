/*
 * Adapts the base project reader to files of the previous generation. Lists are fetched by the
 * base, filtered in a list of their own and then appended to the caller's. Each extract method
 * first asks refusesRecords() and hands the entry to the base only if that lets it through; multi
 * templates also pass through the station for their name. convertCategoryString() is a separate
 * step that rewrites names in the entry table itself.
 */
#include "model/appcs/VjProjectFile.h"

#include "servers/contsrv/server/Server.h"

#include <algorithm>

namespace ContSrv_vst_kelta_keltb {

namespace {

constexpr uint32_t FirstSequencerVoice = 0x3F8000;
constexpr uint32_t LastSequencerVoice = 0x3FFFFF;
// Format versions of this instrument's own files; any other is copied.
constexpr uint32_t UnknownVersion = 5;
constexpr uint32_t VoiceCategoryShift = 256;
constexpr uint32_t ArpeggioCategoryShift = 272;
constexpr uint32_t CategoryStep = 16;

// The decimal number at the start of `text` (0 without digits), held below
// a billion.
uint32_t leadingNumber(const std::string& text)
{
    uint32_t value = 0;
    // Stops at the first character that is not a digit: "12:Pad" gives 12 and ":Pad" gives 0.
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        value = std::min<uint32_t>(value * 10 + static_cast<uint32_t>(c - '0'), 999999999);
    }
    return value;
}

} // namespace

VjProjectFile::VjProjectFile(const char* path, uint32_t mode, Server& server, uint32_t client, uint32_t& result)
    : StoredProjectFile(path, mode, &server, client, result), m_station(server)
{
}

VjProjectFile::~VjProjectFile() = default;

uint32_t VjProjectFile::popSequencerVoice(std::vector<EntryElement>& list)
{
    std::erase_if(list, [](const EntryElement& entry) {
        return entry.number >= FirstSequencerVoice && entry.number <= LastSequencerVoice;
    });
    return ContRes_Success;
}

// The number pack carries a single number, a first and last number or a set, and so picks the
// matching overload of the base.
template <typename... Numbers>
uint32_t VjProjectFile::listWithoutSequencerVoices(std::vector<EntryElement>& list, uint32_t type,
                                                  const Numbers&... numbers)
{
    // Collected apart from `list`, so the filter cannot remove entries that the caller already had
    // in it.
    std::vector<EntryElement> found;
    const uint32_t result = ProjectFile::getEntryList(found, type, numbers...);
    if (result == ContRes_Success && type == ContType_Voice)
        popSequencerVoice(found);
    list.insert(list.end(), found.begin(), found.end());
    return result;
}

uint32_t VjProjectFile::getEntryList(std::vector<EntryElement>& list, uint32_t type, uint32_t number)
{
    return listWithoutSequencerVoices(list, type, number);
}

uint32_t VjProjectFile::getEntryList(std::vector<EntryElement>& list, uint32_t type, uint32_t first, uint32_t last)
{
    return listWithoutSequencerVoices(list, type, first, last);
}

uint32_t VjProjectFile::getEntryList(std::vector<EntryElement>& list, uint32_t type, const std::set<uint32_t>& numbers)
{
    return listWithoutSequencerVoices(list, type, numbers);
}

bool VjProjectFile::refusesRecords(const EntryElement& entry, uint32_t& result)
{
    // An entry without data is let through whatever the version, as it has no record to refuse.
    if (entry.dataSize == 0 || versionIndex() == UnknownVersion)
        return false;
    // An entry whose data cannot be reached reports the seek error; ContRes_BadFileFormat is left
    // for records that are there but refused.
    result = seekToData(entry);
    if (result == ContRes_Success)
        result = ContRes_BadFileFormat;
    return true;
}

uint32_t VjProjectFile::extractDataFile(uint32_t type, EntryElement entry)
{
    uint32_t result = ContRes_Success;
    if (refusesRecords(entry, result))
        return result;
    if (type != ContType_MultiTemplate)
        return ProjectFile::extractDataFile(type, entry);
    // The lambda holds this string by reference, so it has to live until extractWith() returns.
    const std::string name = entry.name;
    return extractWith(type, entry, [&](Data& multi) { return m_station.exchangeMultiName(multi, name.c_str()); });
}

uint32_t VjProjectFile::extractPerformance(EntryElement entry)
{
    uint32_t result = ContRes_Success;
    return refusesRecords(entry, result) ? result : ProjectFile::extractPerformance(entry);
}

uint32_t VjProjectFile::extractVoice(EntryElement entry, const std::map<uint32_t, uint32_t>& waveformNumbers)
{
    uint32_t result = ContRes_Success;
    return refusesRecords(entry, result) ? result : ProjectFile::extractVoice(entry, waveformNumbers);
}

std::string VjProjectFile::convertContentName(const std::string& name, uint32_t code)
{
    // Cuts at the last colon, so several old prefixes go at once: "300:260:Lead" with code 276
    // becomes "276:Lead". A name without a colon is kept whole behind the new number.
    const size_t colon = name.rfind(':');
    return std::to_string(code) + ":" + (colon == std::string::npos ? name : name.substr(colon + 1));
}

// Run it once per table: the names change in place, and a second pass would move an arpeggio from
// 288 on to 304.
void VjProjectFile::convertCategoryString()
{
    for (auto& [type, info] : entryTable()) {
        if (type != ContType_Voice && type != ContType_Arpeggio)
            continue;
        for (EntryElement& entry : info.entries) {
            uint32_t category = leadingNumber(entry.name);
            uint32_t shift = ArpeggioCategoryShift;
            if (type == ContType_Voice) {
                // A voice name can carry two numbers. If the first is 256 or more, the one after
                // the first colon counts: "300:260:Lead" has category 260.
                const size_t colon = entry.name.find(':');
                if (category >= VoiceCategoryShift && colon != std::string::npos)
                    category = leadingNumber(entry.name.substr(colon + 1));
                shift = VoiceCategoryShift;
            }
            // Numbers below the limit keep their value: arpeggio category 271 stays 271, while 272
            // becomes 288.
            entry.name = convertContentName(entry.name, category < shift ? category : category + CategoryStep);
        }
    }
}

} // namespace ContSrv_vst_kelta_keltb
