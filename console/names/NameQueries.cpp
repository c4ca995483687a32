/*
 * Answers name queries in Qt types from two sources: fixed tables, and a content catalogue fetched
 * from the host on each call. Table lookups pass through small copy helpers that turn a null entry
 * into a failure code. Voice queries first turn bank and program into a content number, and the
 * voice list splits that number up again. Changes to favourites also tell the host that the
 * document has changed.
 */
#include "console/names/NameQueries.h"

#include "console/buffers/VoiceBank.h"
#include "console/names/ContentCatalog.h"
#include "console/names/NameTables.h"
#include "framework/memapi/MemAPIResults.h"

#include <map>
#include <string>

namespace ConsoleNames_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

namespace {

// Conversion stops at the first null character, then white space is cut from both ends. Names from
// the fixed tables are copied without this trimming.
QString trimmed(const std::string& name)
{
    return QString::fromLatin1(name.c_str()).trimmed();
}

// Copies a table entry; out of range (null) or without a text pointer: failure.
int copyName(const char* entry, QString* name)
{
    // On failure the target string keeps its old text.
    if (entry == nullptr || name == nullptr)
        return MemAPI_Failure;
    *name = QString::fromLatin1(entry);
    return MemAPI_Success;
}

// As copyName, but out of range the name reads "No Assign".
int copyCategoryName(const char* entry, QString* name)
{
    // The entry is still null afterwards, so `copyName` reports failure although the text was
    // written.
    if (entry == nullptr && name != nullptr)
        *name = QString::fromLatin1(kNoAssign);
    return copyName(entry, name);
}

const char* bankName(unsigned bank, bool shortName)
{
    const VoiceBank_vst_kelta_keltb::BankInfo* info =
        VoiceBank_vst_kelta_keltb::bankInfo(static_cast<int>(bank));
    if (info == nullptr)
        return nullptr;
    return shortName ? info->shortName : info->longName;
}

void copyList(const std::map<uint32_t, std::string>& names, QMap<unsigned, QString>& list)
{
    for (const auto& [key, name] : names)
        list.insert(key, trimmed(name));
}

} // namespace

int NameQueries::voiceBankName(unsigned bank, QString* name) const
{
    return copyName(bankName(bank, false), name);
}

int NameQueries::voiceBankShortName(unsigned bank, QString* name) const
{
    return copyName(bankName(bank, true), name);
}

int NameQueries::voiceCategoryName(unsigned main, QString* name) const
{
    // The qualified name picks the table function; unqualified, the lookup would stop at this
    // member of the same name.
    return copyCategoryName(ConsoleNames_vst_kelta_keltb::voiceCategoryName(main), name);
}

int NameQueries::voiceSubCategoryName(unsigned main, unsigned sub, QString* name) const
{
    return copyCategoryName(ConsoleNames_vst_kelta_keltb::voiceSubCategoryName(main, sub), name);
}

int NameQueries::voiceCategoryMediumName(unsigned main, QString* name) const
{
    return copyName(ConsoleNames_vst_kelta_keltb::voiceCategoryMediumName(main), name);
}

int NameQueries::voiceCategoryShortName(unsigned main, QString* name) const
{
    return copyName(ConsoleNames_vst_kelta_keltb::voiceCategoryShortName(main), name);
}

int NameQueries::arpeggioBankName(unsigned bank, QString* name) const
{
    return copyName(ConsoleNames_vst_kelta_keltb::arpeggioBankName(bank), name);
}

int NameQueries::arpeggioCategoryName(unsigned category, QString* name) const
{
    return copyName(ConsoleNames_vst_kelta_keltb::arpeggioCategoryName(category), name);
}

int NameQueries::arpeggioSubCategoryName(unsigned category, unsigned sub, QString* name) const
{
    return copyName(ConsoleNames_vst_kelta_keltb::arpeggioSubCategoryName(category, sub), name);
}

int NameQueries::waveBankName(unsigned bank, QString* name) const
{
    return copyName(ConsoleNames_vst_kelta_keltb::waveBankName(bank), name);
}

int NameQueries::waveCategoryName(unsigned category, QString* name) const
{
    return copyName(ConsoleNames_vst_kelta_keltb::waveCategoryName(category), name);
}

bool NameQueries::voiceNumber(unsigned bank, unsigned program, unsigned& number)
{
    const VoiceBank_vst_kelta_keltb::BankInfo* info =
        VoiceBank_vst_kelta_keltb::bankInfo(static_cast<int>(bank));
    if (info == nullptr)
        return false;
    // `number` is set only for a known bank, so callers must check the result before they use it.
    number = VoiceBank_vst_kelta_keltb::contentNumber(info->msb, info->lsb, static_cast<int>(program));
    return true;
}

int NameQueries::voiceName(unsigned bank, unsigned program, QString* name) const
{
    unsigned number = 0;
    ContentCatalog* catalog = m_host.catalog();
    // The conversion comes last in the test, so past this point `number` is filled in.
    if (catalog == nullptr || name == nullptr || !voiceNumber(bank, program, number))
        return MemAPI_Failure;
    *name = trimmed(catalog->voiceName(number));
    return MemAPI_Success;
}

int NameQueries::arpeggioName(unsigned key, QString* name) const
{
    ContentCatalog* catalog = m_host.catalog();
    if (catalog == nullptr || name == nullptr)
        return MemAPI_Failure;
    *name = trimmed(catalog->arpeggioName(key));
    return MemAPI_Success;
}

int NameQueries::waveName(unsigned bank, unsigned number, QString* name) const
{
    ContentCatalog* catalog = m_host.catalog();
    // Other banks are refused here because the catalogue answers them with an empty name, which
    // would pass as success.
    if (catalog == nullptr || name == nullptr || bank > 1)
        return MemAPI_Failure;
    *name = trimmed(catalog->waveName(bank, number));
    return MemAPI_Success;
}

int NameQueries::voiceList(QMap<unsigned, QMap<unsigned, QString>>& list) const
{
    list.clear();
    ContentCatalog* catalog = m_host.catalog();
    // Having no catalogue is no failure for a list: the caller gets success and an empty map.
    if (catalog == nullptr)
        return MemAPI_Success;
    bool const voiceMode = m_host.isVoiceMode();
    for (const auto& [number, name] : catalog->voiceList()) {
        // Shifts bind tighter than `&`, so 0x3F0205 gives MSB 0x3F and LSB 0x02; the program 0x05
        // is taken below.
        std::optional<VoiceBank_vst_kelta_keltb::Bank> const bank =
            VoiceBank_vst_kelta_keltb::bankFromMsbLsb(number >> 16 & 0xFF, number >> 8 & 0xFF);
        // The test for a missing bank must come first, as the second test reads the optional's
        // value.
        if (!bank || (voiceMode && *bank == VoiceBank_vst_kelta_keltb::MV))
            continue;
        // The inner map is created with a bank's first voice, so a bank without listed voices has
        // no entry at all.
        list[static_cast<unsigned>(*bank)].insert(number & 0xFF, trimmed(name));
    }
    return MemAPI_Success;
}

int NameQueries::arpeggioList(QMap<unsigned, QString>& list) const
{
    list.clear();
    if (ContentCatalog* catalog = m_host.catalog())
        copyList(catalog->arpeggioList(), list);
    return MemAPI_Success;
}

int NameQueries::waveList(QMap<unsigned, QMap<unsigned, QString>>& list) const
{
    list.clear();
    ContentCatalog* catalog = m_host.catalog();
    if (catalog == nullptr)
        return MemAPI_Success;
    for (const auto& [key, name] : catalog->waveList()) {
        // Key 8193 becomes number 1 of bank 1, while key 5 stays number 5 of bank 0.
        bool const user = key > ContentCatalog::kUserWaveformKey;
        list[user ? 1 : 0].insert(user ? key - ContentCatalog::kUserWaveformKey : key, trimmed(name));
    }
    return MemAPI_Success;
}

int NameQueries::initializeList(QMap<unsigned, QString>& list) const
{
    list.clear();
    if (ContentCatalog* catalog = m_host.catalog())
        copyList(catalog->initializeList(), list);
    return MemAPI_Success;
}

int NameQueries::voiceFavoritesFlag(unsigned bank, unsigned program, bool* marked) const
{
    unsigned number = 0;
    ContentCatalog* catalog = m_host.catalog();
    if (catalog == nullptr || marked == nullptr || !voiceNumber(bank, program, number))
        return MemAPI_Failure;
    // A voice without a usable record gives failure and leaves `*marked` as it was.
    return catalog->voiceFavoritesFlag(number, *marked) ? MemAPI_Success : MemAPI_Failure;
}

int NameQueries::setVoiceFavoritesFlag(unsigned bank, unsigned program, bool marked)
{
    unsigned number = 0;
    ContentCatalog* catalog = m_host.catalog();
    // Evaluation stops at the first failure, so the document is marked as changed only once the
    // mark is stored.
    if (catalog == nullptr || !voiceNumber(bank, program, number) || !catalog->setVoiceFavoritesFlag(number, marked))
        return MemAPI_Failure;
    m_host.markDocumentChanged();
    return MemAPI_Success;
}

int NameQueries::clearAllVoiceFavoritesFlag()
{
    ContentCatalog* catalog = m_host.catalog();
    if (catalog == nullptr)
        return MemAPI_Success;
    // No return may be put between the two cursor calls, or the wait cursor would stay on.
    m_host.showWaitCursor(true);
    // While MIDI output is held back, the marks are cleared in the content server only and not
    // mirrored to the instrument.
    bool const cleared = catalog->clearAllVoiceFavoritesFlag(!m_host.stopSendMidi());
    // This also runs after a partial failure, since some marks may have been cleared by then.
    m_host.markDocumentChanged();
    m_host.showWaitCursor(false);
    return cleared ? MemAPI_Success : MemAPI_Failure;
}

} // namespace ConsoleNames_vst_kelta_keltb
