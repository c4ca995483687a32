/*
 * Maps the master's common settings and its zones to and from bulk blocks. Both methods find the
 * master model, check the length, and then list the fields by byte offset through a BlockFields
 * bound to the data and the direction. The same list thus serves receiving and sending, so an
 * offset changed here changes both.
 */
#include "model/bda/MasterBlocks.h"

#include "model/bda/BdaLog.h"
#include "model/bda/BlockFields.h"

#include "model/cma/core/CoreModel.h"
#include "model/cma/specs/MasterSpecTables.h"
#include "model/cma/trees/MasterParameterModel.h"

namespace BDA_vst_kelta_keltb {

using namespace CMA_vst_kelta_keltb;

namespace {

constexpr const char* MasterLogUnit = "BulkExecuterMaster";

} // namespace

uint32_t BulkExecuterMasterCommon::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    MasterParameterModel* master = model() ? model()->master() : nullptr;
    if (!master)
        return refuseMissingModel(MasterLogUnit, __LINE__);
    // The length is checked before any field is touched, so a refused block leaves the model
    // unchanged.
    if (length != getDataSize())
        return refuseLength(MasterLogUnit, __LINE__,
                            "error : invalid length. (Master Common): correct = [%02x], data = [%02x]", getDataSize(),
                            length);

    namespace C = MasterCommonParam8;
    BlockFields fields(data, direction);
    auto& common = master->common.param8;
    // The name starts at byte 0, and the single-byte parameters follow from byte 25.
    fields.text(0, master->common.name);
    fields.bytes(25, common, C::ModeChange, C::ZoneOnOff);
    fields.nibbles(30, common, C::KnobFunctionSelect1, common, C::KnobFunctionSelect2);
    fields.byte(31, common, C::KnobSliderZoneOnOff);
    return BDA_SUCCESS;
}

uint32_t BulkExecuterMasterZone::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    MasterParameterModel* master = model() ? model()->master() : nullptr;
    // A zone number beyond the zone list is refused with the same error as a null model.
    if (!master || getZoneNum() >= master->zone.size()) {
        bdaError(MasterLogUnit, __LINE__, "error :model is NULL !\n");
        return BDA_ERROR_ALL;
    }
    if (length != getDataSize())
        return refuseLength(MasterLogUnit, __LINE__, "error : invalid length. (Master Zone): correct = [%02x], data = [%02x]",
                            getDataSize(), length);

    namespace Z = MasterZoneParam8;
    BlockFields fields(data, direction);
    auto& zone = master->zone[getZoneNum()].param8;
    // Byte 0: the two switches in bits 4 and 5, the channel in the low nibble.
    fields.bits(0, 4, zone, Z::MidiSwitch, Z::TGSwitch);
    // The channel shares byte 0 with the switches. When sending, the switches must already be in
    // place: the mask 0x70 keeps them while the low nibble is replaced, so 0x30 with channel 5
    // becomes 0x35.
    if (fields.receiving())
        BlockFields::put<unsigned char>(zone, Z::TransmitChannel, data[0] & 0x0F);
    else
        data[0] = static_cast<unsigned char>((data[0] & 0x70) | (BlockFields::get(zone, Z::TransmitChannel) & 0x0F));
    fields.bytes(1, zone, Z::TransposeOctave, Z::NoteLimitHigh);
    fields.bytes(6, zone, Z::MidiVolume, Z::MidiProgramNumber);
    // Three calls share byte 11, starting at bits 0, 2 and 3, so their bit positions must not
    // overlap.
    fields.bits(11, 0, zone, Z::TransmitBankSelectForTG, Z::TransmitProgramChangeForTG);
    fields.bit(11, 2, zone, Z::TransmitRB);
    fields.bits(11, 3, zone, Z::TransmitBankSelectForMidi, Z::TransmitProgramChangeForMidi);
    fields.bits(12, 0, zone, Z::TransmitVolumeExpression, Z::TransmitPB);
    fields.bits(13, 0, zone, Z::TransmitFC2, Z::TransmitFC1);
    fields.bits(13, 4, zone, Z::TransmitMW, Z::TransmitAssignableKnob);
    fields.bytes(14, zone, Z::ControlSliderControlNumber, Z::ControlKnobControlNumber);
    return BDA_SUCCESS;
}

} // namespace BDA_vst_kelta_keltb
