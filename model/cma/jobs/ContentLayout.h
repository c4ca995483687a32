#pragma once

#include "orv_cma_export.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace ContSrv_vst_kelta_keltb {
class Data;
} // namespace ContSrv_vst_kelta_keltb

namespace ModelSrv_vst_kelta_keltb {
class ModelPart;
} // namespace ModelSrv_vst_kelta_keltb

namespace CMA_vst_kelta_keltb {

// The byte layout of one kind of content as a list of model nodes: each node
// a block (its image's size, big-endian 32-bit, then the image over all
// indexes), and arrays of nodes behind a big-endian 32-bit count.
//
// Reading is defensive: the whole content is walked first, every count
// checked against the model's nodes and every size against the node's image
// and against the bytes that remain; only a content that passes is set into
// the nodes (forced), so a refused content changes nothing.
class ORV_CMA_EXPORT ContentLayout {
public:
    using ModelPart = ModelSrv_vst_kelta_keltb::ModelPart;
    using Data = ContSrv_vst_kelta_keltb::Data;
    // Run around one block's load (switching a rule off and on, announcing).
    using Hook = std::function<void()>;

    // What a count above the model's nodes does: refuse the content, or take
    // the model's number and leave the rest of the content unread.
    enum class Excess { Refuse, Clamp };

    ContentLayout& block(ModelPart& node, Hook before = {}, Hook after = {});
    // A count, then that many blocks of `nodes` (the model's nodes of the
    // array); the writer writes `written` of them.
    ContentLayout& counted(std::vector<ModelPart*> nodes, uint32_t written, Excess excess = Excess::Refuse,
                           Hook before = {}, Hook after = {});
    // Blocks of `nodes` as many as the last count said (no count of their own).
    ContentLayout& recounted(std::vector<ModelPart*> nodes, Hook before = {}, Hook after = {});
    // Runs after every block was set.
    ContentLayout& finally(Hook done);
    // The content may end where its last block would begin.
    ContentLayout& lastBlockOptional();
    // Whether the content at the data's position fits the nodes, reading
    // nothing into them and leaving the position.
    bool fits(const Data& data) const;

    // The size of the largest content the layout takes: every count at its
    // array's number of nodes.
    uint64_t largestSize() const;

    // Appends the content at the data's position; false when the data
    // refuses a write (a read-only buffer).
    bool write(Data& data) const;
    // Reads the content at the data's position into the nodes and leaves the
    // position behind it; false refuses the content and changes nothing.
    // `counts` receives each count read, in order.
    bool read(Data& data, std::vector<uint32_t>* counts = nullptr) const;

private:
    enum class Kind { Block, Count, Recount };
    struct Item {
        Kind kind;
        std::vector<ModelPart*> nodes;
        uint32_t written = 0;
        Excess excess = Excess::Refuse;
        Hook before;
        Hook after;
    };
    struct Found {
        const Item* item;
        ModelPart* node;
        uint32_t offset;
        uint32_t size;
    };

    // Walks the content from payload position `start`; false on a mismatch.
    bool locate(const Data& data, uint32_t start, std::vector<Found>& found, uint32_t& end,
                std::vector<uint32_t>& counts) const;

    std::vector<Item> m_items;
    Hook m_done;
    bool m_lastOptional = false;
};

// Appends one block of `node` to `data`; false when the data refuses it.
ORV_CMA_EXPORT bool writeContentBlock(ContSrv_vst_kelta_keltb::Data& data, ModelSrv_vst_kelta_keltb::ModelPart& node,
                                      uint32_t* size = nullptr);
// Reads a big-endian 32-bit value at the position; false when fewer than 4
// bytes remain.
ORV_CMA_EXPORT bool readContentCount(ContSrv_vst_kelta_keltb::Data& data, uint32_t& value);
// Steps over one block; false when its size reaches beyond the data.
ORV_CMA_EXPORT bool skipContentBlock(ContSrv_vst_kelta_keltb::Data& data);

} // namespace CMA_vst_kelta_keltb
