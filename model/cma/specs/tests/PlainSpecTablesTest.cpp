/*
 * Checks the plain parameter spec tables, both through the spec class and directly. PlainSpecs
 * lists each spec type with its table and block size, and SpecList::forEach hands a new instance
 * of each to a check, so the tests for well-formed rows and for reading names back cover the whole
 * list. The remaining tests pin particular rows with literal values: counts that need care, the
 * end of a block, lists shorter than their row, and names in the middle of a list. A new spec type
 * belongs in PlainSpecs, and the expected size has to change with it.
 */
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/ArpeggioSpecTables.h"
#include "model/cma/specs/EffectNodeSpecTables.h"
#include "model/cma/specs/MasterSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/specs/ParamSpecInterface.h"
#include "model/cma/specs/RemoteSpecTables.h"
#include "model/cma/specs/SystemSpecTables.h"
#include "model/cma/specs/WaveSpecTables.h"

#include "SpecTableChecks.h"

#include <cstddef>

using namespace CMA_vst_kelta_keltb;
using namespace SpecTableChecks;

namespace {

// A list of spec types; each check gets a fresh instance of every one in turn.
template <typename... Specs> struct SpecList {
    // Counts entries, so a spec type listed twice would count twice.
    static constexpr std::size_t size = sizeof...(Specs);

    // Expands to one withFresh call per listed type, run from left to right because the fold uses
    // the comma operator. All the calls get the same check object, so anything it stores carries
    // over from one spec to the next.
    template <typename Check> static void forEach(Check check) { (withFresh<Specs>(check), ...); }

private:
    // Takes the check by reference so that forEach's one copy serves all the specs. Its call
    // operator has to accept every listed type, which is why the tests pass lambdas with an auto
    // parameter.
    template <typename Spec, typename Check> static void withFresh(Check& check)
    {
        // Lives for this call only, so a check that changes the state of its spec cannot affect
        // the next one. Every listed type must be default-constructible.
        Spec spec;
        check(spec);
    }
};

// The plain spec instances of the model, each over its table and block size.
using PlainSpecs = SpecList<ParamSpecInterface<unsigned short, &waveCommonParam16Spec, 2>,
                              ParamSpecInterface<unsigned char, &waveKeybankParam8Spec, 19>,
                              ParamSpecInterface<unsigned short, &waveKeybankParam16Spec, 6>,
                              ParamSpecInterface<unsigned int, &waveKeybankParam32Spec, 9>,
                              ParamSpecInterface<unsigned char, &ADD::commonParam8Spec, 7>,
                              ParamSpecInterface<unsigned char, &ADD::elementParam8Spec, 1>,
                              ParamSpecInterface<unsigned char, &ADD::partParam8Spec, 9>,
                              ParamSpecInterface<unsigned char, &ADD::voiceParam8Spec, 7>,
                              ParamSpecInterface<unsigned char, &ADD::perfParam8Spec, 5>,
                              ParamSpecInterface<unsigned char, &ADD::multiParam8Spec, 6>,
                              ParamSpecInterface<unsigned char, &ADD::demoParam8Spec, 1>,
                              ParamSpecInterface<unsigned char, &ADD::masterParam8Spec, 10>,
                              ParamSpecInterface<unsigned char, &ADD::remoteParam8Spec, 4>,
                              ParamSpecInterface<unsigned char, &ADD::utilityParam8Spec, 6>,
                              ParamSpecInterface<unsigned char, &ADD::systemParam8Spec, 14>,
                              ParamSpecInterface<unsigned char, &ADD::hvmMonitorParam8Spec, 11>,
                              ParamSpecInterface<unsigned char, &ADD::hvmParam8Spec, 3>,
                              ParamSpecInterface<unsigned char, &ADD::bypassParam8Spec, 4>,
                              ParamSpecInterface<unsigned char, &ADD::dialogResultParam8Spec, 1>,
                              ParamSpecInterface<unsigned char, &ADD::tempoParam8Spec, 1>,
                              ParamSpecInterface<unsigned short, &ADD::tempoParam16Spec, 1>,
                              ParamSpecInterface<unsigned char, &ADD::favoriteParam8Spec, 4>,
                              ParamSpecInterface<unsigned char, &arpeggioCommonParam8Spec, 7>,
                              ParamSpecInterface<unsigned short, &arpeggioCommonParam16Spec, 1>,
                              ParamSpecInterface<unsigned char, &arpeggioCommonFlagParam8Spec, 2>,
                              ParamSpecInterface<unsigned char, &arpeggioPartParam8Spec, 40>,
                              ParamSpecInterface<unsigned short, &normalArpeggioPartParam16Spec, 6>,
                              ParamSpecInterface<unsigned char, &arpeggioPartFlagParam8Spec, 2>,
                              ParamSpecInterface<unsigned char, &multiCommonParam8Spec, 41>,
                              ParamSpecInterface<unsigned char, &multiPartVoiceSpec, 3>,
                              ParamSpecInterface<unsigned char, &multiPartParam8Spec, 58>,
                              ParamSpecInterface<unsigned char, &multiPartEqParam8Spec, 7>,
                              ParamSpecInterface<unsigned char, &audioInputPartParam8Spec, 8>,
                              ParamSpecInterface<unsigned char, &effectReverbParam8Spec, 2>,
                              ParamSpecInterface<unsigned char, &effectChorusParam8Spec, 3>,
                              ParamSpecInterface<unsigned char, &effectMasterParam8Spec, 1>,
                              ParamSpecInterface<unsigned char, &masterEqParam8Spec, 18>,
                              ParamSpecInterface<unsigned char, &systemParam8Spec, 55>,
                              ParamSpecInterface<unsigned short, &systemParam16Spec, 1>,
                              ParamSpecInterface<unsigned char, &systemSeqParam8Spec, 7>,
                              ParamSpecInterface<unsigned char, &systemAudioInputPartParam8Spec, 7>,
                              ParamSpecInterface<unsigned char, &systemMicroTuningParam8Spec, 12>,
                              ParamSpecInterface<unsigned char, &systemQuickSetupParam8Spec, 2>,
                              ParamSpecInterface<unsigned char, &systemRemoteParam8Spec, 5>,
                              ParamSpecInterface<unsigned char, &masterCommonParam8Spec, 8>,
                              ParamSpecInterface<unsigned char, &masterZoneParam8Spec, 33>,
                              ParamSpecInterface<unsigned char, &remoteCommonParam8Spec, 2>,
                              ParamSpecInterface<unsigned char, &remoteControllerParam8Spec, 2>>;

TEST(PlainSpecTables, TheModelHasFortyEightPlainInstances)
{
    // Guards the list itself: if an entry were dropped from PlainSpecs, the tests that loop over
    // it would still pass with one table fewer. Adding or removing an instance means changing this
    // number too.
    EXPECT_EQ(PlainSpecs::size, 48u);
}

// The limits of every row of a spec are in order and every row is named.
template <typename T> void checkRowsWellFormed(ModelSrv_vst_kelta_keltb::ParameterSpecInterface<T>& s)
{
    // Runs to the block size of the spec, not to the length of the table behind it. Records past
    // the block, such as the sixth in ADD::perfParam8Spec, are not visited.
    for (uint16_t p = 0; p < s.parameterSum(); ++p) {
        SCOPED_TRACE(s.parameterName(p, 255));
        // A parameter index outside the block reads as an empty name, so an empty name inside it
        // would make a real row look absent.
        EXPECT_NE(s.parameterName(p, 255)[0], '\0');
        // Equal limits are allowed: "EQ Low-Mid Shape" in masterEqParam8Spec runs from 1 to 1.
        EXPECT_LE(s.minimum(p), s.maximum(p));
        // Together with the next check this keeps the initial value inside the limits. The center
        // has no such rule: "Pan" in multiCommonParam8Spec has limits of 1 and 127 and a center of
        // 0.
        EXPECT_LE(s.minimum(p), s.initial(p));
        EXPECT_LE(s.initial(p), s.maximum(p));
    }
}

TEST(PlainSpecTables, EveryRowIsWellFormed)
{
    // A function template cannot be passed as an argument without fixing its type, so a generic
    // lambda wraps it. It is instantiated for each spec type, and T is then deduced from the
    // interface that the spec derives from.
    PlainSpecs::forEach([](auto& spec) { checkRowsWellFormed(spec); });
}

TEST(PlainSpecTables, EveryNamedValueReadsBackThroughItsName)
{
    PlainSpecs::forEach([](auto& spec) { checkRoundTrips(spec); });
}

// Rows whose count is not the width of their range.
TEST(PlainSpecTables, CountsThatDifferFromTheRange)
{
    // The limits hold 127 values but the count is 128, so the last counted position, 127, stands
    // for 128, one past the maximum. Code that walks the count must cope with a position that has
    // no name.
    EXPECT_EQ(multiCommonParam8Spec[31].count, 128u); // "Split Point" 1..127
    EXPECT_EQ(ADD::multiParam8Spec[5].count, 128u);   // "Current Transmit Channel"
    // The limits hold 3000 - 50 + 1 = 2951 values, two more than the count. The last counted
    // position, 2948, therefore stands for 2998 and not for the maximum.
    EXPECT_EQ(ADD::tempoParam16Spec[0].count, 2949u); // "Internal Tempo" 50..3000
    // A range from 0 to the largest 32-bit number holds 4294967296 values, which 32 bits cannot
    // express; the count is one less. A loop that runs a 32-bit counter up to and including such a
    // maximum never ends.
    EXPECT_EQ(waveKeybankParam32Spec[4].count, 4294967295u);
    EXPECT_EQ(waveKeybankParam32Spec[4].maximum, 4294967295u);
    // This count does equal the width of its range: the tempo row runs from 5 to 300, and 300 - 5
    // + 1 = 296.
    EXPECT_EQ(arpeggioCommonParam16Spec[0].count, 296u);
    EXPECT_EQ(normalArpeggioPartParam16Spec[0].count, 8448u);
    // 65536 does not fit in 16 bits, so the count needs a wider type than the 16-bit values it
    // counts. The row is read straight from its table, since PlainSpecs has no instance over it.
    EXPECT_EQ(drumArpeggioPartParam16Spec[0].count, 65536u);
}

TEST(PlainSpecTables, TheBlockEndsAtItsSize)
{
    // The size argument decides where the block ends, not the table: ADD::perfParam8Spec has a
    // sixth record, but this spec answers for the first five only.
    ParamSpecInterface<unsigned char, &ADD::perfParam8Spec, 5> perf;
    EXPECT_EQ(perf.parameterSum(), 5);
    EXPECT_EQ(perf.sum(5), 0u); // the sixth record lies beyond the block
    // Reading the table directly still reaches that record, which shows that the zero above comes
    // from the block size and not from a short table.
    EXPECT_STREQ(ADD::perfParam8Spec[5].name, "Store Compare Flag");
}

TEST(PlainSpecTables, ConversionsStayInsideShortLists)
{
    ParamSpecInterface<unsigned char, &multiCommonParam8Spec, 41> multi;
    // The spec adds the row's minimum of 1 to the position and uses the resulting value to pick
    // the name. Position 127 becomes 128, which has no name; 126 becomes 127, "G  8"; and 0
    // becomes 1, "C#-2".
    EXPECT_STREQ(multi.nameFromIndex(31, 255, 0, 127), ""); // one past "G  8"
    EXPECT_STREQ(multi.nameFromIndex(31, 255, 0, 126), "G  8");
    EXPECT_STREQ(multi.nameFromIndex(31, 255, 0, 0), "C#-2");

    ParamSpecInterface<unsigned char, &ADD::multiParam8Spec, 6> add;
    // Both numbers are below the row's count of 128, but only 16 has a name. For 100 the spec has
    // to answer with empty text and must not read beyond the list.
    const unsigned char off = 16, beyond = 100;
    EXPECT_STREQ(add.nameFromValue(5, 255, 0, off), "off");
    EXPECT_STREQ(add.nameFromValue(5, 255, 0, beyond), "");
    unsigned char value = 0;
    // Text is matched against the names and is not parsed as a number, so "17" fails even though
    // 17 is below the count.
    EXPECT_FALSE(add.valueFromName(5, 255, 0, "17", &value));
}

// Reads the tables directly instead of through a spec, so a record past a block's size can be
// checked as well: row 5 of ADD::perfParam8Spec appears below although its spec has five rows. The
// view calls bring rows of 8-bit and 16-bit tables into one form, so a single array can hold them
// all.
TEST(PlainSpecTables, RowsHoldTheirFields)
{
    // The columns after the row are its name, minimum, maximum, center, initial value and the
    // names expected at the minimum and at the maximum. Two nullptr entries stand for a row with
    // no names to compare. An empty last name means that the maximum has no name, as for "Receive
    // Channel", which runs to 127. Names go with values and not with positions: "Transpose
    // (Octave)" runs from 61 to 67 around 64, so 61 is "-3" and 67 is "+3".
    const RowCase cases[] = {
        // wave
        {"wave common 1", view(waveCommonParam16Spec[1]), "NOTE -> PITCH OFFSET TABLE NUMBER", 0, 16383, 0, 0,
         nullptr, nullptr},
        {"wave keybank 3", view(waveKeybankParam8Spec[3]), "VELOCITY LIMIT HIGH", 1, 127, 1, 1, nullptr,
         nullptr},
        {"wave keybank 9", view(waveKeybankParam8Spec[9]), "TUNE COARSE ", 0, 127, 0, 0, nullptr, nullptr},
        {"wave keybank 18", view(waveKeybankParam8Spec[18]), "WXC WAVE LOOP", 0, 127, 0, 0, nullptr, nullptr},
        {"wave keybank16 5", view(waveKeybankParam16Spec[5]), "WXC COEF3", 0, 65535, 0, 0, nullptr, nullptr},
        // remote
        {"remote common 1", view(remoteCommonParam8Spec[1]), "Slider Remote Polarity", 0, 1, 0, 0, "normal",
         "reverse"},
        {"remote controller 0", view(remoteControllerParam8Spec[0]), "Control Change Number", 0, 127, 0, 0,
         nullptr, nullptr},
        // master
        {"master common 0", view(masterCommonParam8Spec[0]), "Mode Change", 0, 3, 0, 0, "voice", ""},
        {"master common 1", view(masterCommonParam8Spec[1]), "Bank MSB for Voice/Perf Mode", 0, 127, 0, 63,
         nullptr, nullptr},
        {"master common 7", view(masterCommonParam8Spec[7]), "Knob/Slider Zone on/off", 0, 1, 0, 1, "off",
         "on"},
        {"master zone 0", view(masterZoneParam8Spec[0]), "Transmit Channel", 0, 15, 0, 0, "1", "16"},
        {"master zone 3", view(masterZoneParam8Spec[3]), "Transpose (Octave)", 61, 67, 0, 64, "-3", "+3"},
        {"master zone 8", view(masterZoneParam8Spec[8]), "MIDI Pan", 0, 127, 0, 64, "L64", "R63"},
        {"master zone 9", view(masterZoneParam8Spec[9]), "MIDI Bank MSB", 0, 127, 0, 0, "000", "127"},
        {"master zone 32", view(masterZoneParam8Spec[32]), "Control knob Control Number", 0, 95, 0, 10, "off",
         "95"},
        // effect nodes
        {"reverb 1", view(effectReverbParam8Spec[1]), "Reverb Pan", 1, 127, 64, 64, "L63", "R63"},
        {"chorus 0", view(effectChorusParam8Spec[0]), "Chorus Return", 0, 127, 0, 96, nullptr, nullptr},
        {"master effect 0", view(effectMasterParam8Spec[0]), "Master Effect ON/OFF", 0, 1, 0, 0, "off", "on"},
        {"master eq 0", view(masterEqParam8Spec[0]), "EQ Low Gain", 52, 76, 52, 64, "-12dB", "+12dB"},
        {"master eq 1", view(masterEqParam8Spec[1]), "EQ Low Frequency", 4, 40, 4, 12, "32Hz", "2.0kHz"},
        {"master eq 7", view(masterEqParam8Spec[7]), "EQ Low-Mid Shape", 1, 1, 1, 1, "peak", "peak"},
        {"master eq 15", view(masterEqParam8Spec[15]), "EQ High Frequency", 28, 58, 28, 52, "500Hz", "16kHz"},
        {"master eq 16", view(masterEqParam8Spec[16]), "EQ High Q", 1, 120, 1, 7, "0.1", "12.0"},
        // multi
        {"multi common 3", view(multiCommonParam8Spec[3]), "Pan", 1, 127, 0, 64, "L63", "R63"},
        {"multi common 20", view(multiCommonParam8Spec[20]), "EQ High Gain", 0, 127, 0, 64, "-64", "+63"},
        {"multi common 39", view(multiCommonParam8Spec[39]), "reserved : A.Func2 Control Number", 0, 95, 0,
         87, nullptr, nullptr},
        {"multi common 40", view(multiCommonParam8Spec[40]), "A/D Input Insertion Connect Type", 1, 2, 1, 1,
         "ins A \\ B", "ins B \\ A"},
        {"multi voice 0", view(multiPartVoiceSpec[0]), "Bank Select Msb ", 0, 127, 0, 63, nullptr, nullptr},
        {"multi voice 2", view(multiPartVoiceSpec[2]), "Program Number", 0, 127, 0, 0, "001", "128"},
        {"multi part 1", view(multiPartParam8Spec[1]), "Receive Channel", 0, 127, 0, 0, "1", ""},
        {"multi part 7", view(multiPartParam8Spec[7]), "Pitch Bend Range Upper", 16, 88, 16, 66, "-48",
         "+24"},
        {"multi part 12", view(multiPartParam8Spec[12]), "Pan", 1, 127, 64, 64, "L63", "R63"},
        {"multi part 13", view(multiPartParam8Spec[13]), "Detune", 0, 255, 0, 128, "-12.8Hz", "+12.7Hz"},
        {"multi part 17", view(multiPartParam8Spec[17]), "Note Shift", 40, 88, 40, 64, "-24", "+24"},
        {"multi part 42", view(multiPartParam8Spec[42]), "Voice Element Pan", 0, 1, 0, 1, "off", "on"},
        {"multi part 57", view(multiPartParam8Spec[57]), "Assignable Knob 2 Value", 0, 127, 0, 64, "-64",
         "+63"},
        {"multi eq 0", view(multiPartEqParam8Spec[0]), "EQ Low Frequency", 46, 182, 46, 56, "50.1Hz",
         "2.00kHz"},
        {"multi eq 2", view(multiPartEqParam8Spec[2]), "EQ Mid Frequency", 83, 241, 83, 141, "139.7Hz",
         "10.1kHz"},
        {"multi eq 4", view(multiPartEqParam8Spec[4]), "EQ Mid Q", 0, 31, 0, 0, "0.7", "10.3"},
        {"multi eq 5", view(multiPartEqParam8Spec[5]), "EQ High Frequency", 131, 255, 131, 231, "503.8Hz",
         "14.0kHz"},
        {"multi eq 6", view(multiPartEqParam8Spec[6]), "EQ High Gain", 32, 96, 32, 64, "-12.00dB",
         "+12.00dB"},
        {"audio input 0", view(audioInputPartParam8Spec[0]), "Mode", 0, 3, 0, 3, "L mono", "stereo"},
        {"audio input 6", view(audioInputPartParam8Spec[6]), "USB Audio Output Select", 0, 0, 0, 0, "Auto",
         "Auto"},
        {"audio input 7", view(audioInputPartParam8Spec[7]), "Insertion Switch", 0, 1, 0, 0, "off", "on"},
        // system
        {"system 1", view(systemParam8Spec[1]), "Master Note Shift", 40, 88, 40, 64, "-24semi", "+24semi"},
        {"system 3", view(systemParam8Spec[3]), "Master Transpose", 53, 75, 53, 64, "-11semi", "+11semi"},
        {"system 6", view(systemParam8Spec[6]), "Basic Receive Channel", 0, 127, 0, 0, "1", ""},
        {"system 25", view(systemParam8Spec[25]), "Bulk Interval", 0, 18, 0, 0, "0ms", "900ms"},
        {"system 31", view(systemParam8Spec[31]), "FS Assign", 0, 100, 0, 96, "off", "octave reset"},
        {"system 41", view(systemParam8Spec[41]), "Performance Creator Layer Voice Bank", 0, 15, 0, 3, "PRE1",
         "GMDR"},
        {"system 51", view(systemParam8Spec[51]), "Device Number", 0, 17, 0, 16, "1", "off"},
        {"system 54", view(systemParam8Spec[54]), "Knob Curve", 0, 4, 0, 2, "1", "5"},
        {"system16 0", view(systemParam16Spec[0]), "Master Tune", 0, 2047, 1024, 1024, nullptr, nullptr},
        {"system audio 2", view(systemAudioInputPartParam8Spec[2]), "Pan", 1, 127, 64, 64, "L63", "R63"},
        {"micro tuning 11", view(systemMicroTuningParam8Spec[11]), "B", 29, 227, 29, 128, "-99", "+99"},
        {"sequencer 1", view(systemSeqParam8Spec[1]), "Click Output Select", 1, 1, 0, 1, "USB 3&4",
         "USB 3&4"},
        {"sequencer 6", view(systemSeqParam8Spec[6]), "Sequencer Control", 0, 3, 0, 3, "off", "in/out"},
        {"quick setup 1", view(systemQuickSetupParam8Spec[1]), "Config Number MIDI", 0, 6, 0, 0, "---",
         "config 6"},
        {"system remote 0", view(systemRemoteParam8Spec[0]), "DAW Select", 0, 3, 0, 0, "Cubase", "SONAR"},
        // arpeggio
        {"arp common 1", view(arpeggioCommonParam8Spec[1]), "Synchro Quantize Value", 0, 7, 0, 0, "  off",
         "# 480"},
        {"arp common 2", view(arpeggioCommonParam8Spec[2]), "Quantize Strength Offset", 28, 228, 128, 128,
         "-100", "+100"},
        {"arp common 5", view(arpeggioCommonParam8Spec[5]), "Swing Offset", 8, 248, 128, 128, "-120", "+120"},
        {"arp tempo", view(arpeggioCommonParam16Spec[0]), "Tempo", 5, 300, 5, 90, nullptr, nullptr},
        {"arp part 2", view(arpeggioPartParam8Spec[2]), "MIDI Out Channel", 0, 16, 0, 0, "1", "kbd-ch"},
        {"arp part 13", view(arpeggioPartParam8Spec[13]), "Quantize Value", 1, 7, 1, 3, "&  60", "# 480"},
        {"arp part 19", view(arpeggioPartParam8Spec[19]), "Output Octave Shift", 54, 74, 0, 64, "-10", "+10"},
        {"arp part 20", view(arpeggioPartParam8Spec[20]), "Accent Velocity Threshold", 0, 127, 0, 64, "off",
         "127"},
        {"arp part 25", view(arpeggioPartParam8Spec[25]), "Random SFX Velocity Offset", 0, 127, 64, 64, "-64",
         "+63"},
        {"arp part 37", view(arpeggioPartParam8Spec[37]), "Gate Time Rate Offset ARP6", 28, 228, 128, 128,
         "-100%", "+100%"},
        {"arp flag 1", view(arpeggioCommonFlagParam8Spec[1]), "Counter", 0, 4, 0, 0, nullptr, nullptr},
        {"arp part flag 1", view(arpeggioPartFlagParam8Spec[1]), "Hold Off Mode", 0, 2, 0, 1, "sync-off",
         "on"},
        // additional
        {"add common 4", view(ADD::commonParam8Spec[4]), "Arpeggio/Effect Function Select", 0, 1, 0, 0,
         "ARPEGGIO SELECT", "EFFECT ON/OFF"},
        {"add part 1", view(ADD::partParam8Spec[1]), "Current Select Key", 0, 73, 0, 0, nullptr, nullptr},
        {"add part 8", view(ADD::partParam8Spec[8]), "Program Change Finish", 0, 0, 0, 0, nullptr, nullptr},
        {"add voice 0", view(ADD::voiceParam8Spec[0]), "Bank Select MSB", 0, 127, 0, 63, nullptr, nullptr},
        {"add voice 6", view(ADD::voiceParam8Spec[6]), "Last Operated Controller", 0, 11, 0, 0, "Not Used",
         "Operated Assignable Knob 2"},
        {"add perf 1", view(ADD::perfParam8Spec[1]), "Bank Select LSB", 0, 127, 0, 64, nullptr, nullptr},
        {"add perf 5", view(ADD::perfParam8Spec[5]), "Store Compare Flag", 0, 1, 0, 0, nullptr, nullptr},
        {"add multi 4", view(ADD::multiParam8Spec[4]), "Sequencer Play/Stop", 250, 252, 250, 252, nullptr,
         nullptr},
        {"add demo 0", view(ADD::demoParam8Spec[0]), "Program Number", 0, 16, 0, 0, "001", "017"},
        {"add master 7", view(ADD::masterParam8Spec[7]), "Backup : Performance : Bank Select LSB", 0, 127, 0,
         64, nullptr, nullptr},
        {"add remote 1", view(ADD::remoteParam8Spec[1]), "Current Template Store", 0, 50, 0, 0, "01", "51"},
        {"add utility 1", view(ADD::utilityParam8Spec[1]), "Quick Setup Number", 0, 2, 0, 0, "1", "3"},
        {"add system 11", view(ADD::systemParam8Spec[11]), "Click Beat", 0, 47, 0, 3, "1/4", "16/16"},
        {"add system 12", view(ADD::systemParam8Spec[12]), "Audio Volume", 0, 255, 0, 255, nullptr, nullptr},
        {"add monitor 1", view(ADD::hvmMonitorParam8Spec[1]), "Part", 0, 64, 0, 0, "part1", "A/D part"},
        {"add monitor 7", view(ADD::hvmMonitorParam8Spec[7]), "OUT Meter Adjustment Value.", 1, 255, 1, 10,
         nullptr, nullptr},
        {"add monitor 9", view(ADD::hvmMonitorParam8Spec[9]), "OUT Meter Offset Value. (for MasterFx)", 0,
         255, 0, 6, nullptr, nullptr},
        {"add hvm 2", view(ADD::hvmParam8Spec[2]), "VcePart", 0, 15, 0, 0, nullptr, nullptr},
        {"add bypass 3", view(ADD::bypassParam8Spec[3]), "Master EQ ON/OFF", 0, 1, 0, 0, "on", "off"},
        {"add dialog 0", view(ADD::dialogResultParam8Spec[0]), "Execute", 0, 127, 0, 0, nullptr, nullptr},
        {"add tempo 0", view(ADD::tempoParam8Spec[0]), "External Flag", 0, 1, 0, 0, "off", "on"},
        {"add favorite 0", view(ADD::favoriteParam8Spec[0]), "Bank Select Msb ", 0, 127, 0, 0, nullptr,
         nullptr},
        {"add favorite 3", view(ADD::favoriteParam8Spec[3]), "Favorite Flag", 0, 3, 0, 0, "Nothing (false)",
         "Second Category On"},
    };
    for (const RowCase& c : cases)
        checkRow(c);
}

// Goes to the value lists themselves, without a spec in between. The numbers are plain list
// positions and may lie outside the row's limits: "Thru" at position 0 belongs to a row whose
// minimum is 4.
TEST(PlainSpecTables, NamesInTheMiddleOfTheirLists)
{
    // Detune counts in tenths around 128, so 128 is "+0.0Hz" and 127 is "-0.1Hz". Bulk Interval
    // fits (position - 9) * 100 ms at 10 and 11, and at its maximum of 18 with "900ms". Click Beat
    // starts a new lower number after 16 positions, with position % 16 + 1 as the upper one: 3
    // gives "4/4", 16 gives "1/8" and 47 gives "16/16". Channel lists are not interchangeable:
    // position 16 is "omni" for systemParam8Spec[6] but "off" for systemParam8Spec[7].
    const NameCase cases[] = {
        {multiPartParam8Spec[13].valueNames, 128, "+0.0Hz"},
        {multiPartParam8Spec[13].valueNames, 127, "-0.1Hz"},
        // Value-table parameters are named by their position in the value table.
        {multiPartParam8Spec[1].valueNames, 16, "off"},
        {systemParam8Spec[6].valueNames, 16, "omni"},
        {systemParam8Spec[6].valueNames, 17, "off"},
        {systemParam8Spec[7].valueNames, 16, "off"},
        {systemParam8Spec[25].valueNames, 10, "100ms"},
        {systemParam8Spec[25].valueNames, 11, "200ms"},
        {systemParam8Spec[31].valueNames, 95, "95"},
        {systemParam8Spec[31].valueNames, 96, "arp sw"},
        {systemParam8Spec[41].valueNames, 12, "PDR"},
        {systemMicroTuningParam8Spec[0].valueNames, 128, "+0"},
        {ADD::systemParam8Spec[11].valueNames, 3, "4/4"},
        {ADD::systemParam8Spec[11].valueNames, 16, "1/8"},
        {ADD::systemParam8Spec[11].valueNames, 47, "16/16"},
        {ADD::hvmMonitorParam8Spec[1].valueNames, 15, "part16"},
        {ADD::hvmMonitorParam8Spec[1].valueNames, 16, "---"},
        {masterEqParam8Spec[1].valueNames, 10, "63Hz"},
        {masterEqParam8Spec[1].valueNames, 0, "Thru"},
        {masterEqParam8Spec[5].valueNames, 54, "10kHz"},
        {masterZoneParam8Spec[8].valueNames, 64, "C"},
        {arpeggioPartParam8Spec[7].valueNames, 60, "C  3"},
        {arpeggioPartParam8Spec[37].valueNames, 128, "+0%"},
        {systemQuickSetupParam8Spec[0].valueNames, 2, "config 2"},
    };
    for (const NameCase& c : cases)
        checkName(c);
}

} // namespace
