/*
 * Walks the type indices of an effect block and asks the memory API for the display text of each
 * type and of the category it belongs to. Category texts pass through a small table of short forms
 * before both parts are put together. It only reads from the memory API, and no display text is
 * kept between calls.
 */
#include "addons/maineditor/openers/EffectCategoryLabels.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/memapi/J7RIMemAPI.h"

#include <QPixmap>
#include <QStringList>

namespace MainEditor_vst_kelta_keltb {

namespace {

namespace Catalogue = ConsoleAddresses_vst_kelta_keltb;

// Category names shown in a short form, searched in this order by exact name.
struct EffectCategoryClip {
    const char* name;
    const char* shortForm;
};
// The names must equal the memory API's category texts to the letter, case included; a category
// that matches none is shown in full.
const EffectCategoryClip EffectCategoryClipTable[] = {
    {"Trem&Rotary", "T&R"},
    {"Distortion", "Dist"},
    {"Compressor", "Comp"},
};

constexpr short TypeIndex = Catalogue::Block::Effect::kTypeIndex;
constexpr short CategoryIndex = Catalogue::parameterNamed(Catalogue::effectBlockParam16Rows, "kCategoryIndex");

// Asks for the text of a given value, not of the block's current one, so labels can be made for
// types that are not selected. The picture the call also takes is dropped.
QString valueText(const J7RIMemAPI_vst_kelta_keltb& memapi, short element, short param, short channel, int value)
{
    QString text;
    QPixmap picture;
    memapi.MAPI_getDisplayStringForValue(channel, 0, &text, &picture, value, 0, element, param);
    return text;
}

QString clipped(const QString& category)
{
    for (const EffectCategoryClip& clip : EffectCategoryClipTable)
        if (category == QLatin1String(clip.name))
            return QString::fromLatin1(clip.shortForm);
    return category;
}

} // namespace

QString effectCategoryTypeLabels(const J7RIMemAPI_vst_kelta_keltb& memapi, short element, short channel)
{
    const int lowest = memapi.MAPI_getIndParamMin(element, TypeIndex, channel);
    const int highest = memapi.MAPI_getIndParamMax(element, TypeIndex, channel);
    QStringList labels;
    for (int type = lowest; type <= highest; ++type) {
        // The category comes back as a number, so it is turned into text as a value of the block's
        // category parameter, just as the type is of its own. A type in "Distortion" gets a label
        // starting with "Dist:".
        const int category = memapi.MAPI_getCategoryFromType(element, TypeIndex, channel, short(type));
        labels << clipped(valueText(memapi, element, CategoryIndex, channel, category)) + QLatin1Char(':') +
                      valueText(memapi, element, TypeIndex, channel, type);
    }
    return labels.join(QLatin1Char(';'));
}

} // namespace MainEditor_vst_kelta_keltb
