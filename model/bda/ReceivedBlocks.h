#pragma once

#include "orv_bda_export.h"

#include "model/bda/Address.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace BDA_vst_kelta_keltb {

// The data bytes of every block as the instrument last sent them, by the set
// the block came in (its header's address; 00 00 00 for a block outside any
// set) and the block's own address. A block built for sending starts from
// these bytes, and its fields overwrite what the model holds: the bytes no
// parameter holds go back as the instrument sent them. A block the
// instrument never sent starts from zeros.
//
// The image is what a document keeps of them: one record per block, the set
// and block address (three bytes each), the data size (two bytes, high
// first) and the data. Every address and data byte is 7-bit.
//
// Safe to use from several threads: the engine keeps and fills on its
// thread while a document is saved or loaded on another.
class ORV_BDA_EXPORT ReceivedBlocks {
public:
    // The largest data block of the engine (the multi name block).
    static constexpr unsigned kLargestBlock = 2560;
    // The largest image: beyond every block of every set the instrument
    // takes back, about 1.5 MiB.
    static constexpr std::size_t kLargestImage = 4 * 1024 * 1024;

    // The bytes of the block at `block` in `set`; a later call replaces them.
    // A block that would make the image larger than kLargestImage is not
    // kept.
    void keep(const Address& set, const Address& block, const unsigned char* data, unsigned length);
    // Copies the kept bytes of the block into `data` when they are `length`
    // bytes long; false, and `data` untouched, otherwise.
    bool fill(const Address& set, const Address& block, unsigned char* data, unsigned length) const;
    void clear();
    std::size_t blockSum() const;

    std::vector<char> image() const;
    // Replaces every kept block by those of the image; false, and nothing
    // changed, when the image is not one (larger than kLargestImage, a
    // record cut short, a size of 0 or above kLargestBlock, a byte above
    // 0x7F, a block twice).
    bool takeImage(const std::vector<char>& image);
    static bool isImage(const std::vector<char>& image);

private:
    using Place = std::array<unsigned char, 3>;
    using Key = std::pair<Place, Place>; // set, block
    using Blocks = std::map<Key, std::vector<unsigned char>>;

    static Key keyOf(const Address& set, const Address& block);
    static bool parse(const std::vector<char>& image, Blocks& blocks);

    mutable std::mutex m_mutex;
    Blocks m_blocks;
    std::size_t m_imageSize = 0;
};

} // namespace BDA_vst_kelta_keltb
