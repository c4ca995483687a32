#include "console/display/MarksFont.h"

#include <QString>

#include <array>

namespace ConsoleDisplay_vst_kelta_keltb {

namespace {

struct Mark {
    char ascii;
    char16_t codePoint;
};

constexpr Mark marks[] = {
    {'!', 0x00C5}, {'"', 0x00C7}, {'#', 0x00C9}, {'$', 0x00D1}, {'%', 0x00D6}, {'&', 0x00DC}, {'\'', 0x00E1},
    {':', 0x00F6}, {';', 0x00F5}, {'<', 0x00FA}, {'>', 0x00FB}, {'?', 0x00FC}, {'@', 0x2020}, {'\\', 0x00BA},
    {'^', 0x00E6}, {'`', 0x00BF}, {'{', 0x20AC}, {'|', 0x2039}, {'}', 0x203A}, {'~', 0xFB01},
};

// Indexed by ASCII code; 0 for a character that stays.
constexpr std::array<char16_t, 128> makeTable()
{
    std::array<char16_t, 128> table{};
    for (const Mark& mark : marks)
        table[static_cast<unsigned char>(mark.ascii)] = mark.codePoint;
    return table;
}

constexpr std::array<char16_t, 128> marksFontTable = makeTable();

} // namespace

void convertMarksFont(QString* text)
{
    if (text == nullptr)
        return;
    QString converted;
    converted.reserve(text->size());
    for (QChar const character : *text) {
        char16_t const code = character.unicode();
        char16_t const mark = code < marksFontTable.size() ? marksFontTable[code] : 0;
        converted.append(mark != 0 ? QChar(mark) : character);
    }
    *text = converted;
}

} // namespace ConsoleDisplay_vst_kelta_keltb
