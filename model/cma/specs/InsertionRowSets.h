#pragma once

#include "model/cma/specs/EffectRowBuilder.h"
#include "model/cma/specs/EffectSpecTables.h"

// The parameter rows of the insertion types, by type; the chorus, reverb and
// master kinds take theirs from these.
namespace CMA_vst_kelta_keltb::EffectRows {

namespace Lists {
constexpr const ValueNames* L1 = &effectDataAssignTable1;
constexpr const ValueNames* L2 = &effectDataAssignTable2;
constexpr const ValueNames* L3 = &effectDataAssignTable3;
constexpr const ValueNames* L4 = &effectDataAssignTable4;
constexpr const ValueNames* L5 = &effectDataAssignTable5;
constexpr const ValueNames* L6 = &effectDataAssignTable6;
constexpr const ValueNames* L7 = &effectDataAssignTable7;
constexpr const ValueNames* L8 = &effectDataAssignTable8;
constexpr const ValueNames* L9 = &effectDataAssignTable9;
constexpr const ValueNames* L10 = &effectDataAssignTable10;
constexpr const ValueNames* L11 = &effectDataAssignTable11;
constexpr const ValueNames* L13 = &effectDataAssignTable13;
constexpr const ValueNames* L14 = &effectDataAssignTable14;
constexpr const ValueNames* L15 = &effectDataAssignTable15;
constexpr const ValueNames* L17 = &effectDataAssignTable17;
constexpr const ValueNames* L18 = &effectDataAssignTable18;
constexpr const ValueNames* L19 = &effectDataAssignTable19;
constexpr const ValueNames* L20 = &effectDataAssignTable20;
constexpr const ValueNames* L21 = &effectDataAssignTable21;
constexpr const ValueNames* L22 = &effectDataAssignTable22;
constexpr const ValueNames* L23 = &effectDataAssignTable23;
constexpr const ValueNames* L24 = &effectDataAssignTable24;
constexpr const ValueNames* L25 = &effectDataAssignTable25;
constexpr const ValueNames* L26 = &effectDataAssignTable26;
constexpr const ValueNames* L28 = &effectDataAssignTable28;
constexpr const ValueNames* L29 = &effectDataAssignTable29;
constexpr const ValueNames* L30 = &effectDataAssignTable30;
constexpr const ValueNames* L31 = &effectDataAssignTable31;
constexpr const ValueNames* L32 = &effectDataAssignTable32;
constexpr const ValueNames* Gain = &effectDataAssignTableGain;
constexpr const ValueNames* Detune = &effectDataAssignTableDetune;
constexpr const ValueNames* V64 = &Value64Strings;
constexpr const ValueNames* D10 = &ValueDivision10Strings;
constexpr const ValueNames* OnOff = &OffOnSwitchStrings;
constexpr const ValueNames* Percent = &PercentStrings;
} // namespace Lists

using RowSets = std::array<std::array<EffectParameterSpec, effectParameterSum>, insertionTypeSum>;

// "QVL Hall", "QVL Room" and "QVL Stage" share their rows.
constexpr RowSet16 qvlReverb()
{
    using namespace Lists;
    return RowSet16()
        .at(0, row("Reverb Time", 0, 69, L4))
        .at(1, row("Diffusion", 0, 10))
        .at(2, row("Initial Delay", 0, 63, L5))
        .at(3, row("HPF Cutoff", 0, 52, L3))
        .at(4, row("LPF Cutoff", 34, 60, L3))
        .dryWet()
        .at(10, row("Reverb Delay", 0, 63, L5))
        .at(11, row("Density", 0, 4))
        .at(12, row("ER/Rev Balance", 1, 127, &effectDataAssignTableERBalance))
        .at(13, row("Feedback High Damp", 1, 10, D10))
        .at(14, row("Feedback Level", 1, 127, V64));
}

constexpr RowSet16 tempoDelay()
{
    using namespace Lists;
    return RowSet16()
        .at(0, row("Delay Time", 0, 19, L14))
        .at(1, row("Feedback Level", 1, 127, V64))
        .at(2, row("Feedback High Damp", 1, 10, D10))
        .at(3, row("L/R Diffusion", 1, 127, &effectDataAssignTableTimeMs))
        .at(4, row("Lag", 1, 127, &effectDataAssignTableTimeMs))
        .dryWet()
        .lowHighEq(12);
}

// "Delay LR" and "Delay LR Stereo" differ in the names of their feedback times.
constexpr RowSet16 delayLR(const char* feedbackTime1, const char* feedbackTime2)
{
    using namespace Lists;
    return RowSet16()
        .at(0, time("Delay Time L", 1, 16383))
        .at(1, time("Delay Time R", 1, 16383))
        .at(2, time(feedbackTime1, 1, 16383))
        .at(3, time(feedbackTime2, 1, 16383))
        .at(4, row("Feedback Level", 1, 127, V64))
        .at(5, row("Feedback High Damp", 1, 10, D10))
        .dryWet()
        .lowHighEq(12);
}

// The dynamic flanger and phaser: an envelope follower driving the effect.
constexpr RowSet16 envelopeFollower(RowSet16 rows)
{
    using namespace Lists;
    return rows.at(2, row("Feedback Level", 1, 127, V64))
        .at(3, row("Attack Time", 0, 127, L17))
        .at(4, row("Release Time", 0, 127, L18))
        .at(5, row("Release Curve", 0, 127))
        .at(6, row("Direction", 0, 1, &effectDataAssignTableDirection))
        .at(7, row("Threshold Level", 0, 127))
        .dryWet();
}

constexpr RowSet16 ampSimulator(RowSet16 rows)
{
    using namespace Lists;
    return rows.at(0, row("Over Drive", 0, 100, Percent))
        .at(1, row("Device", 0, 4, &effectDataAssignTableDistortionDevice))
        .at(2, row("Speaker Type", 0, 5, &effectDataAssignTableSpeakerType))
        .at(3, row("Presence", 0, 20, &effectDataAssignTablePresence))
        .at(4, row("Output Level", 0, 100, Percent))
        .dryWet();
}

constexpr RowSet16 wah(RowSet16 rows)
{
    using namespace Lists;
    return rows.at(1, row("Bottom", 0, 127))
        .at(2, row("Top", 0, 127))
        .at(3, row("Resonance Offset", 40, 88, &effectDataAssignTableResonanceOffset))
        .at(5, row("Type", 0, 3, &effectDataAssignTableWahType))
        .at(6, row("Overdrive", 0, 80, &effectDataAssignTableOverdrive))
        .at(7, row("Output", 24, 84, &effectDataAssignTableOutput));
}

constexpr RowSet16 classicCompressor(RowSet16 rows, uint16_t first)
{
    using namespace Lists;
    return rows.at(first, row("Attack", 0, 19, L8))
        .at(first + 1, row("Release", 0, 15, L9))
        .at(first + 2, row("Threshold", 79, 121, &effectDataAssignTableCompress))
        .at(first + 3, row("Ratio", 0, 7, L10));
}

constexpr RowSets insertionRowSets()
{
    using namespace Lists;
    const ValueNames* const stereoInput = &effectDataAssignTableStereoInputMode;
    const ValueNames* const phaseDifference = &effectDataAssignTableLfoPhaseDifference;
    const ValueNames* const phaseReset = &effectDataAssignTableLfoPhaseReset;
    const ValueNames* const inputSelect = &effectDataAssignTableInputSelect;
    RowSet16 sets[insertionTypeSum] = {
        RowSet16(),
        qvlReverb(),
        qvlReverb(),
        qvlReverb(),
        RowSet16() // 4 Cross Delay
            .at(0, time("Delay Time L>R", 1, 16383))
            .at(1, time("Delay Time R>L", 1, 16383))
            .at(2, row("Feedback Level", 1, 127, V64))
            .at(3, row("Input Select", 0, 2, inputSelect))
            .at(4, row("Feedback High Damp", 1, 10, D10))
            .dryWet()
            .lowHighEq(12),
        RowSet16() // 5 Tempo Cross Delay
            .at(0, row("Delay Time L>R", 0, 19, L14))
            .at(1, row("Delay Time R>L", 0, 19, L14))
            .at(2, row("Feedback Level", 1, 127, V64))
            .at(3, row("Input Select", 0, 2, inputSelect))
            .at(4, row("Feedback High Damp", 1, 10, D10))
            .at(5, row("Lag", 1, 127, &effectDataAssignTableTimeMs))
            .dryWet()
            .lowHighEq(12),
        tempoDelay(), // 6 Tempo Delay Mono
        tempoDelay(), // 7 Tempo Delay Stereo
        RowSet16()    // 8 Control Delay
            .at(0, time("Delay Time", 1, 14860))
            .at(1, row("Transition Rate", 1, 48))
            .at(2, row("Feedback Level", 1, 127, V64))
            .at(3, row("Feedback High Damp", 1, 10, D10))
            .lowHighEq(5)
            .dryWet()
            .at(10, row("Control Type", 0, 1, &effectDataAssignTableControlDelayType)),
        delayLR("Feedback Time 1", "Feedback Time 2"), // 9 Delay LR
        RowSet16()                                     // 10 Delay LCR
            .at(0, time("Delay Time L", 1, 16383))
            .at(1, time("Delay Time R", 1, 16383))
            .at(2, time("Delay Time C", 1, 16383))
            .at(3, time("Feedback Time", 1, 16383))
            .at(4, row("Feedback Level", 1, 127, V64))
            .at(5, row("Delay Level C", 0, 127))
            .at(6, row("Feedback High Damp", 1, 10, D10))
            .dryWet()
            .lowHighEq(12),
        delayLR("Feedback Time L", "Feedback Time R"), // 11 Delay LR Stereo
        RowSet16()                                     // 12 G Chorus
            .at(0, row("LFO Speed", 0, 127, L1))
            .at(2, row("PM Depth", 0, 127))
            .at(3, row("Feedback Level", 1, 127, V64))
            .at(4, row("Delay Offset", 0, 127, L2))
            .lowHighEq(5)
            .dryWet()
            .midEq(10)
            .at(14, row("Input Mode", 0, 1, stereoInput)),
        RowSet16() // 13 2 Modulator
            .at(0, row("LFO Speed", 0, 127, L1))
            .at(1, row("AM Depth", 0, 127))
            .at(2, row("PM Depth", 0, 127))
            .at(3, row("Feedback Level", 1, 127, V64))
            .at(4, row("Delay Offset", 0, 127, L2))
            .lowHighEq(5)
            .dryWet()
            .midEq(10)
            .at(14, row("Input Mode", 0, 1, stereoInput)),
        RowSet16() // 14 QVL Chorus
            .at(0, row("LFO Speed", 0, 127, L1))
            .at(1, row("LFO Depth", 0, 127))
            .at(2, row("Feedback Level", 1, 127, V64))
            .at(3, row("Delay Offset", 0, 127, L2))
            .lowHighEq(5)
            .dryWet()
            .midEq(10)
            .at(14, row("Input Mode", 0, 1, stereoInput)),
        RowSet16() // 15 Symphonic
            .at(0, row("LFO Speed", 0, 127, L1))
            .at(1, row("LFO Depth", 0, 127))
            .at(2, row("Delay Offset", 0, 127, L2))
            .lowHighEq(5)
            .dryWet()
            .midEq(10),
        RowSet16() // 16 Ensemble Detune
            .at(0, row("Detune", 14, 114, Detune))
            .at(1, row("Initial Delay Lch", 0, 127, L2))
            .at(2, row("Initial Delay Rch", 0, 127, L2))
            .at(3, row("Spread", 0, 63))
            .dryWet()
            .lowHighEq(10),
        RowSet16() // 17 HVM Flanger
            .at(0, row("Speed", 0, 235, L22))
            .at(1, row("Manual", 0, 127))
            .at(2, row("Depth", 0, 127))
            .at(3, row("Feedback", 0, 127))
            .at(4, row("Type", 0, 2, &ValuePlus1Strings))
            .at(5, row("Spread", 0, 127))
            .at(6, row("Mix", 0, 127)),
        RowSet16() // 18 Classic Flanger
            .at(0, row("LFO Speed", 0, 127, L1))
            .at(1, row("LFO Depth", 0, 127))
            .at(2, row("LFO Wave", 0, 2, &effectDataAssignTableLfoWave))
            .at(3, row("Delay Offset", 0, 139, L20))
            .at(4, row("Feedback Level", 0, 200, &PercentOffset100Strings))
            .lowHighEq(5)
            .dryWet()
            .midEq(10)
            .at(13, row("Modulation Phase", 0, 16, L21))
            .at(14, row("Feedback High Damp", 1, 10, D10))
            .at(15, row("Analog Feel", 0, 10)),
        RowSet16() // 19 Tempo Flanger
            .at(0, row("LFO Speed", 5, 29, L14))
            .at(1, row("LFO Depth", 0, 127))
            .at(2, row("Feedback Level", 1, 127, V64))
            .at(3, row("Delay Offset", 0, 127, L2))
            .at(4, row("LFO Phase Reset", 0, 2, phaseReset))
            .lowHighEq(5)
            .dryWet()
            .midEq(10)
            .at(13, row("LFO Phase difference", 4, 124, phaseDifference)),
        envelopeFollower(RowSet16() // 20 Dynamic Flanger
                             .at(0, row("Sensitivity", 0, 127))
                             .at(1, row("Delay Offset", 0, 127))
                             .at(8, row("Level Offset", 0, 127))
                             .lowHighEq(12)),
        RowSet16() // 21 HVM Phaser Mono
            .at(0, row("Speed", 0, 252, L23))
            .at(1, row("Manual", 0, 127))
            .at(2, row("Depth", 0, 127))
            .at(3, row("Feedback", 0, 127))
            .at(4, row("Stage", 0, 5, &effectDataAssignTableStage))
            .at(5, row("Mode", 0, 2, &ValuePlus1Strings))
            .at(6, row("Color", 0, 127)),
        RowSet16() // 22 HVM Phaser Stereo
            .at(0, row("Speed", 0, 252, L23))
            .at(1, row("Manual", 0, 127))
            .at(2, row("Depth", 0, 127))
            .at(3, row("Feedback", 0, 127))
            .at(4, row("Stage", 0, 3, &effectDataAssignTableStage))
            .at(5, row("Mode", 0, 1, &ValuePlus1Strings))
            .at(6, row("Color", 0, 127))
            .at(7, row("Spread", 0, 127)),
        RowSet16() // 23 Tempo Phaser
            .at(0, row("LFO Speed", 5, 29, L14))
            .at(1, row("LFO Depth", 0, 127))
            .at(2, row("Phase Shift Offset", 0, 127))
            .at(3, row("Feedback Level", 1, 127, V64))
            .at(4, row("LFO Phase Reset", 0, 2, phaseReset))
            .lowHighEq(5)
            .dryWet()
            .at(10, row("Stage", 4, 22))
            .at(11, row("Diffusion", 0, 1, stereoInput)),
        envelopeFollower(RowSet16() // 24 Dynamic Phaser
                             .at(0, row("Sensitivity", 0, 127))
                             .at(1, row("Level Offset", 0, 127))
                             .at(10, row("Stage", 4, 6))
                             .lowHighEq(12)),
        RowSet16() // 25 Auto Pan
            .at(0, row("LFO Speed", 0, 127, L1))
            .at(1, row("L/R Depth", 0, 127))
            .at(2, row("F/R Depth", 0, 127))
            .at(3, row("PAN Direction", 0, 5, &effectDataAssignTablePanDirection))
            .at(4, row("LFO Wave", 0, 28))
            .lowHighEq(5)
            .midEq(10)
            .at(14, row("Input Mode", 0, 1, stereoInput)),
        RowSet16() // 26 Tremolo
            .at(0, row("LFO Speed", 0, 127, L1))
            .at(1, row("AM Depth", 0, 127))
            .at(2, row("PM Depth", 0, 127))
            .lowHighEq(5)
            .midEq(10)
            .at(13, row("Phase Difference", 4, 124, phaseDifference))
            .at(14, row("Input Mode", 0, 1, stereoInput)),
        RowSet16() // 27 Rotary Speaker
            .at(0, row("Rotor Speed Slow", 0, 63, L1))
            .at(1, row("Horn Speed Slow", 0, 63, L1))
            .at(2, row("Rotor Speed Fast", 64, 127, L1))
            .at(3, row("Horn Speed Fast", 64, 127, L1))
            .at(4, row("Slow-Fast Time of R", 0, 127))
            .at(5, row("Slow-Fast Time of H", 0, 127))
            .at(6, row("Drive Rotor", 0, 127))
            .at(7, row("Drive Horn", 0, 127))
            .at(8, row("Rotor/Horn Balance", 1, 127, &effectDataAssignTableRHBalance))
            .lowHighEq(10)
            .at(14, row("Mic L-R Angle", 0, 60, &effectDataAssignTableMicLRAngle))
            .at(15, row("Speed Control", 0, 1, &effectDataAssignTableSpeedControl)),
        ampSimulator(RowSet16()), // 28 AMP Simulator 1
        RowSet16()                // 29 AMP Simulator 2
            .at(0, row("Drive", 0, 127))
            .at(1, row("AMP Type", 0, 6, &effectDataAssignTableAmpType))
            .at(2, row("LPF Cutoff", 34, 60, L3))
            .at(3, row("Output Level", 0, 127))
            .dryWet(),
        classicCompressor(RowSet16(), 11) // 30 Comp Distortion
            .at(0, row("Drive", 0, 127))
            .at(1, row("EQ Low Frequency", 4, 40, L3))
            .at(2, row("EQ Low Gain", 52, 76, Gain))
            .at(3, row("LPF Cutoff", 34, 60, L3))
            .at(4, row("Output Level", 0, 127))
            .midEq(6)
            .dryWet()
            .at(10, row("Edge", 0, 127)),
        ampSimulator(RowSet16()) // 31 Comp Distortion Delay
            .at(5, time("Delay Time L", 1, 16383))
            .at(6, time("Delay Time R", 1, 16383))
            .at(7, time("Feedback Time", 1, 16383))
            .at(8, row("Feedback Level", 1, 127, V64))
            .at(10, row("Delay Mix", 0, 127))
            .at(11, row("Feedback High Damp", 1, 10, D10))
            .at(12, row("Compress", 79, 121, &effectDataAssignTableCompress)),
        RowSet16() // 32 HVM Compressor 376
            .at(0, row("Input Level", 0, 200, L28))
            .at(1, row("Output Level", 0, 200, L28))
            .at(2, row("Ratio", 0, 4, &effectDataAssignTableHvmCompRatio))
            .at(3, row("Attack", 0, 200, L29))
            .at(4, row("Release", 0, 200, L30)),
        classicCompressor(RowSet16(), 0) // 33 Classic Compressor
            .at(4, row("Output Level", 0, 127)),
        RowSet16() // 34 Multi Band Comp
            .at(0, row("Low Attack", 0, 29, L8))
            .at(1, row("Low Threshold", 73, 121, &effectDataAssignTableCompress))
            .at(2, row("Low Ratio", 0, 7, L10))
            .at(3, row("Low Gain", 0, 55, L15))
            .at(4, row("Mid Attack", 0, 29, L8))
            .at(5, row("Mid Threshold", 73, 121, &effectDataAssignTableCompress))
            .at(6, row("Mid Ratio", 0, 7, L10))
            .at(7, row("Mid Gain", 0, 55, L15))
            .at(8, row("High Attack", 0, 29, L8))
            .at(9, row("High Threshold", 73, 121, &effectDataAssignTableCompress))
            .at(10, row("High Ratio", 0, 7, L10))
            .at(11, row("High Gain", 0, 55, L15))
            .at(12, row("Divide Freq Low", 0, 124, L31))
            .at(13, row("Divide Freq High", 0, 124, L31))
            .at(14, row("Common Release", 0, 23, L9)),
        wah(RowSet16()) // 35 HVM Auto Wah
            .at(0, row("Speed", 0, 254, L24))
            .at(4, row("LFO Wave", 0, 1, &effectDataAssignTableWahLfoWave)),
        wah(RowSet16()) // 36 HVM Touch Wah
            .at(0, row("Sensitivity", 0, 127))
            .at(4, row("Direction", 0, 1, &effectDataAssignTableDirection))
            .at(10, row("Attack Offset", 59, 69, V64)),
        wah(RowSet16()) // 37 HVM Pedal Wah
            .at(0, row("Pedal Control", 0, 127))
            .at(4, row("Direction", 0, 1, &effectDataAssignTableDirection)),
        RowSet16() // 38 Lo-Fi
            .at(0, row("Sampling Freq. Ctrl", 0, 127, L13))
            .at(1, row("Word Length", 1, 127))
            .at(2, row("Output Gain", 0, 42, &effectDataAssignTableLoFiOutputGain))
            .at(3, row("Pre-LPF Cutoff", 10, 60, L3))
            .at(4, row("Filter Type", 0, 5, &effectDataAssignTableFilterType))
            .at(5, row("Pre-LPF Resonance", 10, 120, D10))
            .at(6, row("Bit Assign", 0, 6))
            .at(7, row("Emphasis ", 0, 1, OnOff))
            .dryWet()
            .at(14, row("Input Mode", 0, 1, stereoInput)),
        RowSet16() // 39 Noisy
            .at(0, row("Mod Depth", 0, 10))
            .at(1, row("Mod Speed", 0, 127))
            .at(2, row("Mod Feedback", 1, 127, V64))
            .at(3, row("Mod Mix Balance", 1, 127))
            .at(4, row("Drive", 0, 127))
            .at(5, row("AM Speed", 0, 127, L1))
            .at(6, row("AM Depth", 0, 127))
            .at(7, row("LPF Frequency", 34, 60, L3))
            .at(8, row("LPF Resonance", 10, 120, D10))
            .dryWet()
            .at(10, row("EQ Frequency", 14, 54, L3))
            .at(11, row("EQ Gain", 52, 76, Gain))
            .at(12, row("EQ Width", 10, 120, D10)),
        RowSet16() // 40 Digital Turntable
            .at(0, row("Click Density", 0, 5))
            .at(1, row("Click Level", 0, 127))
            .at(2, row("Noise Tone", 0, 6))
            .at(3, row("Noise Mod Speed", 0, 127, L1))
            .at(4, row("Noise Mod Depth", 0, 127))
            .at(5, row("Dry Send to Noise", 0, 127))
            .at(6, row("Noise LPF Cutoff", 34, 60, L3))
            .at(7, row("Noise LPF Q", 10, 120, D10))
            .at(8, row("Noise Level", 0, 127))
            .at(10, row("Dry Level", 0, 127))
            .at(11, row("Dry LPF Cutoff", 34, 60, L3)),
        RowSet16() // 41 Ring Modulator
            .at(0, row("OSC Freq. Coarse", 0, 127, L19))
            .at(1, row("OSC Freq. Fine", 0, 127))
            .at(2, row("LFO Wave", 0, 1, &effectDataAssignTableTecLfoWave))
            .at(3, row("LFO Depth", 0, 127))
            .at(4, row("LFO Speed", 0, 127, L1))
            .at(5, row("HPF Cutoff", 0, 52, L3))
            .at(6, row("LPF Cutoff", 34, 60, L3))
            .dryWet()
            .lowHighEq(12),
        envelopeFollower(RowSet16() // 42 Dynamic Ring Modulator
                             .at(0, row("Sensitivity", 0, 127))
                             .at(1, row("HPF Cutoff", 0, 52, L3))
                             .at(8, row("Level Offset", 0, 127))
                             .lowHighEq(12))
            .at(2, row("LPF Cutoff", 34, 60, L3)),
        RowSet16() // 43 Dynamic Filter
            .at(0, row("Filter Type", 0, 5, &effectDataAssignTableTecFilterType))
            .at(1, row("Sensitivity", 0, 127))
            .at(2, row("Level Offset", 0, 127))
            .at(3, row("Resonance", 0, 127, &effectDataAssignTableResonance))
            .at(4, row("Attack Time", 0, 127, L17))
            .at(5, row("Release Time", 0, 127, L18))
            .at(6, row("Release Curve", 0, 127))
            .at(7, row("Direction", 0, 1, &effectDataAssignTableDirection))
            .at(8, row("Threshold Level", 0, 127))
            .dryWet()
            .lowHighEq(12),
        RowSet16() // 44 Auto Synth
            .at(0, row("Mod Speed", 0, 127))
            .at(1, row("Mod Wave Type", 0, 3, &effectDataAssignTableModWaveType))
            .at(2, row("Mod Depth", 0, 127))
            .at(3, row("Mod Depth Ofst R", 1, 127, V64))
            .at(4, row("HPF Frequency", 0, 52, L3))
            .at(5, row("LPF Frequency", 34, 60, L3))
            .at(6, time("Delay Time", 1, 3700))
            .at(7, row("Delay Time Ofst R", 0, 884))
            .at(8, row("Delay Level", 0, 127))
            .at(9, row("Dry Mix Level", 0, 127))
            .at(10, row("Feedback Level", 1, 127, V64))
            .at(11, row("FB Level Ofst R", 1, 127, V64))
            .at(12, row("AM Speed", 0, 127, L1))
            .at(13, row("AM Wave", 0, 3, &effectDataAssignTableAmWave))
            .at(14, row("AM Depth", 0, 127))
            .at(15, row("AM Inverse R", 0, 1, &effectDataAssignTableAmInverseR)),
        RowSet16() // 45 Isolator
            .at(0, row("On/off Switch", 0, 1, OnOff))
            .at(1, row("Low Level", 0, 127, V64))
            .at(2, row("Mid Level", 0, 127, V64))
            .at(3, row("High Level", 0, 127, V64))
            .at(4, row("Low Mute", 0, 1, OnOff))
            .at(5, row("Mid Mute", 0, 1, OnOff))
            .at(6, row("High Mute", 0, 1, OnOff)),
        RowSet16() // 46 Slice
            .at(0, row("Divide Type", 5, 11, L14))
            .at(1, row("Gate Time", 0, 100, Percent))
            .at(2, row("Pan AEG Type", 0, 4, &effectDataAssignTablePanType))
            .at(3, row("Pan AEG Min Level", 0, 127))
            .at(4, row("Pan Depth", 1, 127, V64))
            .at(5, row("Divide Min Level", 0, 127))
            .at(6, row("Pan Type", 0, 9, &effectDataAssignTablePanType))
            .at(7, row("Drive", 0, 127))
            .at(8, row("AEG Phase", 0, 15))
            .dryWet()
            .lowHighEq(12),
        RowSet16() // 47 Tech Modulation
            .at(0, row("Mod Speed", 0, 127))
            .at(1, row("Mod Depth", 0, 127))
            .at(2, row("Mod Gain", 52, 76, Gain))
            .at(3, row("Mod Mix Balance", 1, 127, &effectDataAssignTableDWBalance))
            .at(4, row("Pre Mod HPF Cutoff", 0, 52, L3))
            .at(5, row("Mod LPF Cutoff", 34, 60, L3))
            .at(6, row("Mod LPF Resonance", 10, 120, D10))
            .at(7, time("Delay Time", 1, 7400))
            .at(8, row("Delay Time Ofst R", 0, 884))
            .dryWet()
            .at(10, row("Feedback Level", 1, 127, V64))
            .at(11, row("FB Level Ofst R", 1, 127, V64))
            .at(12, row("Feedback Hi Damp", 1, 10, D10))
            .at(13, row("FB Hi Damp Ofst R", 1, 19, &effectDataAssignTableFBHiDampOfstR)),
        RowSet16() // 48 HVM EQ 501
            .at(0, row("LSH F", 12, 84, L31))
            .at(1, row("LSH G", 60, 300, &effectDataAssignTableHvm501EqGain))
            .at(2, row("PEQ2 Q", 0, 60, L32))
            .at(3, row("PEQ2 F", 20, 124, L31))
            .at(4, row("PEQ2 G", 0, 360, &effectDataAssignTableHvm501EqGain))
            .at(5, row("PEQ3 Q", 0, 60, L32))
            .at(6, row("PEQ3 F", 20, 124, L31))
            .at(7, row("PEQ3 G", 0, 360, &effectDataAssignTableHvm501EqGain))
            .at(8, row("PEQ4 Q", 0, 60, L32))
            .at(9, row("PEQ4 F", 20, 124, L31))
            .at(10, row("PEQ4 G", 0, 360, &effectDataAssignTableHvm501EqGain))
            .at(11, row("HSH F", 60, 124, L31))
            .at(12, row("HSH G", 60, 300, &effectDataAssignTableHvm501EqGain))
            .at(13, row("OUTPUT", 60, 300, &effectDataAssignTableHvm501EqGain)),
        RowSet16() // 49 Harmonic Enhancer
            .at(0, row("HPF Cutoff", 28, 58, L3))
            .at(1, row("Drive", 0, 127))
            .at(2, row("Mix Level", 0, 127)),
        RowSet16() // 50 Talking Modulator
            .at(0, row("Vowel", 0, 4, &effectDataAssignTableVowel))
            .at(1, row("Move Speed", 1, 62))
            .at(2, row("Drive", 0, 127))
            .at(3, row("Output Level", 0, 127)),
        RowSet16() // 51 Damper Resonance
            .at(0, row("HPF Cutoff", 0, 52, L3))
            .at(1, row("LPF Cutoff", 34, 60, L3))
            .at(2, row("EQ Low Frequency", 4, 40, L3))
            .at(3, row("EQ Low Gain", 52, 76, Gain))
            .at(4, row("Hi Resonance", 1, 10, D10))
            .at(5, row("Pedal Response", 0, 2, &effectDataAssignTablePedalResponse))
            .dryWet()
            .at(15, row("Damper Control", 0, 127)),
        RowSet16() // 52 Pitch Change
            .at(0, row("Pitch 1", 40, 88, V64))
            .at(1, row("Fine1", 14, 114, V64))
            .at(2, row("Initial Delay 1", 0, 127, L7))
            .at(3, row("Feedback Level 1", 1, 127, V64))
            .at(4, row("Pitch 2", 40, 88, V64))
            .at(5, row("Fine 2", 14, 114, V64))
            .at(6, row("Initial Delay 2", 0, 127, L7))
            .at(7, row("Feedback Level 2", 1, 127, V64))
            .dryWet()
            .at(10, row("Pan 1", 1, 127, &PanValueStrings))
            .at(11, row("Output Level 1", 0, 127))
            .at(12, row("Pan 2", 1, 127, &PanValueStrings))
            .at(13, row("Output Level 2", 0, 127)),
        RowSet16() // 53 Early Reflection
            .at(0, row("Type", 0, 5, &effectDataAssignTableReflectionType))
            .at(1, row("Room Size", 0, 127, L6))
            .at(2, row("Diffusion", 0, 10))
            .at(3, row("Initial Delay", 0, 127, L5))
            .at(4, row("Feedback Level", 1, 127, V64))
            .at(5, row("HPF Cutoff", 0, 52, L3))
            .at(6, row("LPF Cutoff", 34, 60, L3))
            .dryWet()
            .at(10, row("Liveness", 0, 10))
            .at(11, row("Density", 0, 3))
            .at(12, row("Feedback High Damp", 1, 10, D10)),
        RowSet16() // 54 Noise Gate+Comp+Eq
            .at(0, row("Comp Attack", 0, 19, L8))
            .at(1, row("Comp Release", 0, 15, L9))
            .at(2, row("Comp Threshold", 79, 121, &effectDataAssignTableCompress))
            .at(3, row("Comp Ratio", 0, 7, L10))
            .at(4, row("Comp Output Level", 0, 127))
            .lowHighEq(5)
            .at(10, row("Noise Gate Attack", 0, 19, L8))
            .at(11, row("Noise Gate Release", 0, 15, L9))
            .at(12, row("Noise Gate Threshold", 54, 97, &effectDataAssignTableCompress))
            .midEq(13),
    };
    RowSets rowSets{};
    for (std::size_t type = 0; type < insertionTypeSum; ++type)
        rowSets[type] = sets[type].rows;
    return rowSets;
}

} // namespace CMA_vst_kelta_keltb::EffectRows
