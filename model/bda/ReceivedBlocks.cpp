/*
 * Keeps the latest bytes of each received block in a map keyed by set and block address, and turns
 * that map into a flat image and back. keep() and fill() work on single blocks, image() and
 * takeImage() on the whole store, all under one mutex. m_imageSize always equals the size image()
 * would produce, so the limit can be tested without building the image.
 */
#include "model/bda/ReceivedBlocks.h"

#include <algorithm>
#include <cstring>

namespace BDA_vst_kelta_keltb {

namespace {

constexpr std::size_t AddressBytes = 3;
// Two addresses of three bytes and a two-byte size: 8 bytes before the data of each record.
constexpr std::size_t RecordHead = 2 * AddressBytes + 2;

bool isSevenBit(unsigned char byte)
{
    return byte < 0x80;
}

} // namespace

ReceivedBlocks::Key ReceivedBlocks::keyOf(const Address& set, const Address& block)
{
    return {Place{set.getHi(), set.getMid(), set.getLo()},
            Place{block.getHi(), block.getMid(), block.getLo()}};
}

void ReceivedBlocks::keep(const Address& set, const Address& block, const unsigned char* data,
                          unsigned length)
{
    if (length == 0 || length > kLargestBlock)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    const Key key = keyOf(set, block);
    const auto found = m_blocks.find(key);
    // A block that is replaced first gives back its old record. Replacing 10 data bytes by 12
    // takes off 18 and adds 20, so the image grows by 2.
    const std::size_t replaced = found == m_blocks.end() ? 0 : RecordHead + found->second.size();
    const std::size_t size = m_imageSize - replaced + RecordHead + length;
    if (size > kLargestImage)
        return;
    m_blocks[key].assign(data, data + length);
    m_imageSize = size;
}

bool ReceivedBlocks::fill(const Address& set, const Address& block, unsigned char* data,
                          unsigned length) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_blocks.find(keyOf(set, block));
    // A kept block of another length counts as not found, so a partial copy never reaches the
    // caller's buffer.
    if (found == m_blocks.end() || found->second.size() != length)
        return false;
    std::memcpy(data, found->second.data(), length);
    return true;
}

void ReceivedBlocks::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_blocks.clear();
    m_imageSize = 0;
}

std::size_t ReceivedBlocks::blockSum() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_blocks.size();
}

std::vector<char> ReceivedBlocks::image() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<char> image;
    image.reserve(m_imageSize);
    for (const auto& [key, bytes] : m_blocks) {
        image.insert(image.end(), key.first.begin(), key.first.end());
        image.insert(image.end(), key.second.begin(), key.second.end());
        image.push_back(static_cast<char>(bytes.size() >> 8));
        image.push_back(static_cast<char>(bytes.size() & 0xFF));
        image.insert(image.end(), bytes.begin(), bytes.end());
    }
    return image;
}

bool ReceivedBlocks::parse(const std::vector<char>& image, Blocks& blocks)
{
    if (image.size() > kLargestImage)
        return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(image.data());
    std::size_t at = 0;
    while (at < image.size()) {
        if (image.size() - at < RecordHead)
            return false;
        const unsigned char* head = bytes + at;
        // Only the address bytes are tested here. The size bytes use all eight bits: a size of 200
        // is stored as 0x00 0xC8.
        if (!std::all_of(head, head + 2 * AddressBytes, isSevenBit))
            return false;
        const std::size_t size = (std::size_t{head[6]} << 8) | head[7];
        at += RecordHead;
        // `at` never passes the end of the image, so the subtraction cannot wrap, and a size that
        // reaches beyond the remaining bytes is caught before the data is read.
        if (size == 0 || size > kLargestBlock || image.size() - at < size)
            return false;
        const unsigned char* data = bytes + at;
        if (!std::all_of(data, data + size, isSevenBit))
            return false;
        const Key key{Place{head[0], head[1], head[2]}, Place{head[3], head[4], head[5]}};
        if (!blocks.emplace(key, std::vector<unsigned char>(data, data + size)).second)
            return false;
        at += size;
    }
    return true;
}

bool ReceivedBlocks::takeImage(const std::vector<char>& image)
{
    // Parsing fills a local map, outside the lock, so a bad image leaves the store untouched. An
    // empty image is valid and empties the store.
    Blocks blocks;
    if (!parse(image, blocks))
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_blocks = std::move(blocks);
    m_imageSize = image.size();
    return true;
}

bool ReceivedBlocks::isImage(const std::vector<char>& image)
{
    Blocks blocks;
    return parse(image, blocks);
}

} // namespace BDA_vst_kelta_keltb
