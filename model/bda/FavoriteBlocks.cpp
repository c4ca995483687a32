/*
 * Moves the favourite flags of one voice bank between a bulk block and the content store, one data
 * byte per content. execBulkBlock checks the length and picks the dump or the request path by
 * direction. Both paths add the low address byte to m_first to get the first content number, then
 * go through the block with one Work call per byte. The first store error ends the block.
 */
#include "model/bda/FavoriteBlocks.h"

#include "model/bda/BdaLog.h"
#include "model/bda/BlockFields.h"

#include "servers/contsrv/clients/Work.h"
#include "servers/contsrv/files/ContResult.h"

namespace BDA_vst_kelta_keltb {

using namespace ContSrv_vst_kelta_keltb;

namespace {

constexpr const char* FavoriteLogUnit = "BulkExecuterFavorite";

} // namespace

BulkExecuterFavorite::BulkExecuterFavorite(const BulkExecuterContext& context, uint32_t dataSize, Work* work,
                                           uint32_t contentType, uint32_t first, uint32_t end)
    : BulkExecuter(context, dataSize), m_work(work), m_contentType(contentType), m_first(first), m_end(end)
{
}

uint32_t BulkExecuterFavorite::execBulkBlock(unsigned char* data, unsigned int length, bool direction)
{
    if (length != getDataSize()) {
        bdaError(FavoriteLogUnit, __LINE__, "error : invalid length. ( Favorite ): Correct = [0x%02x], Data = [0x%02x]\n",
                 static_cast<unsigned>(getDataSize()), length);
        return BDA_ERROR_MSG_SIZE;
    }
    const uint32_t result = direction == IS_BULK_DUMP ? execBulkBlockForBulkDump(data, length)
                                                      : execBulkBlockForBulkReq(data, length);
    // The block-received flag is joined to failures as well as to successes, so test the result
    // for its error bits rather than comparing it with BDA_SUCCESS.
    return result | BDA_SUCCESS_RECEIVED_1BLOCK_BULK;
}

uint32_t BulkExecuterFavorite::execBulkBlockForBulkDump(unsigned char* data, unsigned int length)
{
    const uint32_t start = address().getLo() + m_first;
    if (start >= m_end) {
        bdaError(FavoriteLogUnit, __LINE__, "error : invalid lo address ! [ lo = %d ]\n", address().getLo());
        return BDA_ERROR_ALL;
    }
    for (unsigned i = 0; i < length; ++i) {
        // For a length of 128 this is true at i = 127 alone.
        const bool last = i + 1 == length;
        const uint32_t result =
            m_work->setContentFavoriteFlag(m_contentType, start + i, static_cast<_ContFavoriteFlag>(data[i]), last);
        // ContRes_DoNothing counts as success. Flags set before a failing one stay set, as nothing
        // is rolled back.
        if (result != ContRes_Success && result != ContRes_DoNothing) {
            bdaError(FavoriteLogUnit, __LINE__,
                     "error : contWork->setContentFavoriteFlag() ! [ ContSrvResult = %d, contType = %d, contNum = "
                     "0x%x ]\n",
                     static_cast<int>(result), static_cast<int>(m_contentType), start + i);
            return BDA_ERROR_ALL;
        }
    }
    return BDA_SUCCESS;
}

uint32_t BulkExecuterFavorite::execBulkBlockForBulkReq(unsigned char* data, unsigned int length)
{
    const uint32_t start = address().getLo() + m_first;
    if (start >= m_end) {
        bdaError(FavoriteLogUnit, __LINE__, "error : wrong lo address ! [ lo = %d ]\n", address().getLo());
        return BDA_ERROR_ALL;
    }
    for (unsigned i = 0; i < length; ++i) {
        _ContentInfo info;
        const uint32_t result = m_work->getContentInformation(m_contentType, start + i, info);
        // An empty content is no error: its byte is filled from info like the others, so the block
        // keeps its full length.
        if (result != ContRes_Success && result != ContRes_EmptyContent) {
            bdaError(FavoriteLogUnit, __LINE__,
                     "error : contWork->getContentInformation() ! [ ContSrvResult = %d, contType = %d, contNum = "
                     "0x%x ]\n",
                     static_cast<int>(result), static_cast<int>(m_contentType), start + i);
            return BDA_ERROR_ALL;
        }
        // MIDI data bytes inside a SysEx message must keep bit 7 clear.
        data[i] = info.favoriteFlag & 0x7F;
    }
    return BDA_SUCCESS;
}

} // namespace BDA_vst_kelta_keltb
