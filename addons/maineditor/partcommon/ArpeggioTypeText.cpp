/*
 * Builds the name row for a type number, then the information text from that row. Off is answered
 * before any stored name is read; for other types the stored name is split at its colons, its
 * first field giving category and sub-category and its last the name. A failed lookup leaves a
 * placeholder or an empty text instead of ending the whole row.
 */
#include "addons/maineditor/partcommon/ArpeggioTypeText.h"

#include "console/memapi/J7RIMemAPI.h"

namespace PartCommon_vst_kelta_keltb {

namespace {

const QString NoArpeggioName = QStringLiteral("---");
const QString NoCategory = QStringLiteral("---");
const QString NoBank = QStringLiteral("---");
const QString NoNumber = QStringLiteral("-");
const QString OffName = QStringLiteral("Off");

constexpr int FirstUserArpeggio = 8192;
constexpr int SubCategoriesPerCategory = 16;

// Category, sub-category and name from a stored name "code:…:name".
void splitStoredName(const ArpeggioNameSource& names, const QString& stored, ArpeggioTypeText& text)
{
    // Keeping empty parts yields at least one field even for an empty string, so last() and
    // first() are valid.
    const QStringList fields = stored.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    text.name = fields.last().isEmpty() ? NoArpeggioName : fields.last();
    if (fields.size() < 2) {
        text.category = text.subCategory = NoCategory;
        return;
    }
    bool isNumber = false;
    unsigned code = fields.first().toUInt(&isNumber);
    if (!isNumber)
        code = 0;
    // Code 35 gives category 2 and sub-category 3; a first field that is no number counts as code
    // 0.
    const unsigned category = code / SubCategoriesPerCategory;
    if (names.categoryName(category, &text.category) != 0)
        text.category.clear();
    if (names.subCategoryName(category, code % SubCategoriesPerCategory, &text.subCategory) != 0)
        text.subCategory.clear();
}

} // namespace

int MemAPIArpeggioNames::bankName(unsigned bank, QString* name) const
{
    return m_memapi.MAPI_getArpeggioBankName(bank, name);
}

int MemAPIArpeggioNames::storedName(unsigned type, QString* name) const
{
    return m_memapi.MAPI_getArpeggioName(type, name);
}

int MemAPIArpeggioNames::categoryName(unsigned category, QString* name) const
{
    return m_memapi.MAPI_getArpeggioCategoryName(category, name);
}

int MemAPIArpeggioNames::subCategoryName(unsigned category, unsigned sub, QString* name) const
{
    return m_memapi.MAPI_getArpeggioSubCategoryName(category, sub, name);
}

std::optional<ArpeggioTypeText> arpeggioTypeText(const ArpeggioNameSource& names, int type)
{
    if (type < 0)
        return std::nullopt;
    ArpeggioTypeText text;
    const unsigned bank = type >= FirstUserArpeggio ? 1 : 0;
    // Type 8192 becomes number 1 of bank 1, while 8191 stays number 8191 of bank 0.
    const int number = type >= FirstUserArpeggio ? type - (FirstUserArpeggio - 1) : type;
    if (names.bankName(bank, &text.bank) != 0)
        text.bank = NoBank;
    if (type == 0) {
        text.name = OffName;
        text.category = text.subCategory = NoCategory;
        text.number = NoNumber;
        return text;
    }
    QString stored;
    // If this fails, name, category and sub-category stay empty, but bank and number are still
    // given.
    if (names.storedName(static_cast<unsigned>(type), &stored) == 0)
        splitStoredName(names, stored, text);
    text.number = QString::number(number);
    return text;
}

QString arpeggioInformationText(const ArpeggioTypeText& text, bool voiceMode, int part, int selection)
{
    QString information = voiceMode ? QStringLiteral("ARP%1\n").arg(selection + 1)
                                    : QStringLiteral("Part%1 - ARP%2\n").arg(part + 1).arg(selection + 1);
    // Names are appended, not passed through arg(), so a "%1" inside one stays as it is.
    information += QStringLiteral("  ") + text.category + QLatin1Char('\n');
    information += QStringLiteral("  ") + text.bank + QStringLiteral(" : ") + text.number + QLatin1Char('\n');
    information += QStringLiteral("  ") + text.name + QLatin1Char('\n');
    return information;
}

} // namespace PartCommon_vst_kelta_keltb
