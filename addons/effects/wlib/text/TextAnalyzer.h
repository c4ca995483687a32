#pragma once

// Typed values of the text edits: real numbers with an optional scale
// letter ("1.5k"), or MIDI note names ("C#-2" … "G8"). Analysis may rewrite
// the text in place and says whether it is acceptable; Convert gives its
// WLIB value. Numbers are read in the C locale's form whatever the process
// locale.

namespace WLib_vst_kelta_keltb {

class WTextAnalyzer {
public:
    virtual ~WTextAnalyzer() = default;
    virtual bool Analysis(char* text) = 0;
    virtual float Convert(const char* text) = 0;

    // Deletes every space (code 32) in place.
    static void RemoveSpace(char* text);
    // Upper-cases every character in place.
    static void ToUpper(char* text);
};

// Signs, digits and points, optionally ended by one of the scale letters
// n, m, k, M (not as the only character). The order of signs and points is
// not examined: conversion reads the longest leading number.
class WTextAnalyzerReal : public WTextAnalyzer {
public:
    bool Analysis(char* text) override;
    float Convert(const char* text) override;
};

// A note name (upper case after analysis) or else a real number of the
// upper-cased text.
class WTextAnalyzerMidi : public WTextAnalyzerReal {
public:
    bool Analysis(char* text) override;
    float Convert(const char* text) override;
};

extern const char kKVP_TextAnalyzerReal_IsDigit[];
extern const char kKVP_TextAnalyzerReal_IsLabel[];
// The 128 note names by MIDI note number, then a null entry.
extern const char* const kKVP_TextAnalyzerMidi_IsNoteNum[129];

} // namespace WLib_vst_kelta_keltb
