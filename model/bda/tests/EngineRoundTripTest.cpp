/*
 * Runs a complete bulk engine, built from its own executer registry, through its request and
 * receive entry points. Each test puts known values into the model or the content store, requests
 * a set into the recording bridge, then clears or redirects the destination and feeds the recorded
 * messages back in. Sending and receiving work on the same model tree, so expected values have to
 * be copied out before the model is initialised. The later tests add the path through stored
 * contents, the closing of a file dump and the device number.
 */
#include "model/bda/tests/BdaTestSupport.h"
#include "model/bda/tests/BlockFixture.h"

#include "model/cma/specs/MasterSpecTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/trees/MasterParameterModel.h"
#include "model/cma/trees/ModelLeafStr.h"
#include "model/cma/trees/RemoteParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/clients/Work.h"
#include "servers/contsrv/files/Data.h"

#include <numeric>

namespace BdaTest {
namespace {

using namespace CMA_vst_kelta_keltb;
using Bytes = std::vector<unsigned char>;

// The whole engine with its own executers: an edit buffer requested into
// the recording bridge comes back, message by message, into a model whose
// buffer was initialised in between.
class EngineRoundTripTest : public BdaFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first; the assistant is then made with the engine's registry, so
        // the blocks run through the engine's own executers.
        BdaFixture::SetUp();
        makeAssistant(BulkExecuterRegistry::engine());
    }

    // Gives neighbouring parameters different values, so that one arriving in the wrong place
    // shows up. The modulus keeps each number below 251 and so within one byte: with seed 3,
    // parameter 0 is offered 36, parameter 1 gets 73, and parameter 6 wraps from 258 to 7. Tests
    // read the result back with values() instead of recomputing the formula.
    template <typename T> static void fill(ModelSrv_vst_kelta_keltb::ModelParameters<T>& params, unsigned seed)
    {
        for (uint16_t i = 0; i < params.getElementSum(); ++i) {
            params.currentIndex = i;
            params.set(static_cast<T>((i * 37u + seed * 11u + 3u) % 251u), i, true);
        }
    }
    // Returns a copy that survives a later initialize() of the same parameters. Widening to
    // unsigned also makes a failed comparison print numbers where unsigned char would print
    // characters.
    template <typename T> static std::vector<unsigned> values(ModelSrv_vst_kelta_keltb::ModelParameters<T>& params)
    {
        std::vector<unsigned> all;
        for (uint16_t i = 0; i < params.getElementSum(); ++i) {
            T v{};
            params.currentIndex = i;
            params.get(v, i, false);
            all.push_back(v);
        }
        return all;
    }

    // The voice of part 0 named and filled with values of its own.
    VoiceParameterModel& fillNormalVoice(const char* name, unsigned seed)
    {
        // The reference returned points into the model, so a caller that initialises it wipes the
        // very object that later receives the messages.
        VoiceParameterModel& voice = *model->voice(0);
        writeText(voice.common.name, name, true);
        fill(voice.common.param8, seed);
        // Each element gets its own seed, so two exchanged elements are noticed: with seed 3, the
        // first parameter is offered 36 in element 0 and 47 in element 1.
        for (uint16_t e = 0; e < VoiceParameterModel::normalElementSum; ++e)
            fill(voice.elements[e].param8, seed + e);
        return voice;
    }

    // Every zone parameter but the one no block carries is as before.
    static void expectZoneCarried(MasterParameterModel& master, uint16_t zone, const std::vector<unsigned>& before)
    {
        // The snapshot is indexed by parameter number, so it must come from values() on the same
        // kind of zone, taken before the master was initialised.
        const auto received = values(master.zone[zone].param8);
        for (uint16_t p = 0; p < MasterZoneParam8::Sum; ++p)
            if (p != MasterZoneParam8::TransmitBC) {
                EXPECT_EQ(received[p], before[p]) << "zone " << zone << " parameter " << p;
            }
    }

    // The messages that answer a request for the header address.
    std::vector<Bytes> requestSet(unsigned char bank, unsigned char number = 0)
    {
        // Emptying the bridge first means the copy returned holds just the answer to this request,
        // and a later request cannot disturb it.
        bridge->sent.clear();
        EXPECT_EQ(request(0x0E, bank, number), 1u);
        return bridge->sent;
    }

    // The messages with the low address byte of their header and footer
    // (or, for `every`, of each message) made `lo`, checksums kept right.
    static std::vector<Bytes> readdressed(std::vector<Bytes> messages, unsigned char lo, bool every = false)
    {
        // The list is taken by value, so the caller keeps its messages with their first address.
        for (Bytes& message : messages)
            if (every || message[BulkLayout::AddressHigh] == 0x0E || message[BulkLayout::AddressHigh] == 0x0F) {
                message[BulkLayout::AddressLow] = lo;
                // The checksum covers the address, so it is worked out again after the low byte
                // has changed. It sits just before the last byte of the message.
                message[message.size() - 2] =
                    Utility_vst_kelta_keltb::calcCheckSum(message.data(), static_cast<unsigned>(message.size()));
            }
        return messages;
    }

    // Messages go back in the order they were sent, header first and footer last, and each one has
    // to be accepted with 0.
    void receiveSet(const std::vector<Bytes>& messages)
    {
        for (const Bytes& message : messages)
            EXPECT_EQ(receive(message), 0u);
    }
};

TEST_F(EngineRoundTripTest, TheNormalVoiceEditBufferComesBackWhole)
{
    VoiceParameterModel& voice = fillNormalVoice("Engine Voice", 3);
    const auto common = values(voice.common.param8);
    std::vector<std::vector<unsigned>> elements;
    for (uint16_t e = 0; e < VoiceParameterModel::normalElementSum; ++e)
        elements.push_back(values(voice.elements[e].param8));

    // The 26 messages are a header, a footer and 24 blocks between them. Each message has 13 bytes
    // around its data, so 2078 bytes in all leave 1740 bytes of data.
    const std::vector<Bytes> messages = requestSet(0x0F);
    ASSERT_EQ(messages.size(), 26u);
    EXPECT_EQ(std::accumulate(messages.begin(), messages.end(), size_t{0},
                              [](size_t sum, const Bytes& m) { return sum + m.size(); }),
              2078u);

    // Without this step the old values would still be in the model, and the comparison would pass
    // even if no message had been taken.
    voice.initialize(0, true);
    receiveSet(messages);
    EXPECT_EQ(BlockTest::textOf(voice.common.name), "Engine Voice");
    namespace C = VoiceCommonParam8;
    const auto received = values(voice.common.param8);
    // Five common parameters are left out of the comparison, so the test says nothing about what
    // they hold after the trip.
    for (uint16_t p = 0; p < C::Sum; ++p)
        if (p != C::ReservedVoiceCategory2Main && p != C::ReservedRBMode && p != C::NumberOfElement &&
            p != C::InsEFReverbSendLevel && p != C::InsEFChorusSendLevel) {
            EXPECT_EQ(received[p], common[p]) << "common parameter " << p;
        }
    namespace E = VoiceElementParam8;
    for (uint16_t e = 0; e < VoiceParameterModel::normalElementSum; ++e) {
        const auto element = values(voice.elements[e].param8);
        // Six element parameters are exempt in the same way; the rest must match the snapshot of
        // their own element.
        for (uint16_t p = 0; p < E::Sum; ++p)
            if (p != E::RcvNoteOff && p != E::KeyAssign && p != E::AlternateGroup && p != E::ElementReverbSendLevel &&
                p != E::ElementChorusSendLevel && p != E::USBAudioOutputSelect) {
                EXPECT_EQ(element[p], elements[e][p]) << "element " << e << " parameter " << p;
            }
    }
}

TEST_F(EngineRoundTripTest, TheMasterAndRemoteEditBuffersComeBackWhole)
{
    // The master edit buffer is answered only in the master state, so the state has to be set
    // before the request.
    hub.state = JobsTest::FakeHub::Master;
    MasterParameterModel& master = *model->master();
    writeText(master.common.name, "Engine Master", true);
    for (uint16_t z = 0; z < master.zone.size(); ++z)
        fill(master.zone[z].param8, z);
    // All zones are filled with seeds of their own, but zone 2 stands for them in the comparison.
    const auto zone2 = values(master.zone[2].param8);
    const std::vector<Bytes> masterSet = requestSet(0x7F);
    ASSERT_EQ(masterSet.size(), 7u);
    master.initialize(true);
    receiveSet(masterSet);
    EXPECT_EQ(BlockTest::textOf(master.common.name), "Engine Master");
    expectZoneCarried(master, 2, zone2);

    RemoteParameterModel& remote = *model->remote();
    writeText(remote.controllers[11].parameterName, "Last Controller", true);
    const std::vector<Bytes> remoteSet = requestSet(0x6F);
    ASSERT_EQ(remoteSet.size(), 15u);
    // Just this one name is blanked, not the whole remote model, so its return shows that the set
    // carries controller 11.
    writeText(remote.controllers[11].parameterName, "", true);
    receiveSet(remoteSet);
    EXPECT_EQ(BlockTest::textOf(remote.controllers[11].parameterName), "Last Controller");
}

// User voices 0x3F0900-0x3F0903 exist in the test store (bank byte 10).
constexpr unsigned char UserBank1 = 10;
// Requests name these voices by bank and number byte: bank byte 10 with number 0x01 means
// 0x3F0901, so the middle byte is one less than the bank byte.
constexpr uint32_t UserVoice1 = 0x3F0901;
constexpr uint32_t UserVoice2 = 0x3F0902;

TEST_F(EngineRoundTripTest, AStoredVoiceComesBackIntoAnotherSlotNamedAfterItself)
{
    VoiceParameterModel& voice = fillNormalVoice("Stored Voice", 5);
    std::string expectedName = "Stored Voice";
    // The store names a received voice by its own name plus a category string, so the expected
    // name is extended from the voice's category parameters while they are still in the model.
    ContSrv_vst_kelta_keltb::Work::addCategoryString(
        expectedName, voice.common.param8.value(VoiceCommonParam8::VoiceCategoryMain),
        voice.common.param8.value(VoiceCommonParam8::VoiceCategorySub), 0xFFFFFFFF, 0xFFFFFFFF);
    std::unique_ptr<JobTools::Data> content = JobTools::newContentData();
    ASSERT_EQ(JobTools::serializeVoiceDataFromTemporaryModel(model.get(), content.get(), 0), JOB::Result_Success);
    // The entry is called "As Stored" on purpose: if slot 2 ends up with the voice's own name,
    // that name came from the blocks and not from this entry.
    add(ContSrv_vst_kelta_keltb::ContType_Voice, UserVoice1, "As Stored",
        std::string(reinterpret_cast<const char*>(content->payload()), content->payloadSize()));
    // Clearing the edit buffer after serialising leaves the store as the one place the request can
    // find these values. The last check relies on it too.
    voice.initialize(0, true);

    const std::vector<Bytes> sent = requestSet(UserBank1, 0x01);
    ASSERT_EQ(sent.size(), 26u);
    const std::vector<Bytes> toSlot2 = readdressed(sent, 0x02);
    receiveSet(toSlot2);

    EXPECT_EQ(nameOf(ContSrv_vst_kelta_keltb::ContType_Voice, UserVoice2), expectedName);
    // Requesting slot 2 must give byte for byte the messages that were put in, header and footer
    // addresses included.
    EXPECT_EQ(requestSet(UserBank1, 0x02), toSlot2) << "the stored voice keeps every value the blocks carry";
    EXPECT_NE(BlockTest::textOf(voice.common.name), "Stored Voice") << "the edit buffer is left alone";
}

TEST_F(EngineRoundTripTest, AFileDumpOfAUserVoiceComesBackIntoAnotherSlot)
{
    // Since 7 is odd, the first 256 steps hit each byte value once, so 300 bytes cover them all.
    // The sequence starts at 0x80, and step 19 wraps from 261 to 5.
    std::string payload(300, '\0');
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<char>((i * 7 + 0x80) & 0xFF);
    add(ContSrv_vst_kelta_keltb::ContType_Voice, UserVoice1, "Piano", payload);

    bridge->sent.clear();
    EXPECT_EQ(request(0x0C, UserBank1, 0x01), 1u);
    ASSERT_EQ(bridge->sent.size(), 1u);
    // A file dump has address high byte 0x0C, which the header and footer test would pass over,
    // hence the flag for readdressing each message.
    EXPECT_EQ(receive(readdressed(bridge->sent, 0x02, true).front()), 0u);
    // The dump is merely kept until this closing block arrives; without it slot 2 would not be
    // written.
    EXPECT_EQ(receive(makeDump(0x11, 0x00, 0x00)), 0u);

    const Bytes stored = storedBytes(ContSrv_vst_kelta_keltb::ContType_Voice, UserVoice2);
    EXPECT_EQ(std::string(stored.begin(), stored.end()), payload);
    EXPECT_EQ(nameOf(ContSrv_vst_kelta_keltb::ContType_Voice, UserVoice2), "Piano");
}

// The job's set carries its device number and is taken back from that
// device; with the device off nothing is sent or taken.
TEST_F(EngineRoundTripTest, TheMasterJobsSetComesBackFromItsDeviceAndNothingMovesWithTheDeviceOff)
{
    hub.state = JobsTest::FakeHub::Master;
    setSystem(SystemParam8::DeviceNumber, 3);
    MasterParameterModel& master = *model->master();
    writeText(master.common.name, "Device Three", true);
    fill(master.zone[1].param8, 9);
    const auto zone1 = values(master.zone[1].param8);
    JobReceiver& masterJob = *bulkJobs.at(4);

    EXPECT_EQ(JobsTest::dispatch(masterJob, nullptr), JOB::Result_Success);
    // A copy is taken because the bridge is emptied further down, while these messages are used
    // again with the device off.
    const std::vector<Bytes> sent = bridge->sent;
    ASSERT_EQ(sent.size(), 7u);
    for (const Bytes& message : sent)
        EXPECT_EQ(message[2], 0x03);
    master.initialize(true);
    receiveSet(sent);
    EXPECT_EQ(BlockTest::textOf(master.common.name), "Device Three");
    expectZoneCarried(master, 1, zone1);

    // At 17 the device is off: the job fails without sending, and messages that were accepted a
    // moment ago come back with the device-off code.
    setSystem(SystemParam8::DeviceNumber, 17);
    bridge->sent.clear();
    EXPECT_EQ(JobsTest::dispatch(masterJob, nullptr), JOB::Result_UnknownError);
    EXPECT_TRUE(bridge->sent.empty());
    // The master still holds "Device Three" from the first pass, so it has to be cleared again for
    // the final check to mean anything.
    master.initialize(true);
    for (const Bytes& message : sent)
        EXPECT_EQ(receive(message), static_cast<uint32_t>(BulkCode_DeviceOff));
    EXPECT_NE(BlockTest::textOf(master.common.name), "Device Three");
}

} // namespace
} // namespace BdaTest
