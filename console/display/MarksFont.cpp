#include "console/display/MarksFont.h"

#include <QString>

#include <array>
#include <string_view>

namespace ConsoleDisplay_vst_kelta_keltb {

namespace {

// A mark and what stands for it. The marks a person reads in any font are
// written as such: the degree of a phase, the arrow of a connection, and
// the note values of a quantize (a quarter note is 480 clocks, the tick a
// triplet). The others keep the code points of the instrument's mark font.
struct Mark {
    char ascii;
    std::u16string_view text;
};

constexpr Mark marks[] = {
    {'~', u"\u00B0"}, {'\\', u"\u2192"}, {'#', u"1/4"},    {'$', u"1/8"},    {'%', u"1/16"},   {'&', u"1/32"},
    {'\'', u"T"},     {'!', u"\u00C5"}, {'"', u"\u00C7"}, {':', u"\u00F6"}, {';', u"\u00F5"}, {'<', u"\u00FA"},
    {'>', u"\u00FB"}, {'?', u"\u00FC"}, {'@', u"\u2020"}, {'^', u"\u00E6"}, {'`', u"\u00BF"}, {'{', u"\u20AC"},
    {'|', u"\u2039"}, {'}', u"\u203A"},
};

// Indexed by ASCII code; empty for a character that stays.
constexpr std::array<std::u16string_view, 128> makeTable()
{
    std::array<std::u16string_view, 128> table{};
    for (const Mark& mark : marks)
        table[static_cast<unsigned char>(mark.ascii)] = mark.text;
    return table;
}

constexpr std::array<std::u16string_view, 128> marksFontTable = makeTable();

} // namespace

void convertMarksFont(QString* text)
{
    if (text == nullptr)
        return;
    QString converted;
    converted.reserve(text->size());
    for (QChar const character : *text) {
        char16_t const code = character.unicode();
        const std::u16string_view mark = code < marksFontTable.size() ? marksFontTable[code] : std::u16string_view();
        if (mark.empty())
            converted.append(character);
        else
            converted.append(QStringView(mark));
    }
    *text = converted;
}

} // namespace ConsoleDisplay_vst_kelta_keltb
