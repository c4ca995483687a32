/*
 * Holds an ordered list of items that describes a content, and uses that one list to size, write,
 * check and load it. The builder calls append items in byte order. Reading has two passes: locate
 * checks the bytes and records where each block lies, then read sets the recorded blocks into
 * their nodes. A running count links the items, as a recounted array takes its number from the
 * nearest count before it.
 */
#include "model/cma/jobs/ContentLayout.h"

#include "servers/contsrv/files/Data.h"
#include "servers/modelsrv/ModelConstants.h"
#include "servers/modelsrv/ModelPart.h"

#include <algorithm>

namespace CMA_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPartIndex_All;

namespace {

uint32_t bigEndianAt(const unsigned char* at)
{
    // Each byte is widened before its shift, so a first byte of 0x80 or more does not overflow a
    // signed int. The bytes 00 00 01 02 give 258 on any host.
    return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | uint32_t(at[3]);
}

} // namespace

ContentLayout& ContentLayout::block(ModelPart& node, Hook before, Hook after)
{
    m_items.push_back({Kind::Block, {&node}, 1, Excess::Refuse, std::move(before), std::move(after)});
    return *this;
}

ContentLayout& ContentLayout::counted(std::vector<ModelPart*> nodes, uint32_t written, Excess excess, Hook before,
                                      Hook after)
{
    m_items.push_back({Kind::Count, std::move(nodes), written, excess, std::move(before), std::move(after)});
    return *this;
}

ContentLayout& ContentLayout::recounted(std::vector<ModelPart*> nodes, Hook before, Hook after)
{
    // The written number stays 0 because it is not used for this kind. Without a counted item
    // earlier in the list the running count is 0 and no block is handled.
    m_items.push_back({Kind::Recount, std::move(nodes), 0, Excess::Refuse, std::move(before), std::move(after)});
    return *this;
}

ContentLayout& ContentLayout::finally(Hook done)
{
    m_done = std::move(done);
    return *this;
}

ContentLayout& ContentLayout::lastBlockOptional()
{
    m_lastOptional = true;
    return *this;
}

bool ContentLayout::fits(const Data& data) const
{
    std::vector<Found> found;
    std::vector<uint32_t> counts;
    uint32_t end = 0;
    return locate(data, data.payloadPosition(), found, end, counts);
}

uint64_t ContentLayout::largestSize() const
{
    constexpr uint64_t Word = 4;
    uint64_t size = 0;
    uint64_t count = 0;
    // One block with a 40-byte image and a counted array of two 10-byte nodes come to 4 + 40 + 4 +
    // 2 * (4 + 10) = 76 bytes.
    for (const Item& item : m_items) {
        uint64_t blocks = 1;
        if (item.kind == Kind::Count) {
            count = item.nodes.size();
            size += Word;
        }
        if (item.kind != Kind::Block)
            blocks = std::min<uint64_t>(count, item.nodes.size());
        for (uint64_t i = 0; i < blocks; ++i)
            size += Word + item.nodes[i]->getMemorySize(ModelPartIndex_All);
    }
    return size;
}

bool ContentLayout::write(Data& data) const
{
    uint32_t count = 0;
    bool written = true;
    for (const Item& item : m_items) {
        uint32_t blocks = 1;
        if (item.kind == Kind::Count) {
            // The stored count is limited to the nodes at hand, so it agrees with the blocks that
            // follow: asking for 8 with 4 nodes writes 4.
            count = std::min<uint32_t>(item.written, static_cast<uint32_t>(item.nodes.size()));
            written = data.write(&count, 1) == 1 && written;
        }
        if (item.kind != Kind::Block)
            blocks = std::min<uint32_t>(count, static_cast<uint32_t>(item.nodes.size()));
        for (uint32_t i = 0; i < blocks; ++i)
            written = writeContentBlock(data, *item.nodes[i]) && written;
    }
    return written;
}

bool ContentLayout::locate(const Data& data, uint32_t start, std::vector<Found>& found, uint32_t& end,
                           std::vector<uint32_t>& counts) const
{
    const unsigned char* bytes = data.payload();
    const uint32_t total = data.payloadSize();
    uint32_t at = start;
    uint32_t count = 0;
    auto readWord = [&](uint32_t& value) {
        // The position is compared first because the subtraction is unsigned and would wrap for a
        // start beyond the end.
        if (at > total || total - at < 4)
            return false;
        value = bigEndianAt(bytes + at);
        at += 4;
        return true;
    };
    for (const Item& item : m_items) {
        uint32_t blocks = 1;
        // Only an exact end of data counts as a missing last block; one to three stray bytes go on
        // to readWord and are refused.
        if (m_lastOptional && &item == &m_items.back() && at == total)
            break;
        if (item.kind == Kind::Count) {
            if (!readWord(count))
                return false;
            // The count is recorded as stored, before clamping: 10 in the content with 8 nodes
            // reports 10 while 8 blocks are read.
            counts.push_back(count);
            if (count > item.nodes.size()) {
                if (item.excess == Excess::Refuse)
                    return false;
                // Surplus blocks are not stepped over, so an item after a clamped array would
                // start reading inside them. A clamping array therefore belongs at the end of a
                // layout.
                count = static_cast<uint32_t>(item.nodes.size());
            }
        }
        if (item.kind != Kind::Block) {
            // Matters for a recounted array that has fewer nodes than the array whose count it
            // shares.
            if (count > item.nodes.size())
                return false;
            blocks = count;
        }
        for (uint32_t i = 0; i < blocks; ++i) {
            ModelPart* node = item.nodes[i];
            uint32_t size = 0;
            if (!readWord(size) || size != node->getMemorySize(ModelPartIndex_All) || total - at < size)
                return false;
            found.push_back({&item, node, at, size});
            at += size;
        }
    }
    end = at;
    return true;
}

bool ContentLayout::read(Data& data, std::vector<uint32_t>* counts) const
{
    std::vector<Found> found;
    std::vector<uint32_t> seen;
    uint32_t end = 0;
    if (!locate(data, data.payloadPosition(), found, end, seen))
        return false;
    for (const Found& block : found) {
        // Hooks run around every single block, so an array of 8 runs its pair 8 times.
        if (block.item->before)
            block.item->before();
        block.node->setMemoryImage(data.payload() + block.offset, block.size, true, ModelPartIndex_All);
        if (block.item->after)
            block.item->after();
    }
    if (m_done)
        m_done();
    // The position moves only after a complete load; a refused content leaves it where it was.
    data.seekPayload(end);
    if (counts)
        *counts = std::move(seen);
    return true;
}

bool writeContentBlock(ContSrv_vst_kelta_keltb::Data& data, ModelSrv_vst_kelta_keltb::ModelPart& node,
                       uint32_t* size)
{
    uint32_t length = 0;
    void* image = node.createMemoryImage(length, nullptr, ModelPartIndex_All);
    bool written = data.write(&length, 1) == 1;
    if (written)
        written = data.write(static_cast<const unsigned char*>(image), length) == length;
    // The image is released whether or not the writes succeeded, and the size is reported in both
    // cases.
    ModelSrv_vst_kelta_keltb::ModelPart::destroyMemoryImage(image);
    if (size)
        *size = length;
    return written;
}

bool readContentCount(ContSrv_vst_kelta_keltb::Data& data, uint32_t& value)
{
    return data.read(&value, 1) == 1;
}

bool skipContentBlock(ContSrv_vst_kelta_keltb::Data& data)
{
    uint32_t size = 0;
    if (!readContentCount(data, size))
        return false;
    const uint32_t at = data.payloadPosition();
    // Comparing with the bytes that remain avoids adding a huge size to the position, which could
    // wrap. On refusal the position stays behind the size word.
    if (size > data.payloadSize() - at)
        return false;
    return data.seekPayload(at + size);
}

} // namespace CMA_vst_kelta_keltb
