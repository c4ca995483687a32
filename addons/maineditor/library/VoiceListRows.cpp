/*
 * Turns the voice texts of a catalogue into rows for the category view and the bank view, and
 * loads such rows into a list widget. Both builders walk the nested maps, split each text with
 * splitVoiceText and ask the catalogue for names and favourites. fillVoiceList adds the rows in
 * list order, and voiceRow answers with an index into the list it is given, so look up in the rows
 * that were last filled in.
 */
#include "addons/maineditor/library/VoiceListRows.h"

#include "addons/common/librarylist/CLibraryList.h"
#include "console/buffers/VoiceBank.h"

#include <algorithm>
#include <tuple>

namespace {

const QString noVoiceName = QStringLiteral("---");
const QString noVoiceCategory = QStringLiteral("---");
constexpr unsigned mixingVoiceBank = VoiceBank_vst_kelta_keltb::MV;

bool isWritableVoiceBank(unsigned bank)
{
    return VoiceBank_vst_kelta_keltb::canStore(int(bank));
}

} // namespace

QString voiceNumberText(unsigned number)
{
    // Sixteen voices share a letter: number 17 gives 17 / 16 = 1 and 17 % 16 + 1 = 2, hence "18
    // (B-02)".
    return QString::asprintf("%u  (%c-%02u)", number + 1, char('A' + number / 16), number % 16 + 1);
}

VoiceText splitVoiceText(const QString& text)
{
    // An empty text still splits into one piece, so back() is valid. With more than one colon the
    // middle is dropped: "35:Lead:Soft" gives code 35 and name "Soft".
    const QStringList pieces = text.split(QLatin1Char(':'));
    VoiceText split;
    split.name = pieces.back();
    if (pieces.size() > 1) {
        bool read = false;
        const unsigned code = pieces.front().toUInt(&read, 10);
        split.category = read ? code : 0;
    }
    return split;
}

QList<VoiceListRow> categoryViewRows(const VoiceCatalog& catalog, const VoiceTexts& texts)
{
    struct Sorted {
        unsigned category;
        VoiceProgram voice;
        QString name;
    };
    QList<Sorted> sorted;
    for (auto bank = texts.cbegin(); bank != texts.cend(); ++bank)
        for (auto voice = bank->cbegin(); voice != bank->cend(); ++voice) {
            const VoiceText split = splitVoiceText(voice.value());
            // Tests that a code is present, not that it is non-zero, so a voice with code 0 gets a
            // row too.
            if (split.category)
                sorted.append({*split.category, {bank.key(), voice.key()}, split.name});
        }
    std::stable_sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
        return std::tie(a.category, a.voice.bank, a.voice.number) <
               std::tie(b.category, b.voice.bank, b.voice.number);
    });
    QList<VoiceListRow> rows;
    rows.reserve(sorted.size());
    for (const Sorted& entry : sorted) {
        QString bankName;
        // The result is not tested: unlike in the bank view, voices of a bank without a name stay
        // listed.
        catalog.bankName(entry.voice.bank, bankName);
        // The low four bits are the sub category: code 35 gives main 35 >> 4 = 2 and sub 35 & 15 =
        // 3.
        const unsigned main = entry.category >> 4;
        VoiceListRow row;
        row.voice = entry.voice;
        row.folder = catalog.categoryName(main);
        row.name = entry.name;
        row.texts = {catalog.subCategoryName(main, entry.category & 15), bankName,
                     voiceNumberText(entry.voice.number)};
        row.favorite = catalog.favorite(entry.voice.bank, entry.voice.number);
        row.checkable = entry.voice.bank != mixingVoiceBank;
        rows.append(row);
    }
    return rows;
}

QList<VoiceListRow> bankViewRows(const VoiceCatalog& catalog, const VoiceTexts& texts)
{
    QList<VoiceListRow> rows;
    for (auto bank = texts.cbegin(); bank != texts.cend(); ++bank) {
        QString bankName;
        if (!catalog.bankName(bank.key(), bankName))
            continue;
        for (auto voice = bank->cbegin(); voice != bank->cend(); ++voice) {
            const VoiceText split = splitVoiceText(voice.value());
            VoiceListRow row;
            row.voice = {bank.key(), voice.key()};
            row.folder = bankName;
            row.name = split.name.isEmpty() ? noVoiceName : split.name;
            row.texts = {voiceNumberText(voice.key()),
                         split.category ? catalog.categoryName(*split.category >> 4) : noVoiceCategory,
                         split.category ? catalog.subCategoryName(*split.category >> 4, *split.category & 15)
                                        : noVoiceCategory};
            row.group = VoiceBank_vst_kelta_keltb::bankType(int(bank.key()));
            row.folderFlag = isWritableVoiceBank(bank.key());
            row.favorite = catalog.favorite(bank.key(), voice.key());
            row.checkable = bank.key() != mixingVoiceBank;
            rows.append(row);
        }
    }
    return rows;
}

void fillVoiceList(CLibraryList_vst_kelta_keltb& list, const QList<VoiceListRow>& rows)
{
    list.clearItem();
    for (const VoiceListRow& row : rows)
        list.addItem(row.folder, row.name, row.texts, row.group, row.folderFlag, row.favorite, row.checkable);
    list.restoreCondition();
}

int voiceRow(const QList<VoiceListRow>& rows, const VoiceProgram& voice)
{
    const auto found =
        std::find_if(rows.cbegin(), rows.cend(), [&](const VoiceListRow& row) { return row.voice == voice; });
    return found != rows.cend() ? int(found - rows.cbegin()) : -1;
}
