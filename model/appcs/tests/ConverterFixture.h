#pragma once

#include "model/appcs/ContentConverter.h"
#include "servers/contsrv/files/ContConstants.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/Data.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/modelsrv/ModelConstants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ConverterTest {

using namespace ContSrv_vst_kelta_keltb;
using Bytes = std::vector<uint8_t>;

inline std::unique_ptr<Data> dataOf(const Bytes& payload)
{
    auto data = std::make_unique<Data>(OpenMode_ReadWrite, static_cast<uint32_t>(payload.size()));
    std::copy(payload.begin(), payload.end(), data->payload());
    return data;
}

inline Bytes payloadOf(const Data& data)
{
    return Bytes(data.payload(), data.payload() + data.payloadSize());
}

inline void appendWord(Bytes& bytes, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<uint8_t>(value >> shift));
}

// A size-prefixed block.
inline void appendBlock(Bytes& bytes, const Bytes& block)
{
    appendWord(bytes, static_cast<uint32_t>(block.size()));
    bytes.insert(bytes.end(), block.begin(), block.end());
}

// Content data read back: each entry is one node image block, or a bare
// count word (as a 4-byte entry marked `count`).
struct Item {
    bool count = false;
    uint32_t value = 0;
    Bytes image;
};

// Splits content data into image blocks; `countsAt` names the item indices
// that are bare count words.
inline std::vector<Item> itemsOf(const Data& data, const std::vector<size_t>& countsAt)
{
    std::vector<Item> items;
    const Bytes bytes = payloadOf(data);
    size_t at = 0;
    while (at + 4 <= bytes.size()) {
        const uint32_t word = uint32_t{bytes[at]} << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
        at += 4;
        Item item;
        item.value = word;
        if (std::find(countsAt.begin(), countsAt.end(), items.size()) != countsAt.end()) {
            item.count = true;
        } else {
            if (at + word > bytes.size())
                break;
            item.image.assign(bytes.begin() + at, bytes.begin() + at + word);
            at += word;
        }
        items.push_back(std::move(item));
    }
    return items;
}

// Loads an image into a node of the converter's models.
template <typename Node> void load(Node& node, Bytes image)
{
    node.setMemoryImage(image.data(), static_cast<uint32_t>(image.size()), false,
                        ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
}

template <typename Params> unsigned valueOf(Params& params, uint16_t index)
{
    params.currentIndex = index;
    typename std::remove_reference_t<decltype(params.value(0))> value{};
    params.get(value, index, false);
    return value;
}

template <typename Leaf> std::string textOf(Leaf& leaf)
{
    char text[300] = {};
    leaf.getFromServer(text, ModelSrv_vst_kelta_keltb::ModelPartIndex_All, leaf.getRoot(), false);
    return text;
}

// A converter over its own event-port manager.
class ConverterFixture : public testing::Test {
protected:
    explicit ConverterFixture(uint16_t waveformCapacity = 8)
        : manager(std::make_unique<EvtSrv_vst_kelta_keltb::EventPortManager>(
              EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly)),
          converter(std::make_unique<ContentConverter_vst_kelta_keltb>(manager.get(), waveformCapacity))
    {
    }

    using Entry = uint32_t (ContentConverter_vst_kelta_keltb::*)(Data&, Data&);

    // Runs one conversion entry over `record`, expects `expected` from it and
    // splits what it wrote (`countsAt` as for itemsOf). The record stays in
    // `source`, for tests of what the conversion mended in it.
    std::vector<Item> convertRecord(Entry entry, const Bytes& record, const std::vector<size_t>& countsAt,
                                    uint32_t expected)
    {
        source = dataOf(record);
        Data destination(OpenMode_Write, 0);
        EXPECT_EQ(((*converter).*entry)(*source, destination), expected);
        return itemsOf(destination, countsAt);
    }

    std::unique_ptr<EvtSrv_vst_kelta_keltb::EventPortManager> manager;
    std::unique_ptr<ContentConverter_vst_kelta_keltb> converter;
    std::unique_ptr<Data> source;
};

} // namespace ConverterTest
