#include "model/cma/client/ClientInterface.h"

#include "model/cma/client/ClientRequest.h"
#include "model/cma/jobs/JobEvents.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/BankSelectTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/EvtResult.h"

namespace CMA_vst_kelta_keltb {

namespace {

using Run = ClientRequest;

constexpr uint16_t voiceBanks = voiceBankSearchSum;
constexpr uint16_t mixingVoiceBanks = voiceBankExtendedSearchSum;

// The job's result of the request.
template <typename Request> uint32_t ask(ClientInterface& client, uint32_t event, Request&& request)
{
    return client.sendEvent(true, event, &request.record());
}

// The job's result when waiting, else the event server's code.
template <typename Request>
uint32_t askOrSend(ClientInterface& client, bool wait, uint32_t event, Request&& request)
{
    return client.sendEvent(wait, event, &request.record());
}

// The event server's code; when the event was delivered, the reply's first
// value (the dispatcher's result) and its second (what the job put behind).
template <typename Request>
uint32_t askTwo(ClientInterface& client, uint32_t event, Request&& request, uint32_t& first, uint32_t& second)
{
    EvtSrv_vst_kelta_keltb::MemoryHolder reply(EvtSrv_vst_kelta_keltb::MemoryHolder::PayloadSize_Default);
    const uint32_t sent = request.send(client, event, &reply, EvtSrv_vst_kelta_keltb::EvtBehave_Void);
    if (sent == EvtSrv_vst_kelta_keltb::EvtRes_Success) {
        reply.rewind();
        reply.read(first);
        reply.read(second);
    }
    return sent;
}

bool bankPair(const uint8_t* table, uint16_t banks, uint8_t bank, uint8_t& msb, uint8_t& lsb)
{
    if (bank >= banks)
        return false;
    msb = table[2 * bank];
    lsb = table[2 * bank + 1];
    return true;
}

// Writes each (parameter, value) forced, with the leaf's current index on
// the parameter.
void writeForced(ModelParams<unsigned char>& leaf, std::initializer_list<std::pair<uint16_t, uint8_t>> values)
{
    for (const auto& [parameter, value] : values) {
        leaf.currentIndex = parameter;
        leaf.set(value, parameter, true);
    }
}

uint8_t mask(std::initializer_list<bool> bits)
{
    uint8_t value = 0;
    uint8_t bit = 0;
    for (bool set : bits)
        value |= static_cast<uint8_t>(set ? 1u << bit : 0u), ++bit;
    return value;
}

} // namespace

// ---- voice ---------------------------------------------------------------------------------

uint32_t ClientInterface::reflectVoice(uint8_t bank, uint8_t number)
{
    uint8_t msb = 0, lsb = 0;
    if (!bankPair(voiceBankSelTable, voiceBanks, bank, msb, lsb))
        return JOB::Result_ArgumentError;
    return reflectVoice(msb, lsb, number);
}

uint32_t ClientInterface::reflectVoice(uint8_t msb, uint8_t lsb, uint8_t number)
{
    writeForced(getAddModel()->voice.param8, {{ADD::VoiceParam8::BankSelectMSB, msb},
                                               {ADD::VoiceParam8::BankSelectLSB, lsb},
                                               {ADD::VoiceParam8::ProgramNumber, number}});
    return JOB::Result_Success;
}

uint32_t ClientInterface::storeVoice(uint8_t bank, uint8_t number, bool flag)
{
    uint8_t msb = 0, lsb = 0;
    if (!bankPair(voiceBankSelTable, voiceBanks, bank, msb, lsb))
        return JOB::Result_ArgumentError;
    return storeVoice(msb, lsb, number, flag);
}

uint32_t ClientInterface::storeVoice(uint8_t msb, uint8_t lsb, uint8_t number, bool flag)
{
    return ask(*this, EvtTyp_StoreOfVoice, Run(Run::Command_Run).field(msb).field(lsb).field(number).flag(flag));
}

uint32_t ClientInterface::jobVoiceRecall()
{
    return ask(*this, EvtTyp_JobVoiceRecall, Run(Run::Command_Recall));
}

uint32_t ClientInterface::jobVoiceInitNormal()
{
    return ask(*this, EvtTyp_JobVoiceInit_Normal,
               Run(Run::Command_Run).field<uint8_t>(1).field<uint8_t>(1).field<uint8_t>(1).field<uint8_t>(0xFF));
}

uint32_t ClientInterface::jobVoiceInitNormal(bool a, bool b, bool m0, bool m1, bool m2, bool m3, bool m4, bool m5,
                                             bool m6, bool m7)
{
    return ask(*this, EvtTyp_JobVoiceInit_Normal,
               Run(Run::Command_Run).field<uint8_t>(0).flag(a).flag(b).field(mask({m0, m1, m2, m3, m4, m5, m6, m7})));
}

uint32_t ClientInterface::jobVoiceInitDrum()
{
    return ask(*this, EvtTyp_JobVoiceInit_Drum,
               Run(Run::Command_Run).field<uint8_t>(1).field<uint8_t>(1).field<uint8_t>(1).field<uint8_t>(1).field<uint8_t>(
                   0xFF));
}

uint32_t ClientInterface::jobVoiceInitDrum(bool a, bool b, bool c, uint8_t d)
{
    return ask(*this, EvtTyp_JobVoiceInit_Drum, Run(Run::Command_Run).field<uint8_t>(0).flag(a).flag(b).flag(c).field(d));
}

uint32_t ClientInterface::jobVoiceBulk()
{
    VoiceParameterModel* voice = getVceModel(0);
    const unsigned char type = voice ? voice->voiceType() : 0xFF;
    if (type == 0)
        return ask(*this, EvtTyp_JobNormalVoiceBulk, Run(Run::Command_Run));
    if (type == 1)
        return ask(*this, EvtTyp_JobDrumVoiceBulk, Run(Run::Command_Run));
    return JOB::Result_VoiceTypeError;
}

uint32_t ClientInterface::beginComparisonOfVoice(uint16_t part)
{
    return ask(*this, EvtTyp_TryComparisonOfVoice, Run(Run::Command_Escape).field(part));
}

uint32_t ClientInterface::endComparisonOfVoice(uint16_t part)
{
    return ask(*this, EvtTyp_TryComparisonOfVoice, Run(Run::Command_Recall).field(part));
}

uint32_t ClientInterface::reflectVoiceForComparison(uint8_t msb, uint8_t lsb, uint8_t number, uint16_t part)
{
    return ask(*this, EvtTyp_TryComparisonOfVoice,
               Run(Run::Command_Run).field(msb).field(lsb).field(number).field(part).field<uint8_t>(1));
}

uint32_t ClientInterface::beginCategorySearch(bool a)
{
    return ask(*this, EvtTyp_TryComparisonOfVoiceCtgrySrch, Run(Run::Command_Escape).field<uint16_t>(0).flag(a));
}

uint32_t ClientInterface::endCategorySearch(bool a, bool b)
{
    return ask(*this, EvtTyp_TryComparisonOfVoiceCtgrySrch,
               Run(Run::Command_Recall).field<uint16_t>(0).flag(a).flag(b));
}

// ---- multi ---------------------------------------------------------------------------------

uint32_t ClientInterface::reflectMix(uint8_t number)
{
    writeForced(getAddModel()->multi.param8,
                {{ADD::MultiParam8::ProgramNumber, number}, {ADD::MultiParam8::MidiOutNumber, number}});
    return JOB::Result_Success;
}

uint32_t ClientInterface::storeMix(uint8_t number, bool flag)
{
    // The store job puts its own result behind the dispatcher's.
    uint32_t dispatched = 0;
    uint32_t stored = 0;
    const uint32_t sent = askTwo(*this, EvtTyp_StoreOfMix,
                                 Run(Run::Command_Run).field(number).field<uint8_t>(1).flag(flag).field<uint8_t>(2),
                                 dispatched, stored);
    return sent == EvtSrv_vst_kelta_keltb::EvtRes_Success ? stored : sent;
}

uint32_t ClientInterface::reflectMixVoice(uint16_t part, uint8_t bank, uint8_t number)
{
    uint8_t msb = 0, lsb = 0;
    if (!bankPair(voiceBankSelTable, mixingVoiceBanks, bank, msb, lsb))
        return JOB::Result_ArgumentError;
    return reflectMixVoice(part, msb, lsb, number);
}

uint32_t ClientInterface::reflectMixVoice(uint16_t part, uint8_t msb, uint8_t lsb, uint8_t number)
{
    MultiParameterModel* multi = getMltModel();
    if (part >= multi->getPartSum())
        return JOB::Result_ArgumentError;
    writeForced(multi->parts[part].voice, {{0, msb}, {1, lsb}, {2, number}});
    return JOB::Result_Success;
}

uint32_t ClientInterface::storeMixVoice(uint16_t part, uint8_t bank, uint8_t number, bool flag)
{
    uint8_t msb = 0, lsb = 0;
    if (!bankPair(voiceBankSelTable, mixingVoiceBanks, bank, msb, lsb))
        return JOB::Result_ArgumentError;
    return storeMixVoice(part, msb, lsb, number, flag);
}

uint32_t ClientInterface::storeMixVoice(uint16_t part, uint8_t msb, uint8_t lsb, uint8_t number, bool flag)
{
    return ask(*this, EvtTyp_StoreOfMixVoice,
               Run(Run::Command_Run).field(part).field(msb).field(lsb).field(number).flag(flag));
}

uint32_t ClientInterface::jobMixRecall()
{
    return ask(*this, EvtTyp_JobMixRecall, Run(Run::Command_Recall));
}

uint32_t ClientInterface::jobMixBulk()
{
    return ask(*this, EvtTyp_JobMixBulk, Run(Run::Command_Run));
}

uint32_t ClientInterface::beginComparisonOfMixCopyPart()
{
    return ask(*this, EvtTyp_JobMixCopy_Part, Run(Run::Command_Escape));
}

uint32_t ClientInterface::endComparisonOfMixCopyPart()
{
    return ask(*this, EvtTyp_JobMixCopy_Part, Run(Run::Command_Recall));
}

uint32_t ClientInterface::jobMixCopyPart(uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    return ask(*this, EvtTyp_JobMixCopy_Part, Run(Run::Command_Run).field(a).field(b).field(c).field(d));
}

uint32_t ClientInterface::beginComparisonOfMixCopyVoice()
{
    return ask(*this, EvtTyp_JobMixCopy_Voice, Run(Run::Command_Escape));
}

uint32_t ClientInterface::endComparisonOfMixCopyVoice()
{
    return ask(*this, EvtTyp_JobMixCopy_Voice, Run(Run::Command_Recall));
}

uint32_t ClientInterface::jobMixCopyVoice(uint8_t a, uint8_t b, bool c, bool d, bool e, bool f)
{
    return ask(*this, EvtTyp_JobMixCopy_Voice, Run(Run::Command_Run).field(a).field(b).flag(c).flag(d).flag(e).flag(f));
}

uint32_t ClientInterface::beginComparisonOfMixCopyPerf()
{
    return ask(*this, EvtTyp_JobMixCopy_Perf, Run(Run::Command_Escape));
}

uint32_t ClientInterface::endComparisonOfMixCopyPerf()
{
    return ask(*this, EvtTyp_JobMixCopy_Perf, Run(Run::Command_Recall));
}

uint32_t ClientInterface::jobMixCopyPerf(uint8_t a, uint8_t b, bool c, bool d, bool e, bool f, bool g, bool h,
                                         uint16_t i)
{
    return ask(*this, EvtTyp_JobMixCopy_Perf,
               Run(Run::Command_Run).field(a).field(b).flag(c).flag(d).flag(e).flag(f).flag(g).flag(h).field(i));
}

uint32_t ClientInterface::jobMixInit()
{
    return ask(*this, EvtTyp_JobMixInit,
               Run(Run::Command_Run).field<uint8_t>(1).field<uint8_t>(0).field<uint8_t>(1).field<uint16_t>(0xFFFF).field<uint8_t>(
                   0xFF));
}

uint32_t ClientInterface::jobMixInit(bool a, const bool (&parts)[16], bool z)
{
    uint16_t partMask = 0;
    for (uint16_t part = 0; part < 16; ++part)
        partMask |= static_cast<uint16_t>(parts[part] ? 1u << part : 0u);
    return ask(*this, EvtTyp_JobMixInit,
               Run(Run::Command_Run).field<uint8_t>(0).field<uint8_t>(0).flag(a).field(partMask).flag(z));
}

uint32_t ClientInterface::tryComparison(ModelSrv_vst_kelta_keltb::ModelLeaf<unsigned char>& leaf, bool begin)
{
    const unsigned char comparing = getAddModel()->common.param8.value(ADD::CommonParam8::CompareStateFlag);
    if (comparing != (begin ? 0 : 1))
        return JOB::Result_DoNothing;
    leaf.set(begin ? 1 : 0, false);
    return JOB::Result_Success;
}

uint32_t ClientInterface::beginComparisonOfMulti()
{
    return tryComparison(getAddModel()->multi.tryComparison, true);
}

uint32_t ClientInterface::endComparisonOfMulti()
{
    return tryComparison(getAddModel()->multi.tryComparison, false);
}

uint32_t ClientInterface::changeComparisonOfMulti(uint8_t on, bool wait)
{
    if (on > 1)
        return JOB::Result_ArgumentError;
    return askOrSend(*this, wait, EvtTyp_TryComparisonOfMulti,
                     Run(on == 1 ? Run::Command_Escape : Run::Command_Recall));
}

uint32_t ClientInterface::reflectMultiForComparison(uint8_t number)
{
    return ask(*this, EvtTyp_TryComparisonOfMulti, Run(Run::Command_Run).field(number));
}

uint32_t ClientInterface::beginCategorySearchOfMixVoice(uint16_t part, bool a)
{
    return ask(*this, EvtTyp_TryComparisonOfMultiVceCtgrySrch, Run(Run::Command_Escape).field(part).flag(a));
}

uint32_t ClientInterface::endCategorySearchOfMixVoice(uint16_t part, bool a, bool b)
{
    return ask(*this, EvtTyp_TryComparisonOfMultiVceCtgrySrch, Run(Run::Command_Recall).field(part).flag(a).flag(b));
}

uint32_t ClientInterface::reflectMixVoiceForCategorySearch(uint8_t msb, uint8_t lsb, uint8_t number, uint16_t part)
{
    return ask(*this, EvtTyp_TryComparisonOfMultiVceCtgrySrch,
               Run(Run::Command_Run).field(msb).field(lsb).field(number).field(part).field<uint8_t>(1));
}

namespace {

// Content types of the multis a reflect loads.
constexpr uint32_t MultiTemplate = 1;
constexpr uint32_t PresetMultiTemplate = 23;
constexpr uint32_t InitialMultiTemplate = 24;

} // namespace

uint32_t ClientInterface::reflectMulti(uint8_t number, bool wait)
{
    return askOrSend(*this, wait, EvtTyp_ReflectOfMulti,
                     Run(Run::Command_Run).field(MultiTemplate).field(uint32_t{number}).field<uint8_t>(1));
}

uint32_t ClientInterface::reflectPresetMulti(uint16_t number, bool wait)
{
    return askOrSend(*this, wait, EvtTyp_ReflectOfMulti,
                     Run(Run::Command_Run).field(PresetMultiTemplate).field(uint32_t{number}).field<uint8_t>(1));
}

uint32_t ClientInterface::reflectInitialMulti(uint16_t number, bool wait)
{
    return askOrSend(*this, wait, EvtTyp_ReflectOfMulti,
                     Run(Run::Command_Run).field(InitialMultiTemplate).field(uint32_t{number}).field<uint8_t>(1));
}

uint32_t ClientInterface::reflectMultiCommon(uint8_t number, bool a, bool wait)
{
    return askOrSend(*this, wait, EvtTyp_ReflectOfMultiCommonBlock,
                     Run(Run::Command_Run).field(uint32_t{number}).flag(a).field<uint8_t>(1));
}

uint32_t ClientInterface::reflectMultiPart(uint8_t part, bool a, bool wait)
{
    return askOrSend(*this, wait, EvtTyp_ReflectOfMultiPartBlock, Run(Run::Command_Run).field(part).flag(a));
}

uint32_t ClientInterface::reflectDemoCommon(uint8_t number, bool wait)
{
    return askOrSend(*this, wait, EvtTyp_ReflectOfDemoCommonBlock,
                     Run(Run::Command_Run).field(uint32_t{number}).field<uint8_t>(1));
}

uint32_t ClientInterface::reflectDemoPart(uint8_t part, bool wait)
{
    return askOrSend(*this, wait, EvtTyp_ReflectOfDemoPartBlock, Run(Run::Command_Run).field(part));
}

uint32_t ClientInterface::jobAllBulk()
{
    return ask(*this, EvtTyp_JobAllBulk, Run(Run::Command_Run));
}

// ---- performance ---------------------------------------------------------------------------

uint32_t ClientInterface::reflectPerf(uint8_t bank, uint8_t number)
{
    uint8_t msb = 0, lsb = 0;
    if (!bankPair(multiBankSelTable, multiBankSum, bank, msb, lsb))
        return JOB::Result_ArgumentError;
    return reflectPerf(msb, lsb, number);
}

uint32_t ClientInterface::reflectPerf(uint8_t msb, uint8_t lsb, uint8_t number)
{
    writeForced(getAddModel()->performance.param8,
                {{ADD::PerfParam8::BankSelectMSB, msb},
                 {ADD::PerfParam8::BankSelectLSB, lsb},
                 {ADD::PerfParam8::ProgramNumber, number},
                 {ADD::PerfParam8::CurrentNumber, number}});
    return JOB::Result_Success;
}

uint32_t ClientInterface::storePerf(uint8_t bank, uint8_t number, bool flag)
{
    uint8_t msb = 0, lsb = 0;
    if (!bankPair(multiBankSelTable, multiBankSum, bank, msb, lsb))
        return JOB::Result_ArgumentError;
    return storePerf(msb, lsb, number, flag);
}

uint32_t ClientInterface::storePerf(uint8_t msb, uint8_t lsb, uint8_t number, bool flag)
{
    return ask(*this, EvtTyp_JobPerformanceStore, Run(Run::Command_Run).field(msb).field(lsb).field(number).flag(flag));
}

uint32_t ClientInterface::reflectPerfVoice(uint16_t part, uint8_t bank, uint8_t number)
{
    uint8_t msb = 0, lsb = 0;
    if (!bankPair(voiceBankSelTable, voiceBanks, bank, msb, lsb))
        return JOB::Result_ArgumentError;
    return reflectMixVoice(part, msb, lsb, number);
}

uint32_t ClientInterface::reflectPerfVoice(uint16_t part, uint8_t msb, uint8_t lsb, uint8_t number)
{
    return reflectMixVoice(part, msb, lsb, number);
}

uint32_t ClientInterface::jobPerfRecall()
{
    return ask(*this, EvtTyp_JobPerfRecall, Run(Run::Command_Recall));
}

uint32_t ClientInterface::jobPerfBulk()
{
    return ask(*this, EvtTyp_JobPerfBulk, Run(Run::Command_Run));
}

uint32_t ClientInterface::beginComparisonOfPerfCopyPart()
{
    return ask(*this, EvtTyp_JobPerfCopy_Part, Run(Run::Command_Escape));
}

uint32_t ClientInterface::endComparisonOfPerfCopyPart()
{
    return ask(*this, EvtTyp_JobPerfCopy_Part, Run(Run::Command_Recall));
}

uint32_t ClientInterface::jobPerfCopyPartCurrent(uint8_t a, uint8_t b)
{
    return ask(*this, EvtTyp_JobPerfCopy_Part,
               Run(Run::Command_Run).field<uint8_t>(1).field<uint8_t>(0).field<uint8_t>(0).field<uint8_t>(0).field(a).field(b));
}

uint32_t ClientInterface::jobPerfCopyPartUser(uint8_t bank, uint8_t c, uint8_t d, uint8_t e)
{
    uint8_t msb = 0, lsb = 0;
    if (!bankPair(multiBankSelTable, multiBankSum, bank, msb, lsb))
        return JOB::Result_ArgumentError;
    return jobPerfCopyPartUser(msb, lsb, c, d, e);
}

uint32_t ClientInterface::jobPerfCopyPartUser(uint8_t msb, uint8_t lsb, uint8_t c, uint8_t d, uint8_t e)
{
    return ask(*this, EvtTyp_JobPerfCopy_Part,
               Run(Run::Command_Run).field<uint8_t>(0).field(msb).field(lsb).field(c).field(d).field(e));
}

uint32_t ClientInterface::beginComparisonOfPerfCopyVoice()
{
    return ask(*this, EvtTyp_JobPerfCopy_Voice, Run(Run::Command_Escape));
}

uint32_t ClientInterface::endComparisonOfPerfCopyVoice()
{
    return ask(*this, EvtTyp_JobPerfCopy_Voice, Run(Run::Command_Recall));
}

uint32_t ClientInterface::jobPerfCopyVoice(uint8_t bank, uint8_t c, bool d, bool e, bool f, bool g)
{
    uint8_t msb = 0, lsb = 0;
    if (!bankPair(voiceBankSelTable, voiceBanks, bank, msb, lsb))
        return JOB::Result_ArgumentError;
    return jobPerfCopyVoice(msb, lsb, c, d, e, f, g);
}

uint32_t ClientInterface::jobPerfCopyVoice(uint8_t msb, uint8_t lsb, uint8_t c, bool d, bool e, bool f, bool g)
{
    return ask(*this, EvtTyp_JobPerfCopy_Voice,
               Run(Run::Command_Run).field(msb).field(lsb).field(c).flag(d).flag(e).flag(f).flag(g));
}

uint32_t ClientInterface::jobPerfInit()
{
    ClientRequest request(Run::Command_Run);
    for (int field = 0; field < 7; ++field)
        request.field<uint8_t>(1);
    return ask(*this, EvtTyp_JobPerfInit, request);
}

uint32_t ClientInterface::jobPerfInit(bool a, bool b, bool c, bool d, bool e, bool f)
{
    return ask(*this, EvtTyp_JobPerfInit,
               Run(Run::Command_Run).field<uint8_t>(0).flag(a).flag(b).flag(c).flag(d).flag(e).flag(f));
}

uint32_t ClientInterface::beginComparisonOfPerf()
{
    return tryComparison(getAddModel()->performance.tryComparison, true);
}

uint32_t ClientInterface::endComparisonOfPerf()
{
    return tryComparison(getAddModel()->performance.tryComparison, false);
}

uint32_t ClientInterface::changeComparisonOfPerf(uint8_t on, bool wait)
{
    if (on > 1)
        return JOB::Result_ArgumentError;
    return askOrSend(*this, wait, EvtTyp_TryComparisonOfPerf,
                     Run(on == 1 ? Run::Command_Escape : Run::Command_Recall));
}

uint32_t ClientInterface::reflectPerfForComparison(uint8_t msb, uint8_t lsb, uint8_t number)
{
    return ask(*this, EvtTyp_TryComparisonOfPerf, Run(Run::Command_Run).field(msb).field(lsb).field(number));
}

uint32_t ClientInterface::beginCategorySearchOfPerf(bool a)
{
    return ask(*this, EvtTyp_TryComparisonOfPerfCtgrySrch, Run(Run::Command_Escape).flag(a));
}

uint32_t ClientInterface::endCategorySearchOfPerf(bool a, bool b)
{
    return ask(*this, EvtTyp_TryComparisonOfPerfCtgrySrch, Run(Run::Command_Recall).flag(a).flag(b));
}

uint32_t ClientInterface::beginCategorySearchOfPerfVoice(uint16_t part, uint8_t& selected, uint8_t c, uint8_t d)
{
    const uint32_t result = ask(*this, EvtTyp_TryComparisonOfPerfVceCtgrySrch,
                                Run(Run::Command_Escape).flag(d != 1).field(part).field(c).field(d).field(selected));
    selected = getAddModel()->common.param8.value(ADD::CommonParam8::CurrentSelectPart);
    return result;
}

uint32_t ClientInterface::endCategorySearchOfPerfVoice(bool a)
{
    return ask(*this, EvtTyp_TryComparisonOfPerfVceCtgrySrch, Run(Run::Command_Recall).flag(a).field<uint8_t>(1));
}

uint32_t ClientInterface::reflectPerfVoiceForCategorySearch(uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e)
{
    return ask(*this, EvtTyp_TryComparisonOfPerfVceCtgrySrch,
               Run(Run::Command_Run).field(a).field(b).field(c).field(d).field(e));
}

uint32_t ClientInterface::reflectPerformanceCommon(uint8_t msb, uint8_t lsb, uint8_t number, bool a, bool wait)
{
    return askOrSend(*this, wait, EvtTyp_ReflectOfPerfCommonBlock,
                     Run(Run::Command_Run).field(msb).field(lsb).field(number).flag(a).field<uint8_t>(1));
}

uint32_t ClientInterface::reflectPerformancePart(uint8_t part, bool a, bool wait)
{
    return askOrSend(*this, wait, EvtTyp_ReflectOfPerfPartBlock, Run(Run::Command_Run).field(part).flag(a));
}

// ---- master, remote, system ----------------------------------------------------------------

uint32_t ClientInterface::reflectMaster(uint8_t number)
{
    writeForced(getAddModel()->master.param8, {{ADD::MasterParam8::ProgramNumber, number}});
    return JOB::Result_Success;
}

uint32_t ClientInterface::storeMaster(uint8_t number, bool flag)
{
    return ask(*this, EvtTyp_StoreOfMaster, Run(Run::Command_Run).field(number).flag(flag));
}

uint32_t ClientInterface::jobMasterBulk()
{
    return ask(*this, EvtTyp_JobMasterBulk, Run(Run::Command_Run));
}

uint32_t ClientInterface::jobMasterInit()
{
    return ask(*this, EvtTyp_JobMasterInit,
               Run(Run::Command_Run).field<uint8_t>(1).field<uint8_t>(1).field<uint8_t>(1).field<uint8_t>(0).field<uint8_t>(
                   0).field<uint8_t>(0).field<uint8_t>(0));
}

uint32_t ClientInterface::jobMasterInit(bool a, bool b, uint8_t c, uint8_t d, uint8_t e, uint8_t f)
{
    return ask(*this, EvtTyp_JobMasterInit,
               Run(Run::Command_Run).field<uint8_t>(0).flag(a).flag(b).field(c).field(d).field(e).field(f));
}

uint32_t ClientInterface::changeLockStateOfMasterModel(bool lock, bool wait)
{
    return askOrSend(*this, wait, EvtTyp_ChangeLockStateOfMasterModel, Run(Run::Command_Run).flag(lock));
}

uint32_t ClientInterface::reflectRemote(uint8_t number)
{
    writeForced(getAddModel()->remote.param8, {{ADD::RemoteParam8::ControlTemplateNumber, number}});
    return JOB::Result_Success;
}

uint32_t ClientInterface::storeRemote(uint8_t number)
{
    return ask(*this, EvtTyp_StoreOfRemote, Run(Run::Command_Run).field(number).field<uint8_t>(1));
}

uint32_t ClientInterface::reflectUtility()
{
    return JOB::Result_Void;
}

uint32_t ClientInterface::storeUtility()
{
    return ask(*this, EvtTyp_StoreOfSystem, Run(Run::Command_Run));
}

uint32_t ClientInterface::reloadUserWaveform()
{
    return ask(*this, EvtTyp_UserWaveformReload, Run(Run::Command_Run));
}

uint32_t ClientInterface::getVoiceContentsNumber(uint8_t number, uint16_t part, uint32_t& contents)
{
    uint32_t result = 0;
    uint32_t found = 0;
    const uint32_t sent = askTwo(*this, EvtTyp_GetProgramNumberForAppointPart,
                                 Run(Run::Command_Run).field(uint32_t{1}).field(uint32_t{number}).field(part), result,
                                 found);
    contents = sent == EvtSrv_vst_kelta_keltb::EvtRes_Success ? found : 0xFFFFFFFF;
    return sent == EvtSrv_vst_kelta_keltb::EvtRes_Success ? result : sent;
}

// ---- the job assistant's raw forms ---------------------------------------------------------

uint32_t ModelInterface::jobVoiceInitNormal(uint8_t all, uint8_t a, uint8_t b, uint8_t bits)
{
    if (all != 0)
        return ClientInterface::jobVoiceInitNormal();
    auto bit = [bits](int n) { return (bits >> n & 1) != 0; };
    return ClientInterface::jobVoiceInitNormal(a != 0, b != 0, bit(0), bit(1), bit(2), bit(3), bit(4), bit(5),
                                               bit(6), bit(7));
}

uint32_t ModelInterface::jobVoiceInitDrum(uint8_t all, uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    if (all != 0)
        return ClientInterface::jobVoiceInitDrum();
    return ClientInterface::jobVoiceInitDrum(a != 0, b != 0, c != 0, d);
}

uint32_t ModelInterface::jobMixInit(uint8_t a1, uint8_t a2, uint8_t a3, uint16_t a4, uint8_t a5)
{
    return ask(*this, EvtTyp_JobMixInit, Run(Run::Command_Run).field(a1).field(a2).field(a3).field(a4).field(a5));
}

} // namespace CMA_vst_kelta_keltb
