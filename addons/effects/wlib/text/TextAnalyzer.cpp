#include "addons/effects/wlib/text/TextAnalyzer.h"

#include "addons/effects/wlib/storage/NumberText.h"

#include <cstring>

namespace WLib_vst_kelta_keltb {

const char kKVP_TextAnalyzerReal_IsDigit[] = "+-0123456789.";
const char kKVP_TextAnalyzerReal_IsLabel[] = "nmkM";

// clang-format off
const char* const kKVP_TextAnalyzerMidi_IsNoteNum[129] = {
    "C-2", "C#-2", "D-2", "D#-2", "E-2", "F-2", "F#-2", "G-2", "G#-2", "A-2", "A#-2", "B-2",
    "C-1", "C#-1", "D-1", "D#-1", "E-1", "F-1", "F#-1", "G-1", "G#-1", "A-1", "A#-1", "B-1",
    "C0", "C#0", "D0", "D#0", "E0", "F0", "F#0", "G0", "G#0", "A0", "A#0", "B0",
    "C1", "C#1", "D1", "D#1", "E1", "F1", "F#1", "G1", "G#1", "A1", "A#1", "B1",
    "C2", "C#2", "D2", "D#2", "E2", "F2", "F#2", "G2", "G#2", "A2", "A#2", "B2",
    "C3", "C#3", "D3", "D#3", "E3", "F3", "F#3", "G3", "G#3", "A3", "A#3", "B3",
    "C4", "C#4", "D4", "D#4", "E4", "F4", "F#4", "G4", "G#4", "A4", "A#4", "B4",
    "C5", "C#5", "D5", "D#5", "E5", "F5", "F#5", "G5", "G#5", "A5", "A#5", "B5",
    "C6", "C#6", "D6", "D#6", "E6", "F6", "F#6", "G6", "G#6", "A6", "A#6", "B6",
    "C7", "C#7", "D7", "D#7", "E7", "F7", "F#7", "G7", "G#7", "A7", "A#7", "B7",
    "C8", "C#8", "D8", "D#8", "E8", "F8", "F#8", "G8",
    nullptr};
// clang-format on

namespace {

// The note number of a note name, or -1.
int noteNumber(const char* text)
{
    for (int note = 0; kKVP_TextAnalyzerMidi_IsNoteNum[note] != nullptr; ++note) {
        if (std::strcmp(text, kKVP_TextAnalyzerMidi_IsNoteNum[note]) == 0)
            return note;
    }
    return -1;
}

bool isOneOf(char c, const char* set)
{
    return c != '\0' && std::strchr(set, c) != nullptr;
}

} // namespace

void WTextAnalyzer::RemoveSpace(char* text)
{
    char* out = text;
    for (const char* in = text; *in != '\0'; ++in) {
        if (*in != ' ')
            *out++ = *in;
    }
    *out = '\0';
}

void WTextAnalyzer::ToUpper(char* text)
{
    for (char* c = text; *c != '\0'; ++c) {
        if (*c >= 'a' && *c <= 'z')
            *c = static_cast<char>(*c - 'a' + 'A');
    }
}

bool WTextAnalyzerReal::Analysis(char* text)
{
    RemoveSpace(text);
    std::size_t const length = std::strlen(text);
    if (length == 0)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        bool const scaleLetter = i == length - 1 && i > 0 && isOneOf(text[i], kKVP_TextAnalyzerReal_IsLabel);
        if (!scaleLetter && !isOneOf(text[i], kKVP_TextAnalyzerReal_IsDigit))
            return false;
    }
    return true;
}

float WTextAnalyzerReal::Convert(const char* text)
{
    double const number = parseLeadingNumber(text);
    std::size_t const length = std::strlen(text);
    double factor = 1.0;
    switch (length > 0 ? text[length - 1] : '\0') {
    case 'M':
        factor = 1000000.0;
        break;
    case 'k':
        factor = 1000.0;
        break;
    case 'm':
        factor = 0.001f;
        break;
    case 'n':
        factor = 0.000001f;
        break;
    default:
        break;
    }
    return static_cast<float>(number * factor);
}

bool WTextAnalyzerMidi::Analysis(char* text)
{
    RemoveSpace(text);
    ToUpper(text);
    return noteNumber(text) >= 0 || WTextAnalyzerReal::Analysis(text);
}

float WTextAnalyzerMidi::Convert(const char* text)
{
    int const note = noteNumber(text);
    return note >= 0 ? static_cast<float>(note) : WTextAnalyzerReal::Convert(text);
}

} // namespace WLib_vst_kelta_keltb
