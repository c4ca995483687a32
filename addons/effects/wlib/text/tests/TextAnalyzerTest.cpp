/*
 * Checks that the analyzers accept the right texts and turn them into the right values, using
 * tables of typed input. Each row goes through expectTyped(), which gives Convert the same buffer
 * that Analysis may have rewritten, so the two steps are tested as one. The real-number table runs
 * twice, the second time under a comma locale, and the note table is checked for its length and a
 * few fixed entries.
 */
#include "addons/effects/wlib/text/TextAnalyzer.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

using namespace WLib_vst_kelta_keltb;

namespace {

struct Typed {
    const char* text;
    bool accepted;
    float value; // when accepted
};

// What a text edit does with typed text: analyse, then convert the same
// (possibly rewritten) buffer.
void expectTyped(WTextAnalyzer& analyzer, const Typed& typed)
{
    // Analysis edits in place, so it needs a writable copy. The zero fill and the limit of 255
    // leave a terminator even for a longer text.
    char buffer[256] = {};
    std::strncpy(buffer, typed.text, 255);
    bool const accepted = analyzer.Analysis(buffer);
    EXPECT_EQ(accepted, typed.accepted) << '"' << typed.text << '"';
    if (accepted && typed.accepted) {
        EXPECT_FLOAT_EQ(analyzer.Convert(buffer), typed.value) << '"' << typed.text << '"';
    }
}

// "+-5" and "--" are accepted because the order of signs is not examined, but no leading number
// can be read from them, hence 0.
const Typed realCases[] = {
    {"1.5k", true, 1500.0f},     {"1k5", false, 0},          {"1.5 kHz", false, 0},   {" 2 5 ", true, 25.0f},
    {"-3.25", true, -3.25f},     {"+7", true, 7.0f},         {"2M", true, 2000000.0f}, {"5m", true, 0.005f},
    {"3n", true, 3.0f * 0.000001f}, {"k", false, 0},         {"", false, 0},          {"   ", false, 0},
    {"1e3", false, 0},           {"1.2.3", true, 1.2f},      {"+-5", true, 0.0f},     {"--", true, 0.0f},
    {".5", true, 0.5f},          {"12,5", false, 0},         {"c3", false, 0},
};

TEST(TextAnalyzerTest, RealNumbersTakeAScaleLetterOnlyAtTheEnd)
{
    WTextAnalyzerReal analyzer;
    for (const Typed& typed : realCases)
        expectTyped(analyzer, typed);
}

TEST(TextAnalyzerTest, MidiTextsAreNoteNamesInAnyCaseOrNumbers)
{
    // "G#8" would be note 128, one past the table. "2m" is upper-cased to "2M" and so means
    // millions, while "1k" becomes "1K", which is no scale letter.
    const Typed cases[] = {
        {"c#-2", true, 1.0f}, {"G8", true, 127.0f}, {"C-2", true, 0.0f},  {"c3", true, 60.0f},
        {"C 0", true, 24.0f}, {"G#8", false, 0},    {"H3", false, 0},     {"64", true, 64.0f},
        {"2m", true, 2000000.0f}, {"1k", false, 0}, {"Db3", false, 0},
    };
    WTextAnalyzerMidi analyzer;
    for (const Typed& typed : cases)
        expectTyped(analyzer, typed);
}

TEST(TextAnalyzerTest, NoteTableNamesEveryOctaveFromMinusTwo)
{
    int count = 0;
    while (kKVP_TextAnalyzerMidi_IsNoteNum[count] != nullptr)
        ++count;
    EXPECT_EQ(count, 128);
    EXPECT_STREQ(kKVP_TextAnalyzerMidi_IsNoteNum[12], "C-1");
    EXPECT_STREQ(kKVP_TextAnalyzerMidi_IsNoteNum[24], "C0");
    EXPECT_STREQ(kKVP_TextAnalyzerMidi_IsNoteNum[60], "C3");
    EXPECT_STREQ(kKVP_TextAnalyzerMidi_IsNoteNum[127], "G8");
}

TEST(TextAnalyzerTest, NumbersReadAPointUnderACommaLocale)
{
    // Copied into a string because a later setlocale call may overwrite the text it points to.
    std::string const saved = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine";
    WTextAnalyzerReal analyzer;
    for (const Typed& typed : realCases)
        expectTyped(analyzer, typed);
    std::setlocale(LC_ALL, saved.c_str());
}

} // namespace
