/*
 * Tests the images of the synthesizer model: byte copies of a part, a voice or a whole multi that
 * the fixture's images object takes with get and writes back with set. Most tests put known values
 * in the model, take an image, change the model and look for the old values after set. The message
 * list of the bridge shows whether a write also went out to the instrument.
 */
#include "console/buffers/tests/BufferTestSupport.h"

#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"

#include <gtest/gtest.h>

namespace ModelImagesTest {
namespace {

using namespace BufferTest;
using ConsoleBuffers_vst_kelta_keltb::ImageKind;

constexpr ImageKind allKinds[] = {ImageKind::Multi,        ImageKind::MultiPart,        ImageKind::Arpeggio,
                                  ImageKind::ArpeggioPart, ImageKind::ArpeggioPartFlag, ImageKind::Voice};

class ModelImagesTest : public HubImagesTest {
protected:
    MultiParameterModel& multi() { return *hub->getCoreModel().multi(); }
    AdditionalParameterModel& additional() { return *hub->getCoreModel().additional(); }
};

TEST_F(ModelImagesTest, EveryKindRoundTripsAndRefusesWrongLengthsAndParts)
{
    for (ImageKind kind : allKinds) {
        const int kindNumber = static_cast<int>(kind);
        QByteArray image;
        ASSERT_TRUE(images->get(kind, 3, image)) << kindNumber;
        ASSERT_GT(image.size(), 0) << kindNumber;
        EXPECT_EQ(image.size(), images->size(kind)) << kindNumber;
        EXPECT_TRUE(images->set(kind, 3, image)) << kindNumber;
        QByteArray shorter = image.left(image.size() - 1);
        EXPECT_FALSE(images->set(kind, 3, shorter)) << kindNumber;
        // The added byte leaves the start of the image intact, so this passes only if the length
        // must match exactly and not merely be long enough.
        EXPECT_FALSE(images->set(kind, 3, image + '\0')) << kindNumber;
        // Multi and Arpeggio are whole-model kinds that took part 3 above, so the bad part numbers
        // 16 and -1 are tried on the other four kinds.
        if (kind != ImageKind::Multi && kind != ImageKind::Arpeggio) {
            EXPECT_FALSE(images->set(kind, 16, image)) << kindNumber;
            QByteArray resized;
            EXPECT_FALSE(images->get(kind, -1, resized)) << kindNumber;
            // A refused get still sizes the buffer for its kind, so a caller has to go by the
            // result and not by a filled buffer.
            EXPECT_EQ(resized.size(), image.size()) << kindNumber;
        }
    }
    EXPECT_LT(images->size(ImageKind::MultiPart), images->size(ImageKind::Multi));
}

TEST_F(ModelImagesTest, AnImageDoesNotDependOnWhatItsBufferHeldBefore)
{
    for (ImageKind kind : allKinds) {
        QByteArray fresh;
        ASSERT_TRUE(images->get(kind, 3, fresh));
        // Any byte that get skipped would keep its 0xA5 and differ from the image taken into an
        // empty buffer.
        QByteArray reused(images->size(kind), static_cast<char>(0xA5));
        ASSERT_TRUE(images->get(kind, 3, reused));
        EXPECT_EQ(reused, fresh) << static_cast<int>(kind);
    }
}

TEST_F(ModelImagesTest, VoiceImageBringsTheVoiceBackAndReachesTheInstrument)
{
    setVolume(5, 90);
    QByteArray image;
    ASSERT_TRUE(images->get(ImageKind::Voice, 5, image));
    setVolume(5, 20);
    EXPECT_FALSE(images->set(ImageKind::Voice, 5, image.left(10)));
    // A refused image must leave no partial write behind: the volume stays at 20.
    EXPECT_EQ(volume(5), 20);

    const size_t sent = bridge.messages.size();
    ASSERT_TRUE(images->set(ImageKind::Voice, 5, image));
    EXPECT_EQ(volume(5), 90);
    EXPECT_GT(bridge.messages.size(), sent);
    // An image equal to the model changes and sends nothing.
    const size_t after = bridge.messages.size();
    ASSERT_TRUE(images->set(ImageKind::Voice, 5, image));
    EXPECT_EQ(bridge.messages.size(), after);
    // For part 5 the limit lies between 72 and 73; part 16 is refused even with the value 0.
    EXPECT_TRUE(images->changeCorrectType(5, 72, false));
    EXPECT_FALSE(images->changeCorrectType(5, 73, false));
    EXPECT_FALSE(images->changeCorrectType(16, 0, false));
}

TEST_F(ModelImagesTest, VoiceModeMultiImageCarriesTheVoiceModeSelectionWithoutChangingTheModel)
{
    auto& selection = additional().voice.param8;
    // The value comes first, then the index. The selection (63, 10, 7) differs from the part's
    // voice (0, 0, 3) in each place, so the image shows which of the two it took.
    selection.set(63, ADD::VoiceParam8::BankSelectMSB, false);
    selection.set(10, ADD::VoiceParam8::BankSelectLSB, false);
    selection.set(7, ADD::VoiceParam8::ProgramNumber, false);
    auto& partVoice = multi().parts[0].voice;
    partVoice.set(0, 0, false);
    partVoice.set(0, 1, false);
    partVoice.set(3, 2, false);

    QByteArray shown;
    ASSERT_TRUE(images->get(ImageKind::Multi, 0, shown, true));
    EXPECT_EQ(partVoice.value(0), 0);
    EXPECT_EQ(partVoice.value(2), 3);

    // The image as the instrument shows it: part 1 plays the voice mode's voice.
    partVoice.set(63, 0, false);
    partVoice.set(10, 1, false);
    partVoice.set(7, 2, false);
    QByteArray expected;
    ASSERT_TRUE(images->get(ImageKind::Multi, 0, expected, false));
    EXPECT_EQ(shown, expected);

    // Setting it back in voice mode keeps the voice mode's selection.
    selection.set(2, ADD::VoiceParam8::ProgramNumber, false);
    // Both places now hold 2, so the 7 found afterwards can only have come from the image.
    partVoice.set(2, 2, false);
    ASSERT_TRUE(images->set(ImageKind::Multi, 0, shown, true));
    EXPECT_EQ(selection.value(ADD::VoiceParam8::ProgramNumber), 7);
}

TEST_F(ModelImagesTest, MultiImageSwitchesItsInsertionsOnAgain)
{
    auto& part = multi().parts[4].param8;
    part.set(1, MultiPartParam8::InsertionSwitch, false);
    // Makes sure the switch really was on when the image is taken; otherwise the last check would
    // prove nothing about the image.
    ASSERT_EQ(part.value(MultiPartParam8::InsertionSwitch), 1);
    QByteArray image;
    ASSERT_TRUE(images->get(ImageKind::Multi, 0, image));
    part.set(0, MultiPartParam8::InsertionSwitch, false);
    ASSERT_TRUE(images->set(ImageKind::Multi, 0, image));
    EXPECT_EQ(part.value(MultiPartParam8::InsertionSwitch), 1);
}

} // namespace
} // namespace ModelImagesTest
