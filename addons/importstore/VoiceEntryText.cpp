/*
 * Turns a bank position or a raw voice entry into display texts; readVoiceEntry() yields the
 * category code that categoryTexts() then splits to ask for names.
 */
#include "addons/importstore/VoiceEntryText.h"

#include "console/memapi/J7RIMemAPI.h"

#include <QStringList>

namespace ImportStore_vst_kelta_keltb {

QString positionText(int position)
{
    // Position 17 gives "18  (B-02)": 17 / 16 is 1, and 17 % 16 + 1 is 2.
    return QString::asprintf("%d  (%c-%02d)", position + 1, 'A' + position / 16, position % 16 + 1);
}

VoiceEntry readVoiceEntry(const QString& entry)
{
    QStringList parts = entry.split(QLatin1Char(':'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    VoiceEntry read;
    // With empty parts kept, split() gives at least one part, even for an empty entry.
    read.name = parts.takeLast();
    if (read.name.isEmpty())
        read.name = QString::fromLatin1(NoVoiceName);
    if (!parts.isEmpty()) {
        bool isNumber = false;
        const unsigned code = parts.first().toUInt(&isNumber, 10);
        read.categoryCode = isNumber ? code : 0u;
    }
    return read;
}

CategoryTexts categoryTexts(const J7RIMemAPI_vst_kelta_keltb& memapi, const VoiceEntry& entry)
{
    if (!entry.categoryCode)
        return {QString::fromLatin1(NoCategory), QString::fromLatin1(NoCategory)};
    // Code 33 gives main category 2 and sub-category 1.
    const unsigned main = *entry.categoryCode / 16;
    CategoryTexts texts;
    memapi.MAPI_getVoiceCategoryName(main, &texts.main);
    memapi.MAPI_getVoiceSubCategoryName(main, *entry.categoryCode % 16, &texts.sub);
    return texts;
}

} // namespace ImportStore_vst_kelta_keltb
