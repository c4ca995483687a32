/*
 * Answers name, list and favourite queries by asking the content source anew on each call and
 * turning its records into maps by key. User arpeggios and waveforms share one key space with the
 * presets, told apart by an offset that the name lookups and lists have to apply alike. A
 * favourite change goes to the content source first and reaches the instrument's mirror only after
 * it was stored.
 */
#include "console/names/ContentCatalog.h"

#include "model/cma/specs/BankSelectTables.h"
#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/formats/ContentInfo.h"

namespace ConsoleNames_vst_kelta_keltb {

using namespace ContSrv_vst_kelta_keltb;

namespace {

constexpr uint32_t kMarked = 1;
constexpr uint32_t kMarkedOnInstrument = 2;
constexpr uint32_t kUnmarkedOnInstrument = 3;

// An empty slot counts too, so it keeps its place in the voice list under whatever name the source
// gave.
bool namedSlot(uint32_t result)
{
    return result == ContRes_Success || result == ContRes_EmptyContent;
}

// The records of a type under first, first + 1, …, leaving out the first `skip`.
void appendList(ContentSource& contents, uint32_t type, uint32_t first, std::size_t skip,
                std::map<uint32_t, std::string>& list)
{
    std::vector<_ContentInfo> records;
    // A failed query adds nothing and is not reported, so a list built from two types still gets
    // the records of the other one.
    if (contents.contentList(type, records) != ContRes_Success)
        return;
    // With `first` 1 and `skip` 1, record 1 goes under key 1 and record 2 under key 2; a list no
    // longer than `skip` adds nothing.
    for (std::size_t i = skip; i < records.size(); ++i)
        list[first + static_cast<uint32_t>(i - skip)] = records[i].name;
}

std::string nameOf(ContentSource& contents, uint32_t type, uint32_t number)
{
    std::string name;
    // The result code is not looked at: if the source writes nothing, the name stays empty.
    contents.contentName(type, number, name);
    return name;
}

} // namespace

std::string ContentCatalog::voiceName(uint32_t number) const
{
    return nameOf(m_contents, ContType_Voice, number);
}

std::map<uint32_t, std::string> ContentCatalog::voiceList() const
{
    using namespace CMA_vst_kelta_keltb;
    std::map<uint32_t, std::string> list;
    for (uint16_t bank = 0; bank < voiceBankExtendedSearchSum; ++bank) {
        // The table holds MSB and LSB in turn, so bank 3 reads entries 6 and 7.
        uint32_t const msb = voiceBankSelTable[2 * bank];
        uint32_t const lsb = voiceBankSelTable[2 * bank + 1];
        for (uint32_t program = 0; program < voiceProgramNumberSum[bank]; ++program) {
            // MSB 63, LSB 2 and program 5 give 0x3F0205.
            uint32_t const number = msb << 16 | lsb << 8 | program;
            std::string name;
            if (namedSlot(m_contents.contentName(ContType_Voice, number, name)))
                list[number] = name;
        }
    }
    return list;
}

std::string ContentCatalog::arpeggioName(uint32_t key) const
{
    // Key 8195 asks for user arpeggio 3; lower keys are passed on unchanged as preset numbers.
    if (key >= kUserArpeggioKey)
        return nameOf(m_contents, ContType_Arpeggio, key - kUserArpeggioKey);
    return nameOf(m_contents, ContType_PresetArpeggio, key);
}

std::map<uint32_t, std::string> ContentCatalog::arpeggioList() const
{
    std::map<uint32_t, std::string> list;
    appendList(m_contents, ContType_PresetArpeggio, 1, 0, list);
    appendList(m_contents, ContType_Arpeggio, kUserArpeggioKey, 0, list);
    return list;
}

std::string ContentCatalog::waveName(uint32_t bank, uint32_t number) const
{
    if (bank == 0)
        return nameOf(m_contents, ContType_PresetWaveform, number);
    if (bank == 1)
        return nameOf(m_contents, ContType_Waveform, number);
    return {};
}

std::map<uint32_t, std::string> ContentCatalog::waveList() const
{
    std::map<uint32_t, std::string> list;
    appendList(m_contents, ContType_PresetWaveform, 1, 1, list);
    // User keys start one above the offset, so 8192 itself is never a user waveform key in this
    // list.
    appendList(m_contents, ContType_Waveform, kUserWaveformKey + 1, 0, list);
    return list;
}

std::map<uint32_t, std::string> ContentCatalog::initializeList() const
{
    std::map<uint32_t, std::string> list;
    appendList(m_contents, ContType_InitialMultiTemplate, 0, 0, list);
    return list;
}

bool ContentCatalog::voiceFavoritesFlag(uint32_t number, bool& marked) const
{
    _ContentInfo info;
    if (m_contents.contentInformation(ContType_Voice, number, info) != ContRes_Success)
        return false;
    if (info.favoriteFlag == kMarked || info.favoriteFlag == kMarkedOnInstrument)
        marked = true;
    else if (info.favoriteFlag == 0 || info.favoriteFlag == kUnmarkedOnInstrument)
        marked = false;
    else
        return false;
    return true;
}

bool ContentCatalog::setVoiceFavoritesFlag(uint32_t number, bool marked)
{
    // A single change has the favourite file rewritten at once.
    if (m_contents.setFavoriteFlag(ContType_Voice, number, marked, true) != ContRes_Success)
        return false;
    mirror(number, marked);
    return true;
}

bool ContentCatalog::clearAllVoiceFavoritesFlag(bool toInstrument)
{
    std::vector<_ContentInfo> voices;
    if (m_contents.contentList(ContType_Voice, voices) != ContRes_Success)
        return false;
    bool cleared = true;
    for (std::size_t i = 0; i < voices.size(); ++i) {
        // Only the last voice asks for the rewrite, which spares writing the file once per voice.
        bool const last = i + 1 == voices.size();
        if (m_contents.setFavoriteFlag(ContType_Voice, voices[i].number, false, last) != ContRes_Success) {
            // A refused voice is not mirrored, but the remaining ones are still cleared. An empty
            // list counts as cleared.
            cleared = false;
            continue;
        }
        if (toInstrument)
            mirror(voices[i].number, false);
    }
    return cleared;
}

void ContentCatalog::mirror(uint32_t number, bool marked)
{
    // The casts keep the low byte of each shift: 0x3F0205 is written as 0x3F, 0x02 and 0x05.
    m_mirror.write(static_cast<uint8_t>(number >> 16), static_cast<uint8_t>(number >> 8), static_cast<uint8_t>(number),
                   marked ? 1 : 0);
}

} // namespace ConsoleNames_vst_kelta_keltb
