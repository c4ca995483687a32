/*
 * Converts one block at a time between model parameters and the data bytes of a bulk dump, and
 * wraps those bytes into a complete message. Derived executers supply execBulkBlock and can build
 * it from the field helpers here, which take a direction flag so that sending and receiving share
 * one layout. A caller binds an address with set, then asks for a message or hands in received
 * data. State shared between executers picks the model and names the data set, so a set's header
 * must be handled before its blocks.
 */
#include "model/bda/BulkExecuter.h"

#include "model/bda/BdaLog.h"
#include "model/bda/BulkMessage.h"
#include "model/bda/ReceivedBlocks.h"

#include "model/cma/core/TemporaryCoreModel.h"
#include "model/cma/jobs/JobTools.h"
#include "model/cma/transmit/SysExIds.h"

#include <iterator>

namespace BDA_vst_kelta_keltb {

namespace {

constexpr const char* ExecuterLogUnit = "BulkExecuter";

// Effect blocks: the three one-byte parameters by data byte, and where the
// sixteen 14-bit effect parameters start in the data and in the array.
constexpr unsigned short FxByteParams[] = {0, 1, 4};
// Data byte 3 belongs to no parameter, so the wide values begin at byte 4; the last, k = 15, is
// parameter 20 in bytes 34 and 35, hence the 36-byte minimum.
constexpr unsigned FxWideFirstByte = 4;
constexpr unsigned short FxWideFirstParam = 5;
constexpr unsigned FxWideSum = 16;

// A/D part blocks: data bytes 0-4 and 6 are parameters 0-5.
constexpr unsigned AdPartBytes[] = {0, 1, 2, 3, 4, 6};

// Master EQ blocks: parameter by data byte, -1 where a byte is not used.
constexpr int MeqParamOfByte[] = {0, 1, 2, 3, 4, 5, 6, -1, 8, 9, 10, -1, 11, 12, 13, -1, 14, 15, 16, 17};

} // namespace

BulkExecuter::BulkExecuter(const BulkExecuterContext& context, uint32_t dataSize)
    : m_jobs(context.jobs),
      m_tools(context.tools),
      m_dataSize(dataSize),
      m_shared(context.shared),
      m_temporaryModel(context.temporaryModel),
      m_received(context.received)
{
}

BulkExecuter::~BulkExecuter() = default;

void BulkExecuter::set(const Address& address, BulkBlockType type, unsigned char index)
{
    m_address.setAddress(address.getHi(), address.getMid(), address.getLo());
    m_type = type;
    m_index = index;
}

uint32_t BulkExecuter::getBulkDumpMessage(std::vector<std::vector<unsigned char>>& messages)
{
    messages.clear();
    messages.resize(1);
    return getBulkDumpMessageImplement(&messages.front());
}

uint32_t BulkExecuter::getBulkDumpMessageImplement(std::vector<unsigned char>* message)
{
    message->clear();
    message->reserve(BulkLayout::Overhead + m_dataSize);
    std::vector<unsigned char> data(m_dataSize, 0);
    // The kept bytes go in first and the conversion writes over them, so current model values win
    // and bits that no field carries stay as the instrument sent them.
    if (keepsReceivedBytes())
        m_received->fill(setOfBlock(), m_address, data.data(), m_dataSize);
    const uint32_t converted = execBulkBlock(data.data(), m_dataSize, IS_BULK_REQ);
    if (isBdaError(converted)) {
        bdaError(ExecuterLogUnit, __LINE__, "Bulk create Error !!!\n");
        return converted;
    }
    const uint32_t status = setBulkDumpStatus(message);
    if (isBdaError(status))
        return converted | status;
    const unsigned count = m_dataSize + BulkLayout::CountExtra;
    message->insert(message->end(), {byteCountHigh(count), byteCountLow(count), 0x00, m_address.getHi(),
                                     m_address.getMid(), m_address.getLo()});
    message->insert(message->end(), data.begin(), data.end());
    // A zero holds the checksum's place so that the message has its final length, F7 included,
    // when calcCheckSum runs; the result then replaces it.
    message->push_back(0);
    message->push_back(SysEx_End);
    (*message)[message->size() - 2] =
        Utility_vst_kelta_keltb::calcCheckSum(message->data(), static_cast<unsigned>(message->size()));
    // Success flags from the conversion are dropped here; the caller sees plain BDA_SUCCESS.
    return BDA_SUCCESS;
}

uint32_t BulkExecuter::setBulkDumpMessage(unsigned char* data, unsigned int length)
{
    if (!keepsReceivedBytes())
        return execBulkBlock(data, length, IS_BULK_DUMP);
    // The copy is taken first because execBulkBlock gets a writable pointer and could change the
    // bytes. They are stored only after a conversion without error, so a block refused for its
    // length does not replace the one kept before.
    const std::vector<unsigned char> received(data, data + length);
    const uint32_t result = execBulkBlock(data, length, IS_BULK_DUMP);
    if (!isBdaError(result))
        m_received->keep(setOfBlock(), m_address, received.data(), length);
    return result;
}

bool BulkExecuter::keepsReceivedBytes() const
{
    if (m_received == nullptr)
        return false;
    // For a data block the answer depends on the kind last given to shareSet, so it is meaningful
    // only once the set's header has been processed.
    return isSetDataKind(m_type) ? !isPresetSetKind(m_shared->setKind) : isSystemKind(m_type);
}

Address BulkExecuter::setOfBlock() const
{
    return isSetDataKind(m_type) ? m_shared->set.getAddress() : Address(0, 0, 0);
}

uint32_t BulkExecuter::execBulkBlock(unsigned char*, unsigned int, bool)
{
    return BDA_ERROR_ALL;
}

uint32_t BulkExecuter::execBulkBlockFx(Param16* params, unsigned char* data, bool direction)
{
    // Values sent are cut to seven bits because a MIDI data byte must have its top bit clear.
    for (unsigned byte = 0; byte < std::size(FxByteParams); ++byte) {
        const unsigned short index = FxByteParams[byte];
        if (direction == IS_BULK_DUMP)
            setParam<unsigned short>(params, index, data[byte]);
        else
            data[byte] = static_cast<unsigned char>(getParam(params, index) & 0x7F);
    }
    for (unsigned k = 0; k < FxWideSum; ++k)
        execParam14(params, static_cast<unsigned short>(FxWideFirstParam + k), data + FxWideFirstByte + 2 * k,
                    direction);
    return BDA_SUCCESS;
}

uint32_t BulkExecuter::execBulkBlockPartAd(Param8* params, unsigned char* data, bool direction)
{
    for (unsigned short index = 0; index < std::size(AdPartBytes); ++index)
        execParam(params, index, data + AdPartBytes[index], direction);
    return BDA_SUCCESS;
}

uint32_t BulkExecuter::execBulkBlockCommonMeq(Param8* params, unsigned char* data, bool direction)
{
    // Bytes 7, 11 and 15 map to -1 and stay as the caller filled them, which lets kept bytes
    // survive a send.
    for (unsigned byte = 0; byte < std::size(MeqParamOfByte); ++byte) {
        if (MeqParamOfByte[byte] >= 0)
            execParam(params, static_cast<unsigned short>(MeqParamOfByte[byte]), data + byte, direction);
    }
    return BDA_SUCCESS;
}

uint32_t BulkExecuter::setBulkDumpStatus(std::vector<unsigned char>* message)
{
    message->push_back(SysEx_Start);
    message->push_back(CMA_vst_kelta_keltb::sysExManufacturerId);
    unsigned char device = 0;
    if (Utility_vst_kelta_keltb::getDeviceNumber(*m_tools, &device) == DeviceNumber_Off)
        return BDA_ERROR_ALL;
    message->insert(message->end(), {static_cast<unsigned char>(Status_BulkDump | device),
                                     CMA_vst_kelta_keltb::sysExModelId1, CMA_vst_kelta_keltb::sysExModelId2});
    return BDA_SUCCESS;
}

CMA_vst_kelta_keltb::CoreModel* BulkExecuter::model() const
{
    // The flag lives in the shared state, so setServerModel on one executer redirects the others
    // built with the same state.
    if (isServerModel())
        return m_tools->coreModel();
    return m_temporaryModel;
}

void BulkExecuter::execParam(Param8* params, unsigned short index, unsigned char* byte, bool direction)
{
    if (direction == IS_BULK_DUMP)
        setParam<unsigned char>(params, index, *byte);
    else
        *byte = getParam(params, index) & 0x7F;
}

void BulkExecuter::execParam14(Param16* params, unsigned short index, unsigned char* bytes, bool direction)
{
    // The high seven bits come first: 300 is sent as 02 2C hex, and (2 << 7) | 44 restores 300.
    if (direction == IS_BULK_DUMP) {
        setParam<unsigned short>(params, index, static_cast<unsigned short>(((bytes[0] & 0x7F) << 7) | (bytes[1] & 0x7F)));
        return;
    }
    const unsigned short value = getParam(params, index);
    bytes[0] = (value >> 7) & 0x7F;
    bytes[1] = value & 0x7F;
}

void BulkExecuter::execParam(Param8* a, unsigned short ia, Param8* b, unsigned short ib, unsigned char* byte,
                             bool direction)
{
    // Byte 53 hex gives a = 3 and b = 5, and those values send 53 hex again. The last mask clears
    // bit 7, so b is sent with three bits, 0 to 7.
    if (direction == IS_BULK_DUMP) {
        setParam<unsigned char>(a, ia, *byte & 0x0F);
        setParam<unsigned char>(b, ib, *byte >> 4);
        return;
    }
    *byte = static_cast<unsigned char>(((getParam(b, ib) << 4) | (getParam(a, ia) & 0x0F)) & 0x7F);
}

uint32_t BulkExecuter::wrongLength(const char* unit, const char* what, unsigned int length) const
{
    bdaError(unit, __LINE__, "error : %s wrong length ! [ correct = %02x, received = %02x ]\n", what,
             static_cast<unsigned>(m_dataSize), length);
    return BDA_ERROR_MSG_SIZE;
}

} // namespace BDA_vst_kelta_keltb
