#pragma once

// Setters for the records of the older lines (Sorel Qz, Q57 Qz, Sorel Hx):
// fixed layouts of 7-bit bytes, wider values in paired or split bytes. Each
// only sets parameters.

#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/EffectNodes.h"
#include "model/cma/trees/MasterEqNode.h"

#include <cstdint>

namespace ContSrv_vst_kelta_keltb::Conversion_ {

// Effect records: type MSB, type LSB (forced), preset 0 and sixteen
// parameters in paired bytes; the reverb, chorus and master effect records
// add their levels and switch. The effect conversion has rewritten type and
// parameters in place before.
void setModelQzInsertion(CMA_vst_kelta_keltb::BlockNode& node, const uint8_t* record);
void setModelQzReverb(CMA_vst_kelta_keltb::ReverbNode& node, const uint8_t* record);
void setModelQzChorus(CMA_vst_kelta_keltb::ChorusNode& node, const uint8_t* record);
void setModelQzMasterEffect(CMA_vst_kelta_keltb::MasterEffectNode& node, const uint8_t* record);
// The five bands of the 20-byte master EQ record; the frequencies last,
// with the EQ's correction rule off.
void setModelQzMasterEq(CMA_vst_kelta_keltb::MasterEqNode& node, const uint8_t* record);
// The previous generation's 20-byte master EQ block: parameter p from byte p.
void setModelVjMasterEq(CMA_vst_kelta_keltb::MasterEqNode& node, const uint8_t* block);

// Runs the effect conversion on the record's type and parameter bytes.
template <typename Node> void convertEffect(uint8_t* record, Node& node);

// The arpeggio fields of a voice, performance or multi record (offsets 17
// to 51). The select search: the slot (paired bytes at 42 to 51) that holds
// the current type (paired bytes at 20); none: slot 0, and the current type
// is copied into the record's first slot.
unsigned selectArpeggioSlot(uint8_t* record);
// "Select", "Switch" = `switchValue`, the fixed offsets, then "Tempo".
void setModelQzArpeggioCommon(CMA_vst_kelta_keltb::ArpeggioParameterModel::CommonNode& node, uint8_t* record,
                              unsigned switchValue, unsigned tempo);
// A part from the record: "Switch", "MIDI Out Switch" and "MIDI Out Channel"
// as given, the record's settings and the converted slot types.
struct ArpeggioPartSwitches {
    unsigned partSwitch;
    unsigned midiOutSwitch;
    unsigned midiOutChannel;
};
void setModelQzArpeggioPart(CMA_vst_kelta_keltb::ArpeggioParameterModel::PartNode& node, const uint8_t* record,
                            const ArpeggioPartSwitches& switches);

} // namespace ContSrv_vst_kelta_keltb::Conversion_

#include "model/appcs/EffectConverter.h"

template <typename Node> void ContSrv_vst_kelta_keltb::Conversion_::convertEffect(uint8_t* record, Node& node)
{
    EffectConverter::convert(record, record + 1, record + 2, &node);
}
