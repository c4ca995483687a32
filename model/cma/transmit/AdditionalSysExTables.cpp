/*
 * Defines the editor-side address tables, in which an entry pairs a parameter with its three
 * address bytes and, if it sends more than one byte, a length. A parameter without an entry has no
 * address to be sent to, and two blocks have no addresses in the performance state. The header has
 * to be included here: its extern declarations give these const objects external linkage, so the
 * specs in other files can bind to them.
 */
#include "model/cma/transmit/AdditionalSysExTables.h"

namespace CMA_vst_kelta_keltb {

const SysExAddressTable<ADD::CommonParam8::Sum> sysExAddCommonParam8AddrTable = sysExTable<ADD::CommonParam8::Sum>({
    {ADD::CommonParam8::CurrentSelectPart, 0x64, 0x03, 0x00},
    {ADD::CommonParam8::PartSoloSwitch, 0x64, 0x01, 0x00, 2},
});

// The two assignable switches share one message.
const SysExAddressTable<ADD::PartParam8::Sum> sysExAddPartParam8AddrTable = sysExTable<ADD::PartParam8::Sum>({
    {ADD::PartParam8::PartMuteSwitch, 0x64, 0x00, 0x00, 2},
    {ADD::PartParam8::AssignableSwitch1, 0x70, 0x05, 0x00, 2},
    {ADD::PartParam8::AssignableSwitch2, 0x70, 0x05, 0x00, 2, true},
});

// The multi state and both voice states use this same table, so a changed address moves the voice
// selection in all three.
const SysExAddressTable<ADD::VoiceParam8::Sum> sysExAddVoiceParam8AddrTable = sysExTable<ADD::VoiceParam8::Sum>({
    {ADD::VoiceParam8::BankSelectMSB, 0x65, 0x00, 0x00},
    {ADD::VoiceParam8::BankSelectLSB, 0x65, 0x00, 0x01},
    {ADD::VoiceParam8::ProgramNumber, 0x65, 0x00, 0x02},
});

// The per-state specs take one table for each state as a template argument, so the performance
// state needs a table of the right size even with no addresses in it.
const SysExAddressTable<ADD::VoiceParam8::Sum> sysExAddPrfrmVoiceParam8AddrTable{};
const SysExAddressTable<ADD::MultiParam8::Sum> sysExAddPrfrmParam8AddrTable{};

const SysExAddressTable<ADD::MultiParam8::Sum> sysExAddMultiParam8AddrTable = sysExTable<ADD::MultiParam8::Sum>({
    {ADD::MultiParam8::CurrentNumber, 0x64, 0x04, 0x00},
});

// Every bypass switch sends the one bypass byte.
const SysExAddressTable<ADD::BypassParam8::Sum> sysExAddBypassParam8AddrTable =
    sysExRunTable<ADD::BypassParam8::Sum>({
        {ADD::BypassParam8::ReverbEffectOnOff, ADD::BypassParam8::MasterEQOnOff, 0x70, 0x03, 0x00, 1, 1, true},
    });

const SysExAddressTable<ADD::TempoParam8::Sum> sysExAddTempoParam8AddrTable = sysExTable<ADD::TempoParam8::Sum>({
    {ADD::TempoParam8::ExternalFlag, 0x70, 0x07, 0x00},
});

const SysExAddressTable<ADD::RemoteParam8::Sum> sysExAddRemoteParam8AddrTable = sysExTable<ADD::RemoteParam8::Sum>({
    {ADD::RemoteParam8::ControlTemplateNumber, 0x01, 0x20, 0x00},
    {ADD::RemoteParam8::CurrentTemplateStore, 0x01, 0x21, 0x00},
});

// The element spec still binds to this table, so it has to exist although it is empty.
const SysExAddressTable<ADD::ElementParam8::Sum> sysExAddElementParam8AddrTable{};

} // namespace CMA_vst_kelta_keltb
