#pragma once

#include "model/cma/specs/ParamSpecRecords.h"
#include "orv_cma_export.h"

// Value-name lists shared by several tables of value specs; entry v names value v.
namespace CMA_vst_kelta_keltb {

ORV_CMA_EXPORT extern const ValueNames OffOnSwitchStrings;           // "off", "on"
ORV_CMA_EXPORT extern const ValueNames PanValueStrings;              // "L64" .. "C" .. "R64"
ORV_CMA_EXPORT extern const ValueNames ProgramNumberStrings;         // "001" .. "300"
ORV_CMA_EXPORT extern const ValueNames ProgramNumberWithUnitStrings; // "001(A01)" .. "128(H16)"
ORV_CMA_EXPORT extern const ValueNames ThreeDigitNumberStrings;      // "000" .. "299"
ORV_CMA_EXPORT extern const ValueNames TwoDigitNumberPlus1Strings;   // "01" .. "51"
ORV_CMA_EXPORT extern const ValueNames ValuePlus1Strings;            // "1" .. "128"
ORV_CMA_EXPORT extern const ValueNames OffNumberStrings;             // "off", "1" .. "127"
ORV_CMA_EXPORT extern const ValueNames ReceiveChannelStrings;        // "1" .. "16", "off"
ORV_CMA_EXPORT extern const ValueNames BasicReceiveChannelStrings; // by position: "1" .. "16", "omni", "off"
ORV_CMA_EXPORT extern const ValueNames Value64Strings;             // "-64" .. "+64"
ORV_CMA_EXPORT extern const ValueNames Value64DbStrings;           // "-64dB" .. "+64dB"
ORV_CMA_EXPORT extern const ValueNames Value64SemiStrings;         // "-64semi" .. "+64semi"
ORV_CMA_EXPORT extern const ValueNames Value64CentStrings;         // "-64cent" .. "+64cent"
ORV_CMA_EXPORT extern const ValueNames Value128Strings;            // "-128" .. "+127"
ORV_CMA_EXPORT extern const ValueNames Value128PercentStrings;     // "-128%" .. "+127%"
ORV_CMA_EXPORT extern const ValueNames KeyFollowPercentStrings;    // "-200%" .. "+0%" (64) .. "+200%"
ORV_CMA_EXPORT extern const ValueNames ValueDivision10Strings;     // "0.0" .. "25.5"
ORV_CMA_EXPORT extern const ValueNames PercentStrings;             // "0%" .. "200%"
ORV_CMA_EXPORT extern const ValueNames PercentOffset100Strings;    // "-100%" .. "+100%"
ORV_CMA_EXPORT extern const ValueNames NoteNameStrings;            // "C -2" .. "G  8"
ORV_CMA_EXPORT extern const ValueNames EqFrequencyStrings;         // "14.1Hz" .. "14.0kHz"
ORV_CMA_EXPORT extern const ValueNames EqGainStrings;           // "-24.00dB" .. "+0.00dB" (64) .. "+23.63dB"
ORV_CMA_EXPORT extern const ValueNames EqQStrings;              // "0.7" .. "10.3"
ORV_CMA_EXPORT extern const ValueNames MemoryModeChangeStrings; // "voice", "performance", "multi", none
ORV_CMA_EXPORT extern const ValueNames KnobFunctionSelect1Strings; // "Tone 1" .. "Volume/Pan"
ORV_CMA_EXPORT extern const ValueNames KnobFunctionSelect2Strings; // "EQ" .. "Volume/Pan"
ORV_CMA_EXPORT extern const ValueNames AudioInputModeStrings;      // "L mono" .. "stereo"
ORV_CMA_EXPORT extern const ValueNames AutoOutputSelectStrings;    // "Auto"
ORV_CMA_EXPORT extern const ValueNames UsbOutputSelectStrings;     // "USB 1&2", "USB 3&4"
ORV_CMA_EXPORT extern const ValueNames
    ADInsertionConnectTypeStrings;                                 // indexed from 1: "ins A \ B", "ins B \ A"
ORV_CMA_EXPORT extern const ValueNames SplitHiLoStrings;           // "both", "lower", "upper"
ORV_CMA_EXPORT extern const ValueNames PortamentoModeStrings;      // "fingered", "fulltime"
ORV_CMA_EXPORT extern const ValueNames MonoPolyStrings;            // "mono", "poly"
ORV_CMA_EXPORT extern const ValueNames SwitchModeStrings;          // "momentary", "latch"
ORV_CMA_EXPORT extern const ValueNames RibbonModeStrings;          // "hold", "reset"
ORV_CMA_EXPORT extern const ValueNames DisplayTimeStrings;         // "off", "1 sec" .. "keep"
ORV_CMA_EXPORT extern const ValueNames SliderModeStrings;          // "catch", "jump"
ORV_CMA_EXPORT extern const ValueNames NoteRootStrings;            // "C", "C#" .. "B"
ORV_CMA_EXPORT extern const ValueNames LfoPhaseStrings;            // "0~" .. "270~"
ORV_CMA_EXPORT extern const ValueNames TimeVelocitySegmentStrings; // "attack" .. "all"

} // namespace CMA_vst_kelta_keltb
