#include "servers/modelsrv/tests/ModelTestSupport.h"

#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/MemoryHolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

using namespace ModelSrvTest;
using EvtSrv_vst_kelta_keltb::EvtRes_UnknownError;

namespace {

class ServedTree : public testing::Test {
protected:
    void SetUp() override
    {
        server.startAsLocalServer("Sample", false);
        other.startAsLocalServer("Other", false);
    }

    // Fills the server's tree with distinct values.
    void fill()
    {
        server.level.set(200, false);
        for (uint16_t i = 0; i < 3; ++i)
            server.values.set(static_cast<unsigned short>(0x1234 + i), i, false);
        char text[8] = "Piano";
        server.title.setToServer(text, ModelPartIndex_All, &server, false);
        server.count.set(0xA1B2C3D4u, false);
    }

    bool sameImages()
    {
        uint32_t const size = server.getMemorySize(ModelPartIndex_All);
        return size == other.getMemorySize(ModelPartIndex_All) &&
               std::memcmp(server.getMemory(ModelPartIndex_All), other.getMemory(ModelPartIndex_All), size) ==
                   0;
    }

    std::unique_ptr<EventPortManager> manager = makeManager();
    SampleRoot server{manager.get()};
    SampleRoot other{manager.get()};
};

} // namespace

TEST_F(ServedTree, SetIsCorrectedComparedCopiedAndAnnounced)
{
    std::vector<std::string> log;
    server.level.subscribe(new RecordingUpdater<unsigned char>(log), false, ModelPartIndex_All);
    EXPECT_EQ(ModelRes_Success, server.level.set(7, false));
    EXPECT_EQ(ModelRes_Success, server.level.set(7, false));
    EXPECT_EQ(ModelRes_Success, server.level.set(7, true));
    unsigned char value = 0;
    EXPECT_EQ(ModelRes_Success, server.level.get(value, false));
    EXPECT_EQ(7, value);
    EXPECT_EQ((std::vector<std::string>{"u:7@65534", "u:7@65534"}), log);
    EXPECT_TRUE(server.level.hasSubscriber(SubscriberId_Server));
}

TEST_F(ServedTree, EveryTransferFormRoundTrips)
{
    fill();

    uint32_t size = 0;
    void* image = server.createMemoryImage(size, nullptr, ModelPartIndex_All);
    EXPECT_EQ(server.getMemorySize(ModelPartIndex_All), size);
    other.setMemoryImage(image, size, false, ModelPartIndex_All);
    ModelPart::destroyMemoryImage(image);
    EXPECT_TRUE(sameImages());

    other.setMemoryImage(std::vector<unsigned char>(size, 0).data(), size, false, ModelPartIndex_All);
    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    EXPECT_EQ(ModelRes_Success, server.save(holder, ModelPartIndex_All));
    EXPECT_EQ(ModelRes_Success, other.load(holder, false, ModelPartIndex_All));
    EXPECT_TRUE(sameImages());

    other.setMemoryImage(std::vector<unsigned char>(size, 0).data(), size, false, ModelPartIndex_All);
    std::stringstream text;
    EXPECT_EQ(ModelRes_Success, server.save(text, ModelPartIndex_All));
    EXPECT_EQ(ModelRes_Success, other.load(text, false, ModelPartIndex_All));
    EXPECT_TRUE(sameImages());
}

TEST_F(ServedTree, ElementImagesOfANodeHoldExactlyTheirSize)
{
    // Element 1 of the root: the plain leaves whole, values[1], and nothing
    // of an array that has no such element.
    fill();
    for (uint16_t idx : {uint16_t{0}, uint16_t{1}, uint16_t{2}, uint16_t{3}, ModelPartIndex_All}) {
        SCOPED_TRACE(idx);
        uint32_t size = 0;
        void* image = server.createMemoryImage(size, nullptr, idx);
        ASSERT_EQ(server.getMemorySize(idx), size);
        // Exact-size copies: a form that covers more than the size overruns them.
        std::vector<unsigned char> exact(static_cast<unsigned char*>(image),
                                         static_cast<unsigned char*>(image) + size);
        ModelPart::destroyMemoryImage(image);
        EXPECT_EQ(size, server.invertMemoryImageEndian(exact.data(), idx));
        EXPECT_EQ(size, server.invertMemoryImageEndian(exact.data(), idx));

        SampleRoot blank(manager.get());
        blank.startAsLocalServer("Blank", false);
        blank.setMemoryImage(exact.data(), size, false, idx);
        unsigned char level = 0;
        blank.level.get(level, false);
        EXPECT_EQ(200, level);
        for (uint16_t i = 0; i < 3; ++i) {
            unsigned short value = 0;
            blank.values.get(value, i, false);
            EXPECT_EQ(idx == i || idx == ModelPartIndex_All ? 0x1234 + i : 0, value) << i;
        }
    }
}

TEST_F(ServedTree, MemoryEventsForAnElementCarryOnlyThatElement)
{
    fill();
    uint16_t const idx = 0;
    uint32_t const size = server.getMemorySize(idx);

    MemoryHolder request(64);
    server.setChildPart(&server, request);
    request.write<uint16_t>(idx);
    request.rewind();
    MemoryHolder reply(0);
    ASSERT_EQ(ModelRes_Success,
              server.receiveMain("peer", ModelRoot::EvtTyp_Model_SerializeToMemory, &request, &reply));
    reply.rewind();
    uint32_t replied = 0;
    ASSERT_TRUE(reply.read(replied));
    EXPECT_EQ(size, replied);
    EXPECT_EQ(MemoryHolder::Header_Size + 4 + roundUpTo4(size), reply.getUsedSize());
    std::vector<unsigned char> bytes(size);
    ASSERT_TRUE(reply.readBytes(bytes.data(), size));

    MemoryHolder set(64);
    other.setChildPart(&other, set);
    set.write<uint32_t>(size);
    set.write<uint16_t>(idx);
    set.write<uint8_t>(0);
    set.writeBytes(bytes.data(), size);
    set.rewind();
    EXPECT_EQ(ModelRes_Success,
              other.receiveMain("peer", ModelRoot::EvtTyp_Model_DeserializeFromMemory, &set, nullptr));
    unsigned short first = 0;
    unsigned short second = 0;
    other.values.get(first, 0, false);
    other.values.get(second, 1, false);
    EXPECT_EQ(0x1234, first);
    EXPECT_EQ(0, second);

    // An element that no part of the node has cannot be served.
    MemoryHolder beyond(64);
    server.setChildPart(&server.values, beyond);
    beyond.write<uint16_t>(3);
    beyond.rewind();
    MemoryHolder empty(0);
    EXPECT_EQ(ModelRes_OutOfRange,
              server.receiveMain("peer", ModelRoot::EvtTyp_Model_SerializeToMemory, &beyond, &empty));
    EXPECT_EQ(MemoryHolder::Header_Size, empty.getUsedSize());
}

TEST_F(ServedTree, BlankTextsKeepTheirPlaceInTheTextForm)
{
    char blank[8] = "   ";
    server.title.setToServer(blank, ModelPartIndex_All, &server, false);
    server.count.set(77, false);
    std::stringstream text;
    ASSERT_EQ(ModelRes_Success, server.save(text, ModelPartIndex_All));
    EXPECT_EQ(ModelRes_Success, other.load(text, false, ModelPartIndex_All));
    EXPECT_STREQ("   ", static_cast<char const*>(other.title.memory));
    unsigned int count = 0;
    other.count.get(count, false);
    EXPECT_EQ(77u, count);
}

TEST_F(ServedTree, TextFormNamesChildrenAndEndsWithTheVoidTag)
{
    server.values.set(64, 1, false);
    std::ostringstream text;
    server.values.save(text, ModelPartIndex_All);
    EXPECT_EQ("0\n64\n0\n", text.str());
    std::ostringstream node;
    server.group.save(node, ModelPartIndex_All);
    EXPECT_EQ(std::string("\x01\ncount\n0\n\x00\n", 12), node.str());
}

TEST_F(ServedTree, BadNodeDataIsRefused)
{
    testing::internal::CaptureStderr();
    std::istringstream unknownName(std::string("\x01\nnobody\n0\n\x00\n", 13));
    EXPECT_EQ(ModelRes_NoId, server.group.load(unknownName, false, ModelPartIndex_All));
    std::istringstream badTag(std::string("\x07\n", 2));
    EXPECT_EQ(ModelRes_UnknownError, server.group.load(badTag, false, ModelPartIndex_All));
    std::istringstream missingChild(std::string("\x00\n", 2));
    EXPECT_EQ(ModelRes_StructureFailed, server.group.load(missingChild, false, ModelPartIndex_All));

    MemoryHolder unknownId(64);
    unknownId.write<uint16_t>(9);
    EXPECT_EQ(ModelRes_NoId, server.group.load(unknownId, false, ModelPartIndex_All));
    std::string const errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, errors.find("don't have a child part. / name [nobody]"));
    EXPECT_NE(std::string::npos, errors.find("can't understand a part tag. / type [7]"));
    EXPECT_NE(std::string::npos, errors.find("don't have a child part. / id [9]"));

    // Without the terminator the reading ends with the data.
    MemoryHolder noTerminator(64);
    noTerminator.write<uint16_t>(0);
    noTerminator.write<uint32_t>(77);
    EXPECT_EQ(ModelRes_Success, server.group.load(noTerminator, false, ModelPartIndex_All));
    unsigned int count = 0;
    server.count.get(count, false);
    EXPECT_EQ(77u, count);
}

TEST_F(ServedTree, ALoadThatFailsChangesAndAnnouncesNothing)
{
    fill();
    std::vector<std::string> log;
    other.level.subscribe(new RecordingUpdater<unsigned char>(log), false, ModelPartIndex_All);
    other.count.subscribe(new RecordingUpdater<unsigned int>(log), false, ModelPartIndex_All);
    log.clear();
    uint32_t const size = other.getMemorySize(ModelPartIndex_All);
    std::vector<unsigned char> before(size);
    std::memcpy(before.data(), other.getMemory(ModelPartIndex_All), size);

    // Every value but the last is good: text and binary forms alike.
    std::stringstream text;
    ASSERT_EQ(ModelRes_Success, server.save(text, ModelPartIndex_All));
    std::string bad = text.str();
    bad.replace(bad.rfind("2712847316"), 10, "loud");
    std::istringstream badText(bad);
    EXPECT_NE(ModelRes_Success, other.load(badText, false, ModelPartIndex_All));

    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    ASSERT_EQ(ModelRes_Success, server.save(holder, ModelPartIndex_All));
    MemoryHolder cut(MemoryHolder::PayloadSize_Default);
    cut.writeBytes(holder.getBuffer() + MemoryHolder::Header_Size, holder.getUsedSize() - MemoryHolder::Header_Size - 12);
    testing::internal::CaptureStderr();
    EXPECT_NE(ModelRes_Success, other.load(cut, false, ModelPartIndex_All));
    testing::internal::GetCapturedStderr();

    EXPECT_EQ(0, std::memcmp(before.data(), other.getMemory(ModelPartIndex_All), size));
    EXPECT_TRUE(log.empty());

    // The same texts whole load and announce as before.
    std::istringstream goodText(text.str());
    EXPECT_EQ(ModelRes_Success, other.load(goodText, false, ModelPartIndex_All));
    EXPECT_TRUE(sameImages());
    EXPECT_EQ((std::vector<std::string>{"u:200@65534", "u:2712847316@65534"}), log);
}

namespace {

// Stands for an updater whose work changes what the rest of a load's input
// means: once a new level is announced, the input can no longer be read.
class InputSpoilingUpdater : public ModelUpdater<unsigned char> {
public:
    explicit InputSpoilingUpdater(std::istream& input) : m_input(input) {}
    void update(ModelPart*, unsigned char const&, uint16_t) override { m_input.setstate(std::ios::failbit); }

private:
    std::istream& m_input;
};

} // namespace

TEST_F(ServedTree, ALoadThatFailsOnlyWhenTakenInPutsBackWhatItTook)
{
    fill();
    std::stringstream text;
    ASSERT_EQ(ModelRes_Success, server.save(text, ModelPartIndex_All));
    std::istringstream input(text.str());
    std::vector<std::string> log;
    other.level.subscribe(new InputSpoilingUpdater(input), false, ModelPartIndex_All);
    other.level.subscribe(new RecordingUpdater<unsigned char>(log), false, ModelPartIndex_All);
    unsigned char level = 0;
    other.level.get(level, false);
    log.clear();

    EXPECT_NE(ModelRes_Success, other.load(input, false, ModelPartIndex_All));
    unsigned char after = 0;
    other.level.get(after, false);
    EXPECT_EQ(level, after);
    // The change and its undoing were both announced.
    EXPECT_EQ((std::vector<std::string>{"u:200@65534", "u:" + std::to_string(level) + "@65534"}), log);
}

TEST_F(ServedTree, PathsAreResolvedAndWrittenSlotBySlot)
{
    MemoryHolder holder(64);
    server.setChildPart(&server.count, holder);
    ASSERT_EQ(MemoryHolder::Header_Size + 12, holder.getUsedSize());
    holder.rewind();
    EXPECT_EQ(&server.count, server.getChildPart(holder));

    MemoryHolder rootPath(64);
    server.setChildPart(&server, rootPath);
    rootPath.rewind();
    EXPECT_EQ(&server, server.getChildPart(rootPath));
}

TEST_F(ServedTree, DispatchRefusesUnknownTypesAndBrokenPaths)
{
    MemoryHolder event(64);
    server.setChildPart(&server.level, event);
    event.rewind();
    EXPECT_EQ(EvtRes_UnknownError, server.receiveMain("peer", 18, &event, nullptr));

    MemoryHolder broken(64);
    broken.write<uint16_t>(42);
    broken.write<uint16_t>(ModelPartId_Void);
    broken.rewind();
    testing::internal::CaptureStderr();
    EXPECT_EQ(ModelRes_StructureFailed,
              server.receiveMain("peer", ModelRoot::EvtTyp_Model_Set, &broken, nullptr));
    EXPECT_NE(std::string::npos,
              testing::internal::GetCapturedStderr().find("can't get child part! / event[10]"));
}

TEST_F(ServedTree, EventsWithBadIndexesOrCountsWriteNothing)
{
    fill();
    uint32_t const size = server.getMemorySize(ModelPartIndex_All);
    std::vector<unsigned char> before(size);
    std::memcpy(before.data(), server.getMemory(ModelPartIndex_All), size);

    MemoryHolder set(64);
    server.setChildPart(&server.values, set);
    set.write<uint16_t>(7);
    set.write<uint8_t>(1);
    set.write<uint16_t>(0xFFFF);
    set.rewind();
    EXPECT_EQ(ModelRes_OutOfRange, server.receiveMain("peer", ModelRoot::EvtTyp_Model_Set, &set, nullptr));

    MemoryHolder shortImage(64);
    server.setChildPart(&server.values, shortImage);
    shortImage.write<uint32_t>(2);
    shortImage.write<uint16_t>(ModelPartIndex_All);
    shortImage.write<uint8_t>(1);
    shortImage.write<uint16_t>(0xFFFF);
    shortImage.rewind();
    EXPECT_EQ(ModelRes_OutOfRange, server.receiveMain("peer", ModelRoot::EvtTyp_Model_DeserializeFromMemory,
                                                      &shortImage, nullptr));

    MemoryHolder truncated(64);
    server.setChildPart(&server.count, truncated);
    truncated.write<uint16_t>(ModelPartIndex_All);
    truncated.write<uint8_t>(1);
    truncated.rewind();
    testing::internal::CaptureStderr();
    EXPECT_NE(ModelRes_Success, server.receiveMain("peer", ModelRoot::EvtTyp_Model_Set, &truncated, nullptr));
    testing::internal::GetCapturedStderr();

    EXPECT_EQ(0, std::memcmp(before.data(), server.getMemory(ModelPartIndex_All), size));
    unsigned short value = 0;
    EXPECT_EQ(ModelRes_OutOfRange, server.values.get(value, 3, false));
    EXPECT_EQ(ModelRes_OutOfRange, server.values.set(1, 3, false));
    EXPECT_EQ(nullptr, server.values.getMemory(3));
}

TEST_F(ServedTree, ClientProxyIsTheServedRootWithACount)
{
    auto* served = new SampleRoot(manager.get());
    served->startAsLocalServer("Counted", false);
    EXPECT_EQ(nullptr, ModelRoot::getModelClientProxy(manager.get(), "Nobody"));
    ModelRoot* proxy = ModelRoot::getModelClientProxy(manager.get(), "Counted");
    ASSERT_EQ(served, proxy);
    ModelRoot::releaseModel(proxy);
    EXPECT_TRUE(served->isServer());
    ModelRoot::releaseModel(served);
    EXPECT_EQ(nullptr, ModelRoot::getModelClientProxy(manager.get(), "Counted"));
}

TEST_F(ServedTree, StopReportsWhatItDid)
{
    EXPECT_EQ(ModelRes_Success, server.stop(true));
    EXPECT_EQ(nullptr, server.level.memory);
    EXPECT_EQ(ModelRes_DoNothing, server.stop(true));
}

TEST_F(ServedTree, LocalClientKeepsItsOwnImage)
{
    SampleRoot local(manager.get());
    local.startAsLocalClient(false);
    std::vector<std::string> log;
    local.level.subscribe(new RecordingUpdater<unsigned char>(log), false, ModelPartIndex_All);
    EXPECT_EQ(ModelRes_Success, local.level.set(9, false));
    unsigned char value = 0;
    local.level.get(value, false);
    EXPECT_EQ(9, value);
    EXPECT_EQ((std::vector<std::string>{"u:9@65534"}), log);
}
