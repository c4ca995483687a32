/*
 * Opens and closes a data set. On receiving, the header executer gives the temporary model set
 * fresh models, the data blocks fill them, and the footer executer then stores the result by bank
 * and number. On a request, the header chooses through setServerModel() whether the blocks read
 * the served models or a temporary set loaded from storage. Neither executer carries data, so both
 * work from the kind and the address alone.
 */
#include "model/bda/BulkControlExecuters.h"

#include "model/bda/BdaLog.h"
#include "model/bda/BulkExecuterCreator.h"
#include "model/bda/BulkMessage.h"

#include "model/cma/core/JobResults.h"
#include "model/cma/core/TemporaryCoreModel.h"
#include "model/cma/jobs/JobTools.h"
#include "model/cma/transmit/TransmitHub.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

namespace BDA_vst_kelta_keltb {

namespace {

constexpr const char* ControlLogUnit = "BulkExecuterControl";

using CMA_vst_kelta_keltb::JobTools;
namespace JOB = CMA_vst_kelta_keltb::JOB;

// Header_MixingVoice is not listed, so a requested mixing voice is loaded like stored content,
// while the voice of a part (kind 9) is read straight from the served models.
bool isEditBufferKind(uint32_t kind)
{
    switch (kind) {
    case Header_NormalVoiceEdit:
    case Header_DrumVoiceEdit:
    case Header_MultiPartVoice:
    case Header_MultiEdit:
    case Header_PerformanceEdit:
    case Header_MasterEdit:
    case Header_RemoteEdit:
        return true;
    default:
        return false;
    }
}

} // namespace

void appendEmptyDump(std::vector<unsigned char>& message, const Address& address)
{
    // Eight bytes join the five status bytes: two for the count, a fixed zero, three for the
    // address, a zero that holds the checksum's place, and the end byte.
    message.insert(message.end(), {byteCountHigh(BulkLayout::CountExtra), byteCountLow(BulkLayout::CountExtra), 0x00,
                                   address.getHi(), address.getMid(), address.getLo(), 0x00, SysEx_End});
    // Filled in last, into the byte before SysEx_End, because the calculation takes the finished
    // message with its final length.
    message[message.size() - 2] =
        Utility_vst_kelta_keltb::calcCheckSum(message.data(), static_cast<unsigned>(message.size()));
}

BulkExecuterHeader::BulkExecuterHeader(const ExecuterArgs& args)
    : BulkExecuter(args.context, 0), m_sets(*args.context.tools)
{
}

uint32_t BulkExecuterHeader::execBulkBlock(unsigned char*, unsigned int, bool direction)
{
    const uint32_t kind = getBulkBlockType();
    // Kinds other than 9 record part 0, so the part of an earlier set does not linger.
    setVoicePartNum(kind == Header_MultiPartVoice ? getAddressLo() : 0);
    shareSet(address(), getBulkBlockType());
    return direction == IS_BULK_DUMP ? prepareReceived() : prepareRequested();
}

// The switch away from the served models comes last: a refused kind or voice type returns before
// it and leaves the previous choice in force.
uint32_t BulkExecuterHeader::prepareReceived()
{
    CMA_vst_kelta_keltb::TemporaryCoreModel* set = temporaryModel();
    switch (getBulkBlockType()) {
    case Header_NormalVoicePreset:
    case Header_NormalVoiceGm:
    case Header_NormalVoiceUser:
    case Header_NormalVoiceEdit:
    case Header_MixingVoice:
    case Header_DrumVoicePreset:
    case Header_DrumVoiceUser:
    case Header_DrumVoiceGm:
    case Header_DrumVoiceEdit: {
        const uint32_t kind = getBulkBlockType();
        // Kinds 1 to 4 and 10 count as normal voices. Kind 6, for instance, is above 4 and is not
        // 10, so it is initialised as a drum voice.
        const bool normal = kind <= Header_NormalVoiceEdit || kind == Header_MixingVoice;
        JobTools::initTemporaryVoiceModel(set, 0, normal);
        JobTools::initTemporaryMultiModel(set, CMA_vst_kelta_keltb::StateTyp_Void);
        JobTools::initTemporaryArpeggioModel(set);
        break;
    }
    case Header_MultiPartVoice: {
        const unsigned char part = getAddressLo();
        // The header names only the part, so the voice type has to come from the part's voice in
        // the served model: 0 is normal, 1 is drum, and higher values are refused.
        const unsigned char type = tools()->coreModel()->voice(part)->voiceType();
        if (type > 1) {
            bdaError(ControlLogUnit, __LINE__, "Voice Type Error !!!\n");
            return BDA_ERROR_ALL;
        }
        JobTools::initTemporaryVoiceModel(set, part, type == 0);
        JobTools::initTemporaryMultiModel(set, CMA_vst_kelta_keltb::StateTyp_Void);
        JobTools::initTemporaryArpeggioModel(set);
        break;
    }
    case Header_MultiEdit: {
        JobTools::initTemporaryMultiModel(set, CMA_vst_kelta_keltb::StateTyp_Void);
        CMA_vst_kelta_keltb::ArpeggioParameterModel* arpeggio = JobTools::initTemporaryArpeggioModel(set);
        CMA_vst_kelta_keltb::ArpeggioParameterModel* served = tools()->coreModel()->arpeggio();
        if (arpeggio != nullptr && served != nullptr) {
            // Carries the served tempo over into the fresh arpeggio model, which would otherwise
            // keep whatever its initialisation gave it. The copy is skipped if either model is
            // null.
            unsigned short tempo = 0;
            served->common.param16.get(tempo, 0, false);
            arpeggio->common.param16.set(tempo, 0, false);
        }
        break;
    }
    case Header_Performance:
    case Header_PerformanceEdit:
        JobTools::initTemporaryMultiModel(set, CMA_vst_kelta_keltb::StateTyp_Void);
        JobTools::initTemporaryArpeggioModel(set);
        break;
    case Header_Master:
    case Header_MasterEdit:
        JobTools::initTemporaryMasterModel(set);
        break;
    case Header_Remote:
    case Header_RemoteEdit:
        JobTools::initTemporaryRemoteModel(set);
        break;
    default:
        bdaError(ControlLogUnit, __LINE__, "error : model init failure!\n");
        return BDA_ERROR_ALL;
    }
    setServerModel(false);
    return BDA_SUCCESS;
}

// Edit buffers are answered from the served models without a copy. Other kinds are loaded into the
// temporary set first, and the blocks are pointed at it only after the load succeeded.
uint32_t BulkExecuterHeader::prepareRequested()
{
    if (isEditBufferKind(getBulkBlockType())) {
        setServerModel(true);
        return BDA_SUCCESS;
    }
    const uint32_t loaded = m_sets.loadForReceivedSysExBulk(temporaryModel(), address().getMid(), getAddressLo());
    if (loaded != JOB::Result_Success) {
        bdaError(ControlLogUnit, __LINE__, "error : jobTools->loadForReceivedSysExBulk()! [ ret = %d]\n", static_cast<int>(loaded));
        return BDA_ERROR_ALL;
    }
    setServerModel(false);
    return BDA_SUCCESS;
}

// The set is prepared before a byte is written, so a set that cannot be loaded leaves the message
// empty and no header is built for it.
uint32_t BulkExecuterHeader::getBulkDumpMessageImplement(std::vector<unsigned char>* message)
{
    message->clear();
    message->reserve(BulkLayout::Overhead);
    const uint32_t prepared = execBulkBlock(nullptr, 0, IS_BULK_REQ);
    if (isBdaError(prepared))
        return prepared;
    const uint32_t status = setBulkDumpStatus(message);
    if (isBdaError(status))
        return prepared | status;
    appendEmptyDump(*message, address());
    return BDA_SUCCESS;
}

BulkExecuterFooter::BulkExecuterFooter(const ExecuterArgs& args)
    : BulkExecuter(args.context, 0), m_sets(*args.context.tools)
{
}

// Runs for received footers only. An outgoing footer is built by getBulkDumpMessageImplement()
// without coming through here, since sending one must not store anything.
uint32_t BulkExecuterFooter::execBulkBlock(unsigned char*, unsigned int, bool direction)
{
    if (direction == IS_BULK_REQ) {
        bdaError(ControlLogUnit, __LINE__, "error : wrong bulk type!\n");
        return BDA_ERROR_ALL;
    }
    const uint32_t stored = m_sets.storeForReceivedSysExBulk(temporaryModel(), address().getMid(), address().getLo());
    if (stored != JOB::Result_Success) {
        bdaError(ControlLogUnit, __LINE__, "error : jobTools->storeForReceivedSysExBulk()! [ret = %d]\n", static_cast<int>(stored));
        return BDA_ERROR_ALL;
    }
    return BDA_SUCCESS_RECEIVED_FOOTER;
}

uint32_t BulkExecuterFooter::getBulkDumpMessageImplement(std::vector<unsigned char>* message)
{
    message->clear();
    message->reserve(BulkLayout::Overhead);
    const uint32_t status = setBulkDumpStatus(message);
    // The footer code is returned along with the error bits, so the caller can still see that this
    // was the end of the set.
    if (isBdaError(status))
        return BDA_SUCCESS_RECEIVED_FOOTER | status;
    appendEmptyDump(*message, address());
    return BDA_SUCCESS_RECEIVED_FOOTER;
}

void registerControlExecuters(BulkExecuterRegistry& registry)
{
    registry.add(ExecuterKind::Header, &BulkExecuterRegistry::construct<BulkExecuterHeader>);
    registry.add(ExecuterKind::Footer, &BulkExecuterRegistry::construct<BulkExecuterFooter>);
}

} // namespace BDA_vst_kelta_keltb
