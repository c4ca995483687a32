/*
 * Checks the server's queue of save and load jobs: order, queueing while a job runs, and shutdown.
 * A WorkerGate holds the worker inside a host list job, so the tests can queue more behind it and
 * then let it go. The hosts the server was asked for, in hostsAsked or hostLog, serve as the
 * record of which jobs ran and when.
 */
#include "servers/contsrv/server/tests/ServerFixture.h"

#include <thread>

namespace ServerTest {
namespace {

using ServerWorkerTest = ServerFixture;

TEST_F(ServerWorkerTest, JobsRunInQueueOrderAndQueueingNeverWaitsForTheRunningOne)
{
    WorkerGate gate;
    gate.install(*server);
    Request hosts;
    client->tell(EvtTyp_RequestHostList, hosts);
    gate.waitUntilEntered();
    // The worker is busy: these requests are queued and answered at once.
    for (const char* host : {"first", "second", "third"}) {
        Request shares;
        shares.text(host).text("user").text("password");
        client->tell(EvtTyp_RequestSharedDirectoryList, shares);
    }
    EXPECT_TRUE(server->hostsAsked().empty());
    gate.open();
    // The event's content is ignored; the wait ends once all three jobs are in the log, not at the
    // first answer.
    client->waitFor(EvtTyp_ReceiveSharedDirectoryList, [&](const TestClient::Event&) {
        return server->hostsAsked().size() == 3;
    });
    EXPECT_EQ(server->hostsAsked(), (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(ServerWorkerTest, StoppingRunsEveryJobQueuedBefore)
{
    WorkerGate gate;
    gate.install(*server);
    server->wakeupSaveLoadThread(new Server::HostListParameter(EvtSrv_vst_kelta_keltb::EvtPortIndex_Max));
    gate.waitUntilEntered();
    server->wakeupSaveLoadThread(new Server::SharedDirectoryListParameter(0, "a", "", ""));
    server->wakeupSaveLoadThread(new Server::SharedDirectoryListParameter(0, "b", "", ""));
    std::vector<std::string> asked;
    // The log lives outside the server because it is read after the server is gone.
    server->hostLog = &asked;
    // The server goes while its worker is still busy with the first job.
    client.reset();
    // The gate is opened from a second thread because server.reset() waits for the queued jobs;
    // opening it after the reset on this thread would never be reached.
    std::thread opener([&] { gate.open(); });
    server.reset();
    opener.join();
    EXPECT_EQ(asked, (std::vector<std::string>{"a", "b"}));
}

TEST_F(ServerWorkerTest, ManyClientsQueueFromTheirOwnThreads)
{
    std::vector<std::thread> senders;
    for (int t = 0; t < 4; ++t)
        senders.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i)
                server->wakeupSaveLoadThread(
                    new Server::SharedDirectoryListParameter(0, std::to_string(t * 100 + i), "", ""));
        });
    for (std::thread& sender : senders)
        sender.join();
    const std::vector<std::string> asked = [&] {
        // Polls for at most 3000 x 10 ms, about 30 seconds, so a lost job fails the count instead
        // of hanging the test.
        for (int wait = 0; wait < 3000 && server->hostsAsked().size() < 100; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return server->hostsAsked();
    }();
    ASSERT_EQ(asked.size(), 100u);
    // Each sender's jobs keep their order.
    for (int t = 0; t < 4; ++t) {
        // Starts below 0 because the first job of sender 0 is host "0".
        int last = -1;
        for (const std::string& host : asked)
            if (std::stoi(host) / 100 == t) {
                EXPECT_GT(std::stoi(host), last);
                last = std::stoi(host);
            }
    }
}

} // namespace
} // namespace ServerTest
