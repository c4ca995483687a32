#include "servers/modelsrv/tests/ModelTestSupport.h"

#include "servers/evtsrv/MemoryHolder.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace ModelSrvTest;

namespace {

constexpr ModelLeavesLimitRecord flagLimits[2] = {{0, 1, 0}, {2, 5, 0}};

class LeafRoot : public ModelRoot {
public:
    explicit LeafRoot(EventPortManager* manager)
        : ModelRoot(manager), byte(this, "byte"), word(this, "word"), flag(this, "flag"),
          flags(this, "flags"), bytes(this, "bytes"), longs(this, "longs"), text(this, "text")
    {
        startAsLocalServer(nullptr, false);
    }

    ModelLeaf<unsigned char> byte;
    ModelLeaf<unsigned short> word;
    ModelLeafLimit<unsigned char, 0, 1> flag;
    ModelLeavesLimit<unsigned char, 2, flagLimits> flags;
    ModelLeaves<unsigned char, 3> bytes;
    ModelLeaves<unsigned int, 2> longs;
    ModelLeafString<8> text;
};

class Leaves : public testing::Test {
protected:
    std::unique_ptr<EventPortManager> manager = makeManager();
    LeafRoot root{manager.get()};
};

} // namespace

TEST_F(Leaves, PlainStepsWrapAroundAtTheWidth)
{
    root.byte.set(255, false);
    EXPECT_EQ(ModelRes_Success, root.byte.inc(false));
    unsigned char value = 9;
    root.byte.get(value, false);
    EXPECT_EQ(0, value);
    --root.byte;
    root.byte.get(value, false);
    EXPECT_EQ(255, value);

    root.bytes.set(0, 2, false);
    root.bytes.dec(2, false);
    root.bytes.get(value, 2, false);
    EXPECT_EQ(255, value);
    EXPECT_EQ(ModelRes_OutOfRange, root.bytes.inc(ModelPartIndex_All, false));
    EXPECT_EQ(ModelRes_OutOfRange, root.bytes.inc(3, false));
}

TEST_F(Leaves, LimitClampsWhileCutRefuses)
{
    std::vector<std::string> log;
    root.flag.subscribe(new RecordingUpdater<unsigned char>(log), false, ModelPartIndex_All);
    EXPECT_EQ(ModelRes_Success, root.flag.set(5, false));
    unsigned char value = 0;
    root.flag.get(value, false);
    EXPECT_EQ(1, value);
    EXPECT_EQ(ModelRes_Success, root.flag.inc(false));
    root.flag.limitPolicy = ModelLimitPolicy_Cut;
    EXPECT_EQ(ModelRes_OutOfRange, root.flag.set(5, false));
    EXPECT_EQ(ModelRes_Success, root.flag.dec(false));
    EXPECT_EQ(ModelRes_Success, root.flag.dec(false));
    root.flag.get(value, false);
    EXPECT_EQ(0, value);
    EXPECT_EQ((std::vector<std::string>{"u:1@65534", "u:0@65534"}), log);

    EXPECT_EQ(ModelRes_Success, root.flags.set(9, 1, false));
    root.flags.get(value, 1, false);
    EXPECT_EQ(5, value);
    EXPECT_EQ(ModelRes_Success, root.flags.inc(1, false));
    root.flags.limitPolicy = ModelLimitPolicy_Cut;
    EXPECT_EQ(ModelRes_OutOfRange, root.flags.set(1, 1, false));
    EXPECT_EQ(ModelRes_OutOfRange, root.flags.set(1, ModelPartIndex_All, false));
    root.flags.currentIndex = 1;
    EXPECT_TRUE(root.flags.minimum(value));
    EXPECT_EQ(2, value);
}

TEST_F(Leaves, ArrayUpdatesGoElementByElementThenUpdaterByUpdater)
{
    std::vector<std::string> log;
    root.bytes.subscribe(new RecordingUpdater<unsigned char>(log, "A"), false, ModelPartIndex_All);
    root.bytes.subscribe(new RecordingUpdater<unsigned char>(log, "B"), false, ModelPartIndex_All);
    unsigned char values[3] = {1, 2, 3};
    root.bytes.update(values, ModelPartIndex_All);
    EXPECT_EQ((std::vector<std::string>{"A:1@0", "B:1@0", "A:2@1", "B:2@1", "A:3@2", "B:3@2"}), log);

    log.clear();
    root.bytes.status |= ModelPartStatus_InProcessUnsubscribe;
    EXPECT_EQ(ModelRes_Success, root.bytes.update(values, 1));
    EXPECT_TRUE(log.empty());
}

TEST_F(Leaves, ElementFormsFollowTheByteOrderAndTheTextWidth)
{
    struct Case {
        unsigned char order;
        unsigned short expected;
    } const cases[] = {{MemoryHolder::ByteOrder_Big, 0x0102}, {MemoryHolder::ByteOrder_Little, 0x0201}};
    for (Case const& c : cases) {
        MemoryHolder holder(c.order, 16);
        unsigned int const at = holder.getCurrentOffset(4);
        holder.getBuffer()[at] = 0x01;
        holder.getBuffer()[at + 1] = 0x02;
        holder.rewind();
        unsigned short value = 0;
        EXPECT_EQ(ModelRes_Success, root.word.decode(holder, &value, ModelPartIndex_All));
        EXPECT_EQ(c.expected, value);
    }

    std::istringstream text("300\n");
    EXPECT_EQ(ModelRes_Success, root.bytes.load(text, false, 0));
    unsigned char value = 0;
    root.bytes.get(value, 0, false);
    EXPECT_EQ(44, value);

    MemoryHolder holder(64);
    root.longs.set(7, 1, false);
    root.longs.save(holder, ModelPartIndex_All);
    EXPECT_EQ(MemoryHolder::Header_Size + 8, holder.getUsedSize());
}

TEST_F(Leaves, TextWithoutANumberLeavesTheValue)
{
    root.byte.set(12, false);
    std::istringstream text("loud\n");
    EXPECT_NE(ModelRes_Success, root.byte.load(text, false, ModelPartIndex_All));
    unsigned char value = 0;
    root.byte.get(value, false);
    EXPECT_EQ(12, value);
}

TEST_F(Leaves, StringFormsKeepTheTextWithinItsCapacity)
{
    char seven[8] = "Strings";
    root.text.setToServer(seven, ModelPartIndex_All, &root, false);
    MemoryHolder holder(64);
    root.text.save(holder, ModelPartIndex_All);
    holder.rewind();
    uint32_t length = 0;
    holder.read(length);
    EXPECT_EQ(8u, length);

    std::ostringstream out;
    root.text.save(out, ModelPartIndex_All);
    EXPECT_EQ("7\nStrings\n", out.str());

    struct Case {
        char const* text;
        char const* stored;
    } const cases[] = {
        {"5\nPiano\n", "Piano"},         {"0\n\n", ""},     {"23\nA very long text indeed\n", "A very "},
        {"9\nTwo\nLines\n", "Two\nLin"}, {"4\n  ab\n", "  ab"}, {"3\n   \n", "   "},
    };
    for (Case const& c : cases) {
        std::istringstream in(c.text);
        EXPECT_EQ(ModelRes_Success, root.text.load(in, false, ModelPartIndex_All)) << c.text;
        EXPECT_STREQ(c.stored, static_cast<char const*>(root.text.memory)) << c.text;
        EXPECT_EQ(std::istream::traits_type::eof(), in.peek()) << c.text;
    }
    // A text shorter than its count, or with no line after the count, is no text.
    for (char const* bad : {"5\nab", "2 ab\n"}) {
        std::istringstream in(bad);
        EXPECT_NE(ModelRes_Success, root.text.load(in, false, ModelPartIndex_All)) << bad;
        EXPECT_STREQ("   ", static_cast<char const*>(root.text.memory)) << bad;
    }

    MemoryHolder tooLong(64);
    tooLong.writeString("far longer than eight", true);
    tooLong.rewind();
    EXPECT_EQ(ModelRes_Success, root.text.load(tooLong, false, ModelPartIndex_All));
    EXPECT_STREQ("far lon", static_cast<char const*>(root.text.memory));

    MemoryHolder truncated(64);
    truncated.write<uint32_t>(40);
    truncated.rewind();
    testing::internal::CaptureStderr();
    EXPECT_NE(ModelRes_Success, root.text.load(truncated, false, ModelPartIndex_All));
    testing::internal::GetCapturedStderr();
    EXPECT_STREQ("far lon", static_cast<char const*>(root.text.memory));
    EXPECT_EQ(8u, root.text.invert(root.text.memory, ModelPartIndex_All));
}

TEST_F(Leaves, StringUpdatersHearEveryChange)
{
    std::vector<std::string> log;
    root.text.subscribe(new RecordingTextUpdater(log), true, ModelPartIndex_All);
    char name[8] = "Organ";
    root.text.setToServer(name, ModelPartIndex_All, &root, false);
    EXPECT_EQ((std::vector<std::string>{"", "Organ"}), log);
}
