#pragma once

#include "model/appcs/StationServer.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/Data.h"
#include "servers/contsrv/files/File.h"
#include "servers/contsrv/server/tests/ServerFixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace StationTest {

using namespace ContSrv_vst_kelta_keltb;
using EvtSrv_vst_kelta_keltb::EventPortManager;

// Records every command line and answers each from a queue of outcomes
// (a command that finds none ran and printed nothing).
class ScriptedRunner : public CommandRunner {
public:
    CommandOutcome run(const CommandLine& command, bool) override
    {
        commands.push_back(command);
        if (outcomes.empty())
            return {true, 0, ""};
        CommandOutcome outcome = outcomes.front();
        outcomes.pop_front();
        return outcome;
    }
    void answer(int status, std::string output) { outcomes.push_back({true, status, std::move(output)}); }

    std::vector<CommandLine> commands;
    std::deque<CommandOutcome> outcomes;
};

// A converter that notes what it was asked and writes one marker byte.
class RecordingConverter : public ContentConversions {
public:
    uint32_t convert(Conversion conversion, Data&, Data& destination) override
    {
        conversions.push_back(conversion);
        const unsigned char marker = 0xC0;
        destination.write(&marker, 1);
        return answer;
    }
    uint32_t convertWaveformForSorelQz(Data&, WaveformData&) override { return answer; }
    uint32_t exchangeWaveformNumber(Data&, const std::map<uint32_t, uint32_t>&) override { return answer; }
    uint32_t exchangeVoiceName(Data&, const char*) override { return answer; }
    uint32_t exchangeMultiName(Data&, const char*) override { return answer; }
    bool isUserVoiceInPerformance(Data&) override { return true; }

    std::vector<Conversion> conversions;
    uint32_t answer = ContRes_Success;
};

inline constexpr StationServer::Capacities TestCapacities = {4, 2, 3, 4, 2, 3, 4, 8, 2, 3, 4, 2};

// A station server on a scratch base directory, with a recording converter
// and a scripted command runner.
class StationFixture : public testing::Test {
protected:
    void SetUp() override
    {
        base = ServerTest::makeScratchBase("appcs-station");
        ASSERT_FALSE(base.empty());
        manager = ServerTest::makeLocalManager();
        auto recording = std::make_unique<RecordingConverter>();
        converter = recording.get();
        server = makeServer(std::move(recording), 0);
    }

    void TearDown() override
    {
        server.reset();
        File::remove((base + "*").c_str());
        std::filesystem::remove_all(base);
    }

    std::unique_ptr<StationServer> makeServer(std::unique_ptr<ContentConversions> conversions, uint8_t keyboard)
    {
        return std::make_unique<StationServer>(manager.get(), TestCapacities, base.c_str(), base.c_str(), true,
                                               keyboard, std::move(conversions), &runner);
    }

    std::string base;
    ScriptedRunner runner;
    std::unique_ptr<EventPortManager> manager;
    RecordingConverter* converter = nullptr;
    std::unique_ptr<StationServer> server;
};

} // namespace StationTest
