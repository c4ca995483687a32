/*
 * Checks which reports a port sends to attached debuggers, in what order and with what contents. A
 * fake carrier manager gives the port a carrier that claims one registered client and as many
 * debuggers as the test sets, and stores a copy of each report. The test then drives the port
 * through hold, receive and release and reads the reports back from the manager.
 */
#include "EvtSrvTestSupport.h"

#include "servers/evtsrv/Carrier.h"
#include "servers/evtsrv/CarrierManager.h"
#include "servers/evtsrv/Convertor.h"
#include "servers/evtsrv/EvtBehave.h"

#include <gtest/gtest.h>

#include <memory>

using namespace EvtSrvTest;

namespace {

struct Report {
    unsigned int type;
    std::unique_ptr<MemoryHolder> payload;
};

// A server carrier through which debuggers watch a port.
class DebugCarrier : public Carrier {
public:
    // Both references point into the manager that creates the carrier, so the manager must outlive
    // it. This lets a test change the debugger count of a carrier that the port holds.
    DebugCarrier(const int& debuggers, std::vector<Report>& reports)
        : m_debuggers(debuggers), m_reports(reports)
    {
    }
    _CarrierKind getCarrierKind() const override { return CarrierKind_Socket; }
    unsigned int makePublic(MemoryHolder*) override { return EvtRes_Success; }
    unsigned int makeLocal(MemoryHolder*) override { return EvtRes_Success; }
    unsigned int disconnectRegisteredCarrier(unsigned int, MemoryHolder*) override
    {
        return EvtRes_OutOfIndex;
    }
    unsigned int connect(const char*, MemoryHolder*, MemoryHolder*, unsigned int) override
    {
        return EvtRes_DoNothing;
    }
    unsigned int disconnect(MemoryHolder*) override { return EvtRes_DoNothing; }
    unsigned int getRegisteredCarriersSum() const override { return 1; }
    unsigned int getDebugCarriersSum() const override { return m_debuggers; }
    const char* getRegisteredCarrierName(unsigned int) const override { return "Viewer"; }
    const char* getConnectedCarrierName() const override { return ""; }
    unsigned int sendRegisteredCarrier(unsigned int, unsigned int, MemoryHolder*, MemoryHolder*,
                                       unsigned int) override
    {
        return EvtRes_Success;
    }
    unsigned int sendConnectedCarrier(unsigned int, MemoryHolder*, MemoryHolder*, unsigned int) override
    {
        return EvtRes_DoNothing;
    }
    void sendDebugCarrier(unsigned int type, MemoryHolder* holder) override
    {
        // Stores a copy, so that a report can still be read after the call, whatever the port does
        // with its holder.
        m_reports.push_back({type, std::unique_ptr<MemoryHolder>(holder->duplicate())});
    }

private:
    const int& m_debuggers;
    std::vector<Report>& m_reports;
};

// Owns the state its carriers share: a test sets `debuggers` and reads `reports` here without
// needing the carrier itself.
class DebugCarrierManager : public CarrierManager {
public:
    _CarrierKind getCarrierKind() const override { return CarrierKind_Socket; }
    Carrier* createCarrier(EventPort*, const char*) override { return new DebugCarrier(debuggers, reports); }
    bool canConnectCarrier(const char*, unsigned int) override { return false; }

    int debuggers = 0;
    std::vector<Report> reports;
};

std::vector<unsigned int> types(const std::vector<Report>& reports)
{
    std::vector<unsigned int> result;
    for (const Report& report : reports)
        result.push_back(report.type);
    return result;
}

struct EventPortDebugTest : testing::Test {
    EventPortManager manager{ConBehave_UseNothing};
    DebugCarrierManager* debug = new DebugCarrierManager();
    RecordingPort port{&manager};

    void SetUp() override
    {
        // The manager has to be added before makePublic, so that the port gets a carrier from it.
        manager.addCarrierManager(debug);
        ASSERT_EQ(port.makePublic("Watched", nullptr), EvtRes_Success);
    }
};

} // namespace

TEST_F(EventPortDebugTest, ReportsFlowOnlyWhileADebuggerIsAttached)
{
    MemoryHolder in(8);
    port.holdReceive();
    port.receive("Peer", 9, &in, nullptr, 0);
    // The hold and the event both happened, yet nothing was reported, since no debugger is
    // counted.
    EXPECT_TRUE(debug->reports.empty());

    debug->debuggers = 1;
    port.receiveDebugConnection();
    EXPECT_EQ(port.getDebugCount(), 1);
    // Attaching brings the new debugger up to date: one record for the registered "Viewer", and a
    // hold report because the port is still held from before.
    EXPECT_EQ(types(debug->reports),
              (std::vector<unsigned int>{EvtTyp_Debug_RegisteredPort, EvtTyp_Debug_Hold}));
    MemoryHolder& record = *debug->reports[0].payload;
    std::string name;
    ASSERT_TRUE(Convertor::decode(record, name));
    // The name comes with its terminating zero counted, six letters plus one. The length has to be
    // given, because a string built from the bare literal would stop at the zero.
    EXPECT_EQ(name, std::string("Viewer\0", 7));
    uint32_t kind = 0;
    ASSERT_TRUE(record.read(kind));
    EXPECT_EQ(kind, CarrierKind_Socket);

    debug->reports.clear();
    port.releaseReceive();
    MemoryHolder out(8);
    in.write<uint32_t>(5);
    port.receive("Peer", 9, &in, &out, EvtBehave_CanDelay);
    // One event gives a report before it is handled and two after, behind the report of the
    // release.
    EXPECT_EQ(types(debug->reports),
              (std::vector<unsigned int>{EvtTyp_Debug_Activate, EvtTyp_Debug_Receive,
                                         EvtTyp_Debug_ReceiveResult, EvtTyp_Debug_PortReturn}));
    // Index 2 is the receive result. Its fields must be read in the order they were written:
    // sender, type, flags, result code.
    MemoryHolder& result = *debug->reports[2].payload;
    ASSERT_TRUE(Convertor::decode(result, name));
    EXPECT_EQ(name, "Peer");
    uint32_t type = 0, behave = 0, code = 0;
    ASSERT_TRUE(result.read(type) && result.read(behave) && result.read(code));
    EXPECT_EQ(type, 9u);
    EXPECT_EQ(behave, EvtBehave_CanDelay);
    EXPECT_EQ(code, EvtRes_Success);

    debug->reports.clear();
    // The carrier's count is still 1 here, so the silence that follows comes from the port's own
    // count having dropped to 0.
    port.receiveDebugDisconnection();
    EXPECT_EQ(port.getDebugCount(), 0);
    port.holdReceive();
    EXPECT_TRUE(debug->reports.empty());
}
