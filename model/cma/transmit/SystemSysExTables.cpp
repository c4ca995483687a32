/*
 * Holds the constant tables that say where a system parameter goes. The address tables map a
 * parameter index to the high, mid and low address bytes of its system-exclusive message; the
 * tone-generator tables map an index to a parameter code under one command. SystemParameterUpdater
 * pairs the two kinds per block, and some blocks have an address table only. The header included
 * first declares the tables extern, without which these const objects would be local to this
 * translation unit.
 */
#include "model/cma/transmit/SystemSysExTables.h"

#include "model/cma/transmit/EffectSysExLayouts.h"
#include "model/cma/transmit/TgCodes.h"

namespace CMA_vst_kelta_keltb {

namespace S = SystemParam8;

// Each row names its own parameter, so gaps in the low addresses are deliberate positions and not
// to be closed up. Low 02 to 05, for instance, belong to master tune in the 16-bit table below: it
// starts at 02 and takes four data bytes, which is why ControllerReset follows at 06.
const SysExAddressTable<SystemParam8::Sum> sysExSystemParam8AddrTable = sysExTable<SystemParam8::Sum>({
    {S::MasterVolume, 0x00, 0x00, 0x00},
    {S::MasterNoteShift, 0x00, 0x00, 0x01},
    {S::ControllerReset, 0x00, 0x00, 0x06},
    {S::MasterTranspose, 0x00, 0x00, 0x07},
    {S::MasterOctaveShift, 0x00, 0x00, 0x08},
    {S::LocalSwitch, 0x00, 0x00, 0x09},
    {S::BasicReceiveChannel, 0x00, 0x00, 0x0A},
    {S::KeyboardTransmitChannel, 0x00, 0x00, 0x0B},
    {S::StereoLROutputGain, 0x00, 0x00, 0x0D},
    {S::AudioConnectionMode, 0x00, 0x00, 0x0E},
    {S::DirectMonitorSwitchADInPart, 0x00, 0x00, 0x0F},
    {S::DirectMonitorSwitchPart, 0x00, 0x00, 0x10},
    {S::KeyboardVelocityCurve, 0x00, 0x00, 0x11},
    {S::KeyboardFixedVelocity, 0x00, 0x00, 0x12},
    {S::ReceiveTransmitBankSelect, 0x00, 0x00, 0x14},
    {S::ReceiveTransmitProgramChange, 0x00, 0x00, 0x15},
    {S::MidiINOut, 0x00, 0x00, 0x18},
    {S::SliderMode, 0x00, 0x00, 0x19},
    {S::KnobSelectDisplaySwitch, 0x00, 0x00, 0x1B},
    {S::KnobSliderDisplayTime, 0x00, 0x00, 0x1C},
    {S::AutoLoadSwitch, 0x00, 0x00, 0x1D},
    {S::PowerOnMode, 0x00, 0x00, 0x1E},
    {S::BulkInterval, 0x00, 0x00, 0x1F},
    {S::ADInputInsertionConnectType, 0x00, 0x00, 0x23},
    {S::ARPMidiOutSwitch, 0x00, 0x00, 0x28},
    {S::ARPMidiOutChannel, 0x00, 0x00, 0x29},
    {S::RBControlNumber, 0x00, 0x00, 0x2A},
    {S::FSAssign, 0x00, 0x00, 0x2B},
    {S::Assign1ControlNumber, 0x00, 0x00, 0x2C},
    {S::Assign2ControlNumber, 0x00, 0x00, 0x2D},
    {S::BCControlNumber, 0x00, 0x00, 0x2E},
    {S::FC1ControlNumber, 0x00, 0x00, 0x2F},
    {S::FC2ControlNumber, 0x00, 0x00, 0x30},
    {S::AssignableSwitch1Assign, 0x00, 0x00, 0x31},
    {S::AssignableSwitch2Assign, 0x00, 0x00, 0x32},
    {S::FootSwitchSustainPedalSelect, 0x00, 0x00, 0x33},
    {S::PerformanceCreatorLayerVoiceBank, 0x00, 0x00, 0x35},
    {S::PerformanceCreatorLayerVoiceProgram, 0x00, 0x00, 0x37},
    {S::PerformanceCreatorSplitVoiceBank, 0x00, 0x00, 0x39},
    {S::PerformanceCreatorSplitVoiceProgram, 0x00, 0x00, 0x3B},
    {S::PerformanceCreatorSplitHiLo, 0x00, 0x00, 0x3C},
    {S::PerformanceCreatorDrumVoiceBank, 0x00, 0x00, 0x3E},
    {S::PerformanceCreatorDrumVoiceProgram, 0x00, 0x00, 0x40},
});

// Master tune goes out as its four nibbles.
const SysExAddressTable<SystemParam16::Sum> sysExSystemParam16AddrTable = sysExTable<SystemParam16::Sum>({
    {SystemParam16::MasterTune, 0x00, 0x00, 0x02, 4},
});

// Low addresses jump from 03 to 0B. Of these seven settings only ClickOutputSelect also has a
// tone-generator code, in the last table below.
const SysExAddressTable<SystemSeqParam8::Sum> sysExSystemSeqSetupParam8AddrTable =
    sysExTable<SystemSeqParam8::Sum>({
        {SystemSeqParam8::ClickSwitch, 0x00, 0x05, 0x00},
        {SystemSeqParam8::ClickOutputSelect, 0x00, 0x05, 0x01},
        {SystemSeqParam8::ClickVolume, 0x00, 0x05, 0x02},
        {SystemSeqParam8::ClickType, 0x00, 0x05, 0x03},
        {SystemSeqParam8::MidiSync, 0x00, 0x05, 0x0B},
        {SystemSeqParam8::MidiClockOut, 0x00, 0x05, 0x0C},
        {SystemSeqParam8::SequencerControl, 0x00, 0x05, 0x0D},
    });

// Has no tone-generator counterpart; its updater is made without one.
const SysExAddressTable<SystemRemoteParam8::Sum> sysExSystemRemoteParam8AddrTable =
    sysExTable<SystemRemoteParam8::Sum>({
        {SystemRemoteParam8::DAWSelect, 0x00, 0x06, 0x00},
        {SystemRemoteParam8::ProgramChangeMode, 0x00, 0x06, 0x01},
        {SystemRemoteParam8::KnobDisplayTime, 0x00, 0x06, 0x02},
        {SystemRemoteParam8::SliderMode, 0x00, 0x06, 0x03},
        {SystemRemoteParam8::VelocityMeter, 0x00, 0x06, 0x04},
    });

// Mid 50 + the quick setup's number, set by the message spec interface.
const SysExAddressTable<SystemQuickSetupParam8::Sum> sysExSystemQuickSetupParam8AddrTable =
    sysExTable<SystemQuickSetupParam8::Sum>({
        {SystemQuickSetupParam8::ConfigNumberAudio, 0x00, 0x50, 0x08},
        {SystemQuickSetupParam8::ConfigNumberMidi, 0x00, 0x50, 0x09},
    });

// The name starts at low 00 and the setup's own settings at 08, which leaves exactly eight
// addresses for the eight characters. Mid is again a base: setup 2 is sent with mid 52.
const SysExAddressTable<8> sysExQuickSetupNameAddrTable = sysExNameTable<8>(0x00, 0x50, 0x00);

// Mid 40 + the audio-input part's number, set by the message spec interface.
const SysExAddressTable<AudioInputPartParam8::Sum> sysExVoiceAudioPartParam8AddrTable =
    sysExTable<AudioInputPartParam8::Sum>({
        {AudioInputPartParam8::Mode, 0x00, 0x40, 0x00},
        {AudioInputPartParam8::Volume, 0x00, 0x40, 0x01},
        {AudioInputPartParam8::Pan, 0x00, 0x40, 0x02},
        {AudioInputPartParam8::ReverbSend, 0x00, 0x40, 0x03},
        {AudioInputPartParam8::ChorusSend, 0x00, 0x40, 0x04},
        {AudioInputPartParam8::DryLevel, 0x00, 0x40, 0x06},
    });

// The two insertion blocks share one layout and differ in the mid byte alone, 03 for A and 04 for
// B. Swapping them would send the edits of one block to the other.
const SysExAddressTable<21> sysExADInsAParam16AddrTable = effectParam16Table(0x00, 0x03);
const SysExAddressTable<21> sysExADInsBParam16AddrTable = effectParam16Table(0x00, 0x04);
// This table and the two after it lie in the system area, high byte 00, and are used for the
// master EQ and master effect of the system model.
const SysExAddressTable<18> sysExVoiceMasterEqParam8AddrTable = masterEqParam8Table(0x00, 0x20);
// The 8-bit parameter and the 21 16-bit parameters of the master effect share mid 21, so the low
// bytes given by the two layout helpers must not collide.
const SysExAddressTable<1> sysExVoiceMasterEffectParam8AddrTable = masterEffectParam8Table(0x00, 0x21);
const SysExAddressTable<21> sysExVoiceMasterEffectParam16AddrTable = effectParam16Table(0x00, 0x21);

// Only six of the settings have a code. MasterNoteShift, not MasterTranspose, is the one tied to
// S_MASTER_TRANSPOSE. FootSwitchSustainPedalSelect is inverted before its record is built, and
// ADInputInsertionConnectType is absent because its updater sends it by a separate call. The rows
// hold pointers, so the codes must exist as long as the table.
const TgiTable<SystemParam8::Sum> tgiSystemParam8Table = tgiTable<SystemParam8::Sum>(
    TgCommand_System, {
                          {S::MasterVolume, &TG::S_MASTER_VOLUME},
                          {S::MasterNoteShift, &TG::S_MASTER_TRANSPOSE},
                          {S::ControllerReset, &TG::S_CONTROLLER_RESET},
                          {S::StereoLROutputGain, &TG::S_STEREO_L_R_OUTPUT_GAIN},
                          {S::AudioConnectionMode, &TG::S_ASSIGN_OUT_L_R_OUTPUT_GAIN},
                          {S::FootSwitchSustainPedalSelect, &TG::S_SUSTAIN_PEDAL_SELECT},
                      });

// The record for this code is built with one nibble per data byte, matching the four data bytes of
// the message.
const TgiTable<SystemParam16::Sum> tgiSystemParam16Table =
    tgiTable<SystemParam16::Sum>(TgCommand_System, {{SystemParam16::MasterTune, &TG::S_MASTER_TUNE}});

// Goes under the multi command, not the system command, and its updater adds the option 0x10.
const TgiTable<SystemSeqParam8::Sum> tgiSystemSequencerParam8Table =
    tgiTable<SystemSeqParam8::Sum>(TgCommand_Multi, {{SystemSeqParam8::ClickOutputSelect, &TG::SQ_OUTPUT_SELECT}});

} // namespace CMA_vst_kelta_keltb
