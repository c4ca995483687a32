/*
 * Carries contents between stored data, a scratch core model and the live model. A scratch model
 * is built with the live model's counts of parts, blocks and elements, so the layouts describe
 * both in the same way. Storing serializes the scratch model into a new data object, writes that
 * under a type and number and then updates the content's name; loading runs the other way.
 * Reflecting uses the same serialized form as a bridge: the scratch model is written to data, and
 * the data is read into the live model with the edit flag set afterwards. Failures come back as
 * JOB result codes, with a null model refused before any work is done.
 */
#include "model/cma/jobs/JobTools.h"

#include "model/cma/core/TemporaryCoreModel.h"
#include "model/cma/jobs/ContentLayouts.h"
#include "model/cma/jobs/JobEvents.h"
#include "model/cma/jobs/JobResults.h"
#include "model/cma/jobs/MultiJobs.h"
#include "model/cma/specs/ArpeggioSpecTables.h"
#include "model/cma/specs/AudioInputPartParam8.h"
#include "model/cma/specs/MasterSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/transmit/TransmitHub.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MasterParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/RemoteParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "model/cma/trees/VoiceParameterModelMap.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/clients/Work.h"
#include "servers/contsrv/files/Data.h"

namespace CMA_vst_kelta_keltb {

using namespace ContSrv_vst_kelta_keltb;

// The caller owns the returned model and must end it with destroyTemporaryModel or hold it in a
// unique_ptr, as readStoredOrDefault does.
TemporaryCoreModel* JobTools::createTemporaryModel()
{
    // Starts from the instrument spec, so any field not assigned below keeps the instrument's
    // value.
    CoreModelSpec spec = CoreModelSpec::instrument();
    MultiParameterModel& multi = *m_model->multi();
    // The values are matched by position: parts, audio input parts, insertion blocks. Swapping two
    // of them would still compile.
    spec.multi = {multi.getPartSum(), multi.getAudioInputPartSum(), multi.getAdInsertionBlockSum()};
    VoiceParameterModelMap& voices = *m_model->voice();
    spec.voice = {voices.getPartSum(), voices.getInsBlockSum(), voices.getElementSum()};
    SystemParameterModel& system = *m_model->system();
    spec.system.audioInputPartSum = system.getAudioInputPartSum();
    spec.system.microTuningSum = system.getMicroTuningSum();
    spec.system.quickSetupSum = system.getQuickSetupSum();
    spec.master.zoneSum = m_model->master()->getZoneSum();
    spec.remote.controllerSum = m_model->remote()->getControllerSum();
    spec.startAsLocalServer = false;
    return new TemporaryCoreModel(m_manager, spec);
}

// A null pointer is accepted, since deleting null does nothing. Parameter models obtained from
// this model must not be used after the call.
void JobTools::destroyTemporaryModel(TemporaryCoreModel* model)
{
    delete model;
}

// Parts 0 to 15 are the mixing voices and 16 stands for the metronome voice, so 17 and above give
// null, as does a null model. Callers use that null as their check of both arguments.
VoiceParameterModel* JobTools::getTemporaryVoiceModel(TemporaryCoreModel* model, uint16_t part)
{
    if (model == nullptr || part > 16)
        return nullptr;
    return part == 16 ? model->metronome() : model->voice(part);
}

// Resets the whole multi, then, for the voice and performance states, turns off the insertion
// switch of the parts such a content does not use. Any other state returns the plain initialized
// multi.
MultiParameterModel* JobTools::initTemporaryMultiModel(TemporaryCoreModel* model, uint32_t state)
{
    if (model == nullptr)
        return nullptr;
    MultiParameterModel* multi = model->multi();
    multi->initialize(false);
    // First part whose insertion switch goes off. In voice state it is 1, so only part 0 keeps its
    // initial switch; in performance state it is 4, so parts 0 to 3 keep theirs and parts 4 and up
    // lose it.
    uint16_t firstOff = 0;
    if (state == StateTyp_GeneralVoice)
        firstOff = 1;
    else if (state == StateTyp_GeneralPerformance)
        firstOff = 4;
    else
        return multi;
    for (uint16_t p = firstOff; p < multi->getPartSum(); ++p)
        multi->parts[p].param8.set(0, MultiPartParam8::InsertionSwitch, false);
    // The count comes from the live model and may be zero, so the first audio input part is
    // touched only when there is one.
    if (multi->getAudioInputPartSum() > 0)
        multi->audioInputParts[0].param8.set(1, AudioInputPartParam8::InsertionSwitch, false);
    return multi;
}

// The flag picks the voice type to initialize: 0 for a normal voice, 1 for a drum voice. The
// metronome voice, part 16, is returned with the values it already has.
VoiceParameterModel* JobTools::initTemporaryVoiceModel(TemporaryCoreModel* model, uint16_t part, bool normal)
{
    VoiceParameterModel* voice = getTemporaryVoiceModel(model, part);
    if (voice != nullptr && part < 16)
        voice->initialize(normal ? 0 : 1, false);
    return voice;
}

ArpeggioParameterModel* JobTools::initTemporaryArpeggioModel(TemporaryCoreModel* model)
{
    if (model == nullptr)
        return nullptr;
    model->arpeggio()->initialize(false, false, false);
    return model->arpeggio();
}

// With onePart false this is the whole initialization above. Otherwise only the common block and
// the chosen part are initialized, and the other parts merely have their switch turned off,
// keeping whatever else they held.
ArpeggioParameterModel* JobTools::initTemporaryArpeggioModel(TemporaryCoreModel* model, bool onePart, uint16_t part,
                                                             bool normal)
{
    if (model == nullptr || !onePart)
        return initTemporaryArpeggioModel(model);
    ArpeggioParameterModel* arpeggio = model->arpeggio();
    // Checked before anything is written, so a part out of range leaves the model as it was.
    if (part >= arpeggio->parts.size())
        return nullptr;
    arpeggio->common.initialize(false);
    // The switches go off before the chosen part is initialized. In the other order this loop
    // would also clear the switch that the initialization had just given that part.
    for (uint16_t p = 0; p < arpeggio->parts.size(); ++p)
        arpeggio->parts[p].param8.set(0, ArpeggioPartParam8::Switch, false);
    arpeggio->parts[part].initialize(normal ? 0 : 1, false);
    // Comes after the common block's initialization, which would otherwise overwrite the switch.
    arpeggio->common.param8.set(1, ArpeggioCommonParam8::Switch, false);
    return arpeggio;
}

SystemParameterModel* JobTools::initTemporarySystemModel(TemporaryCoreModel* model)
{
    if (model == nullptr)
        return nullptr;
    model->system()->initialize(false);
    return model->system();
}

MasterParameterModel* JobTools::initTemporaryMasterModel(TemporaryCoreModel* model)
{
    if (model == nullptr)
        return nullptr;
    model->master()->initialize(false);
    return model->master();
}

RemoteParameterModel* JobTools::initTemporaryRemoteModel(TemporaryCoreModel* model)
{
    if (model == nullptr)
        return nullptr;
    model->remote()->initialize(false);
    return model->remote();
}

// ---- whole contents ---------------------------------------------------------------

namespace {

// Writing leaves the data positioned after what was written, so it is moved back to the start of
// the payload for whoever reads it next.
uint32_t writeLayout(const ContentLayout& layout, JobTools::Data* data)
{
    layout.write(*data);
    data->seekPayload(0);
    return JOB::Result_Success;
}

// The counts found while reading are handed out only when the caller passes a vector; master and
// remote contents are read without one.
uint32_t readLayout(const ContentLayout& layout, JobTools::Data* data, std::vector<uint32_t>* counts = nullptr)
{
    return layout.read(*data, counts) ? JOB::Result_Success : JOB::Result_UnknownError;
}

} // namespace

uint32_t JobTools::serializeMultiDataFromTemporaryModel(CoreModel* model, Data* data, uint32_t partCount)
{
    if (model == nullptr || data == nullptr)
        return JOB::Result_UnknownError;
    return writeLayout(multiContentLayout(*model, partCount), data);
}

// The number of parts is taken from the data, so the layout is built with 0 and partCount is
// purely an output. It becomes the first count read, or 0 when no count was read, and it is set
// even if reading failed. The null check returns before touching it.
uint32_t JobTools::deserializeMultiDataToTemporaryModel(CoreModel* model, Data* data, uint32_t& partCount)
{
    if (model == nullptr || data == nullptr)
        return JOB::Result_UnknownError;
    std::vector<uint32_t> counts;
    const uint32_t result = readLayout(multiContentLayout(*model, 0), data, &counts);
    partCount = counts.empty() ? 0 : counts.front();
    return result;
}

uint32_t JobTools::serializeVoiceDataFromTemporaryModel(CoreModel* model, Data* data, uint16_t part)
{
    // Part 16 passes this check, because the metronome voice has a content of its own; 17 is the
    // first part refused.
    if (model == nullptr || data == nullptr || part > 16)
        return JOB::Result_UnknownError;
    return writeLayout(voiceContentLayout(*model, part), data);
}

uint32_t JobTools::deserializeVoiceDataToTemporaryModel(CoreModel* model, Data* data, uint16_t part)
{
    if (model == nullptr || data == nullptr || part > 16)
        return JOB::Result_UnknownError;
    std::vector<uint32_t> counts;
    const uint32_t result = readLayout(voiceContentLayout(*model, part), data, &counts);
    // Without a count there is no telling which elements the content held, so the elements are
    // then left alone.
    if (result != JOB::Result_Success || counts.empty())
        return result;
    // A content keeps only the elements its voice uses; the others hold
    // their initial values, not what the model held before (zeros in a new
    // model, another voice's elements in a reused one), so that a voice
    // sent or compared from the model has every value in its range.
    VoiceParameterModel& voice = part >= 16 ? *model->metronome() : *model->voice(part);
    // The first count is the number of elements read and so also the index of the first one to
    // fill: after a content with 3 elements, 0 to 2 keep their data and filling starts at 3. The
    // voice type is asked for after the read, so it is the type of the voice just loaded.
    voice.initializeElements(voice.voiceType(), static_cast<uint16_t>(counts.front()), true);
    return result;
}

uint32_t JobTools::serializeMasterDataFromTemporaryModel(CoreModel* model, Data* data)
{
    if (model == nullptr || data == nullptr)
        return JOB::Result_UnknownError;
    return writeLayout(masterContentLayout(*model->master()), data);
}

// Takes any core model, not just a scratch one: reflectMasterFromTemporaryModel passes the live
// model here.
uint32_t JobTools::deserializeMasterDataToTemporaryModel(CoreModel* model, Data* data)
{
    if (model == nullptr || data == nullptr)
        return JOB::Result_UnknownError;
    return readLayout(masterContentLayout(*model->master()), data);
}

uint32_t JobTools::serializeRemoteDataFromTemporaryModel(CoreModel* model, Data* data)
{
    if (model == nullptr || data == nullptr)
        return JOB::Result_UnknownError;
    return writeLayout(remoteContentLayout(*model->remote()), data);
}

uint32_t JobTools::deserializeRemoteDataToTemporaryModel(CoreModel* model, Data* data)
{
    if (model == nullptr || data == nullptr)
        return JOB::Result_UnknownError;
    return readLayout(remoteContentLayout(*model->remote()), data);
}

// ---- temporary models and contents ---------------------------------------------------

namespace {

// The text of a name node of `root`, ended by a zero.
std::vector<char> nameText(ModelSrv_vst_kelta_keltb::ModelPart& name,
                           ModelSrv_vst_kelta_keltb::ModelRoot* root)
{
    // One byte more than the node's size, all zero at first, so the text is ended even when the
    // name fills its node completely.
    std::vector<char> text(name.getMemorySize(ModelSrv_vst_kelta_keltb::ModelPartIndex_All) + 1, '\0');
    name.getFromServer(text.data(), ModelSrv_vst_kelta_keltb::ModelPartIndex_All, root, false);
    return text;
}

} // namespace

// Shared path for storing: the content is written only once serializing has succeeded, so a
// failure leaves the stored content as it was. The model pointer is merely tested for null, which
// lets a caller pass whichever object has to exist, such as the voice of a part.
template <typename Serialize>
uint32_t JobTools::storeTemporary(const void* model, uint32_t type, uint32_t number, Serialize&& serialize)
{
    if (model == nullptr)
        return JOB::Result_UnknownError;
    std::unique_ptr<Data> content = newContentData();
    const uint32_t serialized = serialize(content.get());
    if (serialized != JOB::Result_Success)
        return serialized;
    return writeContent(type, number, *content);
}

uint32_t JobTools::storeVoiceFromTemporaryModel(TemporaryCoreModel* model, uint32_t number, uint16_t part)
{
    // Null for a null model or a part above 16. storeTemporary then fails before it serializes, so
    // the dereferences further down are reached only with a valid voice.
    VoiceParameterModel* voice = getTemporaryVoiceModel(model, part);
    const uint32_t result = storeTemporary(voice, ContType_Voice, number, [&](Data* data) {
        return serializeVoiceDataFromTemporaryModel(model, data, part);
    });
    if (result != JOB::Result_Success)
        return result;
    // The name and the waveform file follow the content, so they change only when the content
    // itself was written.
    setVoiceContentName(number, *voice);
    setRelatedWaveformFile(number, *voice);
    return result;
}

uint32_t JobTools::storeMultiFromTemporaryModel(TemporaryCoreModel* model, uint32_t type, uint32_t number,
                                                uint32_t partCount)
{
    const uint32_t result = storeTemporary(model, type, number, [&](Data* data) {
        return serializeMultiDataFromTemporaryModel(model, data, partCount);
    });
    // The type is the caller's choice, and just the performance type goes on to have its name and
    // categories set here.
    if (result != JOB::Result_Success || type != ContType_Performance)
        return result;
    MultiParameterModel::CommonNode& common = model->multi()->common;
    // The vector from nameText is a temporary that lives until the end of this full expression, so
    // its pointer is valid for the call but must not be kept in a variable.
    setPerformanceContentName(number, nameText(common.name, model->multi()).data(),
                              common.param8.value(MultiCommonParam8::PerformanceCategory1Main),
                              common.param8.value(MultiCommonParam8::PerformanceCategory1Sub));
    return result;
}

uint32_t JobTools::storeMasterFromTemporaryModel(TemporaryCoreModel* model, uint32_t number)
{
    const uint32_t result = storeTemporary(model, ContType_Master, number, [&](Data* data) {
        return serializeMasterDataFromTemporaryModel(model, data);
    });
    if (result == JOB::Result_Success)
        setMasterContentName(number, nameText(model->master()->common.name, model->master()).data());
    return result;
}

uint32_t JobTools::storeRemoteFromTemporaryModel(TemporaryCoreModel* model, uint32_t number)
{
    const uint32_t result = storeTemporary(model, ContType_Remote, number, [&](Data* data) {
        return serializeRemoteDataFromTemporaryModel(model, data);
    });
    if (result != JOB::Result_Success)
        return result;
    RemoteParameterModel::CommonNode& common = model->remote()->common;
    // Both buffers start as zeros, so bytes the fetch does not fill end the text.
    char templateName[14] = {};
    char vstiName[13] = {};
    common.templateName.getFromServer(templateName, ModelSrv_vst_kelta_keltb::ModelPartIndex_All, model->remote(),
                                      false);
    common.vstiName.getFromServer(vstiName, ModelSrv_vst_kelta_keltb::ModelPartIndex_All, model->remote(), false);
    m_work->setContentName(ContType_Remote, number, remoteContentName(templateName, vstiName).c_str(), true);
    return result;
}

// Hands out the stored content if there is one, else a default made by the caller's writer from a
// new scratch model. When neither is available, data keeps what it held. With a default, data is
// already replaced when the writer runs, so the result must be checked before using it.
uint32_t JobTools::readStoredOrDefault(uint32_t type, uint32_t number, std::unique_ptr<Data>& data,
                                       bool makeDefault, const DefaultWriter& writeDefault)
{
    if (std::unique_ptr<Data> stored = readContent(type, number)) {
        data = std::move(stored);
        return JOB::Result_Success;
    }
    if (!makeDefault)
        return JOB::Result_OpenContentsError;
    // Held in a unique_ptr so the scratch model is destroyed on return, after the writer has
    // finished with it.
    std::unique_ptr<TemporaryCoreModel> temporary(createTemporaryModel());
    data = newContentData();
    return writeDefault(temporary.get(), data.get());
}

// Shared path for loading. A content that cannot be read gives OpenContentsError, which callers
// can tell apart from the UnknownError of a null model or of failed deserializing.
template <typename Deserialize>
uint32_t JobTools::loadTemporary(TemporaryCoreModel* model, uint32_t type, uint32_t number, Deserialize&& deserialize)
{
    if (model == nullptr)
        return JOB::Result_UnknownError;
    std::unique_ptr<Data> data = readContent(type, number);
    if (!data)
        return JOB::Result_OpenContentsError;
    return deserialize(data.get());
}

uint32_t JobTools::loadMultiFromTemporaryModel(TemporaryCoreModel* model, uint32_t type, uint32_t number)
{
    return loadTemporary(model, type, number, [model](Data* data) {
        // The deserializer has to report a part count, but nothing here needs it, so it is
        // dropped.
        uint32_t parts = 0;
        return deserializeMultiDataToTemporaryModel(model, data, parts);
    });
}

// The part number is checked by the deserializer, after the content has been read. With part 17
// and no stored content the result is therefore OpenContentsError, not UnknownError.
uint32_t JobTools::loadVoiceFromTemporaryModel(TemporaryCoreModel* model, uint32_t number, uint16_t part)
{
    return loadTemporary(model, ContType_Voice, number,
                         [model, part](Data* data) { return deserializeVoiceDataToTemporaryModel(model, data, part); });
}

uint32_t JobTools::loadMasterFromTemporaryModel(TemporaryCoreModel* model, uint32_t number)
{
    return loadTemporary(model, ContType_Master, number,
                         [model](Data* data) { return deserializeMasterDataToTemporaryModel(model, data); });
}

uint32_t JobTools::loadRemoteFromTemporaryModel(TemporaryCoreModel* model, uint32_t number)
{
    return loadTemporary(model, ContType_Remote, number,
                         [model](Data* data) { return deserializeRemoteDataToTemporaryModel(model, data); });
}

// Makes the scratch multi the live one, then recalls the voice each loaded part selects. The
// arpeggios are stopped first, before the live model changes.
uint32_t JobTools::reflectMultiFromTemporaryModel(TemporaryCoreModel* model, uint32_t partCount)
{
    if (model == nullptr)
        return JOB::Result_UnknownError;
    sendMmsEventPortStopArpeggio(false, nullptr);
    std::unique_ptr<Data> data = newContentData();
    const uint32_t written = serializeMultiDataFromTemporaryModel(model, data.get(), partCount);
    if (written != JOB::Result_Success)
        return written;
    MultiReflect job(this, EvtTyp_ReflectOfMulti);
    // While this status is on, storeTgBulkVoice re-announces the part's own values instead of
    // copying the new voice's over them. Without it the voices reflected below would overwrite
    // part settings just recalled.
    changeStatusReflectMultiExecut(true);
    MultiParameterModel& multi = *m_model->multi();
    multi.insertionSwitchAllOff();
    turnoffAllArpeggioSwitch();
    uint32_t parts = 0;
    const bool read = job.recallMultiData(data.get(), parts);
    // Limited both by the parts the data held and by the parts the live model has: 8 parts in the
    // data and 16 in the model give 8 voices. A failed read skips the loop altogether.
    for (uint16_t part = 0; read && part < parts && part < multi.getPartSum(); ++part) {
        ModelParams<unsigned char>& voice = multi.parts[part].voice;
        // The bank and program numbers are read from the live multi after the recall, so they name
        // the voices of the new content.
        job.reflectVoiceContents(getVoiceContentNumber(voice.value(MultiPartVoice::BankSelectMsb),
                                                       voice.value(MultiPartVoice::BankSelectLsb),
                                                       voice.value(MultiPartVoice::ProgramNumber)),
                                 part, false);
    }
    // Turned off before the result is examined, so a failed read does not leave the status on.
    changeStatusReflectMultiExecut(false);
    if (!read)
        return JOB::Result_UnknownError;
    setEditFlagToMulti();
    return JOB::Result_Success;
}

uint32_t JobTools::reflectVoiceFromTemporaryModel(TemporaryCoreModel* model, uint16_t part)
{
    // One test covers both a null model and a part above 16.
    if (getTemporaryVoiceModel(model, part) == nullptr)
        return JOB::Result_UnknownError;
    // Asked once and kept, so the multi status below is turned off exactly when it was turned on.
    const bool voiceState = isStateVoice();
    if (voiceState)
        sendMmsEventPortStopArpeggio(true, nullptr);
    std::unique_ptr<Data> data = newContentData();
    const uint32_t written = serializeVoiceDataFromTemporaryModel(model, data.get(), part);
    if (written != JOB::Result_Success)
        return written;
    VoiceReflect job(this, EvtTyp_ReflectOfVoice);
    // Outside voice state the part belongs to a multi, so the multi status goes on as well and the
    // part keeps its own settings while its voice is replaced. The statuses are turned off in
    // reverse order.
    if (!voiceState)
        changeStatusReflectMultiExecut(true);
    changeStatusReflectVoiceExecut(true);
    const bool read = job.recallVoiceData(data.get(), part);
    job.reflectWaveformFiles(part);
    changeStatusReflectVoiceExecut(false);
    if (!voiceState)
        changeStatusReflectMultiExecut(false);
    if (!read)
        return JOB::Result_UnknownError;
    setEditFlagToVoice(part);
    return JOB::Result_Success;
}

uint32_t JobTools::reflectMasterFromTemporaryModel(TemporaryCoreModel* model)
{
    if (model == nullptr)
        return JOB::Result_UnknownError;
    std::unique_ptr<Data> data = newContentData();
    serializeMasterDataFromTemporaryModel(model, data.get());
    MasterParameterModel& master = *m_model->master();
    // Has to be read before the live model is overwritten, as it is compared with the loaded value
    // afterwards.
    const unsigned char before = master.common.param8.value(MasterCommonParam8::ModeChange);
    const uint32_t result = deserializeMasterDataToTemporaryModel(m_model, data.get());
    const unsigned char after = master.common.param8.value(MasterCommonParam8::ModeChange);
    // The master-change updaters always hear one change.
    if (after != before)
        master.common.param8.set(after, MasterCommonParam8::ModeChange, true);
    else
        master.common.param8.set(master.common.param8.value(MasterCommonParam8::ProgramNumber),
                                 MasterCommonParam8::ProgramNumber, true);
    setEditFlagToMaster();
    return result;
}

// Same round trip through data as for the master, but with no parameter announced afterwards.
uint32_t JobTools::reflectRemoteFromTemporaryModel(TemporaryCoreModel* model)
{
    if (model == nullptr)
        return JOB::Result_UnknownError;
    std::unique_ptr<Data> data = newContentData();
    serializeRemoteDataFromTemporaryModel(model, data.get());
    const uint32_t result = deserializeRemoteDataToTemporaryModel(m_model, data.get());
    setEditFlagToRemote();
    return result;
}

} // namespace CMA_vst_kelta_keltb
