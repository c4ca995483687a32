/*
 * Turns the entries of a voice file into rows for the import list. The memory API supplies content
 * numbers with their texts; importPlace maps each number to a bank and place, and readImportVoices
 * drops what has no bank, no bank name or an occupied place before it splits the text into name
 * and categories. The data of a single voice is fetched separately by its content number.
 */
#include "addons/importstore/ImportVoiceReader.h"

#include "addons/importstore/VoiceEntryText.h"

#include "console/memapi/J7RIMemAPI.h"

#include "framework/memapi/MemAPIResults.h"

#include <QSet>

#include <map>
#include <string>

namespace ImportStore_vst_kelta_keltb {

namespace {

constexpr unsigned MixingMsb = 63;
constexpr unsigned MixingLsb = 60;

// Bank in the upper 32 bits, number in the lower: bank 16, place 3 gives 0x1000000003. The cast to
// quint32 keeps a negative number from spreading into the bank bits.
quint64 placeKey(const ImportPlace& place)
{
    return (quint64(place.bank) << 32) | quint32(place.number);
}

} // namespace

std::optional<ImportPlace> importPlace(const J7RIMemAPI_vst_kelta_keltb& memapi, unsigned content)
{
    const bool mixing = (content & MixingContentMask) == MixingContent;
    const unsigned msb = mixing ? MixingMsb : (content >> 16) & 0xFF;
    const unsigned lsb = mixing ? MixingLsb : (content >> 8) & 0xFF;
    ImportPlace place;
    if (memapi.MAPI_getVoiceBankFromMSBLSB(msb, lsb, &place.bank) != MemAPI_vst_kelta_keltb::MemAPI_Success)
        return std::nullopt;
    // Decided by the bank found, not by the mixing test above: 0x3F3C12 fails that test but
    // carries the pair (63, 60) itself, so if that pair gives bank 16 its place is 2, not 18.
    place.number = int(place.bank == MixingBank ? content & 0x0F : content & 0xFF);
    return place;
}

std::optional<QList<ImportVoice>> readImportVoices(J7RIMemAPI_vst_kelta_keltb& memapi, const QString& path)
{
    std::map<unsigned int, std::string> entries;
    // Only a negative result means failure; a file without voices gives an empty list, not none.
    if (memapi.MAPI_getVoiceListFromFile(path, entries) < 0)
        return std::nullopt;
    QList<ImportVoice> voices;
    QSet<quint64> taken;
    // The map runs in ascending content numbers, so of two entries for one place the lower number
    // is kept.
    for (const auto& [content, text] : entries) {
        const std::optional<ImportPlace> place = importPlace(memapi, content);
        if (!place || taken.contains(placeKey(*place)))
            continue;
        ImportVoice voice;
        if (memapi.MAPI_getVoiceBankName(place->bank, &voice.bankName) != MemAPI_vst_kelta_keltb::MemAPI_Success)
            continue;
        taken.insert(placeKey(*place));
        voice.contentNumber = content;
        voice.bank = place->bank;
        voice.number = place->number;
        voice.entry = QString::fromLatin1(text.data(), qsizetype(text.size()));
        const VoiceEntry read = readVoiceEntry(voice.entry);
        voice.name = read.name;
        const CategoryTexts categories = categoryTexts(memapi, read);
        voice.mainCategory = categories.main;
        voice.subCategory = categories.sub;
        voices.append(voice);
    }
    return voices;
}

std::optional<QByteArray> readImportVoiceData(J7RIMemAPI_vst_kelta_keltb& memapi, const QString& path,
                                              unsigned content)
{
    QByteArray data;
    if (memapi.MAPI_getVoiceDataFromFile(path, content, data) < 0)
        return std::nullopt;
    return data;
}

} // namespace ImportStore_vst_kelta_keltb
