/*
 * Names the row indices of the two master tables and declares the tables. Each enumeration ends in
 * Sum, which is at once the number of parameters and the length of the array declared after it. A
 * new parameter therefore goes before Sum and needs a row at the same position in the source file.
 */
#pragma once

#include "model/cma/specs/ParamSpecRecords.h"
#include "orv_cma_export.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// The rows of masterCommonParam8Spec, by parameter index.
namespace MasterCommonParam8 {
enum Index : uint16_t {
    ModeChange,
    BankMSBForVoicePerfMode,
    BankLSBForVoicePerfMode,
    ProgramNumber,
    ZoneOnOff,
    KnobFunctionSelect1,
    KnobFunctionSelect2,
    KnobSliderZoneOnOff,
    Sum
};
} // namespace MasterCommonParam8

ORV_CMA_EXPORT extern const Param8Spec masterCommonParam8Spec[MasterCommonParam8::Sum];

// The rows of masterZoneParam8Spec, by parameter index.
namespace MasterZoneParam8 {
// Sum comes to 33 here. Inserting an enumerator shifts the index of every one after it, so its row
// must be inserted at the same place.
enum Index : uint16_t {
    TransmitChannel,
    MidiSwitch,
    TGSwitch,
    TransposeOctave,
    TransposeSemitone,
    NoteLimitLow,
    NoteLimitHigh,
    MidiVolume,
    MidiPan,
    MidiBankMSB,
    MidiBankLSB,
    MidiProgramNumber,
    TransmitBankSelectForTG,
    TransmitProgramChangeForTG,
    TransmitBankSelectForMidi,
    TransmitProgramChangeForMidi,
    TransmitRB,
    TransmitVolumeExpression,
    TransmitPan,
    TransmitSustain,
    TransmitAssignableSwitch1,
    TransmitAssignableSwitch2,
    TransmitAT,
    TransmitPB,
    TransmitFC2,
    TransmitFS,
    TransmitFC1,
    TransmitBC,
    TransmitMW,
    TransmitAssignableSlider,
    TransmitAssignableKnob,
    ControlSliderControlNumber,
    ControlKnobControlNumber,
    Sum
};
} // namespace MasterZoneParam8

ORV_CMA_EXPORT extern const Param8Spec masterZoneParam8Spec[MasterZoneParam8::Sum];

} // namespace CMA_vst_kelta_keltb
