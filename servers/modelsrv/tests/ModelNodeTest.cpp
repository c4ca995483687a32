#include "servers/modelsrv/tests/ModelTestSupport.h"

#include "servers/modelsrv/ModelNodeArray.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

using namespace ModelSrvTest;

namespace {
// A part of a fixed size that stores nothing of its own.
class SizedPart : public ModelPart {
public:
    SizedPart(ModelPart* parent, uint32_t bytes) : ModelPart(parent, nullptr), size(bytes) {}
    uint32_t getMemorySize(uint16_t) override { return size; }
    uint32_t size;
};
} // namespace

TEST(ModelNode, ChildIdsGrowAndAreNeverReused)
{
    ModelNode node(nullptr, "node");
    SizedPart a(&node, 1), b(&node, 2);
    {
        SizedPart removed(&node, 1);
        EXPECT_EQ(2, removed.getId());
    }
    SizedPart c(&node, 1);
    std::vector<uint16_t> ids;
    node.getChildIds(ids);
    EXPECT_EQ((std::vector<uint16_t>{0, 1, 3}), ids);
    EXPECT_EQ(&c, node.getChildPart(3));
    EXPECT_EQ(nullptr, node.getChildPart(2));
    EXPECT_EQ(ModelRes_StructureFailed, node.remove(&node));
}

TEST(ModelNode, SlicesAreLaidOutFourAligned)
{
    ModelNode node(nullptr, "node");
    SizedPart a(&node, 1), b(&node, 2), c(&node, 5);
    EXPECT_EQ(16u, node.getMemorySize(ModelPartIndex_All));
    unsigned char image[16];
    EXPECT_EQ(16u, node.init(image));
    EXPECT_EQ(image + 0, a.memory);
    EXPECT_EQ(image + 4, b.memory);
    EXPECT_EQ(image + 8, c.memory);
    EXPECT_EQ(0u, node.init(nullptr));
    EXPECT_EQ(nullptr, c.memory);
    EXPECT_EQ(nullptr, node.getRoot());
}

TEST(ModelNode, DestroyingANodeLeavesItsChildrenDetached)
{
    auto node = std::make_unique<ModelNode>(nullptr, "node");
    SizedPart child(node.get(), 4);
    node.reset();
    EXPECT_EQ(nullptr, child.getParentNode());
    EXPECT_EQ(ModelPartId_Void, child.getId());
}

TEST(ModelPart, SubscriberEntriesAreRemovedOneAtATime)
{
    ModelPart part(nullptr, nullptr);
    EXPECT_EQ(ModelRes_DoNothing, part.removeSubscriber(5));
    part.addSubscriber(5);
    part.addSubscriber(5);
    EXPECT_EQ(ModelRes_Success, part.removeSubscriber(5));
    EXPECT_EQ(ModelRes_Success, part.removeSubscriber(5));
    EXPECT_EQ(ModelRes_DoNothing, part.removeSubscriber(5));
}

TEST(ModelPart, OperationsWithoutARootFailCleanly)
{
    ModelLeaf<unsigned char> leaf(nullptr, "leaf");
    unsigned char value = 3;
    EXPECT_EQ(ModelRes_StructureFailed, leaf.set(value, false));
    EXPECT_EQ(ModelRes_StructureFailed, leaf.get(value, false));
    EXPECT_EQ(ModelRes_DoNothing, leaf.upload(false, ModelPartIndex_All));
    EXPECT_EQ(ModelRes_DoNothing, leaf.sendEvent(nullptr, ModelRoot::EvtTyp_Model_Initialize));
}

namespace {
struct Cell : ModelNode {
    Cell(ModelPart* parent, char const* name) : ModelNode(parent, name), value(this, "value") {}
    ModelLeaf<unsigned char> value;
};
} // namespace

TEST(ModelNodeArray, BuildsChildrenInIndexOrder)
{
    ModelNodeArray<Cell, 4> cells(nullptr, "cells", 4);
    std::vector<uint16_t> ids;
    cells.getChildIds(ids);
    EXPECT_EQ((std::vector<uint16_t>{0, 1, 2, 3}), ids);
    EXPECT_EQ(&cells[2], cells.getChildPart(2));
    EXPECT_EQ(16u, cells.getMemorySize(ModelPartIndex_All));

    ModelNodeArray<Cell, 0> none(nullptr, "none", 0);
    EXPECT_EQ(0u, none.getMemorySize(ModelPartIndex_All));
}

namespace {
struct SpacedNames : ModelNode {
    SpacedNames()
        : ModelNode(nullptr, "spaced"), tryComparison(this, "Try Comparison"), level(this, "Level"),
          unnamed(this, "")
    {
        init(image);
    }
    ModelLeaf<unsigned char> tryComparison;
    ModelLeaf<unsigned char> level;
    ModelLeaf<unsigned char> unnamed;
    unsigned char image[12] = {};
};
} // namespace

TEST(ModelNode, TextFormReadsChildNamesWithSpaces)
{
    SpacedNames source, copy;
    source.image[0] = 5;
    source.image[4] = 9;
    source.image[8] = 7;
    std::stringstream text;
    ASSERT_EQ(ModelRes_Success, source.serialize(text, ModelPartIndex_All));
    EXPECT_EQ(std::string("\x01\nTry Comparison\n5\n\x01\nLevel\n9\n\x01\n\n7\n\x00\n", 36), text.str());
    EXPECT_EQ(ModelRes_Success, copy.deserialize(text, ModelPartIndex_All, nullptr, false));
    EXPECT_EQ(0, std::memcmp(source.image, copy.image, sizeof(copy.image)));

    testing::internal::CaptureStderr();
    std::istringstream firstWordOnly(std::string("\x01\nTry\n5\n\x00\n", 10));
    EXPECT_EQ(ModelRes_NoId, copy.deserialize(firstWordOnly, ModelPartIndex_All, nullptr, false));
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("/ name [Try]"));
}

TEST(ModelNode, AnImageHoldsZerosBetweenItsSlicesWhateverItsBufferHeld)
{
    SpacedNames source;
    source.image[0] = 5;
    source.image[4] = 9;
    source.image[8] = 7;
    unsigned char image[12];
    std::memset(image, 0xA5, sizeof image);
    EXPECT_EQ(12u, source.serialize(static_cast<void*>(image), ModelPartIndex_All));
    unsigned char const expected[12] = {5, 0, 0, 0, 9, 0, 0, 0, 7, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(expected, image, sizeof image));
}
