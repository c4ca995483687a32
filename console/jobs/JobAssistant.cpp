/*
 * Turns the memory API's calls into work on the hub by three routes: job events through the client
 * interface, direct calls to the two voice initialisations, and reads or writes of stored contents
 * through the hub's Work and JobTools. Arguments are checked and packed first, and the differing
 * result codes are folded into a bool. Loading voice bytes into a part takes two calls in order:
 * writeUserBankDataToVce fills the temporary voice content, then reflectVoiceFile checks it and
 * loads it. isVoiceContent makes the same layout check on bytes in memory.
 */
#include "console/jobs/JobAssistant.h"

#include "console/buffers/EditorValues.h"

#include "model/cma/client/ClientInterface.h"
#include "model/cma/hub/Assistant.h"
#include "model/cma/core/HubJobPort.h"
#include "model/cma/jobs/ContentLayouts.h"
#include "model/cma/jobs/JobEvents.h"
#include "model/cma/jobs/JobTools.h"
#include "model/cma/jobs/VoiceInitJobs.h"
#include "model/cma/jobs/VoiceJobs.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/clients/Work.h"
#include "servers/contsrv/files/ContConstants.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/Data.h"
#include "servers/contsrv/formats/ContentInfo.h"
#include "servers/evtsrv/EvtResult.h"

namespace ConsoleJobs_vst_kelta_keltb {

using namespace CMA_vst_kelta_keltb;

namespace {

constexpr const char* kClientPortName = "Port_J7RJobAssistant";
constexpr int kDrumKeyCount = 73;
constexpr int kElementCount = 8;

bool succeeded(uint32_t result)
{
    return result == JOB::Result_Success;
}

// The first job of the event's lists that is of the wanted class.
template <typename Job> Job* findJob(Assistant& hub, uint32_t eventId)
{
    // A missing receiver and a receiver of another class both come out as null, which create()
    // answers with no assistant at all.
    return dynamic_cast<Job*>(hub.getJobReceiver(eventId));
}

// Packs flag n into bit n, so flags 0 and 3 alone give 9. It reads exactly N flags, so the array
// must hold that many, and N may not exceed 32, the width of the mask.
template <std::size_t N> unsigned int maskOf(const bool* flags)
{
    unsigned int mask = 0;
    for (std::size_t n = 0; n < N; ++n)
        if (flags[n])
            mask |= 1u << n;
    return mask;
}

// The store index of a bank whose voices the store jobs may write.
int storeIndex(VoiceBank_vst_kelta_keltb::Bank bank, bool mixingVoiceAllowed)
{
    // Mixing voices are storable only from the multi; for the voice-mode store this bank counts as
    // not writable.
    if (bank == VoiceBank_vst_kelta_keltb::MV && !mixingVoiceAllowed)
        return -1;
    const VoiceBank_vst_kelta_keltb::BankInfo* info = VoiceBank_vst_kelta_keltb::bankInfo(bank);
    // A bank without an entry gives -1, which the callers test before they narrow the index to a
    // byte, where -1 would turn into 255.
    return info != nullptr ? info->storeIndex : -1;
}

// The content number of a bank slot; none for a bank above 16.
std::optional<uint32_t> slotNumber(VoiceBank_vst_kelta_keltb::Bank bank, int program)
{
    const VoiceBank_vst_kelta_keltb::BankInfo* info = VoiceBank_vst_kelta_keltb::bankInfo(bank);
    if (info == nullptr)
        return std::nullopt;
    return VoiceBank_vst_kelta_keltb::contentNumber(info->msb, info->lsb, program);
}

// A null name is refused before the work object is called, so the stored name stays as it was.
bool setContentName(ContSrv_vst_kelta_keltb::Work& work, uint32_t type, int number, const char* name)
{
    return name != nullptr && work.setContentName(type, static_cast<uint32_t>(number), name, false) ==
                                  ContSrv_vst_kelta_keltb::ContRes_Success;
}

} // namespace

std::unique_ptr<JobAssistant> JobAssistant::create(Assistant& hub, EvtSrv_vst_kelta_keltb::EventPortManager* manager)
{
    // Both jobs are looked up before anything is built, so the constructor can take them as
    // references and the initialisation methods need no null checks.
    auto* normal = findJob<JobVoiceInitNormal>(hub, EvtTyp_JobVoiceInit_Normal);
    auto* drum = findJob<JobVoiceInitDrum>(hub, EvtTyp_JobVoiceInit_Drum);
    if (normal == nullptr || drum == nullptr)
        return nullptr;
    // The constructor is private, which std::make_unique could not reach, hence the plain new.
    return std::unique_ptr<JobAssistant>(new JobAssistant(hub, manager, *normal, *drum));
}

// The hub and the two jobs are held by reference and not owned: they must outlive the assistant.
// Only the client interface belongs to it.
JobAssistant::JobAssistant(Assistant& hub, EvtSrv_vst_kelta_keltb::EventPortManager* manager,
                           JobVoiceInitNormal& normal, JobVoiceInitDrum& drum)
    : m_hub(hub), m_voiceInitNormal(normal), m_voiceInitDrum(drum),
      m_client(std::make_unique<ModelInterface>(manager, kClientPortName))
{
}

// Defined here because the header only declares ModelInterface, and the unique_ptr needs the
// complete type to delete it.
JobAssistant::~JobAssistant() = default;

bool JobAssistant::storeMixVoice(int part, VoiceBank_vst_kelta_keltb::Bank bank, int program)
{
    const int index = storeIndex(bank, true);
    // Both checks come before the narrowing casts below. The program is not checked, only cut to
    // eight bits, so the caller must keep it within 0 to 255.
    if (index < 0 || !ConsoleBuffers_vst_kelta_keltb::isPart(part))
        return false;
    return succeeded(m_client->storeMixVoice(static_cast<uint16_t>(part), static_cast<uint8_t>(index),
                                             static_cast<uint8_t>(program), true));
}

bool JobAssistant::storeVoice(VoiceBank_vst_kelta_keltb::Bank bank, int program)
{
    const int index = storeIndex(bank, false);
    if (index < 0)
        return false;
    return succeeded(m_client->storeVoice(static_cast<uint8_t>(index), static_cast<uint8_t>(program), true));
}

bool JobAssistant::mixInit(bool all, bool gm, bool common, const bool* parts, const bool* options)
{
    // Parts 0 and 15 alone give 0x8001; sixteen flags just fill the uint16_t the job takes.
    const unsigned int mask = maskOf<16>(parts);
    const unsigned int optionByte = maskOf<2>(options);
    return succeeded(m_client->jobMixInit(all, gm, common, static_cast<uint16_t>(mask),
                                          static_cast<uint8_t>(optionByte)));
}

bool JobAssistant::voiceInitNormal(int part, bool all, bool withWaves, bool common, const bool* elements)
{
    if (!ConsoleBuffers_vst_kelta_keltb::isPart(part))
        return false;
    // The eight element flags fit one byte, element 0 in the lowest bit: elements 0 and 1 give 3.
    const unsigned int mask = maskOf<kElementCount>(elements);
    return succeeded(m_voiceInitNormal.initialize(static_cast<uint16_t>(part), all, withWaves, common,
                                                  static_cast<unsigned char>(mask)));
}

bool JobAssistant::voiceInitDrum(int part, bool all, bool withWaves, bool common, const bool* keys)
{
    if (!ConsoleBuffers_vst_kelta_keltb::isPart(part))
        return false;
    // The 73 key flags would not fit an integer mask as the elements do, so the array itself goes
    // to the job with its length.
    return succeeded(
        m_voiceInitDrum.initialize(static_cast<uint16_t>(part), all, withWaves, common, kDrumKeyCount, keys));
}

bool JobAssistant::reflectInitialMulti(int number, bool wait)
{
    const uint32_t result = m_client->reflectInitialMulti(static_cast<uint16_t>(number), wait);
    // The two cases use different result codes. With wait the value is the job's own result;
    // without it, it is the event system's, so true does not say that the job has succeeded.
    return wait ? succeeded(result) : result == EvtSrv_vst_kelta_keltb::EvtRes_Success;
}

bool JobAssistant::reflectSongMulti(int number)
{
    // The current multi's number is set in the work object and in the additional parameters before
    // the job runs. Neither is put back when the job fails.
    m_hub.getWork()->setCurrentMultiNumber(ContSrv_vst_kelta_keltb::ContType_MultiTemplate, static_cast<uint32_t>(number));
    m_hub.getCoreModel().additional()->multi.param8.set(static_cast<unsigned char>(number),
                                                        ADD::MultiParam8::ProgramNumber, true);
    return succeeded(m_client->reflectMulti(static_cast<uint8_t>(number), true));
}

bool JobAssistant::getBankVoice(VoiceBank_vst_kelta_keltb::Bank bank, int program, QByteArray& data,
                                std::vector<std::string>& related)
{
    using namespace ContSrv_vst_kelta_keltb;
    const std::optional<uint32_t> number = slotNumber(bank, program);
    if (!number)
        return false;
    // Cleared first, so that a slot without readable content hands back no bytes left over from
    // the caller's last use.
    data.clear();
    if (std::unique_ptr<JobTools::Data> content = m_hub.getJobTools()->readContent(ContType_Voice, *number))
        data = QByteArray(reinterpret_cast<const char*>(content->payload()), static_cast<int>(content->payloadSize()));
    _ContentInfo info;
    const uint32_t result = m_hub.getWork()->getContentInformation(ContType_Voice, *number, info);
    related = info.relatedFiles;
    // An empty slot counts as read: the caller gets true with empty data.
    return result == ContRes_Success || result == ContRes_EmptyContent;
}

bool JobAssistant::setBankVoice(const char* name, const QByteArray& data,
                                const std::vector<std::string>& related, VoiceBank_vst_kelta_keltb::Bank bank,
                                int program)
{
    using namespace ContSrv_vst_kelta_keltb;
    const std::optional<uint32_t> number = slotNumber(bank, program);
    if (!number || name == nullptr)
        return false;
    Work& work = *m_hub.getWork();
    // Emptying a slot needs no name or related files, yet a null name has already been refused
    // above. Mixing voices are removed by program number from multi template 0, other voices by
    // content number.
    if (data.isEmpty()) {
        if (bank == VoiceBank_vst_kelta_keltb::MV)
            work.removeMixingVoice(ContType_MultiTemplate, 0, static_cast<uint32_t>(program));
        else
            work.removeContent(ContType_Voice, *number);
        return true;
    }
    // The content is written before its name and related files, so a failed write returns with
    // both still untouched.
    if (!writeVoiceContent(*number, data.constData(), static_cast<std::size_t>(data.size())))
        return false;
    work.setContentName(ContType_Voice, *number, name, false);
    // The caller's list is const, so a copy is handed over.
    std::vector<std::string> files = related;
    work.setRelatedFiles(ContType_Voice, *number, files, true);
    return true;
}

bool JobAssistant::writeVoiceContent(uint32_t number, const char* bytes, std::size_t size)
{
    std::unique_ptr<JobTools::Data> content = JobTools::newContentData();
    content->reserve(static_cast<uint32_t>(size));
    // The && stops at a short write, so a truncated voice never reaches the stored content.
    return content->write(reinterpret_cast<const unsigned char*>(bytes), size) == size &&
           m_hub.getJobTools()->writeContent(ContSrv_vst_kelta_keltb::ContType_Voice, number, *content) ==
               JOB::Result_Success;
}

bool JobAssistant::copySong(int from, int to)
{
    using namespace ContSrv_vst_kelta_keltb;
    const uint32_t removed = m_hub.getWork()->removeContent(ContType_MultiTemplate, static_cast<uint32_t>(to));
    // Nothing to remove is as good as removed.
    if (removed != ContRes_Success && removed != ContRes_EmptyContent && removed != ContRes_DoNothing)
        return false;
    // `to` is already empty at this point, so a failed load leaves it empty. After a successful
    // load `from` stays the current multi, even when the store below fails.
    if (!reflectSongMulti(from))
        return false;
    const uint32_t stored = m_client->storeMix(static_cast<uint8_t>(to), true);
    // This store also accepts Result_Void, unlike the jobs that go through succeeded().
    return stored == JOB::Result_Success || stored == JOB::Result_Void;
}

bool JobAssistant::writeUserBankDataToVce(const void* data, unsigned int length)
{
    // Refused before the write, so an earlier temporary content stays in place.
    if (data == nullptr || length == 0)
        return false;
    return writeVoiceContent(ContSrv_vst_kelta_keltb::ContentNumber_Temporary, static_cast<const char*>(data), length);
}

bool JobAssistant::reflectVoiceFile(int part)
{
    JobTools* tools = m_hub.getJobTools();
    if (tools == nullptr || !ConsoleBuffers_vst_kelta_keltb::isPart(part))
        return false;
    const auto number = ContSrv_vst_kelta_keltb::ContentNumber_Temporary;
    const auto voicePart = static_cast<uint16_t>(part);
    // The reflect job puts an initial voice in place of a content that does
    // not fit: bytes that are no voice must not cost the part its voice.
    std::unique_ptr<JobTools::Data> content = tools->readContent(ContSrv_vst_kelta_keltb::ContType_Voice, number);
    // The layout is asked for with the part, so the same bytes may be judged differently for
    // another part.
    if (!content || !voiceContentLayout(*tools->coreModel(), voicePart).fits(*content))
        return false;
    VoiceReflect reflect(tools, EvtTyp_ReflectOfVoice);
    return succeeded(reflect.reflectVoiceContents(number, voicePart, true));
}

bool JobAssistant::isVoiceContent(int part, const void* data, unsigned int length) const
{
    JobTools* tools = m_hub.getJobTools();
    if (tools == nullptr || !ConsoleBuffers_vst_kelta_keltb::isPart(part) || data == nullptr || length == 0)
        return false;
    std::unique_ptr<JobTools::Data> content = JobTools::newContentData();
    content->reserve(length);
    // The position goes back to the start of the payload after the write, so that the layout check
    // does not begin behind the last byte.
    if (content->write(static_cast<const unsigned char*>(data), length) != length || !content->seekPayload(0))
        return false;
    return voiceContentLayout(*tools->coreModel(), static_cast<uint16_t>(part)).fits(*content);
}

bool JobAssistant::setUserWaveContentName(int number, const char* name)
{
    return setContentName(*m_hub.getWork(), ContSrv_vst_kelta_keltb::ContType_Waveform, number, name);
}

bool JobAssistant::setUserArpContentName(int number, const char* name)
{
    return setContentName(*m_hub.getWork(), ContSrv_vst_kelta_keltb::ContType_Arpeggio, number, name);
}

} // namespace ConsoleJobs_vst_kelta_keltb
