#pragma once

#include "orv_bda_export.h"

#include "model/bda/BulkBlock.h"

#include <vector>

namespace CMA_vst_kelta_keltb {
class JobTools;
} // namespace CMA_vst_kelta_keltb

namespace BDA_vst_kelta_keltb {

class BulkExecuterCreator;
class MessageModelInterfaceWrapper;

// The engine's address map: one block for every bulk address it knows (8,739
// of them, built once), in lists whose order is the sending order of a data
// set. Data blocks of voices, multis, performances, masters and remote
// templates are found only under the header of their set (the current
// header, set whenever a header address is looked up); system, file-dump,
// name, screen and favourite blocks need no header.
class ORV_BDA_EXPORT BulkTable {
public:
    using Holder = std::vector<BulkBlock*>;

    BulkTable(BulkExecuterCreator* creator, MessageModelInterfaceWrapper* messages,
              CMA_vst_kelta_keltb::JobTools* tools);
    ~BulkTable();

    BulkTable(const BulkTable&) = delete;
    BulkTable& operator=(const BulkTable&) = delete;

    // The block of a received or requested address, or null.
    BulkBlock* getBulkBlockForBulkDump(const Address& address);
    BulkBlock* findBulkDumpHeader(const Address& address);
    BulkBlock* findBulkDumpFooter(const Address& address);
    BulkBlock* findBulkDumpNVce(const Address& address);
    BulkBlock* findBulkDumpDVce(const Address& address);
    // The bank kind of the voice part `part` plays, from its bank selects.
    MixPartBankType getMixPartBankType(unsigned char part) const;
    // The blocks that answer a request, in sending order: 0, or -1 (logged).
    int getBulkBlockHolderForBulkReq(const Address& address, Holder& out);

    HeaderAddress& currentHeader() { return m_header; }
    void clearCurrentHeader() { m_header.clear(); }
    // Every block, list by list (headers, footers, data lists, file dumps,
    // favourites).
    std::size_t blockSum() const;

private:
    // The blocks of a list live in it and keep their places once the table
    // is built: the lookups hand out their addresses.
    using List = std::vector<BulkBlock>;

    static BulkBlock* getBulkBlockFromHolder(List& holder, const Address& address);

    void initBulkBlockHolders(BulkExecuterCreator& creator);
    void initBulkControlHolders(BulkExecuterCreator& creator);
    void initFileDumpHolders(BulkExecuterCreator& creator);
    void initFavoriteHolders(BulkExecuterCreator& creator);
    // The data list of a header kind (with the part's bank kind for kind 9).
    List* dataListOf(BulkBlockType header, MixPartBankType bank);
    void logMismatch(const Address& address) const;

    CMA_vst_kelta_keltb::JobTools* m_tools;
    HeaderAddress m_header;
    List m_headers;
    List m_footers;
    List m_normalVoice;
    List m_drumVoice;
    List m_multi;
    List m_performance;
    List m_master;
    List m_remote;
    List m_system;
    List m_editorNames;
    List m_fileDumps;
    List m_screenCapture;
    List m_favorites;
    MessageModelInterfaceWrapper* m_messages;
    DummyBulkBlock m_dummy;
};

} // namespace BDA_vst_kelta_keltb
