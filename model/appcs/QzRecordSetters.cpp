/*
 * Moves bytes at fixed offsets of older records into parameter nodes, one `put` per parameter. The
 * effect setters share setQzEffect and setQzLevels, and both master EQ setters hand setMasterEq
 * their own byte table. The arpeggio common setter can rewrite the record's first slot, so it has
 * to run before the part setter converts the slots of the same record. The setters get no length,
 * so the caller must pass a complete record.
 */
#include "model/appcs/QzRecordSetters.h"

#include "model/appcs/ConversionSupport.h"
#include "model/appcs/LegacyCategories.h"

#include <algorithm>
#include <iterator>

namespace ContSrv_vst_kelta_keltb::Conversion_ {

using namespace CMA_vst_kelta_keltb;

namespace {

// Sixteen parameters of two bytes fill bytes 2 to 33, which is why the levels begin at 34.
enum EffectByte : size_t { TypeMsb = 0, TypeLsb = 1, FirstParameter = 2, Levels = 34 };

// Parameters 2 and 3 of param16 are not written here and keep what the node held. Record parameter
// k lands at 5 + k from bytes 2 + 2k and 3 + 2k: k = 15 fills parameter 20 from bytes 32 and 33.
template <typename Node> void setQzEffect(Node& node, const uint8_t* record)
{
    put(node.param16, 0, record[TypeMsb]);
    put(node.param16, 1, record[TypeLsb], true);
    put(node.param16, 4, 0);
    for (uint16_t k = 0; k < 16; ++k)
        put(node.param16, static_cast<uint16_t>(5 + k), paired(record + FirstParameter + 2 * k));
}

template <typename Node> void setQzLevels(Node& node, const uint8_t* record, uint16_t count)
{
    for (uint16_t i = 0; i < count; ++i)
        put(node.param8, i, record[Levels + i]);
}

// The master EQ parameters from the record bytes `source` names; the
// frequencies last, with the correction rule off.
void setMasterEq(MasterEqNode& node, const uint8_t* record, const uint8_t (&source)[MasterEqParam8::Sum])
{
    // Indexes of parameters, not of record bytes; `source` maps them to bytes in both loops.
    static constexpr uint16_t Frequencies[] = {1, 5, 9, 12, 15};
    for (uint16_t p = 0; p < MasterEqParam8::Sum; ++p)
        if (std::find(std::begin(Frequencies), std::end(Frequencies), p) == std::end(Frequencies))
            put(node.param8, p, record[source[p]]);
    node.param8.changeCorrectType(false);
    for (const uint16_t p : Frequencies)
        put(node.param8, p, record[source[p]]);
    // The rule has to be on again before returning, or later writes to this node would go
    // uncorrected.
    node.param8.changeCorrectType(true);
}

// Arpeggio fields.
enum ArpeggioByte : size_t {
    MidiOutChannel = 17,
    MidiOutSwitch = 18,
    CurrentType = 20,
    Hold = 23,
    QuantizeValue = 32,
    QuantizeStrength = 33,
    VelocityRate = 34,
    Tempo = 40,
    FirstSlot = 42,
};
// Five two-byte slots from byte 42 end at byte 51. The part setter also uses this number as the
// param16 index right after the slots.
constexpr unsigned SlotSum = 5;

} // namespace

void setModelQzInsertion(BlockNode& node, const uint8_t* record)
{
    setQzEffect(node, record);
}

void setModelQzReverb(ReverbNode& node, const uint8_t* record)
{
    setQzEffect(node, record);
    setQzLevels(node, record, 2);
}

void setModelQzChorus(ChorusNode& node, const uint8_t* record)
{
    setQzEffect(node, record);
    setQzLevels(node, record, 3);
}

void setModelQzMasterEffect(MasterEffectNode& node, const uint8_t* record)
{
    setQzEffect(node, record);
    setQzLevels(node, record, 1);
}

void setModelQzMasterEq(MasterEqNode& node, const uint8_t* record)
{
    // Five bands of gain, frequency, Q and shape; the mid and high-mid bands
    // have no shape.
    static constexpr uint8_t Source[MasterEqParam8::Sum] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 16, 17, 18, 19};
    // Bytes 11 and 15 are skipped, so parameter 11 comes from byte 12 and parameter 14 from byte
    // 16. A table with fewer entries than Sum would still compile, and its missing tail would read
    // byte 0.
    setMasterEq(node, record, Source);
}

void setModelVjMasterEq(MasterEqNode& node, const uint8_t* block)
{
    static constexpr uint8_t Source[MasterEqParam8::Sum] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    setMasterEq(node, block, Source);
}

unsigned selectArpeggioSlot(uint8_t* record)
{
    const unsigned current = paired(record + CurrentType);
    // When several slots hold the current type, the lowest one wins.
    for (unsigned slot = 0; slot < SlotSum; ++slot)
        if (paired(record + FirstSlot + 2 * slot) == current)
            return slot;
    record[FirstSlot] = record[CurrentType];
    record[FirstSlot + 1] = record[CurrentType + 1];
    return 0;
}

void setModelQzArpeggioCommon(ArpeggioParameterModel::CommonNode& node, uint8_t* record, unsigned switchValue,
                              unsigned tempo)
{
    using namespace ArpeggioCommonParam8;
    // This call may change the record, which is why the record is not const here.
    put(node.param8, Select, selectArpeggioSlot(record));
    put(node.param8, Switch, switchValue);
    put(node.param8, SynchroQuantizeValue, 0);
    for (uint16_t p = QuantizeStrengthOffset; p <= SwingOffset; ++p)
        put(node.param8, p, 128);
    put(node.param16, ArpeggioCommonParam16::Tempo, tempo);
}

void setModelQzArpeggioPart(ArpeggioParameterModel::PartNode& node, const uint8_t* record,
                            const ArpeggioPartSwitches& switches)
{
    using namespace ArpeggioPartParam8;
    put(node.param8, Switch, switches.partSwitch);
    put(node.param8, MidiOutSwitch, switches.midiOutSwitch);
    put(node.param8, MidiOutChannel, switches.midiOutChannel);
    put(node.param8, Loop, 1);
    for (uint16_t p = Hold; p <= ChangeTiming; ++p)
        put(node.param8, p, record[ArpeggioByte::Hold + (p - Hold)]);
    // The parameter is one above the record's byte: byte 0 becomes 1.
    put(node.param8, ArpeggioPartParam8::QuantizeValue, record[ArpeggioByte::QuantizeValue] + 1);
    put(node.param8, ArpeggioPartParam8::QuantizeStrength, record[ArpeggioByte::QuantizeStrength]);
    for (uint16_t k = 0; k < 3; ++k)
        put(node.param8, static_cast<uint16_t>(ArpeggioPartParam8::VelocityRate + k),
            split(record + ArpeggioByte::VelocityRate + 2 * k));
    // Octave Range to ARP Fixed SD/BD.
    static constexpr uint8_t Fixed[] = {64, 64, 64, 1, 0, 1, 1, 64, 128, 128, 128, 128, 128, 128,
                                        128, 128, 128, 128, 128, 128, 0, 0};
    // The table fills the parameters from Swing + 1 up to and including ARPFixedSDBD; a missing or
    // extra entry stops the build instead of shifting the values after it.
    static_assert(std::size(Fixed) == ARPFixedSDBD - Swing);
    for (uint16_t k = 0; k < std::size(Fixed); ++k)
        put(node.param8, static_cast<uint16_t>(Swing + 1 + k), Fixed[k]);
    // Slot 0 is read as selectArpeggioSlot left it, so it may hold the copied current type.
    for (uint16_t slot = 0; slot < SlotSum; ++slot)
        put(node.param16, slot, LegacyCategories::getArpeggioTypeNumber(record + FirstSlot + 2 * slot));
    put(node.param16, SlotSum, 0);
}

} // namespace ContSrv_vst_kelta_keltb::Conversion_
