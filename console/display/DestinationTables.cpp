/*
 * Gives the text a destination shows when it stands for an effect parameter or one of three drum
 * values. Hand-written lists pair the model's parameter names with display texts; on first use a
 * DestinationTable resolves them by name against the model's effect tables into one flat array of
 * text pointers, indexed by type and position. The effect lookups turn a type and a parameter
 * number into a place in that array. Names without a partner in the model are collected rather
 * than treated as an error, and can be read back as one list.
 */
#include "console/display/DestinationTables.h"

#include "console/addresses/AddressCatalogue.h"
#include "model/cma/specs/EffectSpecTables.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

namespace ConsoleDisplay_vst_kelta_keltb {

namespace {

using CMA_vst_kelta_keltb::EffectParameterSpec;
using CMA_vst_kelta_keltb::EffectTypeSpec;
using ConsoleAddresses_vst_kelta_keltb::NumberRange;
namespace Effect = ConsoleAddresses_vst_kelta_keltb::Block::Effect;

// A named destination: a parameter of the effect type, by its name in the
// model's effect tables, and the text the destination shows. A trailing
// blank of a text belongs to it.
struct Destination {
    // Must equal the model's parameter name character for character, blanks and case included;
    // otherwise the entry ends up in the unmatched list and its text is not used.
    const char* parameter;
    // The table keeps this bare pointer, which suits the string literals used here because they
    // live as long as the program.
    const char* shown;
};

// The named destinations of an effect type, by the type's name in the
// model's effect tables; its other parameters are unnamed.
struct TypeDestinations {
    // Compared whole, so "Delay LR" does not also catch "Delay LR Stereo", which needs an entry of
    // its own.
    const char* type;
    // A view of one of the arrays below, without a copy; they have static storage, so it stays
    // valid. The order inside is free, since entries are found by name.
    std::span<const Destination> destinations;
};

// The named destinations of the insertion block types.
constexpr Destination qvlReverbs[] = {{"HPF Cutoff", "HPF Cutoff"},
                                      {"LPF Cutoff", "LPF Cutoff"},
                                      {"Dry/Wet Balance", "Dry/Wet "},
                                      {"ER/Rev Balance", "ER/Rev"},
                                      {"Feedback Level", "FB Level"}};
// This list, tempoDelays and delaysLr hold the same seven pairs for different types, so a text
// changed in one leaves the types of the others as they are.
constexpr Destination crossDelays[] = {{"Feedback Level", "FB Level"}, {"Feedback High Damp", "FB Hi Damp"},
                                       {"Dry/Wet Balance", "Dry/Wet"}, {"EQ Low Frequency", "EQ LoFreq"},
                                       {"EQ Low Gain", "EQ LoGain"},   {"EQ High Frequency", "EQ HiFreq"},
                                       {"EQ High Gain", "EQ HiGain"}};
// Serves both the mono and the stereo tempo delay; a change here shows in both.
constexpr Destination tempoDelays[] = {{"Feedback Level", "FB Level"}, {"Feedback High Damp", "FB Hi Damp"},
                                       {"Dry/Wet Balance", "Dry/Wet"}, {"EQ Low Frequency", "EQ LoFreq"},
                                       {"EQ Low Gain", "EQ LoGain"},   {"EQ High Frequency", "EQ HiFreq"},
                                       {"EQ High Gain", "EQ HiGain"}};
// Adds "Delay Time", "Transition Rate" and "Control Type" to the pairs of the other delays, the
// first two shown as plain "Time" and "Rate".
constexpr Destination controlDelay[] = {{"Delay Time", "Time"},
                                        {"Transition Rate", "Rate"},
                                        {"Feedback Level", "FB Level"},
                                        {"Feedback High Damp", "FB Hi Damp"},
                                        {"EQ Low Frequency", "EQ LoFreq"},
                                        {"EQ Low Gain", "EQ LoGain"},
                                        {"EQ High Frequency", "EQ HiFreq"},
                                        {"EQ High Gain", "EQ HiGain"},
                                        {"Dry/Wet Balance", "Dry/Wet"},
                                        {"Control Type", "Ctrl Type"}};
// Serves "Delay LR" and "Delay LR Stereo" and is matched against each; a name that one of them
// lacks is reported under that type alone.
constexpr Destination delaysLr[] = {{"Feedback Level", "FB Level"}, {"Feedback High Damp", "FB Hi Damp"},
                                    {"Dry/Wet Balance", "Dry/Wet"}, {"EQ Low Frequency", "EQ LoFreq"},
                                    {"EQ Low Gain", "EQ LoGain"},   {"EQ High Frequency", "EQ HiFreq"},
                                    {"EQ High Gain", "EQ HiGain"}};
// The pairs of delaysLr plus "Delay Level C"; a parameter of this type without a pair here shows
// by number.
constexpr Destination delayLcr[] = {{"Feedback Level", "FB Level"},       {"Delay Level C", "Level C"},
                                    {"Feedback High Damp", "FB Hi Damp"}, {"Dry/Wet Balance", "Dry/Wet"},
                                    {"EQ Low Frequency", "EQ LoFreq"},    {"EQ Low Gain", "EQ LoGain"},
                                    {"EQ High Frequency", "EQ HiFreq"},   {"EQ High Gain", "EQ HiGain"}};
// Names "PM Depth" where modulatedDelays names "LFO Depth"; the other ten pairs agree.
constexpr Destination gChorus[] = {
    {"LFO Speed", "LFO Speed"},        {"PM Depth", "PM Depth"},       {"Feedback Level", "FB Level"},
    {"EQ Low Frequency", "EQ LoFreq"}, {"EQ Low Gain", "EQ LoGain"},   {"EQ High Frequency", "EQ HiFreq"},
    {"EQ High Gain", "EQ HiGain"},     {"Dry/Wet Balance", "Dry/Wet"}, {"EQ Mid Frequency", "EQ MidFreq"},
    {"EQ Mid Gain", "EQ MidGain"},     {"EQ Mid Width", "EQ MidWidth"}};
// gChorus plus "AM Depth". A pair whose text equals its name is still needed: without it the
// parameter would show as "--- (prm n)", not by its model name.
constexpr Destination twoModulator[] = {
    {"LFO Speed", "LFO Speed"},         {"AM Depth", "AM Depth"},          {"PM Depth", "PM Depth"},
    {"Feedback Level", "FB Level"},     {"EQ Low Frequency", "EQ LoFreq"}, {"EQ Low Gain", "EQ LoGain"},
    {"EQ High Frequency", "EQ HiFreq"}, {"EQ High Gain", "EQ HiGain"},     {"Dry/Wet Balance", "Dry/Wet"},
    {"EQ Mid Frequency", "EQ MidFreq"}, {"EQ Mid Gain", "EQ MidGain"},     {"EQ Mid Width", "EQ MidWidth"}};
// Shared by "QVL Chorus" and "Tempo Flanger". Each type is searched separately, so the same name
// may sit at a different position in each.
constexpr Destination modulatedDelays[] = {
    {"LFO Speed", "LFO Speed"},        {"LFO Depth", "LFO Depth"},     {"Feedback Level", "FB Level"},
    {"EQ Low Frequency", "EQ LoFreq"}, {"EQ Low Gain", "EQ LoGain"},   {"EQ High Frequency", "EQ HiFreq"},
    {"EQ High Gain", "EQ HiGain"},     {"Dry/Wet Balance", "Dry/Wet"}, {"EQ Mid Frequency", "EQ MidFreq"},
    {"EQ Mid Gain", "EQ MidGain"},     {"EQ Mid Width", "EQ MidWidth"}};
// modulatedDelays without "Feedback Level". A name the type lacks would not disturb the other
// texts but would add a line to the unmatched list.
constexpr Destination symphonic[] = {{"LFO Speed", "LFO Speed"},         {"LFO Depth", "LFO Depth"},
                                     {"EQ Low Frequency", "EQ LoFreq"},  {"EQ Low Gain", "EQ LoGain"},
                                     {"EQ High Frequency", "EQ HiFreq"}, {"EQ High Gain", "EQ HiGain"},
                                     {"Dry/Wet Balance", "Dry/Wet"},     {"EQ Mid Frequency", "EQ MidFreq"},
                                     {"EQ Mid Gain", "EQ MidGain"},      {"EQ Mid Width", "EQ MidWidth"}};
// Covers the balance and the low and high EQ; whatever else the type has shows by number.
constexpr Destination ensembleDetune[] = {{"Dry/Wet Balance", "Dry/Wet"},
                                          {"EQ Low Frequency", "EQ LoFreq"},
                                          {"EQ Low Gain", "EQ LoGain"},
                                          {"EQ High Frequency", "EQ HiFreq"},
                                          {"EQ High Gain", "EQ HiGain"}};
// Text and name are equal throughout, so these pairs serve to mark the parameters as named.
constexpr Destination hvmFlanger[] = {{"Speed", "Speed"},       {"Manual", "Manual"}, {"Depth", "Depth"},
                                      {"Feedback", "Feedback"}, {"Spread", "Spread"}, {"Mix", "Mix"}};
// modulatedDelays with two more pairs, "Feedback High Damp" and "Analog Feel", the latter cut to
// "Analog".
constexpr Destination classicFlanger[] = {
    {"LFO Speed", "LFO Speed"},        {"LFO Depth", "LFO Depth"},      {"Feedback Level", "FB Level"},
    {"EQ Low Frequency", "EQ LoFreq"}, {"EQ Low Gain", "EQ LoGain"},    {"EQ High Frequency", "EQ HiFreq"},
    {"EQ High Gain", "EQ HiGain"},     {"Dry/Wet Balance", "Dry/Wet"},  {"EQ Mid Frequency", "EQ MidFreq"},
    {"EQ Mid Gain", "EQ MidGain"},     {"EQ Mid Width", "EQ MidWidth"}, {"Feedback High Damp", "FB Hi Damp"},
    {"Analog Feel", "Analog"}};
// "Threshold Level" and "Level Offset" show with the prefix "Dyna", as they do in the other
// dynamic lists below.
constexpr Destination dynamicFlanger[] = {
    {"Sensitivity", "Sensitivity"},     {"Feedback Level", "FB Level"},    {"Attack Time", "Atk Time"},
    {"Release Time", "Rel Time"},       {"Threshold Level", "Dyna Thrsh"}, {"Level Offset", "Dyna Level"},
    {"Dry/Wet Balance", "Dry/Wet"},     {"EQ Low Frequency", "EQ LoFreq"}, {"EQ Low Gain", "EQ LoGain"},
    {"EQ High Frequency", "EQ HiFreq"}, {"EQ High Gain", "EQ HiGain"}};
// The stereo list below has these five pairs and "Spread"; using that one for both types would
// report "Spread" as unmatched if the mono type has no such parameter.
constexpr Destination hvmPhaserMono[] = {{"Speed", "Speed"},
                                         {"Manual", "Manual"},
                                         {"Depth", "Depth"},
                                         {"Feedback", "Feedback"},
                                         {"Color", "Color"}};
constexpr Destination hvmPhaserStereo[] = {{"Speed", "Speed"}, {"Manual", "Manual"},
                                           {"Depth", "Depth"}, {"Feedback", "Feedback"},
                                           {"Color", "Color"}, {"Spread", "Spread"}};
// Has "Stage" where modulatedDelays has the three EQ Mid pairs.
constexpr Destination tempoPhaser[] = {
    {"LFO Speed", "LFO Speed"},        {"LFO Depth", "LFO Depth"},     {"Feedback Level", "FB Level"},
    {"EQ Low Frequency", "EQ LoFreq"}, {"EQ Low Gain", "EQ LoGain"},   {"EQ High Frequency", "EQ HiFreq"},
    {"EQ High Gain", "EQ HiGain"},     {"Dry/Wet Balance", "Dry/Wet"}, {"Stage", "Stage"}};
// The same eleven pairs as dynamicFlanger in another order, which makes no difference: the
// position comes from the model's table.
constexpr Destination dynamicPhaser[] = {
    {"Sensitivity", "Sensitivity"},     {"Level Offset", "Dyna Level"},    {"Feedback Level", "FB Level"},
    {"Attack Time", "Atk Time"},        {"Release Time", "Rel Time"},      {"Threshold Level", "Dyna Thrsh"},
    {"Dry/Wet Balance", "Dry/Wet"},     {"EQ Low Frequency", "EQ LoFreq"}, {"EQ Low Gain", "EQ LoGain"},
    {"EQ High Frequency", "EQ HiFreq"}, {"EQ High Gain", "EQ HiGain"}};
// Two depths, told apart by their prefix, and no "Dry/Wet Balance" pair.
constexpr Destination autoPan[] = {{"LFO Speed", "LFO Speed"},    {"L/R Depth", "L/R Depth"},
                                   {"F/R Depth", "F/R Depth"},    {"EQ Low Frequency", "EQ LoFreq"},
                                   {"EQ Low Gain", "EQ LoGain"},  {"EQ High Frequency", "EQ HiFreq"},
                                   {"EQ High Gain", "EQ HiGain"}, {"EQ Mid Frequency", "EQ MidFreq"},
                                   {"EQ Mid Gain", "EQ MidGain"}, {"EQ Mid Width", "EQ MidWidth"}};
// twoModulator without its feedback and balance pairs.
constexpr Destination tremolo[] = {{"LFO Speed", "LFO Speed"},    {"AM Depth", "AM Depth"},
                                   {"PM Depth", "PM Depth"},      {"EQ Low Frequency", "EQ LoFreq"},
                                   {"EQ Low Gain", "EQ LoGain"},  {"EQ High Frequency", "EQ HiFreq"},
                                   {"EQ High Gain", "EQ HiGain"}, {"EQ Mid Frequency", "EQ MidFreq"},
                                   {"EQ Mid Gain", "EQ MidGain"}, {"EQ Mid Width", "EQ MidWidth"}};
// The keys keep the model's wording, as in "Slow-Fast Time of R", while the text reads "Rotor
// Time". "R/H " ends in a blank and "RotorFast" has none inside; both are shown exactly as
// written.
constexpr Destination rotarySpeaker[] = {{"Rotor Speed Slow", "Rotor Slow"},
                                         {"Horn Speed Slow", "Horn Slow"},
                                         {"Rotor Speed Fast", "RotorFast"},
                                         {"Horn Speed Fast", "Horn Fast"},
                                         {"Slow-Fast Time of R", "Rotor Time"},
                                         {"Slow-Fast Time of H", "Horn Time"},
                                         {"Drive Rotor", "Drive R"},
                                         {"Drive Horn", "Drive H"},
                                         {"Rotor/Horn Balance", "R/H "},
                                         {"EQ Low Frequency", "EQ LoFreq"},
                                         {"EQ Low Gain", "EQ LoGain"},
                                         {"EQ High Frequency", "EQ HiFreq"},
                                         {"EQ High Gain", "EQ HiGain"},
                                         {"Speed Control", "Speed"}};
// The key is "Over Drive" here and in compDistortionDelay but "Drive" in ampSimulator2 and
// compDistortion; all four show "Overdrive".
constexpr Destination ampSimulator1[] = {{"Over Drive", "Overdrive"},
                                         {"Presence", "Presence"},
                                         {"Output Level", "Out Level"},
                                         {"Dry/Wet Balance", "Dry/Wet"}};
// Names "LPF Cutoff" where ampSimulator1 names "Presence".
constexpr Destination ampSimulator2[] = {{"Drive", "Overdrive"},
                                         {"LPF Cutoff", "LPF Cutoff"},
                                         {"Output Level", "Out Level"},
                                         {"Dry/Wet Balance", "Dry/Wet"}};
// "Drive" shows "Overdrive" here, while noisy, slice, harmonicEnhancer and talkingModulator show
// it as "Drive": a text belongs to a name within a type, not to the name alone.
constexpr Destination compDistortion[] = {{"Drive", "Overdrive"},         {"EQ Low Frequency", "EQ LoFreq"},
                                          {"EQ Low Gain", "EQ LoGain"},   {"LPF Cutoff", "LPF Cutoff"},
                                          {"Output Level", "Out Level"},  {"EQ Mid Frequency", "EQ MidFreq"},
                                          {"EQ Mid Gain", "EQ MidGain"},  {"EQ Mid Width", "EQ MidWidth"},
                                          {"Dry/Wet Balance", "Dry/Wet"}, {"Edge", "Edge"},
                                          {"Attack", "Attack"},           {"Release", "Release"},
                                          {"Threshold", "Threshold"},     {"Ratio", "Ratio"}};
// The feedback, damping and balance pairs read as in the delay lists; "Delay Mix" and "Compress"
// occur in this list alone.
constexpr Destination compDistortionDelay[] = {
    {"Over Drive", "Overdrive"},          {"Presence", "Presence"},       {"Output Level", "Out Level"},
    {"Feedback Level", "FB Level"},       {"Dry/Wet Balance", "Dry/Wet"}, {"Delay Mix", "Delay Mix"},
    {"Feedback High Damp", "FB Hi Damp"}, {"Compress", "Compress"}};
// Has "Input Level" where classicCompressor has "Threshold"; the other four pairs agree.
constexpr Destination hvmCompressor376[] = {{"Input Level", "In Level"},
                                            {"Output Level", "Out Level"},
                                            {"Ratio", "Ratio"},
                                            {"Attack", "Attack"},
                                            {"Release", "Release"}};
constexpr Destination classicCompressor[] = {{"Attack", "Attack"},
                                             {"Release", "Release"},
                                             {"Threshold", "Threshold"},
                                             {"Ratio", "Ratio"},
                                             {"Output Level", "Out Level"}};
// Three bands repeat the same four names, so the band prefix in the key is what keeps them apart;
// it shows as Lo, Mid or Hi. The release common to them drops its "Common".
constexpr Destination multiBandComp[] = {
    {"Low Attack", "Lo Atk"},         {"Low Threshold", "Lo Thr"},       {"Low Ratio", "Lo Ratio"},
    {"Low Gain", "Lo Gain"},          {"Mid Attack", "Mid Atk"},         {"Mid Threshold", "Mid Thr"},
    {"Mid Ratio", "Mid Ratio"},       {"Mid Gain", "Mid Gain"},          {"High Attack", "Hi Atk"},
    {"High Threshold", "HiThr"},      {"High Ratio", "Hi Ratio"},        {"High Gain", "Hi Gain"},
    {"Divide Freq Low", "Divide Lo"}, {"Divide Freq High", "Divide Hi"}, {"Common Release", "Release"}};
// "Resonance Offset" shows "Reso" here but "Reso " with a closing blank in hvmTouchWah, so folding
// the wah lists into one would change a shown text.
constexpr Destination hvmAutoWah[] = {
    {"Speed", "Speed"},           {"Bottom", "Bottom"},       {"Top", "Top"},
    {"Resonance Offset", "Reso"}, {"Overdrive", "Overdrive"}, {"Output", "Output"}};
// Both "Reso " and "Attack " end in a blank; trimming them changes what the lookup returns.
constexpr Destination hvmTouchWah[] = {
    {"Sensitivity", "Sensitivity"}, {"Bottom", "Bottom"},       {"Top", "Top"},
    {"Resonance Offset", "Reso "},  {"Overdrive", "Overdrive"}, {"Output", "Output"},
    {"Attack Offset", "Attack "}};
// hvmAutoWah with "Pedal Control" in place of "Speed".
constexpr Destination hvmPedalWah[] = {
    {"Pedal Control", "Pedal Ctrl"}, {"Bottom", "Bottom"},       {"Top", "Top"},
    {"Resonance Offset", "Reso"},    {"Overdrive", "Overdrive"}, {"Output", "Output"}};
// The full stop in "Sampling Freq. Ctrl" is part of the key and takes part in the comparison.
constexpr Destination loFi[] = {
    {"Sampling Freq. Ctrl", "Sample Frq"}, {"Word Length", "Word Lngth"},    {"Output Gain", "Gain"},
    {"Pre-LPF Cutoff", "PreCutoff"},       {"Pre-LPF Resonance", "PreReso"}, {"Dry/Wet Balance", "Dry/Wet"}};
// "LPF Frequency" shows "LPF Cutoff", the text other lists give to a parameter of that very name,
// so a shown text cannot be traced back to one model name.
constexpr Destination noisy[] = {{"Mod Depth", "Mod Depth"},
                                 {"Mod Speed", "Mod Speed"},
                                 {"Mod Feedback", "Mod FB"},
                                 {"Mod Mix Balance", "Mod Mix"},
                                 {"Drive", "Drive"},
                                 {"AM Speed", "AM Speed"},
                                 {"AM Depth", "AM Depth"},
                                 {"LPF Frequency", "LPF Cutoff"},
                                 {"LPF Resonance", "LPF Reso"},
                                 {"Dry/Wet Balance", "Dry/Wet"},
                                 {"EQ Frequency", "EQ Freq"},
                                 {"EQ Gain", "EQ Gain"},
                                 {"EQ Width", "EQ Width"}};
// Both LPF cutoffs lose the word "Cutoff": "Noise LPF" and "Dry LPF ", the second with a closing
// blank.
constexpr Destination digitalTurntable[] = {
    {"Click Level", "ClickLevel"},     {"Noise Mod Speed", "Noise Spd"},  {"Noise Mod Depth", "Noise Dpth"},
    {"Dry Send to Noise", "Dry Send"}, {"Noise LPF Cutoff", "Noise LPF"}, {"Noise LPF Q", "NoiseLPFQ"},
    {"Noise Level", "Noise Lvl"},      {"Dry Level", "Dry Level"},        {"Dry LPF Cutoff", "Dry LPF "}};
// The two OSC pairs show only "Coarse" and "Fine", without saying of what.
constexpr Destination ringModulator[] = {
    {"OSC Freq. Coarse", "Coarse"},     {"OSC Freq. Fine", "Fine"},        {"LFO Depth", "LFO Depth"},
    {"LFO Speed", "LFO Speed"},         {"HPF Cutoff", "HPF Cutoff"},      {"LPF Cutoff", "LPF Cutoff"},
    {"Dry/Wet Balance", "Dry/Wet"},     {"EQ Low Frequency", "EQ LoFreq"}, {"EQ Low Gain", "EQ LoGain"},
    {"EQ High Frequency", "EQ HiFreq"}, {"EQ High Gain", "EQ HiGain"}};
// The filter, balance and EQ pairs of ringModulator, with the sensitivity, attack, release,
// threshold and level pairs of dynamicFlanger in place of the OSC and LFO ones.
constexpr Destination dynamicRingModulator[] = {
    {"Sensitivity", "Sensitivity"}, {"HPF Cutoff", "HPF Cutoff"},       {"LPF Cutoff", "LPF Cutoff"},
    {"Attack Time", "Atk Time"},    {"Release Time", "Rel Time"},       {"Threshold Level", "Dyna Thrsh"},
    {"Level Offset", "Dyna Level"}, {"Dry/Wet Balance", "Dry/Wet"},     {"EQ Low Frequency", "EQ LoFreq"},
    {"EQ Low Gain", "EQ LoGain"},   {"EQ High Frequency", "EQ HiFreq"}, {"EQ High Gain", "EQ HiGain"}};
// "Attack Time" reads "AttckTime" here and "Atk Time" in the other dynamic lists, so a search for
// one text misses the other.
constexpr Destination dynamicFilter[] = {
    {"Sensitivity", "Sensitivity"},     {"Level Offset", "Dyna Level"},    {"Resonance", "Reso"},
    {"Attack Time", "AttckTime"},       {"Release Time", "Rel Time"},      {"Threshold Level", "Dyna Thrsh"},
    {"Dry/Wet Balance", "Dry/Wet"},     {"EQ Low Frequency", "EQ LoFreq"}, {"EQ Low Gain", "EQ LoGain"},
    {"EQ High Frequency", "EQ HiFreq"}, {"EQ High Gain", "EQ HiGain"}};
// The values for R have keys and texts of their own: "FB Level Ofst R" shows "FB Lvl R" beside "FB
// Level".
constexpr Destination autoSynth[] = {
    {"Mod Speed", "Mod Speed"},       {"Mod Depth", "Mod Depth"},      {"Mod Depth Ofst R", "Mod Dpth R"},
    {"HPF Frequency", "HPF Cutoff"},  {"LPF Frequency", "LPF Cutoff"}, {"Delay Level", "Delay Lvl"},
    {"Dry Mix Level", "Dry Mix Lvl"}, {"Feedback Level", "FB Level"},  {"FB Level Ofst R", "FB Lvl R"},
    {"AM Speed", "AM Speed"},         {"AM Depth", "AM Depth"}};
// The key has a small "off" in "On/off Switch"; the comparison minds case, so a capital there
// would be another name.
constexpr Destination isolator[] = {{"On/off Switch", "Switch"}, {"Low Level", "Low Level"},
                                    {"Mid Level", "Mid Level"},  {"High Level", "High Level"},
                                    {"Low Mute", "Low Mute"},    {"Mid Mute", "Mid Mute"},
                                    {"High Mute", "High Mute"}};
// "Pan AEG Min Level" and "Divide Min Level" drop their "Min" and show "Pan AEGLvl" and "Divide
// Lvl".
constexpr Destination slice[] = {{"Gate Time", "Gate Time"},
                                 {"Pan AEG Min Level", "Pan AEGLvl"},
                                 {"Pan Depth", "Pan Depth"},
                                 {"Divide Min Level", "Divide Lvl"},
                                 {"Drive", "Drive"},
                                 {"Dry/Wet Balance", "Dry/Wet"},
                                 {"EQ Low Frequency", "EQ LoFreq"},
                                 {"EQ Low Gain", "EQ LoGain"},
                                 {"EQ High Frequency", "EQ HiFreq"},
                                 {"EQ High Gain", "EQ HiGain"}};
// The key here is "Feedback Hi Damp", not "Feedback High Damp" as in the delay lists, though both
// show "FB Hi Damp".
constexpr Destination techModulation[] = {{"Mod Speed", "Mod Speed"},
                                          {"Mod Depth", "Mod Depth"},
                                          {"Mod Gain", "Mod Gain"},
                                          {"Mod Mix Balance", "Mod Mix"},
                                          {"Pre Mod HPF Cutoff", "HPF Cutoff"},
                                          {"Mod LPF Cutoff", "LPF Cutoff"},
                                          {"Mod LPF Resonance", "LPF Reso"},
                                          {"Dry/Wet Balance", "Dry/Wet"},
                                          {"Feedback Level", "FB Level"},
                                          {"FB Level Ofst R", "FB Lvl R"},
                                          {"Feedback Hi Damp", "FB Hi Damp"},
                                          {"FB Hi Damp Ofst R", "FB Hi DampR"}};
// The texts number the gains from 1 to 5 in list order, so "LSH G" shows "EQ1 Gain" and "HSH G"
// shows "EQ5 Gain".
constexpr Destination hvmEq501[] = {{"LSH G", "EQ1 Gain"},
                                    {"PEQ2 G", "EQ2 Gain"},
                                    {"PEQ3 G", "EQ3 Gain"},
                                    {"PEQ4 G", "EQ4 Gain"},
                                    {"HSH G", "EQ5 Gain"}};
constexpr Destination harmonicEnhancer[] = {
    {"HPF Cutoff", "HPF Cutoff"}, {"Drive", "Drive"}, {"Mix Level", "Mix Level"}};
constexpr Destination talkingModulator[] = {
    {"Vowel", "Vowel"}, {"Move Speed", "Move Spd"}, {"Drive", "Drive"}, {"Output Level", "Out Level"}};
constexpr Destination damperResonance[] = {{"Damper Control", "Damper"}};
// The two feedback texts differ in form, "FB Level 1" and "FB Lvl 2", so one cannot be made from
// the other by changing the digit.
constexpr Destination pitchChange[] = {{"Feedback Level 1", "FB Level 1"}, {"Feedback Level 2", "FB Lvl 2"},
                                       {"Dry/Wet Balance", "Dry/Wet"},     {"Pan 1", "Pan 1"},
                                       {"Output Level 1", "Out Lvl 1"},    {"Pan 2", "Pan 2"},
                                       {"Output Level 2", "Out Lvl 2"}};
// "Dry/Wet" has no closing blank here, unlike the same pair in qvlReverbs.
constexpr Destination earlyReflection[] = {{"Feedback Level", "FB Level"},
                                           {"HPF Cutoff", "HPF Cutoff"},
                                           {"LPF Cutoff", "LPF Cutoff"},
                                           {"Dry/Wet Balance", "Dry/Wet"}};
// Compressor, gate and EQ share this list; the prefixes Comp, Gate and EQ keep, for example, the
// two attacks apart.
constexpr Destination noiseGateCompEq[] = {
    {"Comp Attack", "Comp Atk"},          {"Comp Release", "Comp Rel"},
    {"Comp Threshold", "Comp Thrsh"},     {"Comp Ratio", "Comp Ratio"},
    {"Comp Output Level", "Comp OutLvl"}, {"EQ Low Frequency", "EQ LoFreq"},
    {"EQ Low Gain", "EQ LoGain"},         {"EQ High Frequency", "EQ HiFreq"},
    {"EQ High Gain", "EQ HiGain"},        {"Noise Gate Attack", "Gate Atk"},
    {"Noise Gate Release", "Gate Rel"},   {"Noise Gate Threshold", "Gate Thrsh"},
    {"EQ Mid Frequency", "EQ MidFreq"},   {"EQ Mid Gain", "EQ MidGain"},
    {"EQ Mid Width", "EQ MidWidth"}};

// Matched against the model's separate table of voice insertion types, not against the one the
// lists above go with.
constexpr Destination vocoder[] = {{"Formant Offset", "FrmOffs"},  {"Vocoder Attack", "VocoAtk"},
                                   {"Vocoder Release", "VocoRel"}, {"HPF Output Level", "HpfLvl"},
                                   {"Dry/Wet Balance", "Dry/Wet"}, {"Noise Input Level", "NoisLvl"}};

// The insertion block types with named destinations, by the model's type
// names; several types share one table.
constexpr TypeDestinations insertionBlockTypes[] = {
    {"QVL Hall", qvlReverbs},
    {"QVL Room", qvlReverbs},
    {"QVL Stage", qvlReverbs},
    {"Cross Delay", crossDelays},
    {"Tempo Cross Delay", crossDelays},
    {"Tempo Delay Mono", tempoDelays},
    {"Tempo Delay Stereo", tempoDelays},
    {"Control Delay", controlDelay},
    {"Delay LR", delaysLr},
    {"Delay LCR", delayLcr},
    {"Delay LR Stereo", delaysLr},
    {"G Chorus", gChorus},
    {"2 Modulator", twoModulator},
    {"QVL Chorus", modulatedDelays},
    {"Symphonic", symphonic},
    {"Ensemble Detune", ensembleDetune},
    {"HVM Flanger", hvmFlanger},
    {"Classic Flanger", classicFlanger},
    {"Tempo Flanger", modulatedDelays},
    {"Dynamic Flanger", dynamicFlanger},
    {"HVM Phaser Mono", hvmPhaserMono},
    {"HVM Phaser Stereo", hvmPhaserStereo},
    {"Tempo Phaser", tempoPhaser},
    {"Dynamic Phaser", dynamicPhaser},
    {"Auto Pan", autoPan},
    {"Tremolo", tremolo},
    {"Rotary Speaker", rotarySpeaker},
    {"AMP Simulator 1", ampSimulator1},
    {"AMP Simulator 2", ampSimulator2},
    {"Comp Distortion", compDistortion},
    {"Comp Distortion Delay", compDistortionDelay},
    {"HVM Compressor 376", hvmCompressor376},
    {"Classic Compressor", classicCompressor},
    {"Multi Band Comp", multiBandComp},
    {"HVM Auto Wah", hvmAutoWah},
    {"HVM Touch Wah", hvmTouchWah},
    {"HVM Pedal Wah", hvmPedalWah},
    {"Lo-Fi", loFi},
    {"Noisy", noisy},
    {"Digital Turntable", digitalTurntable},
    {"Ring Modulator", ringModulator},
    {"Dynamic Ring Modulator", dynamicRingModulator},
    {"Dynamic Filter", dynamicFilter},
    {"Auto Synth", autoSynth},
    {"Isolator", isolator},
    {"Slice", slice},
    {"Tech Modulation", techModulation},
    {"HVM EQ 501", hvmEq501},
    {"Harmonic Enhancer", harmonicEnhancer},
    {"Talking Modulator", talkingModulator},
    {"Damper Resonance", damperResonance},
    {"Pitch Change", pitchChange},
    {"Early Reflection", earlyReflection},
    {"Noise Gate+Comp+Eq", noiseGateCompEq},
};

// The voice insertion types.
constexpr TypeDestinations voiceInsertionTypes[] = {{"Vocoder", vocoder}};

// nameIn turns a parameter number into a row position by this range, while a row is as long as the
// model's sum. A longer range would let the last positions read from the next type's row, or past
// the end of the array for the last type; with these two checks the build stops instead.
static_assert(Effect::blockParameters.count() == CMA_vst_kelta_keltb::effectParameterSum);
static_assert(Effect::voiceInsertionParameters.count() == CMA_vst_kelta_keltb::insertionLParameterSum);

// The text each parameter of each type of one effect kind shows as a
// destination, the named ones matched by name against the model's table of
// the kind; built once, read only afterwards.
class DestinationTable {
public:
    // Reserves one empty place for each parameter of each type, then fills those that find a
    // partner. Rows of 16 for 3 types would make 48 places. Neither span is kept: what remains are
    // the text pointers and copies of the unmatched names.
    DestinationTable(std::span<const EffectTypeSpec> types, std::size_t parameters,
                     std::span<const TypeDestinations> named)
        : m_types(types.size()), m_parameters(parameters), m_shown(types.size() * parameters, nullptr)
    {
        // If a list names the same parameter twice, the later text replaces the earlier one.
        for (const TypeDestinations& entry : named) {
            // Takes the first type of that name; a second model type with the same name would stay
            // unnamed.
            auto const type = std::find_if(types.begin(), types.end(), [&](const EffectTypeSpec& spec) {
                return std::string_view(spec.name) == entry.type;
            });
            // An unknown type is noted once, by its name alone, and its whole list is skipped
            // because there is no row to fill.
            if (type == types.end()) {
                m_unmatched.emplace_back(entry.type);
                continue;
            }
            // The distance from the start of the model's table becomes the type number. Lookups
            // use the same number, so the order of the model's table is the numbering, not the
            // order of the lists here.
            for (const Destination& destination : entry.destinations)
                enter(static_cast<std::size_t>(type - types.begin()), *type, entry.type, destination);
        }
    }

    // The text of parameter `position` (from 0) of `type`; nullptr when unnamed.
    const char* shown(std::size_t type, std::size_t position) const
    {
        // Does no range check: `type` must be below types() and `position` below the row length.
        // With rows of 16, type 2 and position 5 read place 2 * 16 + 5 = 37.
        return m_shown[type * m_parameters + position];
    }

    // The bound that nameIn tests a type against before it calls shown().
    std::size_t types() const { return m_types; }

    // Refers into the table, so it is valid as long as the table is.
    const std::vector<std::string>& unmatched() const { return m_unmatched; }

private:
    // `type` and `spec` must belong together: `spec` supplies the names to search, `type` the row
    // that is written.
    void enter(std::size_t type, const EffectTypeSpec& spec, const char* typeName,
               const Destination& destination)
    {
        // The count comes from the table and not from the spec, so each type's parameter array
        // must hold at least that many entries.
        std::span<const EffectParameterSpec> const parameters(spec.parameters, m_parameters);
        auto const found =
            std::find_if(parameters.begin(), parameters.end(), [&](const EffectParameterSpec& parameter) {
                // Going through string_view compares characters; two bare char pointers would
                // compare addresses.
                return std::string_view(parameter.name) == destination.parameter;
            });
        // A miss is noted with its type, in the form "Delay LCR: Delay Level C", and no place is
        // written.
        if (found == parameters.end())
            m_unmatched.push_back(std::string(typeName) + ": " + destination.parameter);
        else
            m_shown[type * m_parameters + static_cast<std::size_t>(found - parameters.begin())] =
                destination.shown;
    }

    std::size_t m_types;
    // The row length of m_shown. enter() and shown() must multiply by the same value, or texts
    // would appear under other types.
    std::size_t m_parameters;
    // One row per type, row after row; nullptr marks a parameter without a text. The pointers own
    // nothing.
    std::vector<const char*> m_shown;
    // In the order of the named lists; empty when each type and parameter found its partner.
    std::vector<std::string> m_unmatched;
};

// The table is built on the first call. The language guarantees that a static local is initialised
// once even if threads arrive together, and later calls just return the reference.
const DestinationTable& insertionBlockTable()
{
    static const DestinationTable table(CMA_vst_kelta_keltb::insertionParameterSpecTable,
                                        CMA_vst_kelta_keltb::effectParameterSum, insertionBlockTypes);
    return table;
}

// Has its own model table and row length, so a type number of one table means nothing in the
// other.
const DestinationTable& voiceInsertionTable()
{
    static const DestinationTable table(CMA_vst_kelta_keltb::insertionLParameterSpecTable,
                                        CMA_vst_kelta_keltb::insertionLParameterSum, voiceInsertionTypes);
    return table;
}

// The text of a parameter in the range of an effect block's type parameters.
std::string nameIn(const DestinationTable& table, int type, int parameter, NumberRange parameters)
{
    // shown() relies on this test, since it checks nothing itself. A negative type is turned away
    // before the cast, which would make -1 a huge number.
    if (type < 0 || static_cast<std::size_t>(type) >= table.types() || !parameters.holds(parameter))
        return {};
    // Parameter numbers count from the start of the range, positions from 0: the range's first
    // parameter becomes position 0.
    auto const position = static_cast<std::size_t>(parameter - parameters.first);
    const char* shown = table.shown(static_cast<std::size_t>(type), position);
    // An unnamed parameter shows its number counted from 1, so position 4 gives "--- (prm 5)". A
    // caller can thus tell it from a type or parameter out of range, which gives an empty text.
    return shown != nullptr ? shown : "--- (prm " + std::to_string(position + 1) + ")";
}

} // namespace

// `type` is the row in the model's insertion table; `parameter` is a number within the block's
// range, not a position from 0.
std::string insertionBlockDestination(int type, int parameter)
{
    return nameIn(insertionBlockTable(), type, parameter, Effect::blockParameters);
}

// Table and range must be changed together: the voice table goes with the voice range, as the
// assertion on their lengths presumes.
std::string voiceInsertionDestination(int type, int parameter)
{
    return nameIn(voiceInsertionTable(), type, parameter, Effect::voiceInsertionParameters);
}

// Builds both tables if no lookup has done so yet, so it needs no earlier call. Entries of the
// insertion blocks come first, then those of the voice insertion.
std::vector<std::string> unmatchedDestinations()
{
    // A copy, so that appending the voice entries leaves the table's own list as it is.
    std::vector<std::string> unmatched = insertionBlockTable().unmatched();
    const std::vector<std::string>& voice = voiceInsertionTable().unmatched();
    unmatched.insert(unmatched.end(), voice.begin(), voice.end());
    return unmatched;
}

// Has no numbered fallback, unlike the effect lookups: 1 gives "reverb send", while -1 and 3 give
// an empty text.
std::string drumDestination(int index)
{
    constexpr const char* names[] = {"volume", "reverb send", "chorus send"};
    // The size is cast to int to keep the comparison signed; the bound follows the list when a
    // name is added.
    if (index < 0 || index >= static_cast<int>(std::size(names)))
        return {};
    return names[index];
}

} // namespace ConsoleDisplay_vst_kelta_keltb
