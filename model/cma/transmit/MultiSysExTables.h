/*
 * Declares the tables that turn a parameter's number into a SysEx address for a given state.
 * MultiParameterUpdater passes them to its spec interfaces as template arguments by reference,
 * which is why they are objects with static storage and external linkage. The tables of one block
 * have the same size and numbering in every state, so one index finds the same parameter in each
 * of them. That also gives them the same type, so the compiler does not notice when two states are
 * swapped in an argument list.
 */
#pragma once

#include "orv_cma_export.h"

#include "model/cma/specs/AudioInputPartParam8.h"
#include "model/cma/specs/EffectNodeSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/transmit/SysExAddressTable.h"

namespace CMA_vst_kelta_keltb {

// The multi blocks as each general state addresses them: performance
// common (30), part (31 p), audio-input part (35), multi common (36), part
// (37 p), audio-input part (39), normal voice (40) and drum voice (46)
// common. Part tables hold mid 00; the part's number replaces it. The
// performance name is only received: the editor never sends it.
ORV_CMA_EXPORT extern const SysExAddressTable<20> sysExMultiNameAddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<20> sysExPerfNameAddrTable;
// Much longer than the multi's table: volume, EQ, envelope and split rows exist only for the
// performance.
ORV_CMA_EXPORT extern const SysExAddressTable<MultiCommonParam8::Sum> sysExPerfCommonParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<MultiCommonParam8::Sum> sysExMultiCommonParam8AddrTable;

// Kept apart from the part parameters although they lie in the same part block.
ORV_CMA_EXPORT extern const SysExAddressTable<MultiPartVoice::Sum> sysExPerfPartVoiceAddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<MultiPartVoice::Sum> sysExMultiPartVoiceAddrTable;
// The insertion switch is the exception in both part tables: its row addresses the common block.
ORV_CMA_EXPORT extern const SysExAddressTable<MultiPartParam8::Sum> sysExPerfPartParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<MultiPartParam8::Sum> sysExMultiPartParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<MultiPartEqParam8::Sum> sysExPerfPartEqParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<MultiPartEqParam8::Sum> sysExMultiPartEqParam8AddrTable;
// The voice tables place the part EQ in the voice's common block, from low byte 2C.
ORV_CMA_EXPORT extern const SysExAddressTable<MultiPartEqParam8::Sum> sysExNormalVoicePartEqParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<MultiPartEqParam8::Sum> sysExDrumVoicePartEqParam8AddrTable;
// For both voice states the updater passes sysExVoiceAudioPartParam8AddrTable instead.
ORV_CMA_EXPORT extern const SysExAddressTable<AudioInputPartParam8::Sum> sysExPerfAudioPartParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<AudioInputPartParam8::Sum> sysExMultiAudioPartParam8AddrTable;

// Reverb and chorus have a table for all four states, in the order the updater's AllMode alias
// expects: performance, multi, normal voice, drum voice.
ORV_CMA_EXPORT extern const SysExAddressTable<EffectReverbParam8::Sum> sysExPerfReverbParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<EffectReverbParam8::Sum> sysExMultiReverbParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<EffectReverbParam8::Sum> sysExNormalVoiceReverbParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<EffectReverbParam8::Sum> sysExDrumVoiceReverbParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<21> sysExPerfReverbParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<21> sysExMultiReverbParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<21> sysExNormalVoiceReverbParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<21> sysExDrumVoiceReverbParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<EffectChorusParam8::Sum> sysExPerfChorusParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<EffectChorusParam8::Sum> sysExMultiChorusParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<EffectChorusParam8::Sum> sysExNormalVoiceChorusParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<EffectChorusParam8::Sum> sysExDrumVoiceChorusParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<21> sysExPerfChorusParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<21> sysExMultiChorusParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<21> sysExNormalVoiceChorusParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<21> sysExDrumVoiceChorusParam16AddrTable;
// These serve the audio-input insertion; in the voice states the updater uses
// sysExADInsAParam16AddrTable and sysExADInsBParam16AddrTable.
ORV_CMA_EXPORT extern const SysExAddressTable<21> sysExPerfInsAParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<21> sysExPerfInsBParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<21> sysExMultiInsAParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<21> sysExMultiInsBParam16AddrTable;
// The master EQ and master effect are sent through MultiMode interfaces, which take no voice
// tables.
ORV_CMA_EXPORT extern const SysExAddressTable<MasterEqParam8::Sum> sysExPerfMasterEqParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<MasterEqParam8::Sum> sysExMultiMasterEqParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<EffectMasterParam8::Sum> sysExPerfMasterEffectParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<EffectMasterParam8::Sum> sysExMultiMasterEffectParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<21> sysExPerfMasterEffectParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<21> sysExMultiMasterEffectParam16AddrTable;

} // namespace CMA_vst_kelta_keltb
