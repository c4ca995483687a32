/*
 * Answers requests for lists of content names: user waveforms, user arpeggios and multi templates.
 * Each execBulkBlock checks the length first, refuses the receiving direction, then reads the
 * names one by one through the job tools or the content server and packs them into fixed-width
 * slots of the caller's buffer. The low byte of the address picks the group for waveforms and
 * arpeggios, while the multi names go out as one block. An error at one name ends the whole block.
 */
#include "model/bda/EditorNameBlocks.h"

#include "model/bda/BdaLog.h"
#include "model/bda/BlockFields.h"

#include "model/cma/jobs/JobResults.h"
#include "model/cma/jobs/JobTools.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/clients/Work.h"
#include "servers/contsrv/clients/WorkManager.h"
#include "servers/contsrv/files/ContResult.h"

#include <string>

namespace BDA_vst_kelta_keltb {

using namespace ContSrv_vst_kelta_keltb;

namespace {

constexpr const char* EditorLogUnit = "BulkExecuterEditor";
constexpr unsigned WaveArpNameWidth = 28;
constexpr unsigned MultiNameWidth = 20;
constexpr unsigned MultiNameSum = 128;
constexpr unsigned char UserBank = 1;

// Writes a name into its slot, the rest of the slot left zero; false when
// it does not fit.
bool putName(unsigned char* slot, unsigned width, const std::string& name)
{
    // Tested up front so that a name that is too long writes nothing. A name of exactly the slot's
    // width fills it without a terminator. Bytes after a shorter name are not touched here, so the
    // buffer has to arrive zeroed.
    if (name.size() > width)
        return false;
    // The mask clears the top bit, as SysEx data bytes must stay below 0x80: 0xE9 goes out as
    // 0x69.
    for (size_t i = 0; i < name.size(); ++i)
        slot[i] = static_cast<unsigned char>(name[i]) & 0x7F;
    return true;
}

// Fills a group of user waveform or arpeggio names, numbered from `first`,
// with what `nameOf(number, name)` reads; `what` names the kind in the log.
template <typename NameOf>
uint32_t putNameGroup(unsigned char* data, uint32_t first, NameOf&& nameOf, const char* what)
{
    // A failure at one name leaves the names before it in the buffer, so the content counts just
    // on success. Slots begin at multiples of 28: the third starts at byte 56.
    for (unsigned i = 0; i < NUM_OF_NAME_IN_EACH_GROUP; ++i) {
        std::string name;
        if (nameOf(first + i, name) != CMA_vst_kelta_keltb::JOB::Result_Success) {
            bdaError(EditorLogUnit, __LINE__, "%s Name getting error !!!\n", what);
            return BDA_ERROR_ALL;
        }
        if (!putName(data + WaveArpNameWidth * i, WaveArpNameWidth, name)) {
            bdaError(EditorLogUnit, __LINE__, "%sName is too long !!!\n", what);
            return BDA_ERROR_ALL;
        }
    }
    return BDA_SUCCESS_RECEIVED_1BLOCK_BULK;
}

} // namespace

uint32_t BulkExecuterEditorWaveName::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    if (length != getDataSize())
        return refuseLength(EditorLogUnit, __LINE__, "Wrong data length. (Editor Wave Name): Correct = [%02x], Data = [%02x]",
                            getDataSize(), length);
    if (direction == IS_BULK_DUMP) {
        bdaError(EditorLogUnit, __LINE__, "Editor wave bulk is request only !!!\n");
        return BDA_ERROR_ALL;
    }
    // User waveforms are numbered from 1.
    const auto nameOf = [this](uint32_t number, std::string& name) {
        return tools()->getWaveformContentName(number, UserBank, name);
    };
    // Low byte 0 starts at number 1, low byte 2 at 2 * NUM_OF_NAME_IN_EACH_GROUP + 1.
    return putNameGroup(data, address().getLo() * NUM_OF_NAME_IN_EACH_GROUP + 1, nameOf, "Wave");
}

uint32_t BulkExecuterEditorArpName::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    if (length != getDataSize())
        return refuseLength(EditorLogUnit, __LINE__, "Wrong data length. (Editor Arp Name): Correct = [%02x], Data = [%02x]",
                            getDataSize(), length);
    if (direction == IS_BULK_DUMP) {
        bdaError(EditorLogUnit, __LINE__, "Editor arp bulk is request only !!!\n");
        return BDA_ERROR_ALL;
    }
    const auto nameOf = [this](uint32_t number, std::string& name) {
        return tools()->getArpeggioContentName(number, UserBank, name);
    };
    // Arpeggios are numbered from 0, so there is no shift as for waveforms: low byte 0 starts at
    // number 0.
    return putNameGroup(data, address().getLo() * NUM_OF_NAME_IN_EACH_GROUP, nameOf, "Arp");
}

uint32_t BulkExecuterEditorMultiName::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    if (length != getDataSize())
        return refuseLength(EditorLogUnit, __LINE__, "Wrong data length. (Editor Multi Name): Correct = [%02x], Data = [%02x]",
                            getDataSize(), length);
    if (direction == IS_BULK_DUMP) {
        bdaError(EditorLogUnit, __LINE__, "error : multi name bulk is request only !\n");
        return BDA_ERROR_ALL;
    }
    Work* work = WorkManager::getWork(tools()->manager());
    for (unsigned i = 0; i < MultiNameSum; ++i) {
        std::string name;
        const uint32_t result = work->getContentName(ContType_MultiTemplate, i, name);
        // An empty content is not an error, so gaps among the 128 numbers do not end the block.
        // The string is new for each number; if the call leaves it empty, nothing is written to
        // that slot and the later names keep their places.
        if (result != ContRes_Success && result != ContRes_DoNothing && result != ContRes_EmptyContent) {
            bdaError(EditorLogUnit, __LINE__, "error : can't get multi name [ret = %d]\n", static_cast<int>(result));
            return BDA_ERROR_ALL;
        }
        if (!putName(data + MultiNameWidth * i, MultiNameWidth, name)) {
            bdaError(EditorLogUnit, __LINE__, "error : too long multi name [size = %d]\n", static_cast<int>(name.size()));
            return BDA_ERROR_ALL;
        }
    }
    return BDA_SUCCESS_RECEIVED_1BLOCK_BULK;
}

} // namespace BDA_vst_kelta_keltb
