/*
 * Holds the translation data from the instrument's voice categories to the host's words, built on
 * the first call of instrumentCategories and then shared by reference. Small helpers make the
 * tables that recur: a single fixed answer, the catch-all "Other" and the woodwind lists. The rest
 * is one large literal in which each entry pairs six sub-category names with six table slots by
 * position. The texts are views of string literals, so they stay valid for the whole run.
 */
#include "vst/presets/CategoryTables.h"

namespace VstPresets_vst_kelta_keltb {

namespace {

// A table with a single host sub-category.
SubCategoryTable only(std::string_view subCategory, std::string_view character = {})
{
    // The lone alternative needs no keywords, because the first one is taken when nothing matches.
    // The views are stored as they come, so callers must pass text that lives as long as the
    // tables, as the literals below do.
    return {{subCategory, character, {}}};
}

// The table for sub-categories without a closer counterpart. It is built once, and each slot that
// uses it receives its own copy.
const SubCategoryTable& other()
{
    static const SubCategoryTable table = only("Other");
    return table;
}

// The orchestral woodwinds that both woodwind sub-categories name.
SubCategoryTable woodwinds()
{
    // "Other" stands first because the first alternative doubles as the fallback. With keyword
    // search "Fagotto Solo" gives "Bassoon"; without it the same voice gives "Other".
    return {
        {"Other", {}, {}},
        {"Oboe", {}, {"Oboe"}},
        {"Bassoon", {}, {"Bassoon", "Fagotto"}},
        {"Clarinet", {}, {"Clarinet"}},
        {"Engl. Horn", {}, {"English Horn"}},
    };
}

// Extends its own copy of the woodwind list, so the plain woodwind table stays without
// "Harmonica". The new entry is tried last. A voice "Harmonica" under "Reed / Pipe" also matches
// the keyword of the host category "Accordion", so with keyword search it ends up as "Accordion"
// with sub-category "Harmonica".
SubCategoryTable reedsAndPipes()
{
    SubCategoryTable table = woodwinds();
    table.push_back({"Harmonica", {}, {"Harmonica"}});
    return table;
}

// Order carries meaning in three ways. The table at index i belongs to the sub-category name at
// index i, so both lists must change together. The first alternative of a list is its fallback and
// is left without keywords. The later ones are tried from top to bottom and the first hit wins:
// under "Drums" a voice "GM Kit" becomes "GM Drum", although "Kit" would also fit "Drumset".
std::vector<InstrumentCategory> buildCategories()
{
    // Marks a slot without a host sub-category, for which mapVoiceCategory returns the host
    // category alone. That differs from other(), which yields the word "Other". It is used for
    // empty filler names and for some real ones, such as "No Assign" under "Organ".
    const std::nullopt_t none = std::nullopt;
    // Keywords match as case-sensitive parts of the voice name, not as whole words: "Tom" hits
    // "Toms" but not "Custom". The keywords of a host category apply to all sub-categories of its
    // entry, so a voice "Harp" in "Strings" becomes "Guitar/Plucked" under "Pizzicato" and
    // "Ensemble" alike, with sub-category "Harp" in the first case and "Section" in the second.
    return {
        {"Acoustic Piano",
         {"Acoustic", "Layer", "Modern", "Vintage", "Arpeggio", "No Assign"},
         {{"Piano", {}}},
         {only("A. Piano", "Acoustic"), only("Other", "Layer"), other(),
          SubCategoryTable{{"E. Grand", {}, {}}, {"A. Piano", "Acoustic", {"CP"}}}, other(), other()}},
        {"Keyboard",
         {"Electric Piano", "FM Piano", "Clavi", "Synth", "Arpeggio", "No Assign"},
         {{"Keyboard", {}}},
         {only("E. Piano", "Electric"), only("E. Piano", "Electric"),
          SubCategoryTable{{"Clavi", {}, {}}, {"Harpsichord", {}, {"psicohord"}}}, other(), other(),
          other()}},
        {"Organ",
         {"Tone Wheel", "Combo", "Pipe", "Synth", "Arpeggio", "No Assign"},
         {{"Organ", {}}, {"Accordion", {"Accordion"}}},
         {only("Electric"), only("Electric"),
          SubCategoryTable{{"Pipe", {}, {}}, {"Accordion", {}, {"Accordion"}}}, other(), other(), none}},
        {"Guitar",
         {"Acoustic", "Electric Clean", "Electric Distortion", "Synth", "Arpeggio", "No Assign"},
         {{"Guitar/Plucked", {}}},
         {only("A. Guitar", "Acoustic"), only("E. Guitar", "Electric|Clean"),
          only("E. Guitar", "Electric|Distorted"), other(), other(), other()}},
        {"Bass",
         {"Acoustic", "Electric", "Synth", "Arpeggio", "No Assign", ""},
         {{"Bass", {}}},
         {only("A. Bass", "Acoustic"), only("E. Bass", "Electric"), only("Synth Bass"), other(), other(),
          none}},
        {"Strings",
         {"Solo", "Ensemble", "Pizzicato", "Synth", "Arpeggio", "No Assign"},
         {{"Strings", {}}, {"Guitar/Plucked", {"Harp"}}},
         {SubCategoryTable{{"Other", "Acoustic", {}},
                           {"Cello", "Acoustic", {"Cello"}},
                           {"Viola", "Acoustic", {"Viola"}},
                           {"Violin", "Acoustic", {"Violin"}},
                           {"Bass", "Acoustic", {"Bass"}}},
          only("Section"), SubCategoryTable{{"Other", {}, {}}, {"Harp", {}, {"Harp"}}}, only("Synth"),
          other(), none}},
        {"Brass",
         {"Solo", "Brass Ensemble", "Orchestra", "Synth", "Arpeggio", "No Assign"},
         {{"Brass", {}}},
         {SubCategoryTable{{"Other", {}, {}},
                           {"French Horn", {}, {"Horn"}},
                           {"Trombone", {}, {"Tb", "Trombone"}},
                           {"Trumpet", {}, {"Tp", "Trumpet"}},
                           {"Tuba", {}, {"Tuba"}}},
          only("Section"), only("Section"), only("Synth"), other(), other()}},
        {"Sax / Woodwind",
         {"Saxophone", "Flute", "Woodwind", "Reed / Pipe", "Arpeggio", "No Assign"},
         {{"Woodwinds", {}}, {"Accordion", {"Harmonica"}}},
         {only("Saxophone"), only("Flute"), woodwinds(), reedsAndPipes(), other(), other()}},
        {"Synth Lead",
         {"Analog", "Digital", "Hip Hop", "Dance", "Arpeggio", "No Assign"},
         {{"Synth Lead", {}}},
         {only("Analog"), only("Digital"), other(), only("Arpeggio"), other(), none}},
        {"SynthPad/Choir",
         {"Analog", "Warm", "Bright", "Choir", "Arpeggio", "No Assign"},
         {{"Synth Pad", {}}},
         {only("Analog"), other(), only("Other", "Bright"), only("Synth Choir"), other(), other()}},
        {"Synth Comping",
         {"Analog", "Digital", "Fade", "Hook", "Arpeggio", "No Assign"},
         {{"Synth Comp", {}}},
         {only("Analog"), only("Digital"), other(), other(), other(), other()}},
        {"Chromatic Percussion",
         {"Mallet Percussion", "Bell", "Synth Bell", "Pitched Drum", "Arpeggio", "No Assign"},
         {{"Chromatic Perc", {}}},
         {only("Mallet"), only("Bell"), only("Bell"),
          SubCategoryTable{{"Other", {}, {}}, {"Timpani", {}, {"Timpani"}}}, other(), other()}},
        {"Drum / Percussion",
         {"Drums", "Percussion", "Synth", "Arpeggio", "No Assign", ""},
         {{"Drum&amp;Perc", {}}},
         {SubCategoryTable{{"Other", {}, {}},
                           {"GM Drum", {}, {"GM"}},
                           {"Drumset", {}, {"Kit"}},
                           {"Snare Drum", {}, {"Snare"}},
                           {"Toms", {}, {"Tom"}}},
          only("Percussion"), only("Other", "Electric"), other(), other(), none}},
        {"Sound Effect",
         {"Moving", "Ambient", "Nature", "Sci-Fi", "Arpeggio", "No Assign"},
         {{"Sound FX", {}}},
         {other(), other(), only("Nature"), other(), other(), other()}},
        {"Musical Effect",
         {"Moving", "Ambient", "Sweep", "Hit", "Arpeggio", "No Assign"},
         {{"Musical FX", {}}},
         {only("Motion"), other(), only("Sweeps"), only("Hits&amp;Stabs"), other(), other()}},
        {"Ethnic",
         {"Bowed", "Plucked", "Struck", "Blown", "Arpeggio", "No Assign"},
         {{"Ethnic", {}}},
         {SubCategoryTable{{"Other", {}, {}},
                           {"European", {}, {"Fiddle"}},
                           {"Asian", {}, {"Kemence", "Kemen Wet", "Yayli", "Kawala"}}},
          SubCategoryTable{{"Other", {}, {}},
                           {"European", {}, {"Baglama", "Bouzuki", "Banjo"}},
                           {"Asian",
                            {},
                            {"Kotoun", "Kanun", "Oud Tremolo Vel", "SazFeeze", "Sakura", "Nomad", "Tambura",
                             "Sitar MW", "Sitar", "Shamisen", "Koto"}},
                           {"African", {}, {"Mbira"}}},
          SubCategoryTable{{"Other", {}, {}},
                           {"Asian", {}, {"Santur", "Tabla Zone", "Dhol", "Khol"}},
                           {"African", {}, {"Udu", "Djembe"}}},
          SubCategoryTable{{"Other", {}, {}},
                           {"Asian", {}, {"Ney", "Zurna", "Pungi", "Shehnai 1", "Snake Charmer"}}},
          other(), other()}},
        {"Vocoder",
         {"No Assign", "", "", "", "", ""},
         {{"Other", {}}},
         {other(), none, none, none, none, none}},
        {"No Assign",
         {"No Assign", "", "", "", "", ""},
         {{"Other", {}}},
         {other(), none, none, none, none, none}},
    };
}

} // namespace

const std::vector<InstrumentCategory>& instrumentCategories()
{
    // The language runs this initialisation once even if several threads make the first call
    // together. The vector is const afterwards, so readers need no lock and may keep references
    // into it.
    static const std::vector<InstrumentCategory> categories = buildCategories();
    return categories;
}

} // namespace VstPresets_vst_kelta_keltb
