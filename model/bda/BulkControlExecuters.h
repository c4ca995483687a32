#pragma once

#include "orv_bda_export.h"

#include "model/bda/BulkExecuter.h"
#include "model/bda/BulkSetStore.h"

namespace BDA_vst_kelta_keltb {

class BulkExecuterRegistry;
struct ExecuterArgs;

// The header of a data set (0E bank number, no data). Received, it prepares
// the temporary model set for the blocks that follow; requested, it points
// the blocks at the served models (edit buffers) or loads the stored content
// into the temporary set. It records the voice part (kind 9) for the set.
class ORV_BDA_EXPORT BulkExecuterHeader : public BulkExecuter {
public:
    explicit BulkExecuterHeader(const ExecuterArgs& args);

    uint32_t getBulkDumpMessageImplement(std::vector<unsigned char>* message) override;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;
    virtual unsigned char getAddressLo() const { return address().getLo(); }

private:
    uint32_t prepareReceived();
    uint32_t prepareRequested();

    BulkSetStore m_sets;
};

// The footer of a data set (0F bank number, no data). Received, it stores
// the temporary set as a content or reflects it into its edit buffer.
class ORV_BDA_EXPORT BulkExecuterFooter : public BulkExecuter {
public:
    explicit BulkExecuterFooter(const ExecuterArgs& args);

    uint32_t getBulkDumpMessageImplement(std::vector<unsigned char>* message) override;
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override;

private:
    BulkSetStore m_sets;
};

// Registers the header and footer executers.
ORV_BDA_EXPORT void registerControlExecuters(BulkExecuterRegistry& registry);

// Appends the 13-byte dump of a block without data (header or footer) to a
// message that holds its status bytes.
void appendEmptyDump(std::vector<unsigned char>& message, const Address& address);

} // namespace BDA_vst_kelta_keltb
