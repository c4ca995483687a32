#include "servers/contsrv/clients/ContentsServiceModel.h"
#include "servers/contsrv/clients/tests/ContentServiceFixture.h"

#include <cstring>
#include <sstream>

using namespace ContSrv_vst_kelta_keltb;
using EvtSrv_vst_kelta_keltb::MemoryHolder;

namespace {

using ContentsServiceModelTest = ContentServiceFixture;

_PresetContentInfo preset(uint32_t number, uint32_t favorite, const char* name, const char* file)
{
    _PresetContentInfo info;
    info.number = number;
    info.favoriteFlag = favorite;
    std::strncpy(info.contentName, name, 31);
    std::strncpy(info.fileName, file, 31);
    return info;
}

TEST_F(ContentsServiceModelTest, TreeHasItsChildrenInOrderWithSlotIdsAndVoiceSum)
{
    ContentsServiceModel& model = *server->model();
    std::vector<std::string> names;
    model.getChildNames(names);
    const std::vector<std::string> expected{
        "ClickVoices",       "PresetVoices",         "PresetWavefoms",       "PresetArpeggios",
        "PresetPatterns",    "PresetSongs",          "PresetMultiTemplates", "InitialMultiTemplates",
        "UserMultiTemplates", "UserMasters",         "UserPerformances",     "UserVoices",
        "UserWaveforms",     "UserArpeggios",        "UserPatterns",         "UserSongs",
        "UserRemotes",       "VoiceOffset",          "WorkDirectoryName",    "PresetDirectoryName",
        "StorageDirectoryName", "FirmwareVersion",   "KernelVersion",        "ContentsVersion",
        "IdentifyVersion",   "MessageID",            "FavoriteEditFlag",     "ClavierType"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(model.userVoices.size(), 4 + 2 + 3 + 4);
    EXPECT_EQ(model.userVoices[7].getId(), 7);
    std::vector<std::string> leaves;
    model.userVoices[7].getChildNames(leaves);
    EXPECT_EQ(leaves, (std::vector<std::string>{"ContentName", "FileName", "FavoriteFlag", "ContentNumber",
                                                "RelatedFiles"}));

    // The voice table's size is a 16-bit sum.
    _ContentsSizeTable sizes;
    sizes.normalVoiceCapacity = 0xFFFF;
    sizes.drumVoiceCapacity = 3;
    ContentsServiceModel wrapped(manager.get(), sizes);
    EXPECT_EQ(wrapped.userVoices.size(), 2);
    EXPECT_EQ(wrapped.clickVoices.getElementSum(), 0);
}

TEST_F(ContentsServiceModelTest, PresetElementsTravelAsTextAndAsEventData)
{
    PresetContentsTable& table = server->model()->presetVoices;
    _PresetContentInfo element = preset(0xFFFFFFFF, 3, "Grand", "grand.vce");

    std::ostringstream text;
    table.toStringChild(text, &element, 0);
    EXPECT_EQ(text.str(), "-1\n3\nGrand\ngrand.vce\n");
    _PresetContentInfo read;
    std::istringstream in(text.str());
    table.fromStringChild(in, &read, 0);
    EXPECT_EQ(read.number, 0xFFFFFFFFu);
    EXPECT_STREQ(read.fileName, "grand.vce");

    // A name with a blank does not survive the text form.
    _PresetContentInfo blank = preset(1, 0, "Two Words", "x.vce");
    std::ostringstream blankText;
    table.toStringChild(blankText, &blank, 0);
    std::istringstream blankIn(blankText.str());
    table.fromStringChild(blankIn, &read, 0);
    EXPECT_STREQ(read.contentName, "Two");
    EXPECT_STREQ(read.fileName, "Words");

    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    table.encodeChild(holder, &element);
    EXPECT_EQ(holder.getPosition() - MemoryHolder::Header_Size, 4u + 4 + 4 + 32 + 4 + 32);
    holder.rewind();
    _PresetContentInfo decoded;
    ASSERT_EQ(table.decodeChild(holder, &decoded), ContRes_Success);
    EXPECT_EQ(std::memcmp(&decoded, &element, sizeof element), 0);

    // A length beyond the field keeps 31 characters; one beyond the data fails.
    MemoryHolder longName(MemoryHolder::PayloadSize_Default);
    longName.write(7u);
    longName.write(0u);
    longName.write(40u);
    longName.writeBytes(std::string(40, 'n').data(), 40);
    longName.write(4u);
    longName.writeBytes("file", 4);
    longName.rewind();
    ASSERT_EQ(table.decodeChild(longName, &decoded), ContRes_Success);
    EXPECT_EQ(std::string(decoded.contentName), std::string(31, 'n'));
    EXPECT_STREQ(decoded.fileName, "file");
    MemoryHolder cut(MemoryHolder::PayloadSize_Default);
    cut.write(7u);
    cut.write(0u);
    cut.write(500u);
    cut.rewind();
    EXPECT_NE(table.decodeChild(cut, &decoded), ContRes_Success);
}

TEST_F(ContentsServiceModelTest, ClavierTypeIsClampedToOne)
{
    EXPECT_EQ(server->setClavierType(5), ContRes_Success);
    uint8_t type = 0;
    server->getClavierType(type);
    EXPECT_EQ(type, 1);
}

} // namespace
