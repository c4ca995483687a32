/*
 * Builds the lists of bulk blocks from constant address tables and answers lookups by three-byte
 * address. The constructor fills the lists once; after that, a lookup goes by the high byte to one
 * list and scans it. Looking up a header address (0x0E) also records it in m_header, and the
 * lookups of voice, multi, performance, master and remote data and of footers (0x0F) are judged
 * against that record, so the header has to come first. A request for a set uses the same lookups
 * to gather header, data blocks and footer into one holder.
 */
#include "model/bda/BulkTable.h"

#include "model/bda/BdaLog.h"
#include "model/bda/BulkExecuterCreator.h"

#include "model/cma/jobs/JobTools.h"
#include "model/cma/specs/BankSelectTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/trees/MultiParameterModel.h"

namespace BDA_vst_kelta_keltb {

namespace {

constexpr const char* TableLogUnit = "BulkTable";

using S = ExecuterSlot;

// A run of blocks at hi, mid first..last, low 0: one executer, one type; the
// index is mid - indexBase.
struct DataRun {
    unsigned char hi;
    unsigned char midFirst;
    unsigned char midLast;
    ExecuterSlot slot;
    BulkBlockType type;
    unsigned char indexBase;
};

// A fixed block of index 0 at hi, mid, 00.
constexpr DataRun one(unsigned char hi, unsigned char mid, ExecuterSlot slot, BulkBlockType type)
{
    return {hi, mid, mid, slot, type, mid};
}

// The voice common blocks in front of the elements or keys.
constexpr DataRun NormalVoiceCommonRows[] = {
    one(0x40, 0x00, S::NormalVoiceCommon, NormalVoice_Common), one(0x40, 0x01, S::NormalVoiceRev, NormalVoice_Rev),
    one(0x40, 0x02, S::NormalVoiceCho, NormalVoice_Cho),       one(0x40, 0x03, S::NormalVoiceInsA, NormalVoice_InsA),
    one(0x40, 0x04, S::NormalVoiceInsB, NormalVoice_InsB),     one(0x40, 0x05, S::NormalVoiceInsL, NormalVoice_InsL),
    one(0x40, 0x06, S::NormalVoiceCtrl, NormalVoice_Ctrl),     one(0x40, 0x30, S::NormalVoiceArp, NormalVoice_Arp),
};
constexpr unsigned char NormalVoiceElementSum = 8;

constexpr DataRun DrumVoiceRows[] = {
    one(0x46, 0x00, S::DrumVoiceCommon, DrumVoice_Common), one(0x46, 0x01, S::DrumVoiceRev, DrumVoice_Rev),
    one(0x46, 0x02, S::DrumVoiceCho, DrumVoice_Cho),       one(0x46, 0x03, S::DrumVoiceInsA, DrumVoice_InsA),
    one(0x46, 0x04, S::DrumVoiceInsB, DrumVoice_InsB),     one(0x46, 0x05, S::DrumVoiceInsL, DrumVoice_InsL),
    one(0x46, 0x08, S::DrumVoiceCtrl, DrumVoice_Ctrl),     one(0x46, 0x30, S::DrumVoiceArp, DrumVoice_Arp),
    {0x47, 0, 72, S::DrumVoiceKey, DrumVoice_Key, 0},
};

constexpr DataRun MultiRows[] = {
    one(0x36, 0x00, S::MultiCommon, Multi_Common), one(0x36, 0x01, S::MultiRev, Multi_Rev),
    one(0x36, 0x02, S::MultiCho, Multi_Cho),       one(0x36, 0x03, S::MultiInsA, Multi_InsA),
    one(0x36, 0x04, S::MultiInsB, Multi_InsB),     one(0x36, 0x10, S::MultiMeq, Multi_Meq),
    one(0x36, 0x11, S::MultiMef, Multi_Mef),       one(0x36, 0x30, S::MultiArp, Multi_Arp),
    {0x37, 0, 15, S::MultiPart, Multi_Part, 0},    {0x38, 0, 15, S::MultiPartArp, Multi_PartArp, 0},
    one(0x39, 0x40, S::MultiPartAd, Multi_PartAd),
};

constexpr DataRun PerformanceRows[] = {
    one(0x30, 0x00, S::PerfCommon, Perf_Common), one(0x30, 0x01, S::PerfRev, Perf_Rev),
    one(0x30, 0x02, S::PerfCho, Perf_Cho),       one(0x30, 0x03, S::PerfInsA, Perf_InsA),
    one(0x30, 0x04, S::PerfInsB, Perf_InsB),     one(0x30, 0x10, S::PerfMeq, Perf_Meq),
    one(0x30, 0x11, S::PerfMef, Perf_Mef),       one(0x30, 0x30, S::PerfArp, Perf_Arp),
    {0x31, 0, 3, S::PerfPart, Perf_Part, 0},     {0x34, 0, 3, S::PerfPartArp, Perf_PartArp, 0},
    one(0x35, 0x40, S::PerfPartAd, Perf_PartAd),
};

// The common block at hi 0x33 stands before the zones at hi 0x32 because a set is sent in row
// order, not in address order. Sorting these rows by address would change the order of the blocks
// in the answer to a request.
constexpr DataRun MasterRows[] = {
    one(0x33, 0x00, S::MasterCommon, Master_Common),
    {0x32, 0, 3, S::MasterZone, Master_Zone, 0},
};

constexpr DataRun RemoteRows[] = {
    one(0x01, 0x00, S::RemoteCommon, Remote_Common),
    {0x01, 0x10, 0x1B, S::RemoteController, Remote_Controller, 0x10},
};

constexpr DataRun SystemRows[] = {
    one(0x00, 0x00, S::SystemCommon, System_Common), one(0x00, 0x40, S::SystemAd, System_Ad),
    one(0x00, 0x03, S::SystemAdInsA, System_AdInsA), one(0x00, 0x04, S::SystemAdInsB, System_AdInsB),
    one(0x00, 0x20, S::SystemMeq, System_Meq),       one(0x00, 0x21, S::SystemMef, System_Mef),
    one(0x00, 0x05, S::SystemSeq, System_Seq),       {0x00, 0x50, 0x55, S::SystemUserQuickSetup, System_UserQuickSetup, 0x50},
    one(0x00, 0x06, S::SystemRemote, System_Remote),
};

// Runs over the number (low byte) at a fixed hi and mid: first..last.
struct NumberRun {
    unsigned char mid;
    unsigned char first;
    unsigned char last;
    ExecuterSlot slot;
    BulkBlockType type;
};

// These lie at hi 0x70 and share index 0, so the low byte of the address is what picks a group of
// names: the wave and arpeggio executers work out their first content number from it.
constexpr NumberRun EditorNameRows[] = {
    {0x20, 0, 63, S::EditorWaveName, EditorName_Wave},
    {0x10, 0, 15, S::EditorArpName, EditorName_Arp},
    {0x30, 0, 0, S::EditorMultiName, EditorName_Multi},
};

// Banked runs: mid first..last, numbers 0..numbers-1 (mid outermost); the
// index is mid - indexBase.
struct BankRun {
    unsigned char midFirst;
    unsigned char midLast;
    unsigned numbers;
    BulkBlockType kind;
    // Has to equal footerKindOf(kind), or findBulkDumpFooter refuses the footer of the set.
    // File-dump rows have no footer and leave it at BulkBlock_None.
    BulkBlockType footer;
    unsigned char indexBase;
};

// Each row yields a header at hi 0x0E and a footer at hi 0x0F for the same mid and number. The row
// for 10 to 12 gives 3 * 128 = 384 pairs with index 0 to 2; the whole table gives 2,241 pairs.
constexpr BankRun ControlRows[] = {
    {0x00, 0x08, 128, Header_NormalVoicePreset, BulkBlockType(19), 0x00},
    {0x09, 0x09, 128, Header_NormalVoiceGm, BulkBlockType(20), 0x09},
    {10, 12, 128, Header_NormalVoiceUser, BulkBlockType(21), 10},
    {0x0F, 0x0F, 1, Header_NormalVoiceEdit, BulkBlockType(22), 0x0F},
    {0x20, 0x20, 72, Header_DrumVoicePreset, BulkBlockType(23), 0x20},
    {0x21, 0x21, 1, Header_DrumVoiceGm, BulkBlockType(25), 0x21},
    {0x28, 0x28, 32, Header_DrumVoiceUser, BulkBlockType(24), 0x28},
    {0x2F, 0x2F, 1, Header_DrumVoiceEdit, BulkBlockType(26), 0x2F},
    {0x30, 0x30, 16, Header_MultiPartVoice, BulkBlockType(27), 0x30},
    {0x31, 0x31, 16, Header_MixingVoice, BulkBlockType(28), 0x31},
    {0x5F, 0x5F, 1, Header_MultiEdit, BulkBlockType(29), 0x5F},
    {0x40, 0x41, 128, Header_Performance, BulkBlockType(30), 0x40},
    {0x4F, 0x4F, 1, Header_PerformanceEdit, BulkBlockType(31), 0x4F},
    {0x70, 0x70, 128, Header_Master, BulkBlockType(32), 0x70},
    {0x7F, 0x7F, 1, Header_MasterEdit, BulkBlockType(33), 0x7F},
    {0x60, 0x60, 50, Header_Remote, Header_Remote, 0x60},
    {0x6F, 0x6F, 1, Header_RemoteEdit, Header_RemoteEdit, 0x6F},
};

constexpr BankRun FileDumpRows[] = {
    {0x00, 0x08, 128, BulkBlockType(37), BulkBlock_None, 0x00},
    {0x09, 0x09, 128, BulkBlockType(38), BulkBlock_None, 0x09},
    {10, 12, 128, BulkBlockType(39), BulkBlock_None, 10},
    {0x20, 0x20, 72, BulkBlockType(40), BulkBlock_None, 0x20},
    {0x21, 0x21, 1, BulkBlockType(42), BulkBlock_None, 0x21},
    {0x28, 0x28, 32, BulkBlockType(41), BulkBlock_None, 0x28},
    {0x31, 0x31, 16, BulkBlockType(43), BulkBlock_None, 0x31},
    {0x10, 0x1F, 128, BulkBlockType(44), BulkBlock_None, 0x10},
    {0x50, 0x50, 128, BulkBlockType(45), BulkBlock_None, 0x50},
    {0x7F, 0x7F, 1, BulkBlockType(46), BulkBlock_None, 0x7F},
};

// Favourite blocks: address mid, the position of their executer among the
// sixteen favourite slots, and the type.
struct FavoriteRow {
    unsigned char mid;
    unsigned position;
    BulkBlockType type;
};

// The position does not follow the mid: user banks 10 to 12 take 9 to 11 and push mid 0x09 to 12,
// and mid 0x28 takes 14, ahead of mid 0x21 at 15. Each position from 0 to 15 occurs once, so no
// two blocks share a slot.
constexpr FavoriteRow FavoriteRows[] = {
    {0x00, 0, Favorite_Preset},  {0x01, 1, Favorite_Preset},  {0x02, 2, Favorite_Preset},
    {0x03, 3, Favorite_Preset},  {0x04, 4, Favorite_Preset},  {0x05, 5, Favorite_Preset},
    {0x06, 6, Favorite_Preset},  {0x07, 7, Favorite_Preset},  {0x08, 8, Favorite_Preset},
    {0x09, 12, Favorite_Gm},     {10, 9, Favorite_User},      {11, 10, Favorite_User},
    {12, 11, Favorite_User},     {0x20, 13, Favorite_DrumPreset}, {0x21, 15, Favorite_DrumGm},
    {0x28, 14, Favorite_DrumUser},
};

template <typename List> void addBlock(List& list, BulkExecuter* executer, unsigned char hi, unsigned char mid,
                                       unsigned char lo, BulkBlockType type, unsigned char index)
{
    list.emplace_back(Address(hi, mid, lo), executer, type, index);
}

template <typename List, std::size_t N>
void addRuns(List& list, BulkExecuterCreator& creator, const DataRun (&runs)[N])
{
    // Blocks are appended in row order, then by rising mid, which becomes the sending order of the
    // set. The counter is wider than a byte so that a run ending at 0xFF would still end the loop.
    for (const DataRun& run : runs)
        for (unsigned mid = run.midFirst; mid <= run.midLast; ++mid)
            addBlock(list, creator.executer(run.slot), run.hi, static_cast<unsigned char>(mid), 0, run.type,
                     static_cast<unsigned char>(mid - run.indexBase));
}

// The bank kind of a bank-select pair.
MixPartBankType bankKindOf(unsigned char msb, unsigned char lsb)
{
    using CMA_vst_kelta_keltb::voiceBankSelTable;
    constexpr unsigned SampleBankLsb = 0x32;
    // Tested ahead of the table, so this pair answers Sample whether or not the table lists it. It
    // shares the MSB of the table's first entry.
    if (msb == voiceBankSelTable[0] && lsb == SampleBankLsb)
        return MixPartBank_Sample;
    // The table is a flat list of MSB, LSB pairs: entry 12 sits at positions 24 and 25. The first
    // matching entry decides, and its place alone gives the kind, so reordering the table changes
    // the answers here.
    for (unsigned entry = 0; entry < CMA_vst_kelta_keltb::voiceBankExtendedSearchSum; ++entry) {
        if (voiceBankSelTable[2 * entry] != msb || voiceBankSelTable[2 * entry + 1] != lsb)
            continue;
        if (entry <= 11 || entry == 14)
            return MixPartBank_Normal;
        if (entry == 12 || entry == 13 || entry == 15)
            return MixPartBank_Drum;
        return MixPartBank_MixingVoice;
    }
    // A pair in no entry leaves the part without a data list: its header is still found, but voice
    // blocks are refused under it and a request for the set answers -1.
    return MixPartBank_Unknown;
}

bool isNormalVoiceSet(const HeaderAddress& header)
{
    switch (header.getType()) {
    case Header_NormalVoicePreset:
    case Header_NormalVoiceGm:
    case Header_NormalVoiceUser:
    case Header_NormalVoiceEdit:
    case Header_MixingVoice:
        return true;
    // The set of a part has no fixed content; the bank kind stored with the header decides whether
    // it counts as a normal voice. Sample is included here and taken out again by
    // findBulkDumpNVce.
    case Header_MultiPartVoice:
        return header.getMixPartBankType() == MixPartBank_Normal || header.getMixPartBankType() == MixPartBank_MixingVoice ||
               header.getMixPartBankType() == MixPartBank_Sample;
    default:
        return false;
    }
}

bool isDrumVoiceSet(const HeaderAddress& header)
{
    const BulkBlockType kind = header.getType();
    // Relies on the drum header kinds being consecutive in the enum; a kind inserted between them
    // would count as a drum voice.
    if (kind >= Header_DrumVoicePreset && kind <= Header_DrumVoiceEdit)
        return true;
    return kind == Header_MultiPartVoice && header.getMixPartBankType() == MixPartBank_Drum;
}

// The footer kind that closes a set of the header kind.
BulkBlockType footerKindOf(BulkBlockType header)
{
    // ControlRows gives the footers of the two remote kinds the kind of their header. For the
    // others the distance is fixed: Header_MultiPartVoice is 9 and its footer 27.
    if (header == Header_Remote || header == Header_RemoteEdit)
        return header;
    return BulkBlockType(header + 18);
}

} // namespace

// The creator is dereferenced at once, so it must not be null, and the table does not keep it. The
// tools may be null: part bank kinds are then Unknown, which leaves the voice of a part
// unavailable.
BulkTable::BulkTable(BulkExecuterCreator* creator, MessageModelInterfaceWrapper* messages,
                     CMA_vst_kelta_keltb::JobTools* tools)
    : m_tools(tools), m_messages(messages)
{
    initBulkBlockHolders(*creator);
    initBulkControlHolders(*creator);
    initFileDumpHolders(*creator);
    initFavoriteHolders(*creator);
}

BulkTable::~BulkTable() = default;

void BulkTable::initBulkBlockHolders(BulkExecuterCreator& creator)
{
    addRuns(m_normalVoice, creator, NormalVoiceCommonRows);
    // Filter follows oscillator within one element, giving 41 00, 42 00, 41 01, 42 01 and so on. A
    // DataRun covers one hi at a time and cannot express this interleaving. With the 8 common
    // blocks the list holds 24.
    for (unsigned char element = 0; element < NormalVoiceElementSum; ++element) {
        addBlock(m_normalVoice, creator.executer(S::NormalVoiceElmOsc), 0x41, element, 0, NormalVoice_ElmOsc, element);
        addBlock(m_normalVoice, creator.executer(S::NormalVoiceElmFilter), 0x42, element, 0, NormalVoice_ElmFilter,
                 element);
    }
    addRuns(m_drumVoice, creator, DrumVoiceRows);
    addRuns(m_multi, creator, MultiRows);
    addRuns(m_performance, creator, PerformanceRows);
    addRuns(m_master, creator, MasterRows);
    addRuns(m_remote, creator, RemoteRows);
    addRuns(m_system, creator, SystemRows);
    for (const NumberRun& run : EditorNameRows)
        for (unsigned number = run.first; number <= run.last; ++number)
            addBlock(m_editorNames, creator.executer(run.slot), 0x70, run.mid, static_cast<unsigned char>(number),
                     run.type, 0);
    addBlock(m_screenCapture, creator.executer(S::ScreenCap), 0x51, 0x00, 0x00, ScreenCapture, 0);
}

void BulkTable::initBulkControlHolders(BulkExecuterCreator& creator)
{
    for (const BankRun& run : ControlRows)
        for (unsigned mid = run.midFirst; mid <= run.midLast; ++mid)
            for (unsigned number = 0; number < run.numbers; ++number) {
                const auto index = static_cast<unsigned char>(mid - run.indexBase);
                addBlock(m_headers, creator.executer(S::Header), 0x0E, static_cast<unsigned char>(mid),
                         static_cast<unsigned char>(number), run.kind, index);
                addBlock(m_footers, creator.executer(S::Footer), 0x0F, static_cast<unsigned char>(mid),
                         static_cast<unsigned char>(number), run.footer, index);
            }
}

void BulkTable::initFileDumpHolders(BulkExecuterCreator& creator)
{
    BulkExecuter* executer = creator.executer(S::FileDump);
    for (const BankRun& run : FileDumpRows)
        for (unsigned mid = run.midFirst; mid <= run.midLast; ++mid)
            for (unsigned number = 0; number < run.numbers; ++number)
                addBlock(m_fileDumps, executer, 0x0C, static_cast<unsigned char>(mid), static_cast<unsigned char>(number),
                         run.kind, static_cast<unsigned char>(mid - run.indexBase));
    addBlock(m_fileDumps, executer, 0x11, 0x00, 0x00, FileDump_Close, 0);
    addBlock(m_fileDumps, executer, 0x11, 0x01, 0x00, FileDump_Close, 0);
}

void BulkTable::initFavoriteHolders(BulkExecuterCreator& creator)
{
    for (const FavoriteRow& row : FavoriteRows)
        addBlock(m_favorites, creator.favorite(row.position), 0x71, row.mid, 0x00, row.type, 0);
}

std::size_t BulkTable::blockSum() const
{
    // m_dummy is in no list and is not counted. The sum is made of 2,241 headers, as many footers,
    // 3,964 file dumps and 293 others: 8,739.
    std::size_t sum = 0;
    for (const List* list : {&m_headers, &m_footers, &m_normalVoice, &m_drumVoice, &m_multi, &m_performance, &m_master,
                             &m_remote, &m_system, &m_editorNames, &m_fileDumps, &m_screenCapture, &m_favorites})
        sum += list->size();
    return sum;
}

// Scans from the front, so a miss in the header list costs 2,241 comparisons. The pointer refers
// into the list itself, and null means the address is not there.
BulkBlock* BulkTable::getBulkBlockFromHolder(List& holder, const Address& address)
{
    for (BulkBlock& block : holder)
        if (block.isSameAddress(address))
            return &block;
    return nullptr;
}

BulkBlock* BulkTable::getBulkBlockForBulkDump(const Address& address)
{
    // Read before the dispatch, so data is judged by the header of an earlier call, while a 0x0E
    // address replaces the header in this call. Multi, performance, master and remote data under
    // an unfitting header give null without a log line; voice data and footers log it.
    const BulkBlockType kind = m_header.getType();
    switch (address.getHi()) {
    case 0x00:
        return getBulkBlockFromHolder(m_system, address);
    case 0x01:
        return kind == Header_Remote || kind == Header_RemoteEdit ? getBulkBlockFromHolder(m_remote, address) : nullptr;
    case 0x0C:
    case 0x11:
        return getBulkBlockFromHolder(m_fileDumps, address);
    case 0x0E:
        return findBulkDumpHeader(address);
    case 0x0F:
        return findBulkDumpFooter(address);
    case 0x30:
    case 0x31:
    case 0x34:
    case 0x35:
        return kind == Header_Performance || kind == Header_PerformanceEdit ? getBulkBlockFromHolder(m_performance, address)
                                                                             : nullptr;
    case 0x32:
    case 0x33:
        return kind == Header_Master || kind == Header_MasterEdit ? getBulkBlockFromHolder(m_master, address) : nullptr;
    case 0x36:
    case 0x37:
    case 0x38:
    case 0x39:
        return kind == Header_MultiEdit ? getBulkBlockFromHolder(m_multi, address) : nullptr;
    case 0x40:
    case 0x41:
    case 0x42:
        return findBulkDumpNVce(address);
    case 0x46:
    case 0x47:
        return findBulkDumpDVce(address);
    case 0x51:
        return getBulkBlockFromHolder(m_screenCapture, address);
    case 0x70:
        return getBulkBlockFromHolder(m_editorNames, address);
    case 0x71:
        return getBulkBlockFromHolder(m_favorites, address);
    default:
        return nullptr;
    }
}

BulkBlock* BulkTable::findBulkDumpHeader(const Address& address)
{
    BulkBlock* block = getBulkBlockFromHolder(m_headers, address);
    // An unknown address leaves the current header as it was.
    if (block == nullptr)
        return nullptr;
    if (block->getBulkBlockType() != Header_MultiPartVoice) {
        m_header.set(block->getBulkBlockType(), address.getHi(), address.getMid(), address.getLo(), MixPartBank_Unknown);
        return block;
    }
    // The kind is read from the part's present bank selects and kept in m_header, so the data
    // blocks that follow are judged by the bank at header time, even if the part changes bank in
    // between.
    const MixPartBankType bank = getMixPartBankType(address.getLo());
    // The dummy tells a known address with nothing to transfer from an unknown one: a request then
    // answers 0 with an empty holder instead of -1. m_header is not set on this path.
    if (bank == MixPartBank_Sample)
        return &m_dummy;
    m_header.set(Header_MultiPartVoice, address.getHi(), address.getMid(), address.getLo(), bank);
    return block;
}

void BulkTable::logMismatch(const Address& address) const
{
    bdaError(TableLogUnit, __LINE__, "error : this footer don't much header! [hi=%02x, mid=%02x, lo=%02x]\n", address.getHi(),
             address.getMid(), address.getLo());
}

BulkBlock* BulkTable::findBulkDumpFooter(const Address& address)
{
    BulkBlock* block = getBulkBlockFromHolder(m_footers, address);
    // Reads the part's bank selects again. If they have changed kind since the header, say from a
    // normal to a drum bank, the footer is refused, as the set then belongs to a voice of the
    // other kind.
    if (block != nullptr && block->getBulkBlockType() == Footer_MultiPartVoice &&
        getMixPartBankType(address.getLo()) != m_header.getMixPartBankType()) {
        logMismatch(address);
        return nullptr;
    }
    // A footer closes only the set its header opened.
    const bool closesCurrent = isHeaderKind(m_header.getType()) && m_header.isSameAddressMidLo(address.getMid(), address.getLo()) &&
                               (block == nullptr || block->getBulkBlockType() == footerKindOf(m_header.getType()));
    // Both mid and number have to match: after header 0E 0A 05, footer 0F 0A 05 closes the set and
    // 0F 0A 06 is refused. A footer leaves m_header set; clearing it is up to the caller through
    // clearCurrentHeader.
    if (!closesCurrent) {
        logMismatch(address);
        return nullptr;
    }
    return block;
}

BulkBlock* BulkTable::findBulkDumpNVce(const Address& address)
{
    BulkBlock* block = getBulkBlockFromHolder(m_normalVoice, address);
    if (block == nullptr)
        return nullptr;
    if (isNormalVoiceSet(m_header) && m_header.getMixPartBankType() != MixPartBank_Sample)
        return block;
    logMismatch(address);
    return nullptr;
}

BulkBlock* BulkTable::findBulkDumpDVce(const Address& address)
{
    BulkBlock* block = getBulkBlockFromHolder(m_drumVoice, address);
    if (block == nullptr)
        return nullptr;
    if (isDrumVoiceSet(m_header))
        return block;
    logMismatch(address);
    return nullptr;
}

MixPartBankType BulkTable::getMixPartBankType(unsigned char part) const
{
    constexpr unsigned char PartSum = 16;
    // Parts run from 0 to 15; a larger number or missing tools answer Unknown before the parts
    // array is touched.
    if (part >= PartSum || m_tools == nullptr)
        return MixPartBank_Unknown;
    auto& voice = m_tools->coreModel()->multi()->parts[part].voice;
    return bankKindOf(voice.value(CMA_vst_kelta_keltb::MultiPartVoice::BankSelectMsb),
                      voice.value(CMA_vst_kelta_keltb::MultiPartVoice::BankSelectLsb));
}

BulkTable::List* BulkTable::dataListOf(BulkBlockType header, MixPartBankType bank)
{
    switch (header) {
    case Header_NormalVoicePreset:
    case Header_NormalVoiceGm:
    case Header_NormalVoiceUser:
    case Header_NormalVoiceEdit:
    case Header_MixingVoice:
        return &m_normalVoice;
    case Header_DrumVoicePreset:
    case Header_DrumVoiceUser:
    case Header_DrumVoiceGm:
    case Header_DrumVoiceEdit:
        return &m_drumVoice;
    case Header_MultiPartVoice:
        // Normal and mixing voices are made of the same 24 blocks. An Unknown bank has no list,
        // and the null makes getBulkBlockHolderForBulkReq answer -1.
        if (bank == MixPartBank_Normal || bank == MixPartBank_MixingVoice)
            return &m_normalVoice;
        return bank == MixPartBank_Drum ? &m_drumVoice : nullptr;
    case Header_MultiEdit:
        return &m_multi;
    case Header_Performance:
    case Header_PerformanceEdit:
        return &m_performance;
    case Header_Master:
    case Header_MasterEdit:
        return &m_master;
    case Header_Remote:
    case Header_RemoteEdit:
        return &m_remote;
    default:
        return nullptr;
    }
}

int BulkTable::getBulkBlockHolderForBulkReq(const Address& address, Holder& out)
{
    out.clear();
    // For a header address this lookup also makes it the current header, which the bank and footer
    // lookups below depend on. It stays current after the return, in place of any earlier one.
    BulkBlock* block = getBulkBlockForBulkDump(address);
    if (block == nullptr) {
        bdaError(TableLogUnit, __LINE__, "error : not found bulk block ! [ %02x %02x %02x ]\n", address.getHi(), address.getMid(),
                 address.getLo());
        return -1;
    }
    const BulkBlockType type = block->getBulkBlockType();
    if (type == BulkBlock_Dummy)
        return 0;
    if (isHeaderKind(type)) {
        const MixPartBankType bank = m_header.getMixPartBankType();
        List* list = dataListOf(type, bank);
        if (list == nullptr) {
            bdaError(TableLogUnit, __LINE__, "error : invalid bank Type ! [ bank = %d ] \n", static_cast<int>(bank));
            return -1;
        }
        // Passes because the header with the same mid and number has just been set. It is done
        // before anything is added to the holder, so a failure leaves the holder empty.
        BulkBlock* footer = getBulkBlockForBulkDump(Address(0x0F, address.getMid(), address.getLo()));
        if (footer == nullptr) {
            bdaError(TableLogUnit, __LINE__, "error : not found footer bulk block !\n");
            out.clear();
            return -1;
        }
        out.push_back(block);
        // The data blocks carry no voice or performance number: the same block objects serve each
        // set of their kind, and header and footer give the number. A request for 0E 00 05 yields
        // the header, 24 data blocks and footer 0F 00 05, 26 entries in all.
        for (BulkBlock& data : *list)
            out.push_back(&data);
        out.push_back(footer);
        return 0;
    }
    // The range tests rely on the order of the enum. What is left over, such as voice block 40 00
    // 00 found under a fitting header, cannot be requested by itself and answers -1.
    const bool single = isFileDumpKind(type) || isSystemKind(type) || (type >= EditorName_Wave && type <= EditorName_Multi) ||
                        type == ScreenCapture || (type >= Favorite_Preset && type <= Favorite_DrumGm);
    if (single) {
        out.push_back(block);
        return 0;
    }
    bdaError(TableLogUnit, __LINE__, "error : invalid bulk req address ! [ blockType = %d ]\n", static_cast<int>(type));
    return -1;
}

} // namespace BDA_vst_kelta_keltb
