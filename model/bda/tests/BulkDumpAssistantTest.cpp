/*
 * Checks the assistant from the raw message to its visible effects. A message is first classified
 * by frame, device number and receive switch, then a dump goes through the block table under the
 * current header, while a request is answered through the bridge. The current header and the shown
 * message id carry over from one message to the next, so the order of the receive calls matters in
 * these tests. Probe executers supply predictable data and record what reaches them, which lets a
 * dumped set be played back into the same engine.
 */
#include "model/bda/tests/BdaTestSupport.h"

#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"

#include "servers/contsrv/clients/ContentTypes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <pthread.h>

namespace {

using namespace BdaTest;
using CMA_vst_kelta_keltb::SystemParam8::BulkReceiveSwitch;
using CMA_vst_kelta_keltb::SystemParam8::DeviceNumber;

class BulkDumpAssistantTest : public BdaFixture {
protected:
    // Classifies the message without receiving it, so the cases can run one after another with no
    // set opened or closed between them.
    uint32_t check(const std::vector<unsigned char>& message)
    {
        return assistant->checkBulkDumpMessage(message.data(), static_cast<unsigned>(message.size()));
    }
    // Asks the table again at each call, so an expectation sees the header as the latest message
    // left it.
    const HeaderAddress& header() { return assistant->table().currentHeader(); }
};

TEST_F(BulkDumpAssistantTest, MessagesAreClassifiedBeforeAnyOfTheirBytesIsUsed)
{
    // Sixteen bytes: eleven up to the address, three of data, the checksum and F7. The byte count
    // at index 6 is 3 + 4 = 7. Device 3 is accepted because the fixture sets the device number to
    // 16.
    const std::vector<unsigned char> dump = makeDump(0x00, 0x05, 0x00, {1, 2, 3}, 0x03);
    // Takes the message by value, so each case changes one byte of its own copy and calls can be
    // nested.
    auto with = [&](std::vector<unsigned char> message, unsigned at, unsigned char value) {
        message[at] = value;
        return message;
    };
    // Replaces the whole status byte; its high half selects the kind of message and its low half,
    // here 0, is the device.
    auto request = [](unsigned char status) {
        std::vector<unsigned char> message = makeBulkRequest(0, 0x0E, 0x0F, 0x00);
        message[2] = status;
        return message;
    };
    auto cut = [&](unsigned length) { return std::vector<unsigned char>(dump.begin(), dump.begin() + length); };
    std::vector<unsigned char> longRequest = makeBulkRequest(0, 0x0E, 0x0F, 0x00);
    // The extra byte goes in before the F7, so the message still ends properly and its length,
    // eleven instead of ten, is what gets it refused.
    longRequest.insert(longRequest.end() - 1, 0x00);

    struct Case {
        const char* what;
        std::vector<unsigned char> message;
        uint32_t code;
    };
    // Several cases break more than one rule and so fix the order of the checks. The 128-byte case
    // has another model id and a count of 128 + 7 = 135 that runs past the end, and the model
    // decides. The 8-bit case turns data byte 2 into 0x82, which leaves the low seven bits of the
    // sum as they were, so the checksum cannot be what refuses it.
    const std::vector<Case> cases{
        {"a dump", dump, BulkCode_Dump},
        {"a request", request(0x20), BulkCode_Request},
        {"a parameter change", request(0x10), BulkCode_ParameterChange},
        {"a parameter request", request(0x30), BulkCode_ParameterRequest},
        {"status 4n", request(0x40), BulkCode_Status4},
        {"status 5n", request(0x50), BulkCode_BadLength},
        {"not system exclusive", with(dump, 0, 0x90), BulkCode_NotSysEx},
        {"nothing", {}, BulkCode_NotSysEx},
        {"nine bytes", cut(9), BulkCode_NotForThisInstrument},
        {"another maker", with(dump, 1, 0x43), BulkCode_NotForThisInstrument},
        {"another model", with(dump, 3, 0x11), BulkCode_NotForThisInstrument},
        {"another model's 128-byte dump", with(with(dump, 3, 0x11), 5, 0x01), BulkCode_NotForThisInstrument},
        {"an eleven-byte request", longRequest, BulkCode_BadLength},
        {"an eleven-byte dump", cut(11), BulkCode_BadLength},
        {"a twelve-byte dump", cut(12), BulkCode_BadLength},
        {"a dump without F7", with(dump, dump.size() - 1, 0x00), BulkCode_BadLength},
        {"an 8-bit data byte", with(dump, 12, 0x82), BulkCode_BadLength},
        {"a byte count past the end", with(dump, 6, 0x08), BulkCode_BadLength},
        {"a wrong checksum", with(dump, dump.size() - 2, dump[dump.size() - 2] ^ 0x01), BulkCode_ChecksumError},
    };
    for (const Case& c : cases)
        EXPECT_EQ(check(c.message), c.code) << c.what;
}

TEST_F(BulkDumpAssistantTest, TheDeviceNumberAndTheReceiveSwitchGateBulkMessages)
{
    const std::vector<unsigned char> dump = makeDump(0x00, 0x05, 0x00, {1}, 0x05);
    const std::vector<unsigned char> requestOfDevice5 = makeBulkRequest(5, 0x0E, 0x0F, 0x00);
    struct Case {
        unsigned char device;
        unsigned char receiveSwitch;
        uint32_t dumpCode;
        uint32_t requestCode;
    };
    // Both messages carry device 5. The setting 16 takes any device, 5 matches, 4 does not, and 17
    // turns reception off. The last case keeps 16 so that the receive switch alone decides.
    for (const Case& c : {Case{16, 1, BulkCode_Dump, BulkCode_Request}, Case{5, 1, BulkCode_Dump, BulkCode_Request},
                          Case{4, 1, BulkCode_DeviceMismatch, BulkCode_DeviceMismatch},
                          Case{17, 1, BulkCode_DeviceOff, BulkCode_DeviceOff},
                          Case{16, 0, BulkCode_ReceiveSwitchOff, BulkCode_ReceiveSwitchOff}}) {
        setSystem(DeviceNumber, c.device);
        setSystem(BulkReceiveSwitch, c.receiveSwitch);
        // The casts print the settings as numbers; an unsigned char would be written as a
        // character.
        EXPECT_EQ(check(dump), c.dumpCode) << int(c.device) << ' ' << int(c.receiveSwitch);
        EXPECT_EQ(check(requestOfDevice5), c.requestCode) << int(c.device) << ' ' << int(c.receiveSwitch);
    }
}

TEST_F(BulkDumpAssistantTest, RefusedMessagesShowTheirIdAndEndTheSetInProgress)
{
    const std::vector<unsigned char> voiceHeader = makeDump(0x0E, 0x0F, 0x00);
    std::vector<unsigned char> badSum = makeDump(0x40, 0x00, 0x00, std::vector<unsigned char>(80, 1));
    // Flipping one bit of the checksum leaves the frame and the length valid, so the message gets
    // as far as the checksum test.
    badSum[badSum.size() - 2] ^= 0x01;

    ASSERT_EQ(receive(voiceHeader), BulkCode_Dump);
    EXPECT_EQ(header().getType(), Header_NormalVoiceEdit);
    EXPECT_EQ(receive(badSum), BulkCode_ChecksumError);
    EXPECT_EQ(shown->ids.back(), BdaMsg_ChecksumError);
    EXPECT_EQ(header().getType(), Header_NormalVoiceEdit) << "a checksum error keeps the header";

    setSystem(BulkReceiveSwitch, 0);
    // This block has a correct checksum and its header is still open, so the switch is the one
    // reason to refuse it.
    EXPECT_EQ(receive(makeDump(0x40, 0x00, 0x00, std::vector<unsigned char>(80, 1))), BulkCode_ReceiveSwitchOff);
    EXPECT_EQ(shown->ids.back(), BdaMsg_ReceiveSwitchOff);
    EXPECT_EQ(header().getType(), BulkBlock_None);
    setSystem(BulkReceiveSwitch, 1);

    setSystem(DeviceNumber, 17);
    shown->ids.clear();
    std::vector<unsigned char> identity = makeBulkRequest(0, 0x70, 0x00, 0x06);
    // Status 0x30 makes this a parameter request. It gets the same code as the voice header below,
    // but that one also shows a message id.
    identity[2] = 0x30;
    EXPECT_EQ(receive(identity), BulkCode_DeviceOff);
    EXPECT_TRUE(shown->ids.empty()) << "the parameter request for 70 00 06 passes silently";
    EXPECT_EQ(receive(voiceHeader), BulkCode_DeviceOff);
    EXPECT_EQ(shown->ids.back(), BdaMsg_DeviceOff);

    setSystem(DeviceNumber, 2);
    EXPECT_EQ(receive(makeDump(0x0E, 0x0F, 0x00, {}, 0x03)), BulkCode_DeviceMismatch);
    EXPECT_EQ(shown->ids.back(), BdaMsg_WrongDevice);

    setSystem(DeviceNumber, 16);
    // Without its checksum and F7 the thirteen-byte header is eleven bytes long, too short for a
    // dump.
    EXPECT_EQ(receive(std::vector<unsigned char>(voiceHeader.begin(), voiceHeader.end() - 2)), BulkCode_BadLength);
    EXPECT_EQ(shown->ids.back(), BdaMsg_Failed);
    EXPECT_TRUE(bridge->sent.empty());
}

TEST_F(BulkDumpAssistantTest, AnEditBufferRequestIsAnsweredWithTheWholeSet)
{
    ASSERT_EQ(request(0x0E, 0x0F, 0x00), BulkCode_Request);
    ASSERT_EQ(bridge->sent.size(), 26u);
    for (const std::vector<unsigned char>& message : bridge->sent) {
        EXPECT_TRUE(isWellFormedDump(message.data(), static_cast<unsigned>(message.size())));
        EXPECT_TRUE(Utility_vst_kelta_keltb::isCorrectCheckSum(message.data(), static_cast<unsigned>(message.size())));
    }
    EXPECT_EQ(bridge->sent.front(), makeDump(0x0E, 0x0F, 0x00));
    EXPECT_EQ(bridge->sent.back(), makeDump(0x0F, 0x0F, 0x00));
    // The block after the header is the 80-byte common block; the frame adds eleven bytes before
    // the data and two after it.
    EXPECT_EQ(bridge->sent[1].size(), 80u + 13u);
    EXPECT_EQ(std::vector<DevicePortNum>(26, DevicePort_Instrument), bridge->ports);
    EXPECT_EQ(shown->ids, (std::vector<uint16_t>{BdaMsg_Answering, BdaMsg_AnsweringEnd}));
    EXPECT_EQ(header().getType(), BulkBlock_None);
}

TEST_F(BulkDumpAssistantTest, ARequestWhoseBlockFailsSendsNothing)
{
    // This replaces the bridge as well as the assistant, so a bridge pointer taken earlier would
    // no longer be valid.
    makeAssistant(probeRegistry(ExecuterKind::NormalVoiceElmFilter));
    EXPECT_EQ(request(0x0E, 0x0F, 0x00), BulkCode_RequestProducedNothing);
    // Messages are held back until the whole set has been built. Otherwise the header and the
    // blocks ahead of the refused filter would already have gone out.
    EXPECT_TRUE(bridge->sent.empty()) << "not even the header";
    EXPECT_EQ(shown->ids.back(), BdaMsg_Failed);
}

TEST_F(BulkDumpAssistantTest, RequestsOutsideTheStateOrProducingNothingAreAnsweredSo)
{
    hub.state = CMA_vst_kelta_keltb::StateTyp_GeneralMulti;
    EXPECT_EQ(request(0x0E, 0x0F, 0x00), BulkCode_RequestProducedNothing);
    EXPECT_TRUE(bridge->sent.empty());
    EXPECT_EQ(shown->ids.back(), BdaMsg_ModeRefused);

    setPartBank(3, 0x3F, 0x32);
    // The state allows part voices here, but with this bank the part gives no set, so the request
    // ends with the same code as the refused one above.
    EXPECT_EQ(request(0x0E, 0x30, 0x03), BulkCode_RequestProducedNothing);
    EXPECT_TRUE(bridge->sent.empty());

    EXPECT_EQ(request(0x00, 0x05, 0x00), BulkCode_Request);
    // A system block stands alone: one message goes out, with no header or footer around it.
    ASSERT_EQ(bridge->sent.size(), 1u);
    EXPECT_EQ(bridge->sent[0].size(), SYSTEM_SEQ_SIZE + 13u);
}

TEST_F(BulkDumpAssistantTest, RemoteTemplatesAnswerOnTheRemotePort)
{
    ASSERT_EQ(request(0x0E, 0x6F, 0x00), BulkCode_Request);
    ASSERT_EQ(bridge->sent.size(), 15u);
    // The request arrived on the instrument port, so the port of the answer comes from the kind of
    // set and not from the sender.
    EXPECT_EQ(bridge->ports, std::vector<DevicePortNum>(15, DevicePort_Remote));
}

TEST_F(BulkDumpAssistantTest, ADumpedSetIsReceivedBlockByBlockUnderItsHeader)
{
    ASSERT_EQ(request(0x0E, 0x0F, 0x00), BulkCode_Request);
    // Copied because the bridge's list is cleared next and the set is then played back into the
    // same engine.
    const std::vector<std::vector<unsigned char>> set = bridge->sent;
    bridge->sent.clear();
    shown->ids.clear();

    for (std::size_t i = 0; i + 1 < set.size(); ++i) {
        ASSERT_EQ(receive(set[i]), BulkCode_Dump) << i;
        EXPECT_EQ(header().getType(), Header_NormalVoiceEdit) << "the header stays until the footer";
    }
    // Looked up before the footer is received, since block lookup depends on the header that is
    // open.
    ProbeExecuter* oscillator = probeAt(0x41, 0x03, 0x00);
    ASSERT_NE(oscillator, nullptr);
    // One executer serves all eight elements. The probe records dumps but not requests, so the
    // eight entries come from the playback alone.
    ASSERT_EQ(oscillator->received.size(), 8u);
    // Entry 3 is the oscillator block of element 3. The probe's pattern starts at the block index,
    // so the data begins 3, 4, 5. The slice drops the eleven bytes before the data and the two
    // after it.
    EXPECT_EQ(oscillator->received[3], std::vector<unsigned char>(set[15].begin() + 11, set[15].end() - 2));

    EXPECT_EQ(receive(set.back()), BulkCode_Dump);
    EXPECT_EQ(header().getType(), BulkBlock_None) << "the footer completes the set";
    EXPECT_EQ(shown->ids.front(), BdaMsg_Receiving);
    EXPECT_EQ(shown->ids.back(), BdaMsg_ReceivingEnd);
    EXPECT_TRUE(bridge->sent.empty()) << "nothing is acknowledged or passed on from port 0";
}

TEST_F(BulkDumpAssistantTest, DataWithoutItsHeaderReachesNoExecuter)
{
    const std::vector<unsigned char> block = makeDump(0x40, 0x00, 0x00, std::vector<unsigned char>(80, 2));
    // The code tells how the message was classified, not whether a block took its data, so the
    // probe has to be checked as well.
    EXPECT_EQ(receive(block), BulkCode_Dump);
    ASSERT_EQ(receive(makeDump(0x0E, 0x0F, 0x00)), BulkCode_Dump);
    // A header must be open for this lookup. The same pointer is used again after the failed block
    // has closed the set.
    ProbeExecuter* common = probeAt(0x40, 0x00, 0x00);
    ASSERT_NE(common, nullptr);
    EXPECT_TRUE(common->received.empty());
    EXPECT_EQ(receive(makeDump(0x40, 0x00, 0x00, std::vector<unsigned char>(79, 2))), BulkCode_Dump);
    EXPECT_EQ(shown->ids.back(), BdaMsg_Failed) << "a block of the wrong size fails the set";
    EXPECT_EQ(header().getType(), BulkBlock_None);
    EXPECT_TRUE(common->received.empty());
}

TEST_F(BulkDumpAssistantTest, CompletedSetsAreAcknowledgedOnTheAcknowledgePorts)
{
    setSystem(DeviceNumber, 3);
    const std::vector<unsigned char> system = makeDump(0x00, 0x06, 0x00, {1, 2, 3, 4, 5}, 0x03);
    // The third byte is 0x60 plus the device number: 0x60 + 3 = 0x63.
    const std::vector<unsigned char> acknowledge{0xF0, CMA_vst_kelta_keltb::sysExManufacturerId, 0x63, 0x02, 0xF7};

    // The probe reports a system block as a completed set, so a single message is enough to
    // trigger an acknowledgement. The instrument port gets none.
    EXPECT_EQ(receive(system, DevicePort_Instrument), BulkCode_Dump);
    EXPECT_TRUE(bridge->sent.empty());
    EXPECT_EQ(receive(system, DevicePort_Acknowledge), BulkCode_Dump);
    ASSERT_EQ(bridge->sent.size(), 1u);
    EXPECT_EQ(bridge->sent[0], acknowledge);
    EXPECT_EQ(bridge->ports[0], DevicePort_Acknowledge);

    // A dump from port 1 or 6 is also passed on unchanged to port 4.
    bridge->sent.clear();
    bridge->ports.clear();
    EXPECT_EQ(receive(system, DevicePort_PassOn), BulkCode_Dump);
    // The copy is the one message sent, so a dump on this port is passed on without being
    // acknowledged.
    EXPECT_EQ(bridge->sent, std::vector<std::vector<unsigned char>>{system});
    EXPECT_EQ(bridge->ports, std::vector<DevicePortNum>{DevicePort_Acknowledge});
}

TEST_F(BulkDumpAssistantTest, ARemoteTemplateFooterIsAcknowledgedOnTheRemotePort)
{
    hub.state = CMA_vst_kelta_keltb::StateTyp_GeneralMulti;
    ASSERT_EQ(receive(makeDump(0x0E, 0x6F, 0x00)), BulkCode_Dump);
    ASSERT_EQ(receive(makeDump(0x0F, 0x6F, 0x00)), BulkCode_Dump);
    // One message for two receives: the footer is acknowledged, the header is not.
    ASSERT_EQ(bridge->sent.size(), 1u);
    EXPECT_EQ(bridge->ports[0], DevicePort_Remote);
    EXPECT_EQ(bridge->sent[0][2], 0x60);
}

TEST_F(BulkDumpAssistantTest, AStoredContentFooterRunsAtTheLowestPriorityAndRestoresIt)
{
    int policy = 0;
    sched_param before{};
    // Reads the scheduling of the calling thread. The comparison at the end works because receive
    // handles the footer on this same thread.
    pthread_getschedparam(pthread_self(), &policy, &before);
    hub.state = CMA_vst_kelta_keltb::StateTyp_GeneralMulti;
    ASSERT_EQ(receive(makeDump(0x0E, 0x0A, 0x05)), BulkCode_Dump);
    // Drops the ids shown for the header, so the search below finds only what the footer showed.
    shown->ids.clear();
    EXPECT_EQ(receive(makeDump(0x0F, 0x0A, 0x05)), BulkCode_Dump);
    EXPECT_NE(std::find(shown->ids.begin(), shown->ids.end(), BdaMsg_ReceivingStore), shown->ids.end());
    // The store message has been closed by the time receive returns.
    EXPECT_EQ(assistant->shownMessageId(), BdaMsg_None);
    int after = 0;
    sched_param now{};
    pthread_getschedparam(pthread_self(), &after, &now);
    EXPECT_EQ(after, policy);
    EXPECT_EQ(now.sched_priority, before.sched_priority);
}

TEST_F(BulkDumpAssistantTest, MixingVoiceRemovalsAndDeletionAnswers)
{
    hub.state = CMA_vst_kelta_keltb::StateTyp_GeneralMulti;
    // Part 5 holds no mixing voice: the removal has nothing to do.
    EXPECT_EQ(receive(makeDump(0x0F, 0x31, 0x45)), BulkCode_Dump);
    EXPECT_EQ(header().getType(), BulkBlock_None);

    // The request names part 5 as 0x05 and the answer as 0x45, which is 0x40 + 5. A part with no
    // mixing voice is thus answered with a removal pair instead of nothing.
    EXPECT_EQ(request(0x0E, 0x31, 0x05), BulkCode_Request);
    ASSERT_EQ(bridge->sent.size(), 2u);
    EXPECT_EQ(bridge->sent[0], makeDump(0x0E, 0x31, 0x45));
    EXPECT_EQ(bridge->sent[1], makeDump(0x0F, 0x31, 0x45));

    // The instrument answers such a request with the same pair: it is taken
    // in quietly, the header ending any set in progress, nothing refused.
    const std::vector<std::vector<unsigned char>> pair = bridge->sent;
    ASSERT_EQ(receive(makeDump(0x0E, 0x30, 0x05)), BulkCode_Dump);
    ASSERT_EQ(header().getType(), Header_MultiPartVoice);
    // Opening the set above shows ids of its own; they are cleared so that the pair can be seen to
    // show none.
    shown->ids.clear();
    for (const std::vector<unsigned char>& message : pair)
        EXPECT_EQ(receive(message), BulkCode_Dump);
    EXPECT_TRUE(shown->ids.empty());
    EXPECT_EQ(header().getType(), BulkBlock_None);
}

TEST_F(BulkDumpAssistantTest, ShowingAStoreClearsTheDialogResultAndEveryProgressIdIsClosed)
{
    model->additional()->dialogResult.param8.set(1, 0, true);
    assistant->showMsg(BdaMsg_ReceivingStore);
    EXPECT_EQ(model->additional()->dialogResult.param8.value(0), 0);
    assistant->showMsg(BdaMsg_Answering);
    assistant->showMsg(BdaMsg_ChecksumError);
    assistant->closeMsg();
    // Showing a new id first closes a progress id that is still open: Answering brings out
    // ReceivingStoreEnd, and ChecksumError brings out AnsweringEnd. ChecksumError has no end id,
    // so closeMsg adds nothing to the list and just resets the shown id.
    EXPECT_EQ(shown->ids, (std::vector<uint16_t>{BdaMsg_ReceivingStore, BdaMsg_ReceivingStoreEnd, BdaMsg_Answering,
                                                  BdaMsg_AnsweringEnd, BdaMsg_ChecksumError}));
    EXPECT_EQ(assistant->shownMessageId(), BdaMsg_None);
}

TEST_F(BulkDumpAssistantTest, TheFiveBulkJobsJoinTheModelsBulkJobList)
{
    // makeAssistant empties the list before it builds an engine, so the count is that of one
    // assistant.
    ASSERT_EQ(bulkJobs.size(), 5u);
    // The order is that of joining the list, not of the numbers: 209 comes fourth.
    const std::vector<uint32_t> events{210, 211, 212, 209, 213};
    for (std::size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(bulkJobs[i]->eventId(), events[i]);
}

} // namespace
