#pragma once

#include "orv_bda_export.h"

#include "model/bda/Address.h"
#include "model/bda/BulkBlockType.h"

#include <cstdint>
#include <vector>

namespace BDA_vst_kelta_keltb {

class BulkExecuter;

// One entry of the bulk table: an address bound to the executer that
// converts its block, with the block's kind and index. The executer is
// shared with other blocks and bound to this one on every call.
class ORV_BDA_EXPORT BulkBlock : public Address {
public:
    BulkBlock(const Address& address, BulkExecuter* executer, BulkBlockType type, unsigned char index);

    // The received data (message + 11, length - 13) into the model.
    virtual uint32_t setBulkDumpMessage(unsigned char* data, unsigned int length);
    // The block's outgoing message(s).
    virtual uint32_t getBulkDumpMessage(std::vector<std::vector<unsigned char>>& messages);
    BulkBlockType getBulkBlockType() const { return m_type; }
    unsigned char getBulkBlockTypeIndex() const { return m_index; }
    uint32_t getBulkBlockSize() const;
    BulkExecuter* getExecuter() const { return m_executer; }

private:
    // The executer bound to this block, or null (logged).
    BulkExecuter* bound();

    BulkExecuter* m_executer;
    BulkBlockType m_type;
    unsigned char m_index;
};

// The table's placeholder for a part voice that cannot be dumped: receiving
// fails, a request answers nothing.
class ORV_BDA_EXPORT DummyBulkBlock : public BulkBlock {
public:
    DummyBulkBlock();

    uint32_t setBulkDumpMessage(unsigned char* data, unsigned int length) override;
    uint32_t getBulkDumpMessage(std::vector<std::vector<unsigned char>>& messages) override;
};

// The header of the data set being received or sent, with the bank kind of
// the part's voice for a part-voice header. Cleared: 00 00 00, kind 0.
class ORV_BDA_EXPORT HeaderAddress : public Address {
public:
    virtual void set(BulkBlockType type, unsigned char hi, unsigned char mid, unsigned char lo, MixPartBankType bank)
    {
        setAddress(hi, mid, lo);
        m_type = type;
        m_bank = bank;
    }
    virtual MixPartBankType getMixPartBankType() const { return m_bank; }
    BulkBlockType getType() const { return m_type; }
    void clear() { set(BulkBlock_None, 0, 0, 0, MixPartBank_Unknown); }

private:
    BulkBlockType m_type = BulkBlock_None;
    MixPartBankType m_bank = MixPartBank_Unknown;
};

} // namespace BDA_vst_kelta_keltb
