/*
 * Builds at compile time the type, bank and category tables of five effect kinds: insertion,
 * insertion L, reverb, chorus and master. Each kind goes through the same steps: type descriptions
 * and parameter rows come first, values and templates are made from them, and typeSpecs and banks
 * join the results into the exported tables. The insertion kind is the source for others, since
 * chorus and master pick their types from it through index lists, so it has to be defined first.
 * Within a kind, descriptions, rows, banks and the categories' first types all share one type
 * numbering.
 */
#include "model/cma/specs/EffectSpecTables.h"

#include "model/cma/specs/EffectKindBuilder.h"
#include "model/cma/specs/InsertionRowSets.h"

namespace CMA_vst_kelta_keltb {

using namespace EffectKinds;
using namespace EffectRows;

namespace {

// An entry's position is its type number, which the two index lists, tremoloType, hvmFlangerType
// and the categories' first types repeat as plain numbers; inserting an entry in the middle means
// renumbering them all. The order must also match insertionRowSets(). Each entry holds the name,
// the bank MSB and LSB, the number of templates and their names, and that number has to agree with
// the names listed. Bank numbers need not rise: "Delay LR Stereo" with LSB 0x48 follows "Delay
// LCR" with 0x50.
constexpr std::array<TypeInfo, insertionTypeSum> insertionInfos{{
    {"Thru", {0x00, 0x00}, 1, {"No Template"}},
    {"QVL Hall", {0x01, 0x02}, 5, {"Basic", "Big Hall", "Backstage", "Light", "Gymnasium"}},
    {"QVL Room", {0x01, 0x12}, 4, {"Basic", "Open", "Wide", "Tight"}},
    {"QVL Stage", {0x01, 0x30}, 3, {"Basic", "Small", "Big"}},
    {"Cross Delay", {0x02, 0x00}, 4, {"Basic", "Short", "Long", "Very Long"}},
    {"Tempo Cross Delay",
     {0x02, 0x10},
     5,
     {"4beat Echo", "Dotted 8th Echo", "8beat Echo", "Triplet Echo", "2beat Echo"}},
    {"Tempo Delay Mono",
     {0x02, 0x20},
     9,
     {"4beat Echo", "Mono Out 4beat", "Dotted 8th Echo", "8beat Echo", "Mono Out Dot8", "Mono Out 8beat",
      "Triplet Echo", "Triplet Mono", "Analog Delay"}},
    {"Tempo Delay Stereo", {0x02, 0x28}, 4, {"4beat Echo", "Dotted 8th Echo", "8beat Echo", "Triplet Echo"}},
    {"Control Delay", {0x02, 0x30}, 1, {"Basic"}},
    {"Delay LR",
     {0x02, 0x40},
     10,
     {"Basic", "Mono", "Doubling", "Short", "Fast", "Long", "Very Long", "Analog Delay", "Ping Pong",
      "Bounce"}},
    {"Delay LCR", {0x02, 0x50}, 2, {"Bounce", "Analog Delay"}},
    {"Delay LR Stereo",
     {0x02, 0x48},
     7,
     {"Basic", "Doubling", "Short", "Fast", "Long", "Very Long", "Analog Delay"}},
    {"G Chorus", {0x03, 0x00}, 5, {"Basic", "Fast", "Deep", "Mist", "Bright"}},
    {"2 Modulator",
     {0x03, 0x10},
     9,
     {"Basic", "Fast", "Deep", "Mist", "Multi", "Panning Mod", "Vibrator", "Wonder", "Shimmer"}},
    {"QVL Chorus", {0x03, 0x20}, 5, {"Basic", "Fast", "Deep", "Slow", "Flangy"}},
    {"Symphonic", {0x03, 0x30}, 5, {"Basic", "Fast", "Deep", "Slow", "Analog"}},
    {"Ensemble Detune", {0x03, 0x40}, 4, {"Basic", "Soft Wide", "Deep Wide", "Stereo Sim"}},
    {"HVM Flanger", {0x04, 0x00}, 4, {"Basic", "Deep Mod1", "Deep Mod2", "Mad Mod"}},
    {"Classic Flanger", {0x04, 0x10}, 4, {"Basic", "Flange Chorus", "Psychedelic", "Jet"}},
    {"Tempo Flanger", {0x04, 0x20}, 5, {"Deep Mod", "Flange Chorus", "Metallic", "Psychedelic", "Jet"}},
    {"Dynamic Flanger", {0x04, 0x30}, 4, {"Follow", "Reverse", "Distorted", "Sync"}},
    {"HVM Phaser Mono", {0x05, 0x00}, 20, {"E Piano",    "Orange90",     "Two Phase",    "Deep Six",
                                           "Deep Eight", "Lite Eight",   "Deep Sweeper", "Orange100",
                                           "Red Twelve", "Blue Sixteen", "Clavi1",       "Clavi2",
                                           "E.Guitar1",  "E.Guitar2",    "E.Guitar3",    "Vibrato1",
                                           "Vibrato2",   "Vibrato3",     "Ambience1",    "Ambience2"}},
    {"HVM Phaser Stereo",
     {0x05, 0x10},
     15,
     {"Deep Sweeper", "E.Piano1", "E.Piano2", "Clavi1", "Clavi2", "E.Guitar1", "E.Guitar2", "E.Guitar3",
      "Deep Six", "Deep Eight", "Vibrato1", "Vibrato2", "Vibrato3", "Ambience1", "Ambience2"}},
    {"Tempo Phaser", {0x05, 0x20}, 2, {"Basic", "Deep Phase"}},
    {"Dynamic Phaser", {0x05, 0x30}, 3, {"Follow", "Reverse", "Light"}},
    {"Auto Pan", {0x06, 0x00}, 5, {"E Piano", "Smooth", "Oval", "Right Turn", "Super Slow"}},
    {"Tremolo", {0x06, 0x10}, 6, {"Fast", "Slow", "Super Fast", "Stereo Vibrato", "Spring", "Relax"}},
    {"Rotary Speaker", {0x06, 0x20}, 5, {"Basic", "Horn Mic", "Light", "Heavy Rotor", "Fast First"}},
    {"AMP Simulator 1",
     {0x07, 0x00},
     13,
     {"Stack1", "Stack2", "Twin Boost", "Old Amp", "Transistor", "Modern", "US-Clean", "J-Clean", "Fuzz",
      "Small Blues", "Buzzy Bottom", "Beat Crunch", "Beat Drive"}},
    {"AMP Simulator 2",
     {0x07, 0x10},
     8,
     {"Stack1", "Stack2", "Combo", "Crunch", "Hi Gain", "British", "Tube Drive", "Tube Clean"}},
    {"Comp Distortion",
     {0x07, 0x20},
     6,
     {"Basic", "Booster", "School Boy", "Detroit", "Long Lead", "80s Clean"}},
    {"Comp Distortion Delay",
     {0x07, 0x30},
     8,
     {"Hard1", "Hard2", "Grunge", "Voodoo", "Texas", "Rockabilly", "LA Session", "Thin Techno"}},
    {"HVM Compressor 376",
     {0x08, 0x00},
     16,
     {"Basic", "Comp Sustainer", "60sDrumKit", "Natural Kick", "Old Piano", "Valve Tone Bass", "Hard Basic",
      "Fast Atk + Boost", "Soft Atk + Boost", "Attack & Tight", "Hard Atk + Boost", "Vocal Comp 117x",
      "Unplugged", "Attack Comp", "Punchy Master", "Pinched"}},
    {"Classic Compressor",
     {0x08, 0x10},
     9,
     {"Basic", "Attack", "For Vintage Keys", "Pack Comp", "Gate", "Tight Pop Rhythm", "Cutting Comp",
      "Basic Bass", "Old Record Piano"}},
    {"Multi Band Comp",
     {0x08, 0x20},
     7,
     {"Basic", "Maximizer", "Wild", "Attacky", "Hard", "Hip Club", "Slap Bass(ch)"}},
    {"HVM Auto Wah", {0x0A, 0x00}, 3, {"Low", "High", "For Bass"}},
    {"HVM Touch Wah", {0x0A, 0x10}, 4, {"Follow", "Hi Q", "For Bass", "Reverse"}},
    {"HVM Pedal Wah", {0x0A, 0x20}, 2, {"Low", "High"}},
    {"Lo-Fi", {0x0B, 0x00}, 4, {"Lo-Fi", "Old Phone", "Overload", "Max Lo-Fi"}},
    {"Noisy", {0x0B, 0x10}, 3, {"Noisy", "Tremolo Noise", "Fuzz Noise"}},
    {"Digital Turntable", {0x0B, 0x20}, 3, {"Old Record1", "Old Record2", "Short Wave Radio"}},
    {"Ring Modulator", {0x0C, 0x00}, 4, {"Basic", "Slow", "Tremolo", "Crazy"}},
    {"Dynamic Ring Modulator", {0x0C, 0x10}, 4, {"Basic", "Metallic", "Sputter", "Sharp Edge"}},
    {"Dynamic Filter", {0x0C, 0x20}, 4, {"Basic", "HiPass", "LoPass", "Squish"}},
    {"Auto Synth", {0x0C, 0x30}, 3, {"Echo", "Space Walking", "Roboto Delay"}},
    {"Isolator", {0x0C, 0x40}, 3, {"Mid Only", "Near", "Flat"}},
    {"Slice", {0x0C, 0x50}, 4, {"Slice Beat", "8th Pan", "16th Mute", "Rock"}},
    {"Tech Modulation",
     {0x0C, 0x60},
     5,
     {"Star Train", "Numerator", "Active Dist", "Astonish", "Drift Armor"}},
    {"HVM EQ 501", {0x0D, 0x00}, 3, {"Flat", "Radio Speaker", "Dance Bd & Sn"}},
    {"Harmonic Enhancer", {0x0D, 0x10}, 3, {"Edge", "Hi Edge", "Mid Edge"}},
    {"Talking Modulator", {0x0D, 0x20}, 1, {"Basic"}},
    {"Damper Resonance", {0x0D, 0x30}, 1, {"Basic"}},
    {"Pitch Change",
     {0x0D, 0x40},
     8,
     {"Detune", "Oct Echo", "Octaver", "Plus 4th", "Minus 4th", "Oval", "Step Up", "Step Down"}},
    {"Early Reflection", {0x0D, 0x50}, 5, {"Close", "Far", "Reverse", "Gate", "70s Gate"}},
    {"Noise Gate+Comp+Eq", {0x0D, 0x70}, 1, {"Basic"}},
}};

// The position of "Tremolo" in insertionInfos.
constexpr uint16_t tremoloType = 26;
// One value per parameter slot, in slot order, for the first tremolo template, "Fast".
constexpr std::array<uint16_t, effectParameterSum> tremoloFast{83, 75, 0,  0,  0, 22, 64, 48,
                                                               64, 0,  38, 64, 7, 64, 1,  0};
// Each entry names a type, a template of that type and its values, here type 26 and template 0.
constexpr TemplateValues insertionGiven[] = {{tremoloType, 0, tremoloFast.data()}};

// These definitions build on one another: the values need the rows, and the templates need the
// descriptions, the values and the given list.
constexpr RowSets insertionRows = insertionRowSets();
constexpr auto insertionValues = middleValues(insertionRows);
constexpr auto insertionTemplates = templates<insertionInfos, insertionValues, insertionGiven>();
constexpr auto insertionOwnTemplates = ownTemplates<insertionTypeSum>();

// Chorus types 1..22 are insertion types without their dry/wet slot.
constexpr std::array<std::size_t, chorusTypeSum> chorusFromInsertion{
    0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 53};
// The number is an insertion type, not a chorus type. The same effect is chorus type 16.
constexpr uint16_t hvmFlangerType = 17;

// Names, banks and templates are taken over from the insertion entry, so chorus type 8 is "Delay
// LR" with bank 0x02, 0x40, which is insertion type 9. The loop starts at 1 because type 0 is
// called "No Effect" here instead of "Thru".
constexpr std::array<TypeInfo, chorusTypeSum> chorusInfos = [] {
    std::array<TypeInfo, chorusTypeSum> infos{};
    for (std::size_t type = 1; type < chorusTypeSum; ++type)
        infos[type] = insertionInfos[chorusFromInsertion[type]];
    infos[0] = TypeInfo{"No Effect", {0x00, 0x00}, 1, {"No Template"}};
    return infos;
}();

// Copies the insertion rows and then clears the dry/wet slot. That slot is 9 except for the
// flanger of insertion type 17, where slot 6 is cleared, so the test must use the insertion number
// and not the chorus number.
constexpr auto chorusRows = [] {
    std::array<std::array<EffectParameterSpec, effectParameterSum>, chorusTypeSum> rows{};
    for (std::size_t type = 0; type < chorusTypeSum; ++type) {
        std::size_t const insertion = chorusFromInsertion[type];
        rows[type] = insertionRows[insertion];
        rows[type][insertion == hvmFlangerType ? 6 : 9] = emptySlot();
    }
    return rows;
}();
// Computed from the chorus rows, not copied from the insertion values, so that the cleared slot is
// taken into account.
constexpr auto chorusValues = middleValues(chorusRows);
// C++ has no arrays of length zero, so a kind without given values passes one entry whose type
// 0xFFFF matches none of its types. The insertion L kind uses it too.
constexpr TemplateValues noValuesGiven[] = {{0xFFFF, 0, nullptr}};
constexpr auto chorusTemplates = templates<chorusInfos, chorusValues, noValuesGiven>();
constexpr auto chorusOwnTemplates = ownTemplates<chorusTypeSum>();

// The reverb's own halls, rooms and plate; its QVL types are the insertion
// ones without the dry/wet slot and with wider delays.
constexpr RowSet16 widenedQvl()
{
    // Starts from the insertion kind's rows and changes three slots: 9 is emptied, while 2 and 10
    // get delays from 0 to 127. Slots not named here keep what qvlReverb() put there, so a change
    // to that function reaches the reverb kind as well.
    RowSet16 rows = qvlReverb();
    rows.empty(9);
    rows.rows[2] = row("Initial Delay", 0, 127, Lists::L5);
    rows.rows[10] = row("Reverb Delay", 0, 127, Lists::L5);
    return rows;
}

// Fills slots 0 to 8 and leaves the rest empty. Hall and room differ just in the time list passed
// in. The callers' time name ends with a space, unlike the one in zebReverb, and is stored as
// written.
constexpr RowSet16 novzReverb(const char* timeName, const ValueNames* times)
{
    using namespace Lists;
    return RowSet16()
        .at(0, row(timeName, 0, 69, times))
        .at(1, row("Diffusion", 0, 10))
        .at(2, row("Initial Delay", 0, 127, L5))
        .at(3, row("HPF Cutoff", 0, 52, L3))
        .at(4, row("LPF Cutoff", 34, 60, L3))
        .at(5, row("Room Size", 0, 31))
        .at(6, row("High Ratio", 1, 10, D10))
        .at(7, row("Low Ratio", 1, 14, D10))
        .at(8, row("Decay", 0, 63));
}

constexpr RowSet16 zebReverb()
{
    // Differs from the widened rows in the reverb time alone, which gets the range 0 to 69 and its
    // own text list.
    RowSet16 rows = widenedQvl();
    rows.rows[0] = row("Reverb Time", 0, 69, Lists::L4);
    return rows;
}

constexpr RowSet16 spaceSimulator()
{
    RowSet16 rows = zebReverb();
    // Replaces slots 5 to 8 and 15 and keeps the others from zebReverb. at returns a reference to
    // the local row set, but the function returns by value, so the caller receives a copy.
    return rows.at(5, row("Width", 0, 104, Lists::L11))
        .at(6, row("Height", 0, 104, Lists::L11))
        .at(7, row("Depth", 0, 104, Lists::L11))
        .at(8, row("Wall Vary", 0, 30))
        .at(15, row("Space Type", 0, 1));
}

constexpr auto reverbRows = [] {
    // The order must follow reverbInfos: type 1 is the hall with list L25, type 4 the room with
    // L26, and type 9 the space simulator. Too many entries do not compile, but a missing one
    // would leave the last type with empty slots.
    RowSet16 const sets[reverbTypeSum] = {
        RowSet16(),
        novzReverb("Reverb Time ", Lists::L25),
        zebReverb(),
        widenedQvl(),
        novzReverb("Reverb Time ", Lists::L26),
        zebReverb(),
        widenedQvl(),
        zebReverb(),
        widenedQvl(),
        spaceSimulator(),
    };
    std::array<std::array<EffectParameterSpec, effectParameterSum>, reverbTypeSum> rows{};
    for (std::size_t type = 0; type < reverbTypeSum; ++type)
        rows[type] = sets[type].rows;
    return rows;
}();

constexpr std::array<TypeInfo, reverbTypeSum> reverbInfos{{
    {"No Effect", {0x00, 0x00}, 1, {"No Template"}},
    {"NOV-Z Hall", {0x01, 0x00}, 5, {"Basic", "Small Hall", "Clean", "Church", "Bright Hall"}},
    {"Zeb Hall", {0x01, 0x01}, 5, {"Basic", "Big Hall", "Backstage", "Ballad", "Light"}},
    {"QVL Hall", {0x01, 0x02}, 5, {"Basic", "Big Hall", "Backstage", "Light", "Gymnasium"}},
    {"NOV-Z Room", {0x01, 0x10}, 4, {"Basic", "Basement", "Garage", "Bedroom"}},
    {"Zeb Room", {0x01, 0x11}, 4, {"Basic", "Open", "Wide", "Tight"}},
    {"QVL Room", {0x01, 0x12}, 4, {"Basic", "Open", "Wide", "Tight"}},
    {"Zeb Plate", {0x01, 0x20}, 5, {"Basic", "Bright Vocal", "Smooth Vocal", "Short Bright", "Metal Splash"}},
    {"QVL Stage", {0x01, 0x30}, 3, {"Basic", "Small", "Big"}},
    {"Space Simulator",
     {0x01, 0x40},
     7,
     {"Tunnel", "Basement", "Canyon", "White Room", "Small Room", "Live Room", "3 Walls"}},
}};

// Values in the slot order of novzReverb: time 32, diffusion 10, initial delay 43, HPF 13, LPF 49,
// room size 29, high ratio 8, low ratio 7, decay 55. Each lies within its row's range, diffusion
// at the upper limit of 10. The zeros belong to the empty slots 9 to 15.
constexpr std::array<uint16_t, effectParameterSum> novzHallBasic{32, 10, 43, 13, 49, 29, 8, 7,
                                                                 55, 0,  0,  0,  0,  0,  0, 0};
// Type 1, template 0 is "Basic" of "NOV-Z Hall".
constexpr TemplateValues reverbGiven[] = {{1, 0, novzHallBasic.data()}};
constexpr auto reverbValues = middleValues(reverbRows);
constexpr auto reverbTemplates = templates<reverbInfos, reverbValues, reverbGiven>();
constexpr auto reverbOwnTemplates = ownTemplates<reverbTypeSum>();

// The master types are insertion types with their rows and templates.
constexpr std::array<std::size_t, masterTypeSum> masterFromInsertion{11, 31, 32, 34, 38, 41, 43, 45, 46};

// Unlike the chorus kind, type 0 is not replaced by a "No Effect" entry. Master type 0 is a real
// effect, "Delay LR Stereo", and a lookup that falls back to type 0 would land on it.
constexpr std::array<TypeInfo, masterTypeSum> masterInfos = [] {
    std::array<TypeInfo, masterTypeSum> infos{};
    for (std::size_t type = 0; type < masterTypeSum; ++type)
        infos[type] = insertionInfos[masterFromInsertion[type]];
    return infos;
}();

// The rows are copied unchanged, including any dry/wet slot. This is what allows the master types
// to use the insertion templates as they are.
constexpr auto masterRows = [] {
    std::array<std::array<EffectParameterSpec, effectParameterSum>, masterTypeSum> rows{};
    for (std::size_t type = 0; type < masterTypeSum; ++type)
        rows[type] = insertionRows[masterFromInsertion[type]];
    return rows;
}();

// The vocoder of the insertion L kind.
constexpr auto insertionLRows = [] {
    using namespace Lists;
    constexpr const char* bandNames[] = {"BPF1 Gain", "BPF2 Gain", "BPF3 Gain", "BPF4 Gain", "BPF5 Gain",
                                         "BPF6 Gain", "BPF7 Gain", "BPF8 Gain", "BPF9 Gain", "BPF10 Gain"};
    // Starts with every slot empty. Slot 8 is not filled below and stays that way.
    RowSet<insertionLParameterSum> vocoder;
    // Formant Offset passes 64 as its centre because row otherwise uses the minimum, as it does
    // for Formant Shift, whose centre becomes 62.
    vocoder.at(0, row("Formant Shift", 62, 66, V64))
        .at(1, row("Formant Offset", 1, 127, V64, 64))
        .at(2, row("Vocoder Attack", 0, 29, L8))
        .at(3, row("Vocoder Release", 0, 23, L9))
        .at(4, row("Gate Switch", 0, 1, OnOff))
        .at(5, row("Mic Gate Threshold", 55, 97, &effectDataAssignTableCompress))
        .at(6, row("HPF Freq", 27, 58, &effectDataAssignTableVocoHPFCutoffFrequency))
        .at(7, row("HPF Output Level", 0, 127))
        .dryWet()
        .at(10, row("Mic Level", 0, 127))
        .at(11, row("Inst Input Level", 0, 127))
        .at(12, row("Noise Input Level", 0, 127))
        .at(13, row("Output Level", 0, 127));
    // Band 0 goes to slot 14 and band 9 to slot 23, so the row set needs at least 24 slots; a
    // smaller one would fail to compile, since the access is evaluated at compile time. The gain
    // range 46 to 82 reaches 18 steps to either side of the centre 64.
    for (std::size_t band = 0; band < 10; ++band)
        vocoder.at(14 + band, row(bandNames[band], 46, 82, Gain, 64));
    // Type 0 has only empty slots and type 1 is the vocoder, in the order of insertionLInfos.
    return std::array<std::array<EffectParameterSpec, insertionLParameterSum>, insertionLTypeSum>{
        RowSet<insertionLParameterSum>().rows, vocoder.rows};
}();

constexpr std::array<TypeInfo, insertionLTypeSum> insertionLInfos{{
    {"Thru", {0x00, 0x00}, 1, {"---"}},
    {"Vocoder", {0x0D, 0x60}, 1, {"Basic"}},
}};
constexpr auto insertionLValues = middleValues(insertionLRows);
constexpr auto insertionLTemplates = templates<insertionLInfos, insertionLValues, noValuesGiven>();
constexpr auto insertionLOwnTemplates = ownTemplates<insertionLTypeSum>();

} // namespace

// The third argument supplies the templates, the fourth the descriptions they were built from, and
// the fifth says for each type which entry's templates it uses.
constinit const std::array<EffectTypeSpec, insertionTypeSum> insertionParameterSpecTable =
    typeSpecs<insertionInfos, insertionRows, insertionTemplates, insertionInfos, insertionOwnTemplates>();
// Has the same order as the spec table, so a position found by bank number is the type number
// there too.
constinit const std::array<EffectBank, insertionTypeSum> insertionTypeTable = banks(insertionInfos);
// The number is the first type of the category, and a category reaches up to the next one's first
// type: Delay covers 4 to 11. The numbers must rise, because searchCategory takes the last one
// that is not above the type.
constinit const EffectCategorySpec insertionCategoryTable[insertionCategorySum] = {
    {"---", "---", 0},         {"Reverb", "Rev", 1},  {"Delay", "Dly", 4},        {"Chorus", "Cho", 12},
    {"Flanger", "Flg", 17},    {"Phaser", "Pha", 21}, {"Trem&Rotary", "T&R", 25}, {"Distortion", "Dst", 28},
    {"Compressor", "Cmp", 32}, {"Wah", "Wah", 35},    {"Lo-Fi", "L-F", 38},       {"Tech", "Tec", 41},
    {"Misc", "Msc", 48},
};

constinit const std::array<EffectTypeSpec, insertionLTypeSum> insertionLParameterSpecTable =
    typeSpecs<insertionLInfos, insertionLRows, insertionLTemplates, insertionLInfos,
              insertionLOwnTemplates>();
constinit const std::array<EffectBank, insertionLTypeSum> insertionLTypeTable = banks(insertionLInfos);
constinit const EffectCategorySpec insertionLCategoryTable[insertionLCategorySum] = {
    {"---", "---", 0},
    {"Misc", "Msc", 1},
};

constinit const std::array<EffectTypeSpec, reverbTypeSum> reverbParameterSpecTable =
    typeSpecs<reverbInfos, reverbRows, reverbTemplates, reverbInfos, reverbOwnTemplates>();
constinit const std::array<EffectBank, reverbTypeSum> reverbTypeTable = banks(reverbInfos);
// Category 1 has no successor, so it takes in every type from 1 up, the space simulator included.
constinit const EffectCategorySpec reverbCategoryTable[reverbCategorySum] = {
    {"---", "---", 0},
    {"Reverb", "Rev", 1},
};

constinit const std::array<EffectTypeSpec, chorusTypeSum> chorusParameterSpecTable =
    typeSpecs<chorusInfos, chorusRows, chorusTemplates, chorusInfos, chorusOwnTemplates>();
constinit const std::array<EffectBank, chorusTypeSum> chorusTypeTable = banks(chorusInfos);
// First types are chorus numbers. The chorus list skips insertion types 8 and 20, so Chorus starts
// at 11 instead of 12, and Phaser at 19 instead of 21.
constinit const EffectCategorySpec chorusCategoryTable[chorusCategorySum] = {
    {"---", "---", 0},      {"Reverb", "Rev", 1},  {"Delay", "Dly", 4}, {"Chorus", "Cho", 11},
    {"Flanger", "Flg", 16}, {"Phaser", "Pha", 19}, {"Misc", "Msc", 22},
};

// Names and rows are the master kind's own arrays, but the templates are those of the insertion
// kind, reached through masterFromInsertion: master type 2 uses the templates of insertion type
// 32, "HVM Compressor 376". A change to an insertion template therefore shows up here too.
constinit const std::array<EffectTypeSpec, masterTypeSum> masterParameterSpecTable =
    typeSpecs<masterInfos, masterRows, insertionTemplates, insertionInfos, masterFromInsertion>();
constinit const std::array<EffectBank, masterTypeSum> masterTypeTable = banks(masterInfos);
// There is no "---" category, since type 0 is already a delay. Compressor covers types 2 and 3,
// which is why Lo-Fi starts at 4.
constinit const EffectCategorySpec masterCategoryTable[masterCategorySum] = {
    {"Delay", "Dly", 0}, {"Distortion", "Dst", 1}, {"Compressor", "Cmp", 2},
    {"Lo-Fi", "L-F", 4}, {"Tech", "Tec", 5},
};

} // namespace CMA_vst_kelta_keltb
