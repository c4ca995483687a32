#pragma once

#include "model/cma/core/CoreModelServer.h"
#include "model/cma/jobs/JobEvents.h"
#include "model/cma/jobs/JobHub.h"
#include "model/cma/jobs/JobReceiver.h"
#include "model/cma/jobs/JobTools.h"
#include "model/cma/transmit/MessageSourceRule.h"
#include "model/cma/transmit/TransmitHub.h"

#include "servers/contsrv/clients/Work.h"
#include "servers/contsrv/server/tests/ServerFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace JobsTest {

using namespace CMA_vst_kelta_keltb;
using EvtSrv_vst_kelta_keltb::MemoryHolder;

// The hub's state, action bits, message-source stack and bulk target as
// plain values.
class FakeHub : public JobHub {
public:
    uint32_t currentState() override { return state; }
    bool isStateVoice() override { return state == StateTyp_GeneralVoice; }
    bool isStatePerformance() override { return state == StateTyp_GeneralPerformance; }
    bool isStateMulti() override { return state == StateTyp_GeneralMulti; }
    bool isStateDemo() override { return state == StateTyp_GeneralDemo; }
    bool isStateMaster() override { return state == Master; }
    bool isStateRemote() override { return state == Remote; }

    void actionOn(uint32_t bits) override { action |= bits; }
    void actionOff(uint32_t bits) override { action &= ~bits; }
    bool isActionStatus(uint32_t mask) override { return (action & mask) != 0; }

    void setupMessageSource(uint16_t id) override { sources.push_back(id); }
    void returnMessageSource() override { sources.pop_back(); }
    uint16_t currentMessageSource() override { return sources.back(); }

    void setBulkCtrlTarget(uint8_t bank, uint8_t number) override { target = {bank, number}; }
    bool bulkCtrlTarget(uint8_t& bank, uint8_t& number) override
    {
        if (target.empty())
            return false;
        bank = target[0];
        number = target[1];
        return true;
    }
    void clearBulkCtrlTarget() override { target.clear(); }

    static constexpr uint32_t Master = 19;
    static constexpr uint32_t Remote = 20;
    uint32_t state = StateTyp_GeneralMulti;
    uint32_t action = 0;
    std::vector<uint16_t> sources{MessageSource_Edit};
    std::vector<uint8_t> target;
};

// Notes the messages the jobs have sent, by name.
class RecordingMessages : public JobMessages {
public:
    bool storeTgBulkVoice(uint16_t, uint8_t) override { return note("store voice"), tgAnswer; }
    void storeTgPresetWaveform(uint16_t, uint16_t, uint16_t) override { note("preset wave"); }
    void sendTgBulkCategoryEffect(uint16_t) override {}
    void sendTgBulkCategoryVoice(uint16_t) override {}
    void sendTgBulkCategoryInsertion(uint16_t) override {}
    void clearTgBuffers() override {}
    void clearWaveformTgBuffer() override {}
    void sendCtrlChangeReset(uint16_t) override { note("controller reset"); }
    void sendCtrlChangeReset() override { note("controller reset"); }
    void sendPopupMixingVoiceFull() override { note("mixing voice full"); }
    void sendSysExGeneralOperateStoreInformationMessage(uint8_t, uint8_t, uint8_t) override { note("store info"); }
    void sendSysExGeneralOperateStoreSystem() override { note("store system"); }
    void sendSysExGeneralOperateStoreMultiCurrent() override { note("store multi"); }
    void sendSysExGeneralOperateStoreMultiNumber(uint8_t) override { note("store multi number"); }
    void sendSysExGeneralOperateCopyMixVoice(uint8_t) override { note("copy mix voice"); }
    void sendSysExGeneralOperateChangeVoice() override { note("change voice"); }
    void sendSysExGeneralOperateChangePerf() override { note("change performance"); }
    void sendSysExGeneralOperateChangeMulti() override { note("change multi"); }
    void sendSysExGeneralOperateChangeDemo() override { note("change demo"); }
    void sendSysExGeneralOperateChangeMaster() override { note("change master"); }

    void note(const char* message) { sent.push_back(message); }
    std::vector<std::string> sent;
    // What the tone-generator store answers: whether a "send TGI" bit is set.
    bool tgAnswer = false;
};

// The arguments of one job event: command 1, then each value in its slot.
class Arguments {
public:
    Arguments() { m_holder.write(static_cast<uint8_t>(1)); }
    template <typename T> Arguments& add(T value)
    {
        m_holder.write(value);
        return *this;
    }
    JOB::ArgumentMemory& holder() { return m_holder; }

private:
    JOB::ArgumentMemory m_holder;
};

// Runs a job as the hub's dispatch does: the reply's first field is the
// result, the command picks execEvent or execOther.
inline uint32_t dispatch(JobReceiver& job, MemoryHolder* args, MemoryHolder* reply = nullptr)
{
    if (reply)
        reply->write(JOB::Result_Void);
    uint8_t command = 1;
    if (args) {
        args->rewind();
        args->read(command);
    }
    const uint32_t result = command <= 1 ? job.execEvent(args, reply) : job.execOther(args, reply, command);
    // The result overwrites the first field; fields behind it stay.
    if (reply && result != JOB::Result_DoNothing)
        std::memcpy(reply->getBuffer() + MemoryHolder::Header_Size, &result, sizeof result);
    return result;
}

// The served model, a content server on the in-memory store with a Work
// connected to it, a fake hub and the toolbox over them.
class JobsFixture : public ServerTest::ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        work = std::make_unique<ContSrv_vst_kelta_keltb::Work>(manager.get(), "Port_JobsTest");
        model = std::make_unique<CoreModelServer>(manager.get(), CoreModelSpec::instrument());
        tools = std::make_unique<JobTools>(model.get(), &hub, &messages, work.get(), manager.get());
    }

    void TearDown() override
    {
        tools.reset();
        model.reset();
        work.reset();
        ServerFixture::TearDown();
    }

    // Puts a content into the server's tables so that jobs can store it.
    void addContent(uint32_t type, uint32_t number, const std::string& name)
    {
        add(type, number, name, "");
    }

    std::vector<unsigned char> storedBytes(uint32_t type, uint32_t number)
    {
        std::unique_ptr<JobTools::Data> data = tools->readContent(type, number);
        if (!data)
            return {};
        return {data->payload(), data->payload() + data->payloadSize()};
    }

    FakeHub hub;
    RecordingMessages messages;
    std::unique_ptr<ContSrv_vst_kelta_keltb::Work> work;
    std::unique_ptr<CoreModelServer> model;
    std::unique_ptr<JobTools> tools;
};

} // namespace JobsTest
