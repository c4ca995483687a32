/*
 * Holds the fixed name tables for voice, arpeggio and waveform categories and banks, and looks
 * names up by position. Lookups go through two bounds-checked helpers or test the index
 * themselves, and answer null out of range. Callers take null as failure, so an empty string in a
 * table means something else: a valid index with no text. The returned pointers refer to string
 * constants and need no release.
 */
#include "console/names/NameTables.h"

#include <array>
#include <iterator>

namespace ConsoleNames_vst_kelta_keltb {

namespace {

// One row per main category: three forms of its name and a fixed number of sub-category slots.
struct VoiceCategory {
    const char* name;
    const char* medium;
    const char* shortName;
    // Unused slots are filled with "" because a slot left out would be a null pointer and read as
    // out of range.
    std::array<const char*, kVoiceSubCategories> subs;
};

// The row number is the category number, so the order must not change. Row 17 has an empty short
// name, which is a valid answer and not null.
constexpr VoiceCategory voiceCategories[kVoiceCategories] = {
    {"Acoustic Piano", "Piano", "Pn", {"Acoustic", "Layer", "Modern", "Vintage", "Arpeggio", kNoAssign}},
    {"Keyboard", "Keys", "Kb", {"Electric Piano", "FM Piano", "Clavi", "Synth", "Arpeggio", kNoAssign}},
    {"Organ", "Organ", "Or", {"Tone Wheel", "Combo", "Pipe", "Synth", "Arpeggio", kNoAssign}},
    {"Guitar", "Guitar", "Gt", {"Acoustic", "Electric Clean", "Electric Distortion", "Synth", "Arpeggio", kNoAssign}},
    {"Bass", "Bass", "Bs", {"Acoustic", "Electric", "Synth", "Arpeggio", kNoAssign, ""}},
    {"Strings", "String", "St", {"Solo", "Ensemble", "Pizzicato", "Synth", "Arpeggio", kNoAssign}},
    {"Brass", "Brass", "Br", {"Solo", "Brass Ensemble", "Orchestra", "Synth", "Arpeggio", kNoAssign}},
    {"Sax / Woodwind", "SaxWW", "SW", {"Saxophone", "Flute", "Woodwind", "Reed / Pipe", "Arpeggio", kNoAssign}},
    {"Synth Lead", "SynLd", "Ld", {"Analog", "Digital", "Hip Hop", "Dance", "Arpeggio", kNoAssign}},
    {"SynthPad/Choir", "Pads", "Pd", {"Analog", "Warm", "Bright", "Choir", "Arpeggio", kNoAssign}},
    {"Synth Comping", "SyCmp", "Sc", {"Analog", "Digital", "Fade", "Hook", "Arpeggio", kNoAssign}},
    {"Chromatic Percussion", "CPerc", "Cp", {"Mallet Percussion", "Bell", "Synth Bell", "Pitched Drum", "Arpeggio", kNoAssign}},
    {"Drum / Percussion", "Dr/Pc", "Dr", {"Drums", "Percussion", "Synth", "Arpeggio", kNoAssign, ""}},
    {"Sound Effect", "S.EFX", "Se", {"Moving", "Ambient", "Nature", "Sci-Fi", "Arpeggio", kNoAssign}},
    {"Musical Effect", "M.EFX", "Me", {"Moving", "Ambient", "Sweep", "Hit", "Arpeggio", kNoAssign}},
    {"Ethnic", "Ethnic", "Et", {"Bowed", "Plucked", "Struck", "Blown", "Arpeggio", kNoAssign}},
    {"Vocoder", "Vocoder", "Vc", {kNoAssign, "", "", "", "", ""}},
    {kNoAssign, kNoAssign, "", {kNoAssign, "", "", "", "", ""}},
};

constexpr const char* arpeggioBanks[] = {"Preset", "User"};
// Positions matter here too: "Hybrd" is 14 and "Cntr" is 15, the two categories that the
// sub-category lookup treats separately.
constexpr const char* arpeggioCategories[] = {"ApKb", "Organ", "GtPl", "GtMG", "Bass", "BaMG",  "Strng", "Brass", "RdPp",
                                              "Lead", "PdMe",  "CPrc", "DrPc", "Seq",  "Hybrd", "Cntr",  "NoAsg"};
constexpr unsigned kArpeggioSubCategories = 16;
constexpr const char* arpeggioGenres[kArpeggioSubCategories] = {"Rock", "PopRk", "Balad", "HipHp", "R&B-M", "R&B-C",
                                                                "Funk", "Tekno", "House", "D&B",   "Chill", "Jazz",
                                                                "Latin", "World", "Genrl", "NoAsg"};
// Categories 0 to 13 share the genre list. A category inserted before "Hybrd" would need this
// number raised as well.
constexpr unsigned kGenreCategories = 14;
// The sub-categories of the hybrid and control categories; the rest up to 16 are "NoAsg".
constexpr const char* hybridSubs[] = {"Comb", "Zone", "Z.Pad"};
constexpr const char* controlSubs[] = {"Filtr", "Exprs", "Pan", "Mod", "Pbend", "Asign", "Genrl"};
constexpr char kNoAsg[] = "NoAsg";

constexpr const char* waveBanks[] = {"Preset", "User Wave"};
constexpr const char* waveCategories[] = {"Ap", "Kb", "Cp", "Or", "Gt", "Ba", "St", "Br", "Rd",
                                          "Pi", "Vo", "Wv", "Me", "Se", "Pc", "Dr", "--"};

// The size comes from the array type, so the bound follows the table when entries are added. The
// index is unsigned, so a negative number converted to it is normally far too large and gives
// null.
template <typename T, std::size_t N> const T* at(const T (&table)[N], unsigned index)
{
    return index < N ? &table[index] : nullptr;
}

// Unwraps the extra pointer level for plain string tables, so callers get the text or null.
template <std::size_t N> const char* nameAt(const char* const (&table)[N], unsigned index)
{
    const char* const* found = at(table, index);
    return found == nullptr ? nullptr : *found;
}

} // namespace

const char* voiceCategoryName(unsigned main)
{
    const VoiceCategory* category = at(voiceCategories, main);
    return category == nullptr ? nullptr : category->name;
}

const char* voiceCategoryMediumName(unsigned main)
{
    const VoiceCategory* category = at(voiceCategories, main);
    return category == nullptr ? nullptr : category->medium;
}

const char* voiceCategoryShortName(unsigned main)
{
    const VoiceCategory* category = at(voiceCategories, main);
    return category == nullptr ? nullptr : category->shortName;
}

const char* voiceSubCategoryName(unsigned main, unsigned sub)
{
    const VoiceCategory* category = at(voiceCategories, main);
    // The null test comes first and guards the access to `subs`. Main 4 with sub 5 gives "", while
    // a sub-category past the last slot gives null.
    return category == nullptr || sub >= kVoiceSubCategories ? nullptr : category->subs[sub];
}

const char* arpeggioBankName(unsigned bank)
{
    return nameAt(arpeggioBanks, bank);
}

const char* arpeggioCategoryName(unsigned category)
{
    return nameAt(arpeggioCategories, category);
}

const char* arpeggioSubCategoryName(unsigned category, unsigned sub)
{
    // Both limits are tested first, so null from the tables below can only mean a slot without a
    // name of its own.
    if (category >= std::size(arpeggioCategories) || sub >= kArpeggioSubCategories)
        return nullptr;
    if (category < kGenreCategories)
        return arpeggioGenres[sub];
    const char* named = nullptr;
    // Category 14 with sub 2 gives "Z.Pad"; sub 3 is past the short table and falls back to
    // "NoAsg". Category 15 with sub 6 gives "Genrl".
    if (category == kGenreCategories)
        named = nameAt(hybridSubs, sub);
    else if (category == kGenreCategories + 1)
        named = nameAt(controlSubs, sub);
    // Category 16 matches neither branch, so each of its 16 sub-categories reads "NoAsg".
    return named == nullptr ? kNoAsg : named;
}

const char* waveBankName(unsigned bank)
{
    return nameAt(waveBanks, bank);
}

const char* waveCategoryName(unsigned category)
{
    // Index 16 gives "--", a real entry; 17 is the first index that gives null.
    return nameAt(waveCategories, category);
}

} // namespace ConsoleNames_vst_kelta_keltb
