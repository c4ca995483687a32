#include "servers/modelsrv/tests/ModelTestSupport.h"

#include "servers/modelsrv/ModelNodeVector.h"
#include "servers/modelsrv/ModelPoolOffsets.h"

#include "servers/evtsrv/MemoryHolder.h"
#include "servers/evtsrv/MemoryPool.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace ModelSrvTest;
using EvtSrv_vst_kelta_keltb::MemoryPool;

namespace {

using Name = ModelLeafString<32>;

class ChildLog : public ModelUpdater<Name> {
public:
    explicit ChildLog(std::vector<std::string>& log) : m_log(log) {}
    void postIncrease(ModelPart*, uint16_t id) override { m_log.push_back("+" + std::to_string(id)); }
    void preDecrease(ModelPart*, uint16_t id) override { m_log.push_back("-" + std::to_string(id)); }

private:
    std::vector<std::string>& m_log;
};

class VectorRoot : public ModelRoot {
public:
    explicit VectorRoot(EventPortManager* manager) : ModelRoot(manager), files(this, "files") {}
    ModelNodeVector<Name> files;
};

std::vector<uint16_t> idsOf(ModelPart& part)
{
    std::vector<uint16_t> ids;
    part.getChildIds(ids);
    return ids;
}

class ServedVector : public testing::Test {
protected:
    void SetUp() override
    {
        root.startAsServer("Files", true, MemoryPool::HeapMemory());
        root.files.subscribe(new ChildLog(log), false, ModelPartIndex_All);
    }

    std::vector<std::string> log;
    std::unique_ptr<EventPortManager> manager = makeManager();
    VectorRoot root{manager.get()};
};

} // namespace

TEST_F(ServedVector, AddingOrDroppingAChildCountsAsAChange)
{
    uint64_t before = root.changeCount();
    const uint16_t id = root.files.increaseChild();
    EXPECT_NE(root.changeCount(), before);
    before = root.changeCount();
    EXPECT_EQ(ModelRes_Success, root.files.decreaseChild(id));
    EXPECT_NE(root.changeCount(), before);
    before = root.changeCount();
    EXPECT_EQ(ModelRes_DoNothing, root.files.decreaseChild(id));
    EXPECT_EQ(root.changeCount(), before);
}

TEST_F(ServedVector, ChildrenTakePoolBlocksAndIdsAreNotReused)
{
    EXPECT_EQ(0, root.files.increaseChild());
    EXPECT_EQ(1, root.files.increaseChild());
    EXPECT_EQ(ModelRes_Success, root.files.decreaseChild(0));
    EXPECT_EQ(ModelRes_DoNothing, root.files.decreaseChild(0));
    EXPECT_EQ(2, root.files.increaseChild());
    EXPECT_EQ((std::vector<uint16_t>{1, 2}), idsOf(root.files));
    EXPECT_EQ((std::vector<std::string>{"+0", "+1", "-0", "+2"}), log);

    ModelPart* child = root.files[2];
    ASSERT_NE(nullptr, child);
    ASSERT_NE(nullptr, child->memory);
    unsigned long const offset = poolOffsetOf(root.getMemoryPool(), child->memory);
    EXPECT_NE(PoolOffset_Invalid, offset);
    EXPECT_EQ(nullptr, poolBlockAt(root.getMemoryPool(), root.getMemoryPool()->getLimit() - 8, 32));
    EXPECT_EQ(nullptr, poolBlockAt(root.getMemoryPool(), PoolOffset_Invalid, 32));
}

TEST_F(ServedVector, ReadingAddsListedAndRemovesUnlistedChildren)
{
    root.files.increaseChild();
    root.files.increaseChild();
    root.files.increaseChild();
    root.files.decreaseChild(0);
    log.clear();

    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    char const* texts[] = {"five", "two"};
    uint16_t const ids[] = {5, 2};
    for (int i = 0; i < 2; ++i) {
        holder.write<uint16_t>(ids[i]);
        char text[32] = {};
        std::strcpy(text, texts[i]);
        root.files[1]->encode(holder, text, ModelPartIndex_All);
    }
    holder.write<uint16_t>(ModelPartId_Void);
    EXPECT_EQ(ModelRes_Success, root.files.load(holder, false, ModelPartIndex_All));
    EXPECT_EQ((std::vector<uint16_t>{2, 5}), idsOf(root.files));
    EXPECT_STREQ("five", static_cast<char const*>(root.files[5]->memory));
    EXPECT_STREQ("two", static_cast<char const*>(root.files[2]->memory));
    EXPECT_EQ((std::vector<std::string>{"+5", "-1"}), log);
    EXPECT_EQ(6, root.files.increaseChild());

    std::istringstream text(std::string("\x01\nany\n1\na\n\x01\nother\n1\nb\n\x00\n", 24));
    EXPECT_EQ(ModelRes_Success, root.files.load(text, false, ModelPartIndex_All));
    EXPECT_EQ((std::vector<uint16_t>{7, 8}), idsOf(root.files));

    testing::internal::CaptureStderr();
    std::istringstream badTag(std::string("\x05\n", 2));
    EXPECT_EQ(ModelRes_UnknownError, root.files.load(badTag, false, ModelPartIndex_All));
    EXPECT_NE(std::string::npos,
              testing::internal::GetCapturedStderr().find("can't understand a part tag. / type [5]"));
}

TEST_F(ServedVector, ClientsMirrorTheChildren)
{
    root.files.increaseChild();
    root.files.increaseChild();
    std::vector<std::string> clientLog;
    VectorRoot client(manager.get());
    client.files.subscribe(new ChildLog(clientLog), false, ModelPartIndex_All);
    ASSERT_EQ(ModelRes_Success, client.startAsClient("Files", ModelRoot::CachePeriod_Stop, 0));
    EXPECT_EQ((std::vector<uint16_t>{0, 1}), idsOf(client.files));

    EXPECT_EQ(2, client.files.increaseChild());
    EXPECT_EQ((std::vector<uint16_t>{0, 1, 2}), idsOf(root.files));
    EXPECT_EQ((std::vector<uint16_t>{0, 1, 2}), idsOf(client.files));

    EXPECT_EQ(ModelRes_Success, client.files.decreaseChild(0));
    EXPECT_EQ((std::vector<uint16_t>{1, 2}), idsOf(root.files));
    EXPECT_EQ((std::vector<uint16_t>{1, 2}), idsOf(client.files));
    EXPECT_EQ((std::vector<std::string>{"+0", "+1", "+2", "-0"}), clientLog);
}

TEST_F(ServedVector, DestructionTellsTheUpdatersOfEveryChild)
{
    {
        VectorRoot other(manager.get());
        other.startAsLocalServer("Other", true);
        other.files.subscribe(new ChildLog(log), false, ModelPartIndex_All);
        other.files.increaseChild();
        other.files.increaseChild();
        log.clear();
    }
    EXPECT_EQ((std::vector<std::string>{"-1", "-0"}), log);
}
