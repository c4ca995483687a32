/*
 * Runs a job dispatcher against fake jobs. A test registers fakes under an id, dispatches that id
 * with an optional command holder and an optional reply holder, and then compares the returned
 * event result, the result word in the reply and the sequence of outcomes given to the callback.
 * The fixture owns the fakes it registers through add, because the dispatcher is only handed
 * references to them.
 */
#include "model/cma/hub/tests/HubTestSupport.h"

#include "servers/evtsrv/EvtResult.h"

#include <gtest/gtest.h>

using namespace HubTest;
using EvtSrv_vst_kelta_keltb::MemoryHolder;

namespace {

class Dispatch : public testing::Test {
protected:
    // Each fake sits behind its own unique_ptr, so its address stays the same when the vector
    // grows and the returned reference remains usable for the whole test.
    FakeJob& add(JobDispatch::List list, uint32_t id, uint32_t result)
    {
        owned.push_back(std::make_unique<FakeJob>(id, result));
        jobs.add(list, *owned.back());
        return *owned.back();
    }

    static uint32_t resultOf(MemoryHolder& reply)
    {
        reply.rewind();
        uint32_t result = 0;
        reply.read(result);
        return result;
    }

    // The holder carries one command byte and then the 16-bit argument 7. It is rewound so that
    // the reader meets the command first; the checks for arguments {7} depend on this layout.
    static std::unique_ptr<MemoryHolder> command(uint8_t value)
    {
        auto holder = std::make_unique<MemoryHolder>(MemoryHolder::PayloadSize_Default);
        holder->write(value);
        holder->write(uint16_t{7});
        holder->rewind();
        return holder;
    }

    // Members are destroyed in reverse order, so jobs goes first, before the outcomes its callback
    // appends to and the fakes it refers to.
    std::vector<std::unique_ptr<FakeJob>> owned;
    std::vector<uint8_t> outcomes;
    JobDispatch jobs{[this](uint8_t outcome) { outcomes.push_back(outcome); }};
    MemoryHolder reply{MemoryHolder::PayloadSize_Default};
};

} // namespace

TEST_F(Dispatch, ReflectJobsRunByCommandAndLeaveTheOutcomeAlone)
{
    // The fake answers an error, yet the event result is still Success: a reflect job's own result
    // travels only in the reply.
    FakeJob& reflect = add(JobDispatch::List::Reflect, 35, JOB::Result_OpenContentsError);
    EXPECT_EQ(jobs.dispatch(35, nullptr, &reply), EvtSrv_vst_kelta_keltb::EvtRes_Success);
    EXPECT_TRUE(reflect.nullArguments);
    EXPECT_EQ(resultOf(reply), JOB::Result_OpenContentsError);

    auto compare = command(3);
    jobs.dispatch(35, compare.get(), nullptr);
    ASSERT_EQ(reflect.runs.size(), 2u);
    EXPECT_EQ(reflect.runs[1].command, 3);
    EXPECT_EQ(reflect.runs[1].arguments, std::vector<uint16_t>{7});
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(Dispatch, AJobThatDeclinesPassesTheSameArgumentsToTheNextOne)
{
    FakeJob& declining = add(JobDispatch::List::Reflect, 58, JOB::Result_DoNothing);
    FakeJob& taking = add(JobDispatch::List::Store, 58, JOB::Result_Success);
    auto run = command(1);
    EXPECT_EQ(jobs.dispatch(58, run.get(), &reply), EvtSrv_vst_kelta_keltb::EvtRes_Success);
    EXPECT_EQ(declining.runs.size(), 1u);
    ASSERT_EQ(taking.runs.size(), 1u);
    // The declining fake was given the same holder first, so 7 arrives here only if reading starts
    // again at the command byte.
    EXPECT_EQ(taking.runs[0].arguments, std::vector<uint16_t>{7});
    EXPECT_EQ(outcomes, (std::vector<uint8_t>{JobDispatch::Outcome_Begun, JobDispatch::Outcome_Succeeded}));
}

TEST_F(Dispatch, StoreOutcomesFollowTheResult)
{
    struct Case {
        uint32_t result;
        uint32_t answer;
        std::vector<uint8_t> outcomes;
    };
    // An argument error still returns EvtRes_Success, since a job took the event; the failure
    // shows as outcome 2. A void result leaves the opening 0 without a closing outcome.
    const Case cases[] = {
        {JOB::Result_Success, EvtSrv_vst_kelta_keltb::EvtRes_Success, {0, 1}},
        {JOB::Result_ArgumentError, EvtSrv_vst_kelta_keltb::EvtRes_Success, {0, 2}},
        {JOB::Result_Void, EvtSrv_vst_kelta_keltb::EvtRes_Success, {0}},
    };
    for (const Case& c : cases) {
        JobDispatch dispatch([this](uint8_t outcome) { outcomes.push_back(outcome); });
        FakeJob store(20, c.result);
        dispatch.add(JobDispatch::List::Store, store);
        outcomes.clear();
        MemoryHolder answer(MemoryHolder::PayloadSize_Default);
        EXPECT_EQ(dispatch.dispatch(20, nullptr, &answer), c.answer);
        EXPECT_EQ(resultOf(answer), c.result);
        EXPECT_EQ(outcomes, c.outcomes);
    }
}

TEST_F(Dispatch, AnIdNoListHoldsFailsWithTheReplyLeftVoid)
{
    EXPECT_EQ(jobs.dispatch(146, nullptr, &reply), EvtSrv_vst_kelta_keltb::EvtRes_DoNothing);
    EXPECT_EQ(resultOf(reply), JOB::Result_Void);
    EXPECT_EQ(outcomes, (std::vector<uint8_t>{JobDispatch::Outcome_Begun, JobDispatch::Outcome_Failed}));
}

TEST_F(Dispatch, LookupSearchesReflectThenStoreThenBulk)
{
    FakeJob bulk(209, JOB::Result_Success);
    jobs.bulkList().push_back(&bulk);
    // The store job is registered before the reflect job with the same id, so finding the reflect
    // one shows that list order decides, not order of registration.
    FakeJob& store = add(JobDispatch::List::Store, 130, JOB::Result_Success);
    FakeJob& reflect = add(JobDispatch::List::Reflect, 130, JOB::Result_Success);
    EXPECT_EQ(jobs.find(130), &reflect);
    EXPECT_EQ(jobs.find(209), &bulk);
    EXPECT_EQ(jobs.find(208), nullptr);
    EXPECT_NE(&store, &reflect);
    // The bulk job is a local object, so clearing may only forget its pointer, not delete it.
    jobs.clear();
    EXPECT_EQ(jobs.find(209), nullptr);
}
