/*
 * Feeds whole system exclusive messages to a receiver and checks three things: the outcome it
 * returns, the value that ends up in the parameter models, and what went out on the sending side.
 * The tests set the fields of the rig's context first, because the state, the master flag, the
 * device number and the selected part decide whether a well-formed message is taken. GoogleTest
 * builds a new fixture for each test, so models, context and sent messages start afresh, but
 * inside a test they carry over from one message to the next.
 */
#include "model/cma/receive/tests/ReceiveTestSupport.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/specs/SystemSpecTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "model/cma/trees/VoiceParameterModelMap.h"

#include <gtest/gtest.h>

using namespace ReceiveTest;

namespace {

namespace P = MultiPartParam8;

class SysExReceiverTest : public ::testing::Test {
protected:
    // Reads the stored value from the multi model itself, so a wrong outcome code cannot hide a
    // write. The part counts from zero, like the middle address byte: 0x02 in a message is part 2
    // here.
    unsigned char partVolume(uint16_t part)
    {
        return rig.models.multi()->parts[part].param8.value(P::Volume);
    }

    ReceiveRig rig;
};

TEST_F(SysExReceiverTest, MalformedMessagesAreDroppedBeforeAnyOfThemIsUsed)
{
    // The 0x37 block is open in the multi state, so a refusal below comes from the message's form
    // and not from its address.
    rig.context.state = StateTyp_GeneralMulti;
    const Bytes volume = parameterChange(0x37, 0x02, 0x0E, {0x33});
    struct Case {
        const char* name;
        Bytes message;
    };
    const Case cases[] = {
        {"empty", {}},
        {"a lone start", {0xF0}},
        {"no start byte", {0x43, sysExManufacturerId, 0x10}},
        {"cut inside the header", {0xF0, sysExManufacturerId, 0x10, sysExModelId1}},
        {"cut inside the address",
         {0xF0, sysExManufacturerId, 0x10, sysExModelId1, sysExModelId2, 0x00, 0x37}},
        {"no closing F7", Bytes(volume.begin(), volume.end() - 1)},
        {"a status byte in the data",
         {0xF0, sysExManufacturerId, 0x10, sysExModelId1, sysExModelId2, 0x00, 0x37, 0x02, 0x0E, 0x90, 0xF7}},
        {"an F7 before the end",
         {0xF0, sysExManufacturerId, 0x10, sysExModelId1, sysExModelId2, 0x00, 0x37, 0x02, 0x0E, 0x33, 0xF7,
          0x00, 0xF7}},
        {"no data for the byte it addresses", parameterChange(0x37, 0x02, 0x0E, {})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const unsigned char before = partVolume(2);
        // The empty case hands the receiver a null pointer directly instead of going through
        // rig.receive.
        const auto outcome =
            c.message.empty() ? rig.receiver.receiveSystemExclusive(0, nullptr, 7) : rig.receive(c.message);
        // Either refusal will do; which stage turns the message away is left open.
        EXPECT_TRUE(outcome == ReceiveOutcome::Dropped || outcome == ReceiveOutcome::Ignored);
        EXPECT_EQ(partVolume(2), before);
        EXPECT_TRUE(rig.context.stack.empty());
    }
    // The intact message that one case was cut from must still work, which shows that the refusals
    // left the receiver usable and that the address was good all along.
    EXPECT_EQ(rig.receive(volume), ReceiveOutcome::Handled);
    EXPECT_EQ(partVolume(2), 0x33);
}

TEST_F(SysExReceiverTest, OtherMakersAndUniversalMessagesAreLeftToTheHub)
{
    EXPECT_EQ(rig.receive({0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}), ReceiveOutcome::NotInstrument);
    // The right manufacturer is not enough: a model ID that is off by one is also reported as not
    // the instrument's.
    EXPECT_EQ(rig.receive({0xF0, sysExManufacturerId, 0x10, static_cast<uint8_t>(sysExModelId1 + 1), 0x00,
                           0x00, 0x37, 0x00, 0x0E, 0x10, 0xF7}),
              ReceiveOutcome::NotInstrument);
}

TEST_F(SysExReceiverTest, TheDeviceNumberOffStopsEveryMessageButTheEditorsOwn)
{
    rig.context.state = StateTyp_GeneralMulti;
    rig.context.device = DeviceNumber_Off;
    EXPECT_EQ(rig.receive(parameterChange(0x37, 0x01, 0x0E, {0x21})), ReceiveOutcome::Ignored);
    EXPECT_NE(partVolume(1), 0x21);
    EXPECT_EQ(rig.receive(parameterChange(0x37, 0x01, 0x0E, {0x21}), ReceiveSource_Local),
              ReceiveOutcome::Handled);
    EXPECT_EQ(partVolume(1), 0x21);

    // With a number set in place of off, the default source is heard again. The new value 0x22
    // keeps the earlier 0x21 from passing as a success.
    rig.context.device = 3;
    EXPECT_EQ(rig.receive(parameterChange(0x37, 0x01, 0x0E, {0x22})), ReceiveOutcome::Handled);
    EXPECT_EQ(partVolume(1), 0x22);
}

TEST_F(SysExReceiverTest, AChangeFromTheInstrumentIsNotSentBackWhileOneFromTheEditorIs)
{
    rig.context.state = StateTyp_GeneralMulti;
    EXPECT_EQ(rig.receive(parameterChange(0x37, 0x04, 0x0E, {0x40})), ReceiveOutcome::Handled);
    EXPECT_TRUE(rig.sent().empty());
    EXPECT_EQ(rig.context.source, MessageSource_Edit);

    EXPECT_EQ(rig.receive(parameterChange(0x37, 0x04, 0x0E, {0x41}), ReceiveSource_Editor),
              ReceiveOutcome::Handled);
    // An assertion, not an expectation, because the next line indexes the first sent message and
    // must not run on an empty list.
    ASSERT_EQ(rig.sent().size(), 1u);
    EXPECT_EQ(rig.sent()[0], parameterChange(0x37, 0x04, 0x0E, {0x41}));
}

TEST_F(SysExReceiverTest, ARequestIsAnsweredWithTheStoredValueOnTheTransmissionPath)
{
    rig.context.state = StateTyp_GeneralMulti;
    // This change is not sent back, so the single message counted below can only be the answer to
    // the request.
    rig.receive(parameterChange(0x37, 0x05, 0x0E, {0x2A}));
    EXPECT_EQ(rig.receive(parameterRequest(0x37, 0x05, 0x0E)), ReceiveOutcome::Handled);
    ASSERT_EQ(rig.sent().size(), 1u);
    EXPECT_EQ(rig.sent()[0], parameterChange(0x37, 0x05, 0x0E, {0x2A}));
    EXPECT_EQ(partVolume(5), 0x2A);

    Bytes withData = parameterRequest(0x37, 0x05, 0x0E);
    // Puts a data byte just before the closing F7. A request that carries data is ignored and adds
    // no second answer.
    withData.insert(withData.end() - 1, 0x00);
    EXPECT_EQ(rig.receive(withData), ReceiveOutcome::Ignored);
    EXPECT_EQ(rig.sent().size(), 1u);
}

TEST_F(SysExReceiverTest, AForwardedChangeIsTakenOnlyFromTheForwardingSourceAndThenSent)
{
    rig.context.state = StateTyp_GeneralMulti;
    Bytes forwarded = parameterChange(0x37, 0x06, 0x0E, {0x11});
    // Index 2 follows the start byte and the manufacturer ID. The same bytes are then refused from
    // the default source and taken from the forwarding one.
    forwarded[2] = 0x40;
    EXPECT_EQ(rig.receive(forwarded), ReceiveOutcome::Ignored);
    EXPECT_NE(partVolume(6), 0x11);
    EXPECT_EQ(rig.receive(forwarded, ReceiveSource_Forwarded), ReceiveOutcome::Handled);
    EXPECT_EQ(partVolume(6), 0x11);
    EXPECT_EQ(rig.sent().size(), 1u);
}

TEST_F(SysExReceiverTest, BlocksAreTakenOnlyInTheStatesThatAddressThem)
{
    struct Case {
        const char* name;
        uint32_t state;
        bool master;
        Bytes message;
        bool taken;
    };
    // Several messages appear twice with a different state or master flag, so that setting alone
    // changes the result. The part cases sit just past the end: 0x04 after performance parts 0x00
    // to 0x03, and 0x10 after multi parts 0x00 to 0x0F.
    const Case cases[] = {
        {"performance common in multi", StateTyp_GeneralMulti, false,
         parameterChange(0x30, 0x00, 0x1F, {0x20}), false},
        {"performance common in performance", StateTyp_GeneralPerformance, false,
         parameterChange(0x30, 0x00, 0x1F, {0x20}), true},
        {"multi part in performance", StateTyp_GeneralPerformance, false,
         parameterChange(0x37, 0x00, 0x0E, {1}), false},
        {"master zone outside master", StateTyp_GeneralVoice, false, parameterChange(0x32, 0x00, 0x03, {1}),
         false},
        {"master zone in master", StateTyp_GeneralVoice, true, parameterChange(0x32, 0x00, 0x03, {1}), true},
        {"normal voice in performance", StateTyp_GeneralPerformance, false,
         parameterChange(0x40, 0x00, 0x18, {1}), false},
        {"normal voice in voice", StateTyp_GeneralVoice, false, parameterChange(0x40, 0x00, 0x18, {1}), true},
        {"drum voice on a normal voice", StateTyp_GeneralVoice, false, parameterChange(0x46, 0x00, 0x18, {1}),
         false},
        {"system in any state", StateTyp_GeneralMain, false, parameterChange(0x00, 0x00, 0x00, {1}), true},
        {"fifth performance part", StateTyp_GeneralPerformance, false, parameterChange(0x31, 0x04, 0x0E, {1}),
         false},
        {"seventeenth multi part", StateTyp_GeneralMulti, false, parameterChange(0x37, 0x10, 0x0E, {1}),
         false},
        {"unknown high", StateTyp_GeneralMulti, false, parameterChange(0x7F, 0x00, 0x00, {1}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.context.state = c.state;
        rig.context.master = c.master;
        EXPECT_EQ(rig.receive(c.message) == ReceiveOutcome::Handled, c.taken);
    }
}

TEST_F(SysExReceiverTest, OutsideTheVoiceStateVoiceBlocksFollowThePartSetControlsVoiceType)
{
    rig.context.state = StateTyp_GeneralMulti;
    rig.context.pushMessageSource(MessageSource_Load);
    rig.models.voice(3)->initialize(VoiceType_Drum, true);
    rig.context.popMessageSource();
    // The part selected at the start holds a normal voice, so block 0x40 is open. Selecting part
    // 3, made a drum voice above, closes 0x40 and opens 0x46.
    EXPECT_EQ(rig.receive(parameterChange(0x40, 0x00, 0x18, {1})), ReceiveOutcome::Handled);
    rig.context.partSetControl = 3;
    EXPECT_EQ(rig.receive(parameterChange(0x40, 0x00, 0x18, {1})), ReceiveOutcome::Ignored);
    EXPECT_EQ(rig.receive(parameterChange(0x46, 0x00, 0x18, {2})), ReceiveOutcome::Handled);
    EXPECT_EQ(rig.models.voice(3)->common.param8.value(VoiceCommonParam8::VoiceCategoryMain), 2);
    // Middle byte 0x48 is 72, the last of the 73 drum keys. The two data bytes go high part first,
    // so 0x00 and 0x05 store 5.
    EXPECT_EQ(rig.receive(parameterChange(0x47, 0x48, 0x02, {0x00, 0x05})), ReceiveOutcome::Handled);
    EXPECT_EQ(rig.models.voice(3)->elements[0x48].param16.value(VoiceElementParam16::WaveNumber), 5);
    EXPECT_TRUE(rig.sent().empty());
}

TEST_F(SysExReceiverTest, APartNumberBeyondThePartsNeverMakesAVoice)
{
    // Counted before any message, so that a voice model added by looking up part 0x40 would show
    // at the end.
    const std::size_t voices = rig.models.voice()->models().size();
    rig.context.state = StateTyp_GeneralMulti;
    rig.context.partSetControl = 0x40;
    EXPECT_EQ(rig.receive(parameterChange(0x40, 0x00, 0x18, {1})), ReceiveOutcome::Ignored);
    EXPECT_EQ(rig.receive(parameterChange(0x70, 0x00, 0x00, {0x40, 0x09, 0x01})), ReceiveOutcome::Dropped);
    EXPECT_EQ(rig.models.voice()->models().size(), voices);
}

} // namespace
