/*
 * Turns a bank and wave number into display strings and joins them into the multi-line information
 * text. waveText reads the names through the WaveNameSource it is given, which MemAPIWaveNames
 * answers from the memory API. waveInformationText then puts a header from waveHeader above those
 * strings.
 */
#include "addons/maineditor/element/common/WaveText.h"

#include "console/memapi/J7RIMemAPI.h"

#include <QStringList>

#include <array>

namespace ElementPages_vst_kelta_keltb {

namespace {

constexpr std::array ElementKeyName{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
constexpr int KeysPerOctave = static_cast<int>(ElementKeyName.size());
constexpr unsigned CategoryShift = 4;
// The category of a wave whose name carries none.
constexpr char NoCategory[] = "--";

} // namespace

int MemAPIWaveNames::bankName(unsigned bank, QString* name) const { return m_memapi.MAPI_getWaveBankName(bank, name); }

int MemAPIWaveNames::waveName(unsigned bank, unsigned number, QString* name) const
{
    return m_memapi.MAPI_getWaveName(bank, number, name);
}

int MemAPIWaveNames::categoryName(unsigned category, QString* name) const
{
    return m_memapi.MAPI_getWaveCategoryName(category, name);
}

WaveText waveText(const WaveNameSource& names, int bank, int number)
{
    WaveText text;
    QString bankName;
    if (names.bankName(static_cast<unsigned>(bank), &bankName) == 0)
        text.bank = bankName;
    QString stored;
    // A failed lookup is treated as an empty stored name, so the wave ends up with the category
    // "--" and no name.
    if (names.waveName(static_cast<unsigned>(bank), static_cast<unsigned>(number), &stored) != 0)
        stored.clear();
    // Keeping empty parts leaves at least one piece even for an empty string, so takeLast has
    // something to take. ":Lead" gives an empty first piece and "Lead".
    QStringList pieces = stored.split(QLatin1Char(':'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    text.name = pieces.takeLast();
    if (pieces.isEmpty()) {
        text.category = QLatin1String(NoCategory);
    } else {
        const unsigned code = pieces.first().toUInt(); // 0 when it is no number
        QString category;
        // "18:Name" gives code 18, and 18 >> 4 asks for category 1.
        if (names.categoryName(code >> CategoryShift, &category) == 0)
            text.category = category;
    }
    text.number = QString::number(number);
    return text;
}

QString drumKeyName(int key)
{
    // Key 13 has remainder 1 and quotient 1, so it reads "C#1". The remainder is an array index,
    // so key must not be negative.
    return QString::fromLatin1(ElementKeyName[static_cast<std::size_t>(key % KeysPerOctave)]) +
           QString::number(key / KeysPerOctave);
}

QString waveHeader(bool voiceMode, bool drumVoice, int part, int element)
{
    // A drum voice passes the key itself as element, so 1 is added only for a normal voice.
    const QString unit = drumVoice ? QStringLiteral("Drum Key %1").arg(drumKeyName(element))
                                   : QStringLiteral("Element%1").arg(element + 1);
    if (voiceMode)
        return unit + QLatin1Char('\n');
    return QStringLiteral("Part%1 - ").arg(part + 1) + unit + QLatin1Char('\n');
}

QString waveInformationText(const QString& header, const WaveText& text)
{
    return header + QStringLiteral("  ") + text.category + QLatin1Char('\n') + QStringLiteral("  ") + text.bank +
           QStringLiteral(" : ") + text.number + QLatin1Char('\n') + QStringLiteral("  ") + text.name +
           QLatin1Char('\n');
}

} // namespace ElementPages_vst_kelta_keltb
