#include "model/bda/tests/BdaTestSupport.h"

#include "model/cma/client/ClientInterface.h"
#include "model/cma/core/CoreModelSpec.h"
#include "model/cma/hub/Assistant.h"
#include "model/cma/transmit/tests/TransmitTestSupport.h"

#include "servers/evtsrv/EventPortManager.h"
#include "servers/evtsrv/tests/EvtSrvTestSupport.h"
#include "servers/evtsrv/EvtResult.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace BdaTest;
using namespace CMA_vst_kelta_keltb;

// Returned for whatever is not a valid dump, be it another kind of message or a damaged one.
constexpr uint32_t GeneralFailure = 0x80000008;
constexpr int BulkError = 3;

// The memory API's side of the engine, as small as it is: it builds the
// engine on the hub's lists and tools, writes the engine's output through
// its bridge and reports a failed write as a bulk error, passes only valid
// dumps on, and feeds its send list as requests.
class MemoryApiBulkPart {
public:
    // The memory API's output: true when the message was written.
    using Output = std::function<bool(const std::vector<unsigned char>&)>;

    // Reports back to the part that owns it; the reference stays good because the part holds the
    // bridge as a member.
    class EditorSendBulk : public BulkDumpBridge {
    public:
        EditorSendBulk(BulkDumpAssistant* assistant, MemoryApiBulkPart& owner)
            : BulkDumpBridge(assistant), m_owner(owner)
        {
        }
        void sendBulkDumpFromBDA(const unsigned char* message, unsigned int length, DevicePortNum) override
        {
            // A failed write is noted and nothing more: it is not tried again, and the engine is
            // not told.
            if (!m_owner.m_output({message, message + length}))
                m_owner.errors.push_back(BulkError);
        }

    private:
        MemoryApiBulkPart& m_owner;
    };

    MemoryApiBulkPart(Assistant& hub, EvtSrv_vst_kelta_keltb::EventPortManager* manager,
                      const BulkExecuterRegistry& registry, Output output)
        : m_output(std::move(output))
    {
        std::vector<JobReceiver*> jobs;
        for (uint32_t id : {EvtTyp_ReflectOfVoice, EvtTyp_ReflectOfMulti, EvtTyp_ReflectOfSystem, EvtTyp_StoreOfVoice,
                            EvtTyp_StoreOfMix, EvtTyp_StoreOfMixVoice})
            jobs.push_back(hub.getJobReceiver(id));
        // The hub's bulk list is passed by address, and the engine appends its own jobs to it,
        // which is how requests made to the hub reach the engine.
        m_assistant = std::make_unique<BulkDumpAssistant>(registry, manager, &jobs, &hub.getBulkReceiver(),
                                                          hub.getJobTools(), hub.getWork(), false);
        m_bridge = std::make_unique<EditorSendBulk>(m_assistant.get(), *this);
    }
    ~MemoryApiBulkPart()
    {
        // The bridge was built with a pointer to the assistant, so it is taken down first.
        m_bridge.reset();
        m_assistant.reset();
    }

    uint32_t receiveBulk(const std::vector<unsigned char>& message)
    {
        const auto* bytes = message.data();
        const auto length = static_cast<unsigned>(message.size());
        // The message is checked before the engine sees it, so requests and parameter changes stop
        // here. The engine's own result is not looked at, so 0 means passed on and not necessarily
        // applied.
        if (m_assistant->checkBulkDumpMessage(bytes, length) != BulkCode_Dump)
            return GeneralFailure;
        m_assistant->receiveBulkDump(bytes, length, DevicePort_Instrument);
        return 0;
    }

    // The steps of the send list that were answered.
    int send(const std::vector<Address>& list, unsigned char device)
    {
        int done = 0;
        for (const Address& address : list) {
            const std::vector<unsigned char> request =
                makeBulkRequest(device, address.getHi(), address.getMid(), address.getLo());
            // The comparison adds 1 for an answered request and 0 for a refused one, and the list
            // goes on after a refusal.
            done += m_assistant->receiveBulkDump(request.data(), 10, DevicePort_Instrument) == BulkCode_Request;
        }
        return done;
    }

    // Gains one entry for each message that could not be written.
    std::vector<int> errors;

private:
    Output m_output;
    std::unique_ptr<BulkDumpAssistant> m_assistant;
    std::unique_ptr<EditorSendBulk> m_bridge;
};

class MemoryApiSideTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests start in the voice state with bulk receive switched on and the device number
        // at 16; a test that needs something else changes it itself.
        hub.changeState(StateTyp_GeneralVoice, StateTyp_GeneralMain);
        system().set(1, SystemParam8::BulkReceiveSwitch, false);
        system().set(16, SystemParam8::DeviceNumber, false);
        bulkJobsBefore = hub.getBulkReceiver().size();
    }
    // The engine's jobs leave the hub's list with the engine (each test's
    // part is gone by now).
    void TearDown() override { hub.getBulkReceiver().resize(bulkJobsBefore); }
    ModelParams<unsigned char>& system() { return hub.getCoreModel().system()->system.param8; }

    // The output reads writable at the time of each write, so a test can make writes fail after
    // the part exists. A message is recorded even when the write is reported as failed.
    std::unique_ptr<MemoryApiBulkPart> makePart()
    {
        return std::make_unique<MemoryApiBulkPart>(hub, manager.get(), probeRegistry(), [this](const auto& message) {
            written.push_back(message);
            return writable;
        });
    }

    TransmitTest::RecordingBridge output;
    std::unique_ptr<EvtSrv_vst_kelta_keltb::EventPortManager> manager =
        EvtSrvTest::makeManagerWithoutServers();
    // Declared after the manager and the output because it takes pointers to both, and members are
    // built in the order of their declaration.
    Assistant hub{manager.get(), CoreModelSpec::instrument(), &output, nullptr, nullptr, nullptr};
    std::vector<std::vector<unsigned char>> written;
    bool writable = true;
    std::size_t bulkJobsBefore = 0;
};

TEST_F(MemoryApiSideTest, TheEngineJoinsTheHubsBulkJobs)
{
    auto part = makePart();
    ASSERT_EQ(hub.getBulkReceiver().size(), bulkJobsBefore + 5);
    EXPECT_EQ(hub.getBulkReceiver().back()->eventId(), EvtTyp_JobMasterBulk);
}

TEST_F(MemoryApiSideTest, OnlyValidDumpsAreTaken)
{
    auto part = makePart();
    std::vector<unsigned char> change = makeDump(0x00, 0x06, 0x00, {1, 2, 3, 4, 5});
    // Byte 2 holds the device number in its low half; 0x10 in the upper half makes this another
    // kind of message.
    change[2] = 0x10;
    std::vector<unsigned char> corrupt = makeDump(0x00, 0x06, 0x00, {1, 2, 3, 4, 5});
    // One bit of the data is flipped and the checksum left alone, so the two no longer agree.
    corrupt[12] ^= 0x01;
    EXPECT_EQ(part->receiveBulk(change), GeneralFailure);
    EXPECT_EQ(part->receiveBulk(corrupt), GeneralFailure);
    EXPECT_EQ(part->receiveBulk(makeDump(0x00, 0x06, 0x00, {1, 2, 3, 4, 5})), 0u);
    EXPECT_TRUE(written.empty());
}

TEST_F(MemoryApiSideTest, TheSendListCountsTheAnsweredStepsAndWriteFailuresAreReported)
{
    auto part = makePart();
    // The device number must match the one passed to send() below, as the requests carry it.
    system().set(4, SystemParam8::DeviceNumber, false);
    // The master edit buffer is refused outside the master state.
    const std::vector<Address> list{Address(0x0E, 0x0F, 0x00), Address(0x00, 0x05, 0x00), Address(0x0E, 0x7F, 0x00)};
    // The hub is in the voice state, so the third address is refused. The 27 messages all come
    // from the first two steps.
    EXPECT_EQ(part->send(list, 4), 2);
    ASSERT_EQ(written.size(), 27u);
    EXPECT_EQ(written.front(), makeDump(0x0E, 0x0F, 0x00, {}, 0x04));
    EXPECT_TRUE(part->errors.empty());

    writable = false;
    // The step still counts as answered when its write fails; the failure shows up in the error
    // list instead.
    EXPECT_EQ(part->send({Address(0x00, 0x05, 0x00)}, 4), 1);
    EXPECT_EQ(part->errors, std::vector<int>{BulkError});
}

TEST_F(MemoryApiSideTest, ClientBulkRequestsSendTheEditBufferThroughTheHub)
{
    // Not used directly, but it has to stay alive, since the jobs that serve the client's requests
    // belong to its engine.
    auto part = makePart();
    ClientInterface client(manager.get(), "Port_BulkClient");
    const struct {
        uint32_t state;
        std::function<uint32_t()> request;
        unsigned char bank;
    } cases[] = {{StateTyp_GeneralVoice, [&client] { return client.jobVoiceBulk(); }, 0x0F},
                 {StateTyp_GeneralMulti, [&client] { return client.jobMixBulk(); }, 0x5F},
                 {StateTyp_GeneralPerformance, [&client] { return client.jobPerfBulk(); }, 0x4F}};
    for (const auto& c : cases) {
        // Each request is made in the state of its own edit buffer. The first message must be the
        // header with that buffer's bank byte: 0x0F, 0x5F or 0x4F.
        hub.changeState(c.state, StateTyp_GeneralMain);
        written.clear();
        EXPECT_EQ(c.request(), JOB::Result_Success) << int(c.bank);
        ASSERT_FALSE(written.empty()) << int(c.bank);
        EXPECT_EQ(written.front(), makeDump(0x0E, c.bank, 0x00)) << int(c.bank);
    }
    // Nothing serves every bulk at once.
    written.clear();
    EXPECT_EQ(client.jobAllBulk(), EvtSrv_vst_kelta_keltb::EvtRes_DoNothing);
    EXPECT_TRUE(written.empty());
}

} // namespace
