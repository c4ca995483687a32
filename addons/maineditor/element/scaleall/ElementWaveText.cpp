/*
 * Turns a bank and wave number into the name and information text of a row. elementWaveText reads
 * names through WaveNameSource, so it also works with a source other than the memory API, which
 * MemAPIWaveNames wraps by plain forwarding.
 */
#include "addons/maineditor/element/scaleall/ElementWaveText.h"

#include "console/memapi/J7RIMemAPI.h"

#include <QStringList>

namespace ElementScaleAll_vst_kelta_keltb {

namespace {

constexpr int CategoryShift = 4;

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

ElementWaveText elementWaveText(const WaveNameSource& names, int bank, int number, int part, int element)
{
    QString bankName;
    QString storedName;
    QString category;
    names.bankName(static_cast<unsigned>(bank), &bankName);
    names.waveName(static_cast<unsigned>(bank), static_cast<unsigned>(number), &storedName);

    // Empty parts are kept so that the list has at least one piece even for an empty name, which
    // takeLast needs.
    QStringList pieces = storedName.split(QLatin1Char(':'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    ElementWaveText text;
    text.name = pieces.takeLast();
    // A leading "83" gives category 83 >> 4 = 5; a lead that is not a number reads as 0.
    if (!pieces.isEmpty())
        names.categoryName(pieces.first().toUInt(nullptr, 10) >> CategoryShift, &category);
    else
        category = QLatin1String(NoCategory);

    // Bank and number go into one arg call, so a "%2" inside the bank name is not taken for a
    // place marker.
    text.information = QStringLiteral("Part%1 - Element%2\n").arg(part + 1).arg(element + 1) +
                       QStringLiteral("  %1\n").arg(category) +
                       QStringLiteral("  %1 : %2\n").arg(bankName, QString::number(number)) +
                       QStringLiteral("  %1\n").arg(text.name);
    return text;
}

} // namespace ElementScaleAll_vst_kelta_keltb
