/*
 * Ties model parameter indices to tone-generator codes, one table per kind of leaf, each under the
 * command that carries its records. Most tables map a whole run of codes; the exceptions name a
 * single code or leave one parameter out. The updaters look codes up by parameter index, so a
 * table's size and order must follow its leaf.
 */
#include "model/cma/transmit/EffectTgiTables.h"

#include "model/cma/transmit/TgCodes.h"

namespace CMA_vst_kelta_keltb {

const TgiTable<VoiceEffectInsertionParam8::Sum> tgiEffectInsertionParam8Table = tgiTable<VoiceEffectInsertionParam8::Sum>(
    TgCommand_Insertion, {{VoiceEffectInsertionParam8::InsertionConnectType, &TG::EI_INSERTION_CONNECT_TYPE}});
const TgiTable<longInsertionParameterSum> tgiEffectInsertionLParam16Table =
    tgiTableOfRun<longInsertionParameterSum>(TgCommand_Insertion, TG::EI_PARAMETERS_L);
// Blocks A and B share a command and a layout and differ only in their run of codes. The size 21
// covers indices 0 to 20, with the sixteen effect parameters from index 5 up.
const TgiTable<21> tgiEffectInsertionAParam16Table = tgiTableOfRun<21>(TgCommand_Insertion, TG::EI_PARAMETERS_A);
const TgiTable<21> tgiEffectInsertionBParam16Table = tgiTableOfRun<21>(TgCommand_Insertion, TG::EI_PARAMETERS_B);
const TgiTable<EffectReverbParam8::Sum> tgiVoiceEffectReverbParam8Table =
    tgiTableOfRun<EffectReverbParam8::Sum>(TgCommand_Effect, TG::ER_PARAMETERS8);
const TgiTable<21> tgiVoiceEffectReverbParam16Table = tgiTableOfRun<21>(TgCommand_Effect, TG::ER_PARAMETERS16);
const TgiTable<EffectChorusParam8::Sum> tgiVoiceEffectChorusParam8Table =
    tgiTableOfRun<EffectChorusParam8::Sum>(TgCommand_Effect, TG::EC_PARAMETERS8);
const TgiTable<21> tgiVoiceEffectChorusParam16Table = tgiTableOfRun<21>(TgCommand_Effect, TG::EC_PARAMETERS16);
const TgiTable<EffectMasterParam8::Sum> tgiMasterEffectParam8Table =
    tgiTableOfRun<EffectMasterParam8::Sum>(TgCommand_Effect, TG::EM_PARAMETERS8);
const TgiTable<21> tgiMasterEffectParam16Table = tgiTableOfRun<21>(TgCommand_Effect, TG::EM_PARAMETERS16);
// The low-mid shape is left out here just as masterEqParam8Table leaves out its index 7.
const TgiTable<MasterEqParam8::Sum> tgiMasterEqParam8Table =
    tgiTableOfRun<MasterEqParam8::Sum>(TgCommand_Effect, TG::EQ_PARAMETERS, {MasterEqParam8::EQLowMidShape});
const TgiTable<AudioInputPartParam8::Sum> tgiAudioInputPartParam8Table =
    tgiTableOfRun<AudioInputPartParam8::Sum>(TgCommand_AudioInput, TG::MA_PARAMETERS);
const TgiTable<MultiPartParam8::Sum> tgiMultiPartParam8Table =
    tgiTableOfRun<MultiPartParam8::Sum>(TgCommand_Multi, TG::MP_PARAMETERS);
const TgiTable<MultiPartEqParam8::Sum> tgiMultiPartEqParam8Table =
    tgiTableOfRun<MultiPartEqParam8::Sum>(TgCommand_Multi, TG::MP_EQ_PARAMETERS);

} // namespace CMA_vst_kelta_keltb
