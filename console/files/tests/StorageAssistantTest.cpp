/*
 * Checks that an editor image brings back the whole state it was written from, and that a refused
 * image leaves the present state alone. The state lies in three places: the model parts, the
 * voices in the content store and the fake bridge, which holds favourites, received blocks and the
 * saved set of the other mode. Tests set these, write an image, change them and read the image
 * back. Distinct fill bytes and edit steps show which state a value came from.
 */
#include "console/files/tests/StorageFixture.h"

#include "model/bda/ReceivedBlocks.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/Data.h"
#include "servers/contsrv/project/ProjectFile.h"

#include <list>
#include <set>
#include <string>

using namespace StorageTest;
using namespace ContSrv_vst_kelta_keltb;

namespace {

class StorageAssistantTest : public StorageFixture {
protected:
    // The types an image holds entries of.
    std::set<uint32_t> typesIn(const FileImage& image)
    {
        // The data is made with the size of the image, so its payload has room for the copy. No
        // host is passed, because only the table is looked at.
        Data data(OpenMode_Read, static_cast<uint32_t>(image.size()));
        std::memcpy(data.payload(), image.data(), image.size());
        uint32_t result = 0;
        ProjectFile file(data, OpenMode_Read, nullptr, 0, result);
        EXPECT_EQ(result, ContRes_Success);
        std::set<uint32_t> types;
        for (const auto& [type, info] : file.table()) {
            // A type can stand in the table with no entries; it does not count as held.
            if (!info.entries.empty())
                types.insert(type);
        }
        return types;
    }

    // The names in the server's order, so a comparison notices a voice that is missing, added,
    // renamed or moved.
    std::vector<std::string> voiceNames()
    {
        std::vector<_ContentInfo> voices;
        server->getContentInfoList(ContType_Voice, voices);
        std::vector<std::string> names;
        for (const _ContentInfo& voice : voices)
            names.push_back(voice.name);
        return names;
    }
};

// The image of one block as the instrument sent it.
FileImage receivedBlockImage(unsigned char fill)
{
    // The fill byte stands at both ends of the three data bytes, so fills 0x21 and 0x33 give
    // images that can be told apart.
    BDA_vst_kelta_keltb::ReceivedBlocks blocks;
    const unsigned char data[3] = {fill, 0x00, fill};
    blocks.keep(BDA_vst_kelta_keltb::Address(0x0E, 0x0A, 0x01), BDA_vst_kelta_keltb::Address(0x40, 0x00, 0x00),
                data, 3);
    return blocks.image();
}

} // namespace

TEST_F(StorageAssistantTest, AnEditorImageRestoresTheModelAndTheVoicesExactly)
{
    add(ContType_Voice, 0x3F0900, "Piano", "piano data");
    const std::vector<std::string> voices = voiceNames();
    editModel(1);
    bridge.favorites = {'F', 'V'};
    bridge.received = receivedBlockImage(0x21);
    // Taken before the write, so a write that changed the model would show up in the comparison
    // after the load.
    const auto saved = modelImages();
    const FileImage image = writeImage({2});

    editModel(2);
    // Guards the test itself: if the second edit changed nothing, the later comparison would pass
    // without any restoring.
    ASSERT_NE(modelImages(), saved);
    ASSERT_EQ(server->removeContent(ContType_Voice, 0x3F0900, false), ContRes_Success);
    bridge.favorites.clear();
    bridge.received.clear();

    FileImage editorData;
    ASSERT_TRUE(storage->setJ7REditorFileData(image, editorData));
    EXPECT_TRUE(differing(modelImages(), saved).empty()) << testing::PrintToString(differing(modelImages(), saved));
    EXPECT_EQ(editorData, FileImage{2});
    EXPECT_EQ(voiceNames(), voices);
    EXPECT_EQ(bridge.favorites, (FileImage{'F', 'V'}));
    EXPECT_EQ(bridge.received, receivedBlockImage(0x21));
}

TEST_F(StorageAssistantTest, ABadImageChangesNothing)
{
    add(ContType_Voice, 0x3F0900, "Piano", "piano data");
    const std::vector<std::string> voices = voiceNames();
    editModel(1);
    const FileImage good = writeImage({2});
    // An image written by a model whose system block is another size.
    class OtherSystemModel : public HubProjectModel {
    public:
        using HubProjectModel::HubProjectModel;
        // Only the request for the system part is redirected, to the bypass part. The resulting
        // image is complete and readable, so it can be refused only for the block that does not
        // fit.
        ModelSrv_vst_kelta_keltb::ModelPart* modelPart(uint32_t type, uint32_t number) override
        {
            return HubProjectModel::modelPart(type == EditorContent::SystemModel ? EditorContent::BypassModel : type,
                                              number);
        }
    } otherModel(*hub);
    // Shares the server, the hub's work and the bridge with the fixture's assistant; just the
    // model differs.
    CJ7RStorageAssistant otherStorage(*server, *hub->getWork(), otherModel, bridge);
    FileImage misfit;
    ASSERT_TRUE(otherStorage.getJ7REditorFileData(misfit, {2}));
    // An image whose received blocks are cut short.
    bridge.received = receivedBlockImage(0x21);
    // One byte less is enough to make the blocks incomplete while the container around them stays
    // whole.
    bridge.received.pop_back();
    const FileImage spoiledBlocks = writeImage({2});
    // From here the live state differs from what the images hold, in blocks (0x33 against 0x21)
    // and in edit step (2 against 1), so even a partial load would be noticed.
    bridge.received = receivedBlockImage(0x33);
    editModel(2);
    const auto before = modelImages();

    struct Case {
        const char* name;
        FileImage image;
        bool refuseEditorData;
        bool refuseFavorites;
    };
    const std::vector<Case> cases{
        {"empty", {}, false, false},
        {"cut short", FileImage(good.begin(), good.begin() + static_cast<long>(good.size() / 2)), false,
         false},
        {"model block of another size", misfit, false, false},
        {"editor data refused", good, true, false},
        {"favourites refused", good, false, true},
        {"received blocks cut short", spoiledBlocks, false, false},
    };
    // The cases share one state and nothing is set up again between them: each refused load must
    // leave the state in which the next one starts.
    for (const Case& c : cases) {
        bridge.acceptFavorites = !c.refuseFavorites;
        // A marker value that must survive, since the output may be written only when the whole
        // load succeeds.
        FileImage editorData{7};
        // The callback lets the editor accept or refuse its own data. A refusal must stop the load
        // with the models, voices and favourites still unchanged.
        EXPECT_FALSE(storage->setJ7REditorFileData(c.image, editorData, [&](const FileImage&) {
            return !c.refuseEditorData;
        })) << c.name;
        EXPECT_TRUE(differing(modelImages(), before).empty()) << c.name << testing::PrintToString(differing(modelImages(), before));
        EXPECT_EQ(voiceNames(), voices) << c.name;
        EXPECT_EQ(editorData, FileImage{7}) << c.name;
        // Stays 0 in the refused favourites case too, so that refusal does not count as a set.
        EXPECT_EQ(bridge.favoriteSets, 0) << c.name;
        EXPECT_EQ(bridge.received, receivedBlockImage(0x33)) << c.name;
    }
}

TEST_F(StorageAssistantTest, TheOtherModesSetIsWrittenOnlyFromAValidSavedSet)
{
    const std::set<uint32_t> voiceSet{EditorContent::VoiceModeMultiModel, EditorContent::VoiceModeArpeggioModel,
                                      EditorContent::VoiceModeVoiceModel};
    std::set<uint32_t> types = typesIn(writeImage());
    for (uint32_t type : voiceSet)
        EXPECT_EQ(types.count(type), 0u) << type;
    EXPECT_EQ(types.count(EditorContent::FavoriteData), 0u);

    bridge.savedValid = true;
    // The saved images take their sizes from the live parts, so they fit the blocks they stand
    // for, and the letters mark them as saved data.
    bridge.multi.assign(imageOf(*core().multi()).size(), 'M');
    bridge.arpeggio.assign(imageOf(*core().arpeggio()).size(), 'A');
    // One voice is enough here, because the check below counts types and not entries.
    bridge.voices[0].assign(imageOf(*core().voice(0)).size(), 'V');
    const FileImage image = writeImage();
    types = typesIn(image);
    for (uint32_t type : voiceSet)
        EXPECT_EQ(types.count(type), 1u) << type;

    // Read back in multi mode, the voice-mode set lands in the saved set.
    const FileImage savedMulti = bridge.multi;
    // Emptied so that the values compared below must come from the image.
    bridge.multi.clear();
    bridge.voices.clear();
    FileImage editorData;
    ASSERT_TRUE(storage->setJ7REditorFileData(image, editorData));
    EXPECT_EQ(bridge.multi, savedMulti);
    EXPECT_EQ(bridge.voices[0], FileImage(imageOf(*core().voice(0)).size(), 'V'));
}

TEST_F(StorageAssistantTest, InVoiceModeTheMultiChunkHoldsTheSavedMultiAndTheLiveOneGoesToTheVoiceModeChunk)
{
    bridge.voiceMode = true;
    bridge.savedValid = true;
    // All zeros, to differ from the live multi that is edited below; otherwise swapped chunks
    // would go unnoticed.
    bridge.multi.assign(imageOf(*core().multi()).size(), 0);
    bridge.arpeggio = imageOf(*core().arpeggio());
    for (int part = 0; part < 16; ++part)
        bridge.voices[part] = imageOf(*core().voice(static_cast<uint16_t>(part)));
    const FileImage savedMulti = bridge.multi;
    editModel(1);
    // Writing carries the voice mode's selection into the live multi first.
    const FileImage image = writeImage();
    // Taken after the write for that reason: a copy from before it could lack the selection that
    // went into the image.
    const FileImage liveMulti = imageOf(*core().multi());

    // Moves the live multi away from the written one, so the load has something to restore.
    editModel(2);
    bridge.multi.clear();
    FileImage editorData;
    ASSERT_TRUE(storage->setJ7REditorFileData(image, editorData));
    EXPECT_EQ(bridge.multi, savedMulti);
    EXPECT_EQ(imageOf(*core().multi()), liveMulti);
}

// An older document has no received blocks either: it loads, and leaves none.
TEST_F(StorageAssistantTest, AnImageWithoutFavouritesOrReceivedBlocksClearsThem)
{
    const FileImage image = writeImage();
    EXPECT_EQ(typesIn(image).count(EditorContent::ReceivedBlockData), 0u);
    bridge.favorites = {'X'};
    bridge.received = receivedBlockImage(0x21);
    FileImage editorData;
    ASSERT_TRUE(storage->setJ7REditorFileData(image, editorData));
    EXPECT_TRUE(bridge.favorites.empty());
    // Missing favourites are still handed to the bridge once, as an empty image. Skipping the call
    // would leave the favourites of the document open before.
    EXPECT_EQ(bridge.favoriteSets, 1);
    EXPECT_TRUE(bridge.received.empty());
}

TEST_F(StorageAssistantTest, VoicesOfAnEditorImageAreListedAndExtractedOnlyForAnEditorDocument)
{
    add(ContType_Voice, 0x3F0900, "Piano", "piano data");
    add(ContType_Voice, 0x3F0901, "Organ", "organ data");
    const FileImage image = writeImage();

    std::map<unsigned int, std::string> voices;
    // The first argument is the file type: 0 is refused although the bytes are a valid image, and
    // 1 is an editor document.
    EXPECT_FALSE(storage->getVoiceListFromFileData(0, image, voices));
    ASSERT_TRUE(storage->getVoiceListFromFileData(1, image, voices));
    EXPECT_EQ(voices[0x3F0900], "Piano");
    EXPECT_EQ(voices[0x3F0901], "Organ");

    FileImage voice;
    EXPECT_FALSE(storage->getVoiceDataFromFileData(0, image, 0x3F0901, voice));
    ASSERT_TRUE(storage->getVoiceDataFromFileData(1, image, 0x3F0901, voice));
    EXPECT_EQ(std::string(voice.begin(), voice.end()), "organ data");
    FileImage none;
    // A voice number the image does not hold is no failure: the call succeeds with empty bytes, so
    // a caller has to look at the size to tell.
    EXPECT_TRUE(storage->getVoiceDataFromFileData(1, image, 0x3F0905, none));
    EXPECT_TRUE(none.empty());
}
