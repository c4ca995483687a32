/*
 * Moves whole sets between the stored contents or edit buffers and a temporary model, with the
 * target chosen by the bank and number of a received bulk. Both entry points first let
 * checkBulkCtrlTarget refuse the target, then pick the JobTools call by bank. Loading covers
 * stored contents only; storing either writes a stored content or reflects the model into an edit
 * buffer.
 */
#include "model/bda/BulkSetStore.h"

#include "model/cma/core/JobResults.h"
#include "model/cma/core/TemporaryCoreModel.h"
#include "model/cma/jobs/JobTools.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/Data.h"

#include <memory>

namespace BDA_vst_kelta_keltb {

namespace {

using CMA_vst_kelta_keltb::JobTools;
namespace JOB = CMA_vst_kelta_keltb::JOB;
namespace ContSrv = ContSrv_vst_kelta_keltb;

constexpr uint32_t PerformancePartSum = 4;
constexpr uint32_t MultiPartSum = 16;

// The stored voice a voice bank and number name; ContentNumber_Void for a
// bank that holds no stored voices.
uint32_t voiceNumber(unsigned char bank, unsigned char number)
{
    // The bank serves directly as the second selector byte here. Above 9 the two part ways: bank
    // 10 with number 5 becomes 0x3F, 9, 5.
    if (bank <= 0x08)
        return JobTools::getVoiceContentNumber(0x3F, bank, number);
    switch (bank) {
    case 0x09:
        return JobTools::getVoiceContentNumber(0x00, 0x00, number);
    case 10:
    case 11:
    case 12:
        return JobTools::getVoiceContentNumber(0x3F, static_cast<unsigned char>(bank - 1), number);
    case 0x20:
        return JobTools::getVoiceContentNumber(0x3F, 0x20, number);
    case 0x21:
        return JobTools::getVoiceContentNumber(0x7F, 0x00, number);
    case 0x28:
        return JobTools::getVoiceContentNumber(0x3F, 0x28, number);
    case 0x31:
        return JobTools::getVoiceContentNumber(0x3F, 0x3C, number);
    default:
        return 0xFFFFFFFFu;
    }
}

// Each bank accepted here needs a case in voiceNumber, because the store path passes that number
// on without testing it for void. Banks 0-9, 0x20 and 0x21 can be loaded but not stored.
bool isWritableVoiceBank(unsigned char bank) { return (bank >= 10 && bank <= 12) || bank == 0x28 || bank == 0x31; }

// Valid for banks 0x40 and 0x41 only, as a lower bank would wrap below zero. Bank 0x41 with number
// 5 gives 133.
uint32_t performanceNumber(unsigned char bank, unsigned char number) { return (bank - 0x40u) * 128u + number; }

} // namespace

uint32_t BulkSetStore::loadForReceivedSysExBulk(CMA_vst_kelta_keltb::TemporaryCoreModel* model, unsigned char bank,
                                                unsigned char number)
{
    const uint32_t checked = m_tools.checkBulkCtrlTarget(bank, number);
    if (checked != JOB::Result_Success)
        return checked;
    if (bank == 0x40 || bank == 0x41)
        return m_tools.loadMultiFromTemporaryModel(model, ContSrv::ContType_Performance, performanceNumber(bank, number));
    if (bank == 0x60)
        return m_tools.loadRemoteFromTemporaryModel(model, number);
    if (bank == 0x70)
        return m_tools.loadMasterFromTemporaryModel(model, number);
    // What is left must be a voice bank. Edit buffer banks such as 0x0F or 0x4F have no stored
    // content to load, so they come out void and end as an argument error.
    const uint32_t voice = voiceNumber(bank, number);
    if (voice == 0xFFFFFFFFu)
        return JOB::Result_ArgumentError;
    return loadVoice(model, voice);
}

uint32_t BulkSetStore::storeForReceivedSysExBulk(CMA_vst_kelta_keltb::TemporaryCoreModel* model, unsigned char bank,
                                                 unsigned char number)
{
    const uint32_t checked = m_tools.checkBulkCtrlTarget(bank, number);
    if (checked != JOB::Result_Success)
        return checked;
    // The store calls write to the content that bank and number name, while the reflect calls take
    // the edit buffer banks, where the number is ignored except for bank 0x30. Banks 0x4F and 0x5F
    // share one call and differ only in the part count, 4 against 16.
    switch (bank) {
    case 0x0F:
    case 0x2F:
        return m_tools.reflectVoiceFromTemporaryModel(model, 0);
    case 0x30:
        return m_tools.reflectVoiceFromTemporaryModel(model, number);
    case 0x40:
    case 0x41:
        return m_tools.storeMultiFromTemporaryModel(model, ContSrv::ContType_Performance,
                                                    performanceNumber(bank, number), PerformancePartSum);
    case 0x4F:
        return m_tools.reflectMultiFromTemporaryModel(model, PerformancePartSum);
    case 0x5F:
        return m_tools.reflectMultiFromTemporaryModel(model, MultiPartSum);
    case 0x60:
        return m_tools.storeRemoteFromTemporaryModel(model, number);
    case 0x6F:
        return m_tools.reflectRemoteFromTemporaryModel(model);
    case 0x70:
        return m_tools.storeMasterFromTemporaryModel(model, number);
    case 0x7F:
        return m_tools.reflectMasterFromTemporaryModel(model);
    default:
        // Reached by the voice banks; those that are read-only fall through to the argument error.
        if (isWritableVoiceBank(bank))
            return m_tools.storeVoiceFromTemporaryModel(model, voiceNumber(bank, number), 0);
        return JOB::Result_ArgumentError;
    }
}

uint32_t BulkSetStore::loadVoice(CMA_vst_kelta_keltb::TemporaryCoreModel* model, uint32_t number)
{
    // The data is owned here and freed on return, after the model has been filled from it. A
    // failed read returns before the model is touched.
    std::unique_ptr<JobTools::Data> data = m_tools.readContent(ContSrv::ContType_Voice, number);
    if (!data)
        return JOB::Result_UnknownError;
    return JobTools::deserializeVoiceDataToTemporaryModel(model, data.get(), 0);
}

} // namespace BDA_vst_kelta_keltb
