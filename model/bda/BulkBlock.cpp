/*
 * Passes the dumps of a table entry on to its executer through bound(), so the executer carries
 * this entry's address, kind and index before it converts anything; a missing executer becomes
 * BDA_ERROR_ALL.
 */
#include "model/bda/BulkBlock.h"

#include "model/bda/BdaLog.h"
#include "model/bda/BdaResults.h"
#include "model/bda/BulkExecuter.h"

namespace BDA_vst_kelta_keltb {

BulkBlock::BulkBlock(const Address& address, BulkExecuter* executer, BulkBlockType type, unsigned char index)
    : Address(address), m_executer(executer), m_type(type), m_index(index)
{
}

BulkExecuter* BulkBlock::bound()
{
    if (m_executer == nullptr) {
        bdaError("BulkBlock", __LINE__, "BulkExecuter is NULL !!!\n");
        return nullptr;
    }
    // Has to precede the conversion, because another block may have set its own address on the
    // same executer since the last call.
    m_executer->set(*this, m_type, m_index);
    return m_executer;
}

uint32_t BulkBlock::setBulkDumpMessage(unsigned char* data, unsigned int length)
{
    BulkExecuter* executer = bound();
    return executer == nullptr ? BDA_ERROR_ALL : executer->setBulkDumpMessage(data, length);
}

uint32_t BulkBlock::getBulkDumpMessage(std::vector<std::vector<unsigned char>>& messages)
{
    BulkExecuter* executer = bound();
    return executer == nullptr ? BDA_ERROR_ALL : executer->getBulkDumpMessage(messages);
}

uint32_t BulkBlock::getBulkBlockSize() const
{
    // Skips bound(), so asking for the size leaves the executer's current binding as it is.
    return m_executer == nullptr ? 0 : m_executer->getDataSize();
}

DummyBulkBlock::DummyBulkBlock() : BulkBlock(Address(0, 0, 0), nullptr, BulkBlock_Dummy, 0) {}

uint32_t DummyBulkBlock::setBulkDumpMessage(unsigned char*, unsigned int)
{
    return BDA_ERROR_ALL;
}

uint32_t DummyBulkBlock::getBulkDumpMessage(std::vector<std::vector<unsigned char>>& messages)
{
    messages.clear();
    return BDA_SUCCESS_DO_NOTHING;
}

} // namespace BDA_vst_kelta_keltb
