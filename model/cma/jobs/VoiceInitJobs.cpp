/*
 * Writes initial values into a part's voice and announces the blocks left alone, going from the
 * common blocks through the elements to the later blocks. Each initialize opens TGI sending and
 * elementsAndAfter closes it, so the two belong together. The events work on part 0 in voice state
 * through runForPartZero; a direct call to initialize leaves the voice reflect status, the wave
 * loading and the edit flag to its caller.
 */
#include "model/cma/jobs/VoiceInitJobs.h"

#include "model/cma/jobs/JobTools.h"
#include "model/cma/jobs/NodeLoadRules.h"
#include "model/cma/specs/ArpeggioSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

namespace CMA_vst_kelta_keltb {

namespace {

// The message source of a voice taken with its arpeggio: the arpeggio is
// left alone.
constexpr uint16_t MessageSource_VoiceWithArpeggio = 43;

} // namespace

JobVoiceInitBase::JobVoiceInitBase(JobTools* tools, uint32_t eventId) : VoiceRecallBase(tools, eventId) {}

void JobVoiceInitBase::commonBlocks(uint16_t part, bool initialise, unsigned char voiceType)
{
    JobTools& toolbox = *tools();
    if (initialise) {
        toolbox.initializeDataToVoiceCommonNode(part, voiceType);
        toolbox.initializeDataToVoiceInsertionNode(part);
        return;
    }
    toolbox.skipDataToVoiceCommonNode(nullptr, part);
    toolbox.skipDataToVoiceInsertionNode(nullptr, part);
    // Reverb and chorus are announced here because skipToCommon2Block leaves them out. When the
    // common blocks are initialised, they wait for initializeToCommon2Block.
    toolbox.skipDataToMultiReverbNode(nullptr, part);
    toolbox.skipDataToMultiChorusNode(nullptr, part);
}

// The callback answers true when it has initialised the element itself; on false the loop
// announces that element instead.
template <typename Chosen>
void JobVoiceInitBase::elementsAndAfter(uint16_t part, bool doCommon, Chosen&& initialiseElement)
{
    JobTools& toolbox = *tools();
    VoiceParameterModel& voice = *getVceModel(part);
    // The count is read after commonBlocks has run, so a newly initialised common block decides
    // how many elements follow. The minimum keeps the loop inside the element array.
    const uint16_t elements =
        std::min<uint16_t>(voice.common.param8.value(VoiceCommonParam8::NumberOfElement), voice.elements.size());
    for (uint16_t n = 0; n < elements; ++n)
        if (!initialiseElement(n))
            toolbox.skipDataToVoiceElementNode(nullptr, part, n);
    toolbox.storeTgBulkVoice(part, false);
    if (doCommon)
        initializeToCommon2Block(part);
    else
        skipToCommon2Block(part);
    // Ends the sending that initialize switched on; an early return above would leave it on.
    toolbox.changeStatusSendTgiType(false);
}

void JobVoiceInitBase::initializeToCommon2Block(uint16_t part)
{
    JobTools& toolbox = *tools();
    VoiceParameterModel& voice = *getVceModel(part);
    // These blocks lie outside the voice model, so outside voice state a voice initialisation
    // leaves them as they are.
    if (isStateVoice()) {
        toolbox.initializeDataToMultiReverbNode(part);
        toolbox.initializeDataToMultiChorusNode(part);
        getMltModel()->parts[part].eq.initialize(true);
    }
    if (toolbox.currentGroupId() != MessageSource_VoiceWithArpeggio) {
        ArpeggioParameterModel& arpeggio = *getArpModel();
        // The Reflect flag stays up around all arpeggio writes and is taken down again below, so
        // no path may leave in between.
        arpeggio.commonFlag.param8.set(1, ArpeggioCommonFlagParam8::Reflect, false);
        if (isStateVoice()) {
            arpeggio.common.initialize(true);
            arpeggio.parts[part].initialize(voice.voiceType(), true);
            // Set after common.initialize, which would otherwise put the switch back to its
            // initial value.
            arpeggio.common.param8.set(1, ArpeggioCommonParam8::Switch, true);
        } else if (!toolbox.isStatusReflectMultiExecut() &&
                   getMltModel()->parts[part].param8.value(MultiPartParam8::ParamWithVoice) == 1) {
            // Outside voice state the part's arpeggio is touched only when no multi is being
            // reflected and the part's ParamWithVoice is 1; the common arpeggio block stays as it
            // is.
            arpeggio.parts[part].initialize(voice.voiceType(), true);
        }
        arpeggio.commonFlag.param8.set(0, ArpeggioCommonFlagParam8::Reflect, false);
    }
    voice.audition.initialize(voice.voiceType(), false);
}

void JobVoiceInitBase::skipToCommon2Block(uint16_t part)
{
    JobTools& toolbox = *tools();
    // The part EQ comes before the message source check, so it is announced even for a voice taken
    // with its arpeggio.
    announceAgain(getMltModel()->parts[part].eq.param8, true);
    if (toolbox.currentGroupId() == MessageSource_VoiceWithArpeggio)
        return;
    ArpeggioParameterModel& arpeggio = *getArpModel();
    arpeggio.commonFlag.param8.set(1, ArpeggioCommonFlagParam8::Reflect, false);
    if (isStateVoice()) {
        announceAgain(arpeggio.common.param8, true);
        announceAgain(arpeggio.common.param16, true);
    }
    // ParamWithVoice is not asked here, unlike in initializeToCommon2Block, as announcing gives
    // the arpeggio no new values.
    if (isStateVoice() || !toolbox.isStatusReflectMultiExecut()) {
        announceAgain(arpeggio.parts[part].param8, true);
        announceAgain(arpeggio.parts[part].param16, true);
    }
    arpeggio.commonFlag.param8.set(0, ArpeggioCommonFlagParam8::Reflect, false);
}

// The wave files are loaded after the callback because they follow the wave numbers it leaves in
// the elements. The voice is then marked edited, where loading a stored one through
// reflectVoiceContents clears the flag, and the SysEx message goes out only after the reflect
// status is down.
template <typename Initialise> uint32_t JobVoiceInitBase::runForPartZero(Initialise&& initialise)
{
    JobTools& toolbox = *tools();
    toolbox.changeStatusReflectVoiceExecut(true);
    initialise();
    reflectWaveformFiles(0);
    toolbox.setEditFlagToVoice(0);
    toolbox.changeStatusReflectVoiceExecut(false);
    toolbox.sendSysExGeneralOperateChangeVoice();
    return JOB::Result_Success;
}

// ---- normal voices ------------------------------------------------------------------------

JobVoiceInitNormal::JobVoiceInitNormal(JobTools* tools, uint32_t eventId) : JobVoiceInitBase(tools, eventId) {}

uint32_t JobVoiceInitNormal::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (!isStateVoice())
        return JOB::Result_CurrentStateError;
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    unsigned char values[4];
    for (unsigned char& value : values)
        value = readJobArgument<uint8_t>(*args);
    return runForPartZero([&] { initialize(0, values[0], values[1], values[2], values[3]); });
}

uint32_t JobVoiceInitNormal::initialize(uint16_t part, unsigned char all, unsigned char withWave,
                                        unsigned char common, unsigned char elementMask)
{
    tools()->changeStatusSendTgiType(true);
    const bool doCommon = common == 1 || all == 1;
    commonBlocks(part, doCommon, 0);
    elementsAndAfter(part, doCommon, [&](uint16_t n) {
        // Bit n of the mask stands for element n: with all 0 and a mask of 0x05, elements 0 and 2
        // are initialised and the others announced. The test for 8 comes first because the mask
        // has no bits beyond element 7.
        if (all != 1 && (n >= 8 || (elementMask & (1u << n)) == 0))
            return false;
        tools()->initializeDataToVoiceElementNode(part, n, withWave);
        return true;
    });
    return JOB::Result_Success;
}

// ---- drum voices --------------------------------------------------------------------------

JobVoiceInitDrum::JobVoiceInitDrum(JobTools* tools, uint32_t eventId) : JobVoiceInitBase(tools, eventId) {}

uint32_t JobVoiceInitDrum::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    if (!isStateVoice())
        return JOB::Result_CurrentStateError;
    unsigned char values[5];
    for (unsigned char& value : values)
        value = readJobArgument<uint8_t>(*args);
    return runForPartZero([&] { initialize(0, values[0], values[1], values[2], values[3], values[4]); });
}

uint32_t JobVoiceInitDrum::initialize(uint16_t part, unsigned char all, unsigned char withWave,
                                      unsigned char common, unsigned char oneKey, unsigned char key)
{
    tools()->changeStatusSendTgiType(true);
    const bool doCommon = common == 1 || all == 1;
    commonBlocks(part, doCommon, 1);
    elementsAndAfter(part, doCommon, [&](uint16_t n) {
        // With all 0, oneKey 1 and key 12, only element 12 is initialised. A key at or beyond the
        // element count matches nothing.
        if (all != 1 && !(oneKey == 1 && n == key))
            return false;
        tools()->initializeDataToVoiceElementNode(part, n, withWave);
        return true;
    });
    return JOB::Result_Success;
}

uint32_t JobVoiceInitDrum::initialize(uint16_t part, unsigned char all, unsigned char withWave,
                                      unsigned char common, unsigned char keyCount, const bool* keys)
{
    tools()->changeStatusSendTgiType(true);
    const bool doCommon = common == 1 || all == 1;
    commonBlocks(part, doCommon, 1);
    elementsAndAfter(part, doCommon, [&](uint16_t n) {
        // The tests run from left to right, so a null `keys` or an element at or beyond keyCount
        // counts as not chosen and the array is not read.
        const bool chosen = keys != nullptr && n < keyCount && keys[n];
        if (all == 1)
            tools()->initializeDataToVoiceElementNode(part, n, 1);
        if (chosen)
            tools()->initializeDataToVoiceElementNode(part, n, withWave);
        return chosen;
    });
    return JOB::Result_Success;
}

} // namespace CMA_vst_kelta_keltb
