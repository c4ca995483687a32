/*
 * Keeps the simulated instrument's bytes and works out where each address lies. layoutOf turns a
 * request address into a list of BlockPlace from the bulk table, and bytesOf turns a place into
 * its bytes, keyed by set and block address. Parameters take the same path through parameterPlace,
 * which picks the edit buffer or part voice first; what fits no block goes to m_loose. The public
 * methods that touch this state lock m_mutex once and the private helpers expect it held, so a
 * helper must not call a locking method: the mutex is not recursive.
 */
#include "console/tests/instrument/InstrumentMemory.h"

#include "model/bda/BulkExecuterCreator.h"
#include "model/bda/BulkTable.h"

namespace InstrumentSim {

namespace {

using BDA_vst_kelta_keltb::Address;
using BDA_vst_kelta_keltb::BulkBlock;
using BDA_vst_kelta_keltb::BulkTable;

constexpr InstrumentAddress kMultiEdit{0x0E, 0x5F, 0x00};
constexpr InstrumentAddress kNormalVoiceEdit{0x0E, 0x0F, 0x00};
constexpr InstrumentAddress kDrumVoiceEdit{0x0E, 0x2F, 0x00};
constexpr unsigned char kPartVoiceMid = 0x30;
// Set on top of the voice number in a removal's address: voice 5 becomes 0x45.
constexpr unsigned char kRemoval = 0x40;
constexpr unsigned char kMultiPartHigh = 0x37;
constexpr int kBankMsbOffset = 1;
constexpr int kBankLsbOffset = 2;
constexpr unsigned char kFirstVoiceHigh = 0x40;
constexpr unsigned char kLastVoiceHigh = 0x47;
constexpr unsigned char kParts = 16;

bool isVoiceBlock(const InstrumentAddress& address)
{
    return address[0] >= kFirstVoiceHigh && address[0] <= kLastVoiceHigh;
}

// The modes of 16 parts (the voice mode is 0).
bool isMultiMode(unsigned char mode)
{
    return mode == 2 || mode == 3;
}

InstrumentAddress addressOf(const Address& address)
{
    return {address.getHi(), address.getMid(), address.getLo()};
}

// The edit buffer that parameters of an address high byte belong to.
std::optional<InstrumentAddress> editBufferOf(unsigned char high)
{
    struct Range {
        unsigned char first;
        unsigned char last;
        InstrumentAddress set;
    };
    // The ranges include both ends and do not overlap, so their order is free. Voice blocks 0x43
    // to 0x45 have no entry; outside a multi mode parameterPlace looks them up by their own
    // address.
    static constexpr Range kRanges[] = {
        {0x01, 0x01, {0x0E, 0x6F, 0x00}}, // remote template
        {0x30, 0x31, {0x0E, 0x4F, 0x00}}, // performance
        {0x34, 0x35, {0x0E, 0x4F, 0x00}},
        {0x32, 0x33, {0x0E, 0x7F, 0x00}}, // master
        {0x36, 0x39, kMultiEdit},
        {0x40, 0x42, kNormalVoiceEdit},
        {0x46, 0x47, kDrumVoiceEdit},
    };
    for (const Range& range : kRanges)
        if (high >= range.first && high <= range.last)
            return range.set;
    return std::nullopt;
}

// A drum bank: the drum presets, the drum user bank, the GM drums.
bool isDrumBank(unsigned char msb, unsigned char lsb)
{
    return msb == 127 || (msb == 63 && (lsb == 0x20 || lsb == 0x28));
}

bool isSampleBank(unsigned char msb, unsigned char lsb)
{
    return msb == 63 && lsb == 0x32;
}

} // namespace

// The table receives a raw pointer to the executers. Members are built in the order the class
// declares them, so m_executers has to stay declared before m_table; it is then also destroyed
// after it.
InstrumentMemory::InstrumentMemory()
    : m_executers(std::make_unique<BDA_vst_kelta_keltb::BulkExecuterCreator>(
          BDA_vst_kelta_keltb::BulkExecuterRegistry{}, nullptr, nullptr, nullptr, nullptr)),
      m_table(std::make_unique<BulkTable>(m_executers.get(), nullptr, nullptr))
{
}

// Defined here because the header only forward declares the two classes, and unique_ptr needs the
// complete types to delete them.
InstrumentMemory::~InstrumentMemory() = default;

std::vector<BlockPlace> InstrumentMemory::layoutOf(const InstrumentAddress& request)
{
    // A part's voice depends on bank bytes that can change at any time, so it is worked out anew
    // and never cached. partVoiceLayout calls back into layoutOf, but with middle bytes other than
    // 0x30, so the recursion stops there.
    if (request[0] == kHeaderHigh && request[1] == kPartVoiceMid)
        return partVoiceLayout(request[2]);
    const auto known = m_layouts.find(request);
    if (known != m_layouts.end())
        return known->second;
    std::vector<BlockPlace> layout;
    BulkTable::Holder blocks;
    // Cleared before and after the lookup, so that no header carries over from one request to the
    // next.
    m_table->clearCurrentHeader();
    // Parameters outside every block (the mode, the compare mode, the
    // panel's part choice, events) have no block here: asked for their
    // blocks, the table would log each as an error.
    const Address address(request[0], request[1], request[2]);
    if (m_table->getBulkBlockForBulkDump(address) != nullptr &&
        m_table->getBulkBlockHolderForBulkReq(address, blocks) == 0 && !blocks.empty()) {
        // More than one block makes a set: of four blocks the first is the header, the next two
        // are data and the last is the footer. With two there is no data block.
        const bool set = blocks.size() > 1;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            BlockPlace place;
            place.kind = !set ? BlockPlace::Kind::Single
                         : i == 0 ? BlockPlace::Kind::Header
                         : i + 1 == blocks.size() ? BlockPlace::Kind::Footer
                                                  : BlockPlace::Kind::Data;
            place.set = set ? request : kNoSet;
            place.address = addressOf(*blocks[i]);
            place.size = static_cast<int>(blocks[i]->getBulkBlockSize());
            place.type = blocks[i]->getBulkBlockType();
            layout.push_back(place);
        }
    }
    m_table->clearCurrentHeader();
    // An empty layout is stored as well, so an unknown address is looked up in the table only
    // once.
    m_layouts.emplace(request, layout);
    return layout;
}

// Finds the part's block 37 pp 00 in the multi, reads the bank select from it and returns the drum
// or normal voice layout under the part's own set. Untouched memory reads as bank 0/0, which gives
// a normal voice; a sample bank gives no blocks.
std::vector<BlockPlace> InstrumentMemory::partVoiceLayout(unsigned char part)
{
    const std::optional<BlockPlace> partBlock = [&]() -> std::optional<BlockPlace> {
        for (const BlockPlace& place : layoutOf(kMultiEdit))
            if (place.address == InstrumentAddress{kMultiPartHigh, part, 0x00})
                return place;
        return std::nullopt;
    }();
    if (!partBlock)
        return {};
    const QByteArray& bytes = bytesOf(*partBlock);
    const auto msb = static_cast<unsigned char>(bytes.at(kBankMsbOffset));
    const auto lsb = static_cast<unsigned char>(bytes.at(kBankLsbOffset));
    if (isSampleBank(msb, lsb))
        return {};
    std::vector<BlockPlace> layout = layoutOf(isDrumBank(msb, lsb) ? kDrumVoiceEdit : kNormalVoiceEdit);
    const InstrumentAddress set{kHeaderHigh, kPartVoiceMid, part};
    // Works on a copy, so the cached edit buffer layout stays as it is. Data blocks keep their
    // addresses and only change set: the same voice block of parts 2 and 3 is stored under 0E 30
    // 02 and 0E 30 03, apart from the edit buffer's.
    for (BlockPlace& place : layout) {
        place.set = set;
        if (place.kind == BlockPlace::Kind::Header)
            place.address = set;
        else if (place.kind == BlockPlace::Kind::Footer)
            place.address = {kFooterHigh, kPartVoiceMid, part};
    }
    return layout;
}

// Creates the block on first use, for reads too, so a block that was only read shows up in
// contents(). The reference points into m_blocks and must not be used after the lock is released.
QByteArray& InstrumentMemory::bytesOf(const BlockPlace& place)
{
    QByteArray& bytes = m_blocks[{place.set, place.address}];
    if (bytes.size() != place.size)
        bytes = QByteArray(place.size, 0);
    return bytes;
}

std::vector<BlockPlace> InstrumentMemory::answerTo(const InstrumentAddress& request)
{
    std::lock_guard lock(m_mutex);
    const bool mixingVoice = request[0] == kHeaderHigh && request[1] == kMixingVoiceMid &&
                             request[2] < m_mixingVoices.size();
    // A voice not held is answered by its removal: a request for 0E 31 05 gives header 0E 31 45
    // and footer 0F 31 45, both of size 0. Until setMixingVoiceHeld is called, this applies to all
    // 16 voices.
    if (mixingVoice && !m_mixingVoices[request[2]]) {
        const auto number = static_cast<unsigned char>(request[2] | kRemoval);
        const InstrumentAddress set{kHeaderHigh, kMixingVoiceMid, number};
        return {{BlockPlace::Kind::Header, set, set, 0},
                {BlockPlace::Kind::Footer, set, {kFooterHigh, kMixingVoiceMid, number}, 0}};
    }
    return layoutOf(request);
}

void InstrumentMemory::setMixingVoiceHeld(unsigned char number, bool held)
{
    std::lock_guard lock(m_mutex);
    if (number >= m_mixingVoices.size())
        return;
    m_mixingVoices[number] = held;
    if (held)
        return;
    const InstrumentAddress set{kHeaderHigh, kMixingVoiceMid, number};
    // Erasing the blocks is what makes the voice read as zeros later, since bytesOf creates them
    // anew. erase returns the next iterator; the erased one must not be advanced.
    for (auto block = m_blocks.begin(); block != m_blocks.end();)
        block = block->first.first == set ? m_blocks.erase(block) : std::next(block);
}

bool InstrumentMemory::isMixingVoiceRemoval(const InstrumentAddress& address)
{
    return (address[0] == kHeaderHigh || address[0] == kFooterHigh) && address[1] == kMixingVoiceMid &&
           (address[2] & kRemoval) != 0;
}

std::optional<BlockPlace> InstrumentMemory::placeOf(const InstrumentAddress& set, const InstrumentAddress& address)
{
    std::lock_guard lock(m_mutex);
    // Without an open set the block's own address serves as the request.
    for (const BlockPlace& place : layoutOf(set == kNoSet ? address : set))
        if (place.address == address)
            return place;
    return std::nullopt;
}

QByteArray InstrumentMemory::read(const BlockPlace& place)
{
    std::lock_guard lock(m_mutex);
    return bytesOf(place);
}

bool InstrumentMemory::write(const BlockPlace& place, const QByteArray& data)
{
    std::lock_guard lock(m_mutex);
    // A wrong size must not be stored: bytesOf would replace such a block with zeros at its next
    // use.
    if (data.size() != place.size)
        return false;
    bytesOf(place) = data;
    return true;
}

// The low address byte is the offset and the rest names the block: 37 02 01 is offset 1 in block
// 37 02 00. The offset is not checked against the block's size here; writeParameter and readAt do
// that.
std::optional<std::pair<BlockPlace, int>> InstrumentMemory::placeIn(const std::vector<BlockPlace>& layout,
                                                                    const InstrumentAddress& address)
{
    const InstrumentAddress block{address[0], address[1], 0x00};
    for (const BlockPlace& place : layout)
        if (place.address == block && place.kind != BlockPlace::Kind::Header &&
            place.kind != BlockPlace::Kind::Footer)
            return std::make_pair(place, int(address[2]));
    return std::nullopt;
}

std::optional<unsigned char> InstrumentMemory::voicePart(const InstrumentAddress& address)
{
    if (!isVoiceBlock(address))
        return std::nullopt;
    // Asking for the mode does not recurse, as parameterPlace returns early for kModeAddress. The
    // width of 1 ensures that at(0) exists even when no mode was written; the zero then means the
    // voice mode.
    const QByteArray mode = readAt(parameterPlace(kModeAddress), kModeAddress, 1);
    if (!isMultiMode(static_cast<unsigned char>(mode.at(0))))
        return std::nullopt;
    return m_partSetControl;
}

std::optional<std::pair<BlockPlace, int>> InstrumentMemory::parameterPlace(const InstrumentAddress& address)
{
    // The mode and the part-set control lie in no block.
    if (address == kModeAddress || address == kPartSetControl)
        return std::nullopt;
    // In a multi mode only the part's voice is searched. If it lacks the block, the parameter ends
    // up loose and does not fall back to the voice edit buffer.
    if (const std::optional<unsigned char> part = voicePart(address))
        return placeIn(partVoiceLayout(*part), address);
    const std::optional<InstrumentAddress> buffer = editBufferOf(address[0]);
    return placeIn(layoutOf(buffer.value_or(InstrumentAddress{address[0], address[1], 0x00})), address);
}

std::optional<unsigned char> InstrumentMemory::voicePartOf(const InstrumentAddress& address)
{
    std::lock_guard lock(m_mutex);
    return voicePart(address);
}

void InstrumentMemory::writeParameter(const InstrumentAddress& address, const QByteArray& data)
{
    std::lock_guard lock(m_mutex);
    m_widths[address] = int(data.size());
    // A value of 16 or more leaves the selected part unchanged, but is still stored as a loose
    // parameter and can be read back.
    if (address == kPartSetControl && !data.isEmpty() && static_cast<unsigned char>(data.at(0)) < kParts)
        m_partSetControl = static_cast<unsigned char>(data.at(0));
    const auto place = parameterPlace(address);
    // Data that would run past the block's end goes to m_loose whole: two bytes at offset 9 of a
    // 10-byte block are not split.
    if (place && place->second + data.size() <= place->first.size) {
        bytesOf(place->first).replace(place->second, data.size(), data);
        return;
    }
    m_loose[address] = data;
}

QByteArray InstrumentMemory::readAt(const std::optional<std::pair<BlockPlace, int>>& place,
                                    const InstrumentAddress& address, std::optional<int> width)
{
    const auto written = m_widths.find(address);
    const int count = width.value_or(written == m_widths.end() ? 1 : written->second);
    // The same fit test as in writeParameter, so a read of the written width looks where the write
    // put the data.
    if (place && place->second + count <= place->first.size)
        return bytesOf(place->first).mid(place->second, count);
    const QByteArray loose = m_loose.count(address) ? m_loose.at(address) : QByteArray();
    // Pads with zeros or cuts to exactly count bytes: one stored byte read with width 3 gives that
    // byte and two zeros.
    return loose.leftJustified(count, 0, true);
}

QByteArray InstrumentMemory::readParameter(const InstrumentAddress& address, std::optional<int> width)
{
    std::lock_guard lock(m_mutex);
    return readAt(parameterPlace(address), address, width);
}

QByteArray InstrumentMemory::readPartVoiceParameter(unsigned char part, const InstrumentAddress& address,
                                                    std::optional<int> width)
{
    std::lock_guard lock(m_mutex);
    const auto place = placeIn(partVoiceLayout(part), address);
    // The check keeps a missing block apart from a zero value; readAt would answer with loose data
    // or zeros.
    return place ? readAt(place, address, width) : QByteArray();
}

InstrumentMemory::Contents InstrumentMemory::contents() const
{
    std::lock_guard lock(m_mutex);
    Contents all(m_blocks.begin(), m_blocks.end());
    // emplace does not overwrite, so if a single block and a loose parameter share an address, the
    // block's bytes stay.
    for (const auto& [address, bytes] : m_loose)
        all.emplace(Key{kNoSet, address}, bytes);
    return all;
}

std::vector<InstrumentAddress> InstrumentMemory::looseAddresses() const
{
    std::lock_guard lock(m_mutex);
    std::vector<InstrumentAddress> addresses;
    for (const auto& entry : m_loose)
        addresses.push_back(entry.first);
    return addresses;
}

} // namespace InstrumentSim
