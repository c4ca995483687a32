/*
 * Checks that a preset index file registered as fixed bytes is parsed once and its image shared,
 * while the tables filled from it stay separate. indexBytes makes a real index file, the tests
 * register its bytes under one or more paths, and rows turns images and tables into lines that
 * compare directly. The first test works on a PresetIndexImages of its own, while the two servers
 * of the fixture go through the one for the whole process. The byte vectors must outlive their
 * registration, as fixed bytes are recognised by their address.
 */
#include "servers/contsrv/server/PresetIndexImages.h"

#include "servers/contsrv/formats/Configuration.h"
#include "servers/contsrv/server/tests/ServerFixture.h"

#include <cstring>
#include <string>
#include <vector>

using namespace ServerTest;

namespace {

// The bytes of an index file that holds `records`.
std::vector<unsigned char> indexBytes(std::vector<_ContentInfo> records)
{
    // Writing through Configuration gives the bytes the real format. The scratch path is removed
    // afterwards, so only the returned copy remains.
    const std::string scratch = "/preset-images-scratch/voice.cfg";
    Configuration_vst_kelta_keltb(scratch.c_str(), OpenMode_Write, &records).setContentInfo(nullptr);
    File file(scratch.c_str(), OpenMode_Read, false);
    std::vector<unsigned char> bytes(file.length());
    file.fread(bytes.data(), bytes.size());
    File::remove(scratch.c_str());
    return bytes;
}

// The second name is 40 characters long and shows the cut to 31 in a table element's contentName,
// which PresetRows expects.
const std::vector<_ContentInfo> Presets = {
    {0x3F0000, "Grand", "grand.vce", 1, {}},
    {0x3F0001, "A name well beyond thirty-one characters", "strings.vce", 0, {}},
    {0x3F0002, "Pad", "pad.vce", 0, {}},
};

// Numbers and names of an image or table, as "number name file" lines.
std::vector<std::string> rows(const PresetTableImage& image)
{
    std::vector<std::string> lines;
    for (const _PresetContentInfo& element : image)
        lines.push_back(std::to_string(element.number) + " " + element.contentName + " " + element.fileName);
    return lines;
}

// Copies the elements out by index and hands them to the overload above, so a table and an image
// with the same contents give equal lines.
std::vector<std::string> rows(PresetContentsTable& table)
{
    PresetTableImage image(table.getElementSum());
    for (uint16_t i = 0; i < table.getElementSum(); ++i)
        table.get(image[i], i, false);
    return rows(image);
}

const std::vector<std::string> PresetRows = {
    std::to_string(0x3F0000) + " Grand grand.vce",
    std::to_string(0x3F0001) + " A name well beyond thirty-one c strings.vce",
    std::to_string(0x3F0002) + " Pad pad.vce",
};

TEST(PresetIndexImagesTest, RegisteredBytesAreReadOnceForEveryPathThatHoldsThem)
{
    PresetIndexImages images;
    std::vector<unsigned char> bytes = indexBytes(Presets);
    File::setFixedFile("/preset-images/a/voice.cfg", bytes.data(), bytes.size());
    File::setFixedFile("/preset-images/b/voice.cfg", bytes.data(), bytes.size());
    File::setFile("/preset-images/owned/voice.cfg", bytes.data(), bytes.size());

    // The checks on sharing compare pointers, not contents: an equal pointer means that the path
    // was served without another parse.
    const auto first = images.image("/preset-images/a/voice.cfg");
    EXPECT_EQ(rows(*first), PresetRows);
    EXPECT_EQ((*first)[0].favoriteFlag, 1u);
    EXPECT_EQ(images.image("/preset-images/b/voice.cfg"), first) << "the same bytes below another path";

    // A writable file may change under its path: it is read for each call.
    const auto owned = images.image("/preset-images/owned/voice.cfg");
    EXPECT_EQ(rows(*owned), PresetRows);
    EXPECT_NE(owned, first);
    EXPECT_NE(images.image("/preset-images/owned/voice.cfg"), owned);

    // Once no path holds the bytes, whatever is registered at their address
    // later is read anew, even with the same size.
    File::remove("/preset-images/*");
    // Only a number changes, so the new index has the same length. Copied over the old bytes, it
    // leaves address and size equal but the contents different: an image still kept under address
    // and size would give 0x3F0002 instead of 0x3F0007.
    std::vector<_ContentInfo> renumbered = Presets;
    renumbered[2].number = 0x3F0007;
    const std::vector<unsigned char> other = indexBytes(renumbered);
    ASSERT_EQ(other.size(), bytes.size());
    std::memcpy(bytes.data(), other.data(), bytes.size());
    File::setFixedFile("/preset-images/a/voice.cfg", bytes.data(), bytes.size());
    const auto again = images.image("/preset-images/a/voice.cfg");
    ASSERT_EQ(again->size(), 3u);
    EXPECT_EQ((*again)[2].number, 0x3F0007u);
    EXPECT_EQ((*first)[2].number, 0x3F0002u) << "an image handed out never changes";

    // Bytes that are no index file give an empty image, and nothing is kept.
    const std::string junk = "not an index file";
    File::setFixedFile("/preset-images/junk.cfg", reinterpret_cast<const unsigned char*>(junk.data()),
                       junk.size());
    // A failed reading gives an empty image and not a null pointer, so the result can be
    // dereferenced without a check.
    EXPECT_TRUE(images.image("/preset-images/junk.cfg")->empty());
    EXPECT_TRUE(images.image("/preset-images/missing.cfg")->empty());
    File::remove("/preset-images/*");
}

// Two content servers of one process over the same preset bytes, each below
// a base of its own, as two editor instances start.
class TwoServersOverOnePresetSet : public testing::Test {
protected:
    // The preset bytes are registered before the server is made, because the test reads the preset
    // tables with no load step in between.
    void SetUp() override
    {
        for (Instance& instance : instances) {
            instance.base = makeScratchBase("contsrv-presets");
            ASSERT_FALSE(instance.base.empty());
            File::setFixedFile(presetPath(instance).c_str(), bytes.data(), bytes.size());
            instance.manager = makeLocalManager();
            instance.server = std::make_unique<TestServer>(instance.manager.get(), instance.base);
        }
    }

    void TearDown() override
    {
        // The server goes first, while its manager and its files are still there; the registered
        // paths and the directory follow.
        for (Instance& instance : instances) {
            instance.server.reset();
            File::remove((instance.base + "*").c_str());
            std::filesystem::remove_all(instance.base);
        }
    }

    struct Instance {
        std::string base;
        std::unique_ptr<EventPortManager> manager;
        std::unique_ptr<TestServer> server;
    };

    static std::string presetPath(const Instance& instance) { return instance.base + "/contents/voice.cfg"; }

    // Both preset paths refer to this one buffer. As it is declared before the instances, it is
    // also destroyed after them.
    const std::vector<unsigned char> bytes = indexBytes(Presets);
    Instance instances[2];
};

TEST_F(TwoServersOverOnePresetSet, EachTakesTheSharedImageIntoATableOfItsOwn)
{
    TestServer& first = *instances[0].server;
    TestServer& second = *instances[1].server;
    EXPECT_EQ(rows(first.model()->presetVoices), PresetRows);
    EXPECT_EQ(rows(second.model()->presetVoices), PresetRows);
    const auto shared = PresetIndexImages::process().image(presetPath(instances[0]));
    EXPECT_EQ(PresetIndexImages::process().image(presetPath(instances[1])), shared);

    // One instance's change stays in its own table.
    _PresetContentInfo renamed = (*shared)[1];
    // renamed is a copy of the element, so writing to it leaves the shared image alone; set then
    // puts it at index 1 of the first server's table.
    std::strcpy(renamed.contentName, "Renamed");
    first.model()->presetVoices.set(renamed, 1, false);
    EXPECT_STREQ(rows(first.model()->presetVoices)[1].c_str(),
                 (std::to_string(0x3F0001) + " Renamed strings.vce").c_str());
    EXPECT_EQ(rows(second.model()->presetVoices), PresetRows);
    EXPECT_EQ(rows(*shared), PresetRows);
}

} // namespace
