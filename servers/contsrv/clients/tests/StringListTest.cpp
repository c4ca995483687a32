#include "servers/contsrv/clients/Interface.h"

#include <gtest/gtest.h>

using namespace ContSrv_vst_kelta_keltb;
using EvtSrv_vst_kelta_keltb::MemoryHolder;

namespace {

TEST(StringListTest, EncodesCountsPaddingAndEndMark)
{
    MemoryHolder buffer(MemoryHolder::PayloadSize_Default);
    Interface::encodeStringList(buffer, {"abcde", "", "never"});
    // "abcde" padded to 8, then the empty string ends the list.
    const unsigned char* payload = buffer.getBuffer() + MemoryHolder::Header_Size;
    EXPECT_EQ(payload[0], 5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(payload + 4), 5), "abcde");
    EXPECT_EQ(payload[12], 0);

    buffer.rewind();
    std::vector<std::string> list{"old"};
    Interface::decodeStringList(buffer, list);
    EXPECT_EQ(list, (std::vector<std::string>{"old", "abcde"}));
}

TEST(StringListTest, EmptyListAndBigEndianSender)
{
    MemoryHolder empty(MemoryHolder::PayloadSize_Default);
    Interface::encodeStringList(empty, {});
    EXPECT_EQ(empty.getUsedSize(), MemoryHolder::Header_Size + 4);
    empty.rewind();
    std::vector<std::string> list;
    Interface::decodeStringList(empty, list);
    EXPECT_TRUE(list.empty());

    MemoryHolder big(MemoryHolder::ByteOrder_Big, MemoryHolder::PayloadSize_Default);
    const unsigned char bytes[] = {0, 0, 0, 2, 'h', 'i', 0, 0, 0, 0, 0, 0};
    big.writeBytes(bytes, sizeof bytes);
    big.rewind();
    Interface::decodeStringList(big, list);
    EXPECT_EQ(list, (std::vector<std::string>{"hi"}));
}

TEST(StringListTest, DecodingStopsAtTheEndOfTheData)
{
    MemoryHolder truncated(MemoryHolder::PayloadSize_Default);
    truncated.writeString("abc", false);
    truncated.write<uint32_t>(1000);
    truncated.rewind();
    std::vector<std::string> list;
    Interface::decodeStringList(truncated, list);
    EXPECT_EQ(list, (std::vector<std::string>{"abc"}));
}

} // namespace
