/*
 * Moves the system settings between the bytes of a bulk message and the system model, either way,
 * as the direction flag tells BlockFields. Each block checks its length, and its index where it
 * has one, before a field is touched, so a refused block changes neither side. Offsets are places
 * in the message, while the named parameters are places in the model, and the two orders need not
 * agree.
 */
#include "model/bda/SystemBlocks.h"

#include "model/bda/BdaLog.h"
#include "model/bda/BlockFields.h"

#include "model/cma/core/CoreModel.h"
#include "model/cma/jobs/JobTools.h"
#include "model/cma/specs/EffectNodeSpecTables.h"
#include "model/cma/specs/SystemSpecTables.h"
#include "model/cma/trees/SystemParameterModel.h"

namespace BDA_vst_kelta_keltb {

using namespace CMA_vst_kelta_keltb;

namespace {

constexpr const char* SystemLogUnit = "BulkExecuterSystem";

uint32_t refuseSystemLength(int line, const char* what, uint32_t size, unsigned length)
{
    // Both sizes are printed in hex, so the 68 bytes of the common block appear as 44.
    bdaError(SystemLogUnit, line, "Wrong data length. (%s): Correct = [%02x], Data = [%02x]\n", what,
             static_cast<unsigned>(size), length);
    return BDA_ERROR_MSG_SIZE;
}

} // namespace

SystemParameterModel& SystemBlockExecuter::system() const
{
    // The pointers are followed without a test: the tools, their core model and its system model
    // must exist before a block runs.
    return *tools()->coreModel()->system();
}

uint32_t BulkExecuterSystemCommon::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    // This test guards all the fixed offsets below, which reach byte 64 with no further check.
    if (length != getDataSize())
        return refuseSystemLength(__LINE__, "System Common", getDataSize(), length);

    namespace S = SystemParam8;
    BlockFields fields(data, direction);
    auto& params = system().system.param8;
    fields.bytes(0, params, S::MasterVolume, S::MasterNoteShift);
    // "Master Tune" travels as four nibbles, the most significant first.
    unsigned char* tune = data + 2;
    auto& wide = system().system.param16;
    if (fields.receiving()) {
        // Just the low four bits of each byte count, so the value cannot exceed 65535 and the cast
        // below loses nothing. Bytes 01 02 03 04 give 0x1234.
        const unsigned value = ((tune[0] & 0x0F) << 12) | ((tune[1] & 0x0F) << 8) | ((tune[2] & 0x0F) << 4) |
                               (tune[3] & 0x0F);
        BlockFields::put(wide, SystemParam16::MasterTune, static_cast<unsigned short>(value));
    } else {
        const unsigned short value = BlockFields::get(wide, SystemParam16::MasterTune);
        // Nibbles keep every byte below 0x80, as data inside a SysEx message must be.
        tune[0] = (value >> 12) & 0x0F;
        tune[1] = (value >> 8) & 0x0F;
        tune[2] = (value >> 4) & 0x0F;
        tune[3] = value & 0x0F;
    }
    fields.bytes(6, params, S::ControllerReset, S::KeyboardTransmitChannel);
    fields.byte(13, params, S::StereoLROutputGain);
    // Bytes 14 to 16 belong to no field here and are neither read nor written; the other gaps
    // between offsets are treated the same way.
    fields.bytes(17, params, S::KeyboardVelocityCurve, S::KeyboardFixedVelocity);
    fields.bytes(20, params, S::ReceiveTransmitBankSelect, S::ReceiveTransmitProgramChange);
    fields.byte(24, params, S::MidiINOut);
    fields.bytes(27, params, S::KnobSelectDisplaySwitch, S::BulkInterval);
    fields.byte(35, params, S::ADInputInsertionConnectType);
    fields.bytes(40, params, S::ARPMidiOutSwitch, S::FootSwitchSustainPedalSelect);
    // Bank and program of each creator voice lie two bytes apart (53 and 55, 57 and 59, 62 and
    // 64), and the byte between them is left alone.
    fields.byte(53, params, S::PerformanceCreatorLayerVoiceBank);
    fields.byte(55, params, S::PerformanceCreatorLayerVoiceProgram);
    fields.byte(57, params, S::PerformanceCreatorSplitVoiceBank);
    fields.bytes(59, params, S::PerformanceCreatorSplitVoiceProgram, S::PerformanceCreatorSplitHiLo);
    fields.byte(62, params, S::PerformanceCreatorDrumVoiceBank);
    fields.byte(64, params, S::PerformanceCreatorDrumVoiceProgram);
    return BDA_SUCCESS_RECEIVED_SYSTEM_BULK;
}

uint32_t BulkExecuterSystemAd::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    if (length != getDataSize())
        return refuseSystemLength(__LINE__, "System AD", getDataSize(), length);
    // getAdPartNum is virtual, so a derived block may name another part; the bound is tested on
    // whatever number it gives.
    if (getAdPartNum() >= system().audioInputParts.size())
        return refuseMissingModel(SystemLogUnit, __LINE__);
    execBulkBlockPartAd(&system().audioInputParts[getAdPartNum()].param8, data, direction);
    return BDA_SUCCESS_RECEIVED_SYSTEM_BULK;
}

uint32_t BulkExecuterSystemAdInsAB::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    // The unit follows from the block type alone, and an unknown type is refused before length or
    // model is looked at.
    uint16_t unit = 0;
    if (getBulkBlockType() == System_AdInsA) {
        unit = 0;
    } else if (getBulkBlockType() == System_AdInsB) {
        unit = 1;
    } else {
        bdaError(SystemLogUnit, __LINE__, "System AD Ins Block Error !\n");
        return BDA_ERROR_ALL;
    }
    if (length != getDataSize())
        return refuseSystemLength(__LINE__, "System AD Ins AB", getDataSize(), length);
    // The model may hold fewer units than the block types name, so the index is tested before use.
    if (unit >= system().adInsertion.blocks.size())
        return refuseMissingModel(SystemLogUnit, __LINE__);
    execBulkBlockFx(&system().adInsertion.blocks[unit].param16, data, direction);
    return BDA_SUCCESS_RECEIVED_SYSTEM_BULK;
}

uint32_t BulkExecuterSystemMeq::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    if (length != getDataSize())
        return refuseSystemLength(__LINE__, "System MEQ", getDataSize(), length);
    execBulkBlockCommonMeq(&system().masterEq.param8, data, direction);
    return BDA_SUCCESS_RECEIVED_SYSTEM_BULK;
}

uint32_t BulkExecuterSystemMef::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    if (length != getDataSize())
        return refuseSystemLength(__LINE__, "System MEF", getDataSize(), length);
    execBulkBlockFx(&system().masterEffect.param16, data, direction);
    // The effect layout takes bytes 0 to 35, so the on/off switch comes right behind it in byte
    // 36.
    BlockFields(data, direction).byte(36, system().masterEffect.param8, EffectMasterParam8::MasterEffectOnOff);
    return BDA_SUCCESS_RECEIVED_SYSTEM_BULK;
}

uint32_t BulkExecuterSystemUserQuickSetup::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    if (length != getDataSize())
        return refuseSystemLength(__LINE__, "User Quick Setup", getDataSize(), length);
    // The mask leaves 0 to 15, for example 2 from a mid byte of 0x12. The model may hold fewer
    // setups, hence the test that follows.
    const uint16_t setup = address().getMid() & 0x0F;
    if (setup >= system().quickSetups.size())
        return refuseMissingModel(SystemLogUnit, __LINE__);
    BlockFields fields(data, direction);
    auto& node = system().quickSetups[setup];
    // The name has to stay within bytes 0 to 7, since the configuration numbers start at byte 8.
    fields.text(0, node.name);
    fields.bytes(8, node.param8, SystemQuickSetupParam8::ConfigNumberAudio, SystemQuickSetupParam8::ConfigNumberMidi);
    return BDA_SUCCESS_RECEIVED_SYSTEM_BULK;
}

uint32_t BulkExecuterSystemSeq::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    if (length != getDataSize())
        return refuseSystemLength(__LINE__, "Seq", getDataSize(), length);
    namespace Q = SystemSeqParam8;
    BlockFields fields(data, direction);
    fields.bytes(0, system().sequencer.param8, Q::ClickSwitch, Q::ClickType);
    fields.bytes(11, system().sequencer.param8, Q::MidiSync, Q::SequencerControl);
    return BDA_SUCCESS_RECEIVED_SYSTEM_BULK;
}

uint32_t BulkExecuterSystemRemote::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    if (length != getDataSize())
        return refuseSystemLength(__LINE__, "Remote", getDataSize(), length);
    // One run covers the block, so the model's parameter order from the first name to the last is
    // also the byte order.
    BlockFields(data, direction)
        .bytes(0, system().remote.param8, SystemRemoteParam8::DAWSelect, SystemRemoteParam8::ProgramChangeMode);
    return BDA_SUCCESS_RECEIVED_SYSTEM_BULK;
}

} // namespace BDA_vst_kelta_keltb
