/*
 * Decides whether an incoming bulk dump block may be accepted in the present state, and answers a
 * JOB result code that says why not. Blocks are sorted by their `high` byte. A header (0x0E) has
 * its bank and number checked and is kept in m_hub as the pending target, several kinds of data
 * block are then judged against that target, and a footer (0x0F) must name the same target before
 * it clears it. The checks read the current state and voice type from the model, and ask m_work
 * how many mixing voices are in use.
 */
#include "model/cma/jobs/JobTools.h"

#include "model/cma/jobs/JobResults.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/clients/Work.h"
#include "servers/contsrv/files/ContConstants.h"
#include "servers/contsrv/files/ContResult.h"

namespace CMA_vst_kelta_keltb {

namespace {

// The edit buffers a bulk dump can target, by the bank byte of its header.
enum BulkBank : unsigned char {
    Bank_NormalVoiceEdit = 15,
    Bank_DrumVoiceEdit = 47,
    Bank_MultiPartVoice = 48,
    Bank_MixingVoice = 49,
    Bank_PerformanceEdit = 79,
    Bank_MultiEdit = 95,
    Bank_RemoteEdit = 111,
    Bank_MasterEdit = 127,
};

// Conditions checked in order; the first that fails answers its code.
struct Check {
    bool holds;
    uint32_t failure;
};

// The list is built before the call, so every condition in it is evaluated even when the first one
// fails; the order only picks which code is answered. A condition that may only run after another
// has held must therefore stay out of the list.
uint32_t firstFailing(std::initializer_list<Check> checks)
{
    for (const Check& check : checks)
        if (!check.holds)
            return check.failure;
    return JOB::Result_Success;
}

} // namespace

// While the flag is set, the checks below refuse the voice, multi part, performance and multi edit
// buffers with Result_EditCompareModeError. The mixing voice, remote and master targets do not
// depend on it.
bool JobTools::isCompareOff()
{
    return m_model->additional()->common.param8.value(ADD::CommonParam8::CompareStateFlag) == 0;
}

// The count covers ContentNumber_All, so the multi templates are counted together. With 7 used of
// a capacity of 8 there is room for one more; with 8 of 8 the answer is the full error. A failed
// query has its own code, so it is not mistaken for a full store.
uint32_t JobTools::checkFreeMixingVoice()
{
    uint64_t used = 0;
    uint64_t capacity = 0;
    if (m_work->getMixingVoiceSum(ContSrv_vst_kelta_keltb::ContType_MultiTemplate,
                                  ContSrv_vst_kelta_keltb::ContentNumber_All, used,
                                  capacity) != ContSrv_vst_kelta_keltb::ContRes_Success)
        return JOB::Result_MixingVoiceContentsError;
    return used < capacity ? JOB::Result_Success : JOB::Result_MixingVoiceFullError;
}

// Serves header and footer alike, so a state that changed during the dump is noticed again at the
// footer. Banks without a BulkBank name have just their number range tested; the named ones, apart
// from Bank_RemoteEdit, also need the matching state.
uint32_t JobTools::checkBulkCtrlTarget(unsigned char bank, unsigned char number)
{
    const uint32_t illegal = JOB::Result_IllegalContentsNumberError;
    const bool normal = m_model->voice(0)->voiceType() == 0;
    if (bank <= 12)
        return firstFailing({{number < 128, illegal}});
    if (bank >= 64 && bank <= 67)
        return firstFailing({{number < 128, illegal}});
    switch (bank) {
    case Bank_NormalVoiceEdit:
    case Bank_DrumVoiceEdit:
        // Bank 15 needs a normal voice and bank 47 any other type. With a drum voice in part 0,
        // `normal` is false: for bank 47 both sides of the comparison are false and the check
        // holds, for bank 15 it answers Result_VoiceTypeError.
        return firstFailing({{isStateVoice(), JOB::Result_CurrentStateError},
                             {normal == (bank == Bank_NormalVoiceEdit), JOB::Result_VoiceTypeError},
                             {isCompareOff(), JOB::Result_EditCompareModeError},
                             {number == 0, illegal}});
    case 32:
        return firstFailing({{number < 64, illegal}});
    case 33:
        return firstFailing({{number == 0, illegal}});
    case 40:
        return firstFailing({{number < 32, illegal}});
    case Bank_MultiPartVoice:
        return firstFailing({{isStateMulti(), JOB::Result_CurrentStateError},
                             {number < 16, illegal},
                             {isCompareOff(), JOB::Result_EditCompareModeError}});
    case Bank_MixingVoice:
        return firstFailing({{isStateMulti(), JOB::Result_CurrentStateError}, {number < 16, illegal}});
    case Bank_PerformanceEdit:
        return firstFailing({{isStatePerformance(), JOB::Result_CurrentStateError},
                             {isCompareOff(), JOB::Result_EditCompareModeError},
                             {number == 0, illegal}});
    case Bank_MultiEdit:
        return firstFailing({{isStateMulti(), JOB::Result_CurrentStateError},
                             {isCompareOff(), JOB::Result_EditCompareModeError},
                             {number == 0, illegal}});
    case 96:
        return firstFailing({{number < 50, illegal}});
    case Bank_RemoteEdit:
        return firstFailing({{number == 0, illegal}});
    case 112:
        return firstFailing({{number < 128, illegal}});
    case Bank_MasterEdit:
        return firstFailing({{isStateMaster(), JOB::Result_CurrentStateError}, {number == 0, illegal}});
    default:
        return JOB::Result_UnknownError;
    }
}

uint32_t JobTools::checkModeForReceivedSysExBulk(TemporaryCoreModel*, unsigned char high, unsigned char bank,
                                                 unsigned char number)
{
    unsigned char target = 0;
    unsigned char targetNumber = 0;
    // target and targetNumber carry a meaning only while `pending` is true, so the cases below
    // test it before they compare.
    const bool pending = m_hub->bulkCtrlTarget(target, targetNumber);
    const bool normal = m_model->voice(0)->voiceType() == 0;
    switch (high) {
    case 0x00: case 0x01: case 0x0C: case 0x11: case 0x51: case 0x70: case 0x71:
        return JOB::Result_Success;
    case 0x0A: case 0x0D: case 0x61: case 0x62: case 0x63: case 0x64: case 0x65:
        return JOB::Result_DoNothing;
    case 0x0E: {
        const uint32_t result = checkBulkCtrlTarget(bank, number);
        // Stored even when the check failed, so the blocks after a refused header are judged
        // against that header and not against an earlier one.
        m_hub->setBulkCtrlTarget(bank, number);
        return result;
    }
    case 0x0F: {
        uint32_t result = checkBulkCtrlTarget(bank, number);
        // The footer has to repeat its header: after a header for bank 1, number 5, a footer for
        // bank 1, number 6 passes the range check but ends in Result_ArgumentError, as does a
        // footer with no header pending.
        if (result == JOB::Result_Success && (!pending || target != bank || targetNumber != number))
            result = JOB::Result_ArgumentError;
        // Cleared on failure too, so later blocks do not meet a target whose dump has ended.
        m_hub->clearBulkCtrlTarget();
        return result;
    }
    case 0x30: case 0x31: case 0x34: case 0x35:
        if (pending && target == Bank_PerformanceEdit)
            return firstFailing({{isStatePerformance(), JOB::Result_CurrentStateError},
                                 {isCompareOff(), JOB::Result_EditCompareModeError}});
        return JOB::Result_Success;
    case 0x32: case 0x33:
        if (pending && target == Bank_MasterEdit)
            return firstFailing({{isStateMaster(), JOB::Result_CurrentStateError}});
        return JOB::Result_Success;
    case 0x36: case 0x37: case 0x38: case 0x39:
        if (pending && target == Bank_MultiEdit)
            return firstFailing({{isStateMulti(), JOB::Result_CurrentStateError},
                                 {isCompareOff(), JOB::Result_EditCompareModeError}});
        return JOB::Result_UnknownError;
    case 0x40: case 0x41: case 0x42: case 0x46: case 0x47: {
        // Splits the group: 0x40 to 0x42 give false, 0x46 and 0x47 give true. For 0x47 with a drum
        // voice, drumBlock is true and `normal` false, so the type check below holds.
        const bool drumBlock = high >= 0x46;
        if (!pending)
            return JOB::Result_Success;
        if (target == (drumBlock ? Bank_DrumVoiceEdit : Bank_NormalVoiceEdit))
            return firstFailing({{isStateVoice(), JOB::Result_CurrentStateError},
                                 {normal != drumBlock, JOB::Result_VoiceTypeError},
                                 {isCompareOff(), JOB::Result_EditCompareModeError}});
        if (target == Bank_MixingVoice) {
            // Tested apart from the count, because inside a firstFailing list checkFreeMixingVoice
            // would query m_work even in the wrong state.
            if (!isStateMulti())
                return JOB::Result_CurrentStateError;
            return checkFreeMixingVoice();
        }
        if (target == Bank_MultiPartVoice)
            return firstFailing({{isStateMulti(), JOB::Result_CurrentStateError},
                                 {isCompareOff(), JOB::Result_EditCompareModeError}});
        return JOB::Result_Success;
    }
    default:
        return JOB::Result_UnknownError;
    }
}

} // namespace CMA_vst_kelta_keltb
