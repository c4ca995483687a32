/*
 * Loads stored voices and their waves into the live parameter models of a part. VoiceReflect
 * prepares the part, reads the content, passes it to recallVoiceData and falls back to an initial
 * voice when nothing usable is found; MetronomeReflect takes a shorter path with no fallback. The
 * content is read strictly front to back, so each block has to be either read or skipped to keep
 * the position right. Waves are loaded last, from the numbers the elements then hold. Status flags
 * raised around these steps are taken down again before the jobs return.
 */
#include "model/cma/jobs/VoiceJobs.h"

#include "model/cma/core/TemporaryCoreModel.h"
#include "model/cma/jobs/ContentLayout.h"
#include "model/cma/jobs/ContentLayouts.h"
#include "model/cma/jobs/JobEvents.h"
#include "model/cma/jobs/JobTools.h"
#include "model/cma/jobs/VoiceInitJobs.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/ArpeggioSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/specs/SystemSpecTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/specs/WaveSpecTables.h"
#include "model/cma/transmit/MessageSourceRule.h"
#include "model/cma/transmit/TransmitHub.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "model/cma/trees/WaveParameterModel.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/ContConstants.h"
#include "servers/contsrv/files/Data.h"
#include "servers/contsrv/formats/WaveformData.h"

namespace CMA_vst_kelta_keltb {

using namespace ContSrv_vst_kelta_keltb;

namespace {

// The message source of a voice taken with its arpeggio: its arpeggio blocks
// stay unread.
constexpr uint16_t MessageSource_VoiceWithArpeggio = 43;

// Type 1 has 73 elements; a type other than 0 or 1 gives 0, so a reload passes over that voice.
constexpr uint16_t elementsOf(unsigned char voiceType)
{
    return voiceType == 0 ? VoiceParameterModel::normalElementSum : voiceType == 1 ? 73 : 0;
}

} // namespace

// ---- WaveformReflect -------------------------------------------------------------------

WaveformReflect::WaveformReflect(JobTools* tools, uint32_t eventId) : JobReceiver(tools, eventId) {}

uint32_t WaveformReflect::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    const uint16_t part = readJobArgument<uint16_t>(*args);
    const uint16_t element = readJobArgument<uint16_t>(*args);
    const uint16_t wave = readJobArgument<uint16_t>(*args);
    const uint8_t select = readJobArgument<uint8_t>(*args);
    // The result is not passed on: the event answers success even for a user wave that cannot be
    // opened, and the element's key bank count of 0 is what shows it.
    reflectWaveform(wave, select, part, element);
    return JOB::Result_Success;
}

uint32_t WaveformReflect::reflectWaveform(uint16_t waveNumber, unsigned char waveSelect, uint16_t part,
                                          uint16_t element)
{
    // Select 0 means a preset wave, which needs no file. Any other value takes part in working out
    // the content number of a user wave.
    if (waveSelect == 0) {
        tools()->storeTgPresetWaveform(part, element, waveNumber);
        return JOB::Result_Success;
    }
    const uint32_t number = JobTools::correctUserWaveformContentNumber(waveNumber, waveSelect);
    WaveformFile* file = tools()->openWaveformDataFile(number, OpenMode_Read);
    // The outcome is kept as a bool because the file is closed before it is acted on.
    const bool present = tools()->catchWaveformData(file) != nullptr;
    if (file)
        tools()->closeWaveformDataFile(file);
    if (present)
        return JOB::Result_Success;
    // Without this the element would keep the key bank count of the wave it had before.
    setKeybankTotalCount(part, element, 0);
    return JOB::Result_OpenContentsError;
}

void WaveformReflect::setKeybankTotalCount(uint16_t part, uint16_t element, uint32_t count)
{
    WaveParameterModel& wave = *getWvfModel();
    // The selection has to come before the writes below: they go through part(0).element(0), so a
    // stale selection would change another element's wave.
    wave.setCurrentPart(part);
    wave.setCurrentElement(element);
    wave.setCurrentKeybank(0);
    // The model's node arrays show the selected element.
    auto& common = wave.part(0).element(0).common.param16;
    common.set(static_cast<unsigned short>(count), WaveCommonParam16::KeybankTotalCount, true);
    common.set(0, WaveCommonParam16::NotePitchOffsetTableNumber, true);
}

// ---- UserWaveformReload ------------------------------------------------------------------

UserWaveformReload::UserWaveformReload(JobTools* tools, uint32_t eventId) : WaveformReflect(tools, eventId) {}

uint32_t UserWaveformReload::execEvent(MemoryHolder*, MemoryHolder*)
{
    reload();
    return JOB::Result_Success;
}

void UserWaveformReload::reload()
{
    // The number of parts follows the state; in a state not named here it stays 0 and nothing is
    // reloaded.
    uint16_t parts = 0;
    if (isStateVoice())
        parts = 1;
    else if (isStatePerformance())
        parts = 4;
    else if (isStateMulti() || isStateDemo())
        parts = 16;
    for (uint16_t part = 0; part < parts; ++part) {
        VoiceParameterModel& voice = *getVceModel(part);
        // The count comes from the voice type, not from NumberOfElement as in
        // reflectWaveformFiles, so elements beyond the voice's own number are reloaded too.
        const uint16_t elements = std::min<uint16_t>(elementsOf(voice.voiceType()), voice.elements.size());
        for (uint16_t element = 0; element < elements; ++element)
            reloadOfElement(part, element);
    }
}

void UserWaveformReload::reloadOfElement(uint16_t part, uint16_t element)
{
    VoiceParameterModel::ElementNode& node = getVceModel(part)->elements[element];
    const unsigned char select = node.param8.value(VoiceElementParam8::WaveSelect);
    // Preset waves have no file that could have changed, so only user waves are loaded again.
    if (select != 0)
        reflectWaveform(node.param16.value(0), select, part, element);
}

// ---- VoiceRecallBase ---------------------------------------------------------------------

VoiceRecallBase::VoiceRecallBase(JobTools* tools, uint32_t eventId) : WaveformReflect(tools, eventId) {}

bool VoiceRecallBase::recallVoiceData(Data* data, uint16_t part)
{
    JobTools& toolbox = *tools();
    // The content is checked against the whole layout before the first write, so refused data
    // leaves the models untouched. Part 16 is accepted, one more than the multi has.
    if (data == nullptr || part > 16 || !voiceContentLayout(*toolbox.coreModel(), part).fits(*data))
        return false;
    VoiceParameterModel& voice = *toolbox.partVoice(part);
    // Part 16 has no multi part of its own and uses the last one, 15.
    const uint16_t multiPart = std::min<uint16_t>(part, 15);
    toolbox.changeStatusSendTgiType(true);
    // Voice type changes are held off only while the common block is read, and must be allowed
    // again before the elements follow.
    toolbox.coreModel()->enableVoiceTypeChange(false);
    toolbox.deserializeDataToNode(data, voice.common);
    toolbox.coreModel()->enableVoiceTypeChange(true);
    toolbox.messages()->sendTgBulkCategoryVoice(part);
    toolbox.deserializeDataToVoiceInsertionNode(data, part);
    // Reverb and chorus are stored ahead of the elements but applied after them, and only in voice
    // state. Their position is remembered here and both are skipped for now.
    const uint32_t effects = data->payloadPosition();
    skipContentBlock(*data);
    skipContentBlock(*data);
    uint32_t elements = 0;
    readContentCount(*data, elements);
    for (uint16_t element = 0; element < elements; ++element)
        toolbox.deserializeDataToVoiceElementNode(data, part, element);
    toolbox.storeTgBulkVoice(part, false);
    if (isStateVoice()) {
        // The position behind the last element is kept, because reading the effects moves back in
        // the content and the part EQ continues from here.
        const uint32_t resume = data->payloadPosition();
        data->seekPayload(effects);
        toolbox.deserializeDataToMultiReverbNode(data, part);
        toolbox.deserializeDataToMultiChorusNode(data, part);
        data->seekPayload(resume);
        toolbox.deserializeDataToMultiPartEqNode(data, multiPart);
    } else {
        // Reverb and chorus were already passed over above, so the part EQ is the one block left
        // to skip.
        skipContentBlock(*data);
    }
    recallArpeggioBlocks(*data, part);
    // Content that ends here has no audition block, so the audition gets the initial values for
    // the voice's type rather than keeping those of the previous voice.
    if (data->payloadPosition() < data->payloadSize())
        toolbox.deserializeDataToNode(data, voice.audition);
    else
        voice.audition.initialize(voice.voiceType(), true);
    toolbox.changeStatusSendTgiType(false);
    return true;
}

// Each path consumes exactly two blocks, the common arpeggio and the part's, whether it reads or
// skips them. One more or one fewer would make recallVoiceData read the audition from the wrong
// place.
void VoiceRecallBase::recallArpeggioBlocks(Data& data, uint16_t part)
{
    JobTools& toolbox = *tools();
    if (toolbox.currentGroupId() == MessageSource_VoiceWithArpeggio) {
        skipContentBlock(data);
        skipContentBlock(data);
        return;
    }
    ArpeggioParameterModel& arpeggio = *getArpModel();
    const uint16_t arpeggioPart = std::min<uint16_t>(part, ArpeggioParameterModel::partSum - 1);
    arpeggio.commonFlag.param8.set(1, ArpeggioCommonFlagParam8::Reflect, false);
    if (isStateVoice()) {
        toolbox.deserializeDataToNode(&data, arpeggio.common);
        toolbox.deserializeDataToNode(&data, arpeggio.parts[arpeggioPart]);
    } else if (isStatePerformance() || isStateMulti() || isStateDemo()) {
        // Outside voice state the common arpeggio block is not taken from a voice; only the part's
        // own block may be.
        skipContentBlock(data);
        const bool withVoice =
            getMltModel()->parts[std::min<uint16_t>(part, 15)].param8.value(MultiPartParam8::ParamWithVoice) == 1;
        // While a multi is being reflected, or when ParamWithVoice is not 1, the part keeps the
        // arpeggio it has.
        if (!toolbox.isStatusReflectMultiExecut() && withVoice)
            toolbox.deserializeDataToNode(&data, arpeggio.parts[arpeggioPart]);
        else
            skipContentBlock(data);
    } else {
        skipContentBlock(data);
        skipContentBlock(data);
    }
    arpeggio.commonFlag.param8.set(0, ArpeggioCommonFlagParam8::Reflect, false);
}

// Writes with the same layout recallVoiceData checks against, so a voice kept here can be read
// back for that part. With null data or a part above 16 nothing is written and the caller is not
// told.
void VoiceRecallBase::escapeVoiceData(Data* data, uint16_t part)
{
    if (data != nullptr && part <= 16)
        voiceContentLayout(*tools()->coreModel(), part).write(*data);
}

// Runs once the elements hold their final wave numbers. Preset waves are included, unlike in a
// reload, and a wave that fails does not stop the others.
void VoiceRecallBase::reflectWaveformFiles(uint16_t part)
{
    VoiceParameterModel& voice = *tools()->partVoice(part);
    const uint16_t elements = std::min<uint16_t>(voice.common.param8.value(VoiceCommonParam8::NumberOfElement),
                                                 voice.getElementSum());
    for (uint16_t element = 0; element < elements; ++element) {
        VoiceParameterModel::ElementNode& node = voice.elements[element];
        reflectWaveform(node.param16.value(0), node.param8.value(VoiceElementParam8::WaveSelect), part, element);
    }
}

uint32_t VoiceRecallBase::getVoiceData(uint32_t number, std::unique_ptr<Data>& data, bool makeDefault)
{
    // An empty payload counts as missing. `data` is replaced only by stored or default content, so
    // it keeps its old value when makeDefault is false and nothing is found.
    std::unique_ptr<Data> stored = tools()->readContent(ContType_Voice, number);
    if (stored && stored->payloadSize() > 0) {
        data = std::move(stored);
        return JOB::Result_Success;
    }
    if (!makeDefault)
        return JOB::Result_OpenContentsError;
    // The default voice is built in a temporary model and serialised from there, so the live
    // models do not change.
    std::unique_ptr<TemporaryCoreModel> temporary(tools()->createTemporaryModel());
    JobTools::initTemporaryVoiceModel(temporary.get(), 0, !traceVoiceType(number));
    JobTools::initTemporaryMultiModel(temporary.get(), StateTyp_GeneralVoice);
    JobTools::initTemporaryArpeggioModel(temporary.get(), true, 0, true);
    data = JobTools::newContentData();
    return JobTools::serializeVoiceDataFromTemporaryModel(temporary.get(), data.get(), 0);
}

// Tells by bank whether a number belongs to a drum voice. The low 8 bits are dropped: 0x3F2805
// gives 0x3F28 and is a drum voice, while 0x3F0005 gives 0x3F00 and is a normal one.
bool VoiceRecallBase::traceVoiceType(uint32_t number)
{
    const uint32_t bank = number >> 8;
    return bank == 0x7F00 || bank == 0x3F20 || bank == 0x3F28;
}

// ---- VoiceReflect ------------------------------------------------------------------------

VoiceReflect::VoiceReflect(JobTools* tools, uint32_t eventId) : VoiceRecallBase(tools, eventId) {}

uint32_t VoiceReflect::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    const uint32_t number = readJobArgument<uint32_t>(*args);
    const uint16_t part = readJobArgument<uint16_t>(*args);
    const bool programChange = readJobArgument<uint8_t>(*args) != 0;
    return reflectVoiceContents(number, part, programChange);
}

// Has to run before the new voice is written, since an edited voice can only be handed to the
// recall buffer while it is still in the model. MIDI output is suspended until the last line, so
// an early return would leave it off.
void VoiceReflect::preReflect(uint16_t part, bool programChange)
{
    JobTools& toolbox = *tools();
    auto& additional = getAddModel()->parts[part].param8;
    toolbox.suspendOutputMidi(MessageSource_Load);
    // The parameter is written with the value it already has: the write itself marks the
    // beginning, as the one in reflectVoiceContents marks the finish.
    additional.set(additional.value(ADD::PartParam8::ProgramChangeBegins), ADD::PartParam8::ProgramChangeBegins,
                   true);
    if (programChange) {
        const bool edited = getAddModel()->parts[0].param8.value(ADD::PartParam8::ModeEditCompare) == 1;
        JobReceiver* recall = getSubReceiver(EvtTyp_JobVoiceRecall);
        if (isStateVoice() && !isStateMaster() && edited && recall != nullptr) {
            JOB::ArgumentMemory args;
            args.write(static_cast<uint8_t>(3));
            args.write(part);
            args.rewind();
            uint8_t command = 0;
            args.read(command);
            // The command byte has been read off the arguments again, so what the receiver finds
            // next is the part, the argument its command expects.
            recall->execOther(&args, nullptr, command);
        }
        if (getSysModel()->system.param8.value(SystemParam8::ControllerReset) == 1)
            toolbox.turnoffAssignableFuncSwitch(part);
        toolbox.turnoffVoiceMuteSoloSwitch(part);
    }
    toolbox.resumeOutputMidi();
}

uint32_t VoiceReflect::reflectVoiceContents(uint32_t number, uint16_t part, bool programChange)
{
    if (part >= 16)
        return JOB::Result_ArgumentError;
    JobTools& toolbox = *tools();
    preReflect(part, programChange);
    toolbox.changeStatusReflectVoiceExecut(true);
    uint32_t result = reflectVoiceFile(number, part);
    if (result == JOB::Result_OpenContentsError) {
        // A voice that is missing, empty or does not fit becomes a full initial voice of the type
        // its bank calls for, and the result is then that of the initialisation. The cast on the
        // last drum argument picks the overload with a single key; a plain 0 could also be a null
        // `keys` pointer and the call would be ambiguous.
        if (traceVoiceType(number))
            result = JobVoiceInitDrum(&toolbox, EvtTyp_JobVoiceInit_Drum).initialize(part, 1, 1, 1, 1, static_cast<unsigned char>(0));
        else
            result = JobVoiceInitNormal(&toolbox, EvtTyp_JobVoiceInit_Normal).initialize(part, 1, 1, 1, 0xFF);
    }
    reflectWaveformFiles(part);
    // The audition job is left out so that the part's edit flag survives while stored voices are
    // tried.
    if (eventId() != EvtTyp_TryComparisonOfVoice)
        toolbox.clearEditFlagToVoice(part);
    toolbox.changeStatusReflectVoiceExecut(false);
    auto& additional = getAddModel()->parts[part].param8;
    additional.set(additional.value(ADD::PartParam8::ProgramChangeFinish), ADD::PartParam8::ProgramChangeFinish,
                   true);
    return result;
}

uint32_t VoiceReflect::reflectVoiceFile(uint32_t number, uint16_t part)
{
    std::unique_ptr<Data> data = tools()->readContent(ContType_Voice, number);
    // Missing, empty and unfitting content share one result, so the caller's fallback covers all
    // three.
    if (!data || data->payloadSize() == 0)
        return JOB::Result_OpenContentsError;
    return recallVoiceData(data.get(), part) ? JOB::Result_Success : JOB::Result_OpenContentsError;
}

// ---- MetronomeReflect ----------------------------------------------------------------------

MetronomeReflect::MetronomeReflect(JobTools* tools, uint32_t eventId) : VoiceRecallBase(tools, eventId) {}

uint32_t MetronomeReflect::execEvent(MemoryHolder* args, MemoryHolder*)
{
    if (args == nullptr)
        return JOB::Result_NoneArgumentBufferError;
    const uint16_t part = readJobArgument<uint16_t>(*args);
    const uint8_t msb = readJobArgument<uint8_t>(*args);
    const uint8_t lsb = readJobArgument<uint8_t>(*args);
    const uint8_t program = readJobArgument<uint8_t>(*args);
    return reflectMetronomeContents(JobTools::getVoiceContentNumber(msb, lsb, program), part);
}

uint32_t MetronomeReflect::reflectMetronomeContents(uint32_t number, uint16_t part)
{
    // There is no preReflect, no initial voice and no clearing of the edit flag here; when the
    // content is missing or does not fit, the part keeps the voice it had.
    tools()->changeStatusReflectVoiceExecut(true);
    const uint32_t result = reflectMetronomeFile(number, part);
    if (result == JOB::Result_Success)
        reflectWaveformFiles(part);
    tools()->changeStatusReflectVoiceExecut(false);
    return result;
}

uint32_t MetronomeReflect::reflectMetronomeFile(uint32_t number, uint16_t part)
{
    std::unique_ptr<Data> data = tools()->readContent(ContType_Voice, number);
    if (!data)
        return JOB::Result_OpenContentsError;
    return recallMetronomeData(data.get(), part) ? JOB::Result_Success : JOB::Result_OpenContentsError;
}

bool MetronomeReflect::recallMetronomeData(Data* data, uint16_t part)
{
    JobTools& toolbox = *tools();
    if (data == nullptr || part > 16)
        return false;
    VoiceParameterModel& voice = *toolbox.partVoice(part);
    MultiParameterModel& multi = *getMltModel();
    // The elements beyond the metronome's own are left unread.
    std::vector<ModelSrv_vst_kelta_keltb::ModelPart*> elements;
    // The layout is given all the element nodes, and Clamp lets it accept a stored count greater
    // than the nodes it has.
    for (uint16_t e = 0; e < voice.elements.size(); ++e)
        elements.push_back(&voice.elements[e]);
    ContentLayout layout;
    layout.block(voice.common).block(voice.insertion).block(multi.reverb).block(multi.chorus);
    layout.counted(elements, 0, ContentLayout::Excess::Clamp);
    if (!layout.fits(*data))
        return false;
    toolbox.changeStatusSendTgiType(true);
    toolbox.coreModel()->enableVoiceTypeChange(false);
    toolbox.deserializeDataToNode(data, voice.common);
    toolbox.coreModel()->enableVoiceTypeChange(true);
    toolbox.messages()->sendTgBulkCategoryVoice(part);
    // Insertion, reverb and chorus are passed over, so the insertion effect and the multi's
    // effects stay as they are.
    for (int block = 0; block < 3; ++block)
        skipContentBlock(*data);
    uint32_t count = 0;
    readContentCount(*data, count);
    // A stored count of 73 with an element sum of 8 loads 8 elements. Reading ends with them, so
    // nothing behind may be read from this position.
    const uint16_t loaded = static_cast<uint16_t>(std::min<uint32_t>(count, voice.getElementSum()));
    for (uint16_t element = 0; element < loaded; ++element)
        toolbox.deserializeDataToVoiceElementNode(data, part, element);
    toolbox.storeTgBulkVoice(part, false);
    toolbox.changeStatusSendTgiType(false);
    return true;
}

} // namespace CMA_vst_kelta_keltb
