#include "addons/effects/wlib/text/TextAnalyzer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace WLib_vst_kelta_keltb;

namespace {

// What a text edit does with a typed text: the field's text (at most 255
// characters) analysed and, when accepted, converted in the same buffer.
void typeInto(WTextAnalyzer& analyzer, const uint8_t* data, size_t size)
{
    char buffer[256] = {};
    std::memcpy(buffer, data, std::min<size_t>(size, 255));
    if (analyzer.Analysis(buffer))
        analyzer.Convert(buffer);
}

} // namespace

// Reads the input as text typed into a value display, by the real-number
// and by the note-name rules.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WTextAnalyzerReal real;
    WTextAnalyzerMidi midi;
    typeInto(real, data, size);
    typeInto(midi, data, size);
    return 0;
}
